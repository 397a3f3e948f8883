/*
 * Carries out the header's rounding rules: RoundHalfEven rounds to the nearest whole value with
 * halves to even, and each conversion first makes the value whole (by floor or half-even), then
 * hands it to FitWhole, which refuses it with nullopt, or to Saturate, which clamps it.
 */
#include "common/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace common {

double RoundHalfEven(double x)
{
    // nearbyint honours the current rounding mode; the program never changes it from
    // round-to-nearest-even, but say so rather than rely on it silently.
    const int saved = std::fegetround();
    // The mode is switched only when it differs, and the caller's mode is put back after the
    // rounding, so callers see no change.
    if (saved != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double r = std::nearbyint(x);
    if (saved != FE_TONEAREST) {
        std::fesetround(saved);
    }
    return r;
}

namespace {

template <typename T> std::optional<T> FitWhole(double whole)
{
    if (std::isnan(whole)) {
        return std::nullopt;
    }
    // The limits of 16- and 32-bit integers are exact as doubles, so the test is exact:
    // ToInt16(32767.4) rounds to 32767 and fits, while ToInt16(32767.6) rounds to 32768 and gives
    // nullopt.
    if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(whole);
}

template <typename T> T Saturate(double whole)
{
    if (std::isnan(whole)) {
        return 0;
    }
    // ToInt16Saturated(40000.0) gives 32767; NaN gives 0.
    if (whole < static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (whole > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(whole);
}

} // namespace

std::optional<int32_t> IntFloorToInt32(double x)
{
    return FitWhole<int32_t>(IntFloor(x));
}

std::optional<int16_t> ToInt16(double x)
{
    return FitWhole<int16_t>(RoundHalfEven(x));
}

std::optional<int32_t> ToInt32(double x)
{
    return FitWhole<int32_t>(RoundHalfEven(x));
}

int16_t ToInt16Saturated(double x)
{
    return Saturate<int16_t>(RoundHalfEven(x));
}

int32_t ToInt32Saturated(double x)
{
    return Saturate<int32_t>(RoundHalfEven(x));
}

} // namespace common
