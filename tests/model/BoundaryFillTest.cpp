// The cells a boundary takes and the flood fills: the order in which a fill takes its cells, its turns
// of the event loop, the refusals, the fill inwards from the border with its messages, the cells of
// circles and of the polygon's line, and fills that meet an undo or a second fill while they wait.

#include "model/BoundaryLineCells.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "support/Outlines.h"
#include "support/Redraws.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

const std::string FillFromBoundaryText = "Sorry - you can't fill outward from the boundary itself.";
const std::string NoSectionText = "No additional outer sections were cleared";
const std::string OneSectionText = "Just one additional outer section was cleared";

// A grid cell by column and row.
struct Cell
{
    int32_t Column = 0;
    int32_t Row = 0;

    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

void PrintTo(const Cell& c, std::ostream* os)
{
    *os << "(" << c.Column << "," << c.Row << ")";
}

using Cells = std::vector<Cell>;
using CellSet = std::set<Cell>;

// Counts the undo steps taken, beside the participants that keep them.
class StepCounter final : public UndoParticipant
{
public:
    int Pushes = 0;
    void PushUndo(int32_t) override { ++Pushes; }
    void PopUndo(int32_t) override {}
};

Cells Ring(int32_t first, int32_t last)
{
    Cells ring;
    for (int32_t c = first; c <= last; ++c) {
        for (int32_t r = first; r <= last; ++r) {
            if (c == first || c == last || r == first || r == last) {
                ring.push_back({c, r});
            }
        }
    }
    return ring;
}

Cells Column(int32_t column, int32_t firstRow, int32_t lastRow)
{
    Cells cells;
    for (int32_t r = firstRow; r <= lastRow; ++r) {
        cells.push_back({column, r});
    }
    return cells;
}

Cells Row(int32_t row, int32_t firstColumn, int32_t lastColumn)
{
    Cells cells;
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        cells.push_back({c, row});
    }
    return cells;
}

Cells Join(std::initializer_list<Cells> parts)
{
    Cells all;
    for (const Cells& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

CellSet AllCells(int32_t columns, int32_t rows)
{
    CellSet all;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            all.insert({c, r});
        }
    }
    return all;
}

CellSet Minus(CellSet from, const Cells& taken)
{
    for (const Cell& c : taken) {
        from.erase(c);
    }
    return from;
}

Cells ToCells(const CellSet& cells)
{
    return Cells(cells.begin(), cells.end());
}

class BoundaryFillTest : public ::testing::Test
{
protected:
    BoundaryFillTest()
    {
        World.CurrentProblem.AttachUndoParticipants({&World.ThePerimeter, &World.TheSolution, &Steps});
    }

    // Essolt's 750 mm stone on its 770 mm module: cells x cells of 750 mm.
    void BuildEssolt(int32_t cells) { Build(FamilyEssolt, {9}, 770 * cells, 770 * cells); }

    // Lummery's 200 mm stone on its 220 mm module: 2200 mm give 10 cells, 6600 give 30, 20000 give 91.
    void BuildLummery(int32_t millimetres) { Build(FamilyLummery, {1}, millimetres, millimetres); }

    void Build(int32_t family, const support::EntryNumbers& used, int32_t width, int32_t height)
    {
        ASSERT_TRUE(support::DefineDesign(World.CurrentProblem, family, used, width, height));
        Perimeter().NewPerimeter();
        int16_t w = 0;
        int16_t h = 0;
        int16_t hCount = 0;
        int16_t vCount = 0;
        ASSERT_TRUE(World.CurrentProblem.GetPerimeterPaverDescription(w, h, hCount, vCount));
        Grid = GridShape{w, h, hCount, vCount};
        Mark();
    }

    ClassThePerimeter& Perimeter() { return World.ThePerimeter; }
    ClassBoundary& Boundary() { return World.ThePerimeter.Boundary; }

    void Exclude(const Cells& cells)
    {
        for (const Cell& c : cells) {
            ASSERT_TRUE(Perimeter().AddNewUserDefinedPerimeterPaver(
                c.Column * Grid.CellWidth, c.Row * Grid.CellHeight, static_cast<int16_t>(Grid.CellWidth),
                static_cast<int16_t>(Grid.CellHeight)));
        }
        Mark();
    }

    // Records appended from here on count as added.
    void Mark() { Marked = Perimeter().GetPaverCount(); }

    // A point well inside the cell, off its corner.
    int32_t X(int32_t column) const { return column * Grid.CellWidth + Grid.CellWidth / 3; }
    int32_t Y(int32_t row) const { return row * Grid.CellHeight + Grid.CellHeight / 2; }

    // Every record appended since the mark, which must be a whole excluded cell.
    Cells Added()
    {
        Cells added;
        Perimeter().GotoFirstPaver();
        int32_t x = 0;
        int32_t y = 0;
        int16_t w = 0;
        int16_t h = 0;
        int32_t kind = 0;
        for (int i = 0; Perimeter().GetNextPaver(x, y, w, h, kind); ++i) {
            if (i < Marked) {
                continue;
            }
            EXPECT_EQ(kind, PaverKindUserDefinedPerimeter);
            EXPECT_EQ(w, Grid.CellWidth);
            EXPECT_EQ(h, Grid.CellHeight);
            EXPECT_EQ(x % Grid.CellWidth, 0);
            EXPECT_EQ(y % Grid.CellHeight, 0);
            added.push_back({x / Grid.CellWidth, y / Grid.CellHeight});
        }
        return added;
    }

