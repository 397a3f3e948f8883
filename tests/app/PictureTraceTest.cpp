// The drawing calls of the main picture and of the fill progress window, figure by figure with the
// whole drawing state, compared with the traces kept in tests/app/traces: a full redraw in several
// switch settings, a Run's growing layout, boundaries dragged in XOR, and the fill window in a Run and
// in a Replace. Moving code between files or classes must leave every one of them unchanged.
//
// A trace line is one figure: its kind, x1 y1 x2 y2 (a circle's centre twice), "r" and its radius for
// a circle (and for any figure that carries one), "bg" and the colour for a clear (and for any figure
// that carries one), then after "|" the drawing state: pen colour, fill colour, fill style, drawing
// mode, pen width and pen style. Colours read #RRGGBB, or 0x and all eight digits for a system colour.
// Lines starting with "#" name what was drawn next.
//
// Everything is fixed: the random seed of the headless platform, its clock (which never moves), the
// main picture's 800 x 600 pixels and the fill window's 300 x 300; nothing waits on time.
//
// To write the traces afresh after a change that is meant to draw differently, run this test with
// TESSALY_WRITE_TRACES=1 in the environment, and read the difference in version control before
// keeping it.

#include "model/ClassFamilyDetails.h"
#include "support/DesignSurfaceTest.h"
#include "support/Designs.h"
#include "support/LayoutWorld.h"
#include "support/MainWindowWorld.h"
#include "support/ReplaceWorld.h"
#include "support/SurfaceGestures.h"
#include "ui/DrawingSurfaceEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::headless::DrawCall;
using platform::headless::Figure;
using platform::headless::RecordingCanvas;
using support::GridPoint;
using support::Highlighted;
using support::MainWindowWorld;
using support::Paver;

constexpr int32_t PictureWidth = 800;
constexpr int32_t PictureHeight = 600;
constexpr int32_t FillWindowSide = 300;

std::string ColourText(platform::Colour colour)
{
    char text[16];
    if (colour <= 0xFFFFFFu) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu,
                      (colour >> 16) & 0xFFu);
    } else {
        std::snprintf(text, sizeof text, "0x%08X", colour);
    }
    return text;
}

// The shortest text that reads back as exactly this value.
std::string NumberText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <typename Enum>
std::string NameOf(Enum value, std::initializer_list<std::pair<Enum, const char*>> names)
{
    for (const auto& [known, name] : names) {
        if (value == known) {
            return name;
        }
    }
    return std::to_string(static_cast<int64_t>(value));
}

std::string Describe(const DrawCall& call)
{
    std::string line = NameOf(call.Kind, {{Figure::Clear, "Clear"},
                                          {Figure::Line, "Line"},
                                          {Figure::Box, "Box"},
                                          {Figure::FilledBox, "FilledBox"},
                                          {Figure::Circle, "Circle"}});
    for (const int32_t c : {call.X1, call.Y1, call.X2, call.Y2}) {
        line += " " + std::to_string(c);
    }
    if (call.Kind == Figure::Circle || call.Radius != 0.0) {
        line += " r " + NumberText(call.Radius);
    }
    if (call.Kind == Figure::Clear || call.Background != 0) {
        line += " bg " + ColourText(call.Background);
    }
    const platform::DrawingState& s = call.State;
    line += " | " + ColourText(s.PenColour) + " " + ColourText(s.FillColour) + " ";
    line += NameOf(s.Fill,
                   {{platform::FillStyleSolid, "solid"}, {platform::FillStyleTransparent, "transparent"}});
    line +=
        " " + NameOf(s.Mode, {{platform::DrawModeCopyPen, "copy"}, {platform::DrawModeNotXorPen, "notxor"}});
    line += " " + std::to_string(s.PenWidth) + " ";
    line += NameOf(s.Style, {{platform::PenStyleSolid, "solid"},
                             {platform::PenStyleDash, "dash"},
                             {platform::PenStyleDot, "dot"},
                             {platform::PenStyleDashDot, "dashdot"},
                             {platform::PenStyleDashDotDot, "dashdotdot"}});
    return line;
}

// The lines of one scenario, built section by section.
class Trace
{
public:
    // Starts watching a picture: only what is drawn after this counts.
    void Watch(const RecordingCanvas& canvas)
    {
        Canvas = &canvas;
        Seen = canvas.Calls.size();
    }

