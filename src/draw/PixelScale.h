#pragma once

#include "common/Rounding.h"

#include <cstdint>

// The one rule by which a design millimetre becomes a pixel, for every picture drawn to scale. A
// coordinate c is drawn at pixel Int(c * scale + 7): a margin of 7 pixels left and top. The far edge e
// of a block is drawn at Int(e * scale + 5), so neighbouring blocks keep a line of background between
// them.
namespace draw {

constexpr double NearMargin = 7.0;
constexpr double FarMargin = 5.0;

// Far beyond any surface, yet small enough that the few pixels added or taken away around a figure
// cannot overflow.
constexpr int32_t PixelLimit = 1'000'000'000;

inline int32_t FloorToPixel(double value)
{
    return common::IntFloorWithin(value, PixelLimit);
}

inline int32_t NearPixel(double millimetres, double scale)
{
    return FloorToPixel(millimetres * scale + NearMargin);
}

inline int32_t FarPixel(double millimetres, double scale)
{
    return FloorToPixel(millimetres * scale + FarMargin);
}

} // namespace draw