    // The cells that hold an excluded-cell record, wherever it came from.
    CellSet Excluded()
    {
        CellSet cells;
        Perimeter().GotoFirstPaver();
        int32_t x = 0;
        int32_t y = 0;
        int16_t w = 0;
        int16_t h = 0;
        int32_t kind = 0;
        while (Perimeter().GetNextPaver(x, y, w, h, kind)) {
            if (kind == PaverKindUserDefinedPerimeter) {
                cells.insert({x / Grid.CellWidth, y / Grid.CellHeight});
            }
        }
        return cells;
    }

    CellSet PolygonCells()
    {
        CellSet cells;
        Boundary().GotoFirstPolyBoundaryUserDefinedPerimeterPaverList();
        float x = 0;
        float y = 0;
        while (Boundary().GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(x, y)) {
            cells.insert(
                {static_cast<int32_t>(x) / Grid.CellWidth, static_cast<int32_t>(y) / Grid.CellHeight});
        }
        return cells;
    }

    void SetPolygon(const std::vector<float>& xs, const std::vector<float>& ys, int32_t state)
    {
        Boundary().ClearAllPolys(true);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            Boundary().WriteNewPolyBoundaryVerticeItem(xs[i], ys[i]);
        }
        Boundary().setPolyBoundaryState(state);
    }

    int Redraws() const { return support::CountFullRedraws(Headless.Surface); }

    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    StepCounter Steps;
    GridShape Grid;
    int Marked = 0;
};

// ---- the flood fill's order --------------------------------------------------------------------------

struct OrderCase
{
    const char* Name;
    int32_t Size;
    Cells Walls;
    Cell Start;
    Cells Expected;
};

TEST_F(BoundaryFillTest, FloodFillTakesCellsDepthFirstEastThenClockwise)
{
    const OrderCase cases[] = {
        {"open grid from the middle",
         3,
         {},
         {1, 1},
         {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}}},
        // A wall down the middle column with a gap at the bottom: the fill goes round through the gap.
        {"wall with a gap", 5, Column(2, 0, 3), {0, 0}, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 4},
                                                         {3, 4}, {4, 4}, {3, 3}, {4, 3}, {3, 2}, {4, 2},
                                                         {3, 1}, {4, 1}, {3, 0}, {4, 0}, {1, 4}, {0, 4},
                                                         {0, 3}, {0, 2}, {0, 1}}},
        {"round an L from the top-right",
         5,
         {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
         {4, 0},
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3},
          {1, 3}, {2, 3}, {1, 2}, {2, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        // Cells touching only at corners are no wall: the fill slips between them.
        {"through a diagonal wall",
         3,
         {{2, 0}, {1, 1}, {0, 2}},
         {0, 0},
         {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 1}}},
        {"walled in", 3, {{1, 0}, {1, 1}, {0, 1}}, {0, 0}, {{0, 0}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildEssolt(c.Size);
        Exclude(c.Walls);
        const int stepsBefore = Steps.Pushes;
        const int redrawsBefore = Redraws();
        World.TheSolution.FlagHandler.DataHasBeenSaved();

        EXPECT_TRUE(
            Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(X(c.Start.Column), Y(c.Start.Row)));

        EXPECT_EQ(Added(), c.Expected);
        EXPECT_EQ(Steps.Pushes, stepsBefore + 1);
        EXPECT_EQ(Redraws(), redrawsBefore + 1);
        EXPECT_TRUE(World.TheSolution.FlagHandler.IsDataChanged());
    }
    EXPECT_TRUE(Headless.Dialogs.Shown().empty());
    EXPECT_EQ(Headless.Events.Turns, 0);
}

TEST_F(BoundaryFillTest, MapTakesARecordsCellToTheNearestWholeColumnAndRowHalvesToEven)
{
    BuildEssolt(3);
    // 375 / 750 = 0.5 goes to column 0, 1125 / 750 = 1.5 to column 2, 375 / 750 to row 0.
    Perimeter().AddNewUserDefinedPerimeterPaver(375, 750, 750, 750);
    Perimeter().AddNewUserDefinedPerimeterPaver(1125, 375, 750, 750);
    Mark();
    EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(X(0), Y(2)));
    EXPECT_EQ(Added(), (Cells{{0, 2}, {1, 2}, {2, 2}, {1, 1}, {2, 1}, {1, 0}, {0, 0}}));
}

TEST_F(BoundaryFillTest, FillInsideAnOpenBracketSeesCellsExcludedSinceItOpened)
{
    BuildEssolt(5);
    Perimeter().PrepareForBoundaryFill();
    EXPECT_EQ(Headless.Busy.Starts, 1);
    // A wall placed after the map was made, then two fills on either side of it.
    Exclude(Column(2, 0, 4));
    EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(X(0), Y(0)));
    EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(X(4), Y(4)));
    Perimeter().EndOfBoundaryFill();
    EXPECT_EQ(Added().size(), 20U);
    EXPECT_EQ(Excluded(), AllCells(5, 5));
    EXPECT_EQ(Headless.Busy.Stops, 1);
}

// ---- refusals ----------------------------------------------------------------------------------------

