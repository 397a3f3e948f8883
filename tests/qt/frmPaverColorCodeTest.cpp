// The colour key as a user meets it: its caption and controls, the legend drawn at once and redrawn by
// the timer, the position handed over when it loses the focus or is closed, and the desktop launcher
// that opens, raises, places and closes the one window.

#include "ui/forms/frmPaverColorCode.h"

#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QImageCanvas.h"
#include "ui/Globals.h"
#include "ui/forms/ColourKeyWindowForm.h"
#include "ui/forms/FrameStore.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

// Converts a colour the way the Qt canvas does, so expected pixels match the stored ones exactly.
QRgb Shown(platform::Colour colour)
{
    return platform::qt::QImageCanvas::ToQColor(colour).rgb();
}

// A headless world with a plain widget as the main window and the launcher that owns the colour
// key.
struct ColourKeyWorld
{
    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    QWidget MainWindow;
    ColourKeyWindowForm Launcher{World, &MainWindow};

    // The last position the key handed to the solution, in twips.
    int32_t StoredLeft() const { return World.TheSolution.GetColorKeyWindowCoordleft(); }
    int32_t StoredTop() const { return World.TheSolution.GetColorKeyWindowCoordTop(); }
};

// The middle of a row's sample block, as last drawn.
QRgb SampleColour(frmPaverColorCode& window, int row)
{
    // Uses the sample rectangle from the legend's last layout, so it follows the legend through a
    // resize.
    const ColourKeyRectangle& sample = window.Legend().Rows[static_cast<std::size_t>(row)].Sample;
    return window.DrawingArea().Picture().Image().pixel((sample.X1 + sample.X2) / 2,
                                                        (sample.Y1 + sample.Y2) / 2);
}

// One tick of the refresh timer, without waiting two seconds for it.
void Tick(frmPaverColorCode& window)
{
    // A QTimerEvent carrying the timer's own id makes the QTimer emit timeout at once, as a real
    // tick would.
    QTimerEvent tick(window.Timer().timerId());
    QApplication::sendEvent(&window.Timer(), &tick);
}

void DeleteClosedWindows()
{
    // WA_DeleteOnClose deletes through deleteLater, so the posted DeferredDelete events are
    // flushed to finish the deletion.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(frmPaverColorCode, HasItsCaptionControlsAndRunningTimer)
{
    ColourKeyWorld w;
    frmPaverColorCode window(w.World, &w.MainWindow);
    EXPECT_EQ(window.windowTitle(), "Colour Codes");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window.parentWidget(), &w.MainWindow);
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    // 4800 / 15 = 320 and 4950 / 15 = 330.
    EXPECT_EQ(window.size(), QSize(320, 330)) << "4800 x 4950 twips";

    const QStringList captions = {"Paving is currently undefined", "Highlighted paver", "Deselected area",
                                  "Active paver position", "Background"};
    // Rows 0 to 4 are looked up by the names lblColor0 to lblColor4.
    for (int row = 0; row < captions.size(); ++row) {
        const auto* label = window.findChild<QLabel*>(QStringLiteral("lblColor%1").arg(row));
        ASSERT_NE(label, nullptr) << row;
        EXPECT_EQ(label->text(), captions[row]);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }

    const auto* close = window.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(close->toolTip(), "Close this colour key display window");

    const auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 2000);
    // Unlike the fill window's timer, this one runs from construction.
    EXPECT_TRUE(timer->isActive()) << "running from the start";
}

TEST(frmPaverColorCode, DrawsTheLegendAtOnceAndFollowsANewFamilyAtTheNextTick)
{
    ColourKeyWorld w;
    const ClassPaverColour& colours = w.World.PaverColour;
    frmPaverColorCode window(w.World, &w.MainWindow);
    // The legend is drawn during construction, so the samples can be read without showing the
    // window.
    ASSERT_TRUE(window.Legend().Drawable);
    // With no family chosen, the first row's sample is in the form's clear colour rather than a
    // paver colour.
    EXPECT_EQ(SampleColour(window, 0), Shown(colours.GetClearFormColor())) << "no family, no block";
    EXPECT_EQ(SampleColour(window, 1), Shown(colours.GetHighlightedPaverColor()));
    EXPECT_EQ(SampleColour(window, 4), Shown(colours.GetOuterEdgeColor()));

    w.World.CurrentProblem.SetFamily(FamilyCorveth);
    // The captions change only on a tick, not at the moment the design changes.
    EXPECT_EQ(window.lblColor(0).text(), "Paving is currently undefined") << "until the timer comes round";
    Tick(window);
    EXPECT_EQ(window.lblColor(0).text(), "Corveth paving");
    EXPECT_EQ(SampleColour(window, 0), Shown(colours.GetNormalPaverColor(FamilyCorveth)));

    // A change of colours is followed the same way.
    w.World.PaverColour.SetClearPaverDisplayColor(platform::Rgb(1, 2, 3));
    Tick(window);
    EXPECT_EQ(SampleColour(window, 2), Shown(platform::Rgb(1, 2, 3)));
}

