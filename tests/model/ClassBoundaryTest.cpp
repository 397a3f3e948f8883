// The boundaries over the perimeter grid: the snap tolerance, drawing and closing the polygon, the
// rectangle, the hit tests, vertex edits, recorded cells and giving them back, the circles, the
// design-file accessors with their shared cursor, and the undo slots.

#include "model/ClassBoundary.h"

#include "layout/ClassTheSolution.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassFlagHandler.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Prints a point as (X, Y) so failing comparisons of Points lists show coordinates.
void PrintTo(const BoundaryXY& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace {

// Both messages are compared word for word with the text ClassBoundary hands back, so a change to
// either there must be made here too.
const std::string TooFewPoints = "A boundary must contain a minimum of three perimeter points";
const std::string LinesCross = "One or more lines in this boundary design cross over each other";

using Points = std::vector<BoundaryXY>;

// The rectangle AddNewSquareBoundary (2000, 1000, 2250, 2250) places on a 4500 mm grid.
const Points CentredRectangle = {{1250, 1750}, {3250, 1750}, {3250, 2750}, {1250, 2750}};

// Each test gets a fresh headless platform, problem and perimeter; the boundary under test is the
// one the perimeter owns, so the cells it excludes appear in the perimeter's paver list.
class ClassBoundaryTest : public ::testing::Test
{
protected:
    // Essolt's 750 x 750 stone on a 770 mm module: 4620 mm give 6 cells, a 4500 mm grid and a snap
    // tolerance of 31.5 mm.
    void BuildGrid(int32_t widthInMM = 4620, int32_t heightInMM = 4620)
    {
        // DefineDesign must succeed or the grid and tolerance below mean nothing; NewPerimeter
        // then rebuilds the perimeter for the new size. Calling BuildGrid again within a test
        // replaces the grid, which some tests use to start a new perimeter.
        ASSERT_TRUE(support::DefineDesign(Problem, FamilyEssolt, {9}, widthInMM, heightInMM));
        Perimeter.NewPerimeter();
    }

    // Pairs the parallel x and y lists into points in vertex order.
    Points Vertices() const
    {
        std::vector<float> xs;
        std::vector<float> ys;
        Boundary.GetPolyBoundaryVerticeList(xs, ys);
        Points points;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            points.push_back({xs[i], ys[i]});
        }
        return points;
    }

    // Walks the polygon's recorded cells through the shared cursor until the first false;
    // duplicate records are kept.
    Points PolygonCells()
    {
        Points points;
        Boundary.GotoFirstPolyBoundaryUserDefinedPerimeterPaverList();
        BoundaryXY p;
        while (Boundary.GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(p.X, p.Y)) {
            points.push_back(p);
        }
        return points;
    }

    // Walks one circle's recorded cells the same way; the circle index counts from 1.
    Points CircleCells(int32_t circle)
    {
        Points points;
        Boundary.GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(circle);
        BoundaryXY p;
        while (Boundary.GetNextCircleBoundaryUserDefinedPerimeterPaverListItem(circle, p.X, p.Y)) {
            points.push_back(p);
        }
        return points;
    }

    // The excluded cells of the perimeter, in list order.
    Points ExcludedCells()
    {
        Points points;
        Perimeter.GotoFirstPaver();
        int32_t x = 0;
        int32_t y = 0;
        int16_t w = 0;
        int16_t h = 0;
        int32_t kind = 0;
        while (Perimeter.GetNextPaver(x, y, w, h, kind)) {
            if (kind == PaverKindUserDefinedPerimeter) {
                points.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        return points;
    }

    // Only the first output of ReadPolyBoundaryData is the tolerance; it starts at -1 so a read
    // that left it alone would not pass for 0.
    float Tolerance() const
    {
        float p = -1;
        int32_t bcs = 0;
        int32_t ppw = 0;
        int32_t pph = 0;
        Boundary.ReadPolyBoundaryData(p, bcs, ppw, pph);
        return p;
    }

    // Puts the vertices straight into the list and marks the polygon finished, skipping the
    // closing and crossing checks of WriteVertice, so any shape can be set up, invalid ones
    // included.
    void DrawPolygon(const Points& points)
    {
        for (const BoundaryXY& p : points) {
            Boundary.WriteNewPolyBoundaryVerticeItem(p.X, p.Y);
        }
        Boundary.setPolyBoundaryState(BoundaryFinished);
    }

    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation Sibling{SiblingOperationNew};
    ClassTheProblem Problem{Bundle, Sibling};
    ClassFlagHandler Flags;
    bool ThinClient = false;
    ClassThePerimeter Perimeter{Bundle, Problem, Flags, ThinClient};
    ClassBoundary& Boundary = Perimeter.Boundary;
};

// ---- the snap tolerance -------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, SnapToleranceIsSevenThousandthsOfTheGridsLargerSide)
{
    // Before any design the tolerance is zero.
    EXPECT_EQ(Tolerance(), 0.0F);
    struct Case
    {
        int32_t Width, Height;
        float Tolerance;
    };
    // The tolerance is 0.007 of the larger grid side: 5390 mm gives seven 770 mm cells, a 5250 mm
    // side and 36.75, whichever way round width and height are.
    const Case cases[] = {
        {4620, 4620, 31.5F},  // 4500 x 4500
        {2310, 2310, 15.75F}, // 2250 x 2250
        {5390, 2310, 36.75F}, // 5250 x 2250
        {2310, 5390, 36.75F},
    };
    for (const Case& c : cases) {
        BuildGrid(c.Width, c.Height);
        EXPECT_EQ(Tolerance(), c.Tolerance) << c.Width << " x " << c.Height;
    }
    // Without a definition there is no grid: hits need an exact match.
    Problem.NewProblem();
    Perimeter.NewPerimeter();
    EXPECT_EQ(Tolerance(), 0.0F);
}

// ---- drawing and closing the polygon ------------------------------------------------------------

TEST_F(ClassBoundaryTest, ClicksAddVerticesUntilOneNearVertexOneClosesThePolygon)
{
    // One click and the code WriteVertice must return: 0 for a stored vertex, 1 for a close onto
    // vertex 1, and 2 for a closing click whose polygon has crossing edges.
    struct Click
    {
        float X, Y;
        int32_t Result;
    };
    struct Case
    {
        std::vector<Click> Clicks;
        Points Vertices;
        std::string Error;
    };
    // The second case shows the test is a square, not a circle: (131.5, 68.5) is 31.5 off on each
    // axis, about 44.5 mm away in a straight line, and still closes.
    const Case cases[] = {
        // Closed within the tolerance of vertex 1; the closing click is not stored.
        {{{100, 100, 0}, {600, 100, 0}, {600, 500, 0}, {120, 90, 1}},
         {{100, 100}, {600, 100}, {600, 500}},
         ""},
        {{{100, 100, 0}, {600, 100, 0}, {600, 500, 0}, {131.5F, 68.5F, 1}},
         {{100, 100}, {600, 100}, {600, 500}},
         ""},
        // Just beyond the tolerance: a fourth vertex.
        {{{100, 100, 0}, {600, 100, 0}, {600, 500, 0}, {140, 100, 0}},
         {{100, 100}, {600, 100}, {600, 500}, {140, 100}},
         ""},
        // Near vertex 1 before there are three vertices: simply a new vertex.
        {{{100, 100, 0}, {110, 110, 0}, {600, 500, 0}}, {{100, 100}, {110, 110}, {600, 500}}, ""},
        // The bow-tie closes onto crossing lines.
        {{{0, 0, 0}, {1000, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}, {10, -10, 2}},
         {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}},
         LinesCross},
    };
    BuildGrid();
    ASSERT_EQ(Tolerance(), 31.5F);
    for (const Case& c : cases) {
        // ClearAllPolys leaves the state not started, so each case sets it back to incomplete
        // before its clicks.
        Boundary.ClearAllPolys(false);
        Boundary.setPolyBoundaryState(BoundaryIncomplete);
        std::string error;
        for (const Click& click : c.Clicks) {
            EXPECT_EQ(Boundary.WriteVertice(click.X, click.Y, error), click.Result)
                << click.X << ", " << click.Y;
        }
        EXPECT_EQ(Vertices(), c.Vertices);
        EXPECT_EQ(error, c.Error);
        // The caller decides the state.
        EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryIncomplete);
    }
    // The reasons are handed to the caller; the boundary shows no box itself.
    EXPECT_TRUE(Headless.Dialogs.Shown().empty());
    EXPECT_TRUE(Headless.Dialogs.AllMet());
}

TEST_F(ClassBoundaryTest, ValidationNamesWhatIsWrongAndLeavesTheTextAloneOnAValidPolygon)
{
    struct Case
    {
        Points Vertices;
        bool Valid;
        std::string Error;
    };
    // In the five-vertex case the third edge meets y = 0 at x 666.7 and the fourth at x 333.3,
    // both inside the first edge from 0 to 1000.
    const Case cases[] = {
        {{}, false, TooFewPoints},
        {{{0, 0}, {100, 0}}, false, TooFewPoints},
        {{{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, false, LinesCross},
        // The third and fourth edges both cut across the first.
        {{{0, 0}, {1000, 0}, {1000, 1000}, {500, -500}, {0, 1000}}, false, LinesCross},
        {{{100, 100}, {600, 100}, {600, 500}}, true, "untouched"},
        {CentredRectangle, true, "untouched"},
    };
    // The error starts as untouched so the valid cases show validation leaving the text as it was.
    for (const Case& c : cases) {
        Boundary.ClearAllPolys(false);
        DrawPolygon(c.Vertices);
        std::string error = "untouched";
        EXPECT_EQ(Boundary.ValidateCurrentPolyBoundaryList(error), c.Valid) << c.Vertices.size();
        EXPECT_EQ(error, c.Error);
    }
}

TEST_F(ClassBoundaryTest, FullVertexListRefusesTheNextClick)
{
    // i % 1000 and i / 1000 spread the 32767 vertices over a block 1000 wide, no two alike; with
    // no grid built the tolerance is zero.
    for (int32_t i = 0; i < ClassBoundary::ListCapacity; ++i) {
        Boundary.WriteNewPolyBoundaryVerticeItem(static_cast<float>(i % 1000), static_cast<float>(i / 1000));
    }
    std::string error;
    // The click is far from vertex 1 at (0, 0), so it can only be a new vertex, and the full list
    // refuses it with the message below.
    EXPECT_EQ(Boundary.WriteVertice(5000, 5000, error), WriteVerticeInvalid);
    EXPECT_EQ(error, "A boundary cannot hold more than 32767 perimeter points");
    EXPECT_EQ(Boundary.NumberOfPolyBoundaryVertices(), 32767);
    // Inserting on edge (1, 2) of a full list adds nothing either.
    Boundary.InsertNewPolyBoundaryVertice(1, 1, 1, 2);
    EXPECT_EQ(Boundary.NumberOfPolyBoundaryVertices(), 32767);
}

// ---- the rectangle ------------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, RectangleIsCentredWhenItFitsAndPlacedAtTheTopLeftOtherwise)
{
    struct Case
    {
        int32_t Width, Height, CentreX, CentreY;
        Points Vertices;
    };
    // The rectangle is centred on the point when it fits inside the 4500 mm grid, an edge on 0 or
    // 4500 counting as inside; otherwise its top-left corner goes to (1, 1) on both axes. 1001
    // wide at 500 would start at -0.5 and moves; 1000 wide at x 4001 would end at 4501 and moves
    // although its y fits.
    const Case cases[] = {
        {2000, 1000, 2250, 2250, CentredRectangle},
        {2000, 1000, 500, 500, {{1, 1}, {2001, 1}, {2001, 1001}, {1, 1001}}},
        {4500, 4500, 2250, 2250, {{0, 0}, {4500, 0}, {4500, 4500}, {0, 4500}}},
        {1001, 1000, 500, 500, {{1, 1}, {1002, 1}, {1002, 1001}, {1, 1001}}},
        {1001,
         1001,
         2250,
         2250,
         {{1749.5F, 1749.5F}, {2750.5F, 1749.5F}, {2750.5F, 2750.5F}, {1749.5F, 2750.5F}}},
        {1000, 1000, 4001, 2250, {{1, 1}, {1001, 1}, {1001, 1001}, {1, 1001}}},
    };
    BuildGrid();
    for (const Case& c : cases) {
        // AddNewSquareBoundary returns false in every case here, and the polygon is finished at
        // once.
        EXPECT_FALSE(Boundary.AddNewSquareBoundary(c.Width, c.Height, c.CentreX, c.CentreY));
        EXPECT_EQ(Vertices(), c.Vertices) << c.Width << " x " << c.Height << " at " << c.CentreX;
        EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryFinished);
    }
}

TEST_F(ClassBoundaryTest, NewRectangleGivesTheOldPolygonsCellsBack)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    ASSERT_EQ(ExcludedCells(), (Points{{750, 1500}}));
    // The values 7 and 8 are written so that their reset to 0 by the new rectangle shows.
    Boundary.WritePolyBoundaryData(31.5F, BoundaryFinished, 7, 8);

    // A new rectangle gives back and forgets the cell the old polygon recorded, and the state
    // stays finished.
    Boundary.AddNewSquareBoundary(1000, 1000, 1000, 1000);
    EXPECT_TRUE(ExcludedCells().empty());
    EXPECT_TRUE(PolygonCells().empty());
    float p = 0;
    int32_t bcs = 0;
    int32_t ppw = -1;
    int32_t pph = -1;
    Boundary.ReadPolyBoundaryData(p, bcs, ppw, pph);
    EXPECT_EQ(bcs, BoundaryFinished);
    EXPECT_EQ(ppw, 0);
    EXPECT_EQ(pph, 0);
}

// ---- hit tests ----------------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, VertexHitTestFindsTheFirstVertexWithinTheToleranceSquare)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    struct Case
    {
        int32_t X, Y;
        bool Hit;
        int16_t Index;
    };
    // The square around each vertex reaches 31.5 each way: 1281 and 1219 are 31 off and hit vertex
    // 1, while 1282 and 1718 are 32 off and miss. Vertices count from 1, and a miss on a finished
    // polygon leaves the index as it was.
    const Case cases[] = {
        {1250, 1750, true, 1}, {1281, 1781, true, 1},  {1219, 1719, true, 1},  {3220, 2719, true, 3},
        {1250, 2750, true, 4}, {1282, 1750, false, 9}, {1250, 1718, false, 9}, {2250, 2250, false, 9},
    };
    for (const Case& c : cases) {
        int16_t index = 9;
        EXPECT_EQ(Boundary.isVerticeOnPolyBoundaryVertice(c.X, c.Y, index), c.Hit) << c.X << ", " << c.Y;
        EXPECT_EQ(index, c.Index) << c.X << ", " << c.Y;
    }
    // Only a finished polygon is hit; otherwise the index is cleared.
    Boundary.setPolyBoundaryState(BoundaryIncomplete);
    int16_t index = 9;
    EXPECT_FALSE(Boundary.isVerticeOnPolyBoundaryVertice(1250, 1750, index));
    EXPECT_EQ(index, 0);
}

