#pragma once

// The main window's two windows that only inform: the About box and the explanation of the estimated
// size. Each showing is modal and returns once the window is closed; nothing in the design changes.
class InformationWindows
{
public:
    virtual ~InformationWindows() = default;

    virtual void ShowAbout() = 0;
    // Shows the explanation of the design as it stands; the caller shows it only while there is a
    // perimeter grid.
    virtual void ShowEstimatedSizeExplanation() = 0;
};
