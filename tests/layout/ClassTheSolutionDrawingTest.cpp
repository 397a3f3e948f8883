// The layout on the drawing surface and its measures: which pavers are drawn, where and in which
// colour, where the layout comes in the full redraw, the grid's size and the estimated finished size,
// snapping to the grid of the common factor, the clash test and the point tests of clicks.

#include "layout/ClassTheSolution.h"

#include "draw/ClassPaverColour.h"
#include "layout/PaverHitTest.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "ui/ClassDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::headless::DrawCall;
using platform::headless::Figure;

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

PaverRecord Record(int32_t x, int32_t y, int16_t w, int16_t h, int32_t kind = PaverKindField,
                   int32_t dele = 1, int32_t disp = 0)
{
    PaverRecord r;
    r.X = x;
    r.Y = y;
    r.Width = w;
    r.Height = h;
    r.PerimState = kind;
    r.DeleState = dele;
    r.DispState = disp;
    return r;
}

// The layout, the perimeter and the display wired together as the program wires its global objects.
class ClassTheSolutionDrawingTest : public ::testing::Test
{
protected:
    ClassTheSolutionDrawingTest()
    {
        Solution.AttachDisplay(&Display, &Colours);
        Solution.AttachPerimeter(&Perimeter);
        Perimeter.AttachDisplay(&Display, &Colours);
        Display.AttachPerimeter(&Perimeter);
        Display.AttachSolution(&Solution);
        Display.AttachBoundary(&Perimeter.Boundary);
    }

    void Define(int32_t family, const support::EntryNumbers& used, int32_t widthInMM, int32_t heightInMM)
    {
        ASSERT_TRUE(support::DefineDesign(Problem, family, used, widthInMM, heightInMM));
        Perimeter.NewPerimeter();
    }

    // Essolt's 750 mm stone on 2.31 m: 3 x 3 cells of 750 mm, a grid of 2250 mm. On a surface of
    // 1137 pixels the scale is (1137 - 12) / 2250 = 0.5 pixels per millimetre.
    void DefineHalfScaleGrid()
    {
        Define(FamilyEssolt, {9}, 2310, 2310);
        Headless.Surface.Resize(1137, 1137);
    }

    void Append(const PaverRecord& r)
    {
        ASSERT_TRUE(Solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                                    r.MoveState, r.PerimState));
    }

    // The figures drawn since the last call.
    std::vector<DrawCall> Drawn()
    {
        const auto& calls = Headless.Surface.Calls;
        std::vector<DrawCall> since(calls.begin() + static_cast<std::ptrdiff_t>(Seen), calls.end());
        Seen = calls.size();
        return since;
    }

    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation Sibling{SiblingOperationNew};
    bool ThinClient = false;
    ClassPaverColour Colours;
    ClassTheProblem Problem{Bundle, Sibling};
    ClassTheSolution Solution{Problem};
    ClassThePerimeter Perimeter{Bundle, Problem, Solution.FlagHandler, ThinClient};
    ClassDisplay Display{Headless.Surface, Problem, Colours};
    std::size_t Seen = 0;
};

// ---- drawing ------------------------------------------------------------------------------------