TEST_F(BoundaryFillTest, FillFromACellThatHoldsARecordIsRefusedWithAMessage)
{
    BuildEssolt(3);
    World.TheSolution.FlagHandler.DataHasBeenSaved();
    Exclude({{1, 1}});
    // A frame block laid on a cell's corner holds the cell as much as an excluded cell does.
    Perimeter().AddNewPerimeterPaver(1500, 0, 750, 750);
    Mark();
    const std::vector<std::pair<int32_t, int32_t>> points = {
        {750, 750}, {1499, 1499}, {1500, 0}, {2249, 749}};
    for (const auto& [x, y] : points) {
        Headless.Dialogs.Expect(FillFromBoundaryText, MessageIcon::Exclamation, MessageButtons::OK,
                                MessageAnswer::OK);
        EXPECT_FALSE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(Headless.Dialogs.AllMet());
    EXPECT_EQ(Headless.Dialogs.Shown().size(), points.size());
    EXPECT_EQ(Headless.Dialogs.Shown().front().Title, "Quarnel Tessaly 2005");
    EXPECT_TRUE(Added().empty());
    EXPECT_EQ(Steps.Pushes, 0);
    EXPECT_FALSE(World.TheSolution.FlagHandler.IsDataChanged());
}

TEST_F(BoundaryFillTest, FillFromOffTheGridIsRefusedWithoutAWord)
{
    BuildEssolt(3); // 2250 x 2250
    const int redrawsBefore = Redraws();
    const std::vector<std::pair<int32_t, int32_t>> points = {{-1, 0},
                                                             {0, -1},
                                                             {2250, 0},
                                                             {0, 2250},
                                                             {-750, -750},
                                                             {3000, 1000},
                                                             {0, -100}, // the top frame block's corner
                                                             {std::numeric_limits<int32_t>::min(), 0},
                                                             {0, std::numeric_limits<int32_t>::max()}};
    for (const auto& [x, y] : points) {
        EXPECT_FALSE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(Added().empty());
    EXPECT_EQ(Steps.Pushes, 0);
    EXPECT_EQ(Redraws(), redrawsBefore);
    EXPECT_TRUE(Headless.Dialogs.Shown().empty());
}

TEST_F(BoundaryFillTest, WithoutACompleteDefinitionEveryMemberDoesNothingAndFindsNothing)
{
    Perimeter().NewPerimeter();
    Mark();
    SetPolygon({100, 900, 500}, {100, 100, 800}, BoundaryFinished);
    Boundary().AddNewCircleBoundary(1000, 500, 500);

    Perimeter().PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
    Perimeter().PlaceUserDefinedPerimeterPaversOnAllCirclesBoundary();
    Perimeter().PrepareForBoundaryFill();
    EXPECT_FALSE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(0, 0));
    Perimeter().EndOfBoundaryFill();
    int16_t hitX = 7;
    int16_t hitY = 7;
    EXPECT_FALSE(Perimeter().isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY));
    EXPECT_EQ(hitX, 0);
    EXPECT_EQ(hitY, 0);
    Headless.Dialogs.Expect(NoSectionText, MessageIcon::Information, MessageButtons::OK, MessageAnswer::OK);
    Perimeter().BoundaryFillInwardsFromOuterEdge(false);

    EXPECT_EQ(Perimeter().GetPaverCount(), Marked);
    EXPECT_TRUE(Headless.Dialogs.AllMet());
    // The placements take no step: the command that changed the boundary takes it.
    EXPECT_EQ(Steps.Pushes, 0);
}

// ---- the first open outer cell -----------------------------------------------------------------------

TEST_F(BoundaryFillTest, OuterCellsAreSearchedAlongTopAndBottomThenDownLeftAndRight)
{
    struct Case
    {
        const char* Name;
        Cells Walls;
        bool Found;
        Cell Hit;
    };
    // On a 4 x 4 grid of 750 mm cells.
    const Case cases[] = {
        {"open grid", {}, true, {0, 0}},
        {"top-left taken", {{0, 0}}, true, {0, 3}},
        {"first column's ends taken", {{0, 0}, {0, 3}}, true, {1, 0}},
        {"top and bottom rows taken", Join({Row(0, 0, 3), Row(3, 0, 3)}), true, {0, 1}},
        {"and the left of row 1", Join({Row(0, 0, 3), Row(3, 0, 3), {{0, 1}}}), true, {3, 1}},
        {"all but one", ToCells(Minus(AllCells(4, 4), {{3, 2}})), true, {3, 2}},
        {"ring taken", Ring(0, 3), false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildEssolt(4);
        Exclude(c.Walls);
        for (const bool withMap : {false, true}) {
            if (withMap) {
                Perimeter().PrepareForBoundaryFill();
            }
            int16_t hitX = -1;
            int16_t hitY = -1;
            EXPECT_EQ(Perimeter().isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY), c.Found)
                << withMap;
            if (c.Found) {
                EXPECT_EQ(Cell(hitX / 750, hitY / 750), c.Hit) << withMap;
                EXPECT_EQ(hitX % 750, 0);
                EXPECT_EQ(hitY % 750, 0);
            } else if (withMap) {
                EXPECT_EQ(hitX, -1); // left alone
                EXPECT_EQ(hitY, -1);
            } else {
                EXPECT_EQ(hitX, 0);
                EXPECT_EQ(hitY, 0);
            }
            if (withMap) {
                Perimeter().EndOfBoundaryFill();
            }
        }
    }
}

