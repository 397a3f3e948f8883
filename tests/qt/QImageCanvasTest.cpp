/*
 * These tests check QImageCanvas figures pixel for pixel: boxes, lines, circles, colour
 * conversion, resizing, and a selection box drawn through ClassDisplay on a real design.
 * PatternedCanvas gives a background where nearly every pixel differs, so a pixel changed the
 * wrong number of times shows. ExpectXorRestores draws each FigureCase twice in not-XOR mode on a
 * fresh patterned canvas. The first drawing must change the picture exactly when the case says it
 * reaches it, and the second must give the picture back. Pen builds the drawing states, and
 * CountDifferent measures how many pixels a figure touched.
 */
#include "platform/qt/QImageCanvas.h"

#include "model/ClassFamilyDetails.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "ui/ClassDisplay.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using platform::Canvas;
using platform::Rgb;
using platform::qt::QImageCanvas;

namespace {

constexpr int SurfaceWidth = 64;
constexpr int SurfaceHeight = 48;

// A picture with a different colour in nearly every pixel, so that any pixel flipped a wrong number
// of times shows.
QImageCanvas PatternedCanvas()
{
    QImageCanvas canvas(SurfaceWidth, SurfaceHeight);
    canvas.SetDrawMode(platform::DrawModeCopyPen);
    for (int y = 0; y < SurfaceHeight; ++y) {
        for (int x = 0; x < SurfaceWidth; ++x) {
            // The parts stay in range: `x * 4` is at most 252 and `y * 5` at most 235. The third
            // part wraps modulo 256.
            canvas.SetPenColour(Rgb(static_cast<uint32_t>(x * 4), static_cast<uint32_t>(y * 5),
                                    static_cast<uint32_t>((x * 7 + y * 3) % 256)));
            // Equal corners make a 1 x 1 filled box, so each call paints one pixel in the pen
            // colour.
            canvas.FilledBox(x, y, x, y);
        }
    }
    return canvas;
}

struct FigureCase
{
    std::string Name;
    // This takes the platform Canvas interface, so the figures go through the same calls other
    // code uses.
    std::function<void(Canvas&)> Draw;
    bool Reaches = true;            // with a solid fill
    bool ReachesWithoutFill = true; // with a transparent fill: an outline off the picture changes nothing
};

// Draws each figure twice in not-XOR mode: the first call must change the picture (unless the figure
// lies wholly outside it), the second must give back every pixel exactly.
void ExpectXorRestores(const std::vector<FigureCase>& cases, const platform::DrawingState& state)
{
    for (const FigureCase& c : cases) {
        // Each case gets a new patterned canvas, so one case cannot leave marks in the next.
        QImageCanvas canvas = PatternedCanvas();
        canvas.SetDrawingState(state);
        // The mode is forced after the state is set, so only the caller's colours, fill and pen
        // matter.
        canvas.SetDrawMode(platform::DrawModeNotXorPen);
        // `copy()` makes a deep copy. `before` then keeps the old pixels while the canvas draws
        // over its own image.
        const QImage before = canvas.Image().copy();
        c.Draw(canvas);
        // A solid fill can reach the picture even when the outline lies wholly outside it. So the
        // expectation depends on the fill style.
        const bool reaches = state.Fill == platform::FillStyleSolid ? c.Reaches : c.ReachesWithoutFill;
        EXPECT_EQ(canvas.Image() != before, reaches) << c.Name;
        c.Draw(canvas);
        EXPECT_TRUE(canvas.Image() == before) << c.Name << " did not restore the picture";
    }
}

// Only `a`'s size is walked, so both images must be at least that large.
int CountDifferent(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The mode is left at the DrawingState default. Tests that need not-XOR set it afterwards.
platform::DrawingState Pen(platform::Colour pen, platform::Colour fill, platform::FillStyle fillStyle,
                           int32_t width = 1, platform::PenStyle style = platform::PenStyleSolid)
{
    platform::DrawingState state;
    state.PenColour = pen;
    state.FillColour = fill;
    state.Fill = fillStyle;
    state.PenWidth = width;
    state.Style = style;
    return state;
}

} // namespace

TEST(QImageCanvas, BoxesDrawnTwiceInNotXorModeRestoreThePicture)
{
    // The two corner values of 2000000000 test coordinates near the int32 limit. "round the whole
    // picture" lies one pixel outside every edge, so only a solid fill touches a pixel.
    const std::vector<FigureCase> boxes = {
        {"1 x 1", [](Canvas& c) { c.Box(10, 10, 10, 10); }},
        {"1 pixel high", [](Canvas& c) { c.Box(3, 20, 40, 20); }},
        {"2 x 2", [](Canvas& c) { c.Box(5, 5, 6, 6); }},
        {"3 x 3", [](Canvas& c) { c.Box(5, 5, 7, 7); }},
        {"ordinary", [](Canvas& c) { c.Box(4, 6, 30, 40); }},
        {"corners swapped (negative size)", [](Canvas& c) { c.Box(30, 40, 4, 6); }},
        {"partly off the picture", [](Canvas& c) { c.Box(-10, -5, 20, 100); }},
        {"round the whole picture", [](Canvas& c) { c.Box(-1, -1, SurfaceWidth, SurfaceHeight); }, true,
         false},
        {"wholly off the picture", [](Canvas& c) { c.Box(100, 100, 120, 130); }, false, false},
        {"far corners", [](Canvas& c) { c.Box(-2000000000, -2000000000, 2000000000, 2000000000); }, true,
         false},
        {"filled box", [](Canvas& c) { c.FilledBox(8, 9, 20, 30); }},
        {"filled 1 x 1", [](Canvas& c) { c.FilledBox(0, 0, 0, 0); }},
    };
    // The pen is black with a solid fill here, then blue with a transparent fill. So both outline
    // and inside are checked for reversibility.
    ExpectXorRestores(boxes, Pen(Rgb(0, 0, 0), Rgb(200, 30, 90), platform::FillStyleSolid));
    ExpectXorRestores(boxes, Pen(Rgb(0, 0, 255), Rgb(200, 30, 90), platform::FillStyleTransparent));
}

TEST(QImageCanvas, LinesDrawnTwiceInNotXorModeRestoreThePicture)
{
    const std::vector<FigureCase> lines = {
        {"horizontal", [](Canvas& c) { c.Line(2, 10, 50, 10); }},
        {"vertical", [](Canvas& c) { c.Line(20, 2, 20, 45); }},
        {"diagonal", [](Canvas& c) { c.Line(0, 0, 40, 40); }},
        {"shallow", [](Canvas& c) { c.Line(1, 3, 60, 17); }},
        {"steep, drawn upwards", [](Canvas& c) { c.Line(30, 46, 22, 1); }},
        {"one point", [](Canvas& c) { c.Line(12, 12, 12, 12); }},
        {"along the edge", [](Canvas& c) { c.Line(0, 0, SurfaceWidth - 1, 0); }},
        {"crossing the picture from far away", [](Canvas& c) { c.Line(-100000, -3000, 100000, 3000); }},
        {"wholly off the picture", [](Canvas& c) { c.Line(-50, -50, -10, -20); }, false, false},
    };
    // Width 3 tests the widened line and its ends as well as the single-pixel path.
    for (const int32_t width : {1, 3}) {
        ExpectXorRestores(lines, Pen(Rgb(0, 0, 0), 0, platform::FillStyleTransparent, width));
    }
    // Not a white pen: not-XOR with white changes nothing at all.
    ExpectXorRestores(
        lines, Pen(Rgb(0, 0, 255), 0, platform::FillStyleTransparent, 1, platform::PenStyleDashDotDot));
}

TEST(QImageCanvas, CirclesDrawnTwiceInNotXorModeRestoreThePicture)
{
    // Radii 0 and 0.5 test rings smaller than one pixel. Radius 200 around the centre puts the
    // whole ring outside the picture, so with a transparent fill nothing changes.
    const std::vector<FigureCase> circles = {
        {"radius 0", [](Canvas& c) { c.Circle(20, 20, 0.0); }},
        {"radius 0.5", [](Canvas& c) { c.Circle(20, 20, 0.5); }},
        {"radius 5.25", [](Canvas& c) { c.Circle(20, 20, 5.25); }},
        {"radius 18", [](Canvas& c) { c.Circle(30, 24, 18.0); }},
        {"partly off the picture", [](Canvas& c) { c.Circle(0, 47, 30.7); }},
        {"larger than the picture", [](Canvas& c) { c.Circle(32, 24, 35.0); }},
        {"wholly outside the picture", [](Canvas& c) { c.Circle(32, 24, 200.0); }, false, false},
    };
    // The circles have transparent fills at both widths, so every case is judged by
    // `ReachesWithoutFill`.
    for (const int32_t width : {1, 3}) {
        ExpectXorRestores(circles, Pen(Rgb(0, 0, 0), 0, platform::FillStyleTransparent, width));
    }
}

TEST(QImageCanvas, NotXorWithABlackPenInvertsEachPixelOnce)
{
    QImageCanvas canvas = PatternedCanvas();
    const QImage before = canvas.Image().copy();
    canvas.SetDrawingState(Pen(Rgb(0, 0, 0), 0, platform::FillStyleTransparent));
    canvas.SetDrawMode(platform::DrawModeNotXorPen);
    canvas.Box(10, 10, 20, 15);
    const QRgb original = before.pixel(10, 12);
    // (10, 12) lies on the left edge. With a black pen, not-XOR inverts the colour bits and leaves
    // the alpha opaque.
    EXPECT_EQ(canvas.Image().pixel(10, 12), (~original & 0x00FFFFFFu) | 0xFF000000u);
    EXPECT_EQ(canvas.Image().pixel(12, 12), before.pixel(12, 12)) << "transparent inside";
    // The outline of the box from (10, 10) to (20, 15) has top and bottom rows of 11 pixels. Each
    // side adds 4 pixels between them: 22 + 8 = 30.
    EXPECT_EQ(CountDifferent(canvas.Image(), before), 2 * 11 + 2 * 4);
}

TEST(QImageCanvas, CopyModeBoxHasItsOutlineInThePenAndItsInsideInTheFill)
{
    QImageCanvas canvas(20, 20, Rgb(255, 255, 255));
    canvas.SetDrawingState(Pen(Rgb(255, 0, 0), Rgb(0, 0, 255), platform::FillStyleSolid));
    // The corners are sorted into the box x 3..12, y 4..9, both ends included.
    canvas.Box(12, 9, 3, 4); // corners in either order, both covered
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inBox = x >= 3 && x <= 12 && y >= 4 && y <= 9;
            const bool onEdge = inBox && (x == 3 || x == 12 || y == 4 || y == 9);
            const QRgb expected = onEdge ? red : inBox ? blue : white;
            ASSERT_EQ(canvas.Image().pixel(x, y), expected) << x << ", " << y;
        }
    }

    canvas.SetFillStyle(platform::FillStyleTransparent);
    canvas.SetPenColour(Rgb(0, 255, 0));
    // A transparent box along the picture's edge repaints only the border in green.
    canvas.Box(0, 0, 19, 19);
    EXPECT_EQ(canvas.Image().pixel(0, 19), qRgb(0, 255, 0));
    EXPECT_EQ(canvas.Image().pixel(5, 6), blue) << "a transparent box leaves its inside";

    // The filled box is drawn in the pen colour, so (5, 6) turns from blue to green.
    canvas.FilledBox(5, 5, 6, 6);
    EXPECT_EQ(canvas.Image().pixel(5, 6), qRgb(0, 255, 0)) << "a filled box is all pen";
}

