/*
 * Checks which grid cells a straight boundary segment takes, and that the cells taken along a
 * closed outline form a wall that an 8-connected flood from the grid's border cannot cross. A
 * table of segments is compared with expected cell lists in both directions, and single calls
 * probe empty grids, NaN and huge coordinates, and the case of an outline inside one cell. For the
 * wall check, WallOf turns an outline into (column, row) pairs from CellsTakenBySegment over every
 * edge plus CellHoldingAllPoints. FillFromOutside then floods the open cells from the border, and
 * InsideCellsReached reports flooded cells whose centre lies inside the outline. Fixed and
 * randomly generated outlines must give no such cells.
 */
#include "model/BoundaryLineCells.h"
#include "support/Outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shared by the segment table and the single checks below; every cell origin on it is a multiple
// of 300 from 0 to 1200.
const GridShape Grid5{300, 300, 5, 5}; // 1500 x 1500 mm

} // namespace

// Lets gtest show a cell as (X,Y) in failure messages instead of its raw bytes.
void PrintTo(const GridCell& cell, std::ostream* os)
{
    *os << "(" << cell.X << "," << cell.Y << ")";
}

namespace {

// One row of the segment table: a segment from (Xs, Ys) to (Xe, Ye) in mm and the origins of the
// cells it must take on Grid5.
struct SegmentCase
{
    const char* Name;
    float Xs, Ys, Xe, Ye;
    std::vector<GridCell> Cells; // in row-major order
};

void PrintTo(const SegmentCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SegmentTable : public ::testing::TestWithParam<SegmentCase>
{
};

TEST_P(SegmentTable, CellsTaken)
{
    const SegmentCase& c = GetParam();
    // Comparing whole vectors also fixes the order, so the cells must come back sorted row by row
    // whichever end is given first.
    EXPECT_EQ(CellsTakenBySegment(c.Xs, c.Ys, c.Xe, c.Ye, Grid5), c.Cells);
    // The direction of the line never matters.
    std::vector<GridCell> reversed = CellsTakenBySegment(c.Xe, c.Ye, c.Xs, c.Ys, Grid5);
    EXPECT_EQ(reversed, c.Cells);
}

// Each row's Name becomes the test name through the lambda, so names must be unique identifiers.
// AcrossOneRowInside runs from x 150 to 750 at y 150 and takes columns 0, 1 and 2 of row 0
// although both ends lie inside cells, while WhollyInsideOneCell crosses no wall and takes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTable,
    ::testing::Values(
        SegmentCase{"AcrossOneRowInside", 150, 150, 750, 150, {{0, 0}, {300, 0}, {600, 0}}},
        SegmentCase{"WhollyInsideOneCell", 320, 320, 580, 580, {}},
        // Ends on the walls of one cell, off its corners: the cell is taken.
        SegmentCase{"WallToWallOfOneCell", 300, 400, 600, 500, {{300, 300}}},
        // On a grid line: the cells on both sides.
        SegmentCase{"AlongAVerticalGridLine", 600, 350, 600, 550, {{300, 300}, {600, 300}}},
        SegmentCase{"AlongAHorizontalGridLine", 350, 600, 550, 600, {{300, 300}, {300, 600}}},
        // An end at a corner takes every cell round that corner, so that the next line, leaving the
        // corner on the other side, still meets a wall without a diagonal gap.
        SegmentCase{"CornerToCornerOnAGridLine",
                    600,
                    300,
                    600,
                    600,
                    {{300, 0}, {600, 0}, {300, 300}, {600, 300}, {300, 600}, {600, 600}}},
        // Through a corner: all four cells round it.
        SegmentCase{
            "DiagonalThroughACorner", 450, 450, 750, 750, {{300, 300}, {600, 300}, {300, 600}, {600, 600}}},
        // Along the outer edge of the grid: only the cells inside it.
        SegmentCase{"AlongTheGridsTopEdge", 0, 0, 550, 0, {{0, 0}, {300, 0}}},
        SegmentCase{"AlongTheGridsRightEdge", 1500, 0, 1500, 250, {{1200, 0}}},
        SegmentCase{"OutsideTheGrid", -500, -500, -100, -100, {}},
        SegmentCase{"CornerToCornerDiamondEdge",
                    750,
                    0,
                    1500,
                    750,
                    {{600, 0}, {900, 0}, {900, 300}, {1200, 300}, {1200, 600}}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.Name); });

TEST(BoundaryLineCells, NoGridNoCells)
{
    // A zero in the grid's shape leaves no cell to take, and a NaN end gives no cells.
    EXPECT_TRUE(CellsTakenBySegment(0, 0, 100, 100, GridShape{0, 300, 5, 5}).empty());
    EXPECT_TRUE(CellsTakenBySegment(0, 0, 100, 100, GridShape{300, 300, 0, 5}).empty());
    EXPECT_TRUE(CellsTakenBySegment(NAN, 0, 100, 100, Grid5).empty());
    // Ends far beyond the grid are clipped to it: the line along y = 0 takes the five cells of the
    // top row, as AlongTheGridsTopEdge does for a shorter line.
    EXPECT_TRUE(CellsTakenBySegment(-1e30f, 0, 1e30f, 0, Grid5).size() == 5u);
}

TEST(BoundaryLineCells, AnOutlineInsideOneCellTakesThatCell)
{
    // All three points lie strictly between 300 and 600 on both axes, so the cell at (300, 300)
    // holds them.
    EXPECT_EQ(CellHoldingAllPoints({310, 390, 350}, {310, 320, 390}, Grid5), (GridCell{300, 300}));
    EXPECT_FALSE(CellHoldingAllPoints({310, 610, 350}, {310, 320, 390}, Grid5).has_value());
    EXPECT_FALSE(CellHoldingAllPoints({300, 390, 350}, {310, 320, 390}, Grid5).has_value()); // on a wall
    // No points give no cell.
    EXPECT_FALSE(CellHoldingAllPoints({}, {}, Grid5).has_value());
}

// ---- a closed outline must be a wall that an 8-connected fill from outside cannot pass ----------

using CellSet = std::set<std::pair<int32_t, int32_t>>; // (column, row)

// Collects the wall of a closed outline as (column, row) pairs, dividing each cell origin by the
// cell size, so the cell at (600, 300) becomes (2, 1). The last vertex joins the first through (i
// + 1) % n. An outline that never leaves one cell crosses no wall, so its segments take nothing
// and CellHoldingAllPoints supplies that cell.
CellSet WallOf(const std::vector<float>& xs, const std::vector<float>& ys, const GridShape& grid)
{
    CellSet wall;
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        for (const GridCell& c : CellsTakenBySegment(xs[i], ys[i], xs[j], ys[j], grid)) {
            wall.insert({c.X / grid.CellWidth, c.Y / grid.CellHeight});
        }
    }
    if (const auto single = CellHoldingAllPoints(xs, ys, grid)) {
        wall.insert({single->X / grid.CellWidth, single->Y / grid.CellHeight});
    }
    return wall;
}

