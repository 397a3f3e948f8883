#pragma once

class MainWindowView;

// Places the main window's controls to fit its inside after a change of size: the progress frame
// against the right edge, the progress bar along the bottom, and the drawing surface taking what the
// status panel and the bar leave. Sizes are pixels.
class ClassDisplayResize
{
public:
    void ResizeAllControls(MainWindowView& window) const;
};
