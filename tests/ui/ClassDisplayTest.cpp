/*
 * Checks ClassDisplay against a recording canvas, with fake perimeter, solution and boundary parts
 * that log each call and the drawing state they find, then change that state. The scale comes from
 * the grid size the perimeter reports and the surface size, and only MasterDisplayDraw recomputes
 * it; Mouse2Paver and every figure use the scale of the last redraw, so tests redraw first and
 * clear the recorded calls before the call under test. The tests cover that scale, pointer to
 * millimetre mapping, figure corners, the order and state resets of a redraw, the background and
 * margins, and the colour setters.
 */
#include "ui/ClassDisplay.h"

#include "model/ClassFamilyDetails.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingCanvas.h"
#include "support/Designs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::headless::DrawCall;
using platform::headless::Figure;
using platform::headless::RecordingCanvas;

namespace {

// What the participants saw, in the order they were asked to draw.
struct DrawLog
{
    // Steps gets an entry for every fake call, StatesOnEntry only from those that record the
    // state, so their indices need not match.
    std::vector<std::string> Steps;
    std::vector<platform::DrawingState> StatesOnEntry;
};

// Stands in for the perimeter grid: a framed grid of a given size that scribbles over the drawing
// state, as real drawing code leaves it changed.
class FakePerimeter final : public PerimeterDrawing
{
public:
    // Width and Height are what GetMaxWidth and GetMaxHeight report, the grid size the display
    // fits to the surface; tests change them to frame another design.
    FakePerimeter(int32_t width, int32_t height, platform::Canvas& canvas, DrawLog& log)
        : Width(width), Height(height), Canvas(canvas), Log(log)
    {
    }
    int32_t GetMaxWidth() const override { return Width; }
    int32_t GetMaxHeight() const override { return Height; }
    // Logs the state it found, then changes mode, fill style and both colours, so a missing reset
    // before the next step shows in that step's entry state.
    void DrawPerimeter() override
    {
        Log.Steps.push_back("perimeter");
        Log.StatesOnEntry.push_back(Canvas.GetDrawingState());
        Canvas.SetDrawMode(platform::DrawModeNotXorPen);
        Canvas.SetFillStyle(platform::FillStyleTransparent);
        Canvas.SetPenColour(0x123456);
        Canvas.SetFillColour(0x654321);
    }
    int32_t Width;
    int32_t Height;

private:
    platform::Canvas& Canvas;
    DrawLog& Log;
};

class FakeSolution final : public SolutionDrawing
{
public:
    FakeSolution(platform::Canvas& canvas, DrawLog& log) : Canvas(canvas), Log(log) {}
    void DrawSolution() override
    {
        Log.Steps.push_back("solution");
        Log.StatesOnEntry.push_back(Canvas.GetDrawingState());
        Canvas.SetDrawMode(platform::DrawModeNotXorPen);
        Canvas.SetPenColour(0xABCDEF);
    }
    // Logs the index it was asked to start from and returns it unchanged.
    std::size_t DrawSolutionFrom(std::size_t first) override
    {
        Log.Steps.push_back("solution from " + std::to_string(first));
        return first;
    }

private:
    platform::Canvas& Canvas;
    DrawLog& Log;
};

class FakeBoundary final : public BoundaryDrawing
{
public:
    FakeBoundary(platform::Canvas& canvas, DrawLog& log) : Canvas(canvas), Log(log) {}
    // Logged as "boundary xor" when asked for XOR, so the redraw table can tell how the flag was
    // passed.
    void DrawBoundary(bool UseXOR) override
    {
        Log.Steps.push_back(UseXOR ? "boundary xor" : "boundary");
        Log.StatesOnEntry.push_back(Canvas.GetDrawingState());
        Canvas.SetDrawMode(platform::DrawModeNotXorPen);
    }

private:
    platform::Canvas& Canvas;
    DrawLog& Log;
};

// A Lummery design of 2 m x 2 m: cells of 200 x 200 mm, 9 across and 9 down, a grid of 1800 mm.
class DisplayTest : public ::testing::Test
{
protected:
    // Nine Lummery cells of 200 mm give 1800 mm.
    static constexpr int32_t LummeryGrid = 1800;

