#pragma once

#include "platform/ClickTimer.h"

class QTimer;

namespace platform::qt {

// The main window's click timer as the gesture recogniser drives it. The window owns the QTimer and
// routes its ticks; this only starts, stops and paces it.
class QtClickTimer final : public ClickTimer
{
public:
    // The timer must outlive this.
    explicit QtClickTimer(QTimer& timer);

    void SetInterval(int32_t milliseconds) override;
    int32_t GetInterval() const override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;

private:
    QTimer& Timer;
};

} // namespace platform::qt
