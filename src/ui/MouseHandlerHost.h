#pragma once

#include "ui/ClassContextMenu.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/MainWindowView.h"

#include <functional>
#include <string>

// What the pointer editing needs of the main window: the status panel for the pointer's position,
// the menus for the popups, the busy state for the long box toggle, and the drawing surface's
// pointer. The window's commands provide it.
class MouseHandlerHost
{
public:
    virtual ~MouseHandlerHost() = default;

    // Each with the program's thin-client switch.
    virtual ClassStatusDisplay NewStatusDisplay() = 0;
    virtual ClassContextMenu NewContextMenu() = 0;
    // Runs a toggle of many grid cells the way every long operation runs: nothing else of the window
    // can be used meanwhile, though the toggle gives the event loop turns.
    virtual void RunBoxToggle(const std::function<void()>& toggle) = 0;
    // True while an operation that gives the event loop turns is under way.
    virtual bool IsYieldingOperationRunning() const = 0;
    virtual void SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile) = 0;
};