TEST_F(ClassTheSolutionDrawingTest, DrawsFieldPaversInListOrderInTheColourOfTheirStates)
{
    DefineHalfScaleGrid();
    const platform::Colour normal = platform::Rgb(1, 2, 3);
    Colours.SetNormalPaverColor(FamilyEssolt, normal);
    const platform::Colour deleted = Colours.GetDeletedPaverColor();
    const platform::Colour highlighted = Colours.GetHighlightedPaverColor();
    // Deleted and highlighted at once shows pure blue on the main picture, not the table's colour.
    const platform::Colour blue = platform::Rgb(0, 0, 255);

    struct Case
    {
        PaverRecord Paver;
        bool Drawn;
        platform::Colour Fill;
    };
    const std::vector<Case> cases = {
        {Record(750, 0, 750, 750), true, normal},
        {Record(0, 0, 750, 750, PaverKindUserDefinedPerimeter), false, 0},
        {Record(0, 750, 750, 750, PaverKindField, 1, 1), true, highlighted},
        {Record(0, 750, 750, 750, PaverKindPerimeter), false, 0},
        {Record(1500, 750, 750, 750, PaverKindField, 0, 0), true, deleted},
        {Record(1500, 1500, 750, 750, PaverKindDummyPerimeter), false, 0},
        {Record(0, 1500, 750, 750, PaverKindField, 0, 1), true, blue},
        // Values only a design file can bring: any mix that is not one of the three plain ones.
        {Record(750, 1500, 750, 750, PaverKindField, 1, 2), true, blue},
        {Record(750, 750, 750, 750, PaverKindField, -1, 0), true, blue},
        // A normal paver after the others: its colour is set afresh, not left from the one before.
        {Record(0, 0, 300, 450), true, normal},
    };
    for (const Case& c : cases) {
        Append(c.Paver);
    }
    Solution.setState(SolutionStateSolved);
    Drawn();

    Display.MasterDisplayDraw(false, false, true, false, false);

    const std::vector<DrawCall> calls = Drawn();
    std::size_t next = 0;
    for (const Case& c : cases) {
        if (!c.Drawn) {
            continue;
        }
        ASSERT_LT(next, calls.size());
        const DrawCall& call = calls[next++];
        const PaverRecord& p = c.Paver;
        SCOPED_TRACE(testing::Message() << "paver at " << p.X << ", " << p.Y);
        EXPECT_EQ(call.Kind, Figure::Box);
        EXPECT_EQ(call.State.FillColour, c.Fill);
        EXPECT_EQ(call.State.Fill, platform::FillStyleSolid);
        // Near edges at floor(c * 0.5 + 7), far edges at floor(e * 0.5 + 5).
        EXPECT_EQ(call.X1, p.X / 2 + 7);
        EXPECT_EQ(call.Y1, p.Y / 2 + 7);
        EXPECT_EQ(call.X2, (p.X + p.Width) / 2 + 5);
        EXPECT_EQ(call.Y2, (p.Y + p.Height) / 2 + 5);
    }
    EXPECT_EQ(next, calls.size());
}

TEST_F(ClassTheSolutionDrawingTest, BlocksMapOntoPixelsWithAMarginAndAGapBetweenNeighbours)
{
    // 3 x 3 cells of 750 mm on the 800 x 600 surface: the scale is (600 - 12) / 2250.
    Define(FamilyEssolt, {9}, 2310, 2310);
    Solution.AddNewPaver(0, 0, 700, 700);
    Solution.AddNewPaver(700, 0, 700, 700);
    Solution.AddNewPaver(-28, 1000, 1, 1);
    Drawn();
    Display.MasterDisplayDraw(false, false, true, false, false);
    const std::vector<DrawCall> calls = Drawn();
    ASSERT_EQ(calls.size(), 3u);
    ASSERT_DOUBLE_EQ(Display.GetDisplayScale(), 588.0 / 2250.0);

    struct Corners
    {
        int32_t X1, Y1, X2, Y2;
    };
    const std::vector<Corners> expected = {
        // 700 mm is 182.93 pixels: the block ends at 187 and its neighbour begins at 189, leaving
        // pixel 188 to the background.
        {7, 7, 187, 187},
        {189, 7, 370, 187},
        // Floor, not truncation: -28 mm is -7.32 pixels, so the near edge lands at -1, and the far
        // edge at -27 mm (-7.06 pixels) lands at -3. Downwards, 1000 mm is 261.33 pixels.
        {-1, 268, -3, 266},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].X1, expected[i].X1);
        EXPECT_EQ(calls[i].Y1, expected[i].Y1);
        EXPECT_EQ(calls[i].X2, expected[i].X2);
        EXPECT_EQ(calls[i].Y2, expected[i].Y2);
    }
}

TEST_F(ClassTheSolutionDrawingTest, DrawsNothingWithoutADisplay)
{
    ClassTheSolution detached(Problem);
    detached.AddNewPaver(0, 0, 300, 300);
    Drawn();
    detached.DrawSolution();
    EXPECT_TRUE(Drawn().empty());
}

