#pragma once

#include <cstdint>

namespace platform {

// The status panel's progress bar: a value between a fixed minimum and maximum. Long operations move
// it as they go; nothing else about the bar is theirs to change.
class ProgressBar
{
public:
    virtual ~ProgressBar() = default;

    virtual int32_t Minimum() const = 0;
    virtual int32_t Maximum() const = 0;
    virtual int32_t Value() const = 0;
    // The bar takes only values between its minimum and maximum.
    virtual void SetValue(int32_t value) = 0;
};

// Shows ActualVal's share of the range LowestVal to HighestVal on the bar, as a whole number of the
// bar's own steps, halves to even. A range that is empty or reversed, or a value outside it, leaves
// the bar as it was: the bar never shows a share that is not one.
void DrawProgress(ProgressBar& bar, int32_t LowestVal, int32_t HighestVal, int32_t ActualVal);

} // namespace platform
