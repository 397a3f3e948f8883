#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform::qt {

// Says yes at most once an interval: the first time it is asked, then again once the interval has
// passed since it last said yes (or since it was told that the thing it paces just happened).
//
// A pacer asked after every small step of a long operation may look at the clock only every few
// asks, as reading the clock costs a good part of such a step. It does so only while the asks come
// quickly: asks that come far apart (a caller yielding after a slow piece of work) are each looked
// at, so no answer is ever late by more than a few quick asks.
class FramePacer
{
public:
    // Monotonic nanoseconds.
    using Clock = std::function<int64_t()>;

    explicit FramePacer(int64_t intervalNanoseconds, int32_t asksPerLook = 1, Clock clock = SteadyNanoseconds)
        : Interval(intervalNanoseconds), AsksPerLook(asksPerLook < 1 ? 1 : asksPerLook), Now(std::move(clock))
    {
    }

    void SetInterval(int64_t intervalNanoseconds) { Interval = intervalNanoseconds; }

    bool IsDue()
    {
        if (Started && Interval > 0) {
            if (++Asks < Stride) {
                return false;
            }
            Asks = 0;
            const int64_t now = Now();
            Stride = now - LastLook > Interval / 16 ? 1 : AsksPerLook;
            LastLook = now;
            if (now - Last < Interval) {
                return false;
            }
            Last = now;
            return true;
        }
        Happened();
        return true;
    }

    // The paced thing happened of itself just now: the next yes is an interval away.
    void Happened()
    {
        Last = Now();
        LastLook = Last;
        Started = true;
        Asks = 0;
    }

    static int64_t SteadyNanoseconds()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    int64_t Interval;
    int32_t AsksPerLook;
    Clock Now;
    bool Started = false;
    int64_t Last = 0;     // when it last said yes
    int64_t LastLook = 0; // when it last read the clock
    int32_t Stride = 1;   // asks between two looks at the clock
    int32_t Asks = 0;
};

} // namespace platform::qt
