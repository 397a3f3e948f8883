/*
 * Checks the clock-mixed random source against a FixedClock, whose reading the test sets by hand
 * through Ticks. Two sources built with the same clock and seed must give the same stream. Every
 * draw must be a float in [0, 1) that carries no more than 24 bits. Reseed must lead to a new
 * stream even when the clock has not moved, yet give the same result for the same clock reading
 * and history.
 */
#include "platform/RandomSource.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomSource, SameSeedSameStream)
{
    platform::headless::FixedClock clock;
    platform::ClockMixedRandomSource a(clock, 42);
    platform::ClockMixedRandomSource b(clock, 42);
    for (int i = 0; i < 100; ++i) {
        // ASSERT rather than EXPECT stops at the first pair that differs, so a lost sync reports
        // once instead of up to 100 times.
        ASSERT_EQ(a.NextSingle(), b.NextSingle());
    }
}

TEST(RandomSource, ValuesAreExactSinglesInUnitInterval)
{
    platform::headless::FixedClock clock;
    platform::ClockMixedRandomSource source(clock, 7);
    for (int i = 0; i < 100000; ++i) {
        const float u = source.NextSingle();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // 24 bits: u * 2^24 is a whole number.
        const float scaled = u * 16777216.0f;
        // Casting to uint32_t drops any fraction, so the two sides match only when scaled is
        // already whole; for example 0.5 scales to 8388608 and passes, while a draw with a 25th
        // bit would leave a half and fail.
        ASSERT_EQ(scaled, static_cast<float>(static_cast<uint32_t>(scaled)));
    }
}

TEST(RandomSource, ReseedInTheSameTickDoesNotRepeatTheStream)
{
    // The fill makes a new random-number object for every vertex it picks, many within one clock
    // tick; each reseed must lead somewhere new.
    platform::headless::FixedClock clock;
    platform::ClockMixedRandomSource source(clock, 1);
    std::set<float> firstDraws;
    for (int i = 0; i < 200; ++i) {
        // The clock never moves in this loop, so only the source's own state can make each reseed
        // differ from the last.
        source.Reseed();
        firstDraws.insert(source.NextSingle());
    }
    // A few repeats among 200 draws are allowed; the check is only that reseeding does not fall
    // back to one stream.
    EXPECT_GT(firstDraws.size(), 195u);
}

TEST(RandomSource, ReseedIsReproducibleWithAFixedClock)
{
    platform::headless::FixedClock clock;
    platform::ClockMixedRandomSource a(clock, 9);
    platform::ClockMixedRandomSource b(clock, 9);
    a.Reseed();
    b.Reseed();
    // Equal clock readings and equal seeds must give equal results after Reseed, so nothing
    // unrecorded enters the mix.
    EXPECT_EQ(a.NextSingle(), b.NextSingle());
    // From here a reseeds at the later reading, while c stays at the default reading but reseeds
    // twice with a draw in between; the two first draws must not coincide.
    clock.Ticks += 1;
    a.Reseed();
    platform::headless::FixedClock other;
    platform::ClockMixedRandomSource c(other, 9);
    c.Reseed();
    c.NextSingle();
    c.Reseed();
    EXPECT_NE(a.NextSingle(), c.NextSingle());
}

} // namespace
