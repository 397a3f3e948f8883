#pragma once

#include <array>
#include <cstdint>

namespace platform {
class ClockMixedRandomSource;
class RandomSource;
} // namespace platform

// Whole random numbers in a range and random permutations of 1..n, drawn from the process's one
// random stream. Made for one operation and dropped; making one stirs the clock into the stream.
class ClassRandom
{
public:
    static constexpr int16_t IndexListSize = 20;

    explicit ClassRandom(platform::RandomSource& source);

    // A whole number from 1 to MaximumRandomNumber, each equally likely; 0 when the range is empty.
    int16_t GetRnd(int16_t MaximumRandomNumber);
    bool BuildCompleteRandomList(int16_t MaxIndexFromOne);
    void GotoFirstRandomIndex() { IndexCursor = 1; }
    int16_t GetNextRandomIndex();
    double SeedPrinterJobNumber();

    // The draws of the seeded stream, as their 24 bits, that a range of n accepts: exactly those with
    // First <= bits < PastLast. A shuffle tells a rejected draw by this alone.
    struct DrawWindow
    {
        uint32_t First = 0;
        uint32_t PastLast = 0;
    };
    static DrawWindow AcceptedDraws(int16_t n);

private:
    template <class Draw> void FillRandomList(int16_t n, Draw draw);
    void FillFromPlainStream(platform::ClockMixedRandomSource& plain, int16_t n, DrawWindow window);

    platform::RandomSource& Source;
    std::array<int16_t, IndexListSize + 1> IndexList{}; // 1-based; -1 marks an empty entry
    int16_t IndexCursor = 1;
};
