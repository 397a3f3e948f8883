#pragma once

#include <cstdint>

// What an operation that opens and closes the fill progress window itself asks of that window,
// beyond the drawing a fill does in it (CentreFillWindow). The desktop's progress window serves both.
// Positions are screen twips, as the stored window position keeps them.
class CentreFillWindowControl
{
public:
    virtual ~CentreFillWindowControl() = default;

    // Shows the window without making it modal, its top-left corner at this place on the screen.
    virtual void ShowAt(int32_t Left, int32_t Top) = 0;
    // Shows the window without making it modal, this far right of the main window's left edge and
    // below its top edge: where it goes while the user has never put it anywhere.
    virtual void ShowBesideMainWindow(int32_t OffsetLeft, int32_t OffsetTop) = 0;
    virtual void Hide() = 0;
    // While held, a window shown is shown to the fill, which draws in it, but stays off the screen
    // until released; one hidden meanwhile never reaches it. For a Run that may end before the screen
    // could show the window at all. A window that cannot be held shows at once.
    virtual void HoldOffScreen() {}
    virtual void ReleaseToScreen() {}
    // Clears the drawing area above the Stop button.
    virtual void ClearPaverDisplay() = 0;
};
