// The drawing surface: what it shows, how it follows the window's size, and what it tells the mouse
// handler.

#include "ui/forms/FrameStore.h"

#include "support/PaintCounter.h"

#include "ui/DrawingSurfaceEvents.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using platform::Rgb;
using support::PaintCounter;

namespace {

// Writes down every event in the order it arrives, one line each.
class RecordingListener final : public DrawingSurfaceEvents
{
public:
    // The recorded lines, in arrival order; each case compares the whole list, so a missing, extra
    // or reordered event fails it.
    std::vector<std::string> Events;

    // A left press at (10, 20) with no modifier is recorded as "MouseDown 1 0 10 20": the button
    // number, then the shift number, then the position.
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override
    {
        Pointer("MouseDown", Button, Shift, X, Y);
    }
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y) override
    {
        Pointer("MouseMove", Button, Shift, X, Y);
    }
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y) override
    {
        Pointer("MouseUp", Button, Shift, X, Y);
    }
    // Click and DblClick carry no arguments, so only their place in the list shows when the
    // surface sends them.
    void Click() override { Events.push_back("Click"); }
    void DblClick() override { Events.push_back("DblClick"); }
    void KeyDown(int16_t KeyCode, int16_t Shift) override { Key("KeyDown", KeyCode, Shift); }
    void KeyPress(int16_t KeyAscii) override { Events.push_back("KeyPress " + std::to_string(KeyAscii)); }
    void KeyUp(int16_t KeyCode, int16_t Shift) override { Key("KeyUp", KeyCode, Shift); }

private:
    // The stream prints floats in their default form, so 10.0f appears as "10" and 30.5f as
    // "30.5", which lets whole and fractional positions share one expected format.
    void Pointer(const char* name, int16_t button, int16_t shift, float x, float y)
    {
        std::ostringstream line;
        line << name << ' ' << button << ' ' << shift << ' ' << x << ' ' << y;
        Events.push_back(line.str());
    }
    // The key code and the shift number are written as plain decimals, e.g. "KeyUp 16 0".
    void Key(const char* name, int16_t code, int16_t shift)
    {
        Events.push_back(std::string(name) + ' ' + std::to_string(code) + ' ' + std::to_string(shift));
    }
};

// A surface on the screen, in a window of its own.
struct ShownSurface
{
    // The parent of the FrameStore; under Qt's parent-child rule the window deletes the surface
    // when it is destroyed, so Surface is a plain pointer that owns nothing.
    QWidget Window;
    FrameStore* Surface;
    RecordingListener Listener;

