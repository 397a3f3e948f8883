// The event loop's turns during long operations come at most once an interval, however often the
// operation asks.

#include "platform/qt/QtEventPump.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(QtEventPump, TurnsTheLoopOnlyWhenTheIntervalHasPassedSinceTheLastTurn)
{
    // An hour: only the first request turns the loop; the events posted later wait for the next turn.
    platform::qt::QtEventPump slow(3'600'000'000'000);
    QObject receiver;
    int handled = 0;
    QMetaObject::invokeMethod(
        &receiver, [&handled] { ++handled; }, Qt::QueuedConnection);
    slow.DoEvents();
    EXPECT_EQ(handled, 1);
    QMetaObject::invokeMethod(
        &receiver, [&handled] { ++handled; }, Qt::QueuedConnection);
    slow.DoEvents();
    EXPECT_EQ(handled, 1) << "too soon after the last turn";
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, 2);

    // No interval: every request turns the loop.
    platform::qt::QtEventPump eager(0);
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(
            &receiver, [&handled] { ++handled; }, Qt::QueuedConnection);
        eager.DoEvents();
        EXPECT_EQ(handled, 3 + i);
    }
}

TEST(QtEventPump, WorkWaitingForTheNextTurnIsDoneJustBeforeItAndOnlyOnce)
{
    platform::qt::QtEventPump slow(3'600'000'000'000);
    QObject receiver;
    std::vector<std::string> order;
    slow.BeforeNextTurn([&order] { order.push_back("before"); });
    QMetaObject::invokeMethod(
        &receiver, [&order] { order.push_back("event"); }, Qt::QueuedConnection);
    slow.DoEvents();
    slow.DoEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"before", "event"}));

    // Not done while the loop is not due.
    slow.BeforeNextTurn([&order] { order.push_back("waiting"); });
    slow.DoEvents();
    EXPECT_EQ(order.size(), 2U);

    // Dropped when cleared.
    platform::qt::QtEventPump eager(0);
    eager.BeforeNextTurn([&order] { order.push_back("dropped"); });
    eager.BeforeNextTurn(nullptr);
    eager.DoEvents();
    EXPECT_EQ(order.size(), 2U);
}

} // namespace
