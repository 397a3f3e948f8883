#pragma once

#include <cstdint>

namespace platform {

// The main window's click timer: a repeating timer whose ticks reach the pointer handling. The
// gesture recogniser starts it on a click and stops it when it fires, so that a single click is
// only known once a double click can no longer follow.
class ClickTimer
{
public:
    virtual ~ClickTimer() = default;

    virtual void SetInterval(int32_t milliseconds) = 0;
    virtual int32_t GetInterval() const = 0;
    // An enabled timer ticks every interval until it is disabled; enabling it again starts the wait
    // afresh.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
};

} // namespace platform
