/*
 * Fits the main window's controls to its inner size. Each control's box is read from the window,
 * only the coordinates that depend on the size are changed, and the box is written back. The
 * progress bar is placed before the drawing surface because the surface's height is worked out
 * from the bar's height.
 */
#include "ui/ClassDisplayResize.h"

#include "ui/MainWindowView.h"

#include <algorithm>
#include <cstdint>

void ClassDisplayResize::ResizeAllControls(MainWindowView& window) const
{
    const int32_t innerWidth = window.InnerWidth();
    const int32_t innerHeight = window.InnerHeight();
    // A size worked out below 0 would only come from a window the size guard has not caught yet.
    const auto atLeastZero = [](int32_t value) { return std::max<int32_t>(0, value); };

    ControlBox progressFrame = window.GetControlBox(SizableControl::frmProgressDisplay);
    // The frame keeps its width and moves so that its right edge sits 3 pixels inside: an inner
    // width of 800 and a frame width of 200 give a Left of 597.
    progressFrame.Left = innerWidth - progressFrame.Width - 3;
    window.SetControlBox(SizableControl::frmProgressDisplay, progressFrame);

    ControlBox bar = window.GetControlBox(SizableControl::ProgressBar);
    bar.Width = atLeastZero(innerWidth - 2);
    bar.Top = innerHeight - bar.Height - 2;
    window.SetControlBox(SizableControl::ProgressBar, bar);

    const ControlBox family = window.GetControlBox(SizableControl::frmStatusFamily);
    const ControlBox estimates = window.GetControlBox(SizableControl::frmEstimates);
    ControlBox surface = window.GetControlBox(SizableControl::FrameStore);
    // The surface takes the width the status family panel leaves, less 11 pixels, and the height
    // the estimates panel and the bar leave, less 16.
    surface.Width = atLeastZero(innerWidth - family.Width - 11);
    surface.Height = atLeastZero(innerHeight - estimates.Height - bar.Height - 16);
    window.SetControlBox(SizableControl::FrameStore, surface);
}
