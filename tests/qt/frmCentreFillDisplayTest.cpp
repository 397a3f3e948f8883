// The fill progress window: its controls, what Stop, the close box and losing the focus do, its
// own drawing, and the progress drawer drawing into it.

#include "ui/forms/frmCentreFillDisplay.h"

#include "layout/ClassCentreFillDisplay.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QImageCanvas.h"
#include "ui/Globals.h"
#include "ui/forms/FrameStore.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using platform::Rgb;

namespace {

// Converts a colour the way the Qt canvas does, so an expected pixel compares equal to what the
// canvas stored.
QRgb Shown(platform::Colour colour)
{
    return platform::qt::QImageCanvas::ToQColor(colour).rgb();
}

// One fill window over a headless platform, parented to a plain widget that plays the main window.
// Members are built in declaration order, so World exists before the window that takes it.
struct FillWindowWorld
{
    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    QWidget MainWindow;
    frmCentreFillDisplay Window{World, &MainWindow};

    // Reads the picture the window draws into rather than the screen, so it works while the window
    // is hidden, held or minimised.
    QRgb PixelAt(int x, int y) { return Window.DrawingArea().Picture().Image().pixel(x, y); }
    bool StopFlag() const { return World.TheSolution.FlagHandler.GetAsyncStopFlagState(); }
    // The last left and top the window handed to the solution, in twips.
    int32_t StoredLeft() const { return World.TheSolution.GetCentreFillWindowCoordleft(); }
    int32_t StoredTop() const { return World.TheSolution.GetCentreFillWindowCoordTop(); }
};

TEST(frmCentreFillDisplay, HasItsCaptionSizeStopButtonAndIdleTimer)
{
    FillWindowWorld w;
    frmCentreFillDisplay& window = w.Window;
    EXPECT_EQ(window.windowTitle(), "Patch Creation Status Display");
    // The sizes follow from 15 twips a pixel: 3660 / 15 = 244 and 4500 / 15 = 300.
    EXPECT_EQ(window.size(), QSize(244, 300)) << "3660 x 4500 twips";
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the size is fixed";
    EXPECT_EQ(window.ClientWidth(), 244);
    EXPECT_EQ(window.ClientHeight(), 300);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window.parentWidget(), &w.MainWindow);

    const QPushButton& stop = window.StopButton();
    EXPECT_EQ(stop.objectName(), "cmdStop");
    EXPECT_EQ(stop.text(), "Stop");
    EXPECT_EQ(stop.toolTip(), "Stops the current run");
    // Likewise 1320 / 15 = 88, 3960 / 15 = 264, 975 / 15 = 65 and 375 / 15 = 25.
    EXPECT_EQ(stop.geometry(), QRect(88, 264, 65, 25)) << "1320, 3960 twips, 975 x 375 twips";

    // The timer has a one second interval but is not started when the window is built.
    EXPECT_EQ(window.Timer().interval(), 1000);
    EXPECT_FALSE(window.Timer().isActive());
    EXPECT_EQ(window.DrawingArea().Picture().Width(), 244);
    EXPECT_EQ(window.DrawingArea().Picture().Height(), 300);
    // IsVisible is the window's own idea of being shown, which the hold test below shows can
    // differ from Qt's isVisible.
    EXPECT_FALSE(window.IsVisible()) << "shown only by a fill";
}

TEST(frmCentreFillDisplay, ShowsAtAGivenPlaceOrBesideTheMainWindow)
{
    FillWindowWorld w;
    // At 15 twips a pixel, 1500 and 3000 twips place the window at (100, 200), and the twips read
    // back unchanged.
    w.Window.ShowAt(1500, 3000);
    EXPECT_TRUE(w.Window.IsVisible());
    EXPECT_EQ(w.Window.pos(), QPoint(100, 200));
    EXPECT_EQ(w.Window.LeftInTwips(), 1500);
    EXPECT_EQ(w.Window.TopInTwips(), 3000);

    w.Window.Hide();
    EXPECT_FALSE(w.Window.IsVisible());

    // Moving the main window to (30, 40) puts its corner at 450, 600 twips, and the offsets are
    // added to that.
    w.MainWindow.move(30, 40);
    w.Window.ShowBesideMainWindow(50, 800);
    // 450 + 50 and 600 + 800 twips, to the nearest pixel.
    EXPECT_EQ(w.Window.pos(), QPoint(33, 93));
}