    // The fakes are attached by pointer; they are members declared after display and are built
    // before this body runs.
    DisplayTest()
    {
        support::DefineDesign(problem, FamilyLummery, {}, 2000, 2000);
        display.AttachPerimeter(&perimeter);
        display.AttachSolution(&solution);
        display.AttachBoundary(&boundary);
    }

    // Sets the surface so that the Lummery grid is drawn at the given number of pixels per mm.
    void RedrawAtScale(double scale)
    {
        // The scale is (side - 12) / grid, so side = grid x scale + 12 gives it exactly: 1800 x
        // 0.5 + 12 = 912. The height is 100 more so the width decides.
        const auto side = static_cast<int32_t>(LummeryGrid * scale) + 12;
        canvas.Resize(side, side + 100);
        display.MasterDisplayDraw(false, false, false, false, false);
        ASSERT_DOUBLE_EQ(display.GetDisplayScale(), scale);
        // Clears the redraw's own drawing so the next figure's calls are the only ones recorded.
        canvas.Calls.clear();
    }

    const DrawCall& OnlyCall() const
    {
        EXPECT_EQ(canvas.Calls.size(), 1u);
        return canvas.Calls.front();
    }

    platform::headless::HeadlessPlatform hp;
    platform::Platform bundle = hp.Bundle();
    FixedSiblingOperation none{SiblingOperationNew};
    // Members are built in declaration order: problem needs the bundle and none above it, and
    // display needs canvas, problem and colours, all declared before it.
    ClassTheProblem problem{bundle, none};
    ClassPaverColour colours;
    // 912 x 912 for Lummery's 1800 mm gives 0.5 at the first redraw: 900 pixels left inside the 12
    // of margins.
    RecordingCanvas canvas{912, 912};
    ClassDisplay display{canvas, problem, colours};
    DrawLog log;
    FakePerimeter perimeter{LummeryGrid, LummeryGrid, canvas, log};
    FakeSolution solution{canvas, log};
    FakeBoundary boundary{canvas, log};
};

struct Rect
{
    int32_t X1;
    int32_t Y1;
    int32_t X2;
    int32_t Y2;
    // Defaulted so EXPECT_EQ can compare corners, printed by the operator<< below.
    bool operator==(const Rect&) const = default;
};

Rect CornersOf(const DrawCall& call)
{
    return {call.X1, call.Y1, call.X2, call.Y2};
}

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.X1 << ", " << r.Y1 << ")-(" << r.X2 << ", " << r.Y2 << ")";
}

} // namespace

// ---- the scale ----------------------------------------------------------------------------------

TEST_F(DisplayTest, ScaleFitsTheGridInsideTheMarginsOnTheTighterAxis)
{
    // The scale is the smaller of (surface width - 12) / grid width and (surface height - 12) /
    // grid height, never below 0. For Dunmarl on 417 x 1000: 405 / 2025 = 0.2 across against 988 /
    // 1800 down, so 0.2; on a 5-pixel surface (5 - 12) / 1800 would be negative and is held to 0.
    struct ScaleCase
    {
        int32_t Family;
        int32_t WidthInMM;
        int32_t HeightInMM;
        int32_t GridWidth; // what the perimeter framed for that design
        int32_t GridHeight;
        int32_t SurfaceWidth;
        int32_t SurfaceHeight;
        double Expected;
    };
    const std::vector<ScaleCase> cases = {
        {FamilyLummery, 2000, 2000, 1800, 1800, 1812, 912, 0.5},  // height decides
        {FamilyLummery, 2000, 2000, 1800, 1800, 462, 1812, 0.25}, // width decides
        {FamilyAmbrel, 6000, 4000, 5700, 3900, 582, 402, 0.1},    // both alike
        {FamilyDunmarl, 2000, 2000, 2025, 1800, 417, 1000, 0.2},  // a grid wider than tall
        {FamilyAmbrel, 20000, 20000, 19500, 19500, 1962, 1962, 0.1},
        {FamilyLummery, 2000, 2000, 1800, 1800, 12, 500, 0.0}, // no room left inside the margins
        {FamilyLummery, 2000, 2000, 1800, 1800, 5, 500, 0.0},  // smaller than the margins: never negative
    };
    for (const ScaleCase& c : cases) {
        support::DefineDesign(problem, c.Family, {}, c.WidthInMM, c.HeightInMM);
        perimeter.Width = c.GridWidth;
        perimeter.Height = c.GridHeight;
        canvas.Resize(c.SurfaceWidth, c.SurfaceHeight);
        display.MasterDisplayDraw(false, false, false, false, false);
        EXPECT_DOUBLE_EQ(display.GetDisplayScale(), c.Expected)
            << c.Family << " on " << c.SurfaceWidth << " x " << c.SurfaceHeight;
    }
}