    // The window is 20 px larger each way and the surface sits at (10, 10), so a default 60 x 40
    // surface has a 10 px margin in an 80 x 60 window; waiting for exposure makes grabs and input
    // go to a widget that is really on screen.
    explicit ShownSurface(int width = 60, int height = 40) : Surface(new FrameStore(&Window))
    {
        Window.resize(width + 20, height + 20);
        Surface->setGeometry(10, 10, width, height);
        Surface->SetEventListener(&Listener);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
};

// QImage equality also compares formats, so the grab is brought to RGB32 before it is compared
// with the surface's picture.
QImage Grabbed(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Built from this source file's own location (two folders up from tests/qt, then
// resources/Images), so the icon is found whatever the working directory is.
QString HandIconPath()
{
    const auto path =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources" / "Images" / "mouse3.ico";
    return QString::fromStdString(path.string());
}

} // namespace

TEST(FrameStore, ShowsItsPicture)
{
    ShownSurface shown;
    FrameStore& surface = *shown.Surface;
    surface.Clear(Rgb(255, 255, 255));
    surface.SetPenColour(Rgb(200, 0, 0));
    surface.FilledBox(5, 5, 10, 12);
    surface.SetPenColour(Rgb(0, 0, 255));
    surface.SetFillStyle(platform::FillStyleTransparent);
    surface.Circle(40, 20, 9.5);

    const QImage screen = Grabbed(surface);
    // The widget must paint exactly its picture, pixel for pixel.
    EXPECT_EQ(screen, surface.Picture().Image());
    // (7, 9) lies inside the box filled from (5, 5) to (10, 12).
    EXPECT_EQ(screen.pixel(7, 9), qRgb(200, 0, 0));
    // With a transparent fill only the outline of the circle is drawn, so its centre keeps the
    // white from Clear.
    EXPECT_EQ(screen.pixel(40, 20), qRgb(255, 255, 255)) << "the inside of a ring";
    EXPECT_EQ(surface.Picture().GetFillStyle(), platform::FillStyleTransparent)
        << "figures are drawn with the surface's own drawing state";
}

// Each case makes 300 drawing calls; all of them must collapse into a single deferred paint.
TEST(FrameStore, DrawingMarksTheSurfaceForOnePaintLater)
{
    struct Case
    {
        std::string Name;
        std::function<void(FrameStore&)> Draw;
    };
    const std::vector<Case> cases = {
        {"through the surface",
         [](FrameStore& s) {
             for (int i = 0; i < 300; ++i) {
                 // The pen colour changes on each pass, so every line really alters the picture.
                 s.SetPenColour(Rgb(static_cast<uint32_t>(i % 256), 0, 0));
                 s.Line(0, i % 40, 59, 39 - i % 40);
             }
         }},
        {"on the picture, then refreshed",
         [](FrameStore& s) {
             for (int i = 0; i < 300; ++i) {
                 s.Picture().SetPenColour(Rgb(0, static_cast<uint32_t>(i % 256), 0));
                 s.Picture().Box(i % 30, i % 20, 59 - i % 30, 39 - i % 20);
             }
             // Drawing on Picture() goes around the surface, so this call is what asks for the
             // paint.
             s.Refresh();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownSurface shown;
        // Paints left over from showing the window are handled first, so the counter sees only the
        // paints the drawing causes.
        QCoreApplication::processEvents();
        PaintCounter counter;
        shown.Surface->installEventFilter(&counter);

        c.Draw(*shown.Surface);
        // Drawing only schedules the repaint; nothing is painted until control returns to the
        // event loop.
        EXPECT_EQ(counter.Paints, 0) << "no paint while drawing";
        QTRY_VERIFY(counter.Paints > 0);
        // A further pass of the event loop gives any second paint a chance to arrive before the
        // count is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.Paints, 1);
        EXPECT_EQ(Grabbed(*shown.Surface), shown.Surface->Picture().Image());
    }
}

// Start: 40 x 30, blue at (0..4, 0..4) and red at (30..39, 20..29), with green set as the
// background for any new room.
TEST(FrameStore, ThePictureFollowsTheSizeOfTheSurfaceKeepingItsTopLeft)
{
    ShownSurface shown(40, 30);
    FrameStore& surface = *shown.Surface;
    surface.SetBackground(Rgb(0, 128, 0));
    surface.Clear(Rgb(255, 255, 255));
    surface.SetPenColour(Rgb(0, 0, 255));
    surface.FilledBox(0, 0, 4, 4);
    surface.SetPenColour(Rgb(255, 0, 0));
    surface.FilledBox(30, 20, 39, 29);

    struct Step
    {
        // Size the widget is resized to.
        int Width, Height;      // of the widget
        // Size the picture must have after that resize.
        int PictureW, PictureH; // of the picture after it
        // Whether the red corner block survives that step.
        bool RedCornerKept;     // the far corner (35, 25) survives
    };
    // Traced: growing to 60 x 50 keeps red at (35, 25) and fills (45, 45) with green; shrinking to
    // 20 x 10 cuts the red off; 0 x 0 leaves the picture at 20 x 10; regrowing to 50 x 40 finds
    // (35, 25) green, because the red was lost earlier.
    const std::vector<Step> steps = {
        {60, 50, 60, 50, true},  // grows: new room in the background colour
        {20, 10, 20, 10, false}, // shrinks: the top-left stays
        {0, 0, 20, 10, false},   // squeezed to nothing: the picture waits
        {50, 40, 50, 40, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Width << " x " << step.Height);
        surface.resize(step.Width, step.Height);
        const QImage& picture = surface.Picture().Image();
        ASSERT_EQ(surface.Width(), step.PictureW);
        ASSERT_EQ(surface.Height(), step.PictureH);
        EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 0, 255));
        if (step.RedCornerKept) {
            EXPECT_EQ(picture.pixel(35, 25), qRgb(255, 0, 0));
            EXPECT_EQ(picture.pixel(45, 45), qRgb(0, 128, 0));
        } else if (step.PictureW > 35) {
            EXPECT_EQ(picture.pixel(35, 25), qRgb(0, 128, 0));
        }
        // An empty widget gives no grab worth comparing, so the 0 x 0 step skips it.
        if (!surface.size().isEmpty()) {
            EXPECT_EQ(Grabbed(surface), picture);
        }
    }
}

// A canvas handed in at 800 x 600 is resized to the surface's 70 x 45, and drawing through the
// surface changes that same canvas object.
TEST(FrameStore, AGivenPictureIsTheOneDrawnAndResized)
{
    platform::qt::QImageCanvas picture(800, 600, Rgb(10, 20, 30));
    QWidget window;
    FrameStore* surface = new FrameStore(picture, &window);
    surface->setGeometry(0, 0, 70, 45);
    window.resize(70, 45);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(picture.Width(), 70);
    EXPECT_EQ(picture.Height(), 45);
    surface->SetPenColour(Rgb(1, 2, 3));
    // A box from (0, 0) to (0, 0) covers the single pixel (0, 0).
    surface->FilledBox(0, 0, 0, 0);
    EXPECT_EQ(picture.Image().pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(Grabbed(*surface), picture.Image());
}

// Buttons are numbered 1 left, 2 right, 4 middle; modifiers 1 Shift, 2 Ctrl, 4 Alt, so Shift with
// Ctrl gives 3.
TEST(FrameStore, PointerEventsReachTheListenerAsTheyHappen)
{
    struct Case
    {
        std::string Name;
        std::function<void(QWidget*)> Act;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"left click",
         [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20)); },
         {"MouseDown 1 0 10 20", "MouseUp 1 0 10 20", "Click"}},
        {"right click with Shift and Ctrl",
         [](QWidget* w) {
             QTest::mouseClick(w, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 4));
         },
         {"MouseDown 2 3 3 4", "MouseUp 2 3 3 4", "Click"}},
        {"middle click with Alt in the far corner",
         [](QWidget* w) { QTest::mouseClick(w, Qt::MiddleButton, Qt::AltModifier, QPoint(59, 39)); },
         {"MouseDown 4 4 59 39", "MouseUp 4 4 59 39", "Click"}},
        {"drag with Shift pressed on the way",
         [](QWidget* w) {
             QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             // The move event names no button, yet the expected line shows 1: the button number of
             // a move comes from the buttons held, while its shift number comes from the move
             // itself.
             QTest::mouseEvent(QTest::MouseMove, w, Qt::NoButton, Qt::ShiftModifier, QPoint(25, 15));
             QTest::mouseRelease(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(25, 15));
         },
         {"MouseDown 1 0 5 5", "MouseMove 1 1 25 15", "MouseUp 1 1 25 15", "Click"}},
        {"two buttons held while moving",
         [](QWidget* w) {
             QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(1, 2));
             QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(1, 2));
             // With left and right held the move reports 1 + 2 = 3; Click follows the first
             // release only, and the second release gives only a MouseUp.
             QTest::mouseEvent(QTest::MouseMove, w, Qt::NoButton, Qt::NoModifier, QPoint(30, 2));
             QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, QPoint(30, 2));
             QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(30, 2));
         },
         {"MouseDown 1 0 1 2", "MouseDown 2 0 1 2", "MouseMove 3 0 30 2", "MouseUp 2 0 30 2", "Click",
          "MouseUp 1 0 30 2"}},
        {"double click",
         [](QWidget* w) {
             QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
             // The double click adds DblClick after the first Click, with no second MouseDown or
             // Click; the explicit release then yields a MouseUp.
             QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
             QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
         },
         {"MouseDown 1 0 12 8", "MouseUp 1 0 12 8", "Click", "DblClick", "MouseUp 1 0 12 8"}},
        {"moving with no button held",
         [](QWidget* w) {
             // Sent straight to the widget with a fractional position, which reaches the listener
             // unrounded; Ctrl gives shift 2 and no button gives 0.
             QMouseEvent move(QEvent::MouseMove, QPointF(30.5, 25.25), w->mapToGlobal(QPointF(30.5, 25.25)),
                              Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
             QApplication::sendEvent(w, &move);
         },
         {"MouseMove 0 2 30.5 25.25"}},
        {"a button the handler has no number for",
         [](QWidget* w) { QTest::mouseClick(w, Qt::BackButton, Qt::NoModifier, QPoint(7, 7)); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownSurface shown;
        c.Act(shown.Surface);
        EXPECT_EQ(shown.Listener.Events, c.Expected);
    }
}

// Keys without text (arrows, Delete, F1) give only KeyDown and KeyUp; a letter's KeyDown carries
// its upper-case code ('d' gives 68) while KeyPress carries the typed character (100); keypad 5
// gives 101 down but 53 as its character.
TEST(FrameStore, KeysReachTheListenerWithTheHandlersCodes)
{
    // Builds the action for one case, capturing the key and modifiers by value so the lambda can
    // be kept in the case list.
    const auto click = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers](QWidget* w) { QTest::keyClick(w, key, modifiers); };
    };
    struct Case
    {
        std::string Name;
        std::function<void(QWidget*)> Act;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"left arrow", click(Qt::Key_Left), {"KeyDown 37 0", "KeyUp 37 0"}},
        {"down arrow", click(Qt::Key_Down), {"KeyDown 40 0", "KeyUp 40 0"}},
        {"Delete", click(Qt::Key_Delete), {"KeyDown 46 0", "KeyUp 46 0"}},
        {"F1", click(Qt::Key_F1), {"KeyDown 112 0", "KeyUp 112 0"}},
        {"Escape", click(Qt::Key_Escape), {"KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"}},
        {"Return", click(Qt::Key_Return), {"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}},
        {"d", [](QWidget* w) { QTest::keyClick(w, 'd'); }, {"KeyDown 68 0", "KeyPress 100", "KeyUp 68 0"}},
        // A modifier key is a key of its own, held while it is down.
        {"R with Shift",
         [](QWidget* w) { QTest::keyClick(w, 'R', Qt::ShiftModifier); },
         {"KeyDown 16 1", "KeyDown 82 1", "KeyPress 82", "KeyUp 82 1", "KeyUp 16 0"}},
        {"up arrow with Ctrl",
         click(Qt::Key_Up, Qt::ControlModifier),
         {"KeyDown 17 2", "KeyDown 38 2", "KeyUp 38 2", "KeyUp 17 0"}},
        {"5 on the keypad",
         click(Qt::Key_5, Qt::KeypadModifier),
         {"KeyDown 101 0", "KeyPress 53", "KeyUp 101 0"}},
        {"Escape from a platform that gives no text",
         [](QWidget* w) {
             // A press built with no text still yields KeyPress 27, so Escape's KeyPress does not
             // come from the event text; with no release sent there is no KeyUp.
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(w, &press);
         },
         {"KeyDown 27 0", "KeyPress 27"}},
        {"a key held until it repeats",
         [](QWidget* w) {
             // Each press, repeated or not, gives KeyDown and KeyPress, but releases marked as
             // auto-repeat give no KeyUp; only the last, real release ends the key.
             for (const bool repeated : {false, true, true}) {
                 QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), repeated);
                 QApplication::sendEvent(w, &press);
                 QKeyEvent release(QEvent::KeyRelease, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), true);
                 QApplication::sendEvent(w, &release);
             }
             QKeyEvent last(QEvent::KeyRelease, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), false);
             QApplication::sendEvent(w, &last);
         },
         {"KeyDown 76 0", "KeyPress 108", "KeyDown 76 0", "KeyPress 108", "KeyDown 76 0", "KeyPress 108",
          "KeyUp 76 0"}},
        {"a key the handler has no code for", click(Qt::Key_VolumeUp), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownSurface shown;
        shown.Surface->setFocus();
        c.Act(shown.Surface);
        EXPECT_EQ(shown.Listener.Events, c.Expected);
    }
}

