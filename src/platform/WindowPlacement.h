#pragma once

#include <cstdint>

namespace platform {

// The numbers are the ones the saved settings hold.
enum WindowState : int32_t
{
    WindowStateNormal = 0,
    WindowStateMinimised = 1,
    WindowStateMaximised = 2
};

// A window's place on the screen, in twips (1440 to the inch), origin at the screen's top-left.
struct WindowRectangle
{
    double Left = 0.0;
    double Top = 0.0;
    double Width = 0.0;
    double Height = 0.0;

    bool operator==(const WindowRectangle&) const = default;
};

// Where the main window is and how it is shown, as far as the saved settings need it.
class WindowPlacement
{
public:
    virtual ~WindowPlacement() = default;

    // The rectangle of the normal state: the one the window has when it is neither minimised nor
    // maximised, and returns to when it is restored.
    virtual WindowRectangle GetNormalRectangle() const = 0;
    virtual void SetNormalRectangle(const WindowRectangle& rectangle) = 0;
    virtual int32_t GetWindowState() const = 0;
    virtual void SetWindowState(int32_t state) = 0;
    // The part of the screen a window may take (task bars and panels left out); empty when unknown.
    virtual WindowRectangle GetAvailableScreen() const = 0;
};

} // namespace platform
