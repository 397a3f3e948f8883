#include "ui/ClassDisplay.h"

#include "common/Rounding.h"
#include "draw/PixelScale.h"
#include "model/ClassCartesian.h"
#include "model/ClassTheProblem.h"
#include "platform/Twips.h"
#include "ui/MainWindowView.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// The grid's extent in millimetres along one axis: cell size times count, which must fit 16 bits.
bool GridExtent(int16_t cell, int16_t count, int32_t& extent)
{
    const int32_t product = int32_t{cell} * int32_t{count};
    if (product < std::numeric_limits<int16_t>::min() || product > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    extent = product;
    return true;
}

} // namespace

ClassDisplay::ClassDisplay(platform::Canvas& surface, const ClassTheProblem& problem,
                           ClassPaverColour& paverColour)
    : Surface(surface), CurrentProblem(problem), PaverColour(paverColour)
{
    InitialiseDrawingProperties();
}

double ClassDisplay::SmallerOf(double first, double second)
{
    return first < second ? first : second;
}

int32_t ClassDisplay::NearPixel(double millimetres) const
{
    return draw::NearPixel(millimetres, DisplayScale);
}

int32_t ClassDisplay::FarPixel(double millimetres) const
{
    return draw::FarPixel(millimetres, DisplayScale);
}

void ClassDisplay::CalculateScale()
{
    if (!CurrentProblem.AllParametersDefinedOk()) {
        DisplayScale = 1.0;
        return;
    }
    const int32_t width = ThePerimeter != nullptr ? ThePerimeter->GetMaxWidth() : 0;
    const int32_t height = ThePerimeter != nullptr ? ThePerimeter->GetMaxHeight() : 0;
    if (width <= 0 || height <= 0) {
        // No grid has been framed yet: there is nothing to fit, so draw as if no design were defined.
        DisplayScale = 1.0;
        return;
    }
    const double across = (static_cast<double>(Surface.Width()) - 12.0) / width;
    const double down = (static_cast<double>(Surface.Height()) - 12.0) / height;
    // A surface narrower than its margins shows nothing to scale; a negative scale would mirror it.
    DisplayScale = std::max(0.0, SmallerOf(across, down));
}

bool ClassDisplay::Mouse2Paver(float XMouseCoord, float YMouseCoord, int32_t& XPaverCoord,
                               int32_t& YPaverCoord) const
{
    if (!CurrentProblem.AllParametersDefinedOk()) {
        return false;
    }
    if (!(DisplayScale > 0.0) || !std::isfinite(DisplayScale)) {
        return false;
    }
    const double x = (static_cast<double>(XMouseCoord) - draw::NearMargin) / DisplayScale;
    const double y = (static_cast<double>(YMouseCoord) - draw::NearMargin) / DisplayScale;
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t across = 0;
    int16_t down = 0;
    if (!CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down)) {
        return false;
    }
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    if (!GridExtent(cellWidth, across, gridWidth) || !GridExtent(cellHeight, down, gridHeight)) {
        return false;
    }
    if (x >= 0.0 && x <= gridWidth && y >= 0.0 && y <= gridHeight) {
        XPaverCoord = static_cast<int32_t>(common::IntFloor(x));
        YPaverCoord = static_cast<int32_t>(common::IntFloor(y));
        return true;
    }
    return false;
}

void ClassDisplay::DrawRawBlock(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    // The far edges are summed in double, where X + W cannot overflow.
    Surface.Box(NearPixel(X), NearPixel(Y), FarPixel(static_cast<double>(X) + W),
                FarPixel(static_cast<double>(Y) + H));
}