// The full redraw is the background, the perimeter, the layout and the boundaries, in that order, each
// drawn exactly as it would be on its own and only when its switch is on.
TEST_F(ClassTheSolutionDrawingTest, FullRedrawDrawsTheLayoutBetweenPerimeterAndBoundaries)
{
    DefineHalfScaleGrid();
    Colours.SetShowPerimeterPavers(true);
    Perimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750);
    Perimeter.Boundary.AddNewCircleBoundary(600, 1125, 1125);
    Solution.AddNewPaver(750, 750, 750, 750);
    Solution.AddNewHighlightedPaver(1500, 750, 750, 750);
    Solution.setState(SolutionStateSolved);

    enum Part
    {
        Background,
        ThePerimeter,
        TheLayout,
        TheBoundaries
    };
    std::vector<std::vector<DrawCall>> parts(4);
    Drawn();
    Display.MasterDisplayDraw(true, false, false, false, false);
    parts[Background] = Drawn();
    Display.MasterDisplayDraw(false, true, false, false, false);
    parts[ThePerimeter] = Drawn();
    Display.MasterDisplayDraw(false, false, true, false, false);
    parts[TheLayout] = Drawn();
    Display.MasterDisplayDraw(false, false, false, true, false);
    parts[TheBoundaries] = Drawn();
    for (const auto& part : parts) {
        ASSERT_FALSE(part.empty());
    }
    // The layout's part is its two pavers and nothing of the perimeter's or the boundaries'.
    ASSERT_EQ(parts[TheLayout].size(), 2u);
    EXPECT_EQ(parts[TheLayout][0].State.FillColour, Colours.GetNormalPaverColor(FamilyEssolt));
    EXPECT_EQ(parts[TheLayout][1].State.FillColour, Colours.GetHighlightedPaverColor());

    struct Case
    {
        bool ClrScn;
        bool P;
        bool s;
        bool b;
        std::vector<Part> Expected;
    };
    // The combinations the program redraws with.
    const std::vector<Case> cases = {
        {true, true, true, true, {Background, ThePerimeter, TheLayout, TheBoundaries}},
        {true, true, false, true, {Background, ThePerimeter, TheBoundaries}},
        {false, false, true, true, {TheLayout, TheBoundaries}},
        {false, false, false, true, {TheBoundaries}},
        {false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ClrScn << c.P << c.s << c.b);
        std::vector<DrawCall> expected;
        for (Part part : c.Expected) {
            expected.insert(expected.end(), parts[part].begin(), parts[part].end());
        }
        Display.MasterDisplayDraw(c.ClrScn, c.P, c.s, c.b, false);
        EXPECT_EQ(Drawn(), expected);
    }
}

// ---- the grid's size and the estimates --------------------------------------------------------------