TEST_F(DisplayTest, ScaleIsOneWhenThereIsNothingToFit)
{
    // 0 until the first redraw sets a scale; with no design, a perimeter reporting width 0, or no
    // perimeter attached, the redraw falls back to 1.
    EXPECT_EQ(display.GetDisplayScale(), 0.0) << "before the first redraw";

    problem.NewProblem();
    display.MasterDisplayDraw(false, false, false, false, false);
    EXPECT_EQ(display.GetDisplayScale(), 1.0) << "no design";

    support::DefineDesign(problem, FamilyLummery, {}, 2000, 2000);
    perimeter.Width = 0;
    display.MasterDisplayDraw(false, false, false, false, false);
    EXPECT_EQ(display.GetDisplayScale(), 1.0) << "a perimeter that framed nothing yet";

    display.AttachPerimeter(nullptr);
    display.MasterDisplayDraw(false, false, false, false, false);
    EXPECT_EQ(display.GetDisplayScale(), 1.0) << "no perimeter";
}

// ---- pointer to millimetres ---------------------------------------------------------------------

TEST_F(DisplayTest, Mouse2PaverAnswersTheMillimetreUnderThePointerOnTheGridOnly)
{
    // The millimetre is (pixel - 7) / scale with the fraction dropped: 108 gives 101 / 0.5 = 202,
    // and 59.7 gives 52.7 / 0.5 = 105.4, so 105. The grid runs from 0 to its 1800 mm inclusive;
    // off it, false is returned.
    RedrawAtScale(0.5); // 1800 mm span pixels 7 to 907
    struct PointerCase
    {
        float X;
        float Y;
        bool OnGrid;
        int32_t ExpectedX;
        int32_t ExpectedY;
    };
    const std::vector<PointerCase> cases = {
        {7.0F, 7.0F, true, 0, 0}, // the grid's top-left corner, just inside the margin
        {108.0F, 59.0F, true, 202, 104},
        {108.2F, 59.7F, true, 202, 105},    // fractions of a millimetre are dropped
        {907.0F, 907.0F, true, 1800, 1800}, // the far edges belong to the grid
        {907.5F, 300.0F, false, 0, 0},      // one millimetre past the right edge
        {300.0F, 907.5F, false, 0, 0},
        {6.9F, 300.0F, false, 0, 0}, // in the margin: negative millimetres
        {300.0F, 6.0F, false, 0, 0},
        {-20.0F, -20.0F, false, 0, 0},
    };
    for (const PointerCase& c : cases) {
        int32_t x = -99;
        int32_t y = -99;
        EXPECT_EQ(display.Mouse2Paver(c.X, c.Y, x, y), c.OnGrid) << c.X << ", " << c.Y;
        // -99 must survive an off-grid answer, so the outputs are written only when the answer is
        // true.
        EXPECT_EQ(x, c.OnGrid ? c.ExpectedX : -99) << c.X << ", " << c.Y;
        EXPECT_EQ(y, c.OnGrid ? c.ExpectedY : -99) << c.X << ", " << c.Y;
    }
}

TEST_F(DisplayTest, Mouse2PaverUsesTheScaleOfTheLastRedrawOnly)
{
    RedrawAtScale(0.5);
    // Resizing alone changes nothing: pixel 57 still maps to (57 - 7) / 0.5 = 100 until the redraw
    // makes the scale 0.25, then to 200.
    canvas.Resize(462, 462); // would give 0.25, but nothing has been redrawn yet
    int32_t x = 0;
    int32_t y = 0;
    ASSERT_TRUE(display.Mouse2Paver(57.0F, 57.0F, x, y));
    EXPECT_EQ(x, 100);
    display.MasterDisplayDraw(false, false, false, false, false);
    ASSERT_TRUE(display.Mouse2Paver(57.0F, 57.0F, x, y));
    EXPECT_EQ(x, 200);
}