    // A heading, then every figure drawn since the last one.
    void Section(const std::string& heading)
    {
        Lines.push_back("# " + heading);
        Take();
    }

    // The figures drawn since the last call.
    void Take()
    {
        for (std::size_t i = Seen; i < Canvas->Calls.size(); ++i) {
            Lines.push_back(Describe(Canvas->Calls[i]));
        }
        Seen = Canvas->Calls.size();
    }

    std::vector<std::string> Lines;

private:
    const RecordingCanvas* Canvas = nullptr;
    std::size_t Seen = 0;
};

// The main picture and the fill window at the sizes the traces were kept at.
void FixSizes(MainWindowWorld& w)
{
    w.Headless.Surface.Resize(PictureWidth, PictureHeight);
    w.FillWindow.Width = FillWindowSide;
    w.FillWindow.Height = FillWindowSide;
    w.FillWindow.Canvas.Resize(FillWindowSide, FillWindowSide);
}

bool WritingTraces()
{
    const char* value = std::getenv("TESSALY_WRITE_TRACES");
    return value != nullptr && std::string(value) == "1";
}

// Compares the scenario's lines with its kept trace, or keeps them when the traces are being written.
void ExpectKeptTrace(const std::string& scenario, const std::vector<std::string>& drawn)
{
    const std::filesystem::path file = std::filesystem::path(TESSALY_TRACE_FOLDER) / (scenario + ".trace");
    if (WritingTraces()) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& line : drawn) {
            out << line << '\n';
        }
        out.close();
        ASSERT_TRUE(out) << "could not write " << file;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "scenario " << scenario << ": no kept trace at " << file
                    << " (TESSALY_WRITE_TRACES=1 writes it)";
    std::vector<std::string> kept;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        kept.push_back(line);
    }
    const std::size_t common = std::min(kept.size(), drawn.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (kept[i] != drawn[i]) {
            ADD_FAILURE() << "scenario " << scenario << " draws differently from line " << i + 1 << " of "
                          << file << "\n  kept:  " << kept[i] << "\n  drawn: " << drawn[i];
            return;
        }
    }
    if (kept.size() != drawn.size()) {
        ADD_FAILURE() << "scenario " << scenario << " drew " << drawn.size() << " lines where " << file
                      << " keeps " << kept.size() << "; the first line in only one of them is line "
                      << common + 1 << ": "
                      << (kept.size() > common ? "kept  " + kept[common] : "drawn " + drawn[common]);
    }
}

// ---- the whole picture ---------------------------------------------------------------------------------

// One redraw: the arguments of MasterDisplayDraw and the four switches of the colour table.
struct Redraw
{
    const char* Name;
    bool ClrScn;
    bool P;
    bool S;
    bool B;
    bool Xor;
    bool UserDefinedPerimeterPavers;
    bool PerimeterPavers;
    bool GridLines;
    bool DummyPerimeterPavers;
};

// The switches as a new program has them, first; then each part on its own and turned about.
const std::vector<Redraw> Redraws = {
    {"defaults: everything, boundaries plain", true, true, true, true, false, true, false, true, false},
    {"boundaries alone in XOR, nothing cleared", false, false, false, true, true, true, false, true, false},
    {"layout and boundaries over the picture", false, false, true, true, false, true, false, true, false},
    {"grid alone over the picture", false, true, false, false, false, true, false, true, false},
    {"background alone", true, false, false, false, false, true, false, true, false},
    {"cleared with grid, boundaries in XOR", true, true, false, true, true, true, false, true, false},
    {"every switch turned", true, true, true, true, false, false, true, false, true},
    {"frame shown beside the grid lines", true, true, true, true, false, true, true, true, false},
};

// The Essolt design of the surface tests (10 x 10 cells of 300 mm), in the headless main window.
class PictureTraceTest : public support::BoundarySurfaceTest
{
protected:
    void SetUp() override
    {
        FixSizes(w);
        ASSERT_NO_FATAL_FAILURE(support::BoundarySurfaceTest::SetUp());
    }

    // Every redraw of the table, in order, each under its heading.
    std::vector<std::string> EveryRedraw()
    {
        ClassPaverColour& colours = G().PaverColour;
        Trace trace;
        trace.Watch(w.Headless.Surface);
        for (const Redraw& r : Redraws) {
            colours.SetShowUserDefinedPerimeterPavers(r.UserDefinedPerimeterPavers);
            colours.SetShowPerimeterPavers(r.PerimeterPavers);
            colours.SetShowPerimeterGridLines(r.GridLines);
            colours.SetShowDummyPerimeterPavers(r.DummyPerimeterPavers);
            G().TheDisplay.MasterDisplayDraw(r.ClrScn, r.P, r.S, r.B, r.Xor);
            trace.Section(r.Name);
        }
        return trace.Lines;
    }

