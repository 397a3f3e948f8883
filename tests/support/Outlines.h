#pragma once

#include "model/BoundaryLineCells.h"

#include <random>
#include <utility>
#include <vector>

namespace support {

// Star-shaped outlines round the grid's middle, 3 to 10 points. Mode 0 puts every point at a cell
// corner, mode 1 puts points on grid lines (half of them at corners), mode 2 anywhere.
std::vector<std::pair<float, float>> RandomOutline(std::mt19937& rng, const GridShape& grid, int mode);

// Snapping can fold a star onto itself or make two points meet; such outlines are refused when drawn,
// so generated tests skip them.
bool IsSimpleAroundTheMiddle(const std::vector<float>& xs, const std::vector<float>& ys);

// Even-odd rule; a point exactly on an edge may fall either way.
bool InsidePolygon(double px, double py, const std::vector<float>& xs, const std::vector<float>& ys);

} // namespace support
