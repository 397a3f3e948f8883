#pragma once

#include <cstdint>
#include <optional>

// The two rounding rules of the program, in one place:
//  - "Int" is the floor, towards minus infinity, also for negative values.
//  - A conversion to a 16- or 32-bit integer rounds to the nearest whole number, halves to even,
//    and fails (nullopt) when the result would not fit or the value is not a number.
namespace common {

// Int(x): the largest whole number not greater than x.
double IntFloor(double x);

// Int(x) taken into 32 bits; nullopt when it does not fit.
std::optional<int32_t> IntFloorToInt32(double x);

// Nearest, halves to even: 62.5 -> 62, 7.5 -> 8, -2.5 -> -2.
double RoundHalfEven(double x);

std::optional<int16_t> ToInt16(double x);
std::optional<int32_t> ToInt32(double x);

// For values whose range is known to fit (callers have checked it); a value out of range
// saturates rather than wrapping.
int16_t ToInt16Saturated(double x);
int32_t ToInt32Saturated(double x);

} // namespace common