// Held, a shown window stays off the screen but the fill draws in it, so that it shows the latest
// picture when released; hidden before that, it never reaches the screen.
TEST(frmCentreFillDisplay, AWindowShownWhileHeldReachesTheScreenOnlyWhenReleased)
{
    FillWindowWorld w;
    // The hold must be in place before the show for the show to be held.
    w.Window.HoldOffScreen();
    w.Window.ShowAt(1500, 3000);
    // The two checks differ on purpose: IsVisible is what the fill tests, isVisible is Qt's
    // on-screen state.
    EXPECT_TRUE(w.Window.IsVisible()) << "to the fill";
    EXPECT_FALSE(w.Window.isVisible()) << "on the screen";
    EXPECT_EQ(w.Window.pos(), QPoint(100, 200));

    // A drawer made for a hidden window draws nothing (see the test below), so this drawing shows
    // that a held window counts as shown.
    ClassCentreFillDisplay drawer(&w.Window, w.World.PaverColour);
    drawer.PrepareToDraw(1500, 1500, true);
    drawer.SetNormalPaverColor(0);
    drawer.DrawRawBlock(0, 0, 300, 150);
    const QRgb fill = Shown(w.World.PaverColour.GetNormalPaverColor(0));
    EXPECT_EQ(w.PixelAt(30, 20), fill);

    w.Window.ReleaseToScreen();
    EXPECT_TRUE(w.Window.isVisible());
    // The grab reads the widget as painted, so this checks that the screen shows the picture drawn
    // while the window was held.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.Window));
    EXPECT_EQ(w.Window.DrawingArea().grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(30, 20),
              fill);
    w.Window.Hide();

    // A second hold, this time hidden before release, so the release has nothing to show.
    w.Window.HoldOffScreen();
    w.Window.ShowBesideMainWindow(50, 800);
    w.Window.Hide();
    EXPECT_FALSE(w.Window.IsVisible());
    w.Window.ReleaseToScreen();
    EXPECT_FALSE(w.Window.isVisible());

    // Released, it shows at once again.
    w.Window.ShowAt(0, 0);
    EXPECT_TRUE(w.Window.isVisible());
}

TEST(frmCentreFillDisplay, StopRaisesTheStopFlagAndStoresTheLatestPosition)
{
    FillWindowWorld w;
    w.Window.ShowAt(1500, 3000);
    // Besides raising the stop flag, Stop stores the window's current position converted back to
    // twips.
    QTest::mouseClick(&w.Window.StopButton(), Qt::LeftButton);
    EXPECT_TRUE(w.StopFlag());
    EXPECT_EQ(w.StoredLeft(), 1500);
    EXPECT_EQ(w.StoredTop(), 3000);
    EXPECT_TRUE(w.Window.IsVisible()) << "Stop leaves the window open";

    // The flag is reset so the second click is seen to raise it again; the move to (150, 250)
    // pixels gives 2250, 3750 twips.
    w.World.TheSolution.FlagHandler.ResetAsyncStopFlagState();
    w.Window.move(150, 250);
    QTest::mouseClick(&w.Window.StopButton(), Qt::LeftButton);
    EXPECT_TRUE(w.StopFlag());
    EXPECT_EQ(w.StoredLeft(), 2250);
    EXPECT_EQ(w.StoredTop(), 3750);
}

TEST(frmCentreFillDisplay, TheCloseBoxStopsStoresThePositionAndOnlyHides)
{
    FillWindowWorld w;
    w.Window.ShowAt(600, 900);
    w.Window.move(70, 80);
    // A true return means the close was accepted; the window only hides. (70, 80) pixels give
    // 1050, 1200 twips.
    EXPECT_TRUE(w.Window.close()) << "the close is not refused";
    EXPECT_TRUE(w.StopFlag());
    EXPECT_EQ(w.StoredLeft(), 1050);
    EXPECT_EQ(w.StoredTop(), 1200);
    EXPECT_FALSE(w.Window.IsVisible());

    // The one instance is still there for the next fill.
    w.Window.ShowAt(600, 900);
    EXPECT_TRUE(w.Window.IsVisible());
}

TEST(frmCentreFillDisplay, LosingTheFocusStoresThePositionWithoutStopping)
{
    FillWindowWorld w;
    w.Window.ShowAt(450, 750);
    // The offscreen window is not active, so the ActivationChange sent next reads as the window
    // losing the focus.
    ASSERT_FALSE(w.Window.isActiveWindow());
    QEvent deactivated(QEvent::ActivationChange);
    QApplication::sendEvent(&w.Window, &deactivated);
    // 450 and 750 are the twips ShowAt was given, so the shown position is stored, and the stop
    // flag stays down.
    EXPECT_EQ(w.StoredLeft(), 450);
    EXPECT_EQ(w.StoredTop(), 750);
    EXPECT_FALSE(w.StopFlag());
}