// Refused with the scale 0 from before any redraw or from a surface with no room, and with no
// design even though the scale is then 1; the outputs stay untouched throughout.
TEST_F(DisplayTest, Mouse2PaverRefusesWithoutAUsableScaleOrDesign)
{
    int32_t x = -99;
    int32_t y = -99;
    EXPECT_FALSE(display.Mouse2Paver(7.0F, 7.0F, x, y)) << "scale 0 before the first redraw";

    canvas.Resize(12, 12); // no pixels left for the grid: scale 0
    display.MasterDisplayDraw(false, false, false, false, false);
    EXPECT_FALSE(display.Mouse2Paver(7.0F, 7.0F, x, y)) << "zero scale";

    canvas.Resize(912, 912);
    problem.NewProblem();
    display.MasterDisplayDraw(false, false, false, false, false);
    EXPECT_FALSE(display.Mouse2Paver(7.0F, 7.0F, x, y)) << "no design";
    EXPECT_EQ(x, -99);
    EXPECT_EQ(y, -99);
}

// ---- figures ------------------------------------------------------------------------------------

TEST_F(DisplayTest, BlocksStartAtFloorPlusSevenAndEndAtFloorPlusFive)
{
    // Start corners are floor(mm x scale) + 7 and end corners floor((mm + size) x scale) + 5: at
    // 0.5, -15 gives -7.5, floored to -8, plus 7 is -1; at 0.25, 2147483000 + 32000 = 2147515000
    // gives 536878750 + 5.
    struct BlockCase
    {
        double Scale;
        int32_t X;
        int32_t Y;
        int16_t W;
        int16_t H;
        Rect Expected;
    };
    const std::vector<BlockCase> cases = {
        {0.5, 200, 400, 200, 200, {107, 207, 205, 305}},
        {0.5, 201, 0, 199, 3, {107, 7, 205, 6}}, // 107.5 and 6.5 are floored
        {0.5, -15, -3, 10, 4, {-1, 5, 2, 5}},    // floor, not truncation: -0.5 gives -1
        {0.25, 0, 0, 200, 200, {7, 7, 55, 55}},
        {0.25, 2147483000, 0, 32000, 200, {536870757, 7, 536878755, 55}}, // X + W beyond 32 bits
    };
    for (const BlockCase& c : cases) {
        RedrawAtScale(c.Scale);
        display.DrawRawBlock(c.X, c.Y, c.W, c.H);
        const DrawCall& call = OnlyCall();
        EXPECT_EQ(call.Kind, Figure::Box);
        EXPECT_EQ(CornersOf(call), c.Expected) << c.X << ", " << c.Y << " at " << c.Scale;
    }
}

// One block ends at floor(e x s) + 5 and the next, starting at the same millimetre e, at floor(e x
// s) + 7, so exactly one pixel lies between them; surfaces from 60 to 1984 pixels in steps of 37
// are tried.
TEST_F(DisplayTest, NeighbouringBlocksKeepOnePixelOfBackgroundAtAnyScale)
{
    for (int32_t surface = 60; surface <= 2000; surface += 37) {
        canvas.Resize(surface, surface);
        display.MasterDisplayDraw(false, false, false, false, false);
        canvas.Calls.clear();
        for (int32_t cell = 0; cell < 9; ++cell) {
            display.DrawRawBlock(cell * 200, cell * 200, 200, 200);
        }
        for (std::size_t i = 1; i < canvas.Calls.size(); ++i) {
            EXPECT_EQ(canvas.Calls[i].X1 - canvas.Calls[i - 1].X2, 2) << "surface " << surface;
            EXPECT_EQ(canvas.Calls[i].Y1 - canvas.Calls[i - 1].Y2, 2) << "surface " << surface;
        }
    }
}

