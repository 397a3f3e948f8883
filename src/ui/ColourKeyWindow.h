#pragma once

#include <cstdint>

// The colour key as the Tools menu and the main window's shutdown reach it: one modeless window at a
// time, made afresh by each opening after a close.
class ColourKeyWindow
{
public:
    virtual ~ColourKeyWindow() = default;

    // Opens the window where it places itself. One already open is only brought to the front, where
    // it is.
    virtual void Show() = 0;
    // Opens the window with its outer top-left corner at this place on the screen, in twips. One
    // already open is only brought to the front, where it is.
    virtual void ShowAt(int32_t LeftTwips, int32_t TopTwips) = 0;
    // Closes the window when it is open, as its Close button does; otherwise nothing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};