// Every open cell an 8-connected fill reaches from the open cells of the grid's border.
CellSet FillFromOutside(const CellSet& wall, const GridShape& grid)
{
    CellSet reached;
    std::vector<std::pair<int32_t, int32_t>> pending;
    // Seeds every open border cell once; the second member of insert's result keeps a cell from
    // being queued twice.
    for (int32_t c = 0; c < grid.HCount; ++c) {
        for (int32_t r = 0; r < grid.VCount; ++r) {
            const bool border = c == 0 || r == 0 || c == grid.HCount - 1 || r == grid.VCount - 1;
            if (border && !wall.count({c, r}) && reached.insert({c, r}).second) {
                pending.push_back({c, r});
            }
        }
    }
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        // All eight neighbours are tried, and the cell itself too, which insert skips as already
        // reached. The diagonal steps are what turn two wall cells meeting only at a corner into a
        // leak.
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const std::pair<int32_t, int32_t> next{c + dc, r + dr};
                // Only cells on the grid take part; the outside of the grid enters the flood
                // through the border seeds alone.
                if (next.first < 0 || next.second < 0 || next.first >= grid.HCount ||
                    next.second >= grid.VCount) {
                    continue;
                }
                if (!wall.count(next) && reached.insert(next).second) {
                    pending.push_back(next);
                }
            }
        }
    }
    return reached;
}

