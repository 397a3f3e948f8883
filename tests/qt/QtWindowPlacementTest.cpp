/*
 * Drives QtWindowPlacement over real widgets, checking how twip rectangles and window states turn
 * into QWidget geometry and back. Each test builds its own widget and placement; conversion is
 * fifteen twips to the pixel, half pixels round to the even pixel, and far values are clamped. A
 * maximised window still reports the rectangle it had before.
 */
#include "platform/qt/QtWindowPlacement.h"

#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using platform::WindowRectangle;
using platform::qt::QtWindowPlacement;

namespace {

TEST(QtWindowPlacement, TwipsAreFifteenToThePixel)
{
    QWidget window;
    QtWindowPlacement placement(window);
    // WindowRectangle reads as left, top, width, height here: 9000 twips is a 600 pixel width and
    // 6007 twips is 400.47 pixels, kept as 400.
    placement.SetNormalRectangle({1500.0, 3000.0, 9000.0, 6007.0});
    EXPECT_EQ(window.geometry(), QRect(100, 200, 600, 400));
    // The height reads back as 400 × 15 = 6000, not the 6007 that was set, so the getter works
    // from the widget's whole pixels.
    EXPECT_EQ(placement.GetNormalRectangle(), (WindowRectangle{1500.0, 3000.0, 9000.0, 6000.0}));

    // Far values are pulled in rather than wrapped round.
    placement.SetNormalRectangle({-1.0E12, 0.0, 9000.0, 6000.0});
    // -1E12 / 15 is far outside int; the x only has to stay negative, which a wrapped value need
    // not do.
    EXPECT_LT(window.geometry().x(), 0);
}

TEST(QtWindowPlacement, HalfPixelsGoToTheEvenPixel)
{
    struct Case
    {
        double Twips;
        int Pixels;
    };
    // 22.5, 7.5, 100.5 and 101.5 pixels, then just either side of a half.
    const std::vector<Case> cases = {{337.5, 22},   {112.5, 8},  {1507.5, 100},
                                     {1522.5, 102}, {337.4, 22}, {337.6, 23}};
    for (const Case& c : cases) {
        QWidget window;
        QtWindowPlacement placement(window);
        // 9000 and 6000 twips are 600 and 400 pixels, so the size rounds its half the same way:
        // (9000 + 337.5) / 15 = 622.5 gives 622.
        placement.SetNormalRectangle({c.Twips, c.Twips, 9000.0 + c.Twips, 6000.0 + c.Twips});
        EXPECT_EQ(window.geometry().topLeft(), QPoint(c.Pixels, c.Pixels)) << c.Twips;
        EXPECT_EQ(window.geometry().size(), QSize(600 + c.Pixels, 400 + c.Pixels)) << c.Twips;
    }
}

TEST(QtWindowPlacement, TheNormalRectangleSurvivesMaximising)
{
    QWidget window;
    QtWindowPlacement placement(window);
    placement.SetNormalRectangle({1500.0, 1500.0, 6000.0, 4500.0});
    // The window is shown before it is maximised, and the check is on the state read back.
    window.show();
    placement.SetWindowState(platform::WindowStateMaximised);
    EXPECT_EQ(placement.GetWindowState(), platform::WindowStateMaximised);
    // The maximised geometry does not replace the stored normal rectangle.
    EXPECT_EQ(placement.GetNormalRectangle(), (WindowRectangle{1500.0, 1500.0, 6000.0, 4500.0}));

    placement.SetWindowState(platform::WindowStateNormal);
    EXPECT_EQ(placement.GetWindowState(), platform::WindowStateNormal);
}

TEST(QtWindowPlacement, TheAvailableScreenIsKnown)
{
    QWidget window;
    const WindowRectangle screen = QtWindowPlacement(window).GetAvailableScreen();
    // Only a positive size is required, since the screen's size depends on the Qt platform in use.
    EXPECT_GT(screen.Width, 0.0);
    EXPECT_GT(screen.Height, 0.0);
}

} // namespace
