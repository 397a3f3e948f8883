// Overlapping pavers: the count of overlapping pairs and its highlights, the two removals walking from
// the front and from the back, layouts of stacked copies, the progress bar and the turns the removals
// give the event loop.

#include "layout/ClassTheSolution.h"

#include "support/LayoutWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::headless::Figure;
using support::Highlighted;
using support::Paver;

class ClassTheSolutionOverlapTest : public ::testing::Test
{
protected:
    support::LayoutWorld World;
    ClassTheSolution& Solution = World.Solution;
};

PaverRecord Square(int32_t x, int32_t y)
{
    return Paver(x, y, 300, 300);
}

TEST_F(ClassTheSolutionOverlapTest, CountHighlightsOverlapsAndEachRemovalKeepsItsEndOfTheList)
{
    struct Case
    {
        std::string Name;
        std::vector<PaverRecord> Layout;
        int32_t Pairs;
        std::vector<int32_t> HighlightsAfterCount;
        int16_t Removed;                          // by either removal
        std::vector<std::size_t> SurvivorsAtBack; // positions in the layout
        std::vector<std::size_t> SurvivorsInFront;
    };
    const std::vector<Case> cases = {
        // Touching along an edge or at a corner is no overlap; an old highlight is cleared.
        {"neighbours only touch",
         {Square(0, 0), Highlighted(Square(300, 0)), Square(300, 300), Square(0, 300)},
         0,
         {0, 0, 0, 0},
         0,
         {0, 1, 2, 3},
         {0, 1, 2, 3}},
        {"two overlapping", {Square(0, 0), Square(150, 150)}, 2, {1, 1}, 1, {1}, {0}},
        {"one exactly on top of another", {Square(600, 600), Square(600, 600)}, 2, {1, 1}, 1, {1}, {0}},
        // A-B-C, A at the back: C removes B and A survives; from the back A removes B and C survives.
        {"a chain of three", {Square(0, 0), Square(200, 0), Square(400, 0)}, 4, {1, 1, 1}, 1, {0, 2}, {0, 2}},
        // A-B-C-D: D removes C, so B is still there to remove A; from the back A removes B and C
        // removes D.
        {"a chain of four",
         {Square(0, 0), Square(200, 0), Square(400, 0), Square(600, 0)},
         6,
         {1, 1, 1, 1},
         2,
         {1, 3},
         {0, 2}},
        {"three all over each other",
         {Square(0, 0), Square(100, 0), Square(200, 0)},
         6,
         {1, 1, 1},
         2,
         {2},
         {0}},
        // Only present field pavers take part; the removed record goes with the final compaction.
        {"cells and removed pavers take no part",
         {Square(0, 0), Paver(100, 100, 300, 300, 1, PaverKindUserDefinedPerimeter),
          Paver(50, 50, 300, 300, 0, PaverKindField, 0), Paver(200, 0, 300, 300, 0, PaverKindDummyPerimeter)},
         0,
         {0, 0, 0, 0},
         0,
         {0, 1, 3},
         {0, 1, 3}},
        {"an overlap among others",
         {Square(0, 0), Square(300, 0), Square(450, 0), Square(900, 0)},
         2,
         {0, 1, 1, 0},
         1,
         {0, 2, 3},
         {0, 1, 3}},
    };
    const auto survivors = [](const std::vector<PaverRecord>& layout, const std::vector<std::size_t>& kept) {
        std::vector<PaverRecord> records;
        for (std::size_t i : kept) {
            PaverRecord r = layout[i];
            r.DispState = 0;
            records.push_back(r);
        }
        return records;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World.Lay(c.Layout);
        EXPECT_EQ(Solution.CountAndHighlightAllOverlappingPavers(), c.Pairs);
        EXPECT_EQ(World.Highlights(), c.HighlightsAfterCount);

        World.Lay(c.Layout);
        EXPECT_EQ(Solution.DeleteAllOverlappingPaversAtBack(), c.Removed);
        EXPECT_EQ(World.Records(), survivors(c.Layout, c.SurvivorsAtBack));
        EXPECT_EQ(Solution.CountAndHighlightAllOverlappingPavers(), 0);

        World.Lay(c.Layout);
        EXPECT_EQ(Solution.DeleteAllOverlappingPaversInFront(), c.Removed);
        EXPECT_EQ(World.Records(), survivors(c.Layout, c.SurvivorsInFront));
        EXPECT_EQ(Solution.CountAndHighlightAllOverlappingPavers(), 0);
    }
}

