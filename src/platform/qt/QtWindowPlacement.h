#pragma once

#include "platform/WindowPlacement.h"

class QWidget;

namespace platform::qt {

// The main window's placement in twips, converted at a fixed 15 twips to the pixel (96 pixels to
// the inch) so that saved values mean the same on every screen.
class QtWindowPlacement final : public WindowPlacement
{
public:
    static constexpr double TwipsPerPixel = 15.0;

    explicit QtWindowPlacement(QWidget& window) : Window(window) {}

    WindowRectangle GetNormalRectangle() const override;
    void SetNormalRectangle(const WindowRectangle& rectangle) override;
    int32_t GetWindowState() const override;
    void SetWindowState(int32_t state) override;
    WindowRectangle GetAvailableScreen() const override;

private:
    QWidget& Window;
};

} // namespace platform::qt
