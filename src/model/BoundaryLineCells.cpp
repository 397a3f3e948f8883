/*
 * Works out which cells of a regular grid a straight segment touches, and whether a set of points
 * all lie strictly inside one cell. CellsTakenBySegment first narrows the search to the cells
 * under the segment's bounding box, widened where an end lies on a grid line. It then keeps each
 * cell whose edge the segment crosses, whose corner it passes within 0.1 of, along whose edge it
 * lies, or through whose inside it passes. A point on a grid line is inside no cell, and both
 * public calls rely on that.
 */
#include "model/BoundaryLineCells.h"

#include "common/Rounding.h"
#include "model/ClassCartesian.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance of the crossing rule: a line this close to a corner passes through it.
constexpr double CornerTolerance = 0.1;

struct Box
{
    double Left;
    double Top;
    double Right;
    double Bottom;
};

bool StrictlyInside(double x, double y, const Box& box)
{
    return x > box.Left && x < box.Right && y > box.Top && y < box.Bottom;
}

double DistanceToSegment(double px, double py, double xs, double ys, double xe, double ye)
{
    const double dx = xe - xs;
    const double dy = ye - ys;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0) {
        // t is the projection onto the segment, clamped to its ends. A segment of no length leaves
        // t at 0 and measures to its start point.
        t = std::clamp(((px - xs) * dx + (py - ys) * dy) / lengthSquared, 0.0, 1.0);
    }
    return std::hypot(px - (xs + t * dx), py - (ys + t * dy));
}

// Liang-Barsky clipping against the closed box, then a look at the middle of the clipped piece:
// the box is convex, so the piece reaches the inside exactly when its middle does.
bool PassesThroughInside(double xs, double ys, double xe, double ye, const Box& box)
{
    const double dx = xe - xs;
    const double dy = ye - ys;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {xs - box.Left, box.Right - xs, ys - box.Top, box.Bottom - ys};
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to that side. It is then either wholly beyond
        // the side's line (q below 0) or never limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // A clipped piece lying along an edge has its middle on the boundary, so it fails the strict
    // test; RunsAlongAnEdge answers for that case instead.
    const double tm = (t0 + t1) / 2.0;
    return StrictlyInside(xs + tm * dx, ys + tm * dy, box);
}

double OverlapLength(double a0, double a1, double b0, double b1)
{
    // The result is positive only when the two spans share a length. An edge-aligned segment that
    // meets the cell at a single corner therefore gives 0 here.
    return std::min(std::max(a0, a1), std::max(b0, b1)) - std::max(std::min(a0, a1), std::min(b0, b1));
}

bool RunsAlongAnEdge(float xs, float ys, float xe, float ye, const Box& box)
{
    // The comparisons are exact: only a segment lying exactly on the edge's line counts, and a
    // near miss is left to the other tests.
    if (xs == xe && (xs == box.Left || xs == box.Right)) {
        return OverlapLength(ys, ye, box.Top, box.Bottom) > 0.0;
    }
    if (ys == ye && (ys == box.Top || ys == box.Bottom)) {
        return OverlapLength(xs, xe, box.Left, box.Right) > 0.0;
    }
    return false;
}

bool CrossesAnEdge(const ClassCartesian& geometry, float xs, float ys, float xe, float ye, int32_t x,
                   int32_t y, const GridShape& grid)
{
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto fr = static_cast<float>(x + grid.CellWidth);
    const auto fb = static_cast<float>(y + grid.CellHeight);
    return geometry.IntersectionBetweenTwoLines2(xs, ys, xe, ye, fx, fy, fr, fy) ||
           geometry.IntersectionBetweenTwoLines2(xs, ys, xe, ye, fr, fy, fr, fb) ||
           geometry.IntersectionBetweenTwoLines2(xs, ys, xe, ye, fr, fb, fx, fb) ||
           geometry.IntersectionBetweenTwoLines2(xs, ys, xe, ye, fx, fb, fx, fy);
}