TEST_F(ClassBoundaryTest, EdgeHitTestAnswersTheFirstEdgeWithinTheToleranceAlongAnAxis)
{
    BuildGrid();
    struct Case
    {
        Points Polygon;
        int32_t X, Y;
        bool Hit;
        int16_t Ai, Bi;
    };
    const Points triangle = {{0, 0}, {1000, 500}, {0, 1000}};
    // (2000, 1781) is 31 below the top edge and hits, while 1782 misses, and a miss on a finished
    // polygon clears both indexes to 0. The triangle's first edge runs from (0, 0) to (1000, 500),
    // so it is at y 250 where x is 500.
    const Case cases[] = {
        {CentredRectangle, 2000, 1750, true, 1, 2},
        {CentredRectangle, 2000, 1781, true, 1, 2},
        {CentredRectangle, 2000, 1782, false, 0, 0},
        {CentredRectangle, 3250, 2000, true, 2, 3},
        {CentredRectangle, 2000, 2750, true, 3, 4},
        {CentredRectangle, 1250, 2000, true, 4, 1}, // the closing edge
        {CentredRectangle, 1281, 2000, true, 4, 1},
        {CentredRectangle, 1250, 1750, true, 1, 2}, // a corner belongs to the first edge tested
        {CentredRectangle, 2250, 2250, false, 0, 0},
        // A shallow edge is measured along y: 30 mm above it hits, 34 mm misses although the
        // perpendicular distance is only 30.4 mm.
        {triangle, 500, 280, true, 1, 2},
        {triangle, 500, 284, false, 0, 0},
    };
    for (const Case& c : cases) {
        Boundary.ClearAllPolys(false);
        DrawPolygon(c.Polygon);
        int16_t ai = 9;
        int16_t bi = 9;
        EXPECT_EQ(Boundary.isVerticeOnPolyBoundaryLine(c.X, c.Y, ai, bi), c.Hit) << c.X << ", " << c.Y;
        EXPECT_EQ(ai, c.Ai) << c.X << ", " << c.Y;
        EXPECT_EQ(bi, c.Bi) << c.X << ", " << c.Y;
    }
    // An unfinished polygon is not hit, and the edge is left as it was.
    Boundary.setPolyBoundaryState(BoundaryIncomplete);
    int16_t ai = 9;
    int16_t bi = 9;
    EXPECT_FALSE(Boundary.isVerticeOnPolyBoundaryLine(500, 0, ai, bi));
    EXPECT_EQ(ai, 9);
    EXPECT_EQ(bi, 9);
}

