#pragma once

// The parts of the main window that a print job holds still while it is built: the pointer shows
// the hourglass, and neither the main buttons nor the drawing surface take input, so that nothing
// changes the design the pages are drawn from. The main window implements it.
class PrintHandlerView
{
public:
    virtual ~PrintHandlerView() = default;

    // The hourglass, then the main buttons and the mouse editing off.
    virtual void TakeWindowInputForPrinting() = 0;
    // The normal pointer, then the main buttons the design allows and the mouse editing back.
    virtual void GiveWindowInputBackAfterPrinting() = 0;
};
