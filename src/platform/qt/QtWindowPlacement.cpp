#include "platform/qt/QtWindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform::qt {

namespace {

int ToPixels(double twips)
{
    const double pixels = std::nearbyint(twips / QtWindowPlacement::TwipsPerPixel);
    if (!std::isfinite(pixels)) {
        return 0;
    }
    // Qt keeps geometry in int; far values are pulled in rather than wrapped.
    constexpr double Limit = 1 << 24;
    return static_cast<int>(std::fmax(-Limit, std::fmin(Limit, pixels)));
}

WindowRectangle ToTwips(const QRect& rect)
{
    return WindowRectangle{
        rect.x() * QtWindowPlacement::TwipsPerPixel, rect.y() * QtWindowPlacement::TwipsPerPixel,
        rect.width() * QtWindowPlacement::TwipsPerPixel, rect.height() * QtWindowPlacement::TwipsPerPixel};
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
    Window.setGeometry(ToPixels(rectangle.Left), ToPixels(rectangle.Top), ToPixels(rectangle.Width),
                       ToPixels(rectangle.Height));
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