TEST_F(ClassTheSolutionDrawingTest, GridSizeAndEstimatesFollowTheDesign)
{
    struct Case
    {
        const char* Name;
        int32_t Family;
        support::EntryNumbers Used;
        int32_t WidthInMM;
        int32_t HeightInMM;
        int16_t MaxWidth;
        int16_t MaxHeight;
        int32_t EstimatedWidth;
        int32_t EstimatedHeight;
    };
    // Each gap adds two fifths of the 20 mm allowance: 8 mm.
    const std::vector<Case> cases = {
        {"10 x 5 cells of 400", FamilyNessick, {3}, 4200, 2100, 4000, 2000, 4000 + 72, 2000 + 32},
        {"3 x 3 cells of 750", FamilyEssolt, {9}, 2310, 2310, 2250, 2250, 2250 + 16, 2250 + 16},
        // Ambrel's 290 mm stone lies on a 300 mm cell; the counts come from the stone as sold.
        {"6 x 6 cells of 300", FamilyAmbrel, {1}, 2000, 2000, 1800, 1800, 1800 + 40, 1800 + 40},
        // Dunmarl's 215 x 440 stone lies on a 225 x 450 cell.
        {"21 x 7 cells of 225 x 450", FamilyDunmarl, {1}, 5000, 3000, 4725, 3150, 4725 + 160, 3150 + 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Define(c.Family, c.Used, c.WidthInMM, c.HeightInMM);
        EXPECT_EQ(Solution.GetMaxWidth(), c.MaxWidth);
        EXPECT_EQ(Solution.GetMaxHeight(), c.MaxHeight);
        EXPECT_EQ(Solution.GetMaxWidth(), Perimeter.GetMaxWidth());

        // Without a layout there is nothing to estimate, even on a grid.
        Solution.setState(SolutionStateEmpty);
        EXPECT_EQ(Solution.GetEstimatedWidth(), 0);
        EXPECT_EQ(Solution.GetEstimatedHeight(), 0);

        // The estimates come from the grid alone, whatever the pavers placed.
        Solution.setState(SolutionStateSolved);
        EXPECT_EQ(Solution.GetEstimatedWidth(), c.EstimatedWidth);
        EXPECT_EQ(Solution.GetEstimatedHeight(), c.EstimatedHeight);
        Solution.AddNewPaver(0, 0, 100, 100);
        EXPECT_EQ(Solution.GetEstimatedWidth(), c.EstimatedWidth);
    }
}

TEST_F(ClassTheSolutionDrawingTest, NoSizeWithoutACompleteDefinitionOrAPerimeter)
{
    Solution.setState(SolutionStateSolved);
    EXPECT_EQ(Solution.GetMaxWidth(), 0);
    EXPECT_EQ(Solution.GetMaxHeight(), 0);
    EXPECT_EQ(Solution.GetEstimatedWidth(), 0);
    EXPECT_EQ(Solution.GetEstimatedHeight(), 0);

    Define(FamilyEssolt, {9}, 2310, 2310);
    ClassTheSolution withoutPerimeter(Problem);
    withoutPerimeter.setState(SolutionStateSolved);
    EXPECT_EQ(withoutPerimeter.GetMaxWidth(), 2250);
    EXPECT_EQ(withoutPerimeter.GetEstimatedWidth(), 0);
    EXPECT_EQ(withoutPerimeter.GetEstimatedHeight(), 0);
}

TEST_F(ClassTheSolutionDrawingTest, EstimatesAlongTheEdgesAddThePresentPaversThere)
{
    Append(Record(0, 0, 300, 450));                                  // on both edges
    Append(Record(300, 0, 600, 300, PaverKindUserDefinedPerimeter)); // any kind counts
    Append(Record(900, 0, 450, 300, PaverKindField, 0));             // removed: left out
    Append(Record(0, 450, 750, 600));
    Append(Record(300, 300, 300, 300)); // on neither edge
    Append(Record(-1, 1200, 300, 300)); // left of the grid: not on the left edge

    EXPECT_EQ(Solution.GetEstimatedWidthAlongTopLine(), 0);
    EXPECT_EQ(Solution.GetEstimatedHeightAlongLeftSide(), 0);
    Solution.setState(SolutionStateSolved);
    const int32_t gap = ClassFamilyDetails().GetRealWorldGapBetweenPavers();
    EXPECT_EQ(Solution.GetEstimatedWidthAlongTopLine(), 300 + 600 + gap);
    EXPECT_EQ(Solution.GetEstimatedHeightAlongLeftSide(), 450 + 600 + gap);

    ClassTheSolution empty(Problem);
    empty.setState(SolutionStateSolved);
    empty.AddNewPaver(300, 300, 300, 300);
    EXPECT_EQ(empty.GetEstimatedWidthAlongTopLine(), 0);
    EXPECT_EQ(empty.GetEstimatedHeightAlongLeftSide(), 0);
}

TEST_F(ClassTheSolutionDrawingTest, EstimatesAlongTheEdgesRefuseASumBeyondSixteenBits)
{
    Solution.setState(SolutionStateSolved);
    // Three overlapping 12 m pavers on the top line add up past 32767 mm.
    for (int i = 0; i < 3; ++i) {
        Solution.AddNewPaver(i, 0, 12000, 300);
    }
    EXPECT_EQ(Solution.GetEstimatedWidthAlongTopLine(), 0);
    EXPECT_EQ(Solution.GetEstimatedHeightAlongLeftSide(), 300);
}

// ---- snapping to the grid of the common factor ------------------------------------------------------

TEST_F(ClassTheSolutionDrawingTest, SnapsToTheNearestCrossingHalvesToEven)
{
    // Essolt's 300 x 300 and 300 x 450: a common factor of 150.
    Define(FamilyEssolt, {1, 2}, 6000, 6000);
    ASSERT_EQ(Problem.GetSelectedPaversHightestCommonFactor(), 150);
    struct Case
    {
        int32_t X, Y, ExpectedX, ExpectedY;
    };
    const std::vector<Case> cases = {
        {375, 525, 300, 600},     // 2.5 and 3.5: both to the even neighbour
        {-375, -525, -300, -600}, // the same below zero
        {225, -225, 300, -300},   // 1.5 and -1.5
        {0, 150, 0, 150},         // on the grid already
        {74, 76, 0, 150},         // either side of the half
        {-74, -76, 0, -150},      {149, 1, 150, 0},
        {2249, 2251, 2250, 2250}, {Int32Max - 70, Int32Min + 71, 2147483550, -2147483550},
    };
    for (const Case& c : cases) {
        int32_t x = c.X;
        int32_t y = c.Y;
        Solution.SnapToHCFGrid(x, y);
        EXPECT_EQ(x, c.ExpectedX) << c.X << ", " << c.Y;
        EXPECT_EQ(y, c.ExpectedY) << c.X << ", " << c.Y;
    }
}

TEST_F(ClassTheSolutionDrawingTest, SnapLeavesThePointWhenThereIsNoGridOrNoRoom)
{
    struct Case
    {
        const char* Name;
        int32_t X, Y;
    };
    const auto expectUnchanged = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            int32_t x = c.X;
            int32_t y = c.Y;
            Solution.SnapToHCFGrid(x, y);
            EXPECT_EQ(x, c.X) << c.Name;
            EXPECT_EQ(y, c.Y) << c.Name;
        }
    };
    // No definition: no common factor, no grid to snap to.
    expectUnchanged({{"no definition", 375, 525}, {"no definition, below zero", -1, -74}});

    Define(FamilyEssolt, {1, 2}, 6000, 6000);
    // Rounding up from the top of the range would leave 32 bits; the whole point stays where it was.
    expectUnchanged({{"beyond the top", Int32Max, 375}, {"beyond the bottom", 375, Int32Min}});
}

