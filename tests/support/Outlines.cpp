/*
 * Random polygon outlines sized to a grid, a test that a vertex list is a simple polygon, and an
 * even-odd point-in-polygon test.
 */
#include "support/Outlines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace support {

std::vector<std::pair<float, float>> RandomOutline(std::mt19937& rng, const GridShape& grid, int mode)
{
    const double width = static_cast<double>(grid.CellWidth) * grid.HCount;
    const double height = static_cast<double>(grid.CellHeight) * grid.VCount;
    std::uniform_int_distribution<int> count(3, 10);
    const int n = count(rng);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) {
        angles.push_back(unit(rng) * 2.0 * M_PI);
    }
    // Sorted angles make the vertices go once round the centre, giving a star-shaped outline
    // before any snapping.
    std::sort(angles.begin(), angles.end());
    std::vector<std::pair<float, float>> points;
    for (double a : angles) {
        // The radius runs from 15% to 100% of half the shorter side: on a 3000 x 3000 grid, 225 to
        // 1500.
        const double radius = (0.15 + 0.85 * unit(rng)) * std::min(width, height) / 2.0;
        double x = width / 2.0 + radius * std::cos(a);
        double y = height / 2.0 + radius * std::sin(a);
        // Mode 0 snaps both coordinates to cell corners, mode 1 snaps both for about half the
        // points and only x for the rest, and other modes leave points unsnapped; with CellWidth
        // 300, x = 1040 gives round(3.47) = 3, so 900.
        if (mode == 0 || (mode == 1 && unit(rng) < 0.5)) {
            x = std::round(x / grid.CellWidth) * grid.CellWidth;
            y = std::round(y / grid.CellHeight) * grid.CellHeight;
        } else if (mode == 1) {
            x = std::round(x / grid.CellWidth) * grid.CellWidth;
        }
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

bool IsSimpleAroundTheMiddle(const std::vector<float>& xs, const std::vector<float>& ys)
{
    const std::size_t n = xs.size();
    const auto cross = [&](std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
        const auto orient = [](double ax, double ay, double bx, double by, double cx, double cy) {
            const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
            return (v > 0) - (v < 0);
        };
        const int o1 = orient(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]);
        const int o2 = orient(xs[a], ys[a], xs[b], ys[b], xs[d], ys[d]);
        const int o3 = orient(xs[c], ys[c], xs[d], ys[d], xs[a], ys[a]);
        const int o4 = orient(xs[c], ys[c], xs[d], ys[d], xs[b], ys[b]);
        // Four collinear points give four zero orientations, which counts as a crossing even when
        // the segments lie apart.
        return o1 * o2 <= 0 && o3 * o4 <= 0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (xs[i] == xs[(i + 1) % n] && ys[i] == ys[(i + 1) % n]) {
            return false;
        }
        // Starting at i + 2 skips the neighbouring edge that shares a vertex, and the pair (0, n -
        // 1) is skipped because the closing edge meets edge 0 at vertex 0.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (cross(i, (i + 1) % n, j, (j + 1) % n)) {
                return false;
            }
        }
    }
    return true;
}

bool InsidePolygon(double px, double py, const std::vector<float>& xs, const std::vector<float>& ys)
{
    bool inside = false;
    const std::size_t n = xs.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        // The half-open test counts a vertex on the ray once and never divides by the zero height
        // of a horizontal edge.
        if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i]) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace support
