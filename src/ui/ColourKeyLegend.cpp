/*
 * Computes the colour key's legend as plain data from the problem's family, the paver colours and
 * the window size, then draws that data on a canvas. Compute fills every caption and colour first,
 * so they exist even for a window with no drawing area. It then fits a 1000-unit square into the
 * area less its margins and maps each sample through the same near and far pixel offsets as the
 * main drawing. Draw only reads the stored result, so a resize or a colour change needs a fresh
 * Compute before drawing.
 */
#include "ui/ColourKeyLegend.h"

#include "common/Rounding.h"
#include "draw/ClassPaverColour.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassTheProblem.h"

#include <algorithm>

namespace {

// The legend space and where its samples lie in it.
constexpr double LegendExtent = 1000.0;
constexpr int32_t SampleLeft = 100;
constexpr int32_t SampleSize = 100;
// Rows start 160 units apart and each sample is 100 tall, leaving 60 units between samples.
constexpr std::array<int32_t, ColourKeyLegend::RowCount> SampleTops = {20, 180, 340, 500, 660};
constexpr int32_t CaptionLeftUnits = 260;
// The grid cell mark inside the "Active paver position" sample.
constexpr int32_t MarkLeft = 110;
// The mark at (110, 510), 80 units across, sits 10 units inside the row 3 sample at (100, 500).
constexpr int32_t MarkTop = 510;
constexpr int32_t MarkSize = 80;
// The plus sign stops short of the mark's box by this many pixels at each end.
constexpr int32_t CrossInset = 2;

constexpr platform::Colour Black = 0;

// The main drawing's mapping: near edges 7 pixels in, far edges 5, so neighbouring blocks keep a
// pixel of background between them.
struct PixelMapping
{
    double Scale = 0.0;

    int32_t Near(double units) const
    {
        // With Scale 0.3, Near(100) is floor(37) = 37 and Far(200) is floor(65) = 65, so a sample
        // from 100 to 200 units covers pixels 37 to 65.
        return common::ToInt32Saturated(common::IntFloor(units * Scale + 7.0));
    }
    int32_t Far(double units) const
    {
        return common::ToInt32Saturated(common::IntFloor(units * Scale + 5.0));
    }

    ColourKeyRectangle Block(int32_t X, int32_t Y, int32_t W, int32_t H) const
    {
        return {Near(X), Near(Y), Far(X + W), Far(Y + H)};
    }
};

bool IsCatalogueFamily(int32_t family)
{
    // A family outside the catalogue gets the undefined caption and no sample block.
    return family >= 0 && family < FamilyCount;
}

} // namespace