TEST_F(ClassTheSolutionDrawingTest, SnapUsesTheFactorOfThePatchSizes)
{
    // Ambrel's 290 and 600 lie on a 300 mm grid, so the factor is 300, not 10.
    Define(FamilyAmbrel, {1, 4}, 6000, 6000);
    int32_t x = 149;
    int32_t y = 151;
    Solution.SnapToHCFGrid(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 300);
}

// ---- the clash test -----------------------------------------------------------------------------

TEST_F(ClassTheSolutionDrawingTest, ClashNeedsASharedArea)
{
    Solution.AddNewPaver(300, 300, 300, 300);
    struct Case
    {
        const char* Name;
        int32_t X, Y;
        int16_t W, H;
        bool Clash;
    };
    const std::vector<Case> cases = {
        {"the same place", 300, 300, 300, 300, true},
        {"one millimetre over the left edge", 1, 300, 300, 300, true},
        {"one millimetre over the bottom edge", 300, 599, 300, 300, true},
        {"inside", 400, 400, 10, 10, true},
        {"all round", 0, 0, 1000, 1000, true},
        {"touching the left edge", 0, 300, 300, 300, false},
        {"touching the right edge", 600, 300, 300, 300, false},
        {"touching the top edge", 300, 0, 300, 300, false},
        {"touching the bottom edge", 300, 600, 300, 300, false},
        {"touching a corner", 0, 0, 300, 300, false},
        {"far away", 5000, 5000, 300, 300, false},
    };
    // The layout's state does not matter to the clash test.
    for (int32_t state : {SolutionStateEmpty, SolutionStateSolved}) {
        Solution.setState(state);
        for (const Case& c : cases) {
            EXPECT_EQ(Solution.TestForPaverSpaceClash(c.X, c.Y, c.W, c.H), c.Clash) << c.Name;
        }
    }
}