TEST_F(ClassBoundaryTest, SegmentCrossesTheFinishedPolygonOnlyThroughAnEdge)
{
    BuildGrid();
    DrawPolygon(CentredRectangle);
    struct Case
    {
        int32_t Xs, Ys, Xe, Ye;
        bool Crosses;
    };
    // Only a segment crossing an edge counts: one wholly inside the rectangle or wholly outside it
    // does not, and the closing edge from vertex 4 to vertex 1 takes part like the others.
    const Case cases[] = {
        {2000, 1000, 2000, 2000, true}, // through the top edge
        {1000, 2000, 1500, 2000, true}, // through the closing edge
        {1500, 2000, 3000, 2500, false},
        {0, 0, 1000, 1000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Boundary.CheckForIntersection(c.Xs, c.Ys, c.Xe, c.Ye), c.Crosses) << c.Xs << ", " << c.Ys;
    }
    // An unfinished polygon reports no crossing, even for the segment that crossed above.
    Boundary.setPolyBoundaryState(BoundaryIncomplete);
    EXPECT_FALSE(Boundary.CheckForIntersection(2000, 1000, 2000, 2000));
}

// ---- vertex edits -------------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, InsertingOnAnEdgePutsThePointBetweenItsEnds)
{
    const Points square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const BoundaryXY p{50, 50};
    struct Case
    {
        int16_t Ai, Bi;
        Points Expected;
    };
    // (Ai, Bi) is an edge as the hit test gives it, vertices counted from 1: (1, 2) puts the point
    // second, (2, 3) third, and the closing edge (4, 1) last.
    const Case cases[] = {
        {4, 1, {square[0], square[1], square[2], square[3], p}},
        {2, 3, {square[0], square[1], p, square[2], square[3]}},
        {1, 2, {square[0], p, square[1], square[2], square[3]}},
        // Edges the hit test never answers change nothing.
        {0, 0, square},
        {5, 1, square},
        {2, 9, square},
        {-1, 1, square},
    };
    for (const Case& c : cases) {
        Boundary.ClearAllPolys(false);
        DrawPolygon(square);
        Boundary.InsertNewPolyBoundaryVertice(p.X, p.Y, c.Ai, c.Bi);
        EXPECT_EQ(Vertices(), c.Expected) << c.Ai << ", " << c.Bi;
    }
}