void ClassDisplay::DrawGridSquare(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    const int32_t x1 = NearPixel(X);
    const int32_t y1 = NearPixel(Y);
    const int32_t x2 = FarPixel(static_cast<double>(X) + W);
    const int32_t y2 = FarPixel(static_cast<double>(Y) + H);
    Surface.Box(x1, y1, x2, y2);
    const int32_t halfWidth = common::ToInt32Saturated((static_cast<double>(x2) - x1) / 2.0);
    const int32_t halfHeight = common::ToInt32Saturated((static_cast<double>(y2) - y1) / 2.0);
    Surface.Line(x1 + halfWidth, y1 + 5, x1 + halfWidth, y2 - 5);
    Surface.Line(x1 + 5, y1 + halfHeight, x2 - 5, y1 + halfHeight);
}

void ClassDisplay::DrawBoundaryVertice(int32_t Xs, int32_t Ys)
{
    const int32_t x = NearPixel(Xs);
    const int32_t y = NearPixel(Ys);
    Surface.Box(x - 4, y - 4, x + 4, y + 4);
}

void ClassDisplay::DrawBoundaryLine(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye, bool /*UseXOR*/)
{
    Surface.SetPenWidth(3);
    Surface.Line(NearPixel(Xs), NearPixel(Ys), NearPixel(Xe), NearPixel(Ye));
    Surface.SetPenWidth(1);
}

void ClassDisplay::DrawBoundaryLineDashed(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye, bool /*UseXOR*/)
{
    Surface.Line(NearPixel(Xs), NearPixel(Ys), NearPixel(Xe), NearPixel(Ye));
}

void ClassDisplay::DrawBoundaryCircle(int32_t Xs, int32_t Ys, float Diameter, bool /*UseXOR*/)
{
    const float radius = static_cast<float>((static_cast<double>(Diameter) / 2.0) * DisplayScale);
    Surface.SetPenWidth(3);
    Surface.Circle(NearPixel(Xs), NearPixel(Ys), radius);
    Surface.SetPenWidth(1);
}

void ClassDisplay::DrawMouseSelectionBox(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye)
{
    const platform::FillStyle savedFill = Surface.GetFillStyle();
    const platform::PenStyle savedStyle = Surface.GetPenStyle();
    const platform::DrawMode savedMode = Surface.GetDrawMode();
    Surface.SetFillStyle(platform::FillStyleTransparent);
    Surface.SetDrawMode(platform::DrawModeNotXorPen);
    SetMouseSelectionBoxColor();
    Surface.Box(NearPixel(Xs), NearPixel(Ys), NearPixel(Xe), NearPixel(Ye));
    Surface.SetFillStyle(savedFill);
    Surface.SetPenStyle(savedStyle);
    Surface.SetDrawMode(savedMode);
}

void ClassDisplay::DrawMouseSelectionCircle(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye)
{
    const platform::FillStyle savedFill = Surface.GetFillStyle();
    const platform::PenStyle savedStyle = Surface.GetPenStyle();
    const platform::DrawMode savedMode = Surface.GetDrawMode();
    Surface.SetFillStyle(platform::FillStyleTransparent);
    Surface.SetDrawMode(platform::DrawModeNotXorPen);
    SetMouseSelectionBoxColor();
    const int32_t x = NearPixel(Xs);
    const int32_t y = NearPixel(Ys);
    const ClassCartesian cartesian;
    const float radius =
        cartesian.DetermineLength(static_cast<float>(x), static_cast<float>(y),
                                  static_cast<float>(NearPixel(Xe)), static_cast<float>(NearPixel(Ye)));
    Surface.Circle(x, y, radius);
    Surface.SetFillStyle(savedFill);
    Surface.SetPenStyle(savedStyle);
    Surface.SetDrawMode(savedMode);
}

void ClassDisplay::MasterDisplayDraw(bool ClrScn, bool P, bool s, bool b, bool DrawBInXor)
{
    CalculateScale();
    if (ClrScn && P) {
        DrawGridLayer();
    } else if (ClrScn) {
        DrawBackground();
        InitialiseDrawingProperties();
    } else if (P) {
        if (ThePerimeter != nullptr) {
            ThePerimeter->DrawPerimeter();
        }
        InitialiseDrawingProperties();
    }
    if (s) {
        if (TheSolution != nullptr) {
            TheSolution->DrawSolution();
        }
        InitialiseDrawingProperties();
    }
    // The boundary restores the drawing state it changes, so nothing is reset after it.
    if (b && TheBoundary != nullptr) {
        TheBoundary->DrawBoundary(DrawBInXor);
    }
}

