#pragma once

#include <cstdint>

namespace platform {

class Clock;

// The process's one stream of uniform random numbers.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1) with 24 random bits, exact in single precision.
    virtual float NextSingle() = 0;
    // Stirs the clock into the stream. It never restarts the stream, so two reseeds within one clock
    // tick still lead to different draws.
    virtual void Reseed() = 0;
};

// A 64-bit SplitMix generator. Seeded from the clock in the program and from a fixed seed in tests;
// with a fixed clock the whole stream is reproducible.
class ClockMixedRandomSource final : public RandomSource
{
public:
    ClockMixedRandomSource(Clock& clock, uint64_t seed);

    float NextSingle() override;
    void Reseed() override;

    uint32_t Next32();

private:
    uint64_t Next64();

    Clock& TheClock;
    uint64_t State;
};

} // namespace platform
