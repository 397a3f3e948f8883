#include "platform/qt/QtClickTimer.h"

#include <QTimer>

namespace platform::qt {

QtClickTimer::QtClickTimer(QTimer& timer) : Timer(timer) {}

void QtClickTimer::SetInterval(int32_t milliseconds)
{
    Timer.setInterval(milliseconds);
}

int32_t QtClickTimer::GetInterval() const
{
    return Timer.interval();
}

void QtClickTimer::SetEnabled(bool enabled)
{
    // start() on a running timer restarts its wait, as enabling it again must.
    if (enabled) {
        Timer.start();
    } else {
        Timer.stop();
    }
}

bool QtClickTimer::IsEnabled() const
{
    return Timer.isActive();
}

} // namespace platform::qt
