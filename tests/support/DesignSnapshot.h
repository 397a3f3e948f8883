#pragma once

#include "model/ClassBoundary.h"
#include "model/PaverRecord.h"

#include <cstdint>
#include <vector>

class Globals;

namespace support {

// Everything of the design that a file carries, for comparing a design before and after.
struct DesignSnapshot
{
    struct Size
    {
        int16_t Width;
        int16_t Height;
        int32_t Status;
        bool operator==(const Size&) const = default;
    };

    int32_t Family = 0;
    std::vector<Size> Sizes;
    int32_t WidthInMM = 0;
    int32_t HeightInMM = 0;
    int32_t PerimeterState = 0;
    std::vector<PaverRecord> Perimeter;
    int32_t LayoutState = 0;
    std::vector<PaverRecord> Layout;
    float Tolerance = 0.0F;
    int32_t PolygonState = 0;
    int32_t PolygonPpw = 0;
    int32_t PolygonPph = 0;
    std::vector<BoundaryXY> Vertices;
    std::vector<BoundaryXY> PolygonCells;
    std::vector<CircleBoundaryRecord> Circles;

    bool operator==(const DesignSnapshot&) const = default;
};

DesignSnapshot Snapshot(Globals& world);

// The snapshot with every single-precision value as a design file keeps it (seven significant
// digits), so a design read from a hand-written file can be compared with the same design saved
// and read again.
DesignSnapshot AsSaved(DesignSnapshot snapshot);

} // namespace support