TEST_F(DisplayTest, GridSquareCrossSitsOnTheHalfRoundedToEven)
{
    // Each grid square is a box with the block mapping, then a vertical and a horizontal cross
    // line, each kept 5 pixels inside the box.
    RedrawAtScale(0.5);
    struct SquareCase
    {
        int16_t W;
        int16_t H;
        Rect Box;
        int32_t CrossX; // x1 + half the box's width
        int32_t CrossY; // y1 + half its height
    };
    const std::vector<SquareCase> cases = {
        {200, 200, {7, 7, 105, 105}, 56, 56}, // 98 / 2 = 49
        {202, 206, {7, 7, 106, 108}, 57, 57}, // 99 / 2 = 49.5 -> 50; 101 / 2 = 50.5 -> 50, not 51
        {198, 206, {7, 7, 104, 108}, 55, 57}, // 97 / 2 = 48.5 -> 48, not 49
        {206, 198, {7, 7, 108, 104}, 57, 55},
    };
    for (const SquareCase& c : cases) {
        canvas.Calls.clear();
        display.DrawGridSquare(0, 0, c.W, c.H);
        ASSERT_EQ(canvas.Calls.size(), 3u);
        EXPECT_EQ(canvas.Calls[0].Kind, Figure::Box);
        EXPECT_EQ(CornersOf(canvas.Calls[0]), c.Box);
        EXPECT_EQ(canvas.Calls[1].Kind, Figure::Line);
        EXPECT_EQ(CornersOf(canvas.Calls[1]), (Rect{c.CrossX, c.Box.Y1 + 5, c.CrossX, c.Box.Y2 - 5})) << c.W;
        EXPECT_EQ(canvas.Calls[2].Kind, Figure::Line);
        EXPECT_EQ(CornersOf(canvas.Calls[2]), (Rect{c.Box.X1 + 5, c.CrossY, c.Box.X2 - 5, c.CrossY})) << c.H;
    }
}

TEST_F(DisplayTest, BoundaryVertexIsANineByNineBoxRoundTheMappedPoint)
{
    RedrawAtScale(0.5);
    display.DrawBoundaryVertice(201, 99); // maps to (107.5, 56.5), floored to (107, 56)
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(call.Kind, Figure::Box);
    // A 9 x 9 box, 4 pixels each side of the floored point.
    EXPECT_EQ(CornersOf(call), (Rect{103, 52, 111, 60}));
}

// Drawn with a pen 3 wide; the width is 1 again afterwards.
TEST_F(DisplayTest, BoundaryLineIsThreePixelsWideAndLeavesThePenAtOne)
{
    RedrawAtScale(0.5);
    canvas.SetPenStyle(platform::PenStyleDash);
    display.DrawBoundaryLine(0, 201, 1800, 99, true);
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(call.Kind, Figure::Line);
    EXPECT_EQ(CornersOf(call), (Rect{7, 107, 907, 56})); // both ends with the near-edge mapping
    EXPECT_EQ(call.State.PenWidth, 3);
    EXPECT_EQ(canvas.GetPenWidth(), 1);
}

// The dashed line draws with the caller's width, style and mode and changes none of them; both
// ends use the start mapping, 201 x 0.5 = 100.5, floored, plus 7 gives 107.
TEST_F(DisplayTest, DashedBoundaryLineDrawsWithTheCallersPen)
{
    RedrawAtScale(0.5);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(platform::PenStyleDashDotDot);
    canvas.SetDrawMode(platform::DrawModeNotXorPen);
    const platform::DrawingState callers = canvas.GetDrawingState();
    display.DrawBoundaryLineDashed(200, 400, 201, 99, false);
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(CornersOf(call), (Rect{107, 207, 107, 56}));
    EXPECT_EQ(call.State, callers);
    EXPECT_EQ(canvas.GetDrawingState(), callers);
}

// The radius is diameter / 2 x scale in single precision: 301 / 2 x 0.5 = 75.25 exactly, while 301
// / 2 x 0.1 is 15.05 rounded to a float.
TEST_F(DisplayTest, BoundaryCircleRadiusIsHalfTheDiameterToScaleInSinglePrecision)
{
    struct CircleCase
    {
        double Scale;
        float Diameter;
        double Radius;
    };
    const std::vector<CircleCase> cases = {
        {0.5, 301.0F, 75.25},
        {0.25, 1.0F, 0.125},
        {0.1, 301.0F, static_cast<double>(15.05F)}, // 15.05 rounded to single, not kept in double
    };
    for (const CircleCase& c : cases) {
        // The 0.1 case uses the Ambrel 6000 x 4000 set-up of the scale table: 570 / 5700 and 390 /
        // 3900 both give 0.1.
        if (c.Scale == 0.1) {
            support::DefineDesign(problem, FamilyAmbrel, {}, 6000, 4000);
            perimeter.Width = 5700;
            perimeter.Height = 3900;
            canvas.Resize(582, 402);
            display.MasterDisplayDraw(false, false, false, false, false);
            ASSERT_DOUBLE_EQ(display.GetDisplayScale(), 0.1);
            canvas.Calls.clear();
        } else {
            RedrawAtScale(c.Scale);
        }
        display.DrawBoundaryCircle(201, 100, c.Diameter, true);
        const DrawCall& call = OnlyCall();
        EXPECT_EQ(call.Kind, Figure::Circle);
        EXPECT_EQ(call.Radius, c.Radius) << c.Diameter << " at " << c.Scale;
        EXPECT_EQ(call.State.PenWidth, 3);
        EXPECT_EQ(canvas.GetPenWidth(), 1);
    }
    // Shows the third case tells the precisions apart: 15.05 as a float differs from 15.05 as a
    // double.
    EXPECT_NE(static_cast<double>(15.05F), 15.05);
}

