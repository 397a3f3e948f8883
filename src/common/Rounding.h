#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// The two rounding rules of the program, in one place:
//  - "Int" is the floor, towards minus infinity, also for negative values.
//  - A conversion to a 16- or 32-bit integer rounds to the nearest whole number, halves to even,
//    and fails (nullopt) when the result would not fit or the value is not a number.
namespace common {

// Int(x): the largest whole number not greater than x, exactly as std::floor gives it (minus zero,
// infinities and NaN included). Written out here, as the oldest processors the program is built for
// have no floor instruction and a call for each of the thousands of pixels a redraw places would
// cost more than the arithmetic.
inline double IntFloor(double x)
{
    // Beyond 2^52 every double is whole; NaN fails the test too.
    if (!(std::fabs(x) < 4503599627370496.0)) {
        return x;
    }
    const double truncated = static_cast<double>(static_cast<int64_t>(x));
    if (truncated == x) {
        return x;
    }
    return truncated > x ? truncated - 1.0 : truncated;
}

// Int(x) taken into 32 bits; nullopt when it does not fit.
std::optional<int32_t> IntFloorToInt32(double x);

// Int(x) held within -limit to limit (limit >= 0), NaN as 0: for positions far off a picture, which
// need only stay off it.
inline int32_t IntFloorWithin(double x, int32_t limit)
{
    const double bound = limit;
    if (!(x > -bound)) {
        return std::isnan(x) ? 0 : -limit;
    }
    if (!(x < bound)) {
        return limit;
    }
    return static_cast<int32_t>(IntFloor(x));
}

// Nearest, halves to even: 62.5 -> 62, 7.5 -> 8, -2.5 -> -2.
double RoundHalfEven(double x);

std::optional<int16_t> ToInt16(double x);
std::optional<int32_t> ToInt32(double x);

// Whether a value worked out in a wider type fits the 16 or 32 bits it is stored or handed out in.
constexpr bool FitsInt16(int64_t value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

constexpr bool FitsInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// For values whose range is known to fit (callers have checked it); a value out of range
// saturates rather than wrapping.
int16_t ToInt16Saturated(double x);
int32_t ToInt32Saturated(double x);

} // namespace common
