#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Canvas;
}

// What the centre fill and its progress drawer need of the fill progress window, which belongs to
// the desktop. A fill given no window, or a hidden one, draws nothing.
class CentreFillWindow
{
public:
    virtual ~CentreFillWindow() = default;

    virtual bool IsVisible() const = 0;
    // The drawing area above the Stop button, in pixels.
    virtual platform::Canvas& Surface() = 0;
    // The inner size of the window in pixels; 0 or less when it has no client area (minimised, say).
    virtual int32_t ClientWidth() const = 0;
    virtual int32_t ClientHeight() const = 0;
    // White bold text in the middle of the drawing area, left there until the area is cleared; the
    // window's pen colour is the same afterwards.
    virtual void DisplayCenteredMessage(const std::string& Text) = 0;
    // Whether the window shows another picture of the search now. A search changes its picture far
    // more often than a screen can show it; a window that paces itself answers false between the
    // frames it shows (and the search draws only when a frame is due).
    virtual bool IsTimeForFrame() { return true; }
};
