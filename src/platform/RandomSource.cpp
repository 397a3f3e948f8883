#include "platform/RandomSource.h"

#include "platform/Clock.h"

namespace platform {

namespace {

constexpr uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;

uint64_t Mix64(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

ClockMixedRandomSource::ClockMixedRandomSource(Clock& clock, uint64_t seed)
    : TheClock(clock), State(Mix64(seed))
{
}

uint64_t ClockMixedRandomSource::Next64()
{
    State += GoldenGamma;
    return Mix64(State);
}

uint32_t ClockMixedRandomSource::Next32()
{
    return static_cast<uint32_t>(Next64() >> 32);
}

float ClockMixedRandomSource::NextSingle()
{
    // 24 bits: every value is exact as a float and 1.0 can never come out.
    return static_cast<float>(Next32() >> 8) * (1.0f / 16777216.0f);
}

void ClockMixedRandomSource::Reseed()
{
    // Mixed in, not assigned: the state keeps everything drawn so far.
    State ^= Mix64(TheClock.HighResolutionTicks() + GoldenGamma);
    State = Mix64(State);
}

} // namespace platform
