#include "layout/ClassCentreFillDisplay.h"

#include "common/Rounding.h"
#include "draw/ClassPaverColour.h"
#include "draw/PixelScale.h"
#include "layout/CentreFillWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// The room kept free of the section: a little on the right, and the Stop button's strip below.
constexpr double RightMargin = 13.0;
constexpr double BottomMargin = 61.0;
// The clear leaves the window's last two columns and the Stop button's 50 rows alone.
constexpr double ClearRightKeep = 2.0;
constexpr double ClearBottomKeep = 50.0;

int32_t NearestPixel(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double limit = draw::PixelLimit;
    return static_cast<int32_t>(std::clamp(common::RoundHalfEven(value), -limit, limit));
}

} // namespace

ClassCentreFillDisplay::ClassCentreFillDisplay(CentreFillWindow* window, const ClassPaverColour& paverColour)
    : Window(window), PaverColour(paverColour)
{
    if (Window != nullptr) {
        DesignScaleWidth = Window->ClientWidth();
        DesignScaleHeight = Window->ClientHeight();
    }
}

bool ClassCentreFillDisplay::CanDraw() const
{
    // Every figure is scaled against the design size, so a window that had no client area when the
    // drawer was made gives nothing to scale by.
    return Window != nullptr && Window->IsVisible() && DesignScaleWidth > 0 && DesignScaleHeight > 0 &&
           Window->ClientWidth() > 0 && Window->ClientHeight() > 0;
}

double ClassCentreFillDisplay::SmallerOf(double first, double second)
{
    return second < first ? second : first;
}

int32_t ClassCentreFillDisplay::NearPixel(double millimetres) const
{
    return draw::NearPixel(millimetres, DrawScale);
}

int32_t ClassCentreFillDisplay::FarPixel(double millimetres) const
{
    return draw::FarPixel(millimetres, DrawScale);
}

void ClassCentreFillDisplay::InitialiseDrawingProperties()
{
    platform::Canvas& surface = Window->Surface();
    surface.SetFillStyle(platform::FillStyleSolid);
    surface.SetDrawMode(platform::DrawModeCopyPen);
}

void ClassCentreFillDisplay::PrepareToDraw(int32_t MaxPatchWidthInMM, int32_t MaxPatchHeightInMM,
                                           bool EnableClearScreen)
{
    if (!CanDraw()) {
        return;
    }
    if (EnableClearScreen) {
        ClearPaverDisplay();
    }
    InitialiseDrawingProperties();
    const double sw = Window->ClientWidth();
    const double sh = Window->ClientHeight();
    const double mx = NearestPixel(sw / DesignScaleWidth * RightMargin);
    const double my = NearestPixel(sh / DesignScaleHeight * BottomMargin);
    if (MaxPatchWidthInMM <= 0 || MaxPatchHeightInMM <= 0) {
        // An empty section has no size to fit; its blocks, if any came, would all sit at the margin.
        DrawScale = 0.0;
        return;
    }
    // A window smaller than its margins shows nothing to scale; a negative scale would mirror it.
    DrawScale = std::max(0.0, SmallerOf((sw - mx) / MaxPatchWidthInMM, (sh - my) / MaxPatchHeightInMM));
}

void ClassCentreFillDisplay::DrawRawBlock(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    if (!CanDraw()) {
        return;
    }
    // The far edges are summed in double, where X + W cannot overflow.
    Window->Surface().Box(NearPixel(X), NearPixel(Y), FarPixel(static_cast<double>(X) + W),
                          FarPixel(static_cast<double>(Y) + H));
}

void ClassCentreFillDisplay::DrawGridLine(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye)
{
    if (!CanDraw()) {
        return;
    }
    platform::Canvas& surface = Window->Surface();
    const Colour savedPen = surface.GetPenColour();
    const platform::FillStyle savedFill = surface.GetFillStyle();
    SetPerimeterGridColor();
    surface.SetFillStyle(platform::FillStyleTransparent);
    surface.Box(NearPixel(Xs), NearPixel(Ys), NearPixel(Xe), NearPixel(Ye));
    surface.SetFillStyle(savedFill);
    surface.SetPenColour(savedPen);
}

void ClassCentreFillDisplay::ClearPaverDisplay()
{
    if (!CanDraw()) {
        return;
    }
    const double sw = Window->ClientWidth();
    const double sh = Window->ClientHeight();
    const int32_t x2 = NearestPixel(sw * (DesignScaleWidth - ClearRightKeep) / DesignScaleWidth);
    const int32_t y2 = NearestPixel(sh * (DesignScaleHeight - ClearBottomKeep) / DesignScaleHeight);
    platform::Canvas& surface = Window->Surface();
    surface.SetFillColour(PaverColour.GetClearPaverDisplayColor());
    surface.SetFillStyle(platform::FillStyleSolid);
    surface.Box(1, 1, x2, y2);
}

void ClassCentreFillDisplay::FillScreen(Colour color)
{
    if (!CanDraw()) {
        return;
    }
    platform::Canvas& surface = Window->Surface();
    surface.SetFillColour(color);
    surface.SetFillStyle(platform::FillStyleSolid);
    surface.Box(0, 0, Window->ClientWidth(), Window->ClientHeight());
}

void ClassCentreFillDisplay::DisplayCenteredMessage(const std::string& Text)
{
    if (!CanDraw()) {
        return;
    }
    Window->DisplayCenteredMessage(Text);
}

void ClassCentreFillDisplay::PutFillColour(Colour colour)
{
    if (Window != nullptr) {
        Window->Surface().SetFillColour(colour);
    }
}

ClassCentreFillDisplay::Colour ClassCentreFillDisplay::GetUnmovablePaverColor()
{
    const Colour colour = PaverColour.GetUnmovablePaverColor();
    PutFillColour(colour);
    return colour;
}

void ClassCentreFillDisplay::SetPerimeterPaverColor()
{
    PutFillColour(PaverColour.GetPerimeterPaverColor());
}

void ClassCentreFillDisplay::SetDummyPerimeterPaverColor()
{
    PutFillColour(PaverColour.GetDummyPerimeterPaverColor());
}

void ClassCentreFillDisplay::SetPerimeterGridColor()
{
    // The grid colour is a pen colour: grid lines are outlines.
    if (Window != nullptr) {
        Window->Surface().SetPenColour(PaverColour.GetPerimeterGridColor());
    }
}

void ClassCentreFillDisplay::SetDeletedpavercolor()
{
    PutFillColour(PaverColour.GetDeletedPaverColor());
}

void ClassCentreFillDisplay::SetHighlightedPaverColor()
{
    PutFillColour(PaverColour.GetHighlightedPaverColor());
}

void ClassCentreFillDisplay::SetNormalPaverColor(int32_t Family)
{
    PutFillColour(PaverColour.GetNormalPaverColor(Family));
}

void ClassCentreFillDisplay::SetUserDefinedPerimeterColor()
{
    PutFillColour(PaverColour.GetUserDefinedPerimeterColor());
}