TEST_F(BoundaryFillTest, WithAMapOnlyExcludedCellsCountWithoutOneAnyRecordOnTheCorner)
{
    BuildEssolt(3);
    Perimeter().AddNewPerimeterPaver(0, 0, 750, 750); // a frame block on the first cell's corner
    int16_t hitX = -1;
    int16_t hitY = -1;
    ASSERT_TRUE(Perimeter().isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY));
    EXPECT_EQ(Cell(hitX / 750, hitY / 750), (Cell{0, 2}));
    Perimeter().PrepareForBoundaryFill();
    ASSERT_TRUE(Perimeter().isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY));
    EXPECT_EQ(Cell(hitX / 750, hitY / 750), (Cell{0, 0}));
    Perimeter().EndOfBoundaryFill();
}

// ---- the fill inwards from the border ----------------------------------------------------------------

struct InwardsCase
{
    const char* Name;
    int32_t Size;
    Cells Walls;
    int Regions;
    Cells RegionStarts; // the first cell each region's fill takes, in order
    Cells LeftOpen;
    std::string Message;
};

class InwardsTable : public BoundaryFillTest, public ::testing::WithParamInterface<InwardsCase>
{
};

void PrintTo(const InwardsCase& c, std::ostream* os)
{
    *os << c.Name;
}

TEST_P(InwardsTable, FillsEveryRegionTouchingTheBorderAndSaysHowMany)
{
    const InwardsCase& c = GetParam();
    for (const bool suppressed : {false, true}) {
        for (const bool thinClient : {false, true}) {
            SCOPED_TRACE(std::string(suppressed ? "suppressed" : "told") + (thinClient ? ", thin" : ""));
            World.ThinClientMode = thinClient;
            BuildEssolt(c.Size);
            Exclude(c.Walls);
            const int stepsBefore = Steps.Pushes;
            const int redrawsBefore = Redraws();
            const auto shownBefore = Headless.Dialogs.Shown().size();
            const int turnsBefore = Headless.Events.Turns;
            const int startsBefore = Headless.Busy.Starts;
            const int stopsBefore = Headless.Busy.Stops;
            // The turn comes just before each region's fill: the next record is the region's first.
            std::vector<int> marks;
            Headless.Events.OnTurn = [&](int) { marks.push_back(Perimeter().GetPaverCount()); };
            if (!suppressed) {
                Headless.Dialogs.Expect(c.Message, MessageIcon::Information, MessageButtons::OK,
                                        MessageAnswer::OK);
            }

            Perimeter().BoundaryFillInwardsFromOuterEdge(suppressed);

            Headless.Events.OnTurn = nullptr;
            EXPECT_EQ(Excluded(), Minus(AllCells(c.Size, c.Size), c.LeftOpen));
            EXPECT_EQ(Steps.Pushes - stepsBefore, c.Regions);
            EXPECT_EQ(Headless.Events.Turns - turnsBefore, c.Regions);
            const Cells added = Added();
            for (std::size_t i = 0; i < marks.size() && i < c.RegionStarts.size(); ++i) {
                const auto index = static_cast<std::size_t>(marks[i] - Marked);
                ASSERT_LT(index, added.size());
                EXPECT_EQ(added[index], c.RegionStarts[i]) << i;
            }
            EXPECT_EQ(marks.size(), c.RegionStarts.size());
            // Each region's fill redraws, and the loop again unless the display is slow; the bracket
            // redraws once at its end.
            EXPECT_EQ(Redraws() - redrawsBefore, c.Regions * (thinClient ? 1 : 2) + 1);
            EXPECT_EQ(Headless.Busy.Starts - startsBefore, 1);
            EXPECT_EQ(Headless.Busy.Stops - stopsBefore, 1);
            EXPECT_EQ(Headless.Dialogs.Shown().size() - shownBefore, suppressed ? 0U : 1U);
            EXPECT_TRUE(Headless.Dialogs.AllMet());
            EXPECT_FALSE(Perimeter().isToggleRunning());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InwardsTable,
    ::testing::Values(
        InwardsCase{"OpenGrid", 5, {}, 1, {{0, 0}}, {}, OneSectionText},
        InwardsCase{"BorderAlreadyTaken", 5, Ring(0, 4), 0, {}, Join({Ring(1, 3), {{2, 2}}}), NoSectionText},
        // Two walls across the grid make three regions, found left to right along the top row.
        InwardsCase{"ThreeStrips",
                    7,
                    Join({Column(2, 0, 6), Column(4, 0, 6)}),
                    3,
                    {{0, 0}, {3, 0}, {5, 0}},
                    {},
                    "A total of 3 additional outer sections were cleared"},
        // A wall across the middle: the bottom row's first cell comes before the top row's second.
        InwardsCase{"TopAndBottom",
                    5,
                    Row(2, 0, 4),
                    2,
                    {{0, 0}, {0, 4}},
                    {},
                    "A total of 2 additional outer sections were cleared"},
        // Top and bottom rows taken: the regions are found down the left column, then the right.
        InwardsCase{"LeftAndRight",
                    5,
                    Join({Row(0, 0, 4), Row(4, 0, 4), Column(2, 1, 3)}),
                    2,
                    {{0, 1}, {4, 1}},
                    {},
                    "A total of 2 additional outer sections were cleared"},
        // A ring round the middle cell, joined to the top and bottom edges: two outer regions, and
        // the middle cell, which touches no border, stays open.
        InwardsCase{"EnclosedMiddle",
                    7,
                    Join({Ring(2, 4), Column(3, 0, 1), Column(3, 5, 6)}),
                    2,
                    {{0, 0}, {4, 0}},
                    {{3, 3}},
                    "A total of 2 additional outer sections were cleared"}),
    [](const ::testing::TestParamInfo<InwardsCase>& info) { return std::string(info.param.Name); });

TEST_F(BoundaryFillTest, InwardsFillStepsOverAStartCellItMayNotFillFrom)
{
    BuildEssolt(3);
    // Frame blocks on two outer cells' corners: the map leaves frame blocks out, so the search offers
    // these cells, and the fill may not start on them.
    Perimeter().AddNewPerimeterPaver(0, 0, 750, 750);
    Perimeter().AddNewPerimeterPaver(0, 1500, 750, 750);
    Mark();
    Headless.Dialogs.Expect(OneSectionText, MessageIcon::Information, MessageButtons::OK, MessageAnswer::OK);

    Perimeter().BoundaryFillInwardsFromOuterEdge(false);

    EXPECT_EQ(Added(), (Cells{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 1}, {1, 1}}));
    EXPECT_EQ(Steps.Pushes, 1);
    EXPECT_TRUE(Headless.Dialogs.AllMet());
    EXPECT_EQ(Headless.Dialogs.Shown().size(), 1U);
}

// ---- the flood fill's turns of the event loop --------------------------------------------------------

struct TurnCase
{
    int32_t Millimetres;
    int32_t Size;
    Cell Start;
    std::vector<int> AddedAtTurns; // cells taken when each turn comes
};

TEST_F(BoundaryFillTest, FloodFillGivesTheEventLoopATurnWheneverItEntersACellAtDepth499Mod500)
{
    // Reckoned on the recursive visit: the first deep cell of the 30 x 30 grid comes after a few
    // dead ends, so after more than 499 cells.
    const TurnCase cases[] = {
        {2200, 10, {0, 0}, {}},
        {6600, 30, {0, 0}, {504}},
        {20000,
         91,
         {0, 0},
         {499, 1002, 1504, 2006, 2508, 3012, 3514, 4018, 4520, 5024, 5528, 6030, 6536, 7040, 7546, 8054}},
        {20000,
         91,
         {45, 45},
         {500, 1004, 1508, 2012, 2516, 3022, 3528, 4029, 4533, 5035, 5539, 6043, 6547, 7051, 7557, 8065}},
    };
    for (const bool thinClient : {false, true}) {
        for (const TurnCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.Size) + (thinClient ? " thin" : ""));
            World.ThinClientMode = thinClient;
            BuildLummery(c.Millimetres);
            ASSERT_EQ(Grid.HCount, c.Size);
            std::vector<int> addedAtTurns;
            int redraws = 0;
            Headless.Surface.Calls.clear();
            Headless.Events.OnTurn = [&](int) {
                addedAtTurns.push_back(Perimeter().GetPaverCount() - Marked);
                EXPECT_TRUE(Perimeter().isToggleRunning());
                // Keep the recording small; the redraw after this turn is counted at the next.
                redraws += Redraws();
                Headless.Surface.Calls.clear();
            };
            EXPECT_TRUE(
                Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(X(c.Start.Column), Y(c.Start.Row)));
            Headless.Events.OnTurn = nullptr;
            redraws += Redraws();
            Headless.Surface.Calls.clear();

            EXPECT_EQ(addedAtTurns, c.AddedAtTurns);
            const auto turns = static_cast<int>(c.AddedAtTurns.size());
            EXPECT_EQ(redraws, (thinClient ? 0 : turns) + 1);
            EXPECT_EQ(Added().size(), static_cast<std::size_t>(c.Size * c.Size));
            EXPECT_FALSE(Perimeter().isToggleRunning());
        }
    }
}