TEST(frmPaverColorCode, ResizingRefitsTheLegendAndAMinimisedWindowDrawsNothing)
{
    ColourKeyWorld w;
    frmPaverColorCode window(w.World, &w.MainWindow);
    window.show();
    const double firstScale = window.Legend().Scale;
    // The legend's scale is worked out again from the new size; at 500 x 600 it is 0.499.
    window.resize(500, 600);
    EXPECT_DOUBLE_EQ(window.Legend().Scale, 0.499);
    EXPECT_GT(window.Legend().Scale, firstScale);
    const ColourKeyRow& last = window.Legend().Rows[4];
    // Label 4 sits level with its sample: its top is below the sample's top minus the label's
    // height and above the sample's bottom.
    EXPECT_GT(window.lblColor(4).y(), last.Sample.Y1 - window.lblColor(4).height()) << "beside its sample";
    EXPECT_LT(window.lblColor(4).y(), last.Sample.Y2);

    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    const platform::Colour marker = platform::Rgb(7, 8, 9);
    // A marker colour over the whole picture shows whether the tick draws anything.
    window.DrawingArea().Picture().Clear(marker);
    w.World.CurrentProblem.SetFamily(FamilyAmbrel);
    Tick(window);
    // Minimised, the legend is marked not drawable and nothing is painted, yet the captions still
    // follow the design.
    EXPECT_FALSE(window.Legend().Drawable);
    EXPECT_EQ(window.DrawingArea().Picture().Image().pixel(250, 50), Shown(marker)) << "nothing drawn";
    EXPECT_EQ(window.lblColor(0).text(), "Ambrel paving") << "the captions still follow the design";
}

TEST(frmPaverColorCode, LosingTheFocusOrClosingHandsOverThePositionInTwips)
{
    ColourKeyWorld w;
    // A QPointer turns null when the window is deleted, which is how the test sees
    // WA_DeleteOnClose take effect.
    QPointer<frmPaverColorCode> window = new frmPaverColorCode(w.World, &w.MainWindow);
    window->show();
    window->move(100, 200);
    // WindowDeactivate is treated as losing the focus; (100, 200) pixels hand over 1500, 3000
    // twips.
    QEvent deactivated(QEvent::WindowDeactivate);
    QApplication::sendEvent(window, &deactivated);
    EXPECT_EQ(w.StoredLeft(), 1500);
    EXPECT_EQ(w.StoredTop(), 3000);

    window->move(30, 40);
    // Close hides the window and hands over its last position, (30, 40) pixels being 450, 600
    // twips; the deletion waits for the posted events.
    QTest::mouseClick(&window->cmdOk(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(w.StoredLeft(), 450);
    EXPECT_EQ(w.StoredTop(), 600);
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull()) << "closing destroys the window";
}

TEST(frmPaverColorCode, TheLauncherPlacesTheWindowAndRaisesAnOpenOneWhereItIs)
{
    ColourKeyWorld w;
    EXPECT_FALSE(w.Launcher.IsOpen());
    EXPECT_EQ(w.Launcher.Window(), nullptr);

    // The launcher creates the window on first use and places it at 1500, 3000 twips, which is
    // (100, 200) pixels.
    w.Launcher.ShowAt(1500, 3000);
    ASSERT_TRUE(w.Launcher.IsOpen());
    frmPaverColorCode* first = w.Launcher.Window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->pos(), QPoint(100, 200));
    EXPECT_EQ(first->LeftInTwips(), 1500);
    EXPECT_EQ(first->TopInTwips(), 3000);

    first->move(60, 70);
    // With a window already open, neither ShowAt nor Show makes another one or moves it, so the
    // move to (60, 70) stands.
    w.Launcher.ShowAt(1500, 3000);
    w.Launcher.Show();
    EXPECT_EQ(w.Launcher.Window(), first) << "one window at a time";
    EXPECT_EQ(first->pos(), QPoint(60, 70));
    EXPECT_EQ(w.MainWindow.findChildren<frmPaverColorCode*>().size(), 1);
}

TEST(frmPaverColorCode, TheLaunchersCloseDestroysTheWindowAndTheNextOpeningMakesANewOne)
{
    ColourKeyWorld w;
    // Close on a launcher with no window does nothing.
    w.Launcher.Close();
    EXPECT_FALSE(w.Launcher.IsOpen()) << "closing a closed key does nothing";

    w.Launcher.Show();
    QPointer<frmPaverColorCode> first = w.Launcher.Window();
    ASSERT_FALSE(first.isNull());
    first->move(45, 90);
    // The launcher's Close hands over the position, (45, 90) pixels giving 675, 1350 twips, and
    // drops the window at once even though its deletion is still posted.
    w.Launcher.Close();
    EXPECT_FALSE(w.Launcher.IsOpen());
    EXPECT_EQ(w.Launcher.Window(), nullptr);
    EXPECT_EQ(w.StoredLeft(), 675);
    EXPECT_EQ(w.StoredTop(), 1350);

    // Opened again before the closed one is gone: a fresh window all the same.
    w.Launcher.Show();
    ASSERT_TRUE(w.Launcher.IsOpen());
    EXPECT_NE(w.Launcher.Window(), first.data());
    DeleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(w.Launcher.IsOpen());

    // The close box closes it just as Close does.
    w.Launcher.Window()->close();
    DeleteClosedWindows();
    EXPECT_FALSE(w.Launcher.IsOpen());
    EXPECT_TRUE(w.MainWindow.findChildren<frmPaverColorCode*>().isEmpty());
}