TEST(QImageCanvas, ABoxCutByThePicturesEdgeShowsItsOutlineAndInsideWhereTheyLie)
{
    constexpr int Width = 12;
    constexpr int Height = 10;
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // The offsets start off the picture, at its edge and just inside it. The spans include 0 and
    // 1, which give boxes with no inside, and widths larger than the 12 x 10 picture.
    const std::vector<int> lefts = {-3, -1, 0, 1, 9, 10, 11};
    const std::vector<int> spans = {0, 1, 2, 3, 5, 13, 15};
    for (const platform::FillStyle fill : {platform::FillStyleSolid, platform::FillStyleTransparent}) {
        for (const int left : lefts) {
            for (const int width : spans) {
                for (const int top : lefts) {
                    for (const int height : spans) {
                        QImageCanvas canvas(Width, Height, Rgb(255, 255, 255));
                        canvas.SetDrawingState(Pen(Rgb(255, 0, 0), Rgb(0, 0, 255), fill));
                        const int right = left + width;
                        const int bottom = top + height;
                        canvas.Box(left, top, right, bottom);
                        // With a width or height under 2 there is no inside, so every covered
                        // pixel is outline.
                        const bool allOutline = width < 2 || height < 2;
                        for (int y = 0; y < Height; ++y) {
                            for (int x = 0; x < Width; ++x) {
                                const bool inBox = x >= left && x <= right && y >= top && y <= bottom;
                                const bool onEdge = inBox && (allOutline || x == left || x == right ||
                                                              y == top || y == bottom);
                                const QRgb expected = onEdge                                      ? red
                                                      : inBox && fill == platform::FillStyleSolid ? blue
                                                                                                  : white;
                                ASSERT_EQ(canvas.Image().pixel(x, y), expected)
                                    << "box " << left << "," << top << " to " << right << "," << bottom
                                    << " at " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(QImageCanvas, WidePenSpreadsRoundTheLineAndCoversBothEnds)
{
    QImageCanvas canvas(30, 30, Rgb(255, 255, 255));
    const QImage before = canvas.Image().copy();
    canvas.SetDrawingState(Pen(Rgb(0, 0, 0), 0, platform::FillStyleTransparent, 3));
    canvas.Line(5, 10, 15, 10);
    // A width-3 pen spreads one pixel each side and one pixel past each end. So 3 rows times 13
    // columns gives 39.
    EXPECT_EQ(CountDifferent(canvas.Image(), before), 3 * 13); // rows 9..11, columns 4..16
    EXPECT_EQ(canvas.Image().pixel(4, 9), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.Image().pixel(16, 11), qRgb(0, 0, 0));
    // Column 17 is two past the end at 15, so it stays white.
    EXPECT_EQ(canvas.Image().pixel(17, 10), qRgb(255, 255, 255));
}

TEST(QImageCanvas, DashedPenLeavesGapsAndOnlyAtWidthOne)
{
    const auto countDrawn = [](int32_t width, platform::PenStyle style) {
        QImageCanvas canvas(80, 20, Rgb(255, 255, 255));
        const QImage before = canvas.Image().copy();
        canvas.SetDrawingState(Pen(Rgb(0, 0, 0), 0, platform::FillStyleTransparent, width, style));
        canvas.Line(1, 10, 72, 10);
        return CountDifferent(canvas.Image(), before);
    };
    // A solid line from x 1 to 72 sets all 72 pixels, including both ends.
    EXPECT_EQ(countDrawn(1, platform::PenStyleSolid), 72);
    EXPECT_EQ(countDrawn(1, platform::PenStyleDashDotDot), 3 * (9 + 3 + 3)); // three periods of 24
    EXPECT_EQ(countDrawn(1, platform::PenStyleDash), 18 + 18 + 18);
    // Width 3 spans rows 9..11 and columns 0..73, which is 74 columns.
    EXPECT_EQ(countDrawn(3, platform::PenStyleDashDotDot), 3 * 74)
        << "wide pens are solid; they reach one pixel past each end";
}

TEST(QImageCanvas, CircleIsARingRoundItsCentre)
{
    QImageCanvas canvas(60, 60, Rgb(255, 255, 255));
    canvas.SetDrawingState(Pen(Rgb(0, 0, 0), 0, platform::FillStyleTransparent, 1));
    // The centre is (30, 30) with radius 10, so the ring's extreme points are 10 pixels away on
    // each axis.
    canvas.Circle(30, 30, 10.0);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{40, 30}, {20, 30}, {30, 40}, {30, 20}}) {
        EXPECT_EQ(canvas.Image().pixel(x, y), black) << x << ", " << y;
    }
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{30, 30}, {38, 30}, {42, 30}, {36, 36}, {38, 38}}) {
        EXPECT_EQ(canvas.Image().pixel(x, y), white) << x << ", " << y;
    }
    // Mirror images across both axes: the ring has no bias to one side.
    for (int y = 1; y < 60; ++y) {
        for (int x = 1; x < 60; ++x) {
            ASSERT_EQ(canvas.Image().pixel(x, y), canvas.Image().pixel(60 - x, y)) << x << ", " << y;
            ASSERT_EQ(canvas.Image().pixel(x, y), canvas.Image().pixel(x, 60 - y)) << x << ", " << y;
        }
    }
}

TEST(QImageCanvas, NegativeOrUndefinedRadiusDrawsNothing)
{
    QImageCanvas canvas = PatternedCanvas();
    const QImage before = canvas.Image().copy();
    // None of these radii gives a finite, non-negative ring, so the patterned picture must be
    // unchanged.
    canvas.Circle(20, 20, -1.0);
    canvas.Circle(20, 20, std::numeric_limits<double>::quiet_NaN());
    canvas.Circle(20, 20, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(canvas.Image() == before);
}

TEST(QImageCanvas, ColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(QImageCanvas::ToQColor(Rgb(1, 2, 3)), QColor(1, 2, 3));
    // The low byte 0x0D gives red 13, 0x69 gives green 105, and 0x9A gives blue 154.
    EXPECT_EQ(QImageCanvas::ToQColor(0x9A690D), QColor(13, 105, 154));
    // A value with its top bit set must still give a valid QColor.
    EXPECT_TRUE(QImageCanvas::ToQColor(0x8000000F).isValid());
}

TEST(QImageCanvas, ResizeKeepsTheTopLeftAndPaintsTheNewRoom)
{
    QImageCanvas canvas(4, 4, Rgb(255, 0, 0));
    // The canvas grows to width 6 and shrinks to height 3. Old pixels stay where both sizes
    // overlap, and the new columns take the given colour.
    canvas.Resize(6, 3, Rgb(0, 255, 0));
    EXPECT_EQ(canvas.Width(), 6);
    EXPECT_EQ(canvas.Height(), 3);
    // (3, 2) lies inside the old 4 x 4 area, so it keeps the red. (5, 0) lies in the new columns.
    EXPECT_EQ(canvas.Image().pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.Image().pixel(5, 0), qRgb(0, 255, 0));
    EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
}

namespace {

class FramedGrid final : public PerimeterDrawing
{
public:
    // The maximum size is fixed at 1800 on both axes, and DrawPerimeter draws nothing. So only the
    // design reaches the picture.
    int32_t GetMaxWidth() const override { return 1800; }
    int32_t GetMaxHeight() const override { return 1800; }
    void DrawPerimeter() override {}
};

} // namespace

TEST(QImageCanvas, SelectionBoxDrawnTwiceOnTheDrawnDesignLeavesItAsItWas)
{
    platform::headless::HeadlessPlatform hp;
    const platform::Platform bundle = hp.Bundle();
    FixedSiblingOperation none(SiblingOperationNew);
    ClassTheProblem problem(bundle, none);
    ASSERT_TRUE(support::DefineDesign(problem, FamilyLummery, {}, 2000, 2000)); // 9 x 9 cells of 200 mm
    ASSERT_TRUE(problem.AllParametersDefinedOk());
    ClassPaverColour colours;
    // The canvas is 462 x 500 pixels, which at 0.25 pixels per mm fits the design.
    QImageCanvas canvas(462, 500);
    ClassDisplay display(canvas, problem, colours);
    FramedGrid grid;
    display.AttachPerimeter(&grid);
    display.MasterDisplayDraw(true, true, true, true, false); // 0.25 pixels per mm
    display.SetNormalPaverColor(FamilyLummery);
    display.DrawRawBlock(200, 200, 400, 200);

    const QImage drawn = canvas.Image().copy();
    // These four pixels sample the outer edge near the top left, a clear cell, a normal block and
    // the right-hand edge. Together they confirm the design really was drawn before the selection
    // box is tested.
    EXPECT_EQ(drawn.pixel(3, 3), QImageCanvas::ToQColor(colours.GetOuterEdgeColor()).rgb());
    EXPECT_EQ(drawn.pixel(6, 6), QImageCanvas::ToQColor(colours.GetClearPaverDisplayColor()).rgb());
    EXPECT_EQ(drawn.pixel(100, 70), QImageCanvas::ToQColor(colours.GetNormalPaverColor(FamilyLummery)).rgb());
    EXPECT_EQ(drawn.pixel(458, 100), QImageCanvas::ToQColor(colours.GetOuterEdgeColor()).rgb());

    display.DrawMouseSelectionBox(100, 150, 1000, 1700);
    // The first selection box must change the picture.
    EXPECT_NE(canvas.Image(), drawn);
    display.DrawMouseSelectionBox(100, 150, 1000, 1700);
    // The second call with the same corners must give back every pixel of the drawn design.
    EXPECT_EQ(canvas.Image(), drawn);
}
