/*
 * Turns a value's share of a caller's range into a whole position on the progress bar's own scale.
 */
#include "platform/ProgressBar.h"

#include "common/Rounding.h"

namespace platform {

void DrawProgress(ProgressBar& bar, int32_t LowestVal, int32_t HighestVal, int32_t ActualVal)
{
    if (LowestVal >= HighestVal || ActualVal < LowestVal || ActualVal > HighestVal) {
        return;
    }
    const int32_t minimum = bar.Minimum();
    if (ActualVal == LowestVal) {
        bar.SetValue(minimum);
        return;
    }
    const double share =
        (static_cast<double>(ActualVal) - LowestVal) / (static_cast<double>(HighestVal) - LowestVal);
    const double steps = static_cast<double>(bar.Maximum()) - minimum;
    // For example, range 10 to 30 with value 15 on a bar of 0 to 100 gives share 0.25 and value
    // 25; a result of 2.5 steps rounds to 2.
    bar.SetValue(common::ToInt32Saturated(minimum + common::RoundHalfEven(steps * share)));
}

} // namespace platform
