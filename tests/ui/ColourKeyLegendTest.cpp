// The colour key's legend: where its samples fall for a window size, the colours and captions it
// takes from the design and the colour table, and a window with no drawing area.

#include "ui/ColourKeyLegend.h"

#include "draw/ClassPaverColour.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Rgb;
using platform::headless::DrawCall;
using platform::headless::Figure;
using platform::headless::RecordingCanvas;

namespace {

// 320 x 330 pixels inside a window with an ordinary frame and title bar.
constexpr ColourKeyWindowSize WorkedSize{320, 330, 5040, 5520};

// Bundles what the legend reads: a headless platform, a problem built on it with no sibling
// operation, and a default colour table. Members are initialised in declaration order, so Bundle
// must stay after Headless and Problem after both Bundle and NoSibling.
struct LegendWorld
{
    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation NoSibling{SiblingOperationNone};
    ClassTheProblem Problem{Bundle, NoSibling};
    ClassPaverColour Colours;

    // The legend is computed afresh on each call from the problem's current family and the colour
    // table, so a test sets the family or colours before calling it. Without an argument it uses
    // the worked 320 x 330 window.
    ColourKeyLegend Legend(const ColourKeyWindowSize& size = WorkedSize) const
    {
        return ColourKeyLegend::Compute(Problem, Colours, size);
    }
};

// Builds an expected draw call that sets only the figure, its corners, the pen and fill colours
// and the fill style. Every other part of the drawing state keeps its DrawCall default, so
// recorded calls must match those defaults too.
DrawCall Call(Figure kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, platform::Colour pen,
              platform::Colour fill, platform::FillStyle style = platform::FillStyleSolid)
{
    DrawCall call;
    call.Kind = kind;
    call.X1 = x1;
    call.Y1 = y1;
    call.X2 = x2;
    call.Y2 = y2;
    call.State.PenColour = pen;
    call.State.FillColour = fill;
    call.State.Fill = style;
    return call;
}

// Collects the row captions in row order, so one comparison checks both the wording and the order.
std::vector<std::string> Captions(const ColourKeyLegend& legend)
{
    std::vector<std::string> captions;
    for (const ColourKeyRow& row : legend.Rows) {
        captions.push_back(row.Caption);
    }
    return captions;
}

} // namespace

// The worked size traced through Compute: margins from the pixel size times 13 or 12 over the
// outer size, then the scale from the narrower inner extent. The samples are spaced 160 design
// units apart, which gives 51 pixels at this scale.
TEST(ColourKeyLegend, FitsTheSamplesToTheWorkedWindowSize)
{
    LegendWorld w;
    w.Problem.SetFamily(FamilyCorveth);
    const ColourKeyLegend legend = w.Legend();

    ASSERT_TRUE(legend.Drawable);
    EXPECT_EQ(legend.MarginX, 1) << "320 x 13 / 5040 = 0.83";
    EXPECT_EQ(legend.MarginY, 1) << "330 x 12 / 5520 = 0.72";
    EXPECT_DOUBLE_EQ(legend.Scale, 0.319) << "the narrower way: 319 / 1000";
    // The cleared box runs from the one-pixel margin to two pixels short of the 320 x 330 canvas.
    EXPECT_EQ(legend.ClearBox, (ColourKeyRectangle{1, 1, 318, 328}));

    // Top to bottom, each from Int(u x s + 7) to Int((u + 100) x s + 5).
    const std::vector<ColourKeyRectangle> samples = {
        {38, 13, 68, 43}, {38, 64, 68, 94}, {38, 115, 68, 145}, {38, 166, 68, 196}, {38, 217, 68, 247}};
    // For the first row, u = 100 across gives Int(31.9 + 7) = 38 and Int(63.8 + 5) = 68. u = 20
    // down gives Int(6.38 + 7) = 13 and Int(38.28 + 5) = 43.
    for (std::size_t row = 0; row < samples.size(); ++row) {
        EXPECT_EQ(legend.Rows[row].Sample, samples[row]) << "row " << row;
        EXPECT_TRUE(legend.Rows[row].HasSample) << "row " << row;
        EXPECT_EQ(legend.Rows[row].CaptionLeft, 89) << "row " << row;
    }
    // The cell mark sits inside the fourth sample (38,166 to 68,196), inset by 4 and 3 pixels.
    EXPECT_EQ(legend.CellMark.Box, (ColourKeyRectangle{42, 169, 65, 193}));
    // The box is 65 - 42 = 23 wide, so the vertical line stands at 42 + 11 = 53. It runs two
    // pixels inside the box's top and bottom.
    EXPECT_EQ(legend.CellMark.Vertical, (ColourKeyLine{53, 171, 53, 191})) << "half of 23 is 11";
    // The box is 193 - 169 = 24 tall, so the horizontal line lies at 169 + 12 = 181. It runs two
    // pixels inside the box's left and right.
    EXPECT_EQ(legend.CellMark.Horizontal, (ColourKeyLine{44, 181, 63, 181}));
}

