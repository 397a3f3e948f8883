// The status panel's progress bar as the core sees it.

#include "platform/qt/QtProgressBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::qt::QtProgressBar;

TEST(QtProgressBar, StartsEmptyOnAHundredSteps)
{
    // A new bar runs from 0 to 100 and both the interface's Value and the widget's own value must
    // read 0.
    QtProgressBar bar;
    EXPECT_EQ(bar.Minimum(), 0);
    EXPECT_EQ(bar.Maximum(), 100);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.value(), 0) << "a value the widget draws, not its 'no value yet'";
}

TEST(QtProgressBar, ShowsWhatItIsGivenAndRefusesWhatItCannotShow)
{
    struct Case
    {
        std::string Name;
        int Minimum, Maximum;
        std::function<void(platform::ProgressBar&)> Act;
        int Shown;
    };
    // Each bar starts at its minimum plus 7, so a Shown of 7 means the call was refused and the
    // old value kept; DrawProgress maps 25 in 0..50 to 50, and 5 in 0..10 onto 20..40 as 30.
    const std::vector<Case> cases = {
        {"a value in range", 0, 100, [](platform::ProgressBar& b) { b.SetValue(42); }, 42},
        {"the maximum", 0, 100, [](platform::ProgressBar& b) { b.SetValue(100); }, 100},
        {"below the minimum", 0, 100, [](platform::ProgressBar& b) { b.SetValue(-1); }, 7},
        {"above the maximum", 0, 100, [](platform::ProgressBar& b) { b.SetValue(101); }, 7},
        {"half of a range", 0, 100, [](platform::ProgressBar& b) { platform::DrawProgress(b, 0, 50, 25); },
         50},
        {"the start of a range", 0, 100, [](platform::ProgressBar& b) { platform::DrawProgress(b, 1, 5, 1); },
         0},
        {"an empty range", 0, 100, [](platform::ProgressBar& b) { platform::DrawProgress(b, 3, 3, 3); }, 7},
        {"a bar of its own range", 20, 40,
         [](platform::ProgressBar& b) { platform::DrawProgress(b, 0, 10, 5); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QtProgressBar bar;
        bar.setRange(c.Minimum, c.Maximum);
        bar.setValue(c.Minimum + 7);
        c.Act(bar);
        EXPECT_EQ(bar.Value(), c.Shown);
        EXPECT_EQ(bar.value(), c.Shown) << "what the widget draws";
    }
}

TEST(QtProgressBar, ARangeThatLeavesTheValueOutsideShowsTheMinimum)
{
    QtProgressBar bar;
    bar.SetValue(80);
    // Narrowing the range to 10..50 leaves 80 outside, and the bar must then show the minimum, 10,
    // rather than an out-of-range value.
    bar.setRange(10, 50);
    EXPECT_EQ(bar.Value(), 10);
    bar.SetValue(30);
    EXPECT_EQ(bar.Value(), 30);
}