TEST_F(BoundaryFillTest, WholeLargestGridIsFilledAsOneRegion)
{
    BuildLummery(20000);
    ASSERT_EQ(Grid.HCount, 91);
    ASSERT_EQ(Grid.VCount, 91);
    EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(9000, 9000));
    const Cells added = Added();
    EXPECT_EQ(added.size(), 8281U);
    EXPECT_EQ(CellSet(added.begin(), added.end()), AllCells(91, 91));
    EXPECT_EQ(Steps.Pushes, 1);
}

// The fill as the recursion describes it, to hold the hand-made stack to the same order.
void RecursiveFill(const GridShape& grid, CellSet& excluded, Cell cell, int depth, Cells& taken,
                   std::vector<int>& turns)
{
    static constexpr int32_t Directions[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                                 {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    if (depth % 500 == 499) {
        turns.push_back(static_cast<int>(taken.size()));
    }
    taken.push_back(cell);
    excluded.insert(cell);
    for (const auto& step : Directions) {
        const Cell next{cell.Column + step[0], cell.Row + step[1]};
        if (next.Column >= 0 && next.Row >= 0 && next.Column < grid.HCount && next.Row < grid.VCount &&
            !excluded.contains(next)) {
            RecursiveFill(grid, excluded, next, depth + 1, taken, turns);
        }
    }
}

TEST_F(BoundaryFillTest, FloodFillFollowsTheRecursiveOrderOnGridsWithRandomWalls)
{
    std::mt19937 rng(1109);
    for (int round = 0; round < 24; ++round) {
        BuildLummery(round % 2 == 0 ? 2200 : 6600);
        std::bernoulli_distribution isWall(round % 3 == 0 ? 0.1 : 0.3);
        Cells walls;
        for (int32_t c = 0; c < Grid.HCount; ++c) {
            for (int32_t r = 0; r < Grid.VCount; ++r) {
                if (isWall(rng)) {
                    walls.push_back({c, r});
                }
            }
        }
        Exclude(walls);
        std::uniform_int_distribution<int32_t> column(0, Grid.HCount - 1);
        Cell start{column(rng), column(rng)};
        CellSet excluded(walls.begin(), walls.end());
        if (excluded.contains(start)) {
            continue;
        }
        Cells expected;
        std::vector<int> expectedTurns;
        RecursiveFill(Grid, excluded, start, 0, expected, expectedTurns);

        std::vector<int> turns;
        Headless.Events.OnTurn = [&](int) { turns.push_back(Perimeter().GetPaverCount() - Marked); };
        EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(X(start.Column), Y(start.Row)));
        Headless.Events.OnTurn = nullptr;
        Headless.Surface.Calls.clear();
        ASSERT_EQ(Added(), expected) << "round " << round;
        EXPECT_EQ(turns, expectedTurns) << "round " << round;
    }
}

// ---- one fill at a time, and undo while a fill waits --------------------------------------------------

TEST_F(BoundaryFillTest, NothingElseStartsWhileAFillOrAToggleWaitsOnTheEventLoop)
{
    struct Case
    {
        const char* Name;
        std::function<void(ClassThePerimeter&)> Run;
        int Turns;
        int UndoSteps;
    };
    const Case cases[] = {
        {"flood fill", [](ClassThePerimeter& p) { p.BoundaryFillUserDefinedPerimeterPaversFromXY(0, 0); }, 1,
         1},
        {"inwards fill", [](ClassThePerimeter& p) { p.BoundaryFillInwardsFromOuterEdge(true); }, 2, 1},
        {"box toggle", [](ClassThePerimeter& p) { p.AddUserDefinedPerimeterPaversInBox(0, 0, 5999, 5999); },
         3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildLummery(6600); // 30 x 30
        const int stepsBefore = Steps.Pushes;
        const int startsBefore = Headless.Busy.Starts;
        const int stopsBefore = Headless.Busy.Stops;
        int turns = 0;
        Headless.Events.OnTurn = [&](int) {
            ++turns;
            const int count = Perimeter().GetPaverCount();
            EXPECT_TRUE(Perimeter().isToggleRunning());
            // The user asks for everything else there is while the first one waits.
            EXPECT_FALSE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(5900, 5900));
            Perimeter().BoundaryFillInwardsFromOuterEdge(false);
            Perimeter().PrepareForBoundaryFill();
            Perimeter().EndOfBoundaryFill();
            EXPECT_FALSE(Perimeter().AddUserDefinedPerimeterPaversInBox(0, 0, 5999, 5999));
            EXPECT_FALSE(Perimeter().AddUserDefinedPerimeterPaversInCircle(3000, 3000, 3000, 5000));
            EXPECT_EQ(Perimeter().GetPaverCount(), count);
        };
        c.Run(Perimeter());
        Headless.Events.OnTurn = nullptr;
        Headless.Surface.Calls.clear();

        EXPECT_EQ(turns, c.Turns);
        EXPECT_EQ(Steps.Pushes - stepsBefore, c.UndoSteps);
        EXPECT_EQ(Added().size(), 900U);
        EXPECT_EQ(Excluded(), AllCells(30, 30));
        EXPECT_TRUE(Headless.Dialogs.Shown().empty());
        EXPECT_EQ(Headless.Busy.Starts - startsBefore, Headless.Busy.Stops - stopsBefore);
        EXPECT_FALSE(Perimeter().isToggleRunning());
    }
    // Once everything is done, the next fill runs.
    BuildLummery(2200);
    EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(0, 0));
    EXPECT_EQ(Added().size(), 100U);
}

