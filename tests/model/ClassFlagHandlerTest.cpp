// The unsaved-work and stop flags: which calls set and clear which, and that the two kinds never
// disturb each other.

#include "model/ClassFlagHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Step = std::function<void(ClassFlagHandler&)>;

// Each step wraps one call on the handler, so a case can list any sequence of calls and replay it.
const Step NewFlags = [](ClassFlagHandler& f) { f.NewFlags(); };
const Step ChangedProblem = [](ClassFlagHandler& f) { f.ChangedProblem(); };
const Step ChangedPerimeter = [](ClassFlagHandler& f) { f.ChangedPerimeter(); };
const Step ChangedSolution = [](ClassFlagHandler& f) { f.ChangedSolution(); };
const Step Saved = [](ClassFlagHandler& f) { f.DataHasBeenSaved(); };
const Step Stop = [](ClassFlagHandler& f) { f.SetAsyncStopFlagState(); };
const Step ResetStop = [](ClassFlagHandler& f) { f.ResetAsyncStopFlagState(); };

// DataChanged and StopRequested are the two flag values expected once the steps have run in order.
struct FlagCase
{
    std::string Name;
    std::vector<Step> Steps;
    bool DataChanged;
    bool StopRequested;
};

TEST(ClassFlagHandlerTest, NewHandlerHasNothingToSaveAndNoStop)
{
    const ClassFlagHandler flags;
    EXPECT_FALSE(flags.IsDataChanged());
    EXPECT_FALSE(flags.GetAsyncStopFlagState());
}

TEST(ClassFlagHandlerTest, SequencesOfCallsGiveTheExpectedFlags)
{
    // The rows pair each setter with its clearer and then mix the two kinds: saving touches only
    // the unsaved-work flag, resetting touches only the stop, and NewFlags clears the stop but
    // keeps unsaved changes. The stop is a single flag, not a count, so one reset undoes two sets.
    const std::vector<FlagCase> cases = {
        {"problem change alone counts", {ChangedProblem}, true, false},
        {"perimeter change alone counts", {ChangedPerimeter}, true, false},
        {"solution change alone counts", {ChangedSolution}, true, false},
        {"saving clears a problem change", {ChangedProblem, Saved}, false, false},
        {"saving clears a perimeter change", {ChangedPerimeter, Saved}, false, false},
        {"saving clears a solution change", {ChangedSolution, Saved}, false, false},
        {"saving clears all three at once",
         {ChangedProblem, ChangedPerimeter, ChangedSolution, Saved},
         false,
         false},
        {"a change after saving counts again", {ChangedSolution, Saved, ChangedPerimeter}, true, false},
        {"stop is set", {Stop}, false, true},
        {"stop is reset", {Stop, ResetStop}, false, false},
        {"new flags clear the stop", {Stop, NewFlags}, false, false},
        {"new flags keep unsaved changes", {ChangedSolution, NewFlags}, true, false},
        {"saving keeps a pending stop", {Stop, ChangedProblem, Saved}, false, true},
        {"resetting the stop keeps unsaved changes", {ChangedPerimeter, Stop, ResetStop}, true, false},
        {"stop set twice is still one stop", {Stop, Stop, ResetStop}, false, false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh handler for each case keeps one sequence's flags out of the next.
        ClassFlagHandler flags;
        for (const Step& step : c.Steps) {
            step(flags);
        }
        EXPECT_EQ(flags.IsDataChanged(), c.DataChanged);
        EXPECT_EQ(flags.GetAsyncStopFlagState(), c.StopRequested);
    }
}

} // namespace