TEST_F(ClassTheSolutionDrawingTest, ClashCountsEveryKindButTheDummyFrame)
{
    struct Case
    {
        const char* Name;
        PaverRecord Only;
        bool Clash;
    };
    const std::vector<Case> cases = {
        {"field paver", Record(0, 0, 300, 300), true},
        {"highlighted", Record(0, 0, 300, 300, PaverKindField, 1, 1), true},
        {"removed", Record(0, 0, 300, 300, PaverKindField, 0), true},
        {"excluded cell", Record(0, 0, 300, 300, PaverKindUserDefinedPerimeter), true},
        {"frame block", Record(0, 0, 300, 300, PaverKindPerimeter), true},
        {"dummy frame", Record(0, 0, 300, 300, PaverKindDummyPerimeter), false},
    };
    for (const Case& c : cases) {
        ClassTheSolution layout(Problem);
        // A dummy frame block first: it neither answers nor hides what lies behind it.
        layout.AddNewUserDefinedPaver(0, 0, 300, 300, 0, 0, 0, PaverKindDummyPerimeter);
        const PaverRecord& r = c.Only;
        layout.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState, r.MoveState,
                                      r.PerimState);
        EXPECT_EQ(layout.TestForPaverSpaceClash(100, 100, 100, 100), c.Clash) << c.Name;
    }
}

TEST_F(ClassTheSolutionDrawingTest, ClashAtTheEndOfTheRangeDoesNotWrap)
{
    Solution.AddNewPaver(Int32Max - 100, Int32Max - 100, 300, 300);
    EXPECT_TRUE(Solution.TestForPaverSpaceClash(Int32Max - 50, Int32Max - 50, 10, 10));
    // A wrapped far edge would reach round to the most negative positions.
    EXPECT_FALSE(Solution.TestForPaverSpaceClash(Int32Min, Int32Min, 300, 300));
}

// ---- the point tests of clicks ------------------------------------------------------------------

TEST(PaverHitTest, TheTopEdgeBelongsToThePaverAboveOnly)
{
    const PaverRecord paver = Record(100, 200, 300, 150);
    struct Case
    {
        const char* Name;
        int32_t X, Y;
        bool Hit;
        bool ClosedHit;
    };
    const std::vector<Case> cases = {
        {"inside", 250, 275, true, true},           {"top edge", 250, 200, false, true},
        {"top-left corner", 100, 200, false, true}, {"just below the top edge", 250, 201, true, true},
        {"bottom edge", 250, 350, true, true},      {"bottom-right corner", 400, 350, true, true},
        {"left edge", 100, 275, true, true},        {"right edge", 400, 275, true, true},
        {"left of it", 99, 275, false, false},      {"right of it", 401, 275, false, false},
        {"above it", 250, 199, false, false},       {"below it", 250, 351, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointHitsPaver(paver, c.X, c.Y), c.Hit) << c.Name;
        EXPECT_EQ(PointHitsPaverClosed(paver, c.X, c.Y), c.ClosedHit) << c.Name;
    }

    // On the line between a paver and the one below it, a click finds only the upper paver; the
    // closed test finds both.
    const PaverRecord upper = Record(0, 0, 200, 100);
    const PaverRecord lower = Record(0, 100, 200, 100);
    EXPECT_TRUE(PointHitsPaver(upper, 50, 100));
    EXPECT_FALSE(PointHitsPaver(lower, 50, 100));
    EXPECT_TRUE(PointHitsPaverClosed(lower, 50, 100));
}

TEST(PaverHitTest, FarEdgesAtTheEndOfTheRangeDoNotWrap)
{
    const PaverRecord paver = Record(Int32Max - 100, Int32Max - 100, 300, 300);
    EXPECT_TRUE(PointHitsPaver(paver, Int32Max, Int32Max));
    EXPECT_TRUE(PointHitsPaverClosed(paver, Int32Max, Int32Max));
    EXPECT_FALSE(PointHitsPaver(paver, Int32Min + 50, Int32Min + 50));
    EXPECT_FALSE(RectangleOverlapsPaver(paver, Int32Min, Int32Min, 300, 300));
}

} // namespace
