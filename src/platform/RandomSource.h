#pragma once

#include <cstdint>

namespace platform {

class Clock;
class ClockMixedRandomSource;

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
    // The seeded stream the next draws come from when nothing stands in front of it, else null. A
    // caller taking a run of draws with nothing else happening in between (a shuffle rejects four
    // draws in five) takes them from it directly, without a virtual call each; the values and the
    // state they leave behind are the same as NextSingle's.
    virtual ClockMixedRandomSource* PlainStream() { return nullptr; }
};

// A 64-bit SplitMix generator. Seeded from the clock in the program and from a fixed seed in tests;
// with a fixed clock the whole stream is reproducible.
class ClockMixedRandomSource final : public RandomSource
{
public:
    ClockMixedRandomSource(Clock& clock, uint64_t seed);

    // Inline, so a caller holding this class itself draws without a call.
    float NextSingle() override { return SingleOf(Next24()); }
    // The 24 bits NextSingle would turn into its value, taking the same step of the stream.
    uint32_t Next24() { return Next32() >> 8; }
    // 24 bits: every value is exact as a float and 1.0 can never come out.
    static float SingleOf(uint32_t bits) { return static_cast<float>(bits) * (1.0f / 16777216.0f); }
    void Reseed() override;
    ClockMixedRandomSource* PlainStream() override { return this; }

    uint32_t Next32() { return static_cast<uint32_t>(Next64() >> 32); }

    // The 24 bits the draw `ahead` draws further on will give (0: the next one), the stream left
    // where it is. A caller working out a run of draws at once takes them with Skip, only as many
    // as it keeps, so the stream ends just where drawing them one by one would leave it.
    uint32_t Peek24(uint32_t ahead) const { return Bits24Of(MixInput(ahead)); }
    void Skip(uint32_t count) { State += GoldenGamma * count; }

    // Peek24 in two halves, for a caller that works out many draws at once in the vector unit: what
    // the draw `ahead` draws further on mixes, and the mix, whose constants follow.
    uint64_t MixInput(uint32_t ahead) const { return State + GoldenGamma * (uint64_t{ahead} + 1); }
    static constexpr uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;
    static constexpr uint64_t FirstMultiplier = 0xBF58476D1CE4E5B9ULL;
    static constexpr uint64_t SecondMultiplier = 0x94D049BB133111EBULL;
    static uint32_t Bits24Of(uint64_t z)
    {
        // Mix64's last step, z ^ (z >> 31), leaves the top 33 bits of z as they are, so the top 24
        // of its result are read before that step.
        z = (z ^ (z >> 30)) * FirstMultiplier;
        z = (z ^ (z >> 27)) * SecondMultiplier;
        return static_cast<uint32_t>(z >> 40);
    }

private:
    static uint64_t Mix64(uint64_t z)
    {
        z = (z ^ (z >> 30)) * FirstMultiplier;
        z = (z ^ (z >> 27)) * SecondMultiplier;
        return z ^ (z >> 31);
    }

    uint64_t Next64()
    {
        State += GoldenGamma;
        return Mix64(State);
    }

    Clock& TheClock;
    uint64_t State;
};

} // namespace platform
