#pragma once

namespace platform {

// The signal that a long operation is under way: the status panel's busy animation and the
// hourglass pointer. The desktop shows both; tests count the calls.
class BusyIndicator
{
public:
    virtual ~BusyIndicator() = default;

    // Starts the busy animation and shows the hourglass pointer.
    virtual void StartBusy() = 0;
    // Stops the animation and gives the normal pointer back; harmless when nothing was started.
    virtual void StopBusy() = 0;
};

} // namespace platform
