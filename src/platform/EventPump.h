#pragma once

#include <functional>
#include <utility>

namespace platform {

// Gives the event loop a turn in the middle of a long operation, so that the window repaints and a
// Stop button can be pressed.
class EventPump
{
public:
    virtual ~EventPump() = default;
    virtual void DoEvents() = 0;

    // Work that matters only once the user can see the window or act in it (the busy state of an
    // operation that may well end first): done just before DoEvents next gives the loop a turn, then
    // forgotten. One at a time; an empty function drops what is waiting.
    void BeforeNextTurn(std::function<void()> work) { WaitingForTurn = std::move(work); }

protected:
    // For DoEvents, just before the loop's turn.
    void TurnComing()
    {
        if (WaitingForTurn) {
            const std::function<void()> work = std::move(WaitingForTurn);
            WaitingForTurn = nullptr;
            work();
        }
    }

private:
    std::function<void()> WaitingForTurn;
};

} // namespace platform