    // The square through four cell centres and the circle of the surface tests, with their cells out.
    void FinishSquareAndCircle()
    {
        ASSERT_NO_FATAL_FAILURE(FinishPolygon({support::V1, support::V2, support::V3, support::V4}));
        ASSERT_NO_FATAL_FAILURE(AddCircle());
    }
};

TEST_F(PictureTraceTest, RedrawsOfAGridAlone)
{
    ExpectKeptTrace("redraw-grid", EveryRedraw());
}

TEST_F(PictureTraceTest, RedrawsOfAGridWithCellsOutAPolygonAndCircles)
{
    ASSERT_NO_FATAL_FAILURE(FinishSquareAndCircle());
    ASSERT_NO_FATAL_FAILURE(AddCircle({750, 2550}, 500));
    // Two cells taken out by hand, away from the boundaries.
    G().ThePerimeter.AddNewUserDefinedPerimeterPaver(2700, 0, 300, 300);
    G().ThePerimeter.AddNewUserDefinedPerimeterPaver(2400, 300, 300, 300);
    ASSERT_EQ(support::Excluded(G()).count({2700, 0}), 1U);
    ExpectKeptTrace("redraw-boundaries", EveryRedraw());
}

TEST_F(PictureTraceTest, RedrawsOfASolvedLayoutWithHighlightedAndRemovedPavers)
{
    ASSERT_NO_FATAL_FAILURE(AddCircle({2550, 2550}, 600));
    const auto removed = [](PaverRecord r) {
        r.DeleState = 0;
        return r;
    };
    Lay({Paver(0, 0, 300, 300), Paver(300, 0, 300, 450), Highlighted(Paver(600, 0, 450, 450)),
         Paver(1050, 0, 600, 600), removed(Paver(1650, 0, 300, 600)),
         removed(Highlighted(Paver(1950, 0, 600, 750))), Paver(0, 300, 300, 600), Paver(300, 450, 450, 600),
         Highlighted(Paver(750, 450, 300, 300)), Paver(1050, 600, 600, 900), Paver(0, 900, 750, 750),
         // A cell's record, which the layout holds but never draws.
         Paver(150, 1800, 300, 300, 0, PaverKindUserDefinedPerimeter)});
    ExpectKeptTrace("redraw-layout", EveryRedraw());
}

// ---- boundaries dragged ----------------------------------------------------------------------------------

