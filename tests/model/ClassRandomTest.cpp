/*
 * Tests ClassRandom and the ClassStack undo ring on the headless platform, whose random source
 * counts reseeds and draws first from the floats queued in Queue. GetRnd draws until a value falls
 * in 1 to n. The random list tests check a permutation of 1 to n read through a cursor that ends
 * in 0. The ring tests replay scripts of pushes, pops and clears and compare the slot numbers they
 * return.
 */
#include "model/ClassRandom.h"
#include "model/ClassStack.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::headless::HeadlessPlatform;

TEST(Random, CreatingOneStirsTheClockIn)
{
    HeadlessPlatform hp;
    ClassRandom a(hp.Random);
    ClassRandom b(hp.Random);
    // Each construction reseeds the shared source once, so two objects give two reseeds.
    EXPECT_EQ(hp.Random.Reseeds, 2);
}

TEST(Random, GetRndRejectsDrawsOutsideTheRange)
{
    HeadlessPlatform hp;
    ClassRandom random(hp.Random);
    // n = 4: r = Int(u * 20). 0.01 -> 0 (rejected), 0.9 -> 18 (rejected), 0.2 -> 4.
    hp.Random.Queue = {0.01f, 0.9f, 0.2f, 0.05f};
    EXPECT_EQ(random.GetRnd(4), 4);
    // 0.05 gives Int(0.05 * 20) = 1, accepted at once; the empty queue then shows that every
    // scripted draw was used and no more.
    EXPECT_EQ(random.GetRnd(4), 1);
    EXPECT_TRUE(hp.Random.Queue.empty());
}

TEST(Random, GetRndStaysInRangeAndCoversIt)
{
    HeadlessPlatform hp;
    ClassRandom random(hp.Random);
    for (int16_t n : {1, 2, 14, 1000, 32767}) {
        int16_t lowest = n;
        int16_t highest = 1;
        for (int i = 0; i < 4000; ++i) {
            const int16_t r = random.GetRnd(n);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, n);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        // In 4000 draws every value of a small range turns up, so coverage is checked only there;
        // larger ranges are held only to their bounds.
        if (n <= 14) {
            EXPECT_EQ(lowest, 1);
            EXPECT_EQ(highest, n);
        }
    }
}

TEST(Random, GetRndOfAnEmptyRangeAnswersZeroAtOnce)
{
    HeadlessPlatform hp;
    ClassRandom random(hp.Random);
    // A zero or negative range returns 0 without drawing.
    EXPECT_EQ(random.GetRnd(0), 0);
    EXPECT_EQ(random.GetRnd(-5), 0);
}

TEST(Random, PermutationHandsOutEveryIndexOnceThenZero)
{
    HeadlessPlatform hp;
    for (int16_t n : {1, 2, 14, 20}) {
        ClassRandom random(hp.Random);
        // Each length up to 20 is accepted; the values 1 to n each come out once, then 0 marks the
        // end, and GotoFirstRandomIndex starts the walk again.
        ASSERT_TRUE(random.BuildCompleteRandomList(n));
        std::vector<int16_t> seen;
        for (int i = 0; i < n; ++i) {
            seen.push_back(random.GetNextRandomIndex());
        }
        EXPECT_EQ(random.GetNextRandomIndex(), 0);
        EXPECT_EQ(random.GetNextRandomIndex(), 0);
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(seen[static_cast<std::size_t>(i)], i + 1);
        }
        random.GotoFirstRandomIndex();
        EXPECT_NE(random.GetNextRandomIndex(), 0);
    }
}

TEST(Random, ShorterPermutationKeepsTheOldTail)
{
    HeadlessPlatform hp;
    ClassRandom random(hp.Random);
    ASSERT_TRUE(random.BuildCompleteRandomList(5));
    ASSERT_TRUE(random.BuildCompleteRandomList(3));
    // Entries 4 and 5 still hold the first permutation's values, so the walk does not stop at 3.
    int count = 0;
    while (random.GetNextRandomIndex() != 0) {
        ++count;
    }
    EXPECT_EQ(count, 5);
}

TEST(Random, PermutationLongerThanTheListIsRefused)
{
    HeadlessPlatform hp;
    ClassRandom random(hp.Random);
    // 21 is refused and leaves no list, so the first read is already 0.
    EXPECT_FALSE(random.BuildCompleteRandomList(21));
    EXPECT_EQ(random.GetNextRandomIndex(), 0);
}

TEST(Random, PrinterJobNumberIsAWholeNumberInRange)
{
    HeadlessPlatform hp;
    ClassRandom random(hp.Random);
    hp.Random.Queue = {0.0f, 0.99999994f, 0.5f};
    // The draw becomes a whole number below 10000000: 0 gives 0, 0.99999994 gives 9999999.4 and so
    // 9999999, and 0.5 gives 5000000.
    EXPECT_EQ(random.SeedPrinterJobNumber(), 0.0);
    EXPECT_EQ(random.SeedPrinterJobNumber(), 9999999.0);
    EXPECT_EQ(random.SeedPrinterJobNumber(), 5000000.0);
}

// A script of ring operations: 'p' pushes, 'o' pops, 'c' clears; the expected slots in order.
struct RingCase
{
    const char* Script;
    std::vector<int32_t> Slots;
};

TEST(UndoRing, ScriptedSequences)
{
    // The ring has four slots, 0 to 3: six pushes wrap round and reuse 0 and 1, pops return slots
    // newest first and stop after the four still held, and an empty ring pops -1. A pop frees its
    // slot for the next push. After a wrap, Clear leaves the next push at the oldest slot still
    // held, 2 after six pushes, rather than at 0.
    const std::vector<RingCase> cases = {
        {"pppppp"
         "ooooo",
         {0, 1, 2, 3, 0, 1, 1, 0, 3, 2, -1}},
        {"ppop", {0, 1, 1, 1}},
        {"pppcp", {0, 1, 2, 0}},
        {"o", {-1}},
        {"ppppppcp", {0, 1, 2, 3, 0, 1, 2}},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.Script);
        ClassStack ring;
        std::vector<int32_t> slots;
        for (const char* op = c.Script; *op != '\0'; ++op) {
            if (*op == 'p') {
                slots.push_back(ring.Push());
            } else if (*op == 'o') {
                slots.push_back(ring.Pop());
            } else {
                ring.Clear();
                EXPECT_TRUE(ring.isStackEmpty());
            }
        }
        EXPECT_EQ(slots, c.Slots);
    }
}

} // namespace
