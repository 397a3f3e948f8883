// The pacer behind the event loop's turns and the frames of the progress window and status panel.

#include "platform/qt/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::qt::FramePacer;

constexpr int64_t AnHour = 3'600'000'000'000;

std::vector<bool> Answers(FramePacer& pacer, int asks)
{
    std::vector<bool> answers;
    for (int i = 0; i < asks; ++i) {
        answers.push_back(pacer.IsDue());
    }
    return answers;
}

TEST(FramePacer, SaysYesAtOnceThenNotBeforeTheIntervalHasPassed)
{
    FramePacer pacer(AnHour);
    EXPECT_EQ(Answers(pacer, 3), (std::vector<bool>{true, false, false}));
    // Without an interval every ask is a frame.
    pacer.SetInterval(0);
    EXPECT_EQ(Answers(pacer, 3), (std::vector<bool>{true, true, true}));
}

TEST(FramePacer, LooksAtTheClockOnlyEveryFewAsks)
{
    // A nanosecond has always passed by the time the clock is looked at: every look says yes.
    FramePacer pacer(1, 4);
    EXPECT_EQ(Answers(pacer, 9),
              (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
}

TEST(FramePacer, WhatHappenedOfItselfStartsTheIntervalAgain)
{
    FramePacer pacer(AnHour);
    pacer.Happened();
    EXPECT_EQ(Answers(pacer, 2), (std::vector<bool>{false, false}));

    FramePacer counting(1, 4);
    EXPECT_TRUE(counting.IsDue());
    EXPECT_FALSE(counting.IsDue());
    counting.Happened(); // the asks are counted afresh from here
    EXPECT_EQ(Answers(counting, 4), (std::vector<bool>{false, false, false, true}));
}

} // namespace