TEST_F(ClassBoundaryTest, DeletingAndMovingVerticesKeepTheOthersInOrder)
{
    const Points square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case
    {
        int16_t Index;
        Points AfterDelete;
        Points AfterUpdate;
    };
    // Indexes count from 1; deleting closes the gap, updating replaces in place, and 0 or 5 on
    // four vertices changes nothing.
    const Case cases[] = {
        {1, {square[1], square[2], square[3]}, {{7, -8}, square[1], square[2], square[3]}},
        {3, {square[0], square[1], square[3]}, {square[0], square[1], {7, -8}, square[3]}},
        {4, {square[0], square[1], square[2]}, {square[0], square[1], square[2], {7, -8}}},
        {0, square, square},
        {5, square, square},
    };
    for (const Case& c : cases) {
        Boundary.ClearAllPolys(false);
        DrawPolygon(square);
        Boundary.DeletePolyBoundaryVertice(c.Index);
        EXPECT_EQ(Vertices(), c.AfterDelete) << c.Index;
        Boundary.ClearAllPolys(false);
        DrawPolygon(square);
        Boundary.UpdatePolyBoundaryVertice(c.Index, 7, -8);
        EXPECT_EQ(Vertices(), c.AfterUpdate) << c.Index;
    }
}

TEST_F(ClassBoundaryTest, DraggingThePolygonMovesTheVerticesButNotTheRecordedCells)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    // The backup holds the vertices; the recorded cell list stays the same through both the drag
    // and the restore.
    Boundary.BackupCurrentPolyBoundary();

    // Every vertex moves by (100, -250), so (1250, 1750) becomes (1350, 1500).
    Boundary.OffsetAllPolyBoundaryVertices(100, -250);
    EXPECT_EQ(Vertices(), (Points{{1350, 1500}, {3350, 1500}, {3350, 2500}, {1350, 2500}}));
    EXPECT_EQ(PolygonCells(), (Points{{750, 1500}}));

    Boundary.RestoreBackupPolyBoundary();
    EXPECT_EQ(Vertices(), CentredRectangle);
    EXPECT_EQ(PolygonCells(), (Points{{750, 1500}}));
}

// ---- recorded cells of the polygon --------------------------------------------------------------

TEST_F(ClassBoundaryTest, PolygonRecordsEveryCellAndGivesEachBackOnce)
{
    BuildGrid();
    Perimeter.AddNewUserDefinedPerimeterPaver(1500, 1500, 750, 750); // excluded before the polygon
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(1500, 1500, 750, 750);
    Perimeter.AddNewUserDefinedPerimeterPaver(3000, 3000, 750, 750); // not the polygon's

    // The polygon's list keeps every record, the duplicate included, while the perimeter holds
    // each excluded cell once: (1500, 1500) was excluded already and (750, 1500) is added only the
    // first time.
    EXPECT_EQ(PolygonCells(), (Points{{750, 1500}, {750, 1500}, {1500, 1500}}));
    EXPECT_EQ(ExcludedCells(), (Points{{1500, 1500}, {750, 1500}, {3000, 3000}}));

    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    EXPECT_TRUE(PolygonCells().empty());
    // The cell excluded before the polygon was recorded too, and is freed with the rest.
    EXPECT_EQ(ExcludedCells(), (Points{{3000, 3000}}));
    // Five pavers remain: the one excluded cell that was not the polygon's, plus four of other
    // kinds.
    EXPECT_EQ(Perimeter.GetPaverCount(), 5);
}