TEST_F(PictureTraceTest, BoundariesDraggedInXor)
{
    struct Case
    {
        const char* Scenario;
        GridPoint From;
        GridPoint To;
    };
    // Each drag moves in small steps, as a hand does, so the boundary is drawn and erased many times.
    const std::vector<Case> cases = {
        {"drag-vertex", support::V3, {2100, 1350}},
        {"drag-polygon", support::OnEdge12, {support::OnEdge12.X + 300, support::OnEdge12.Y + 300}},
        {"drag-circle",
         support::CircleCentre,
         {support::CircleCentre.X - 600, support::CircleCentre.Y - 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scenario);
        Boundary().ClearAllPolys(false);
        Boundary().ClearAllUserDefinedPerimeterPaversOnAllCircleBoundarys(false);
        Boundary().ClearAllCircles();
        ASSERT_NO_FATAL_FAILURE(FinishSquareAndCircle());
        G().TheDisplay.MasterDisplayDraw(true, true, true, true, false);
        const auto where = [this] { return std::pair(support::PolygonOf(G()), support::CircleOf(G(), 1)); };
        const auto before = where();

        Trace trace;
        trace.Watch(w.Headless.Surface);
        hand.BeginDrag(c.From);
        trace.Section("pressed and moved where pressed");
        constexpr int Steps = 4;
        for (int step = 1; step <= Steps; ++step) {
            const GridPoint at{c.From.X + (c.To.X - c.From.X) * step / Steps,
                               c.From.Y + (c.To.Y - c.From.Y) * step / Steps};
            w.Commands.FrameStore_MouseMove(SurfaceButtonLeft, 0, hand.Pixel(at.X), hand.Pixel(at.Y));
            trace.Section("moved, step " + std::to_string(step));
        }
        // Released where the last move ended, with the click the platform reports after it and the
        // tick that makes it a single click.
        w.Commands.FrameStore_MouseUp(SurfaceButtonLeft, 0, hand.Pixel(c.To.X), hand.Pixel(c.To.Y));
        w.Commands.FrameStore_Click();
        w.Commands.tmrMouse_Timer();
        trace.Section("released");
        ASSERT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
        ASSERT_NE(where(), before) << "the drag moved nothing";
        ExpectNoMessages();
        ExpectKeptTrace(c.Scenario, trace.Lines);
    }
}

// ---- Replace -------------------------------------------------------------------------------------------

TEST_F(PictureTraceTest, ReplaceOfHighlightedPavers)
{
    // Six by six stones of 300 mm with a 2 x 2 block highlighted.
    Lay(support::ReplaceWorld::Tiling(6, 6, 300, [](int32_t column, int32_t row) {
        return column >= 2 && column <= 3 && row >= 1 && row <= 2;
    }));
    w.Headless.Dialogs.Expect("Is this solution Ok?", MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    Trace picture;
    picture.Watch(w.Headless.Surface);
    Trace fillWindow;
    fillWindow.Watch(w.FillWindow.Canvas);

    w.Commands.mnuPropertiesReplace_Click();

    ExpectMessagesMet();
    ASSERT_GT(G().TheSolution.CountAllHighlightedPavers(), 0);
    picture.Section("the main picture during and after the Replace");
    fillWindow.Section("the fill window during the Replace");
    ExpectKeptTrace("replace-picture", picture.Lines);
    ExpectKeptTrace("replace-fill-window", fillWindow.Lines);
}

// ---- Run -----------------------------------------------------------------------------------------------

struct RunDesign
{
    const char* Scenario;
    int32_t Family;
    support::EntryNumbers Used;
    int32_t WidthInMM;
    int32_t HeightInMM;
    bool WithCircle;
};

// A Run from its button to its last message: the main picture as the layout grows section by section,
// and the fill window as each section is searched.
void ExpectRunTraces(const RunDesign& design, bool withFillWindow)
{
    SCOPED_TRACE(design.Scenario);
    MainWindowWorld w;
    FixSizes(w);
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(design.Family, design.Used, design.WidthInMM, design.HeightInMM));
    if (design.WithCircle) {
        // A circle in the middle, so each section's growth draws the boundary over its pavers.
        ClassBoundary& boundary = w.World.ThePerimeter.Boundary;
        const int16_t index = boundary.AddNewCircleBoundary(900, w.World.TheSolution.GetMaxWidth() / 2,
                                                            w.World.TheSolution.GetMaxHeight() / 2);
        ASSERT_GT(index, 0);
        w.World.ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);
    }
    w.TakeShownTexts();
    // The message after the Run depends on the sizes it used; it draws nothing.
    w.Headless.Dialogs.Answer(MessageAnswer::OK);

    Trace picture;
    picture.Watch(w.Headless.Surface);
    Trace fillWindow;
    fillWindow.Watch(w.FillWindow.Canvas);
    w.Commands.cmdButtonRun_Click();

    ASSERT_EQ(w.World.TheSolution.getState(), SolutionStateSolved);
    ASSERT_EQ(w.TakeShownTexts().size(), 1U);
    picture.Section("the main picture during the Run");
    ExpectKeptTrace(std::string(design.Scenario) + "-picture", picture.Lines);
    if (withFillWindow) {
        fillWindow.Section("the fill window during the Run");
        ExpectKeptTrace(std::string(design.Scenario) + "-fill-window", fillWindow.Lines);
    }
}

TEST(PictureTraceRunTest, ASmallRunDrawsItsGrowingLayoutAndItsFillWindow)
{
    // One size on 3.1 m: 100 stones in four sections.
    ExpectRunTraces({"run-small", FamilyEssolt, {1}, 3100, 3100, false}, true);
}

TEST(PictureTraceRunTest, AMediumRunDrawsItsGrowingLayoutRoundACircle)
{
    // Three sizes on 4.1 x 3.4 m with a circle taken out: full sections, both strips and the corner.
    ExpectRunTraces({"run-medium", FamilyEssolt, {1, 2, 3}, 4100, 3400, true}, false);
}

} // namespace