// A segment from (0, 0.05) to (800, 0.05) passes 0.05 from the corner (400, 0), so this test alone
// marks every candidate cell with that corner.
bool NearACorner(float xs, float ys, float xe, float ye, const Box& box)
{
    const double corners[4][2] = {
        {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
    for (const auto& corner : corners) {
        if (DistanceToSegment(corner[0], corner[1], xs, ys, xe, ye) <= CornerTolerance) {
            return true;
        }
    }
    return false;
}

// The column (or row) of the cell holding a coordinate; a coordinate exactly on a grid line belongs
// to the cells on both sides, and `lower` asks for the one before it.
int64_t CellIndex(double coordinate, int32_t cell, bool lower)
{
    // Far-off points only need to land beyond the grid; keep them where an integer can hold them.
    const double index = std::clamp(common::IntFloor(coordinate / cell), -4.0, 1.0e7);
    // With 400 mm cells, 800 lies on a line: the index is 2 and lower gives 1, while 850 gives 2
    // either way.
    if (lower && index * cell == coordinate) {
        return static_cast<int64_t>(index) - 1;
    }
    return static_cast<int64_t>(index);
}

std::optional<GridCell> CellWhoseInsideHolds(double x, double y, const GridShape& grid)
{
    const int64_t column = CellIndex(x, grid.CellWidth, false);
    const int64_t row = CellIndex(y, grid.CellHeight, false);
    if (column < 0 || row < 0 || column >= grid.HCount || row >= grid.VCount) {
        return std::nullopt;
    }
    const GridCell cell{static_cast<int32_t>(column * grid.CellWidth),
                        static_cast<int32_t>(row * grid.CellHeight)};
    const Box box{static_cast<double>(cell.X), static_cast<double>(cell.Y),
                  static_cast<double>(cell.X) + grid.CellWidth,
                  static_cast<double>(cell.Y) + grid.CellHeight};
    // A point on a cell's edge is strictly inside no cell. So x 400 with 400 mm cells gives
    // nothing, even though it indexes column 1.
    if (!StrictlyInside(x, y, box)) {
        return std::nullopt;
    }
    return cell;
}

bool IsUsableGrid(const GridShape& grid)
{
    return grid.CellWidth > 0 && grid.CellHeight > 0 && grid.HCount > 0 && grid.VCount > 0;
}

} // namespace

std::vector<GridCell> CellsTakenBySegment(float xs, float ys, float xe, float ye, const GridShape& grid)
{
    std::vector<GridCell> cells;
    if (!IsUsableGrid(grid) || !std::isfinite(xs) || !std::isfinite(ys) || !std::isfinite(xe) ||
        !std::isfinite(ye)) {
        return cells;
    }
    const auto startCell = CellWhoseInsideHolds(xs, ys, grid);
    // If both ends are strictly inside the same cell, the whole segment is too, since a cell is
    // convex. No cell is listed then, not even that one.
    if (startCell && startCell == CellWhoseInsideHolds(xe, ye, grid)) {
        return cells; // wholly inside one cell
    }

    // lower is used on the least end and not on the greatest. A segment ending at 800 with 400 mm
    // cells therefore brings in both column 1 and column 2, the cells either side of that line;
    // the range is then cut to the grid.
    const int64_t firstColumn = std::max<int64_t>(0, CellIndex(std::min(xs, xe), grid.CellWidth, true));
    const int64_t lastColumn =
        std::min<int64_t>(grid.HCount - 1, CellIndex(std::max(xs, xe), grid.CellWidth, false));
    const int64_t firstRow = std::max<int64_t>(0, CellIndex(std::min(ys, ye), grid.CellHeight, true));
    const int64_t lastRow =
        std::min<int64_t>(grid.VCount - 1, CellIndex(std::max(ys, ye), grid.CellHeight, false));

    const ClassCartesian geometry;
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        for (int64_t column = firstColumn; column <= lastColumn; ++column) {
            const auto x = static_cast<int32_t>(column * grid.CellWidth);
            const auto y = static_cast<int32_t>(row * grid.CellHeight);
            const Box box{static_cast<double>(x), static_cast<double>(y),
                          static_cast<double>(x) + grid.CellWidth, static_cast<double>(y) + grid.CellHeight};
            if (CrossesAnEdge(geometry, xs, ys, xe, ye, x, y, grid) || NearACorner(xs, ys, xe, ye, box) ||
                RunsAlongAnEdge(xs, ys, xe, ye, box) || PassesThroughInside(xs, ys, xe, ye, box)) {
                cells.push_back(GridCell{x, y});
            }
        }
    }
    return cells;
}

std::optional<GridCell> CellHoldingAllPoints(const std::vector<float>& xs, const std::vector<float>& ys,
                                             const GridShape& grid)
{
    // Points past the end of the shorter list are ignored.
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0 || !IsUsableGrid(grid)) {
        return std::nullopt;
    }
    const auto first = CellWhoseInsideHolds(xs[0], ys[0], grid);
    if (!first) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < n; ++i) {
        // Every point must be strictly inside the first point's cell. One point on a grid line
        // ends the search with nothing.
        if (CellWhoseInsideHolds(xs[i], ys[i], grid) != first) {
            return std::nullopt;
        }
    }
    return first;
}