TEST_F(ClassBoundaryTest, GivingPolygonCellsBackNeverTakesAFrameBlock)
{
    BuildGrid();
    DrawPolygon(CentredRectangle);
    // (0, 4500) is the corner of the bottom frame block too; the cell record comes after it.
    Perimeter.AddNewUserDefinedPerimeterPaver(0, 4500, 750, 750);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(0, 4500, 750, 750);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(-100, -100, 100, 4700); // the left block's corner
    // Both records land on spots already taken, so the count stays at the four other pavers plus
    // the one excluded cell.
    ASSERT_EQ(Perimeter.GetPaverCount(), 5);

    // Giving back removes only the excluded cell; the perimeter-kind paver at (0, 4500) and the
    // one at (-100, -100) stay, so the count drops by one.
    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    EXPECT_TRUE(ExcludedCells().empty());
    EXPECT_EQ(Perimeter.GetPaverCount(), 4);
    int32_t kind = -1;
    EXPECT_TRUE(Perimeter.IsPaverPresent(0, 4500, kind));
    EXPECT_EQ(kind, PaverKindPerimeter);
    EXPECT_TRUE(Perimeter.IsPaverPresent(-100, -100, kind));
}

TEST_F(ClassBoundaryTest, UnfinishedPolygonNeitherRecordsNorGivesBack)
{
    BuildGrid();
    DrawPolygon(CentredRectangle);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    Boundary.setPolyBoundaryState(BoundaryIncomplete);

    // While the polygon is incomplete a new record is neither kept nor excluded, and neither kind
    // of clearing frees or forgets the cell recorded while it was finished.
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(1500, 1500, 750, 750);
    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(true);
    EXPECT_EQ(PolygonCells(), (Points{{750, 1500}}));
    EXPECT_EQ(ExcludedCells(), (Points{{750, 1500}}));
}

TEST_F(ClassBoundaryTest, ClearingThePolygonFreesItsCellsUnlessToldToOnlyForgetThem)
{
    struct Case
    {
        bool Suppress;
        Points ExcludedAfter;
    };
    const Case cases[] = {{false, {}}, {true, {{750, 1500}, {1500, 1500}}}};
    for (const Case& c : cases) {
        BuildGrid();
        Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
        Boundary.WritePolyBoundaryData(31.5F, BoundaryFinished, 3, 4);
        Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
        Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(1500, 1500, 750, 750);

        // Either way the vertices and records are emptied, the two values written as 3 and 4 go
        // back to 0, the state returns to not started, and the 31.5 tolerance is kept.
        Boundary.ClearAllPolys(c.Suppress);
        EXPECT_EQ(ExcludedCells(), c.ExcludedAfter) << c.Suppress;
        EXPECT_TRUE(PolygonCells().empty());
        EXPECT_TRUE(Vertices().empty());
        EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryNotStarted);
        float p = 0;
        int32_t bcs = -1;
        int32_t ppw = -1;
        int32_t pph = -1;
        Boundary.ReadPolyBoundaryData(p, bcs, ppw, pph);
        EXPECT_EQ(ppw, 0);
        EXPECT_EQ(pph, 0);
        EXPECT_EQ(p, 31.5F);
    }
}

TEST_F(ClassBoundaryTest, DeletingThePolygonFreesItsCellsAndEmptiesIt)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    // Deleting frees the recorded cell as well as emptying the polygon.
    Boundary.DeletePolyBoundary();
    EXPECT_TRUE(ExcludedCells().empty());
    EXPECT_TRUE(PolygonCells().empty());
    EXPECT_EQ(Boundary.NumberOfPolyBoundaryVertices(), 0);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryNotStarted);
}

TEST_F(ClassBoundaryTest, NewPerimeterForgetsThePolygonsCellsButKeepsThePolygon)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    const int16_t circle = Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(circle, 1500, 1500, 750, 750);

    // Building a 2310 mm grid runs NewPerimeter, which drops every excluded cell and the polygon's
    // records of them but keeps its vertices; the tolerance follows the new 2250 mm grid.
    BuildGrid(2310, 2310);
    EXPECT_TRUE(ExcludedCells().empty());
    EXPECT_TRUE(PolygonCells().empty());
    EXPECT_EQ(Vertices(), CentredRectangle);
    // The circles keep theirs; placing them again is the caller's step.
    EXPECT_EQ(CircleCells(circle), (Points{{1500, 1500}}));
    EXPECT_EQ(Tolerance(), 15.75F);
}

// ---- circles ------------------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, CirclesAreNumberedInOrderAndCloseUpWhenOneIsDeleted)
{
    BuildGrid();
    // Each new circle takes the next index from 1; the arguments are the diameter and then the
    // centre's x and y, as GetCircleBoundary reads them back below.
    EXPECT_EQ(Boundary.AddNewCircleBoundary(1000, 2000, 2000), 1);
    EXPECT_EQ(Boundary.AddNewCircleBoundary(600, 1000, 1000), 2);
    EXPECT_EQ(Boundary.AddNewCircleBoundary(800, 3000, 3000), 3);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(3, 3000, 3000, 750, 750);
    EXPECT_EQ(Boundary.getNewestCircleBoundaryState(), BoundaryFinished);

    // Deleting circle 2 moves circle 3 and its recorded cell down to index 2.
    Boundary.DeleteCircleBoundary(2);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 2);
    int32_t x = 0;
    int32_t y = 0;
    int32_t d = 0;
    Boundary.GetCircleBoundary(2, x, y, d);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(y, 3000);
    EXPECT_EQ(d, 800);
    EXPECT_EQ(CircleCells(2), (Points{{3000, 3000}}));

    // Indexes outside the list change nothing and read as nothing.
    for (int32_t bad : {0, 3, -1}) {
        // After the delete only 1 and 2 exist, so 3 is out of range like 0 and -1; every write
        // ignores them and every read leaves its outputs as they were.
        Boundary.DeleteCircleBoundary(bad);
        Boundary.setCircleBoundaryDiameter(bad, 5);
        Boundary.OffsetCircleVertice(bad, 5, 5);
        Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(bad, 0, 0, 750, 750);
        Boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(bad, false);
        EXPECT_EQ(Boundary.getCircleBoundaryDiameter(bad), 0) << bad;
        EXPECT_EQ(Boundary.GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(bad), 0) << bad;
        Boundary.WriteNewCircleBoundaryData(bad, BoundaryFinished, 1, 1, 1, 1, 1);
        Boundary.WriteNewCircleBoundaryUserDefinedPerimeterPaverListItem(bad, 0, 0);
        int32_t untouched = -5;
        Boundary.GetCircleBoundary(bad, untouched, untouched, untouched);
        EXPECT_EQ(untouched, -5);
        float single = -5;
        Boundary.ReadCircleBoundaryData(bad, untouched, single, single, single, untouched, untouched);
        EXPECT_EQ(untouched, -5);
        EXPECT_EQ(single, -5);
        EXPECT_FALSE(Boundary.GetNextCircleBoundaryUserDefinedPerimeterPaverListItem(bad, single, single));
    }
    // The ignored calls added no circle and excluded no cell.
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 2);
    EXPECT_EQ(ExcludedCells(), (Points{{3000, 3000}}));

    // Deleting index 1 twice removes both circles, since each delete closes the list up.
    Boundary.DeleteCircleBoundary(1);
    Boundary.DeleteCircleBoundary(1);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 0);
    EXPECT_EQ(Boundary.getNewestCircleBoundaryState(), BoundaryNotStarted);
    // Deleting a circle does not give its cells back.
    EXPECT_EQ(ExcludedCells(), (Points{{3000, 3000}}));
}