void ClassDisplay::DrawLayoutGrowth(std::size_t& drawnRecords)
{
    if (TheSolution == nullptr) {
        return;
    }
    CalculateScale();
    const std::size_t before = drawnRecords;
    drawnRecords = TheSolution->DrawSolutionFrom(before);
    if (drawnRecords < before) {
        // The layout lost records since the last draw: what they covered must be drawn again.
        MasterDisplayDraw(false, true, true, true, false);
        return;
    }
    InitialiseDrawingProperties();
    // The new pavers may have covered a boundary's line.
    if (TheBoundary != nullptr) {
        TheBoundary->DrawBoundary(false);
    }
}

void ClassDisplay::DrawGridLayer()
{
    // A large grid is tens of thousands of figures, and every redraw after an edit and the end of
    // every Run starts with it, though it changes only when the design or the window does.
    std::vector<int64_t> description = DescribeGridLayer();
    if (!description.empty() && description == KeptGridLayer && Surface.RestoreLayer()) {
        return;
    }
    DrawBackground();
    InitialiseDrawingProperties();
    if (ThePerimeter != nullptr) {
        ThePerimeter->DrawPerimeter();
    }
    InitialiseDrawingProperties();
    if (description.empty()) {
        KeptGridLayer.clear();
        return;
    }
    Surface.KeepLayer();
    KeptGridLayer = std::move(description);
}

std::vector<int64_t> ClassDisplay::DescribeGridLayer() const
{
    std::vector<int64_t> description;
    // Drawn in not-XOR mode, the background mixes with the picture it finds: that is no layer to keep.
    const platform::DrawingState& state = Surface.GetDrawingState();
    if (ThePerimeter == nullptr || state.Mode != platform::DrawModeCopyPen) {
        return description;
    }
    // The background sets its colours and the grid all of the drawing state but the pen's width and
    // style, which it draws with as it finds them.
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t across = 0;
    int16_t down = 0;
    const bool described = CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down);
    description = {Surface.Width(),
                   Surface.Height(),
                   std::bit_cast<int64_t>(DisplayScale),
                   state.PenWidth,
                   state.Style,
                   PaverColour.GetClearPaverDisplayColor(),
                   described,
                   cellWidth,
                   cellHeight,
                   across,
                   down};
    if (!ThePerimeter->DescribePicture(description)) {
        description.clear();
    }
    return description;
}

void ClassDisplay::DrawBackground()
{
    const int32_t surfaceWidth = Surface.Width();
    const int32_t surfaceHeight = Surface.Height();
    Surface.SetPenColour(PaverColour.GetClearPaverDisplayColor());
    Surface.FilledBox(0, 0, surfaceWidth, surfaceHeight);
    SetOuterEdgeColor();
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t across = 0;
    int16_t down = 0;
    CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down);
    // Products of two 16-bit values always fit 32 bits, so the grid's far side is exact here.
    const int32_t right = NearPixel(static_cast<double>(int32_t{cellWidth} * across));
    const int32_t bottom = NearPixel(static_cast<double>(int32_t{cellHeight} * down));
    // The surface has no border, so its full size and its inner size are the same.
    Surface.FilledBox(0, 0, 5, surfaceHeight);
    Surface.FilledBox(right, 6, surfaceWidth, surfaceHeight - 5);
    Surface.FilledBox(0, 0, surfaceWidth, 5);
    Surface.FilledBox(6, bottom, surfaceWidth + 7, surfaceHeight);
}

