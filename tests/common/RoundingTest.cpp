/*
 * Checks the rounding helpers against tables and against std::floor. IntFloor must match floor
 * exactly, including the sign of zero, infinities and NaN, and RoundHalfEven must send ties to the
 * even neighbour. IntFloorWithin must clamp the floor to plus or minus a limit and map NaN to 0.
 * The ToInt conversions must give no value when the rounded result leaves the type, while the
 * Saturated ones must clamp to the type's bounds instead.
 */
#include "common/Rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

// In, with its expected floor and its expected half-to-even result.
struct RoundCase
{
    double In;
    double Floor;
    double Even;
};

void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.In;
}

class RoundingTable : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundingTable, FloorAndHalfToEven)
{
    const RoundCase c = GetParam();
    EXPECT_EQ(common::IntFloor(c.In), c.Floor);
    EXPECT_EQ(common::RoundHalfEven(c.In), c.Even);
}

// The expected -0.0 compares equal to 0.0 under EXPECT_EQ, so the sign of this result is not
// checked. -1/300 floors to -1 but rounds to 0.
INSTANTIATE_TEST_SUITE_P(Values, RoundingTable,
                         ::testing::Values(RoundCase{62.5, 62, 62}, RoundCase{7.5, 7, 8},
                                           RoundCase{6.5, 6, 6}, RoundCase{5.5, 5, 6},
                                           RoundCase{-2.5, -3, -2}, RoundCase{-0.5, -1, -0.0},
                                           RoundCase{-1.0 / 300.0, -1, 0}, RoundCase{2.4999, 2, 2},
                                           RoundCase{-7.5, -8, -8}, RoundCase{15.0, 15, 15}));

TEST(Rounding, IntIsTheFloorAtEveryEdge)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // At 2^52 and above every double is an integer, so floor must return those values unchanged.
    // 2^52-0.5 is among the last values with a fractional part. 0x1p-1074 is the smallest
    // subnormal, and its negative floors to -1.
    for (const double x :
         {0.0, -0.0, 0.25, -0.25, 1.0, -1.0, -1.5, 0x1p52 - 0.5, -(0x1p52 - 0.5), 0x1p52, -0x1p52,
          0x1p52 + 1.0, -0x1p53 - 2.0, 1e300, -1e300, 0x1p-1074, -0x1p-1074, infinity, -infinity}) {
        EXPECT_EQ(common::IntFloor(x), std::floor(x)) << x;
        // EXPECT_EQ cannot tell -0.0 from 0.0, so the sign bit is compared on its own: the floor
        // of -0.0 must stay -0.0.
        EXPECT_EQ(std::signbit(common::IntFloor(x)), std::signbit(std::floor(x))) << x;
    }
    EXPECT_TRUE(std::isnan(common::IntFloor(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Rounding, IntHeldWithinALimitIsTheFloorClamped)
{
    constexpr int32_t limit = 1'000'000'000;
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double x : {0.0, -0.0, 0.5, -0.5, -1.0, 7.99, -7.01, 999999999.5, -999999999.5, 1e9, -1e9,
                           1e9 + 0.5, -1e9 - 0.5, 3e9, -3e9, infinity, -infinity}) {
        // 3e9 floors and clamps to 1e9. -1e9-0.5 floors to -1000000001 and clamps to -1e9.
        const double clamped = std::clamp(std::floor(x), -1e9, 1e9);
        EXPECT_EQ(common::IntFloorWithin(x, limit), static_cast<int32_t>(clamped)) << x;
    }
    EXPECT_EQ(common::IntFloorWithin(std::numeric_limits<double>::quiet_NaN(), limit), 0);
    // With a limit of 0 the clamp range is [0, 0], so even -0.25, whose floor is -1, gives 0.
    EXPECT_EQ(common::IntFloorWithin(-0.25, 0), 0) << "a limit of nothing holds everything at 0";
}

TEST(Rounding, ConversionsRefuseWhatDoesNotFit)
{
    EXPECT_EQ(common::ToInt16(32767.4), 32767);
    EXPECT_FALSE(common::ToInt16(32767.5).has_value()); // rounds to 32768
    // -32768.5 ties to -32768, which is even and fits, so the tie decides whether the value is in
    // range.
    EXPECT_EQ(common::ToInt16(-32768.5), -32768);       // half to even stays in range
    EXPECT_FALSE(common::ToInt16(-32769.0).has_value());
    EXPECT_FALSE(common::ToInt32(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_EQ(common::ToInt32(2147483647.0), 2147483647);
    EXPECT_FALSE(common::ToInt32(2147483648.0).has_value());
    EXPECT_EQ(common::IntFloorToInt32(-0.25), -1);
    EXPECT_FALSE(common::IntFloorToInt32(1e12).has_value());
}

TEST(Rounding, SaturatedConversionsNeverWrap)
{
    EXPECT_EQ(common::ToInt16Saturated(1e9), 32767);
    EXPECT_EQ(common::ToInt16Saturated(-1e9), -32768);
    // Saturation changes only out-of-range results; 90.5 still rounds half to even, to 90.
    EXPECT_EQ(common::ToInt16Saturated(90.5), 90);
    EXPECT_EQ(common::ToInt32Saturated(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
