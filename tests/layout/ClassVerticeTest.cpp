// The centre fill's list of corners: order, the walk, and the random pick in and beyond the range
// the 16-bit generator can draw from.

#include "layout/ClassVertice.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::headless::HeadlessPlatform;

std::vector<VerticeRecord> Walk(ClassVertice& list)
{
    std::vector<VerticeRecord> seen;
    list.GotoFirstVertice();
    VerticeRecord v;
    while (list.GetNextVertice(v.X, v.Y, v.VerticeType)) {
        seen.push_back(v);
    }
    return seen;
}

TEST(ClassVerticeTest, WalkGivesTheVerticesInTheOrderAddedDuplicatesIncluded)
{
    HeadlessPlatform hp;
    ClassVertice list(hp.Random);
    EXPECT_EQ(list.GetNumberOfVertices(), 0);
    list.AddNewVertice(300, 300, 1);
    list.AddNewVertice(900, 300, 7);
    list.AddNewVertice(300, 300, 1);
    EXPECT_EQ(list.GetNumberOfVertices(), 3);
    const std::vector<VerticeRecord> expected = {{300, 300, 1}, {900, 300, 7}, {300, 300, 1}};
    EXPECT_EQ(Walk(list), expected);

    // Past the end the outputs are left alone.
    VerticeRecord v{-1, -2, -3};
    EXPECT_FALSE(list.GetNextVertice(v.X, v.Y, v.VerticeType));
    EXPECT_EQ(v, (VerticeRecord{-1, -2, -3}));

    EXPECT_TRUE(list.NewVerticeList());
    EXPECT_EQ(list.GetNumberOfVertices(), 0);
    EXPECT_TRUE(Walk(list).empty());
}

TEST(ClassVerticeTest, RandomPickOfAnEmptyListZeroesThePointAndKeepsTheType)
{
    HeadlessPlatform hp;
    ClassVertice list(hp.Random);
    VerticeRecord v{5, 6, 7};
    EXPECT_FALSE(list.GetRandomVertice(v.X, v.Y, v.VerticeType));
    EXPECT_EQ(v, (VerticeRecord{0, 0, 7}));
}

TEST(ClassVerticeTest, RandomPickDrawsOneToCountAndStirsTheClockInEveryTime)
{
    HeadlessPlatform hp;
    ClassVertice list(hp.Random);
    for (int32_t i = 1; i <= 4; ++i) {
        list.AddNewVertice(i * 100, i * 10, i);
    }
    // A count of 4 draws r = Int(u * 20) until 1 <= r <= 4: 0.9 -> 18 is drawn again, 0.2 -> 4,
    // then 0.05 -> 1.
    hp.Random.Queue = {0.9f, 0.2f, 0.05f};
    const int reseedsBefore = hp.Random.Reseeds;
    VerticeRecord v;
    ASSERT_TRUE(list.GetRandomVertice(v.X, v.Y, v.VerticeType));
    EXPECT_EQ(v, (VerticeRecord{400, 40, 4}));
    ASSERT_TRUE(list.GetRandomVertice(v.X, v.Y, v.VerticeType));
    EXPECT_EQ(v, (VerticeRecord{100, 10, 1}));
    EXPECT_TRUE(hp.Random.Queue.empty());
    EXPECT_EQ(hp.Random.Reseeds - reseedsBefore, 2);
}

// Beyond 32767 vertices the number is two draws of 24 bits read as one 48-bit number v, high draw
// first; v mod count + 1, with values from the last incomplete round of the count drawn again.
TEST(ClassVerticeTest, RandomPickBeyondTheSixteenBitRangeIsExactAndUniform)
{
    HeadlessPlatform hp;
    ClassVertice list(hp.Random);
    const int32_t count = 40000;
    for (int32_t i = 1; i <= count; ++i) {
        list.AddNewVertice(i, 0, 1);
    }
    EXPECT_EQ(list.GetNumberOfVertices(), count);

    const float step = 1.0f / 16777216.0f; // one in 2^24
    const float top = 16777215.0f * step;
    // 2^48 - 1 lies in the incomplete last round (2^48 mod 40000 = 10656) and is drawn again.
    hp.Random.Queue = {top, top, 0.0f, 5.0f * step, step, 0.0f};
    VerticeRecord v;
    ASSERT_TRUE(list.GetRandomVertice(v.X, v.Y, v.VerticeType));
    EXPECT_EQ(v.X, 6);
    // v = 2^24: 16777216 mod 40000 = 17216, so vertex 17217.
    ASSERT_TRUE(list.GetRandomVertice(v.X, v.Y, v.VerticeType));
    EXPECT_EQ(v.X, 17217);
    EXPECT_TRUE(hp.Random.Queue.empty());

    int32_t lowHalf = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        ASSERT_TRUE(list.GetRandomVertice(v.X, v.Y, v.VerticeType));
        ASSERT_GE(v.X, 1);
        ASSERT_LE(v.X, count);
        lowHalf += v.X <= count / 2 ? 1 : 0;
    }
    // Binomial(4000, 1/2): the standard deviation is about 32.
    EXPECT_NEAR(lowHalf, draws / 2, 200);
}

} // namespace
