// The busy signal passed on to a target chosen after the program is built.

#include "platform/BusyIndicatorRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Writes what it was told into a shared log, under its own name.
class LoggingIndicator final : public platform::BusyIndicator
{
public:
    // The log is held by reference, so it must outlive the indicator; each test declares the log
    // before the indicators that write to it.
    LoggingIndicator(std::string name, std::string& log) : Name(std::move(name)), Log(log) {}
    // Each call appends the name, a sign and a space, so one string records the order of every
    // call, for example "panel+ panel- ".
    void StartBusy() override { Log += Name + "+ "; }
    void StopBusy() override { Log += Name + "- "; }

private:
    std::string Name;
    std::string& Log;
};

TEST(BusyIndicatorRelayTest, WithoutATargetTheSignalGoesNowhere)
{
    // Built with no target, the relay still keeps its own busy count, which IsBusy reports.
    platform::BusyIndicatorRelay relay;
    relay.StartBusy();
    EXPECT_TRUE(relay.IsBusy());
    relay.StopBusy();
    EXPECT_FALSE(relay.IsBusy());
}

TEST(BusyIndicatorRelayTest, NestedOperationsReachTheTargetAsOneBracket)
{
    std::string log;
    LoggingIndicator panel("panel", log);
    platform::BusyIndicatorRelay relay(&panel);
    relay.StartBusy();
    // The second start is nested inside the first: the target has already seen its start and hears
    // nothing more.
    relay.StartBusy();
    relay.StopBusy();
    EXPECT_EQ(log, "panel+ ") << "an inner operation's end leaves the outer one busy";
    // Only the stop that matches the outermost start reaches the target.
    relay.StopBusy();
    EXPECT_EQ(log, "panel+ panel- ");
}

TEST(BusyIndicatorRelayTest, ADefensiveStopWithNothingStartedIsPassedOnAndStartsNothing)
{
    std::string log;
    LoggingIndicator panel("panel", log);
    platform::BusyIndicatorRelay relay(&panel);
    // A stop with nothing started is still passed on, but it must not push the count below zero;
    // the start and stop that follow still make one bracket and IsBusy ends false.
    relay.StopBusy();
    relay.StartBusy();
    relay.StopBusy();
    EXPECT_EQ(log, "panel- panel+ panel- ");
    EXPECT_FALSE(relay.IsBusy());
}

TEST(BusyIndicatorRelayTest, ChangingTheTargetMidOperationHandsTheBracketOver)
{
    struct Case
    {
        const char* Name;
        int StartsBeforeChange;
        bool ToNobody;
        const char* Expected;
    };
    // Traced for "nested": two starts give old+; SetTarget closes the old bracket with old- and
    // opens new+; of the two stops after it, only the second gives new-.
    const Case cases[] = {
        {"idle: nothing to hand over", 0, false, "new+ new- "},
        {"busy: the old one stops, the new one starts", 1, false, "old+ old- new+ new- "},
        {"nested: still one bracket each", 2, false, "old+ old- new+ new- "},
        {"busy, let go: the old one stops", 1, true, "old+ old- "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string log;
        LoggingIndicator oldTarget("old", log);
        LoggingIndicator newTarget("new", log);
        platform::BusyIndicatorRelay relay(&oldTarget);
        for (int i = 0; i < c.StartsBeforeChange; ++i) {
            relay.StartBusy();
        }
        // A null target lets go: the old target gets its stop and later calls reach nobody.
        relay.SetTarget(c.ToNobody ? nullptr : &newTarget);
        // The operation that was running ends; an idle relay runs one of its own.
        if (c.StartsBeforeChange == 0) {
            // When idle there is nothing to hand over, so one start is made here, and the loop
            // below then runs once because max(0, 1) is 1.
            relay.StartBusy();
        }
        for (int i = 0; i < std::max(c.StartsBeforeChange, 1); ++i) {
            relay.StopBusy();
        }
        EXPECT_EQ(log, c.Expected);
    }
}

TEST(BusyIndicatorRelayTest, SettingTheSameTargetAgainChangesNothing)
{
    std::string log;
    LoggingIndicator panel("panel", log);
    platform::BusyIndicatorRelay relay(&panel);
    relay.StartBusy();
    // Giving the relay its current target while busy must not send a stop and start pair to it.
    relay.SetTarget(&panel);
    relay.StopBusy();
    EXPECT_EQ(log, "panel+ panel- ");
}

} // namespace
