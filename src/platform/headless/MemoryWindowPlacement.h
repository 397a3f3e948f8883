#pragma once

#include "platform/WindowPlacement.h"

namespace platform::headless {

// A main window that only remembers what it was told, on a screen of a size the test chooses
// (1024 x 768 pixels at 15 twips each, unless told otherwise).
class MemoryWindowPlacement final : public WindowPlacement
{
public:
    WindowRectangle Normal{1200.0, 900.0, 9600.0, 7200.0};
    int32_t State = WindowStateNormal;
    WindowRectangle Screen{0.0, 0.0, 15360.0, 11520.0};

    WindowRectangle GetNormalRectangle() const override { return Normal; }
    void SetNormalRectangle(const WindowRectangle& rectangle) override { Normal = rectangle; }
    int32_t GetWindowState() const override { return State; }
    void SetWindowState(int32_t state) override { State = state; }
    WindowRectangle GetAvailableScreen() const override { return Screen; }
};

} // namespace platform::headless