TEST(frmCentreFillDisplay, ClearingPaintsTheBoxAboveTheStopButtonInTheClearColour)
{
    FillWindowWorld w;
    w.Window.ShowAt(0, 0);
    const platform::Colour background = Rgb(1, 2, 3);
    // Painting a known background first shows which pixels the clear leaves alone.
    w.Window.DrawingArea().Picture().Clear(background);
    platform::Canvas& surface = w.Window.Surface();
    // The pen colour set beforehand is the one that outlines the box.
    surface.SetPenColour(Rgb(200, 0, 0));

    w.Window.ClearPaverDisplay();

    const QRgb outline = Shown(Rgb(200, 0, 0));
    const QRgb inside = Shown(w.World.PaverColour.GetClearPaverDisplayColor());
    const QRgb untouched = Shown(background);
    struct Pixel
    {
        int X, Y;
        QRgb Expected;
    };
    // The box runs from (1, 1) to (sw - 1, sh - 50) = (243, 250).
    const Pixel pixels[] = {
        {0, 0, untouched},   {1, 1, outline},   {2, 2, inside},    {122, 125, inside},  {242, 249, inside},
        {243, 250, outline}, {243, 1, outline}, {1, 250, outline}, {1, 251, untouched}, {122, 299, untouched},
    };
    for (const Pixel& p : pixels) {
        // Labels any failure with the point that failed.
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y);
        EXPECT_EQ(w.PixelAt(p.X, p.Y), p.Expected);
    }
}

TEST(frmCentreFillDisplay, AMessageIsWhiteTextInTheMiddleAndLeavesThePenColour)
{
    FillWindowWorld w;
    w.Window.ShowAt(0, 0);
    w.Window.ClearPaverDisplay();
    platform::Canvas& surface = w.Window.Surface();
    // A pen colour unlike the white text, so any change made by the message would show.
    surface.SetPenColour(Rgb(0, 0, 160));

    w.Window.DisplayCenteredMessage("Working...");
    EXPECT_EQ(surface.GetPenColour(), Rgb(0, 0, 160));

    // The loop below finds the bounding box of all pure white pixels; with none, right stays -1.
    const QImage& picture = w.Window.DrawingArea().Picture().Image();
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Stops the test if no white pixel was found, because left and top would still hold the
    // picture's size.
    ASSERT_GE(right, 0) << "the text is drawn in white";
    EXPECT_GT(right - left, 60) << "in a large font";
    // 122 is half of the 244-pixel width and 150 is half of the 300-pixel height; the tolerances
    // leave room for the shapes of the glyphs.
    EXPECT_NEAR((left + right) / 2.0, 122, 6) << "centred across the window";
    EXPECT_NEAR((top + bottom) / 2.0, 150, 10) << "centred down the window";

    // Later blocks are still outlined in the pen colour.
    surface.SetFillColour(Rgb(0, 200, 0));
    // Box outlines with the pen and fills with the fill colour, so its corner pixel shows which
    // pen is in force.
    surface.Box(10, 10, 20, 20);
    EXPECT_EQ(w.PixelAt(10, 10), qRgb(0, 0, 160));
}

TEST(frmCentreFillDisplay, TheProgressDrawerDrawsIntoTheWindowAndTheScreenFollows)
{
    FillWindowWorld w;
    w.Window.ShowAt(0, 0);
    // Waiting for the exposure lets the grab at the end read a painted widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.Window));
    ClassCentreFillDisplay drawer(&w.Window, w.World.PaverColour);
    // The drawer takes its design scale from the window's client size, 244 x 300 pixels.
    ASSERT_EQ(drawer.GetDesignScaleWidth(), 244);
    ASSERT_EQ(drawer.GetDesignScaleHeight(), 300);

    drawer.PrepareToDraw(1500, 1500, true);
    // The scale fits 1500 mm of design into 231 pixels.
    EXPECT_DOUBLE_EQ(drawer.GetDrawScale(), 231.0 / 1500.0);
    // A black pen lets the block's outline be told apart from its fill.
    w.Window.Surface().SetPenColour(Rgb(0, 0, 0));
    drawer.SetNormalPaverColor(0);
    drawer.DrawRawBlock(0, 0, 300, 150);

    const QRgb outline = qRgb(0, 0, 0);
    const QRgb fill = Shown(w.World.PaverColour.GetNormalPaverColor(0));
    const QRgb cleared = Shown(w.World.PaverColour.GetClearPaverDisplayColor());
    // The block spans pixels 7 .. 51 across and 7 .. 28 down.
    EXPECT_EQ(w.PixelAt(7, 7), outline);
    EXPECT_EQ(w.PixelAt(51, 28), outline);
    EXPECT_EQ(w.PixelAt(8, 8), fill);
    EXPECT_EQ(w.PixelAt(50, 27), fill);
    // The pixels one past each edge of the block keep the clear display colour.
    EXPECT_EQ(w.PixelAt(52, 28), cleared);
    EXPECT_EQ(w.PixelAt(51, 29), cleared);
    EXPECT_EQ(w.PixelAt(6, 6), cleared);

    // The window shows that picture.
    EXPECT_EQ(w.Window.DrawingArea().grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(30, 20),
              fill);
}