TEST_F(ClassTheSolutionOverlapTest, StackedCopiesCountEveryOrderedPairEvenPast16Bits)
{
    struct Case
    {
        int32_t Copies;
        int32_t Side; // pavers along each side of one copy
        int32_t Pairs;
    };
    const std::vector<Case> cases = {
        {2, 10, 2 * 100},
        // Four copies of a large layout: every paver overlaps three others.
        {4, 53, 4 * 2809 * 3},
        // Many copies of a small one: every paver overlaps nineteen others.
        {20, 10, 20 * 100 * 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Copies << " copies of " << c.Side << " x " << c.Side);
        const auto lay = [&] {
            Solution.NewSolution();
            for (int32_t copy = 0; copy < c.Copies; ++copy) {
                for (int32_t i = 0; i < c.Side * c.Side; ++i) {
                    ASSERT_TRUE(Solution.AddNewPaver((i % c.Side) * 300, (i / c.Side) * 300, 300, 300));
                }
            }
            Solution.setState(SolutionStateSolved);
        };
        const int32_t perCopy = c.Side * c.Side;
        lay();
        EXPECT_EQ(Solution.CountAndHighlightAllOverlappingPavers(), c.Pairs);
        EXPECT_EQ(Solution.CountAllHighlightedPavers(), c.Copies * perCopy);

        // Each removal leaves exactly one copy, in the order of the tiling.
        for (const bool atBack : {true, false}) {
            lay();
            const int16_t removed = atBack ? Solution.DeleteAllOverlappingPaversAtBack()
                                           : Solution.DeleteAllOverlappingPaversInFront();
            EXPECT_EQ(removed, (c.Copies - 1) * perCopy);
            const std::vector<PaverRecord> left = World.Records();
            ASSERT_EQ(left.size(), static_cast<std::size_t>(perCopy));
            for (int32_t i = 0; i < perCopy; ++i) {
                EXPECT_EQ(left[static_cast<std::size_t>(i)],
                          Paver((i % c.Side) * 300, (i / c.Side) * 300, 300, 300));
            }
        }
    }
}

TEST_F(ClassTheSolutionOverlapTest, OnlyTheRemovalsGiveTheEventLoopATurnEachStepAndTheBarRunsToTheEnd)
{
    const std::vector<PaverRecord> chain = {Square(0, 0), Square(200, 0), Square(400, 0), Square(2000, 0),
                                            Square(2000, 2000)};
    const auto& turns = World.Headless.Events.Turns;
    const auto& bar = World.Bar.Values;

    World.Lay(chain);
    Solution.CountAndHighlightAllOverlappingPavers();
    EXPECT_EQ(turns, 0);
    // Step 1 of 5 is the bar's minimum, step 5 its maximum; the end puts it back at its start.
    EXPECT_EQ(bar, (std::vector<int32_t>{0, 25, 50, 75, 100, 0}));

    for (const bool atBack : {true, false}) {
        SCOPED_TRACE(atBack ? "at the back" : "in front");
        World.Lay(chain);
        World.Headless.Events.Turns = 0;
        World.Bar.Values.clear();
        // During the walk the removed pavers are only marked; the list keeps its length until the end.
        std::vector<std::size_t> lengths;
        std::vector<int32_t> removedMarks;
        World.Headless.Events.OnTurn = [&](int) {
            const std::vector<PaverRecord> now = World.Records();
            lengths.push_back(now.size());
            removedMarks.push_back(now[1].DeleState);
        };
        atBack ? Solution.DeleteAllOverlappingPaversAtBack() : Solution.DeleteAllOverlappingPaversInFront();
        World.Headless.Events.OnTurn = nullptr;
        EXPECT_EQ(turns, 5);
        EXPECT_EQ(bar, (std::vector<int32_t>{0, 25, 50, 75, 100, 0}));
        EXPECT_EQ(lengths, std::vector<std::size_t>(5, chain.size()));
        // B is marked at the step of C (the third from the front) or of A (the first from the back).
        EXPECT_EQ(removedMarks,
                  atBack ? (std::vector<int32_t>{1, 1, 1, 0, 0}) : (std::vector<int32_t>{1, 0, 0, 0, 0}));
        EXPECT_EQ(World.Records().size(), chain.size() - 1);
    }
}

TEST_F(ClassTheSolutionOverlapTest, ARemovalWhoseLayoutChangesDuringATurnStopsWithoutReachingPastIt)
{
    for (const bool atBack : {true, false}) {
        SCOPED_TRACE(atBack ? "at the back" : "in front");
        World.Lay({Square(0, 0), Square(200, 0), Square(400, 0), Square(600, 0)});
        World.Headless.Events.OnTurn = [&](int turn) {
            if (turn == 2) {
                Solution.NewSolution();
            }
        };
        atBack ? Solution.DeleteAllOverlappingPaversAtBack() : Solution.DeleteAllOverlappingPaversInFront();
        World.Headless.Events.OnTurn = nullptr;
        World.Headless.Events.Turns = 0;
        EXPECT_TRUE(World.Records().empty());
    }
}

TEST_F(ClassTheSolutionOverlapTest, TheCountDrawsOverThePictureAndARemovalRedrawsItWhole)
{
    ASSERT_TRUE(World.DefineGrid());
    auto& calls = World.Headless.Surface.Calls;
    struct Case
    {
        std::string Name;
        std::function<void(ClassTheSolution&)> Act;
        bool Clears;
    };
    const std::vector<Case> cases = {
        {"count", [](ClassTheSolution& s) { s.CountAndHighlightAllOverlappingPavers(); }, false},
        {"at the back", [](ClassTheSolution& s) { s.DeleteAllOverlappingPaversAtBack(); }, true},
        {"in front", [](ClassTheSolution& s) { s.DeleteAllOverlappingPaversInFront(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World.Lay({Square(0, 0), Square(150, 0)});
        calls.clear();
        c.Act(Solution);
        ASSERT_FALSE(calls.empty());
        // A whole redraw starts by filling the surface with the background.
        const platform::headless::DrawCall& first = calls.front();
        EXPECT_EQ(first.Kind == Figure::FilledBox && first.X1 == 0 && first.Y1 == 0, c.Clears);
        // The layout is drawn again, with its new highlights or without the removed paver.
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const platform::headless::DrawCall& d) {
            return d.Kind == Figure::Box && d.State.Fill == platform::FillStyleSolid;
        }));
    }
}

} // namespace
