#pragma once

#include "platform/EventPump.h"

#include "platform/qt/FramePacer.h"

#include <QMetaObject>

#include <cstdint>

namespace platform::qt {

// Long operations ask for a turn of the event loop after every small step of their work, far more
// often than the screen can show anything or a person can click. A turn costs more than a step, so
// the loop runs only when the interval has passed since it last ran, by this pump or of itself (the
// click that starts an operation comes from such a turn). Ten milliseconds is well within a screen's
// frame, so the window still follows at the screen's pace, and a click on Stop is answered within it.
// An operation that ends sooner gives the loop no turn at all and shows nothing but its result.
class QtEventPump final : public EventPump
{
public:
    static constexpr int64_t TurnIntervalNanoseconds = 10'000'000;

    // Steps between two looks at the clock: a step takes well under a microsecond.
    static constexpr int32_t StepsPerLook = 16;

    explicit QtEventPump(int64_t turnIntervalNanoseconds = TurnIntervalNanoseconds)
        : Turns(turnIntervalNanoseconds, StepsPerLook)
    {
    }
    ~QtEventPump() override;
    QtEventPump(const QtEventPump&) = delete;
    QtEventPump& operator=(const QtEventPump&) = delete;

    void DoEvents() override;

private:
    // Hears the event loop's own turns, once there is a loop to hear.
    void Listen();

    FramePacer Turns;
    QMetaObject::Connection LoopTurns;
    bool Listening = false;
};

} // namespace platform::qt