// The box is drawn in NotXor mode with a transparent fill and the selection colour; fill style,
// pen style and mode are put back afterwards. Both corners use + 7: 201 x 0.5 = 100.5, floored,
// plus 7 gives 107.
TEST_F(DisplayTest, SelectionBoxIsAnXorOutlineThatLeavesTheStateAsItFoundIt)
{
    RedrawAtScale(0.5);
    canvas.SetFillStyle(platform::FillStyleSolid);
    canvas.SetPenStyle(platform::PenStyleDot);
    canvas.SetDrawMode(platform::DrawModeCopyPen);
    canvas.SetPenColour(0x111111);
    display.DrawMouseSelectionBox(400, 600, 200, 201);
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(call.Kind, Figure::Box);
    EXPECT_EQ(CornersOf(call), (Rect{207, 307, 107, 107})) << "both corners map as near edges";
    EXPECT_EQ(call.State.Fill, platform::FillStyleTransparent);
    EXPECT_EQ(call.State.Mode, platform::DrawModeNotXorPen);
    EXPECT_EQ(call.State.PenColour, colours.GetMouseSelectionBoxColor());

    EXPECT_EQ(canvas.GetFillStyle(), platform::FillStyleSolid);
    EXPECT_EQ(canvas.GetPenStyle(), platform::PenStyleDot);
    EXPECT_EQ(canvas.GetDrawMode(), platform::DrawModeCopyPen);
    EXPECT_EQ(canvas.GetPenColour(), colours.GetMouseSelectionBoxColor()) << "the pen colour stays";
}

// The centre is the first point's mapping and the radius the pixel distance to the mapped second
// point, drawn in NotXor mode with the caller's mode restored after.
TEST_F(DisplayTest, SelectionCircleReachesTheMappedFarPoint)
{
    RedrawAtScale(0.5);
    canvas.SetDrawMode(platform::DrawModeCopyPen);
    display.DrawMouseSelectionCircle(0, 0, 60, 80); // (7, 7) to (37, 47): 30, 40, 50
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(call.Kind, Figure::Circle);
    EXPECT_EQ(CornersOf(call), (Rect{7, 7, 7, 7}));
    EXPECT_EQ(call.Radius, 50.0);
    EXPECT_EQ(call.State.Mode, platform::DrawModeNotXorPen);
    EXPECT_EQ(canvas.GetDrawMode(), platform::DrawModeCopyPen);
}

// Without a design the scale is 1, so figures still draw: 10 + 7 = 17 and 10 + 30 + 5 = 45.
TEST_F(DisplayTest, FiguresStillDrawAtScaleOneWithoutADesign)
{
    problem.NewProblem();
    display.MasterDisplayDraw(false, false, false, false, false);
    canvas.Calls.clear();
    display.DrawRawBlock(10, 20, 30, 40);
    EXPECT_EQ(CornersOf(OnlyCall()), (Rect{17, 27, 45, 65}));
}

// ---- the redraw ---------------------------------------------------------------------------------

