/*
 * Draws from a RandomSource one value at a time: GetRnd redraws until a value lands in 1..n, and
 * BuildCompleteRandomList fills a 1-based list with a permutation that GetNextRandomIndex hands
 * out in order.
 */
#include "support/PlainRandom.h"

#include "common/Rounding.h"
#include "platform/RandomSource.h"

namespace support {

PlainRandom::PlainRandom(platform::RandomSource& source) : Source(source)
{
    IndexList.fill(-1);
    IndexCursor = 1;
    Source.Reseed();
}

int16_t PlainRandom::GetRnd(int16_t MaximumRandomNumber)
{
    if (MaximumRandomNumber < 1) {
        return 0;
    }
    const int32_t n = MaximumRandomNumber;
    // Draws are scaled to five times the range and kept only when their floor is 1..n; with n = 4,
    // u = 0.1 gives 2 and is returned, while u = 0.5 gives 10 and is drawn again.
    const float scale = static_cast<float>(5 * n);
    for (;;) {
        const float u = Source.NextSingle();
        const double r = common::IntFloor(static_cast<double>(u * scale));
        if (r >= 1.0 && r <= static_cast<double>(n)) {
            return static_cast<int16_t>(r);
        }
    }
}

bool PlainRandom::BuildCompleteRandomList(int16_t MaxIndexFromOne)
{
    if (MaxIndexFromOne > IndexListSize) {
        return false;
    }
    const int16_t n = MaxIndexFromOne;
    for (int16_t i = 1; i <= n; ++i) {
        IndexList[static_cast<std::size_t>(i)] = -1;
    }
    int16_t i = 1;
    while (i <= n) {
        const int16_t r = GetRnd(n);
        bool taken = false;
        // A candidate already placed costs another draw; n of 0 or less leaves the list untouched
        // and returns true.
        for (int16_t j = 1; j <= i; ++j) {
            if (IndexList[static_cast<std::size_t>(j)] == r) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            IndexList[static_cast<std::size_t>(i)] = r;
            ++i;
        }
    }
    IndexCursor = 1;
    return true;
}

int16_t PlainRandom::GetNextRandomIndex()
{
    if (IndexCursor >= 1 && IndexCursor <= IndexListSize &&
        IndexList[static_cast<std::size_t>(IndexCursor)] != -1) {
        return IndexList[static_cast<std::size_t>(IndexCursor++)];
    }
    return 0;
}

} // namespace support
