// The main window's click timer as the gesture recogniser drives it.

#include "platform/qt/QtClickTimer.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using platform::qt::QtClickTimer;

// The wrapper takes its interval from the QTimer it is given, but reports itself disabled because
// that timer has not been started.
TEST(QtClickTimer, TicksAtItsIntervalOnceEnabledAndStopsWhenDisabled)
{
    QTimer timer;
    timer.setInterval(125);
    QtClickTimer click(timer);
    EXPECT_EQ(click.GetInterval(), 125);
    EXPECT_FALSE(click.IsEnabled());

    click.SetInterval(20);
    click.SetEnabled(true);
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_TRUE(click.IsEnabled());
    // The spy is attached after enabling; wait() runs the event loop until the first timeout, due
    // after 20 ms, and fails only after 5 s.
    QSignalSpy ticks(&timer, &QTimer::timeout);
    EXPECT_TRUE(ticks.wait(5000));
    EXPECT_TRUE(timer.isActive()) << "repeats until stopped";

    click.SetEnabled(false);
    EXPECT_FALSE(click.IsEnabled());
    EXPECT_FALSE(timer.isActive());
}