TEST(FrameStore, WithoutAListenerEventsGoNowhere)
{
    ShownSurface shown;
    // The recorder is still alive but detached, so an empty list shows that events reach nothing.
    shown.Surface->SetEventListener(nullptr);
    QTest::mouseClick(shown.Surface, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::keyClick(shown.Surface, Qt::Key_Escape);
    EXPECT_TRUE(shown.Listener.Events.empty());
}

TEST(FrameStore, TheHandPointerPointsWithItsFingertip)
{
    ShownSurface shown;
    FrameStore& surface = *shown.Surface;
    // The cursor becomes a 32 x 32 bitmap whose hot spot (10, 0) sits at the top edge.
    ASSERT_TRUE(surface.UseHandPointer(HandIconPath()));
    EXPECT_EQ(surface.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface.cursor().hotSpot(), QPoint(10, 0));
    EXPECT_EQ(surface.cursor().pixmap().size(), QSize(32, 32));

    QTemporaryDir folder;
    const QString garbage = folder.filePath(QStringLiteral("garbage.ico"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An icon header that promises one picture, then words.
    static constexpr char NotAnIcon[] = "\0\0\1\0\1\0 this is no icon";
    // The length passed to write keeps the embedded zero bytes and drops only the terminating
    // null.
    file.write(NotAnIcon, sizeof NotAnIcon - 1);
    file.close();
    // A missing file, a broken icon and an empty path must each fail and leave the earlier hand
    // pointer in place.
    for (const QString& path : {folder.filePath(QStringLiteral("missing.ico")), garbage, QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(surface.UseHandPointer(path));
        EXPECT_EQ(surface.cursor().shape(), Qt::BitmapCursor) << "the pointer stays as it was";
        EXPECT_EQ(surface.cursor().hotSpot(), QPoint(10, 0));
    }
}