ColourKeyLegend ColourKeyLegend::Compute(const ClassTheProblem& problem, const ClassPaverColour& colours,
                                         const ColourKeyWindowSize& window)
{
    ColourKeyLegend legend;

    const int32_t family = problem.GetFamily();
    const bool familyDefined = IsCatalogueFamily(family);
    legend.Rows[0].Caption =
        familyDefined ? ClassFamilyDetails().GetFamilyName(family) + std::string(FamilyCaptionSuffix)
                      : std::string(UndefinedFamilyCaption);
    // Row 0 is the only row that can lack a sample. Its fill is still taken, but it is drawn only
    // when the family is defined.
    legend.Rows[0].HasSample = familyDefined;
    legend.Rows[0].Fill = colours.GetNormalPaverColor(family);
    legend.Rows[1].Caption = "Highlighted paver";
    legend.Rows[1].Fill = colours.GetHighlightedPaverColor();
    legend.Rows[2].Caption = "Deselected area";
    legend.Rows[2].Fill = colours.GetUserDefinedPerimeterColor();
    legend.Rows[3].Caption = "Active paver position";
    // Rows 2 and 3 share a fill; row 3 is told apart only by the cell mark drawn over it.
    legend.Rows[3].Fill = colours.GetUserDefinedPerimeterColor();
    legend.Rows[4].Caption = "Background";
    legend.Rows[4].Fill = colours.GetOuterEdgeColor();
    for (ColourKeyRow& row : legend.Rows) {
        row.Outline = Black;
    }
    legend.ClearOutline = Black;
    legend.ClearFill = colours.GetClearFormColor();
    legend.CellMark.Pen = colours.GetPerimeterGridColor();

    const double scaleWidth = window.ScaleWidth;
    const double scaleHeight = window.ScaleHeight;
    const double width = window.Width;
    const double height = window.Height;
    // Without a drawing area there is nothing to fit the legend to, and the margins would divide by
    // zero.
    if (scaleWidth <= 0.0 || scaleHeight <= 0.0 || width <= 0.0 || height <= 0.0) {
        return legend;
    }
    legend.MarginX = common::ToInt32Saturated(scaleWidth * 13.0 / width);
    legend.MarginY = common::ToInt32Saturated(scaleHeight * 12.0 / height);
    // The smaller of the two scales is taken, so the 1000-unit square fits both across and down.
    legend.Scale =
        std::min((scaleWidth - legend.MarginX) / LegendExtent, (scaleHeight - legend.MarginY) / LegendExtent);
    // The negated comparison also catches a NaN scale, not just zero or negative.
    if (!(legend.Scale > 0.0)) {
        legend.Scale = 0.0;
        return legend; // a window only a pixel or two across: no room for any sample
    }
    legend.Drawable = true;

    // The clear box starts one pixel in and stops short of the right and bottom edges of the
    // drawing area.
    const int32_t clearRight = common::ToInt32Saturated(scaleWidth * (width - 2.0) / width - 2.0);
    const int32_t clearBottom = int32_t{common::ToInt16Saturated(scaleHeight * (height - 1.0) / height)} - 2;
    legend.ClearBox = {1, 1, clearRight, clearBottom};

    const PixelMapping mapping{legend.Scale};
    for (int index = 0; index < RowCount; ++index) {
        ColourKeyRow& row = legend.Rows[static_cast<std::size_t>(index)];
        row.Sample =
            mapping.Block(SampleLeft, SampleTops[static_cast<std::size_t>(index)], SampleSize, SampleSize);
        row.CaptionLeft = mapping.Near(CaptionLeftUnits);
    }

    const ColourKeyRectangle box = mapping.Block(MarkLeft, MarkTop, MarkSize, MarkSize);
    // The half sizes come from the mapped box and are rounded down, so the plus crosses at its
    // centre; a box 20 pixels wide crosses at X1 + 10.
    const int32_t halfWidth = common::ToInt32Saturated(common::IntFloor((box.X2 - box.X1) / 2.0));
    const int32_t halfHeight = common::ToInt32Saturated(common::IntFloor((box.Y2 - box.Y1) / 2.0));
    legend.CellMark.Box = box;
    legend.CellMark.Vertical = {box.X1 + halfWidth, box.Y1 + CrossInset, box.X1 + halfWidth,
                                box.Y2 - CrossInset};
    legend.CellMark.Horizontal = {box.X1 + CrossInset, box.Y1 + halfHeight, box.X2 - CrossInset,
                                  box.Y1 + halfHeight};
    return legend;
}

void ColourKeyLegend::Draw(platform::Canvas& surface) const
{
    if (!Drawable) {
        return;
    }
    // The full pen and fill state is set on every draw, so nothing depends on the settings the
    // canvas arrives with.
    surface.SetDrawMode(platform::DrawModeCopyPen);
    surface.SetFillStyle(platform::FillStyleSolid);
    surface.SetPenWidth(1);
    surface.SetPenStyle(platform::PenStyleSolid);

    surface.SetPenColour(ClearOutline);
    surface.SetFillColour(ClearFill);
    surface.Box(ClearBox.X1, ClearBox.Y1, ClearBox.X2, ClearBox.Y2);

    for (int index = 0; index < RowCount; ++index) {
        const ColourKeyRow& row = Rows[static_cast<std::size_t>(index)];
        if (row.HasSample) {
            surface.SetPenColour(row.Outline);
            surface.SetFillColour(row.Fill);
            surface.Box(row.Sample.X1, row.Sample.Y1, row.Sample.X2, row.Sample.Y2);
        }
        if (index == ActivePositionRow) {
            surface.SetPenColour(CellMark.Pen);
            // A transparent fill lets the row 3 sample, drawn earlier in this same pass, show
            // through the mark's box. Solid is restored for the lines and any later rows.
            surface.SetFillStyle(platform::FillStyleTransparent);
            surface.Box(CellMark.Box.X1, CellMark.Box.Y1, CellMark.Box.X2, CellMark.Box.Y2);
            surface.SetFillStyle(platform::FillStyleSolid);
            surface.Line(CellMark.Vertical.X1, CellMark.Vertical.Y1, CellMark.Vertical.X2,
                         CellMark.Vertical.Y2);
            surface.Line(CellMark.Horizontal.X1, CellMark.Horizontal.Y1, CellMark.Horizontal.X2,
                         CellMark.Horizontal.Y2);
        }
    }
}
