#pragma once

#include "draw/ClassPaverColour.h"
#include "draw/DisplayParticipant.h"
#include "platform/Canvas.h"
#include "ui/ClassDisplayResize.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ClassTheProblem;
class MainWindowView;

// Draws the design to scale on the main drawing surface. It owns the one scale from design
// millimetres to pixels, turns pointer positions back into millimetres, offers the figures the
// perimeter, the layout and the boundaries draw themselves with, and redraws the whole picture in a
// fixed order.
//
// Millimetres become pixels by the rule of draw/PixelScale.h: a margin of 7 pixels left and top, and
// one pixel of background between neighbouring blocks.
//
// Final, so that the window's calls through a ClassDisplay stay direct calls.
class ClassDisplay final : public DisplayHost
{
public:
    ClassDisplay(platform::Canvas& surface, const ClassTheProblem& problem, ClassPaverColour& paverColour);

    // Null detaches; a detached part draws nothing and a detached perimeter gives no grid size.
    void AttachPerimeter(PerimeterDrawing* perimeter) { ThePerimeter = perimeter; }
    void AttachSolution(SolutionDrawing* solution) { TheSolution = solution; }
    void AttachBoundary(BoundaryDrawing* boundary) { TheBoundary = boundary; }

    // The main window whose size is guarded and whose controls are laid out; null detaches. Without
    // one, the layout does nothing, the resolution is taken as sufficient and no size as too small.
    void AttachWindow(MainWindowView* window) { Window = window; }

    // The smallest outer size of the main window, in twips.
    static constexpr int32_t MinimumWindowWidthInTwips = 12120;
    static constexpr int32_t MinimumWindowHeightInTwips = 8670;

    // Places the main window's controls for its present size.
    void ResizeAllControls();
    // False for a screen offering only some 640 x 480 pixels; true when the size is not known.
    bool MinScreenResolutionOk() const;
    // True when the main window is minimised, or was smaller than the program needs and has been
    // enlarged (which brings a further resize). A maximised window is left alone, and no window is made
    // larger than the screen allows: one that size already is not too small.
    bool ScreenSizeIsTooSmall();

    platform::Canvas& GetSurface() override { return Surface; }
    // Pixels per millimetre on both axes, as computed by the last redraw; 0 before the first.
    double GetDisplayScale() const { return DisplayScale; }

    // True, with the whole millimetres of the grid under the pointer, when the pixel lies on the grid
    // (both far edges included). Uses the scale of the last redraw.
    bool Mouse2Paver(float XMouseCoord, float YMouseCoord, int32_t& XPaverCoord, int32_t& YPaverCoord) const;

    void DrawRawBlock(int32_t X, int32_t Y, int16_t W, int16_t H) override;
    void DrawGridSquare(int32_t X, int32_t Y, int16_t W, int16_t H) override;
    void DrawBoundaryVertice(int32_t Xs, int32_t Ys) override;
    // The caller has set the drawing mode and colours for XOR drawing already; UseXOR is accepted
    // so that every boundary figure is called alike.
    void DrawBoundaryLine(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye, bool UseXOR) override;
    void DrawBoundaryLineDashed(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye, bool UseXOR) override;
    void DrawBoundaryCircle(int32_t Xs, int32_t Ys, float Diameter, bool UseXOR) override;
    // Rubber bands, drawn in not-XOR mode: a second identical call erases them.
    void DrawMouseSelectionBox(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye) override;
    void DrawMouseSelectionCircle(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye);

    // The one redraw of the surface: rescale, then the background, the perimeter, the layout and the
    // boundaries, each only when its switch is on.
    void MasterDisplayDraw(bool ClrScn, bool P, bool s, bool b, bool DrawBInXor) override;
    // While a Run lays its layout section by section: draws only the pavers appended since the last
    // call (from `drawnRecords` on, which it moves on), then the boundaries over them. The grid under
    // them is unchanged since the Run began, so the picture is what a redraw of grid, layout and
    // boundaries would give.
    void DrawLayoutGrowth(std::size_t& drawnRecords);

    void SetMouseSelectionBoxColor();
    void SetPerimeterPaverColor() override;
    void SetBoundaryLineColor() override;
    void SetBoundaryVerticeColor() override;
    void SetDeletedpavercolor() override;
    void SetPerimeterGridColor() override;
    void SetHighlightedPaverColor() override;
    void SetNormalPaverColor(int32_t Family) override;
    void SetUserDefinedPerimeterPaverColor() override;
    // Pure blue, not the table's deleted-and-highlighted colour: that is how such pavers have always
    // looked on the main picture.
    void SetDeletedHighlightedPaverColor() override;
    void SetOuterEdgeColor();

private:
    void CalculateScale();
    // The background and the perimeter, put back from the surface's kept layer when nothing they
    // are drawn from has changed since it was kept.
    void DrawGridLayer();
    // Everything the background and the perimeter are drawn from; empty when the perimeter cannot
    // say what its picture depends on.
    std::vector<int64_t> DescribeGridLayer() const;
    void DrawBackground();
    void InitialiseDrawingProperties();
    static double SmallerOf(double first, double second);

    int32_t NearPixel(double millimetres) const;
    int32_t FarPixel(double millimetres) const;

    platform::Canvas& Surface;
    const ClassTheProblem& CurrentProblem;
    ClassPaverColour& PaverColour;
    PerimeterDrawing* ThePerimeter = nullptr;
    SolutionDrawing* TheSolution = nullptr;
    BoundaryDrawing* TheBoundary = nullptr;
    MainWindowView* Window = nullptr;
    ClassDisplayResize Resizer;
    double DisplayScale = 0.0;
    std::vector<int64_t> KeptGridLayer; // the description of the layer the surface keeps
};
