// A share of a range shown on the progress bar.

#include "platform/ProgressBar.h"

#include "platform/headless/RecordingProgressBar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

TEST(ProgressBarTest, ShowsTheShareOfTheRangeInTheBarsOwnStepsOrNothingForNoShare)
{
    struct Case
    {
        int32_t Lowest, Highest, Actual;
        int32_t BarMinimum, BarMaximum;
        std::optional<int32_t> Shown; // nothing when the bar is left alone
    };
    const std::vector<Case> cases = {
        {0, 50, 25, 0, 100, 50},         {1, 5, 1, 0, 100, 0},   // the lowest value is the bar's minimum
        {1, 5, 5, 0, 100, 100},          {0, 8, 1, 0, 100, 12},  // 12.5, halves to even
        {0, 8, 3, 0, 100, 38},                                   // 37.5
        {1, 32767, 16384, 0, 100, 50},   {0, 10, 5, 20, 40, 30}, // a bar that does not start at 0
        {1, 1, 1, 0, 100, std::nullopt},                         // an empty range
        {5, 1, 3, 0, 100, std::nullopt},                         // a reversed one
        {1, 5, 6, 0, 100, std::nullopt},                         // beyond the range
        {1, 5, 0, 0, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Lowest << ".." << c.Highest << " at " << c.Actual);
        platform::headless::RecordingProgressBar bar;
        bar.Lowest = c.BarMinimum;
        bar.Highest = c.BarMaximum;
        bar.Current = 77;
        platform::DrawProgress(bar, c.Lowest, c.Highest, c.Actual);
        if (c.Shown) {
            EXPECT_EQ(bar.Values, std::vector<int32_t>{*c.Shown});
        } else {
            EXPECT_TRUE(bar.Values.empty());
            EXPECT_EQ(bar.Value(), 77);
        }
    }
}

} // namespace
