#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Which grid cells a boundary line takes, so that the cells on a closed outline form a wall that an
// 8-connected flood fill cannot pass. A cell is taken when the line crosses one of its edges, passes
// within 0.1 mm of one of its corners, runs along one of its edges, or passes through its inside;
// a line lying wholly inside one cell takes nothing for itself (the lines on either side of it take
// that cell). Only cells wholly inside the grid are taken.
struct GridCell
{
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const GridCell&) const = default;
};

struct GridShape
{
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
    int32_t HCount = 0;
    int32_t VCount = 0;
};

// The cells taken by the segment (xs, ys)-(xe, ye), rows outer and columns inner, top-left first.
// Nothing for a grid without cells.
std::vector<GridCell> CellsTakenBySegment(float xs, float ys, float xe, float ye, const GridShape& grid);

// The one cell whose inside holds every point, when there is such a cell inside the grid: a closed
// outline that small takes that cell, since none of its lines takes anything.
std::optional<GridCell> CellHoldingAllPoints(const std::vector<float>& xs, const std::vector<float>& ys,
                                             const GridShape& grid);