TEST_F(ClassBoundaryTest, CircleLineIsHitWithinHalfTheToleranceOfTheRadius)
{
    BuildGrid(); // tolerance 31.5
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.AddNewCircleBoundary(1000, 2400, 2000); // overlaps the first
    struct Case
    {
        int32_t X, Y;
        bool Hit;
        int16_t Index;
    };
    // A point hits when twice its distance from the centre lies within the tolerance of the
    // diameter, 968.5 to 1031.5 for a 1000 mm circle. The two circles of radius 500, centres 400
    // apart, cross at x 2200, y 2000 plus or minus 458.26, so (2200, 2458) lies on both. A miss
    // leaves the index as it was.
    const Case cases[] = {
        {2515, 2000, true, 1},  // twice the distance is 1030 <= 1031.5
        {2485, 2000, true, 1},  // 970 >= 968.5
        {2516, 2000, false, 9}, // 1032
        {2484, 2000, false, 9}, // 968
        {2000, 2500, true, 1},
        {2000, 1500, true, 1},
        {2900, 2000, true, 2},
        {2000, 2000, false, 9}, // the centre is not the line
        // Where the two lines cross, the lower index is answered.
        {2200, 2000 + 458, true, 1},
    };
    for (const Case& c : cases) {
        int16_t index = 9;
        EXPECT_EQ(Boundary.isVerticeOnAnyCircleBoundary(c.X, c.Y, index), c.Hit) << c.X << ", " << c.Y;
        EXPECT_EQ(index, c.Index) << c.X << ", " << c.Y;
    }
    // A circle that is not finished takes no part.
    Boundary.setLastCircleBoundaryState(BoundaryIncomplete);
    int16_t index = 9;
    EXPECT_FALSE(Boundary.isVerticeOnAnyCircleBoundary(2900, 2000, index));
    EXPECT_EQ(index, 9);
}

TEST_F(ClassBoundaryTest, CircleCentreIsHitWithinTheToleranceSquare)
{
    BuildGrid();
    int16_t index = 9;
    // With no circles the answer is a miss and the index is cleared to 0, unlike a miss on a
    // circle line.
    EXPECT_FALSE(Boundary.isVerticeOnAnyCircleCentre(2000, 2000, index));
    EXPECT_EQ(index, 0);

    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    EXPECT_TRUE(Boundary.isVerticeOnAnyCircleCentre(2020, 1980, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(Boundary.isVerticeOnAnyCircleCentre(2040, 2000, index));
    EXPECT_EQ(index, 0);

    Boundary.AddNewCircleBoundary(400, 2020, 2020);
    struct Case
    {
        int32_t X, Y;
        bool Hit;
        int16_t Index;
    };
    // With centres at (2000, 2000) and (2020, 2020), the first circle whose 31.5 mm square holds
    // the point answers: (2031, 2031) is 31 off both and goes to circle 1, (2040, 2040) misses
    // circle 1 by 40 and goes to circle 2, and (2052, 2020) is 32 off circle 2 and misses both.
    const Case cases[] = {
        {2020, 1980, true, 1}, {2031, 2031, true, 1},  {2040, 2040, true, 2},  {2051, 2051, true, 2},
        {2040, 2000, true, 2}, {2052, 2020, false, 0}, {1968, 2000, false, 0},
    };
    for (const Case& c : cases) {
        index = 9;
        EXPECT_EQ(Boundary.isVerticeOnAnyCircleCentre(c.X, c.Y, index), c.Hit) << c.X << ", " << c.Y;
        EXPECT_EQ(index, c.Index) << c.X << ", " << c.Y;
    }
}

TEST_F(ClassBoundaryTest, MovingAndResizingACircleWithBackupAndRestore)
{
    BuildGrid();
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(1, 1500, 1500, 750, 750);
    // BackupCircleBoundary keeps the whole list of circles with their cells, so the restore below
    // also removes the circle added after it.
    Boundary.BackupCircleBoundary();

    // The centre moves by (250, -125) to (2250, 1875); the recorded cell does not move with it.
    Boundary.OffsetCircleVertice(1, 250, -125);
    Boundary.setCircleBoundaryDiameter(1, 1200);
    int32_t x = 0;
    int32_t y = 0;
    int32_t d = 0;
    Boundary.GetCircleBoundary(1, x, y, d);
    EXPECT_EQ(x, 2250);
    EXPECT_EQ(y, 1875);
    EXPECT_EQ(d, 1200);
    EXPECT_EQ(Boundary.getCircleBoundaryDiameter(1), 1200);
    EXPECT_EQ(CircleCells(1), (Points{{1500, 1500}}));

    Boundary.AddNewCircleBoundary(300, 500, 500);
    Boundary.RestoreCircleBoundary();
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 1);
    Boundary.GetCircleBoundary(1, x, y, d);
    EXPECT_EQ(x, 2000);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(d, 1000);
    EXPECT_EQ(CircleCells(1), (Points{{1500, 1500}}));
}

TEST_F(ClassBoundaryTest, CircleCellsAreGivenBackOnceAndAllCirclesCanBeCleared)
{
    BuildGrid();
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.AddNewCircleBoundary(1000, 2400, 2000);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(1, 1500, 1500, 750, 750);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(2, 1500, 1500, 750, 750); // on both circles
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(2, 2250, 1500, 750, 750);
    EXPECT_EQ(ExcludedCells(), (Points{{1500, 1500}, {2250, 1500}}));
    EXPECT_EQ(CircleCells(2), (Points{{1500, 1500}, {2250, 1500}}));

    // Whichever circle gives its cells back first frees the shared one.
    Boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(1, false);
    EXPECT_EQ(ExcludedCells(), (Points{{2250, 1500}}));
    // The cell is excluded again by the perimeter itself and now comes after (2250, 1500) in list
    // order.
    Perimeter.AddNewUserDefinedPerimeterPaver(1500, 1500, 750, 750);
    Boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(1, false); // its list is empty now
    EXPECT_EQ(ExcludedCells(), (Points{{2250, 1500}, {1500, 1500}}));

    // ClearAllCircles frees the cells circle 2 still records, the shared one included, and empties
    // the list.
    Boundary.ClearAllCircles();
    EXPECT_TRUE(ExcludedCells().empty());
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 0);
}

