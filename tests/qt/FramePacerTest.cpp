// The pacer behind the event loop's turns and the frames of the progress window and status panel,
// on a scripted clock.

#include "platform/qt/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::qt::FramePacer;

struct ScriptedClock
{
    int64_t Now = 1'000'000;
    int Reads = 0;
    FramePacer::Clock Reader()
    {
        return [this] {
            ++Reads;
            return Now;
        };
    }
};

constexpr int64_t Interval = 16'000'000;

TEST(FramePacer, SaysYesAtOnceThenOnceTheIntervalHasPassed)
{
    ScriptedClock clock;
    FramePacer pacer(Interval, 1, clock.Reader());
    EXPECT_TRUE(pacer.IsDue());
    clock.Now += Interval - 1;
    EXPECT_FALSE(pacer.IsDue());
    clock.Now += 1;
    EXPECT_TRUE(pacer.IsDue());
    EXPECT_FALSE(pacer.IsDue());
    // Without an interval every ask is a frame.
    pacer.SetInterval(0);
    EXPECT_TRUE(pacer.IsDue());
    EXPECT_TRUE(pacer.IsDue());
}

TEST(FramePacer, QuickAsksAreLookedAtEveryFewAsksAndSlowOnesEachTime)
{
    ScriptedClock clock;
    FramePacer pacer(Interval, 4, clock.Reader());
    EXPECT_TRUE(pacer.IsDue());
    clock.Reads = 0;
    // Quick asks: the clock stands still between them.
    for (int i = 0; i < 13; ++i) {
        EXPECT_FALSE(pacer.IsDue());
    }
    EXPECT_EQ(clock.Reads, 1 + 12 / 4) << "the first look, then every fourth ask";

    // A slow piece of work between two asks: from the next look on, every ask looks.
    clock.Now += Interval / 2;
    for (int i = 0; i < 4; ++i) {
        pacer.IsDue();
    }
    clock.Reads = 0;
    clock.Now += Interval / 8;
    EXPECT_FALSE(pacer.IsDue());
    clock.Now += Interval / 2;
    EXPECT_TRUE(pacer.IsDue()) << "the interval passed while the asks came slowly";
    EXPECT_EQ(clock.Reads, 2);
}

TEST(FramePacer, WhatHappenedOfItselfStartsTheIntervalAgain)
{
    ScriptedClock clock;
    FramePacer pacer(Interval, 1, clock.Reader());
    pacer.Happened();
    EXPECT_FALSE(pacer.IsDue()) << "not even the first ask";
    clock.Now += Interval;
    EXPECT_TRUE(pacer.IsDue());
    clock.Now += Interval - 1;
    pacer.Happened();
    clock.Now += 1;
    EXPECT_FALSE(pacer.IsDue());
}

} // namespace
