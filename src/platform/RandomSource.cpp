#include "platform/RandomSource.h"

#include "platform/Clock.h"

namespace platform {

ClockMixedRandomSource::ClockMixedRandomSource(Clock& clock, uint64_t seed)
    : TheClock(clock), State(Mix64(seed))
{
}

void ClockMixedRandomSource::Reseed()
{
    // Mixed in, not assigned: the state keeps everything drawn so far.
    State ^= Mix64(TheClock.HighResolutionTicks() + GoldenGamma);
    State = Mix64(State);
}

} // namespace platform