TEST(frmCentreFillDisplay, ADrawerMadeForAHiddenWindowDrawsNothing)
{
    FillWindowWorld w;
    // A copy of the picture from before the drawing; QImage equality compares pixels.
    const QImage before = w.Window.DrawingArea().Picture().Image();
    // The window was never shown, so the drawer has nothing to draw in.
    ClassCentreFillDisplay drawer(&w.Window, w.World.PaverColour);
    drawer.PrepareToDraw(1500, 1500, true);
    drawer.DrawRawBlock(0, 0, 300, 150);
    EXPECT_EQ(w.Window.DrawingArea().Picture().Image(), before);
}

} // namespace

namespace {

TEST(frmCentreFillDisplay, AMinimisedWindowStillClearsAndShowsItsMessageForWhenItIsRestored)
{
    FillWindowWorld w;
    w.Window.ShowAt(0, 0);
    // Minimising takes the client size to zero, but the picture keeps its 244 x 300 pixels, so the
    // clear and the message still land in it.
    w.Window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(w.Window.isMinimized());
    EXPECT_EQ(w.Window.ClientWidth(), 0) << "the progress drawer has nothing to draw in";
    EXPECT_EQ(w.Window.ClientHeight(), 0);

    w.Window.Surface().SetPenColour(Rgb(0, 0, 0));
    w.Window.ClearPaverDisplay();
    w.Window.DisplayCenteredMessage("Working...");
    EXPECT_EQ(w.PixelAt(243, 250), qRgb(0, 0, 0)) << "the clear box has its full size";
    EXPECT_EQ(w.PixelAt(2, 2), Shown(w.World.PaverColour.GetClearPaverDisplayColor()));
    // Below the box, the strip shows the form's clear colour.
    EXPECT_EQ(w.PixelAt(1, 251), Shown(w.World.PaverColour.GetClearFormColor()));
    int white = 0;
    // Counts the white pixels along the middle row rather than finding the exact extent of the
    // text.
    for (int x = 0; x < 244; ++x) {
        white += w.PixelAt(x, 150) == qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(white, 0) << "the message crosses the middle row";
}

} // namespace

namespace {

TEST(frmCentreFillDisplay, ShowsAFrameOfTheSearchAtMostOnceAFrameInterval)
{
    FillWindowWorld w;
    // 3'600'000 ms is an hour, so a second frame cannot fall due while the test runs.
    w.Window.SetFrameInterval(3'600'000);
    // A fresh window's first frame is due at once, and taking it starts the interval again.
    EXPECT_TRUE(w.Window.IsTimeForFrame()) << "the first frame";
    EXPECT_FALSE(w.Window.IsTimeForFrame()) << "the next frame is not due for an hour";
    // With a zero interval, every call finds a frame due.
    w.Window.SetFrameInterval(0);
    EXPECT_TRUE(w.Window.IsTimeForFrame());
    EXPECT_TRUE(w.Window.IsTimeForFrame());
}

TEST(frmCentreFillDisplay, AWindowShownForASearchShowsItsFirstFrameAFrameIntervalLater)
{
    FillWindowWorld w;
    w.Window.SetFrameInterval(3'600'000);
    // Showing restarts the frame clock, so the first frame after a show waits a full interval.
    w.Window.ShowAt(0, 0);
    EXPECT_FALSE(w.Window.IsTimeForFrame()) << "a search shorter than a frame draws none";
    w.Window.SetFrameInterval(0);
    EXPECT_TRUE(w.Window.IsTimeForFrame());
}

} // namespace
