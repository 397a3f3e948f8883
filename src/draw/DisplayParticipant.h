#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class Canvas;
}

// What the perimeter, the boundaries and the layout ask of the display they draw themselves on: its
// surface, a redraw, and the figures and colours of the picture, all in design millimetres. The
// window's display implements it, so the model and the layout draw without knowing the window.
class DisplayHost
{
public:
    virtual ~DisplayHost() = default;

    virtual platform::Canvas& GetSurface() = 0;
    // The one redraw of the surface: the background, the perimeter, the layout and the boundaries,
    // each only when its switch is on.
    virtual void MasterDisplayDraw(bool ClrScn, bool P, bool s, bool b, bool DrawBInXor) = 0;

    virtual void DrawRawBlock(int32_t X, int32_t Y, int16_t W, int16_t H) = 0;
    virtual void DrawGridSquare(int32_t X, int32_t Y, int16_t W, int16_t H) = 0;
    virtual void DrawBoundaryVertice(int32_t Xs, int32_t Ys) = 0;
    virtual void DrawBoundaryLine(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye, bool UseXOR) = 0;
    virtual void DrawBoundaryLineDashed(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye, bool UseXOR) = 0;
    virtual void DrawBoundaryCircle(int32_t Xs, int32_t Ys, float Diameter, bool UseXOR) = 0;
    virtual void DrawMouseSelectionBox(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye) = 0;

    virtual void SetPerimeterPaverColor() = 0;
    virtual void SetBoundaryLineColor() = 0;
    virtual void SetBoundaryVerticeColor() = 0;
    virtual void SetDeletedpavercolor() = 0;
    virtual void SetPerimeterGridColor() = 0;
    virtual void SetHighlightedPaverColor() = 0;
    virtual void SetNormalPaverColor(int32_t Family) = 0;
    virtual void SetUserDefinedPerimeterPaverColor() = 0;
    virtual void SetDeletedHighlightedPaverColor() = 0;
};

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
