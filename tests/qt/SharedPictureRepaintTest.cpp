// A drawing surface shown over a picture that others draw on (the platform's surface, which the core
// draws the design on) repaints whenever that picture changes, and lets go of it when it goes.

#include "platform/qt/QImageCanvas.h"
#include "ui/forms/FrameStore.h"

#include "support/PaintCounter.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Rgb;
using platform::qt::QImageCanvas;
using support::PaintCounter;

namespace {

// A surface over the shared picture, on the screen and settled, counting its paints.
struct ShownView
{
    std::unique_ptr<FrameStore> View;
    PaintCounter Counter;

    // Resizes, shows, waits for exposure and flushes events before installing the counter, so the
    // paints of first showing are never counted and every test starts from zero.
    explicit ShownView(QImageCanvas& picture) : View(std::make_unique<FrameStore>(picture))
    {
        View->resize(picture.Width(), picture.Height());
        View->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        QCoreApplication::processEvents();
        View->installEventFilter(&Counter);
    }
};

// Each case changes the picture a different way; none may paint while drawing, then exactly one
// paint must show all of it.
TEST(SharedPictureRepaint, DrawingOnThePictureItselfRepaintsTheSurfaceOnce)
{
    struct Case
    {
        std::string Name;
        std::function<void(QImageCanvas&)> Draw;
    };
    const std::vector<Case> cases = {
        {"many figures",
         [](QImageCanvas& p) {
             // 200 boxes in 200 pen colours give many separate changes that still have to merge
             // into one paint.
             for (int i = 0; i < 200; ++i) {
                 p.SetPenColour(Rgb(static_cast<uint32_t>(i), 0, 0));
                 p.Box(i % 50, i % 40, 79 - i % 50, 59 - i % 40);
             }
         }},
        {"a clear", [](QImageCanvas& p) { p.Clear(Rgb(0, 90, 0)); }},
        {"painted directly",
         [](QImageCanvas& p) {
             p.PaintDirectly([](QPainter& painter) { painter.fillRect(QRect(3, 3, 10, 10), Qt::blue); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QImageCanvas picture(80, 60);
        ShownView shown(picture);

        c.Draw(picture);
        EXPECT_EQ(shown.Counter.Paints, 0) << "no paint while drawing";
        // QTRY_VERIFY spins the event loop until the deferred repaint arrives; the extra
        // processEvents then gives any second paint a chance to show up.
        QTRY_VERIFY(shown.Counter.Paints > 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown.Counter.Paints, 1) << "the changes are painted together";
        // The grab is converted to RGB32 so it compares pixel for pixel with the picture's image.
        EXPECT_EQ(shown.View->grab().toImage().convertToFormat(QImage::Format_RGB32), picture.Image());
    }
}

TEST(SharedPictureRepaint, ChangesPaintedAtOnceAreNotPaintedAgainAtTheirFrame)
{
    QImageCanvas picture(80, 60);
    ShownView shown(picture);
    // With no change waiting, painting the waiting changes paints nothing.
    shown.View->PaintWaitingChanges();
    EXPECT_EQ(shown.Counter.Paints, 0) << "nothing waited";

    picture.SetPenColour(Rgb(200, 0, 0));
    picture.Box(5, 5, 40, 30);
    shown.View->PaintWaitingChanges();
    EXPECT_EQ(shown.Counter.Paints, 1);
    // Three repaint delays give a still-scheduled repaint time to fire; the count staying at one
    // shows it was dropped.
    QTest::qWait(3 * FrameStore::RepaintDelayMilliseconds);
    EXPECT_EQ(shown.Counter.Paints, 1) << "the frame's repaint was no longer needed";
    EXPECT_EQ(shown.View->grab().toImage().convertToFormat(QImage::Format_RGB32), picture.Image());
}

TEST(SharedPictureRepaint, PaintingDirectlyKeepsTheDrawingState)
{
    QImageCanvas picture(20, 20);
    picture.SetPenColour(Rgb(1, 2, 3));
    picture.SetFillColour(Rgb(4, 5, 6));
    const platform::DrawingState before = picture.GetDrawingState();
    // The white pen is set on the painter passed in, not on the canvas, so the canvas's pen and
    // fill stay as they were.
    picture.PaintDirectly([](QPainter& painter) {
        painter.setPen(Qt::white);
        painter.drawLine(0, 0, 19, 19);
    });
    EXPECT_EQ(picture.GetDrawingState(), before);
    // (5, 5) lies on the diagonal from (0, 0) to (19, 19).
    EXPECT_EQ(picture.Image().pixel(5, 5), qRgb(255, 255, 255));
}

TEST(SharedPictureRepaint, ASurfaceThatGoesLetsGoOfThePictureAndOthersStillRepaint)
{
    QImageCanvas picture(80, 60);
    auto first = std::make_unique<ShownView>(picture);
    ShownView second(picture);

    // The first surface is destroyed before any drawing, so only the second can count a paint.
    first.reset();
    picture.SetPenColour(Rgb(0, 0, 255));
    picture.FilledBox(0, 0, 9, 9); // would reach the first surface if it had kept listening
    QTRY_VERIFY(second.Counter.Paints > 0);
    EXPECT_EQ(second.View->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(5, 5),
              qRgb(0, 0, 255));
}

// The line reaches both listeners, the resize only the second, and the clear neither, giving one
// and two.
TEST(SharedPictureRepaint, ListenersAreToldUntilTheyLetGo)
{
    QImageCanvas picture(10, 10);
    int firstHeard = 0;
    int secondHeard = 0;
    const int firstKey = picture.AddChangeListener([&] { ++firstHeard; });
    const int secondKey = picture.AddChangeListener([&] { ++secondHeard; });
    EXPECT_NE(firstKey, secondKey);

    picture.Line(0, 0, 9, 9);
    picture.RemoveChangeListener(firstKey);
    picture.Resize(12, 12, Rgb(0, 0, 0));
    picture.RemoveChangeListener(secondKey);
    picture.Clear(Rgb(0, 0, 0));

    EXPECT_EQ(firstHeard, 1);
    EXPECT_EQ(secondHeard, 2);
}

// The two boxes bring one notice; reading Image() ends the wait, so the line brings a second, and
// the clear and the filled box one each, four in all.
TEST(SharedPictureRepaint, FiguresKeptForLaterAreNewsUntilThePictureIsLookedAt)
{
    QImageCanvas picture(10, 10);
    int heard = 0;
    picture.AddChangeListener([&] { ++heard; });
    picture.Box(0, 0, 4, 4);
    picture.Box(5, 5, 9, 9);
    EXPECT_EQ(heard, 1) << "one repaint shows both";
    (void)picture.Image();
    picture.Line(0, 9, 9, 0);
    EXPECT_EQ(heard, 2) << "a figure after the picture was looked at needs a repaint of its own";
    picture.Clear(Rgb(0, 0, 0));
    picture.FilledBox(0, 0, 9, 9);
    EXPECT_EQ(heard, 4);
}

} // namespace