TEST_F(BoundaryFillTest, UndoWhileAFillWaitsStopsTheFillCleanly)
{
    struct Case
    {
        const char* Name;
        std::function<void(ClassThePerimeter&)> Run;
        std::function<bool(int added)> UndoNow;
    };
    constexpr int HalfTheGrid = 45 * 91;
    const Case cases[] = {
        {"flood fill at its first turn",
         [](ClassThePerimeter& p) { EXPECT_TRUE(p.BoundaryFillUserDefinedPerimeterPaversFromXY(0, 0)); },
         [](int) { return true; }},
        {"inwards fill before its second region",
         [](ClassThePerimeter& p) { p.BoundaryFillInwardsFromOuterEdge(false); },
         [](int added) { return added == HalfTheGrid; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildLummery(20000); // 91 x 91
        // A wall down the middle makes two regions of 45 columns for the fill inwards.
        Exclude(Column(45, 0, 90));
        World.CurrentProblem.ClearUndo();
        const CellSet before = Excluded();
        const int startsBefore = Headless.Busy.Starts;
        const int stopsBefore = Headless.Busy.Stops;
        int undoneAtTurn = 0;
        int lastTurn = 0;
        Headless.Events.OnTurn = [&](int turn) {
            lastTurn = turn;
            Headless.Surface.Calls.clear();
            if (undoneAtTurn == 0 && c.UndoNow(Perimeter().GetPaverCount() - Marked)) {
                World.CurrentProblem.PopUndo();
                undoneAtTurn = turn;
            }
        };
        c.Run(Perimeter());
        Headless.Events.OnTurn = nullptr;
        Headless.Surface.Calls.clear();

        // The undo took back the region being filled; nothing was added after it, and no turn came.
        ASSERT_GT(undoneAtTurn, 0);
        EXPECT_EQ(lastTurn, undoneAtTurn);
        EXPECT_EQ(Excluded(), before);
        EXPECT_TRUE(Headless.Dialogs.Shown().empty());
        EXPECT_EQ(Headless.Busy.Starts - startsBefore, Headless.Busy.Stops - stopsBefore);
        EXPECT_FALSE(Perimeter().isToggleRunning());

        // The next fill makes a fresh map and fills as usual.
        Headless.Events.OnTurn = [&](int) { Headless.Surface.Calls.clear(); };
        EXPECT_TRUE(Perimeter().BoundaryFillUserDefinedPerimeterPaversFromXY(0, 0));
        Headless.Events.OnTurn = nullptr;
        Headless.Surface.Calls.clear();
        EXPECT_EQ(Excluded().size(), before.size() + HalfTheGrid);
    }
}

// ---- circles -----------------------------------------------------------------------------------------

TEST_F(BoundaryFillTest, CircleTakesTheCellsWithOneToThreeCornersWithinItsRadius)
{
    struct Case
    {
        const char* Name;
        int32_t CentreX, CentreY, Diameter;
        Cells Expected; // rows top to bottom, each left to right
    };
    // On a 5 x 5 grid of 750 mm cells; the middle cell's corners lie 530.33 mm from its centre.
    const Case cases[] = {
        // A radius of 750 about a grid corner runs through four cell corners; the cells that only
        // touch the line at such a corner are taken on every side alike.
        {"through cell corners",
         1500,
         1500,
         1500,
         {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}}},
        {"inside the middle cell", 1875, 1875, 1000, {}},
        // 1061 / 2 = 530.5 goes to 530, short of the corners.
        {"radius rounded half to even", 1875, 1875, 1061, {}},
        {"just round the middle cell",
         1875,
         1875,
         1062,
         {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}},
        {"reaching off the grid", 0, 0, 1500, {{0, 0}, {1, 0}, {0, 1}}},
        {"wholly off the grid", -3000, 1000, 1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildEssolt(5);
        Boundary().ClearAllCircles();
        const int32_t index = Boundary().AddNewCircleBoundary(c.Diameter, c.CentreX, c.CentreY);
        const int stepsBefore = Steps.Pushes;
        const int startsBefore = Headless.Busy.Starts;
        const int redrawsBefore = Redraws();
        World.TheSolution.FlagHandler.DataHasBeenSaved();

        Perimeter().PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);

        EXPECT_EQ(Added(), c.Expected);
        EXPECT_EQ(Boundary().GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(index),
                  static_cast<int16_t>(c.Expected.size()));
        EXPECT_EQ(Steps.Pushes, stepsBefore);
        EXPECT_EQ(Headless.Busy.Starts, startsBefore + 1);
        EXPECT_EQ(Headless.Busy.Stops, Headless.Busy.Starts);
        EXPECT_EQ(Redraws(), redrawsBefore + 1);
        EXPECT_TRUE(World.TheSolution.FlagHandler.IsDataChanged());
    }
}

TEST_F(BoundaryFillTest, PlacingEveryCircleTakesNoStepAndAnIndexThatNamesNoCircleDoesNothing)
{
    BuildEssolt(7);
    // The first two overlap.
    Boundary().AddNewCircleBoundary(1500, 2000, 2000);
    Boundary().AddNewCircleBoundary(1500, 2600, 2000);
    Boundary().AddNewCircleBoundary(1000, 2500, 4000);
    for (const int32_t index : {0, -1, 4, std::numeric_limits<int32_t>::max()}) {
        Perimeter().PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);
    }
    EXPECT_EQ(Steps.Pushes, 0);
    EXPECT_EQ(Headless.Busy.Starts, 0);
    EXPECT_TRUE(Added().empty());

    Perimeter().PlaceUserDefinedPerimeterPaversOnAllCirclesBoundary();
    EXPECT_EQ(Steps.Pushes, 0);
    EXPECT_EQ(Headless.Busy.Starts, 3);
    int recorded = 0;
    for (int32_t index = 1; index <= 3; ++index) {
        const int count = Boundary().GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(index);
        EXPECT_GT(count, 0) << index;
        recorded += count;
    }
    // A cell both overlapping circles cut is excluded once and recorded by both.
    const Cells added = Added();
    EXPECT_EQ(CellSet(added.begin(), added.end()).size(), added.size());
    EXPECT_GT(recorded, static_cast<int>(added.size()));
}

