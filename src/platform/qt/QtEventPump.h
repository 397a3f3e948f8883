#pragma once

#include "platform/EventPump.h"

#include "platform/qt/FramePacer.h"

#include <cstdint>

namespace platform::qt {

// Long operations ask for a turn of the event loop after every small step of their work, far more
// often than the screen can show anything or a person can click. A turn costs more than a step, so
// the loop runs only when a few milliseconds have passed since it last ran: the window still follows
// at the screen's pace and a click on Stop is answered within one such interval.
class QtEventPump final : public EventPump
{
public:
    static constexpr int64_t TurnIntervalNanoseconds = 5'000'000;

    explicit QtEventPump(int64_t turnIntervalNanoseconds = TurnIntervalNanoseconds)
        : Turns(turnIntervalNanoseconds)
    {
    }

    void DoEvents() override;

private:
    FramePacer Turns;
};

} // namespace platform::qt
