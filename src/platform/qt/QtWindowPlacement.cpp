/*
 * Reads and changes the main window's normal rectangle, its state and the screen area it may use,
 * in twips for the core and in pixels for Qt. Rectangles are converted field by field through
 * PixelsToTwips and TwipsToPixels, and states are mapped between Qt's flags and the core's three
 * values.
 */
#include "platform/qt/QtWindowPlacement.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform::qt {

namespace {

WindowRectangle ToTwips(const QRect& rect)
{
    const auto twips = [](int pixels) { return static_cast<double>(PixelsToTwips(pixels)); };
    return WindowRectangle{twips(rect.x()), twips(rect.y()), twips(rect.width()), twips(rect.height())};
}

} // namespace

WindowRectangle QtWindowPlacement::GetNormalRectangle() const
{
    // normalGeometry is empty until the window has been shown in the normal state.
    const QRect normal = Window.normalGeometry();
    return ToTwips(normal.isValid() ? normal : Window.geometry());
}

void QtWindowPlacement::SetNormalRectangle(const WindowRectangle& rectangle)
{
    Window.setGeometry(TwipsToPixels(rectangle.Left), TwipsToPixels(rectangle.Top),
                       TwipsToPixels(rectangle.Width), TwipsToPixels(rectangle.Height));
}

int32_t QtWindowPlacement::GetWindowState() const
{
    const Qt::WindowStates state = Window.windowState();
    if (state.testFlag(Qt::WindowMinimized)) {
        return WindowStateMinimised;
    }
    if (state.testFlag(Qt::WindowMaximized)) {
        return WindowStateMaximised;
    }
    return WindowStateNormal;
}

void QtWindowPlacement::SetWindowState(int32_t state)
{
    // Both flags are cleared first, so a window is never minimised and maximised at once; other
    // flags in the state are kept as they were.
    Qt::WindowStates flags = Window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowStateMinimised) {
        flags |= Qt::WindowMinimized;
    } else if (state == WindowStateMaximised) {
        flags |= Qt::WindowMaximized;
    }
    Window.setWindowState(flags);
}

WindowRectangle QtWindowPlacement::GetAvailableScreen() const
{
    // A window not yet on a screen uses the primary screen, and with no screen at all the result
    // is an all-zero rectangle.
    const QScreen* screen = Window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return WindowRectangle{};
    }
    return ToTwips(screen->availableGeometry());
}

} // namespace platform::qt
