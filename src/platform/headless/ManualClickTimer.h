#pragma once

#include "platform/ClickTimer.h"

#include <cstdint>

namespace platform::headless {

// A click timer that never fires by itself: a test says when its interval has passed and delivers
// the tick. It remembers how often it was started.
class ManualClickTimer final : public ClickTimer
{
public:
    int32_t Interval = 0;
    bool Enabled = false;
    int Starts = 0;

    void SetInterval(int32_t milliseconds) override { Interval = milliseconds; }
    int32_t GetInterval() const override { return Interval; }
    void SetEnabled(bool enabled) override
    {
        if (enabled) {
            ++Starts;
        }
        Enabled = enabled;
    }
    bool IsEnabled() const override { return Enabled; }
};

} // namespace platform::headless
