#pragma once

#include <cstdint>

// One record of a section being filled: a frame strip, a copied excluded cell or a placed paver, in
// the section's own millimetres (y downwards).
struct CentreFillPaverRecord
{
    int32_t X = 0;
    int32_t Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int32_t PerimState = 0; // a PaverKind
    int32_t DeleState = 0;  // 1 present, 0 marked for removal

    bool operator==(const CentreFillPaverRecord&) const = default;
};

// How a fill ended. The numbers are fixed; 2 is not used.
enum CentreFillOutcome : int32_t
{
    CentreFillComplete = 0,       // no open corner left
    CentreFillStoppedPartial = 1, // stopped while partial solutions are allowed
    CentreFillStopped = 3,        // stopped by the user
    CentreFillNothingToFill = 4   // no open corner at the start
};
