// The main window's size guard and the placing of its controls, and the busy signal the status
// panel gives for long operations.

#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"
#include "support/RecordingMainWindow.h"
#include "ui/ClassDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::MainWindowWorld;
using support::RecordingMainWindow;

// Each case sets the window's state and the screen's available size, attaches the window, and
// checks the verdict and the size left behind. The smallest size is 12120 by 8670 twips, so a
// window one twip short either way is reported and enlarged. A minimised window is reported but
// not resized, and a maximised one is neither reported nor touched. On a 700 by 500 screen the cap
// is 15 times the screen size, 10500 by 7500, so 9000 by 6000 grows only that far. A screen of 0
// by 0 falls back to the plain smallest size.
TEST(ClassDisplayWindowTest, TheSizeGuardEnlargesOnlyWhatTheScreenAndTheWindowManagerAllow)
{
    struct Case
    {
        const char* Name;
        bool Minimised;
        bool Maximised;
        int32_t Width;
        int32_t Height;
        int32_t ScreenWidth;
        int32_t ScreenHeight;
        bool TooSmall;
        int32_t WidthAfter;
        int32_t HeightAfter;
    };
    const std::vector<Case> cases = {
        {"exactly the smallest size", false, false, 12120, 8670, 1024, 768, false, 12120, 8670},
        {"larger", false, false, 15000, 11000, 1024, 768, false, 15000, 11000},
        {"a twip too narrow", false, false, 12119, 8670, 1024, 768, true, 12120, 8670},
        {"a twip too short", false, false, 12120, 8669, 1024, 768, true, 12120, 8670},
        {"too small both ways", false, false, 9000, 6000, 1024, 768, true, 12120, 8670},
        {"minimised", true, false, 9000, 6000, 1024, 768, true, 9000, 6000},
        {"maximised on a small screen", false, true, 10500, 7200, 700, 500, false, 10500, 7200},
        {"capped at a small screen", false, false, 9000, 6000, 700, 500, true, 10500, 7500},
        {"as large as a small screen allows", false, false, 10500, 7500, 700, 500, false, 10500, 7500},
        {"screen of unknown size", false, false, 9000, 6000, 0, 0, true, 12120, 8670},
    };
    for (const Case& c : cases) {
        // A fresh world per case, so no window state carries over from the case before.
        MainWindowWorld w;
        RecordingMainWindow& window = w.Window;
        window.Minimised = c.Minimised;
        window.Maximised = c.Maximised;
        window.Width = c.Width;
        window.Height = c.Height;
        window.AvailableWidth = c.ScreenWidth;
        window.AvailableHeight = c.ScreenHeight;
        // Width and Height are read only after both AttachWindow and ScreenSizeIsTooSmall have
        // run, so the expectations hold whichever of the two does the enlarging.
        w.World.TheDisplay.AttachWindow(&window);
        EXPECT_EQ(w.World.TheDisplay.ScreenSizeIsTooSmall(), c.TooSmall) << c.Name;
        EXPECT_EQ(window.Width, c.WidthAfter) << c.Name;
        EXPECT_EQ(window.Height, c.HeightAfter) << c.Name;
    }
}

// With no AttachWindow call the display has no window: the guard reports that all is well, and
// ResizeAllControls leaves the recording window's boxes and log empty.
TEST(ClassDisplayWindowTest, WithoutAWindowNothingIsGuardedOrPlaced)
{
    MainWindowWorld w;
    EXPECT_FALSE(w.World.TheDisplay.ScreenSizeIsTooSmall());
    EXPECT_TRUE(w.World.TheDisplay.MinScreenResolutionOk());
    w.World.TheDisplay.ResizeAllControls();
    EXPECT_TRUE(w.Window.Boxes.empty());
    EXPECT_TRUE(w.Window.Log.empty());
}

