#pragma once

#include "common/Rounding.h"
#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// What the parts of the layout (its store, selection, edits, drawing and replace) ask of a record and
// of the grid alike, written once for all of them.
namespace layout {

inline PaverRecord MakeRecord(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DeleState,
                              int32_t DispState, int32_t MoveState, int32_t PerimState)
{
    PaverRecord record;
    record.X = X;
    record.Y = Y;
    record.Width = W;
    record.Height = H;
    record.MoveState = MoveState;
    record.DeleState = DeleState;
    record.PerimState = PerimState;
    record.DispState = DispState;
    return record;
}

// The grid's extent along one axis: cell size times cell count, kept to the 16 bits every caller of
// the grid's size works in. Nothing when the definition is incomplete or the grid is too large.
inline std::optional<int16_t> GridExtent(const ClassTheProblem& problem, bool across)
{
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!problem.GetPerimeterPaverDescription(cellWidth, cellHeight, hCount, vCount)) {
        return std::nullopt;
    }
    const int64_t extent = across ? int64_t{cellWidth} * hCount : int64_t{cellHeight} * vCount;
    if (extent < 0 || !common::FitsInt16(extent)) {
        return std::nullopt;
    }
    return static_cast<int16_t>(extent);
}

inline bool IsSelectedField(const PaverRecord& record)
{
    return record.DispState == 1 && record.PerimState == PaverKindField;
}

// Only present field pavers take part in the overlap search, on either side.
inline bool IsPresentField(const PaverRecord& record)
{
    return record.DeleState == 1 && record.PerimState == PaverKindField;
}

inline bool OfSameSize(const PaverRecord& record, int16_t W, int16_t H)
{
    return (record.Width == W && record.Height == H) || (record.Width == H && record.Height == W);
}

// A box whose corners are in order shares an area with the record: touching along an edge is not
// enough. A box of no width still meets the pavers that cross its line. Worked in 64 bits, since the
// box's corners may be any distance apart.
inline bool BoxOverlapsPaver(const PaverRecord& record, int32_t xstart, int32_t ystart, int32_t xend,
                             int32_t yend)
{
    const int64_t right = static_cast<int64_t>(record.X) + record.Width;
    const int64_t bottom = static_cast<int64_t>(record.Y) + record.Height;
    return record.X < xend && right > xstart && record.Y < yend && bottom > ystart;
}

inline int16_t CountOf(std::size_t count)
{
    // Every list holds at most the layout's capacity, which 16 bits can count.
    return static_cast<int16_t>(count);
}

} // namespace layout