// Each case pins the margin rounding and the scale. The scale is the smaller of width minus
// MarginX and height minus MarginY, over 1000. For the first case, 400 x 13 / 6000 = 0.87 rounds
// to 1, giving 399, and 300 x 12 / 1800 = 2, giving 298. The height wins, so the scale is 0.298.
TEST(ColourKeyLegend, MarginsRoundHalvesToEvenAndTheTighterSideSetsTheScale)
{
    struct Case
    {
        ColourKeyWindowSize Size;
        int32_t MarginX;
        int32_t MarginY;
        double Scale;
    };
    const std::vector<Case> cases = {
        {{400, 300, 6000, 1800}, 1, 2, 0.298}, // height sets it: (300 - 2) / 1000
        {{250, 600, 1300, 9000}, 2, 1, 0.248}, // 2.5 rounds down to 2
        {{350, 600, 1300, 9000}, 4, 1, 0.346}, // 3.5 rounds up to 4
        {{50, 600, 1300, 9000}, 0, 1, 0.050},  // 0.5 rounds down to 0
        {{1000, 1000, 15000, 15000}, 1, 1, 0.999},
    };
    // One world serves every case, because only the size passed to Legend changes.
    LegendWorld w;
    for (const Case& c : cases) {
        const ColourKeyLegend legend = w.Legend(c.Size);
        SCOPED_TRACE(std::to_string(c.Size.ScaleWidth) + " x " + std::to_string(c.Size.ScaleHeight));
        EXPECT_TRUE(legend.Drawable);
        EXPECT_EQ(legend.MarginX, c.MarginX);
        EXPECT_EQ(legend.MarginY, c.MarginY);
        EXPECT_DOUBLE_EQ(legend.Scale, c.Scale);
    }
}

// The expected calls show Draw's order: the cleared box first, then each row's sample in turn. The
// fourth row's sample is overdrawn with the cell mark's box and lines in the grid pen. The
// background sample comes last.
TEST(ColourKeyLegend, DrawsTheSamplesInTheColourTablesColoursInRowOrder)
{
    LegendWorld w;
    w.Problem.SetFamily(FamilyAmbrel);
    // Colours of our own, so every fill is seen to come from the table.
    const platform::Colour normal = Rgb(10, 20, 30);
    const platform::Colour deselected = Rgb(40, 50, 60);
    // The family's own sample colour and the deselected colour are both set here, so their fills
    // can only come from the table.
    w.Colours.SetNormalPaverColor(FamilyAmbrel, normal);
    w.Colours.SetClearPaverDisplayColor(deselected);
    const platform::Colour clearForm = w.Colours.GetClearFormColor();
    const platform::Colour highlighted = w.Colours.GetHighlightedPaverColor();
    const platform::Colour grid = w.Colours.GetPerimeterGridColor();
    const platform::Colour outerEdge = w.Colours.GetOuterEdgeColor();

    // The canvas is left with an odd draw mode, a transparent fill and a thick pen. The expected
    // solid fills show that Draw sets its own state for each figure rather than taking what the
    // canvas holds.
    RecordingCanvas canvas(320, 330);
    canvas.SetDrawMode(platform::DrawModeNotXorPen);
    canvas.SetFillStyle(platform::FillStyleTransparent);
    canvas.SetPenWidth(3);
    w.Legend().Draw(canvas);

    const std::vector<DrawCall> expected = {
        Call(Figure::Box, 1, 1, 318, 328, 0, clearForm),
        Call(Figure::Box, 38, 13, 68, 43, 0, normal),
        Call(Figure::Box, 38, 64, 68, 94, 0, highlighted),
        Call(Figure::Box, 38, 115, 68, 145, 0, deselected),
        Call(Figure::Box, 38, 166, 68, 196, 0, deselected),
        Call(Figure::Box, 42, 169, 65, 193, grid, deselected, platform::FillStyleTransparent),
        Call(Figure::Line, 53, 171, 53, 191, grid, deselected),
        Call(Figure::Line, 44, 181, 63, 181, grid, deselected),
        Call(Figure::Box, 38, 217, 68, 247, 0, outerEdge),
    };
    EXPECT_EQ(canvas.Calls, expected);
}

