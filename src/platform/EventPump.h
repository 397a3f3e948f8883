#pragma once

namespace platform {

// Gives the event loop a turn in the middle of a long operation, so that the window repaints and a
// Stop button can be pressed.
class EventPump
{
public:
    virtual ~EventPump() = default;
    virtual void DoEvents() = 0;
};

} // namespace platform
