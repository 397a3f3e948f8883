#pragma once

class ClassThePerimeter;
class ClassTheSolution;
class MainWindowView;

// Decides which of the main window's four command buttons can be pressed, from the design's state.
// Until a window is attached it does nothing.
class ClassButtonHandler
{
public:
    ClassButtonHandler(const ClassTheSolution& theSolution, const ClassThePerimeter& thePerimeter);

    // Null detaches.
    void AttachView(MainWindowView* view) { View = view; }

    // New, Run, Print and the size-estimate button all off: a long operation owns the window.
    void DisableMainFormButtons();
    // New always; Run and the size estimate once there is a grid; Print only for a layout that has
    // field pavers to count.
    void SelectivelyEnableMainWindowButtons();

private:
    const ClassTheSolution& TheSolution;
    const ClassThePerimeter& ThePerimeter;
    MainWindowView* View = nullptr;
};
