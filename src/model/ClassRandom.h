#pragma once

#include "common/Processor.h"

#include <array>
#include <cstdint>

// The seeded stream's ranges and shuffles work out eight or sixteen draws at a time where the processor
// has the vector unit for it (checked at start); elsewhere in plain code, with the same values.
#define TESSALY_WIDE_DRAWS TESSALY_X86_64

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
    // Inline: every step of the fill reads a whole list through.
    int16_t GetNextRandomIndex()
    {
        if (IndexCursor >= 1 && IndexCursor <= IndexListSize &&
            IndexList[static_cast<std::size_t>(IndexCursor)] != -1) {
            return IndexList[static_cast<std::size_t>(IndexCursor++)];
        }
        return 0;
    }
    double SeedPrinterJobNumber();

    // The draws of the seeded stream, as their 24 bits, that a range of n accepts: exactly those with
    // First <= bits < PastLast. A shuffle tells a rejected draw by this alone.
    struct DrawWindow
    {
        uint32_t First = 0;
        uint32_t PastLast = 0;
    };
    static DrawWindow AcceptedDraws(int16_t n);
    // The least 24 bits whose draw, scaled for a range of n, reaches `bound`.
    static uint32_t FirstBitsReaching(int16_t n, float bound);

    // Lists up to this long are shuffled from the first appearances of their values in one batch of
    // draws; per value v from 1 to n + 1, the least bits that draw v or more.
    static constexpr int16_t ShortList = 4;
    using ValueBounds = std::array<uint32_t, ShortList + 2>;

    // A short list as BuildCompleteRandomList would draw it, with the same draws: ValueAt[i] is the
    // value at place i, from 1.
    struct ShortOrder
    {
        std::array<int16_t, ShortList + 1> ValueAt{};
    };
    // Every step of the fill shuffles a few sizes and reads them by place; handed over both ways
    // round, the places need no pass through the list, and the reading waits on the draws by fewer
    // steps. Fills `order` and answers each value's place, that of value v in the sixteen bits from
    // bit 16 * (v - 1), in a register, for a caller that reads them at once without waiting on their
    // round trip through memory; 0, with nothing drawn, where the list is drawn only through
    // BuildCompleteRandomList. A list drawn here is not read by GetNextRandomIndex.
    uint64_t BuildShortRandomList(int16_t MaxIndexFromOne, ShortOrder& order);

    // Makes the draws in plain code even where the vector unit could work out many at once, so that
    // the two ways can be checked against each other. Not for use while a fill runs elsewhere.
    static void ForceNarrowDraws(bool force);

private:
    // Ranges up to this are drawn eight draws at a time from the seeded stream. Every list length is
    // such a range.
    static constexpr int16_t BatchedRange = 256;
    static_assert(BatchedRange >= IndexListSize);
    static int16_t DrawInRangeBatched(platform::ClockMixedRandomSource& plain, int16_t n);
    // The window of a range from 1 to BatchedRange.
    static const DrawWindow& KnownWindow(int16_t n) { return Windows[static_cast<std::size_t>(n)]; }
    // Worked out once, at start: a step of the fill draws a vertex and shuffles the sizes, and would
    // otherwise spend a tenth of its draws finding them, or, kept where first asked for, ask each time
    // whether they have been worked out yet.
    static const std::array<DrawWindow, BatchedRange + 1> Windows;
    template <class Draw> void FillRandomList(int16_t n, Draw draw);
    void FillFromPlainStream(platform::ClockMixedRandomSource& plain, int16_t n, DrawWindow window);
    void FillFromPlainStreamNarrow(platform::ClockMixedRandomSource& plain, int16_t n, DrawWindow window);
#if TESSALY_WIDE_DRAWS
    static bool WideDrawsInUse()
    {
        return WideDrawsAvailable && !NarrowDrawsForced;
    }
    static const ValueBounds& ShortListBounds(int16_t n)
    {
        return ShortBounds[static_cast<std::size_t>(n)];
    }
    static const bool WideDrawsAvailable;
    static const std::array<ValueBounds, ShortList + 1> ShortBounds;
    void FillFromPlainStreamWide(platform::ClockMixedRandomSource& plain, int16_t n, DrawWindow window);
#endif
    static bool NarrowDrawsForced;

    platform::RandomSource& Source;
    std::array<int16_t, IndexListSize + 1> IndexList{}; // 1-based; -1 marks an empty entry
    int16_t IndexCursor = 1;
};