void ClassDisplay::InitialiseDrawingProperties()
{
    Surface.SetFillStyle(platform::FillStyleSolid);
    Surface.SetDrawMode(platform::DrawModeCopyPen);
    Surface.SetFillColour(PaverColour.GetClearPaverDisplayColor());
    Surface.SetPenColour(PaverColour.GetClearPaverDisplayColor());
}

void ClassDisplay::SetMouseSelectionBoxColor()
{
    Surface.SetPenColour(PaverColour.GetMouseSelectionBoxColor());
}

void ClassDisplay::SetPerimeterPaverColor()
{
    Surface.SetFillColour(PaverColour.GetPerimeterPaverColor());
}

void ClassDisplay::SetBoundaryLineColor()
{
    Surface.SetPenColour(PaverColour.GetBoundaryLineColor());
}

void ClassDisplay::SetBoundaryVerticeColor()
{
    Surface.SetPenColour(PaverColour.GetBoundaryVerticeColor());
}

void ClassDisplay::SetDeletedpavercolor()
{
    Surface.SetFillColour(PaverColour.GetDeletedPaverColor());
}

void ClassDisplay::SetPerimeterGridColor()
{
    Surface.SetPenColour(PaverColour.GetPerimeterGridColor());
}

void ClassDisplay::SetHighlightedPaverColor()
{
    Surface.SetFillColour(PaverColour.GetHighlightedPaverColor());
}

void ClassDisplay::SetNormalPaverColor(int32_t Family)
{
    Surface.SetFillColour(PaverColour.GetNormalPaverColor(Family));
}

void ClassDisplay::SetUserDefinedPerimeterPaverColor()
{
    Surface.SetFillColour(PaverColour.GetUserDefinedPerimeterColor());
    Surface.SetPenColour(PaverColour.GetUserDefinedPerimeterColor());
}

void ClassDisplay::SetDeletedHighlightedPaverColor()
{
    Surface.SetFillColour(platform::Rgb(0, 0, 255));
}

void ClassDisplay::SetOuterEdgeColor()
{
    Surface.SetPenColour(PaverColour.GetOuterEdgeColor());
}

void ClassDisplay::ResizeAllControls()
{
    if (Window == nullptr) {
        return;
    }
    Resizer.ResizeAllControls(*Window);
}

bool ClassDisplay::MinScreenResolutionOk() const
{
    if (Window == nullptr) {
        return true;
    }
    // The whole screen, not the part panels leave: a screen of the size the refusal names as enough
    // must never be refused because a task bar takes some of it.
    const int32_t width = Window->ScreenWidth();
    const int32_t height = Window->ScreenHeight();
    if (width <= 0 || height <= 0) {
        return true;
    }
    const int32_t w = width / 100;
    const int32_t h = height / 100;
    return !(w >= 5 && w <= 7 && h >= 3 && h <= 5);
}

bool ClassDisplay::ScreenSizeIsTooSmall()
{
    if (Window == nullptr) {
        return false;
    }
    if (Window->IsMinimised()) {
        return true;
    }
    // The window manager decides a maximised window's size; enlarging it would only start a tug of war.
    if (Window->IsMaximised()) {
        return false;
    }
    // No larger than the screen can show, or the window could never come up to the target.
    const auto target = [](int32_t minimum, int32_t availablePixels) {
        if (availablePixels <= 0) {
            return minimum;
        }
        return std::min(minimum, platform::PixelsToTwips(availablePixels));
    };
    const int32_t targetWidth = target(MinimumWindowWidthInTwips, Window->AvailableScreenWidth());
    const int32_t targetHeight = target(MinimumWindowHeightInTwips, Window->AvailableScreenHeight());
    bool tooSmall = false;
    if (Window->WidthInTwips() < targetWidth) {
        Window->SetWidthInTwips(targetWidth);
        tooSmall = true;
    }
    if (Window->HeightInTwips() < targetHeight) {
        Window->SetHeightInTwips(targetHeight);
        tooSmall = true;
    }
    return tooSmall;
}