// Cells whose centre lies inside the outline and that the wall left open.
std::vector<std::pair<int32_t, int32_t>>
InsideCellsReached(const std::vector<float>& xs, const std::vector<float>& ys, const GridShape& grid)
{
    const CellSet wall = WallOf(xs, ys, grid);
    const CellSet reached = FillFromOutside(wall, grid);
    std::vector<std::pair<int32_t, int32_t>> leaks;
    for (const auto& [c, r] : reached) {
        // A cell is judged by its centre: cell (1, 2) on a 300 mm grid is tested at (450, 750), so
        // a cell the outline merely touches counts as inside only if its middle is.
        const double cx = (c + 0.5) * grid.CellWidth;
        const double cy = (r + 0.5) * grid.CellHeight;
        if (support::InsidePolygon(cx, cy, xs, ys)) {
            leaks.push_back({c, r});
        }
    }
    return leaks;
}

// An outline as parallel x and y vertex lists, closed back to its first vertex by WallOf.
struct OutlineCase
{
    const char* Name;
    std::vector<float> Xs;
    std::vector<float> Ys;
};

void PrintTo(const OutlineCase& c, std::ostream* os)
{
    *os << c.Name;
}

class OutlineTable : public ::testing::TestWithParam<OutlineCase>
{
};

TEST_P(OutlineTable, FillFromOutsideNeverReachesInside)
{
    const OutlineCase& c = GetParam();
    const GridShape grid{300, 300, 7, 7}; // 2100 x 2100
    EXPECT_TRUE(InsideCellsReached(c.Xs, c.Ys, grid).empty());
}

// Outlines with vertices on grid lines, on cell corners, on the grid's own edge and off every grid
// line, where the corner rules of CellsTakenBySegment decide whether the wall holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineTable,
    ::testing::Values(OutlineCase{"RectangleOnGridLines", {300, 1800, 1800, 300}, {300, 300, 1500, 1500}},
                      OutlineCase{"GridOutline", {0, 2100, 2100, 0}, {0, 0, 2100, 2100}},
                      OutlineCase{"DiamondThroughCorners", {1050, 1950, 1050, 150}, {150, 1050, 1950, 1050}},
                      OutlineCase{"DiamondCornerToCorner", {900, 1800, 900, 0}, {0, 900, 1800, 900}},
                      OutlineCase{"TriangleOffGrid", {130, 1970, 700}, {170, 260, 1890}},
                      OutlineCase{
                          "VerticesOnWallsOffCorners", {450, 1500, 1650, 300}, {300, 600, 1650, 1500}}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.Name); });

TEST(BoundaryLineCells, GeneratedOutlinesAreClosedWalls)
{
    // A fixed seed makes each run draw the same outlines, so a failing round can be reproduced
    // from the round number in the message.
    std::mt19937 rng(20051212);
    const std::vector<GridShape> grids = {{300, 300, 7, 7}, {300, 600, 9, 6}, {225, 450, 12, 8}};
    int tested = 0;
    for (int round = 0; round < 600; ++round) {
        // Both the grid and the mode are chosen by round modulo 3 while there are three grids, so
        // each grid is always drawn with the same mode.
        const GridShape& grid = grids[static_cast<std::size_t>(round) % grids.size()];
        const int mode = round % 3;
        const auto points = support::RandomOutline(rng, grid, mode);
        std::vector<float> xs;
        std::vector<float> ys;
        for (const auto& [x, y] : points) {
            xs.push_back(x);
            ys.push_back(y);
        }
        // Outlines that IsSimpleAroundTheMiddle rejects are skipped and not counted.
        if (!support::IsSimpleAroundTheMiddle(xs, ys)) {
            continue;
        }
        ++tested;
        const auto leaks = InsideCellsReached(xs, ys, grid);
        // The message is built only when the assertion fails, so front() is read only on a
        // non-empty list.
        ASSERT_TRUE(leaks.empty()) << "round " << round << " mode " << mode << " leaks into cell "
                                   << leaks.front().first << "," << leaks.front().second;
    }
    // Guards against the filter skipping so many rounds that the check passes on too few outlines.
    EXPECT_GT(tested, 300);
}

} // namespace
