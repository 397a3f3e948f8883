#pragma once

#include <QElapsedTimer>

#include <cstdint>

namespace platform::qt {

// Says yes at most once an interval: the first time it is asked, then again once the interval has
// passed since it last said yes.
class FramePacer
{
public:
    explicit FramePacer(int64_t intervalNanoseconds) : Interval(intervalNanoseconds) {}

    void SetInterval(int64_t intervalNanoseconds) { Interval = intervalNanoseconds; }

    bool IsDue()
    {
        if (SinceLast.isValid() && SinceLast.nsecsElapsed() < Interval) {
            return false;
        }
        SinceLast.restart();
        return true;
    }

private:
    int64_t Interval;
    QElapsedTimer SinceLast;
};

} // namespace platform::qt