// The family row is the only one whose caption and sample depend on the problem. The other four
// captions stay fixed whatever the family is.
TEST(ColourKeyLegend, TheFirstRowNamesTheFamilyOrSaysThePavingIsUndefined)
{
    LegendWorld w;
    const std::vector<std::string> fixedRows = {"Highlighted paver", "Deselected area",
                                                "Active paver position", "Background"};

    struct Case
    {
        int32_t Family;
        bool HasSample;
        std::string Caption;
    };
    // FamilyNone and FamilyCount, the first value past the catalogue, both end with no family to
    // name and no sample to draw.
    const std::vector<Case> cases = {
        {FamilyNone, false, "Paving is currently undefined"},
        {FamilyCorveth, true, ClassFamilyDetails().GetFamilyName(FamilyCorveth) + " paving"},
        {FamilyMorvant, true, ClassFamilyDetails().GetFamilyName(FamilyMorvant) + " paving"},
        // Not in the catalogue: nothing to name, so nothing to show.
        {FamilyCount, false, "Paving is currently undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Family);
        w.Problem.SetFamily(c.Family);
        const ColourKeyLegend legend = w.Legend();
        std::vector<std::string> expected = {c.Caption};
        expected.insert(expected.end(), fixedRows.begin(), fixedRows.end());
        EXPECT_EQ(Captions(legend), expected);
        EXPECT_EQ(legend.Rows[0].HasSample, c.HasSample);

        RecordingCanvas canvas(320, 330);
        legend.Draw(canvas);
        // Nine calls are the cleared box, five samples, and the mark's box and two lines. Without
        // a family sample there are eight.
        EXPECT_EQ(canvas.Calls.size(), c.HasSample ? 9u : 8u)
            << "the family's block is drawn only for a family";
    }
    // Pins the catalogue name, which the next test relies on as a literal.
    EXPECT_EQ(ClassFamilyDetails().GetFamilyName(FamilyCorveth) + " paving", "Corveth paving");
}

// Every case leaves no inner area. In the last case, 1 x 13 / 15 = 0.87 rounds to a one-pixel
// margin, which takes the single pixel. The captions are still computed, so only drawing is
// skipped.
TEST(ColourKeyLegend, AWindowWithNoDrawingAreaKeepsItsCaptionsButDrawsNothing)
{
    struct Case
    {
        std::string Name;
        ColourKeyWindowSize Size;
    };
    const std::vector<Case> cases = {
        {"minimised", {0, 0, 0, 0}},
        {"no width inside", {0, 330, 5040, 5520}},
        {"no height inside", {320, 0, 5040, 5520}},
        {"no outer width", {320, 330, 0, 5520}},
        {"no outer height", {320, 330, 5040, 0}},
        {"negative width", {-5, 330, 5040, 5520}},
        {"a pixel, all margin", {1, 1, 15, 15}},
    };
    LegendWorld w;
    w.Problem.SetFamily(FamilyCorveth);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ColourKeyLegend legend = w.Legend(c.Size);
        EXPECT_FALSE(legend.Drawable);
        EXPECT_EQ(legend.Rows[0].Caption, "Corveth paving");
        EXPECT_EQ(legend.Rows[4].Caption, "Background");

        RecordingCanvas canvas(320, 330);
        // Draw must neither draw nor change the canvas state when the legend is not drawable, so
        // the state is compared before and after.
        const platform::DrawingState before = canvas.GetDrawingState();
        legend.Draw(canvas);
        EXPECT_TRUE(canvas.Calls.empty());
        EXPECT_EQ(canvas.GetDrawingState(), before);
    }
}
