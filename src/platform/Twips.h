#pragma once

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Window places and sizes are kept in twips, as the saved settings hold them, and converted at a
// fixed 15 twips to the pixel (96 pixels to the inch) so that they mean the same on every screen.
namespace platform {

inline constexpr int32_t TwipsPerPixel = 15;

// Exact: every whole pixel is a whole number of twips. A far value saturates rather than wrapping.
inline int32_t PixelsToTwips(int32_t pixels)
{
    return common::ToInt32Saturated(static_cast<double>(pixels) * TwipsPerPixel);
}

// The nearest pixel, halves to even. Toolkits keep geometry in int and choke on huge values, so a
// far value is pulled in to 2^24 pixels; a value that is not a number gives 0.
inline int TwipsToPixels(double twips)
{
    constexpr double Limit = 1 << 24;
    const double pixels = common::RoundHalfEven(twips / TwipsPerPixel);
    if (!std::isfinite(pixels)) {
        return 0;
    }
    return static_cast<int>(std::clamp(pixels, -Limit, Limit));
}

} // namespace platform
