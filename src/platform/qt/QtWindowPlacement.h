/*
 * Wraps a reference to the main window, which must outlive this object; every call reads or
 * changes that window directly.
 */
#pragma once

#include "platform/WindowPlacement.h"

class QWidget;

namespace platform::qt {

// The main window's placement in twips, converted through platform/Twips.h.
class QtWindowPlacement final : public WindowPlacement
{
public:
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
