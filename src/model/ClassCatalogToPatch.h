#pragma once

#include <cstdint>

// Converts a size between the stone as sold (catalogue measure) and the module the grid uses
// (patch measure). Only two families differ between the two.
class ClassCatalogToPatch
{
public:
    // Both convert in place and answer True. A side that would not fit in 16 bits is refused:
    // the answer is False and neither value changes.
    bool Patch2Catalog(int32_t ProblemFamily, int16_t& width, int16_t& height) const;
    bool Catalog2Patch(int32_t ProblemFamily, int16_t& width, int16_t& height) const;
};