// ---- the polygon's line --------------------------------------------------------------------------------

TEST_F(BoundaryFillTest, RectangleOnGridLinesTakesTheCellsOnBothSidesOfEachEdge)
{
    BuildEssolt(7);
    // Columns and rows 2 to 4 inside.
    SetPolygon({1500, 3750, 3750, 1500}, {1500, 1500, 3750, 3750}, BoundaryFinished);
    World.TheSolution.FlagHandler.DataHasBeenSaved();
    const int redrawsBefore = Redraws();

    Perimeter().PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();

    // Edge by edge, each cell once, in the order the edges first take it.
    EXPECT_EQ(Added(), Join({Row(1, 1, 5),
                             Row(2, 1, 5),
                             {{4, 3}, {5, 3}, {4, 4}, {5, 4}, {4, 5}, {5, 5}},
                             {{1, 4}, {2, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 5}},
                             {{1, 3}, {2, 3}}}));
    EXPECT_EQ(Steps.Pushes, 0);
    EXPECT_EQ(Redraws(), redrawsBefore + 1);
    EXPECT_EQ(Headless.Busy.Stops, 1);
    EXPECT_TRUE(World.TheSolution.FlagHandler.IsDataChanged());

    // A new design: fill from the border without a word, then the line gives its cells back. The
    // line's cells on the outer side of the edges are given back with the rest.
    Perimeter().BoundaryFillInwardsFromOuterEdge(true);
    EXPECT_EQ(Excluded(), Minus(AllCells(7, 7), {{3, 3}}));
    Boundary().ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    const Cells outside = Ring(0, 6);
    EXPECT_EQ(Excluded(), CellSet(outside.begin(), outside.end()));
    EXPECT_TRUE(Headless.Dialogs.Shown().empty());
}