TEST_F(DisplayTest, RedrawRunsOnlyTheSwitchedStepsInItsFixedOrder)
{
    // ClrScn paints the background, the only canvas drawing here since the fakes draw nothing; the
    // next three flags select perimeter, solution and boundary, always in that order, and
    // DrawBInXor reaches the boundary, with no effect when it is not drawn.
    struct RedrawCase
    {
        std::string Name;
        bool ClrScn;
        bool P;
        bool S;
        bool B;
        bool DrawBInXor;
        bool Background;
        std::vector<std::string> Steps;
    };
    const std::vector<RedrawCase> cases = {
        {"full", true, true, true, true, false, true, {"perimeter", "solution", "boundary"}},
        {"boundary mode", true, true, false, true, false, true, {"perimeter", "boundary"}},
        {"highlight", false, false, true, true, false, false, {"solution", "boundary"}},
        {"xor boundary", false, false, false, true, true, false, {"boundary xor"}},
        {"drag start", true, true, false, true, true, true, {"perimeter", "boundary xor"}},
        {"nothing", false, false, false, false, true, false, {}},
        {"background only", true, false, false, false, false, true, {}},
        {"layout only", false, false, true, false, false, false, {"solution"}},
    };
    for (const RedrawCase& c : cases) {
        canvas.Calls.clear();
        log.Steps.clear();
        display.MasterDisplayDraw(c.ClrScn, c.P, c.S, c.B, c.DrawBInXor);
        EXPECT_EQ(log.Steps, c.Steps) << c.Name;
        EXPECT_EQ(!canvas.Calls.empty(), c.Background) << c.Name;
    }
}

// Before each step the state is reset to copy mode, solid fill, and pen and fill in the clear
// colour; each fake changes it, so equal entry states show a reset before every step, and nothing
// resets after the boundary.
TEST_F(DisplayTest, EachStepStartsFromTheDefaultDrawingStateButTheBoundaryIsNotFollowedByAReset)
{
    canvas.SetDrawMode(platform::DrawModeNotXorPen);
    display.MasterDisplayDraw(true, true, true, true, false);
    platform::DrawingState expected = canvas.GetDrawingState();
    expected.PenColour = colours.GetClearPaverDisplayColor();
    expected.FillColour = colours.GetClearPaverDisplayColor();
    expected.Fill = platform::FillStyleSolid;
    expected.Mode = platform::DrawModeCopyPen;
    ASSERT_EQ(log.StatesOnEntry.size(), 3u);
    for (const platform::DrawingState& state : log.StatesOnEntry) {
        EXPECT_EQ(state, expected);
    }
    EXPECT_EQ(canvas.GetDrawMode(), platform::DrawModeNotXorPen) << "left as the boundary left it";
}

// A detached part is skipped, but the reset before it still runs, taking the NotXor mode set
// beforehand back to copy.
TEST_F(DisplayTest, DetachedPartsAreSkippedButTheStateIsStillReset)
{
    display.AttachPerimeter(nullptr);
    display.AttachSolution(nullptr);
    display.AttachBoundary(nullptr);
    canvas.SetDrawMode(platform::DrawModeNotXorPen);
    display.MasterDisplayDraw(false, false, true, true, false);
    EXPECT_TRUE(log.Steps.empty());
    EXPECT_EQ(canvas.GetDrawMode(), platform::DrawModeCopyPen);
}

// The whole surface is filled clear, then four margin strips in the outer edge colour: left up to
// 5, right from 907, top up to 5 and bottom from 907, where 907 = 1800 x 0.5 + 7.
TEST_F(DisplayTest, BackgroundPaintsTheGridAreaClearAndTheMarginInTheOuterEdgeColour)
{
    // 912 x 912 pixels at 0.5: the 1800 mm grid ends at pixel 907 on both axes.
    display.MasterDisplayDraw(true, false, false, false, false);
    const platform::Colour clear = colours.GetClearPaverDisplayColor();
    const platform::Colour edge = colours.GetOuterEdgeColor();
    struct Expected
    {
        Rect Corners;
        platform::Colour Pen;
    };
    const std::vector<Expected> expected = {
        {{0, 0, 912, 912}, clear}, {{0, 0, 5, 912}, edge},     {{907, 6, 912, 907}, edge},
        {{0, 0, 912, 5}, edge},    {{6, 907, 919, 912}, edge},
    };
    ASSERT_EQ(canvas.Calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(canvas.Calls[i].Kind, Figure::FilledBox) << i;
        EXPECT_EQ(CornersOf(canvas.Calls[i]), expected[i].Corners) << i;
        EXPECT_EQ(canvas.Calls[i].State.PenColour, expected[i].Pen) << i;
    }
}