TEST_F(ClassBoundaryTest, ForgettingAllCircleCellsLeavesThemExcluded)
{
    BuildGrid();
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.AddNewCircleBoundary(600, 1000, 1000);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(1, 1500, 1500, 750, 750);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(2, 750, 750, 750, 750);
    // With true the lists are emptied but no cell is given back, so both stay excluded in the
    // order they were recorded.
    Boundary.ClearAllUserDefinedPerimeterPaversOnAllCircleBoundarys(true);
    EXPECT_TRUE(CircleCells(1).empty());
    EXPECT_TRUE(CircleCells(2).empty());
    EXPECT_EQ(ExcludedCells(), (Points{{1500, 1500}, {750, 750}}));
}

TEST_F(ClassBoundaryTest, FullCircleListRefusesANewCircle)
{
    // Setting the count straight to the capacity of 32767 fills the list; AddNewCircleBoundary
    // then answers 0 instead of an index.
    Boundary.WriteNewCircleBoundaryList(ClassBoundary::ListCapacity);
    EXPECT_EQ(Boundary.AddNewCircleBoundary(1000, 2000, 2000), 0);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 32767);
    // Counts above the capacity or below 0 are ignored; 0 empties the list.
    Boundary.WriteNewCircleBoundaryList(ClassBoundary::ListCapacity + 1);
    Boundary.WriteNewCircleBoundaryList(-1);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 32767);
    Boundary.WriteNewCircleBoundaryList(0);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 0);
}

// ---- the design file ----------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, WhatTheWriterReadsTheReaderPutsBack)
{
    BuildGrid();
    DrawPolygon({{100.25F, 200.5F}, {900, 200}, {500, 800}});
    // These writes fill the lists and values directly, with no check and no exclusion in the
    // perimeter.
    Boundary.WritePolyBoundaryData(31.5F, BoundaryFinished, 11, 12);
    Boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(0, 0);
    Boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(750, 0);
    Boundary.WriteNewCircleBoundaryList(2);
    Boundary.WriteNewCircleBoundaryData(1, BoundaryFinished, 2000.5F, 1999.5F, 1200.5F, 5, 6);
    Boundary.WriteNewCircleBoundaryData(2, BoundaryFinished, 3000, 3000, 1201.5F, 0, 0);
    Boundary.WriteNewCircleBoundaryUserDefinedPerimeterPaverListItem(2, 2250, 2250);

    float p = 0;
    int32_t bcs = 0;
    int32_t ppw = 0;
    int32_t pph = 0;
    Boundary.ReadPolyBoundaryData(p, bcs, ppw, pph);
    EXPECT_EQ(p, 31.5F);
    EXPECT_EQ(bcs, BoundaryFinished);
    EXPECT_EQ(ppw, 11);
    EXPECT_EQ(pph, 12);
    // GotoFirstPolyBoundaryVerticeList answers the vertex count.
    EXPECT_EQ(Boundary.GotoFirstPolyBoundaryVerticeList(), 3);
    EXPECT_EQ(Vertices(), (Points{{100.25F, 200.5F}, {900, 200}, {500, 800}}));
    EXPECT_EQ(PolygonCells(), (Points{{0, 0}, {750, 0}}));

    struct CircleCase
    {
        int32_t Index;
        float Xc, Yc, Diameter;
        int32_t Ppw, Pph;
        Points Cells;
    };
    // Diameters come back whole, each tie going to the even neighbour; ReadCircleBoundaryData
    // keeps the centres' halves, while GetCircleBoundary below returns them whole.
    const CircleCase circles[] = {
        {1, 2000.5F, 1999.5F, 1200, 5, 6, {}}, // 1200.5 is stored as 1200, 1201.5 as 1202
        {2, 3000, 3000, 1202, 0, 0, {{2250, 2250}}},
    };
    for (const CircleCase& c : circles) {
        int32_t state = 0;
        float xc = 0;
        float yc = 0;
        float diameter = 0;
        Boundary.ReadCircleBoundaryData(c.Index, state, xc, yc, diameter, ppw, pph);
        EXPECT_EQ(state, BoundaryFinished);
        EXPECT_EQ(xc, c.Xc);
        EXPECT_EQ(yc, c.Yc);
        EXPECT_EQ(diameter, c.Diameter);
        EXPECT_EQ(ppw, c.Ppw);
        EXPECT_EQ(pph, c.Pph);
        EXPECT_EQ(CircleCells(c.Index), c.Cells);
    }
    // The file carries the perimeter's own records; the accessors leave it alone.
    EXPECT_TRUE(ExcludedCells().empty());
    // A centre of 2000.5 reads back as a whole 2000, 1999.5 as 2000.
    int32_t x = 0;
    int32_t y = 0;
    int32_t d = 0;
    Boundary.GetCircleBoundary(1, x, y, d);
    EXPECT_EQ(x, 2000);
    EXPECT_EQ(y, 2000);
}

