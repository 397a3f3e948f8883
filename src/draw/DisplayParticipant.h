#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What the display asks of the objects that draw themselves on it. The full redraw calls them in a
// fixed order; an object that is not attached has nothing to draw.

// The perimeter grid: its size sets the scale of the picture.
class PerimeterDrawing
{
public:
    virtual ~PerimeterDrawing() = default;
    // The grid's inner width and height in millimetres.
    virtual int32_t GetMaxWidth() const = 0;
    virtual int32_t GetMaxHeight() const = 0;
    virtual void DrawPerimeter() = 0;
    // Appends every value that DrawPerimeter's picture depends on, so that two equal descriptions
    // draw the same picture. False when the picture cannot be described: it is then always drawn.
    virtual bool DescribePicture(std::vector<int64_t>& /*description*/) const { return false; }
};

// The layout of pavers.
class SolutionDrawing
{
public:
    virtual ~SolutionDrawing() = default;
    virtual void DrawSolution() = 0;
    // Draws the pavers of the records from `first` on, the ones appended since an earlier draw, and
    // answers how many records the layout holds. A layout that holds fewer than `first` draws
    // nothing.
    virtual std::size_t DrawSolutionFrom(std::size_t first) = 0;
};

// The polygon and circle boundaries. In XOR mode a second identical call erases them again, which is
// how a boundary follows the pointer during a drag.
class BoundaryDrawing
{
public:
    virtual ~BoundaryDrawing() = default;
    virtual void DrawBoundary(bool UseXOR) = 0;
};