TEST_F(DisplayTest, BackgroundFollowsTheGridOfTheDefinitionAtTheNewScale)
{
    // Dunmarl 2 m x 2 m: 9 cells of 225 mm across (2025 mm), 4 of 450 mm down (1800 mm); at 0.2 the
    // grid ends at pixels 412 across and 367 down.
    support::DefineDesign(problem, FamilyDunmarl, {}, 2000, 2000);
    perimeter.Width = 2025;
    perimeter.Height = 1800;
    canvas.Resize(417, 1000);
    display.MasterDisplayDraw(true, false, false, false, false);
    ASSERT_EQ(canvas.Calls.size(), 5u);
    EXPECT_EQ(CornersOf(canvas.Calls[2]), (Rect{412, 6, 417, 995}));
    EXPECT_EQ(CornersOf(canvas.Calls[4]), (Rect{6, 367, 424, 1000}));
}

// ---- colours ------------------------------------------------------------------------------------

TEST_F(DisplayTest, ColourSettersPutTheTableColourIntoPenOrFillOnly)
{
    // Each setter takes its colour from the table and puts it into the pen, the fill or both; the
    // other one must keep the marker colour, so a setter writing where it should not is caught.
    enum Target
    {
        Pen,
        Fill,
        Both
    };
    struct SetterCase
    {
        std::string Name;
        std::function<void(ClassDisplay&)> Set;
        Target Into;
        platform::Colour Expected;
    };
    const std::vector<SetterCase> cases = {
        {"selection box", &ClassDisplay::SetMouseSelectionBoxColor, Pen, 0xFF0000},
        {"perimeter", &ClassDisplay::SetPerimeterPaverColor, Fill, 0x00FFFF},
        {"boundary line", &ClassDisplay::SetBoundaryLineColor, Pen, 0xFFFFFF},
        {"boundary vertex", &ClassDisplay::SetBoundaryVerticeColor, Pen, 0xFFFF00},
        {"deleted", &ClassDisplay::SetDeletedpavercolor, Fill, 0x808080},
        {"grid", &ClassDisplay::SetPerimeterGridColor, Pen, 0x0080FF},
        {"highlighted", &ClassDisplay::SetHighlightedPaverColor, Fill, 0x0000FF},
        {"normal Ambrel", [](ClassDisplay& d) { d.SetNormalPaverColor(FamilyAmbrel); }, Fill, 0xBEEFFF},
        {"normal Morvant", [](ClassDisplay& d) { d.SetNormalPaverColor(FamilyMorvant); }, Fill, 0xBEEFFF},
        {"user-defined", &ClassDisplay::SetUserDefinedPerimeterPaverColor, Both, 0x9A690D},
        // Pure blue on the main picture, not the table's dark red for deleted highlighted pavers.
        {"deleted highlighted", &ClassDisplay::SetDeletedHighlightedPaverColor, Fill, 0xFF0000},
        {"outer edge", &ClassDisplay::SetOuterEdgeColor, Pen, 0xE0E6BE},
    };
    // A colour none of these setters uses, so an untouched pen or fill can be told apart.
    constexpr platform::Colour Untouched = 0x010203;
    for (const SetterCase& c : cases) {
        canvas.SetPenColour(Untouched);
        canvas.SetFillColour(Untouched);
        c.Set(display);
        EXPECT_EQ(canvas.GetPenColour(), c.Into == Fill ? Untouched : c.Expected) << c.Name;
        EXPECT_EQ(canvas.GetFillColour(), c.Into == Pen ? Untouched : c.Expected) << c.Name;
    }
}

// The user-defined colour is the current clear colour, so changing the clear colour changes it;
// the background's first fill is drawn with the same colour.
TEST_F(DisplayTest, UserDefinedCellsFollowAChangedBackgroundColour)
{
    colours.SetClearPaverDisplayColor(platform::Rgb(1, 2, 3));
    display.SetUserDefinedPerimeterPaverColor();
    EXPECT_EQ(canvas.GetFillColour(), platform::Rgb(1, 2, 3));
    display.MasterDisplayDraw(true, false, false, false, false);
    EXPECT_EQ(canvas.Calls.front().State.PenColour, platform::Rgb(1, 2, 3));
}
