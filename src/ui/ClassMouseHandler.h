#pragma once

// The gate between the drawing surface's pointer events and the editing they start. For now it only
// knows whether it is open: long operations close it so that a click cannot edit the design under
// them.
class ClassMouseHandler
{
public:
    void EnableMouseHandler();
    void DisableMouseHandler();
    bool IsMouseHandlerEnabled() const;

private:
    bool Enabled = true;
};