TEST_F(ClassBoundaryTest, AllListsShareOneCursor)
{
    DrawPolygon({{1, 1}, {2, 2}, {3, 3}});
    Boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(10, 10);
    Boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(20, 20);

    float x = 0;
    float y = 0;
    // After two reads the cursor stands past vertex 2.
    Boundary.GotoFirstPolyBoundaryVerticeList();
    ASSERT_TRUE(Boundary.GetNextPolyBoundaryVerticeListItem(x, y));
    ASSERT_TRUE(Boundary.GetNextPolyBoundaryVerticeListItem(x, y));
    EXPECT_EQ(x, 2);
    // Starting the cells restarts the shared cursor at 1 ...
    EXPECT_EQ(Boundary.GotoFirstPolyBoundaryUserDefinedPerimeterPaverList(), 2);
    ASSERT_TRUE(Boundary.GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(x, y));
    EXPECT_EQ(x, 10);
    // ... and the vertices carry on from wherever it now stands.
    ASSERT_TRUE(Boundary.GetNextPolyBoundaryVerticeListItem(x, y));
    EXPECT_EQ(x, 2);
    ASSERT_TRUE(Boundary.GetNextPolyBoundaryVerticeListItem(x, y));
    EXPECT_EQ(x, 3);
    x = -1;
    y = -1;
    // Past the last vertex the read fails and leaves both outputs as they were.
    EXPECT_FALSE(Boundary.GetNextPolyBoundaryVerticeListItem(x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(ClassBoundaryTest, PreparingForTheFileEmptiesOnlyThePolygonsLists)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    // PrepareForWriteFromFileData empties the vertex and cell lists but leaves the state, the
    // circles, the tolerance and the perimeter's excluded cell alone.
    Boundary.PrepareForWriteFromFileData();
    EXPECT_TRUE(Vertices().empty());
    EXPECT_TRUE(PolygonCells().empty());
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryFinished);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 1);
    EXPECT_EQ(Tolerance(), 31.5F);
    EXPECT_EQ(ExcludedCells(), (Points{{750, 1500}}));
}

// ---- undo ---------------------------------------------------------------------------------------

TEST_F(ClassBoundaryTest, UndoBringsBackTheWholeBoundaryWithThePerimetersCells)
{
    ClassTheSolution solution(Problem);
    // The perimeter takes part in undo, so its excluded cells are saved and restored with the
    // boundary; the push comes after every edit that is to be kept.
    Problem.AttachUndoParticipants({&Perimeter, &solution});
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 1500, 750, 750);
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(1, 1500, 1500, 750, 750);
    Problem.PushUndo();

    // The changes after the push touch every part: vertices, state, circles, the perimeter's cells
    // and the tolerance.
    Boundary.ClearAllPolys(false);
    Boundary.setPolyBoundaryState(BoundaryIncomplete);
    std::string error;
    Boundary.WriteVertice(100, 100, error);
    Boundary.AddNewCircleBoundary(400, 500, 500);
    Perimeter.NewPerimeter(); // frees every cell
    Boundary.WritePolyBoundaryData(10.0F, BoundaryIncomplete, 1, 2);

    // PopUndo puts back the pushed state in full, including the cells NewPerimeter freed.
    Problem.PopUndo();
    EXPECT_EQ(Vertices(), CentredRectangle);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryFinished);
    EXPECT_EQ(PolygonCells(), (Points{{750, 1500}}));
    EXPECT_EQ(Tolerance(), 31.5F);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 1);
    EXPECT_EQ(CircleCells(1), (Points{{1500, 1500}}));
    EXPECT_EQ(ExcludedCells(), (Points{{750, 1500}, {1500, 1500}}));

    // The round trip gives the cells back as before.
    Boundary.DeletePolyBoundary();
    Boundary.ClearAllCircles();
    EXPECT_TRUE(ExcludedCells().empty());
}

TEST_F(ClassBoundaryTest, SlotNeverPushedEmptiesTheBoundaryAndBadSlotsAreIgnored)
{
    BuildGrid();
    Boundary.AddNewSquareBoundary(2000, 1000, 2250, 2250);
    Boundary.AddNewCircleBoundary(1000, 2000, 2000);
    Boundary.BackupCurrentPolyBoundary();

    for (int32_t bad : {-1, 4}) {
        // Slots -1 and 4 are ignored by both calls.
        Boundary.PushUndo(bad);
        Boundary.PopUndo(bad);
    }
    EXPECT_EQ(Vertices(), CentredRectangle);
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 1);

    // Slot 3 was never pushed, so popping it leaves an empty boundary: no vertices, no circles,
    // state not started and tolerance 0.
    Boundary.PopUndo(3);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryNotStarted);
    EXPECT_TRUE(Vertices().empty());
    EXPECT_EQ(Boundary.getLastCircleBoundaryIndex(), 0);
    EXPECT_EQ(Tolerance(), 0.0F);
    // The backups are not part of a slot.
    Boundary.RestoreBackupPolyBoundary();
    EXPECT_EQ(Vertices(), CentredRectangle);
}

} // namespace
