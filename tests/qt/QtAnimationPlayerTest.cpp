// The status display driving the main window's animation control through its adapter, on a real
// animation file in a program folder of the test's own.

#include "platform/qt/QtAnimationPlayer.h"

#include "platform/headless/CountingBusyIndicator.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingProgressBar.h"
#include "platform/qt/QtAnimationControl.h"
#include "support/AviWriter.h"
#include "support/RecordingStatusPanel.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::qt::QtAnimationControl;
using platform::qt::QtAnimationPlayer;

namespace {

// Three frames of 4 x 2 pixels, 10 ms each, under AVIs/PROGRESS.avi.
class AnimatedProgram
{
public:
    AnimatedProgram()
    {
        std::vector<std::vector<uint8_t>> pictures;
        for (uint8_t frame = 0; frame < 3; ++frame) {
            // Each frame's 8 pixels all share one palette index (1, 51 and 101), so the three
            // frames differ.
            pictures.push_back(std::vector<uint8_t>(8, static_cast<uint8_t>(frame * 50 + 1)));
        }
        const std::vector<uint8_t> bytes = support::WriteAnimation(4, 2, 0, pictures);
        // The AVIs subfolder must exist before the file can be written into it.
        QDir(Folder.path()).mkpath("AVIs");
        QFile file(Folder.filePath("AVIs/PROGRESS.avi"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    std::string Path() const { return Folder.path().toStdString(); }
    std::string Animation() const { return Folder.filePath("AVIs/PROGRESS.avi").toStdString(); }

private:
    QTemporaryDir Folder;
};

} // namespace

TEST(QtAnimationPlayer, PassesEveryRequestToTheControl)
{
    AnimatedProgram program;
    QWidget window;
    // The control is parented to the window, which deletes it. The player is given the control to
    // act on.
    auto* control = new QtAnimationControl(&window);
    QtAnimationPlayer player(*control);

    // A missing file must fail and leave the control with nothing open.
    EXPECT_FALSE(player.Open(program.Path() + "/AVIs/missing.avi"));
    EXPECT_FALSE(control->IsOpen());
    ASSERT_TRUE(player.Open(program.Animation()));
    EXPECT_TRUE(control->IsOpen());

    player.PlayRepeatedly();
    EXPECT_TRUE(control->IsPlaying());
    player.Stop();
    EXPECT_FALSE(control->IsPlaying());

    player.Play(1);
    EXPECT_TRUE(control->IsPlaying());
    // qWaitFor runs the event loop for up to 2000 ms until a single run ends. The control then
    // rests on frame 2, the last of three.
    EXPECT_TRUE(QTest::qWaitFor([control] { return !control->IsPlaying(); }, 2000));
    EXPECT_EQ(control->CurrentFrame(), 2);

    player.SetVisible(false);
    EXPECT_TRUE(control->isHidden());
    player.SetVisible(true);
    EXPECT_FALSE(control->isHidden());
}

TEST(QtAnimationPlayer, BusyBracketOfTheStatusDisplayPlaysThenRestsOnTheLastFrame)
{
    AnimatedProgram program;
    platform::headless::HeadlessPlatform headless;
    // The headless platform's files folder is pointed at the test's program folder, where
    // AVIs/PROGRESS.avi lives.
    headless.TheFiles.Folder = program.Path();
    Globals world(headless.Bundle());
    support::RecordingStatusPanel panel;
    platform::headless::CountingBusyIndicator pointer;
    platform::headless::RecordingProgressBar bar;
    QWidget window;
    auto* control = new QtAnimationControl(&window);
    QtAnimationPlayer player(*control);

    ClassStatusDisplay display(world.CurrentProblem, world.TheSolution, world.ThePerimeter, world.FileHandler,
                               world.ThePlatform.TheDialogs, panel, player, pointer, bar, [] {});
    // Thin-client operation off shows the animation control, and on hides it.
    display.ThinClientOperation(false);
    EXPECT_FALSE(control->isHidden());

    ASSERT_TRUE(display.StartProgressAnimationAndHourGlassMouse());
    EXPECT_TRUE(control->IsPlaying());
    // Stopping the busy bracket lets the current run finish rather than halting at once. So the
    // test waits and then expects the last frame.
    display.StopProgressAnimationAndNormalMouse();
    EXPECT_TRUE(QTest::qWaitFor([control] { return !control->IsPlaying(); }, 2000));
    EXPECT_EQ(control->CurrentFrame(), 2);
    // The busy pointer must be started and stopped exactly once by the bracket.
    EXPECT_EQ(pointer.Starts, 1);
    EXPECT_EQ(pointer.Stops, 1);

    display.ThinClientOperation(true);
    EXPECT_TRUE(control->isHidden());
}