TEST_F(BoundaryFillTest, PolygonLinePlacementFollowsThePolygonsState)
{
    struct Case
    {
        const char* Name;
        std::vector<float> Xs, Ys;
        int32_t State;
        Cells Expected;
        bool Finishes; // redraws and marks the design changed
    };
    const Case cases[] = {
        // A triangle inside the middle cell: no edge takes a cell, the cell is taken for the whole.
        {"inside one cell", {800, 1400, 1000}, {800, 900, 1400}, BoundaryFinished, {{1, 1}}, true},
        // A triangle from corner to corner: each edge along a grid line or a diagonal.
        {"corner to corner",
         {0, 1500, 0},
         {0, 0, 1500},
         BoundaryFinished,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}},
         true},
        {"still being drawn", {800, 1400, 1000}, {800, 900, 1400}, BoundaryIncomplete, {}, true},
        {"no vertices", {}, {}, BoundaryFinished, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildEssolt(3);
        SetPolygon(c.Xs, c.Ys, c.State);
        const int stepsBefore = Steps.Pushes;
        const int redrawsBefore = Redraws();
        World.TheSolution.FlagHandler.DataHasBeenSaved();

        Perimeter().PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();

        EXPECT_EQ(Added(), c.Expected);
        EXPECT_EQ(Steps.Pushes, stepsBefore);
        EXPECT_EQ(Redraws() - redrawsBefore, c.Finishes ? 1 : 0);
        EXPECT_EQ(World.TheSolution.FlagHandler.IsDataChanged(), c.Finishes);
    }
}

double DistanceToSegment(double px, double py, double xs, double ys, double xe, double ye)
{
    const double dx = xe - xs;
    const double dy = ye - ys;
    const double lengthSquared = dx * dx + dy * dy;
    const double t =
        lengthSquared > 0 ? std::clamp(((px - xs) * dx + (py - ys) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(px - (xs + t * dx), py - (ys + t * dy));
}

bool StrictlyInside(double px, double py, const std::vector<float>& xs, const std::vector<float>& ys)
{
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const std::size_t j = (i + 1) % xs.size();
        if (DistanceToSegment(px, py, xs[i], ys[i], xs[j], ys[j]) < 1e-3) {
            return false;
        }
    }
    return support::InsidePolygon(px, py, xs, ys);
}

TEST_F(BoundaryFillTest, GeneratedPolygonsKeepTheFillInwardsOutOfTheirInside)
{
    struct Design
    {
        int32_t Family;
        support::EntryNumbers Used;
        int32_t Width, Height;
    };
    const Design designs[] = {
        {FamilyEssolt, {9}, 5390, 5390}, // 7 x 7 cells of 750
        {FamilyEssolt, {4}, 2000, 2000}, // 6 x 3 cells of 300 x 600
        {FamilyLummery, {1}, 2200, 2200} // 10 x 10 cells of 200
    };
    std::mt19937 rng(1105);
    int tested = 0;
    for (int round = 0; round < 450; ++round) {
        const Design& design = designs[static_cast<std::size_t>(round) % std::size(designs)];
        const int mode = (round / 3) % 3;
        Build(design.Family, design.Used, design.Width, design.Height);
        std::vector<float> xs;
        std::vector<float> ys;
        for (const auto& [x, y] : support::RandomOutline(rng, Grid, mode)) {
            xs.push_back(x);
            ys.push_back(y);
        }
        if (!support::IsSimpleAroundTheMiddle(xs, ys)) {
            continue;
        }
        ++tested;
        SetPolygon(xs, ys, BoundaryFinished);
        Perimeter().PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
        const CellSet line = PolygonCells();
        Perimeter().BoundaryFillInwardsFromOuterEdge(true);
        Headless.Surface.Calls.clear();

        const CellSet excluded = Excluded();
        for (int32_t c = 0; c < Grid.HCount; ++c) {
            for (int32_t r = 0; r < Grid.VCount; ++r) {
                const double cx = (c + 0.5) * Grid.CellWidth;
                const double cy = (r + 0.5) * Grid.CellHeight;
                if (StrictlyInside(cx, cy, xs, ys) && !line.contains({c, r})) {
                    ASSERT_FALSE(excluded.contains({c, r}))
                        << "round " << round << " mode " << mode << " cell " << c << "," << r;
                }
            }
        }
    }
    EXPECT_GT(tested, 250);
    EXPECT_TRUE(Headless.Dialogs.Shown().empty());
}

} // namespace