// From the expected boxes: the progress panel sits 103 in from the right edge (800 gives 697, 100
// gives -3, since positions are not clamped). The bar sits 22 above the bottom and is 2 narrower
// than the inside (540 gives 518, 800 gives 798). The surface is the inside less 211 across and 96
// down (800 by 540 gives 589 by 444).
TEST(ClassDisplayWindowTest, TheControlsFollowTheWindowsInside)
{
    struct Case
    {
        int32_t InnerWidth;
        int32_t InnerHeight;
        ControlBox Progress;
        ControlBox Bar;
        ControlBox Surface;
    };
    // Starting boxes, the same for every case; unchanged coordinates such as the bar's x of 1 and
    // height of 20 come through as they went in.
    const ControlBox progress{600, 5, 100, 40};
    const ControlBox bar{1, 500, 700, 20};
    const ControlBox surface{5, 5, 500, 400};
    const std::vector<Case> cases = {
        {800, 540, {697, 5, 100, 40}, {1, 518, 798, 20}, {5, 5, 589, 444}},
        {1000, 700, {897, 5, 100, 40}, {1, 678, 998, 20}, {5, 5, 789, 604}},
        // Sizes that would come out below 0 stop at 0.
        {100, 50, {-3, 5, 100, 40}, {1, 28, 98, 20}, {5, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        MainWindowWorld w;
        w.Window.Inner_Width = c.InnerWidth;
        w.Window.Inner_Height = c.InnerHeight;
        w.Window.Boxes[SizableControl::frmProgressDisplay] = progress;
        w.Window.Boxes[SizableControl::ProgressBar] = bar;
        w.Window.Boxes[SizableControl::FrameStore] = surface;
        // Only the status family box is checked below, and it must not move.
        w.Window.Boxes[SizableControl::frmStatusFamily] = ControlBox{600, 60, 200, 300};
        w.Window.Boxes[SizableControl::frmEstimates] = ControlBox{5, 420, 500, 60};
        w.World.TheDisplay.AttachWindow(&w.Window);
        w.World.TheDisplay.ResizeAllControls();
        EXPECT_EQ(w.Window.Boxes[SizableControl::frmProgressDisplay], c.Progress) << c.InnerWidth;
        EXPECT_EQ(w.Window.Boxes[SizableControl::ProgressBar], c.Bar) << c.InnerWidth;
        EXPECT_EQ(w.Window.Boxes[SizableControl::FrameStore], c.Surface) << c.InnerWidth;
        EXPECT_EQ(w.Window.Boxes[SizableControl::frmStatusFamily], (ControlBox{600, 60, 200, 300}));
    }
}

// A resize below the smallest width only enlarges the window, with no placing and no drawing; the
// resize after it, now at 12120, places the controls and draws the design.
TEST(ClassDisplayWindowTest, AResizeRedrawsWhatTheDesignHasAndATooSmallOneWaitsForTheNext)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // Cleared after loading, so what remains comes from the resizes alone.
    w.Window.Boxes.clear();
    w.Headless.Surface.Calls.clear();

    w.Window.Width = 9000;
    w.Commands.Form_Resize();
    EXPECT_EQ(w.Window.Width, 12120);
    EXPECT_TRUE(w.Window.Boxes.empty());
    EXPECT_TRUE(w.Headless.Surface.Calls.empty());

    w.Commands.Form_Resize();
    EXPECT_FALSE(w.Window.Boxes.empty());
    EXPECT_FALSE(w.Headless.Surface.Calls.empty());
}

// Starting the busy signal counts one pointer start and plays the progress animation from the AVIs
// folder beside the program; stopping it counts one stop and ends playing. In thin client mode
// only the pointer is started.
TEST(ClassDisplayWindowTest, TheStatusPanelsBusySignalPlaysTheAnimationWithTheHourglass)
{
    MainWindowWorld w;
    platform::BusyIndicator& busy = w.Commands.StatusPanelBusyIndicator();
    busy.StartBusy();
    EXPECT_EQ(w.Pointer.Starts, 1);
    EXPECT_TRUE(w.Player.Playing);
    EXPECT_EQ(w.Player.OpenFile, w.ProgramPath("AVIs/PROGRESS.avi"));
    busy.StopBusy();
    EXPECT_EQ(w.Pointer.Stops, 1);
    EXPECT_FALSE(w.Player.Playing);

    // A thin client gets the hourglass alone.
    w.World.ThinClientMode = true;
    // Playing is already false after StopBusy, so the checks below show StartBusy did not start it
    // again.
    w.Player.Calls.clear();
    busy.StartBusy();
    EXPECT_EQ(w.Pointer.Starts, 2);
    EXPECT_FALSE(w.Player.Playing);
}

// Adding a paver and setting the solved state leave the caption's count at x0; only
// MasterDisplayDraw brings it to x1.
TEST(ClassDisplayWindowTest, EveryDrawingOfTheLayoutBringsTheStatusPanelUpToDate)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    w.World.TheSolution.AddNewPaver(0, 0, 300, 300);
    w.World.TheSolution.setState(SolutionStateSolved);
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x0");

    w.World.TheDisplay.MasterDisplayDraw(false, false, true, false, false);
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x1");
}

} // namespace
