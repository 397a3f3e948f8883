#pragma once

#include <QElapsedTimer>

#include <cstdint>

namespace platform::qt {

// Says yes at most once an interval: the first time it is asked, then again once the interval has
// passed since it last said yes (or since it was told that the thing it paces just happened).
//
// A pacer asked after every small step of a long operation can be made to look at the clock only
// every few asks: reading the clock costs a good part of such a step.
class FramePacer
{
public:
    explicit FramePacer(int64_t intervalNanoseconds, int32_t asksPerLook = 1)
        : Interval(intervalNanoseconds), AsksPerLook(asksPerLook < 1 ? 1 : asksPerLook)
    {
    }

    void SetInterval(int64_t intervalNanoseconds) { Interval = intervalNanoseconds; }

    bool IsDue()
    {
        if (SinceLast.isValid() && Interval > 0) {
            if (++Asks < AsksPerLook) {
                return false;
            }
            Asks = 0;
            if (SinceLast.nsecsElapsed() < Interval) {
                return false;
            }
        }
        Happened();
        return true;
    }

    // The paced thing happened of itself just now: the next yes is an interval away.
    void Happened()
    {
        SinceLast.restart();
        Asks = 0;
    }

private:
    int64_t Interval;
    int32_t AsksPerLook;
    int32_t Asks = 0;
    QElapsedTimer SinceLast;
};

} // namespace platform::qt
