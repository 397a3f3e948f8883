// Selecting pavers: the point tests of clicks and which record answers, box selection, sizes in
// either orientation, the members that answer nothing until the layout is solved, and the outline of
// a dragged block.

#include "layout/ClassTheSolution.h"

#include "support/LayoutWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::headless::DrawCall;
using platform::headless::Figure;
using support::Highlighted;
using support::Paver;

class ClassTheSolutionSelectionTest : public ::testing::Test
{
protected:
    support::LayoutWorld World;
    ClassTheSolution& Solution = World.Solution;
};

// A over B, touching along y = 100; C beside A, touching along x = 200; a kind-2 cell over A's middle.
const PaverRecord A = Paver(0, 0, 200, 100);
const PaverRecord B = Paver(0, 100, 200, 100);
const PaverRecord C = Paver(200, 0, 200, 100);
const PaverRecord Cell = Paver(50, 25, 50, 50, 0, PaverKindUserDefinedPerimeter);

TEST_F(ClassTheSolutionSelectionTest, PointMembersHitTheEdgesTheirTestsIncludeAndPickTheirEndOfTheList)
{
    struct Case
    {
        std::string Name;
        std::vector<PaverRecord> Layout;
        std::function<int32_t(ClassTheSolution&)> Act;
        int32_t Answer;
        std::vector<int32_t> HighlightsAfter;
    };
    const auto highlight = [](int32_t x, int32_t y) {
        return [=](ClassTheSolution& s) { return int32_t{s.HighlightPaver(x, y)}; };
    };
    const std::vector<Case> cases = {
        // The line between A and B is A's bottom edge; B's top edge does not belong to B.
        {"shared horizontal edge goes to the upper paver", {A, B}, highlight(50, 100), 1, {1, 0}},
        {"top edge of the layout hits nothing", {A, B}, highlight(50, 0), 0, {0, 0}},
        {"bottom edge belongs to the paver", {A, B}, highlight(50, 200), 1, {0, 1}},
        {"left edge belongs to the paver", {A, B}, highlight(0, 50), 1, {1, 0}},
        {"beyond the right edge hits nothing", {A, B}, highlight(201, 50), 0, {0, 0}},
        // Both neighbours hit on a vertical line: the click takes the one drawn on top.
        {"shared vertical edge goes to the later paver", {A, C}, highlight(200, 50), 1, {0, 1}},
        {"of two overlapping pavers the later one",
         {A, Paver(100, 50, 200, 100)},
         highlight(150, 75),
         1,
         {0, 1}},
        {"a cell on top is passed over", {A, Cell}, highlight(75, 50), 1, {1, 0}},
        {"invert toggles the later paver off",
         {Highlighted(A), Highlighted(C)},
         [](ClassTheSolution& s) { return int32_t{s.InvertHighlightPaver(200, 50)}; },
         1,
         {1, 0}},
        {"invert toggles on",
         {A, C},
         [](ClassTheSolution& s) { return int32_t{s.InvertHighlightPaver(300, 50)}; },
         1,
         {0, 1}},
        // Clearing searches from the first record and takes only a highlighted one, of any kind.
        {"clear takes the first highlighted record hit",
         {Highlighted(A), Highlighted(C)},
         [](ClassTheSolution& s) { return int32_t{s.ClearHighlightedPaver(200, 50)}; },
         1,
         {0, 1}},
        {"clear passes over a record that is not highlighted",
         {A, Highlighted(C)},
         [](ClassTheSolution& s) { return int32_t{s.ClearHighlightedPaver(200, 50)}; },
         1,
         {0, 0}},
        {"clear reaches a highlighted cell",
         {A, Highlighted(Cell)},
         [](ClassTheSolution& s) { return int32_t{s.ClearHighlightedPaver(75, 50)}; },
         1,
         {0, 0}},
        {"clear on a top edge finds nothing",
         {Highlighted(A), Highlighted(B)},
         [](ClassTheSolution& s) { return int32_t{s.ClearHighlightedPaver(50, 0)}; },
         0,
         {1, 1}},
        {"is highlighted at a highlighted paver's bottom edge",
         {Highlighted(A), B},
         [](ClassTheSolution& s) { return int32_t{s.IsPaverHighlighted(50, 100)}; },
         1,
         {1, 0}},
        {"is highlighted ignores the paver below the line",
         {A, Highlighted(B)},
         [](ClassTheSolution& s) { return int32_t{s.IsPaverHighlighted(50, 100)}; },
         0,
         {0, 1}},
        {"is present needs the exact corner",
         {A, B},
         [](ClassTheSolution& s) { return int32_t{s.IsPaverPresent(0, 100) && !s.IsPaverPresent(1, 100)}; },
         1,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World.Lay(c.Layout);
        EXPECT_EQ(c.Act(Solution), c.Answer);
        EXPECT_EQ(World.Highlights(), c.HighlightsAfter);
    }
}

TEST_F(ClassTheSolutionSelectionTest, GetPaverSizeAnswersTheRecordOnTopWithEveryEdgeIncluded)
{
    struct Case
    {
        int32_t X, Y;
        bool Hit;
        PaverRecord Expected;
    };
    const PaverRecord deletedCell = Paver(350, 50, 50, 50, 1, PaverKindUserDefinedPerimeter, 0);
    const std::vector<Case> cases = {
        {50, 100, true, B},           // both hit on the shared line: B is later
        {50, 0, true, A},             // the top edge counts here
        {200, 50, true, C},           // A and C share the line: C is later
        {375, 75, true, deletedCell}, // any kind and state, the last one hit
        {401, 50, false, {}},
    };
    World.Lay({A, B, C, deletedCell});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        int32_t x = -1, y = -1, disp = -1, dele = -1, perim = -1;
        int16_t w = -1, h = -1;
        ASSERT_EQ(Solution.GetPaverSize(c.X, c.Y, x, y, w, h, disp, dele, perim), c.Hit);
        const PaverRecord expected = c.Hit ? c.Expected : Paver(-1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(Paver(x, y, w, h, disp, perim, dele), expected);
    }
}

TEST_F(ClassTheSolutionSelectionTest, BoxSelectsFieldPaversSharingAnAreaWithItWhicheverWayItIsDrawn)
{
    // A 3 x 3 block of 100 mm pavers, numbered row by row, with a cell laid over the centre one.
    std::vector<PaverRecord> layout;
    for (int32_t i = 0; i < 9; ++i) {
        layout.push_back(Paver((i % 3) * 100, (i / 3) * 100, 100, 100));
    }
    layout.push_back(Paver(100, 100, 100, 100, 0, PaverKindUserDefinedPerimeter));

    struct Case
    {
        std::string Name;
        int32_t Xs, Ys, Xe, Ye;
        std::vector<int32_t> Selected; // positions in the layout
    };
    const std::vector<Case> cases = {
        {"the centre paver only: its neighbours only touch the box", 100, 100, 200, 200, {4}},
        {"corners given backwards", 200, 200, 100, 100, {4}},
        {"corners given across", 100, 200, 200, 100, {4}},
        {"a box over four corners", 50, 50, 150, 150, {0, 1, 3, 4}},
        {"a box of no width crossing a column", 150, 50, 150, 250, {1, 4, 7}},
        {"a box of no width along a joint", 100, 0, 100, 300, {}},
        {"a box touching the block from outside", 300, 0, 400, 300, {}},
        {"a box round everything", -10, -10, 310, 310, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One paver highlighted beforehand stays highlighted and is counted when it is in the box.
        std::vector<PaverRecord> before = layout;
        before[8].DispState = 1;
        World.Lay(before);
        std::vector<int32_t> expected(layout.size(), 0);
        expected[8] = 1;
        for (int32_t i : c.Selected) {
            expected[static_cast<std::size_t>(i)] = 1;
        }
        EXPECT_EQ(Solution.HighlightPaversInBox(c.Xs, c.Ys, c.Xe, c.Ye),
                  static_cast<int16_t>(c.Selected.size()));
        EXPECT_EQ(World.Highlights(), expected);

        // Inverting toggles exactly the pavers in the box, the highlighted one included.
        World.Lay(before);
        std::vector<int32_t> toggled(layout.size(), 0);
        toggled[8] = 1;
        for (int32_t i : c.Selected) {
            toggled[static_cast<std::size_t>(i)] ^= 1;
        }
        EXPECT_EQ(Solution.InvertHighlightPaversInBox(c.Xs, c.Ys, c.Xe, c.Ye),
                  static_cast<int16_t>(c.Selected.size()));
        EXPECT_EQ(World.Highlights(), toggled);
    }
}

TEST_F(ClassTheSolutionSelectionTest, SizesMatchInEitherOrientation)
{
    // 200 x 100, 100 x 200 (turned), 200 x 200, a highlighted cell of 200 x 100, 100 x 100.
    const std::vector<PaverRecord> layout = {
        Highlighted(Paver(0, 0, 200, 100)),
        Paver(0, 100, 100, 200),
        Highlighted(Paver(200, 0, 200, 200)),
        Highlighted(Paver(400, 0, 200, 100, 0, PaverKindUserDefinedPerimeter)),
        Highlighted(Paver(100, 100, 100, 100)),
    };
    struct Case
    {
        std::string Name;
        std::function<int16_t(ClassTheSolution&)> Act;
        int16_t Answer;
        std::vector<int32_t> HighlightsAfter;
    };
    const std::vector<Case> cases = {
        {"highlight matching: both orientations on, every other field paver off",
         [](ClassTheSolution& s) { return s.HighlightPaversMatching(200, 100); },
         2,
         {1, 1, 0, 1, 0}},
        {"highlight matching asked the other way round",
         [](ClassTheSolution& s) { return s.HighlightPaversMatching(100, 200); },
         2,
         {1, 1, 0, 1, 0}},
        {"clear not matching only clears",
         [](ClassTheSolution& s) { return s.ClearAllHighlightedPaversNotMatching(100, 200); },
         2,
         {1, 0, 0, 1, 0}},
        {"count specific counts highlighted records of any kind",
         [](ClassTheSolution& s) { return s.CountSpecificHighlightedPaver(100, 200); },
         2,
         {1, 0, 1, 1, 1}},
        {"count all counts highlighted field pavers",
         [](ClassTheSolution& s) { return s.CountAllHighlightedPavers(); },
         3,
         {1, 0, 1, 1, 1}},
        {"highlight all takes every field paver",
         [](ClassTheSolution& s) { return s.HighlightAllPavers(); },
         4,
         {1, 1, 1, 1, 1}},
        {"clear all clears every kind",
         [](ClassTheSolution& s) { return s.ClearAllHighlightedPavers(); },
         4,
         {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World.Lay(layout);
        EXPECT_EQ(c.Act(Solution), c.Answer);
        EXPECT_EQ(World.Highlights(), c.HighlightsAfter);
    }
}

TEST_F(ClassTheSolutionSelectionTest, WithoutASolvedLayoutSelectionAnswersNothingAndChangesNothing)
{
    const std::vector<PaverRecord> layout = {Highlighted(A), B, C};
    const std::vector<std::function<int32_t(ClassTheSolution&)>> members = {
        [](ClassTheSolution& s) { return s.HighlightPaversInBox(0, 0, 400, 200); },
        [](ClassTheSolution& s) { return s.InvertHighlightPaversInBox(0, 0, 400, 200); },
        [](ClassTheSolution& s) { return int32_t{s.HighlightPaver(50, 150)}; },
        [](ClassTheSolution& s) { return int32_t{s.InvertHighlightPaver(50, 50)}; },
        [](ClassTheSolution& s) { return int32_t{s.ClearHighlightedPaver(50, 50)}; },
        [](ClassTheSolution& s) { return int32_t{s.IsPaverHighlighted(50, 50)}; },
        [](ClassTheSolution& s) { return int32_t{s.IsPaverPresent(0, 0)}; },
        [](ClassTheSolution& s) {
            int32_t x = 0, y = 0, d = 0, e = 0, p = 0;
            int16_t w = 0, h = 0;
            return int32_t{s.GetPaverSize(50, 50, x, y, w, h, d, e, p)};
        },
        [](ClassTheSolution& s) { return s.ClearAllHighlightedPavers(); },
        [](ClassTheSolution& s) { return s.HighlightAllPavers(); },
        [](ClassTheSolution& s) { return s.CountAllHighlightedPavers(); },
        [](ClassTheSolution& s) { return s.ClearAllHighlightedPaversNotMatching(1, 1); },
        [](ClassTheSolution& s) { return s.HighlightPaversMatching(200, 100); },
        [](ClassTheSolution& s) { return s.CountSpecificHighlightedPaver(200, 100); },
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        World.Lay(layout);
        Solution.setState(SolutionStateEmpty);
        EXPECT_EQ(members[i](Solution), 0);
        EXPECT_EQ(World.Records(), layout);
    }
}

TEST_F(ClassTheSolutionSelectionTest, OutlineShowsOnlyTheDraggedPaversThatStayOnTheGrid)
{
    ASSERT_TRUE(World.DefineGrid());
    // The block's corner closest to the origin is (600, 300): the smallest X and the smallest Y, each
    // taken by itself, over every highlighted record, the cell included. The cell itself is no paver
    // to drag and shows no outline.
    const std::vector<PaverRecord> layout = {
        Highlighted(Paver(900, 300, 600, 300)), Paver(0, 0, 300, 300), Highlighted(Paver(900, 600, 300, 600)),
        Highlighted(Paver(600, 900, 300, 300, 0, PaverKindUserDefinedPerimeter))};
    World.Lay(layout);
    World.Display.MasterDisplayDraw(true, true, true, true, false);
    auto& calls = World.Headless.Surface.Calls;

    struct Case
    {
        int32_t X, Y;
        // Each outline in millimetres: the paver at its new place, 10 mm in at its left and top.
        std::vector<std::vector<int32_t>> Outlines;
    };
    const std::vector<Case> cases = {
        {1800, 0, {{2110, 10, 2700, 300}, {2110, 310, 2400, 900}}},
        // The first paver would end at 3100, past the right edge; the second ends inside.
        {2200, 0, {{2510, 310, 2800, 900}}},
        // Ending exactly on the grid's edge is inside.
        {2400, 0, {{2710, 310, 3000, 900}}},
        // Downwards the second paver would end at 3100.
        {1800, 2200, {{2110, 2210, 2700, 2500}}},
        {-400, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        const std::size_t before = calls.size();
        Solution.Draw_OutlineOfHighlightedPavers(c.X, c.Y);
        const std::vector<DrawCall> drawn(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
        // The same rubber bands drawn directly from the expected millimetres.
        const std::size_t direct = calls.size();
        for (const auto& o : c.Outlines) {
            World.Display.DrawMouseSelectionBox(o[0], o[1], o[2], o[3]);
        }
        const std::vector<DrawCall> expected(calls.begin() + static_cast<std::ptrdiff_t>(direct),
                                             calls.end());
        EXPECT_EQ(drawn, expected);
    }
    EXPECT_EQ(World.Records(), layout);
}

TEST_F(ClassTheSolutionSelectionTest, EscapeClearsEveryHighlightAndRedrawsThePicture)
{
    ASSERT_TRUE(World.DefineGrid());
    World.Lay({Highlighted(A), Highlighted(Cell), B});
    auto& calls = World.Headless.Surface.Calls;
    calls.clear();
    Solution.EscapePressed();
    EXPECT_EQ(World.Highlights(), (std::vector<int32_t>{0, 0, 0}));
    // A whole redraw starts by filling the surface with the background.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().Kind, Figure::FilledBox);
    EXPECT_EQ(calls.front().X1, 0);
    EXPECT_EQ(calls.front().Y1, 0);
}

} // namespace
