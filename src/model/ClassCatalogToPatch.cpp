/*
 * Maps a paver size between catalogue and grid measure for a given family; both directions go
 * through one helper, called with opposite arguments.
 */
#include "model/ClassCatalogToPatch.h"

#include "common/Rounding.h"
#include "model/ClassFamilyDetails.h"

using common::FitsInt16;

namespace {

// Dunmarl's grid module is its stone plus ten millimetres each way.
constexpr int32_t DunmarlModuleAllowance = 10;

bool ConvertBoth(int32_t family, int16_t& width, int16_t& height, int32_t ambrelFrom, int32_t ambrelTo,
                 int32_t dunmarlShift)
{
    int32_t w = width;
    int32_t h = height;
    // Ambrel changes only a side that equals the from value exactly. Catalog2Patch turns 290x600
    // into 300x600, and a 450 side stays as it is.
    if (family == FamilyAmbrel) {
        if (w == ambrelFrom) {
            w = ambrelTo;
        }
        if (h == ambrelFrom) {
            h = ambrelTo;
        }
    } else if (family == FamilyDunmarl) {
        // Dunmarl shifts every side, so Catalog2Patch makes 215x440 into 225x450 and Patch2Catalog
        // undoes it. Any other family passes through unchanged.
        w += dunmarlShift;
        h += dunmarlShift;
    }
    // The sums are held in 32 bits, so a result outside 16 bits is caught before either reference
    // is written.
    if (!FitsInt16(w) || !FitsInt16(h)) {
        return false;
    }
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
    return true;
}

} // namespace

bool ClassCatalogToPatch::Patch2Catalog(int32_t ProblemFamily, int16_t& width, int16_t& height) const
{
    return ConvertBoth(ProblemFamily, width, height, 300, 290, -DunmarlModuleAllowance);
}

bool ClassCatalogToPatch::Catalog2Patch(int32_t ProblemFamily, int16_t& width, int16_t& height) const
{
    return ConvertBoth(ProblemFamily, width, height, 290, 300, DunmarlModuleAllowance);
}
