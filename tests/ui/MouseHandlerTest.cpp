// Editing on the drawing surface as the user does it through the main window: clicks, drags, right
// clicks and keys on a layout, and on the grid with its boundaries before a Run.

#include "model/ClassFamilyDetails.h"
#include "support/DesignSurfaceTest.h"
#include "support/Designs.h"
#include "support/LayoutWorld.h"
#include "support/MainWindowWorld.h"
#include "support/SurfaceGestures.h"
#include "ui/DrawingSurfaceEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::AwayFromBoundaries;
using support::Cells;
using support::CircleCentre;
using support::CircleDiameter;
using support::CircleOf;
using support::Describe;
using support::Excluded;
using support::GridPoint;
using support::Highlighted;
using support::Layout;
using support::MainWindowWorld;
using support::Moved;
using support::OnCircle;
using support::OnClosingEdge;
using support::OnEdge12;
using support::Paver;
using support::PolygonOf;
using support::Ring;
using support::SurfaceGestures;
using support::V1;
using support::V2;
using support::V3;
using support::V4;
using support::Vertices;
using support::VerticesAt;

// The whole message shown when a move is refused. The dialog check compares full strings.
const std::string MoveRefusedText =
    "You can't move these pavers to this position, because one (or more) would cross the outer perimeter";
// The prompt and title of the input box that the key listener opens. The tests expect it with no
// answer given.
const std::string MagicWordPrompt = "What's the magic word?";
const std::string MagicWordTitle = "Tkngd";

// Returns a copy of cells with each cell moved by (dx, dy). It is used to predict the excluded
// cells of a circle dragged one cell up and left.
Cells Shifted(const Cells& cells, int32_t dx, int32_t dy)
{
    Cells shifted;
    for (const auto& [x, y] : cells) {
        shifted.insert({x + dx, y + dy});
    }
    return shifted;
}

// The surface with the pointer shapes it shows.
class SurfaceTest : public support::BoundarySurfaceTest
{
protected:
    // Where the pointer goes, and the pointer the surface shows there.
    struct PointerStep
    {
        // Names the step in SCOPED_TRACE output, so a failure says which point it was.
        const char* Name;
        GridPoint At;
        SurfacePointer Pointer;
    };

    // Moves the pointer step by step; with `iconFile`, the hand must also be the program's own icon.
    void ExpectPointers(const std::vector<PointerStep>& steps, bool iconFile)
    {
        // The steps run in order on one hand, so the pointer expected at each step may depend on
        // the step before, as the off-grid step does.
        for (const PointerStep& step : steps) {
            SCOPED_TRACE(step.Name);
            hand.MoveTo(step.At);
            EXPECT_EQ(w.Window.Pointer, step.Pointer);
            // Only the custom pointer loads an icon file, so the path is checked only when a hand
            // is expected.
            if (iconFile && step.Pointer == SurfacePointerCustom) {
                EXPECT_TRUE(w.Window.PointerIconFile.ends_with("Images/mouse3.ico"))
                    << w.Window.PointerIconFile;
            }
        }
    }
};

// ---- layout mode ----------------------------------------------------------------------------------

const PaverRecord A = Paver(0, 0, 300, 300);
// Read as left, top, width and height (B's 600 is the height used below), the five pavers never
// overlap. A, B and C share the top edge, D lies under A and B, and E stands alone at (1500,
// 1500). Each In point lies inside its paver, and Empty lies in none of them.
const PaverRecord B = Paver(300, 0, 300, 600);
const PaverRecord C = Paver(600, 0, 450, 450);
const PaverRecord D = Paver(0, 600, 600, 600);
const PaverRecord E = Paver(1500, 1500, 300, 300);
constexpr GridPoint InA{150, 150};
constexpr GridPoint InB{450, 300};
constexpr GridPoint InC{800, 200};
constexpr GridPoint InE{1650, 1650};
constexpr GridPoint Empty{2400, 600};

// A hand-made layout on the grid: five field pavers, the rest of the grid empty.
class MouseHandlerLayoutTest : public SurfaceTest
{
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        // The case loops below call Lay again, so each case starts from a fresh layout and not
        // from the one the previous case left.
        Lay({A, B, C, D, E});
    }
};

TEST(MouseHandlerTest, AfterARunAClickHighlightsThePaverUnderItAndShiftClickAddsAnother)
{
    MainWindowWorld w;
    SurfaceGestures hand{w};
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // The OK answer is queued before Run, because Run shows a message that must be answered.
    w.Headless.Dialogs.Answer(MessageAnswer::OK);
    w.Commands.cmdButtonRun_Click();
    ClassTheSolution& solution = w.World.TheSolution;
    ASSERT_EQ(solution.getState(), SolutionStateSolved);
    ASSERT_EQ(solution.GetNotPerimeterPaverCount(), 100);

    // The click lands inside the paver reported at (1501, 1501), and it becomes the only
    // highlighted one.
    hand.Click({1650, 1750});
    EXPECT_EQ(solution.CountAllHighlightedPavers(), 1);
    EXPECT_TRUE(solution.IsPaverHighlighted(1501, 1501));

    // The count rises to two, so a Shift-click adds to the highlights instead of replacing them.
    hand.Click({100, 2950}, SurfaceShiftShift);
    EXPECT_EQ(solution.CountAllHighlightedPavers(), 2);
    EXPECT_TRUE(solution.IsPaverHighlighted(1, 2701));
    EXPECT_TRUE(solution.IsPaverHighlighted(1501, 1501));
}

TEST_F(MouseHandlerLayoutTest, AClickLeavesExactlyThePaverUnderItHighlightedAndPushesAnUndoStep)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        std::set<std::string> Expected;
    };
    // Each case starts with A and D highlighted. A plain click clears both. It then highlights B
    // if the point is on B, including B's last millimetre at (599, 599), and nothing if the point
    // is on empty grid.
    const std::vector<Case> cases = {
        {"on a paver", InB, Describe({A, Highlighted(B), C, D, E})},
        {"on its last millimetre", {599, 599}, Describe({A, Highlighted(B), C, D, E})},
        {"on empty grid", Empty, Describe({A, B, C, D, E})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({Highlighted(A), B, C, Highlighted(D), E});
        hand.Click(c.At);
        EXPECT_EQ(Layout(G()), c.Expected);
        // An undo step is pushed even when the click leaves nothing highlighted.
        EXPECT_TRUE(UndoPushed());
    }
}

TEST_F(MouseHandlerLayoutTest, ShiftClickTogglesThePaverUnderItAndKeepsTheOthers)
{
    Lay({Highlighted(A), B, C, D, E});
    hand.Click(InB, SurfaceShiftShift);
    EXPECT_EQ(Layout(G()), Describe({Highlighted(A), Highlighted(B), C, D, E}));
    hand.Click(InA, SurfaceShiftShift);
    EXPECT_EQ(Layout(G()), Describe({A, Highlighted(B), C, D, E}));
    // A Shift-click on empty grid leaves the highlights as they are.
    hand.Click(Empty, SurfaceShiftShift);
    EXPECT_EQ(Layout(G()), Describe({A, Highlighted(B), C, D, E}));
}

TEST_F(MouseHandlerLayoutTest, ADoubleClickActsAsOneClick)
{
    Lay({Highlighted(A), B, C, D, E});
    // Two toggles would leave C as it was.
    hand.DoubleClick(InC, SurfaceShiftShift);
    EXPECT_EQ(Layout(G()), Describe({Highlighted(A), B, Highlighted(C), D, E}));

    // A plain double click behaves as one plain click: A's highlight is cleared and B alone is
    // highlighted.
    hand.DoubleClick(InB);
    EXPECT_EQ(Layout(G()), Describe({A, Highlighted(B), C, D, E}));
}

TEST_F(MouseHandlerLayoutTest, ABoxDragSelectsOrTogglesThePaversInTheBox)
{
    struct Case
    {
        const char* Name;
        int16_t Shift;
        std::set<std::string> Expected;
    };
    // The box runs from (100, 100) to (700, 350), so it touches A, B and C but not D or E. Plain:
    // exactly A, B and C end highlighted, and D loses its highlight. Shift: A and C are turned on,
    // B is turned off and D is kept. Shift with Ctrl gives the same result as Shift alone, so with
    // Shift held, Ctrl does not turn the box into a move.
    const std::vector<Case> cases = {
        {"plain: exactly the box", 0, Describe({Highlighted(A), Highlighted(B), Highlighted(C), D, E})},
        {"Shift: toggled", SurfaceShiftShift,
         Describe({Highlighted(A), B, Highlighted(C), Highlighted(D), E})},
        {"Shift and Ctrl: toggled", SurfaceShiftShift | SurfaceShiftCtrl,
         Describe({Highlighted(A), B, Highlighted(C), Highlighted(D), E})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({A, Highlighted(B), C, Highlighted(D), E});
        // From a paver that is not highlighted, across A, B and C.
        hand.Drag({100, 100}, {700, 350}, c.Shift);
        EXPECT_EQ(Layout(G()), c.Expected);
        EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
        EXPECT_TRUE(UndoPushed());
    }
}

TEST_F(MouseHandlerLayoutTest, ACtrlBoxMovesTheHighlightedBlockToWhereTheBoxEnds)
{
    Lay({Highlighted(A), Highlighted(B), C, D, E});
    // The drag starts on empty grid, so with Ctrl the box moves the highlighted block instead of
    // selecting.
    hand.Drag({2000, 2000}, {2110, 2120}, SurfaceShiftCtrl);
    // The block's corner closest to the origin goes to the box's end, unsnapped.
    EXPECT_EQ(Layout(G()),
              Describe({Highlighted(Moved(A, 2110, 2120)), Highlighted(Moved(B, 2110, 2120)), C, D, E}));
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(UndoPushed());
    ExpectNoMessages();

    // B, 600 mm tall, would end below the grid.
    const std::vector<PaverRecord> before = {Highlighted(A), Highlighted(B), C, D, E};
    Lay(before);
    w.Headless.Dialogs.Expect(MoveRefusedText, MessageIcon::Exclamation, MessageButtons::OK,
                              MessageAnswer::OK);
    // With the block's corner at (2100, 2500), B's 600 mm height would end at 3100, past the 3000
    // mm grid. The move is refused with one message and the layout is left as it was.
    hand.Drag({2000, 2000}, {2100, 2500}, SurfaceShiftCtrl);
    ExpectMessagesMet();
    EXPECT_EQ(Layout(G()), Describe(before));
}

TEST_F(MouseHandlerLayoutTest, DraggingAHighlightedPaverMovesTheBlockOntoTheCommonFactorGrid)
{
    struct Case
    {
        const char* Name;
        GridPoint To;
        int32_t Dx;
        int32_t Dy;
    };
    // Grabbed at (350, 50), 350 and 50 from the block's corner at the origin.
    const std::vector<Case> cases = {
        {"the corner lands on (960, 1170) and snaps", {1310, 1220}, 900, 1200},
        // Back where it was, the block still comes to the front of the drawing order.
        {"a few millimetres snap back where it was", {360, 60}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({Highlighted(A), Highlighted(B), C, D, E});
        hand.Drag({350, 50}, c.To);
        // The click the platform reports after the release is no click: both stay highlighted.
        EXPECT_EQ(Layout(G()),
                  Describe({Highlighted(Moved(A, c.Dx, c.Dy)), Highlighted(Moved(B, c.Dx, c.Dy)), C, D, E}));
        EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
        EXPECT_TRUE(Changed());
        // Unlike a click, a drag that moves pavers pushes no undo step.
        EXPECT_FALSE(UndoPushed());
        ExpectNoMessages();
    }
}

TEST_F(MouseHandlerLayoutTest, ADragMarksTheDesignChangedExactlyWhenTheLayoutsRecordsOrTheirOrderChanged)
{
    // A record of the kind a grid cell's exclusion has, which a design file can bring into the layout.
    const PaverRecord cell = Paver(1500, 1500, 300, 300, 0, PaverKindUserDefinedPerimeter);
    struct Case
    {
        const char* Name;
        std::vector<PaverRecord> Laid;
        GridPoint From;
        GridPoint To;
        std::vector<PaverRecord> Expected; // in list order
        bool Changed;
    };
    // ReadRecords keeps list order, so these cases also check the drawing order. A block of field
    // pavers is moved to the end of the list even when it is released where it started. The cell
    // record keeps its place in the list whether it is moved or put back, and the design is marked
    // changed only when its position changes.
    const std::vector<Case> cases = {
        {"released where it started, the block comes to the front",
         {Highlighted(A), Highlighted(B), C, D, E},
         {350, 50},
         {360, 60},
         {C, D, E, Highlighted(A), Highlighted(B)},
         true},
        {"released where it started, the block at the front already",
         {C, D, E, Highlighted(A), Highlighted(B)},
         {350, 50},
         {360, 60},
         {C, D, E, Highlighted(A), Highlighted(B)},
         false},
        {"a block of a record that is no field paver, moved",
         {A, B, Highlighted(cell), C},
         {1650, 1650},
         {2250, 2250},
         {A, B, Highlighted(Moved(cell, 600, 600)), C},
         true},
        {"a block of a record that is no field paver, put back",
         {A, B, Highlighted(cell), C},
         {1650, 1650},
         {1660, 1640},
         {A, B, Highlighted(cell), C},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay(c.Laid);
        hand.Drag(c.From, c.To);
        EXPECT_EQ(support::ReadRecords(G().TheSolution), c.Expected);
        EXPECT_EQ(Changed(), c.Changed);
        ExpectNoMessages();
    }
}

TEST_F(MouseHandlerLayoutTest, ADragThatWouldTakeABlockOffTheAreaIsRefusedAndChangesNothing)
{
    const std::vector<PaverRecord> before = {Highlighted(A), Highlighted(B), C, D, E};
    Lay(before);
    w.Headless.Dialogs.Expect(MoveRefusedText, MessageIcon::Exclamation, MessageButtons::OK,
                              MessageAnswer::OK);
    // Grabbed 350 and 50 from the corner, the block's corner would land at (2600, 2900). B would
    // then reach 3500 down, off the grid.
    hand.Drag({350, 50}, {2950, 2950});

    ExpectMessagesMet();
    // Exactly one message appears, and the drag ends idle as it does after an accepted move.
    EXPECT_EQ(w.Headless.Dialogs.Shown().size(), 1U);
    EXPECT_EQ(Layout(G()), Describe(before));
    EXPECT_FALSE(Changed());
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
}

TEST_F(MouseHandlerLayoutTest, ADragReleasedOffTheGridChangesNothingAndEndsTheDrag)
{
    struct Case
    {
        const char* Name;
        GridPoint From;
        GridPoint Via;
    };
    const std::vector<Case> cases = {
        {"moving the highlighted pavers", {350, 50}, {1310, 1220}},
        {"a selection box", {2000, 2000}, {2500, 2500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<PaverRecord> before = {Highlighted(A), Highlighted(B), C, D, E};
        Lay(before);
        // Released off the grid, a move and a selection box both end with no change to the
        // records, no message and the drag mode back to idle.
        hand.DragOffTheGrid(c.From, c.Via);
        EXPECT_EQ(Layout(G()), Describe(before));
        EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
        EXPECT_FALSE(Changed());
        ExpectNoMessages();

        // The next click is a click of its own.
        hand.Click(InE);
        EXPECT_EQ(Layout(G()), Describe({A, B, C, D, Highlighted(E)}));
    }
}

// ---- keys on a layout -------------------------------------------------------------------------------

TEST_F(MouseHandlerLayoutTest, ArrowsAndLetterKeysNudgeTheHighlightedPaversOneStep)
{
    struct Case
    {
        const char* Name;
        std::function<void(SurfaceGestures&)> Press;
        int32_t Dx;
        int32_t Dy;
    };
    // Each helper builds the press for one case. It captures the key code or the text pointer by
    // value. String literals live for the whole program, so the captured pointer is still valid
    // when the case runs.
    const auto key = [](int16_t code) { return [code](SurfaceGestures& h) { h.PressKey(code); }; };
    const auto letter = [](const char* typed) { return [typed](SurfaceGestures& h) { h.Type(typed); }; };
    // Every step is 150 mm. Up lowers y and down raises it, so y grows downward on the grid. Each
    // letter works in upper and lower case.
    const std::vector<Case> cases = {
        {"left arrow", key(SurfaceKeyLeft), -150, 0},
        {"up arrow", key(SurfaceKeyUp), 0, -150},
        {"right arrow", key(SurfaceKeyRight), 150, 0},
        {"down arrow", key(SurfaceKeyDown), 0, 150},
        {"d", letter("d"), 0, 150},
        {"D", letter("D"), 0, 150},
        {"l", letter("l"), -150, 0},
        {"L", letter("L"), -150, 0},
        {"r", letter("r"), 150, 0},
        {"R", letter("R"), 150, 0},
        {"u", letter("u"), 0, -150},
        {"U", letter("U"), 0, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({A, B, C, D, Highlighted(E)});
        c.Press(hand);
        EXPECT_EQ(Layout(G()), Describe({A, B, C, D, Highlighted(Moved(E, c.Dx, c.Dy))}));
        EXPECT_TRUE(Changed());
        // A nudge marks the design changed but pushes no undo step.
        EXPECT_FALSE(UndoPushed());
        ExpectNoMessages();
    }
}

TEST_F(MouseHandlerLayoutTest, DeleteRemovesTheHighlightedPaversAndEscClearsTheHighlights)
{
    Lay({Highlighted(A), B, C, D, Highlighted(E)});
    hand.PressKey(SurfaceKeyDelete);
    // Only the two highlighted pavers go. The others keep their places.
    EXPECT_EQ(Layout(G()), Describe({B, C, D}));
    EXPECT_TRUE(Changed());
    EXPECT_FALSE(UndoPushed());

    Lay({A, Highlighted(B), Highlighted(C), D, E});
    // "\x1b" is the Escape character typed as text. It clears every highlight and leaves the
    // records themselves in place.
    hand.Type("\x1b");
    EXPECT_EQ(Layout(G()), Describe({A, B, C, D, E}));
    EXPECT_FALSE(UndoPushed());
}

TEST_F(MouseHandlerLayoutTest, EditingKeysWithNothingHighlightedLeaveTheDesignUnchanged)
{
    // Nothing is highlighted after SetUp, so every editing key and every nudge letter has nothing
    // to act on.
    for (const int16_t key :
         {SurfaceKeyLeft, SurfaceKeyUp, SurfaceKeyRight, SurfaceKeyDown, SurfaceKeyDelete}) {
        hand.PressKey(key);
    }
    hand.Type("dDlLrRuU");
    EXPECT_EQ(Layout(G()), Describe({A, B, C, D, E}));
    EXPECT_FALSE(Changed());
    EXPECT_FALSE(UndoPushed());
    ExpectNoMessages();
}

TEST_F(MouseHandlerLayoutTest, WhileTheHandlerIsOffOrAnOperationYieldsKeysEditNothingButTheListenerHearsThem)
{
    struct Case
    {
        const char* Name;
        std::function<void(Globals&)> Block;
        std::function<void(Globals&)> Unblock;
    };
    // The two ways of blocking edits are turning the handler off and raising the count of running
    // yielding operations. Each case's Unblock undoes exactly its own Block, so the next case
    // starts unblocked.
    const std::vector<Case> cases = {
        {"handler disabled", [](Globals& g) { g.MouseHandler.DisableMouseHandler(); },
         [](Globals& g) { g.MouseHandler.EnableMouseHandler(); }},
        {"yielding operation", [](Globals& g) { ++g.YieldingOperations; },
         [](Globals& g) { --g.YieldingOperations; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<PaverRecord> before = {A, B, C, D, Highlighted(E)};
        Lay(before);
        // Shown input boxes accumulate across the cases on this fixture, so the count is taken
        // before the keys and compared after them.
        const std::size_t boxesBefore = w.Headless.Dialogs.InputBoxesShown().size();
        c.Block(G());
        hand.PressKey(SurfaceKeyRight);
        hand.PressKey(SurfaceKeyDelete);
        hand.Type("dU\x1b");
        w.Headless.Dialogs.ExpectInputBox(MagicWordPrompt, MagicWordTitle, std::nullopt);
        // Typing this word while edits are blocked still opens the input box once. Keys go on
        // reaching the listener even when they edit nothing.
        hand.Type("wimbrel");
        c.Unblock(G());

        EXPECT_EQ(Layout(G()), Describe(before));
        EXPECT_FALSE(Changed());
        EXPECT_EQ(w.Headless.Dialogs.InputBoxesShown().size(), boxesBefore + 1);
        ExpectMessagesMet();
        ExpectNoMessages();

        // Afterwards the keys edit again.
        hand.PressKey(SurfaceKeyDelete);
        // Once unblocked, the same Delete that did nothing above now removes the highlighted E.
        EXPECT_EQ(Layout(G()), Describe({A, B, C, D}));
    }
}

TEST_F(MouseHandlerLayoutTest, WhileTheHandlerIsOffPointerEventsAndTicksAreDropped)
{
    const std::vector<PaverRecord> before = {Highlighted(A), B, C, D, E};
    Lay(before);
    hand.MoveTo(Empty);
    // The pointer is checked first so that a hand seen later can only come from an event that
    // should have been dropped.
    ASSERT_EQ(w.Window.Pointer, SurfacePointerDefault);

    G().MouseHandler.DisableMouseHandler();
    hand.Click(InB);
    hand.RightClick(InC);
    hand.Drag(InA, {1310, 1220});
    // Over the highlighted A, the pointer would be a hand if the move were handled. Below, it
    // stays the default pointer.
    hand.MoveTo(InA);
    G().MouseHandler.EnableMouseHandler();
    EXPECT_EQ(Layout(G()), Describe(before));
    EXPECT_TRUE(w.Window.Popups.empty());
    EXPECT_EQ(w.Window.Pointer, SurfacePointerDefault);
    EXPECT_FALSE(UndoPushed());

    // A click made just before the handler went off waits for the first tick after it is back on.
    w.Commands.FrameStore_MouseDown(SurfaceButtonLeft, 0, hand.Pixel(InB.X), hand.Pixel(InB.Y));
    w.Commands.FrameStore_MouseUp(SurfaceButtonLeft, 0, hand.Pixel(InB.X), hand.Pixel(InB.Y));
    w.Commands.FrameStore_Click();
    G().MouseHandler.DisableMouseHandler();
    // A tick while the handler is off leaves the click pending, and nothing is highlighted yet.
    w.Commands.tmrMouse_Timer();
    G().MouseHandler.EnableMouseHandler();
    EXPECT_EQ(Layout(G()), Describe(before));
    // The first tick after the handler is back on applies the waiting click, so B alone becomes
    // highlighted.
    w.Commands.tmrMouse_Timer();
    EXPECT_EQ(Layout(G()), Describe({A, Highlighted(B), C, D, E}));
}

// ---- right clicks on a layout ---------------------------------------------------------------------

// The items of the paver popup that can be chosen.
std::set<std::string> EnabledPaverItems(const support::RecordingMainWindow& window)
{
    // Collects the names of those nine paver popup items that are enabled. Items outside this
    // fixed list are never seen by the tests that use it.
    std::set<std::string> enabled;
    for (const MenuItem item :
         {MenuItem::mnuPropertiesInsert, MenuItem::mnuHighlightOne, MenuItem::mnuInsertPaverNudge,
          MenuItem::mnuPropertiesDelete, MenuItem::mnuPropertiesCut, MenuItem::mnuPropertiesCopy,
          MenuItem::mnuPropertiesPaste, MenuItem::mnuPropertiesSwapPavers, MenuItem::mnuPropertiesReplace}) {
        if (window.Menu(item)) {
            enabled.insert(support::RecordingMainWindow::Name(item));
        }
    }
    return enabled;
}

// The six edits enabled whenever the right click lands on a highlighted paver. Insert and Paste
// belong to empty grid, and Swap appears only with exactly two highlighted pavers.
const std::set<std::string> EditsOfHighlightedPavers = {"mnuHighlightOne",     "mnuInsertPaverNudge",
                                                        "mnuPropertiesDelete", "mnuPropertiesCut",
                                                        "mnuPropertiesCopy",   "mnuPropertiesReplace"};

TEST_F(MouseHandlerLayoutTest, ARightClickOnAPaverNotHighlightedHighlightsItAloneAndOffersItsEdits)
{
    Lay({Highlighted(A), B, C, D, E});
    hand.RightClick(InB);

    EXPECT_EQ(Layout(G()), Describe({A, Highlighted(B), C, D, E}));
    EXPECT_EQ(w.Window.Popups, std::vector<MenuItem>{MenuItem::mnuProperties});
    // With one paver highlighted, the header names its size.
    EXPECT_EQ(w.Window.Caption(MenuItem::mnuPropertiesHeader), "Edit Menu 300x600");
    EXPECT_EQ(EnabledPaverItems(w.Window), EditsOfHighlightedPavers);
    int32_t x = 0;
    int32_t y = 0;
    // The right-click point is stored in the context state, and it reads back exactly as clicked.
    G().ContextState.RestoreVertice(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(InB.X, InB.Y));
    EXPECT_TRUE(UndoPushed());
}

TEST_F(MouseHandlerLayoutTest, SwapIsOfferedOnlyOnOneOfExactlyTwoHighlightedPavers)
{
    struct Case
    {
        const char* Name;
        std::vector<PaverRecord> Laid;
        bool Swap;
    };
    const std::vector<Case> cases = {
        {"two highlighted", {Highlighted(A), Highlighted(B), C, D, E}, true},
        {"three highlighted", {Highlighted(A), Highlighted(B), Highlighted(C), D, E}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay(c.Laid);
        hand.RightClick(InB);
        // The highlights stay as they were.
        EXPECT_EQ(Layout(G()), Describe(c.Laid));
        std::set<std::string> expected = EditsOfHighlightedPavers;
        if (c.Swap) {
            expected.insert("mnuPropertiesSwapPavers");
        }
        EXPECT_EQ(EnabledPaverItems(w.Window), expected);
        // With more than one paver highlighted, the header carries no size.
        EXPECT_EQ(w.Window.Caption(MenuItem::mnuPropertiesHeader), "Edit Menu");
        EXPECT_EQ(w.Window.Popups.back(), MenuItem::mnuProperties);
    }
}

TEST_F(MouseHandlerLayoutTest, ARightClickOnEmptyGridClearsTheHighlightsAndOffersInsertAndAnyPaste)
{
    struct Case
    {
        const char* Name;
        bool Copied;
        std::set<std::string> Enabled;
    };
    const std::vector<Case> cases = {
        {"with pavers copied", true, {"mnuPropertiesInsert", "mnuPropertiesPaste"}},
        {"with nothing copied", false, {"mnuPropertiesInsert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({Highlighted(A), B, C, D, E});
        if (c.Copied) {
            // The copy runs on the highlighted A and fills the buffer that enables Paste. Without
            // it, only Insert is offered.
            ASSERT_TRUE(G().TheSolution.CopyOperation());
        }
        // The recorded popups accumulate across cases, so they are cleared before each right
        // click.
        w.Window.Popups.clear();
        hand.RightClick(Empty);

        EXPECT_EQ(Layout(G()), Describe({A, B, C, D, E}));
        EXPECT_EQ(w.Window.Popups, std::vector<MenuItem>{MenuItem::mnuProperties});
        EXPECT_EQ(EnabledPaverItems(w.Window), c.Enabled);
        EXPECT_EQ(w.Window.Caption(MenuItem::mnuPropertiesHeader), "Edit Menu");
        int32_t x = 0;
        int32_t y = 0;
        G().ContextState.RestoreVertice(x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(Empty.X, Empty.Y));
    }
}

TEST(MouseHandlerTest, ThePaverMenuNamesASinglePaversSizeInTheCatalogueMeasure)
{
    struct Case
    {
        const char* Name;
        int32_t Family;
        int16_t Width;
        int16_t Height;
        std::string Header;
    };
    const std::vector<Case> cases = {
        {"the same in both measures", FamilyEssolt, 450, 600, "Edit Menu 450x600"},
        {"a 290 mm stone on a 300 mm module", FamilyAmbrel, 300, 600, "Edit Menu 290x600"},
        {"a stone 10 mm smaller than its module", FamilyDunmarl, 450, 675, "Edit Menu 440x665"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainWindowWorld w;
        SurfaceGestures hand{w};
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(c.Family, {}, 3100, 3100));
        // A single paver is laid by hand on a fresh solution, marked solved and drawn, so the
        // right click meets a layout of that one paver.
        w.World.TheSolution.NewSolution();
        w.World.TheSolution.AddNewPaver(0, 0, c.Width, c.Height);
        w.World.TheSolution.setState(SolutionStateSolved);
        w.World.TheDisplay.MasterDisplayDraw(true, true, true, true, false);

        hand.RightClick({100, 100});
        EXPECT_EQ(w.World.TheSolution.CountAllHighlightedPavers(), 1);
        EXPECT_EQ(w.Window.Caption(MenuItem::mnuPropertiesHeader), c.Header);
    }
}

// ---- the pointer over a layout --------------------------------------------------------------------

TEST_F(MouseHandlerLayoutTest, ThePointerIsAHandOverAHighlightedPaverOnly)
{
    // Only A is highlighted. The pointer is a hand over A alone. Over B, which is not highlighted,
    // and over empty grid it is the default pointer. Off the grid it keeps whatever the last step
    // showed.
    Lay({Highlighted(A), B, C, D, E});
    ExpectPointers(
        {
            {"highlighted paver", InA, SurfacePointerCustom},
            {"paver not highlighted", InB, SurfacePointerDefault},
            {"empty grid", Empty, SurfacePointerDefault},
            {"highlighted paver again", InA, SurfacePointerCustom},
            {"off the grid: unchanged", {-100, -100}, SurfacePointerCustom},
        },
        true);
}

// ---- boundary mode ----------------------------------------------------------------------------------

class MouseHandlerBoundaryTest : public SurfaceTest
{
protected:
    // The one circle, which the tests read back as circle 1.
    void AddCircle()
    {
        // ASSERT_NO_FATAL_FAILURE stops this test as well when the base helper's own assertion
        // fails, instead of going on without a circle.
        ASSERT_NO_FATAL_FAILURE(SurfaceTest::AddCircle());
        ASSERT_EQ(Boundary().getLastCircleBoundaryIndex(), 1);
    }

    void FinishSquareAndCircle()
    {
        FinishPolygon({V1, V2, V3, V4});
        AddCircle();
    }

    // No boundary and no cell out.
    void ClearBoundaries()
    {
        // Polygons, the cells given back on circles, and the circles themselves are cleared in
        // turn. The assertion then confirms that no excluded cell is left over from an earlier
        // case.
        Boundary().ClearAllPolys(false);
        Boundary().ClearAllUserDefinedPerimeterPaversOnAllCircleBoundarys(false);
        Boundary().ClearAllCircles();
        ASSERT_TRUE(Excluded(G()).empty());
    }
};

TEST_F(MouseHandlerBoundaryTest, AClickTogglesExactlyTheOneCellUnderThePoint)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        int16_t Shift;
        std::pair<int32_t, int32_t> Cell;
    };
    // Cells are 300 mm squares, each named by its top-left corner. (450, 450) falls in (300, 300)
    // and (299, 299) in (0, 0). (599, 150) gives (300, 0) and (2999, 2999) gives (2700, 2700).
    // With Shift, (1000, 2000) gives (900, 1800) and (899, 1199) gives (600, 900).
    const std::vector<Case> cases = {
        {"inside a cell", {450, 450}, 0, {300, 300}},
        {"on a cell's last millimetre both ways", {299, 299}, 0, {0, 0}},
        {"on a cell's last millimetre across", {599, 150}, 0, {300, 0}},
        {"on the grid's last millimetre", {2999, 2999}, 0, {2700, 2700}},
        {"with Shift away from any boundary", {1000, 2000}, SurfaceShiftShift, {900, 1800}},
        {"with Shift on a cell's last millimetre", {899, 1199}, SurfaceShiftShift, {600, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settle();
        hand.Click(c.At, c.Shift);
        EXPECT_EQ(Excluded(G()), Cells{c.Cell});
        EXPECT_TRUE(UndoPushed());
        EXPECT_TRUE(Changed());

        // A second click at the same point toggles the same cell back, leaving the grid empty for
        // the next case.
        hand.Click(c.At, c.Shift);
        EXPECT_TRUE(Excluded(G()).empty());
    }
}

TEST_F(MouseHandlerBoundaryTest, AClickOnABoundaryChangesNothingAndAShiftClickPutsItsCellsBack)
{
    FinishPolygon({V1, V2, V3, V4});
    const Cells polygonCells = Excluded(G());
    ASSERT_EQ(polygonCells, Ring(1, 5));
    AddCircle();
    const Cells all = Excluded(G());
    Cells circleCells;
    for (const auto& cell : all) {
        if (polygonCells.count(cell) == 0) {
            circleCells.insert(cell);
        }
    }
    ASSERT_FALSE(circleCells.empty());

    struct Case
    {
        const char* Name;
        GridPoint At;
        std::pair<int32_t, int32_t> CellOfIt;
    };
    // CellOfIt is only a cell that belongs to the boundary. For the circle cases it is the first
    // or last circle cell in set order, not the cell under the point.
    const std::vector<Case> cases = {
        {"polygon edge", OnEdge12, {900, 300}},
        {"polygon vertex", V3, {1500, 1500}},
        {"circle line", OnCircle, *circleCells.begin()},
        {"circle centre", CircleCentre, *circleCells.rbegin()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One of the boundary's cells given back by hand.
        G().ThePerimeter.AddUserDefinedPerimeterPaversInBox(c.CellOfIt.first, c.CellOfIt.second,
                                                            c.CellOfIt.first, c.CellOfIt.second);
        Cells without = all;
        without.erase(c.CellOfIt);
        ASSERT_EQ(Excluded(G()), without);

        // A plain click on a boundary leaves the cells as they are. A Shift-click excludes every
        // cell of the boundary again, including the one given back.
        hand.Click(c.At);
        EXPECT_EQ(Excluded(G()), without);
        hand.Click(c.At, SurfaceShiftShift);
        EXPECT_EQ(Excluded(G()), all);
    }
}

TEST_F(MouseHandlerBoundaryTest, ABoxDragTogglesEveryCellInTheBoxWhileTheWindowIsBusy)
{
    G().ThePerimeter.AddUserDefinedPerimeterPaversInBox(300, 0, 300, 0);
    Settle();
    struct Seen
    {
        bool HandlerEnabled;
        bool Yielding;
        bool AnyMenu;
        bool NewButton;
    };
    std::vector<Seen> seen;
    // OnTurn runs on each turn of the event loop during the long operation. It records what the
    // window allows at that moment and then clicks a cell. The expected cells below exclude that
    // cell, so each such click is ignored.
    w.Headless.Events.OnTurn = [&](int) {
        seen.push_back({G().MouseHandler.IsMouseHandlerEnabled(), w.Commands.IsYieldingOperationRunning(),
                        Enabled(MenuItem::mnuFile) || Enabled(MenuItem::mnuEditRoot) ||
                            Enabled(MenuItem::mnuTools) || Enabled(MenuItem::mnuHelp),
                        w.Window.Button(MainButton::cmdButtonNew)});
        // The user clicks meanwhile.
        hand.Click({1500, 2000});
    };
    w.Window.Log.clear();
    hand.Drag({0, 0}, {2999, 599});
    w.Headless.Events.OnTurn = nullptr;

    // Both rows of the grid, the one cell that was out coming back.
    Cells expected;
    // The box from (0, 0) to (2999, 599) covers the top two rows, 20 cells in all. The (300, 0)
    // cell was already excluded, so the toggle puts it back.
    for (int32_t column = 0; column < 10; ++column) {
        expected.insert({column * 300, 0});
        expected.insert({column * 300, 300});
    }
    expected.erase({300, 0});
    EXPECT_EQ(Excluded(G()), expected);
    EXPECT_TRUE(UndoPushed());
    EXPECT_TRUE(Changed());
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);

    ASSERT_FALSE(seen.empty());
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.HandlerEnabled);
        EXPECT_TRUE(s.Yielding);
        EXPECT_FALSE(s.AnyMenu);
        EXPECT_FALSE(s.NewButton);
    }
    const auto at = [&](const std::string& entry) {
        // Returns the entry's index, or the log size when it is absent. The checks against logged
        // therefore prove that the enable entries were logged at all.
        return std::find(w.Window.Log.begin(), w.Window.Log.end(), entry) - w.Window.Log.begin();
    };
    const auto logged = static_cast<std::ptrdiff_t>(w.Window.Log.size());
    EXPECT_LT(at("disable mnuFile"), at("enable mnuFile"));
    EXPECT_LT(at("enable mnuFile"), logged);
    EXPECT_LT(at("disable cmdButtonNew"), at("enable cmdButtonNew"));
    EXPECT_LT(at("enable cmdButtonNew"), logged);

    EXPECT_TRUE(G().MouseHandler.IsMouseHandlerEnabled());
    EXPECT_FALSE(w.Commands.IsYieldingOperationRunning());
    for (const MenuItem menu :
         {MenuItem::mnuFile, MenuItem::mnuEditRoot, MenuItem::mnuTools, MenuItem::mnuHelp}) {
        EXPECT_TRUE(Enabled(menu)) << support::RecordingMainWindow::Name(menu);
    }
    EXPECT_TRUE(w.Window.Button(MainButton::cmdButtonNew));
}

TEST_F(MouseHandlerBoundaryTest, AfterABoxTogglesItsCellsThePointerIsTheNormalOneAtOnce)
{
    FinishSquareAndCircle();
    // The box ends on the circle's line, where the pointer is a hand while it is dragged.
    hand.Drag(AwayFromBoundaries, OnCircle);

    EXPECT_NE(Excluded(G()), Cells{});
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
    // Every start of the pointer is matched by a stop, so no hand is left over from the drag.
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    EXPECT_EQ(w.Window.Pointer, SurfacePointerDefault);
}

TEST_F(MouseHandlerBoundaryTest, ClicksDrawThePolygonAndAClickNearItsFirstPointClosesIt)
{
    StartPolygon();
    for (const GridPoint& p : {V1, V2, V3, V4}) {
        hand.Click(p);
    }
    EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryIncomplete);
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
    EXPECT_TRUE(Excluded(G()).empty());

    // A click 10 mm from the first vertex closes the polygon and does not add a fifth vertex. Only
    // closing excludes the cells.
    hand.Click({V1.X + 10, V1.Y - 10});
    EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryFinished);
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
    EXPECT_EQ(Excluded(G()), Ring(1, 5));
    EXPECT_TRUE(Changed());
    ExpectNoMessages();
}

TEST_F(MouseHandlerBoundaryTest, ClosingACrossedPolygonSaysWhyAndDiscardsIt)
{
    StartPolygon();
    for (const GridPoint& p : {V1, V3, V2, V4}) {
        hand.Click(p);
    }
    std::string description;
    // The description is taken from the validator in advance, so the expected message matches the
    // one the close will show.
    ASSERT_FALSE(Boundary().ValidateCurrentPolyBoundaryList(description));
    ASSERT_FALSE(description.empty());
    w.Headless.Dialogs.Expect("There was a problem with this boundary\r\n\r\n" + description,
                              MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);

    hand.Click({V1.X + 10, V1.Y + 10});
    ExpectMessagesMet();
    // The crossed polygon is discarded entirely: no vertices remain and no cells are excluded.
    EXPECT_EQ(Boundary().NumberOfPolyBoundaryVertices(), 0);
    EXPECT_NE(Boundary().getPolyBoundaryState(), BoundaryFinished);
    EXPECT_TRUE(Excluded(G()).empty());
}

TEST_F(MouseHandlerBoundaryTest, ADragWhileDrawingAddsAVertexWhereItIsReleased)
{
    StartPolygon();
    hand.Click(V1);
    // Settle runs between the first click and the drag so the drag is not read as part of the
    // click before it.
    Settle();
    hand.Drag({1000, 1000}, V2);
    // The platform's click after the release adds nothing more.
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2}));
    EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryIncomplete);
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
    EXPECT_TRUE(Changed());
}

TEST_F(MouseHandlerBoundaryTest, DraggingAVertexMovesItAndItsLinesCells)
{
    FinishPolygon({V1, V2, V3, V4});
    hand.Drag(V3, {2250, 2250});

    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, {2250, 2250}, V4}));
    const Cells cells = Excluded(G());
    // V3 sat in cell (1500, 1500). After the drag, (2250, 2250) falls in (2100, 2100), and the old
    // cell is free again.
    EXPECT_EQ(cells.count({2100, 2100}), 1U) << "the cell of the vertex's new place";
    EXPECT_EQ(cells.count({1500, 1500}), 0U) << "the cell of its old place";
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
    EXPECT_EQ(w.Window.Pointer, SurfacePointerDefault);
    ExpectNoMessages();
}

TEST_F(MouseHandlerBoundaryTest, AVertexDraggedIntoACrossedPolygonSaysWhyAndGoesBack)
{
    FinishPolygon({V1, V2, V3, V4});
    const Cells before = Excluded(G());
    const GridPoint crossing{2250, 1050};
    std::string description;
    // Vertex 1 is moved to the crossing point only to obtain the validator's description, then put
    // back at V1 before the drag.
    Boundary().UpdatePolyBoundaryVertice(1, crossing.X, crossing.Y);
    ASSERT_FALSE(Boundary().ValidateCurrentPolyBoundaryList(description));
    Boundary().UpdatePolyBoundaryVertice(1, V1.X, V1.Y);
    // A rejected drag uses a different opening line from a rejected close.
    w.Headless.Dialogs.Expect("Sorry - this operation cannot be completed.\r\n\r\n" + description,
                              MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);

    hand.Drag(V1, crossing);
    ExpectMessagesMet();
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
    EXPECT_EQ(Excluded(G()), before);
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
}

TEST_F(MouseHandlerBoundaryTest, DraggingAnEdgeMovesTheWholePolygonAndItsCells)
{
    FinishPolygon({V1, V2, V3, V4});
    hand.Drag(OnEdge12, {OnEdge12.X + 300, OnEdge12.Y + 300});
    // Every vertex moved by (300, 300), so the square was (450, 450) to (1650, 1650) before the
    // drag. The ring of excluded cells shifts by one 300 mm cell both ways.
    EXPECT_EQ(PolygonOf(G()), VerticesAt({{750, 750}, {1950, 750}, {1950, 1950}, {750, 1950}}));
    EXPECT_EQ(Excluded(G()), Ring(2, 6));
    EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
}

TEST_F(MouseHandlerBoundaryTest, DraggingACircleByItsCentreOrItsLineMovesItAndKeepsItsSize)
{
    struct Case
    {
        const char* Name;
        GridPoint From;
    };
    const std::vector<Case> cases = {{"by the centre", CircleCentre}, {"by the line", OnCircle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case clears the boundaries and adds the circle again, so the second case does not
        // start from where the first one moved it.
        ClearBoundaries();
        AddCircle();
        const Cells before = Excluded(G());
        hand.Drag(c.From, {c.From.X - 300, c.From.Y - 300});
        // The circle moved by (-300, -300), so its centre was at (2250, 2250) before the drag. Its
        // excluded cells shift by exactly one cell.
        EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{1950, 1950, CircleDiameter}));
        EXPECT_EQ(Excluded(G()), Shifted(before, -300, -300));
        EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
    }
}

TEST_F(MouseHandlerBoundaryTest, ABoundaryDragReleasedOffTheGridPutsTheBoundaryBack)
{
    struct Case
    {
        const char* Name;
        GridPoint From;
    };
    const std::vector<Case> cases = {{"a vertex", V3},
                                     {"an edge", OnEdge12},
                                     {"a circle's centre", CircleCentre},
                                     {"a circle's line", OnCircle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        FinishSquareAndCircle();
        const Cells before = Excluded(G());
        // Released off the grid, each of the four drags puts both the polygon and the circle back,
        // along with their cells.
        hand.DragOffTheGrid(c.From, {c.From.X + 150, c.From.Y + 150});
        EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
        EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{CircleCentre.X, CircleCentre.Y, CircleDiameter}));
        EXPECT_EQ(Excluded(G()), before);
        EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
        ExpectNoMessages();
    }
}

TEST_F(MouseHandlerBoundaryTest, WhereADragStartsDecidesWhatItDoes)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare;
        GridPoint From;
        int32_t Mode;
    };
    const auto boundaries = [this] {
        ClearBoundaries();
        FinishSquareAndCircle();
    };
    const auto drawing = [this] {
        ClearBoundaries();
        StartPolygon();
    };
    const auto layout = [this] { Lay({Highlighted(A), B, C, D, E}); };
    // The layout's cases come last: once laid, the grid stays in layout mode.
    const std::vector<Case> cases = {
        {"away from the boundaries", boundaries, AwayFromBoundaries, DragModeSelectionBox},
        {"a vertex", boundaries, V3, DragModeMoveVertex},
        {"an edge", boundaries, OnEdge12, DragModeMovePolygon},
        {"a circle's centre", boundaries, CircleCentre, DragModeMoveCircleByCentre},
        {"a circle's line", boundaries, OnCircle, DragModeMoveCircleByRim},
        {"the polygon being drawn", drawing, V3, DragModeDrawingPolygon},
        {"a highlighted paver", layout, InA, DragModeMovePavers},
        {"a paver not highlighted", layout, InB, DragModeSelectionBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        hand.BeginDrag(c.From);
        EXPECT_EQ(G().MouseHandler.GetDragMode(), c.Mode);
        // Releasing off the grid ends each drag without changing anything, so the next case starts
        // idle.
        hand.ReleaseOffTheGrid();
        EXPECT_EQ(G().MouseHandler.GetDragMode(), DragModeIdle);
    }
}

// ---- right clicks on the grid -------------------------------------------------------------------------

TEST_F(MouseHandlerBoundaryTest, ARightClickOnABoundaryOpensItsMenuAndRemembersWhichPart)
{
    FinishSquareAndCircle();
    struct Case
    {
        const char* Name;
        GridPoint At;
        MenuItem Popup;
        int16_t Ai;
        int16_t Bi;
        bool AddPoint; // with the boundary point popup
    };
    // Ai and Bi are the indices the context state stores for the clicked part. An edge stores its
    // two vertices, so the closing edge gives (4, 1). A vertex of the square gives (0, 3). Both
    // circle cases give (1, 0). An edge offers Add point and a vertex offers Delete point instead.
    const std::vector<Case> cases = {
        {"an edge", OnEdge12, MenuItem::mnuBoundaryEdit, 1, 2, true},
        {"the closing edge", OnClosingEdge, MenuItem::mnuBoundaryEdit, 4, 1, true},
        {"a vertex of four", V3, MenuItem::mnuBoundaryEdit, 0, 3, false},
        {"a circle's line", OnCircle, MenuItem::mnuCircleEdit, 1, 0, false},
        {"a circle's centre", CircleCentre, MenuItem::mnuCircleEdit, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        w.Window.Popups.clear();
        // Settle runs before each right click so that it is not read together with the one before.
        Settle();
        hand.RightClick(c.At);
        EXPECT_EQ(w.Window.Popups, std::vector<MenuItem>{c.Popup});
        if (c.Popup == MenuItem::mnuBoundaryEdit) {
            EXPECT_EQ(Enabled(MenuItem::mnuBoundaryEdit_AddNewPoint), c.AddPoint);
            EXPECT_EQ(Enabled(MenuItem::mnuBoundaryEdit_DeletePoint), !c.AddPoint);
        }
        float x = 0.0F;
        float y = 0.0F;
        int16_t ai = -1;
        int16_t bi = -1;
        G().ContextState.GetBoundary(x, y, ai, bi);
        // The boundary point comes back as floats equal to the clicked point.
        EXPECT_EQ(std::make_pair(x, y),
                  std::make_pair(static_cast<float>(c.At.X), static_cast<float>(c.At.Y)));
        EXPECT_EQ(std::make_pair(ai, bi), std::make_pair(c.Ai, c.Bi));
        EXPECT_TRUE(UndoPushed());
    }
}

TEST_F(MouseHandlerBoundaryTest, ARightClickAwayFromBoundariesOffersTheLineToolsUnlessThePolygonIsFinished)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare;
        bool LineTools;
    };
    // The cases run in order on one fixture, so "no polygon" must come first. The line tools are
    // enabled until the polygon is finished.
    const std::vector<Case> cases = {
        {"no polygon", [] {}, true},
        {"a polygon being drawn", [this] { StartPolygon(); }, true},
        {"a finished polygon",
         [this] {
             FinishPolygon({V1, V2, V3, V4});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        w.Window.Popups.clear();
        hand.RightClick(AwayFromBoundaries);
        EXPECT_EQ(w.Window.Popups, std::vector<MenuItem>{MenuItem::mnuPerimeterMenu});
        EXPECT_EQ(Enabled(MenuItem::mnuPerimeterLine), c.LineTools);
        int32_t x = 0;
        int32_t y = 0;
        G().ContextState.RestoreVertice(x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(AwayFromBoundaries.X, AwayFromBoundaries.Y));
    }
}

TEST_F(MouseHandlerBoundaryTest, ARightClickOnAVertexOfATriangleOpensNothingButIsAnUndoStep)
{
    FinishPolygon({V1, V2, V3});
    // On a polygon of three vertices, a right click on a vertex opens no menu. It still pushes an
    // undo step and leaves the vertices as they were.
    hand.RightClick(V2);
    EXPECT_TRUE(w.Window.Popups.empty());
    EXPECT_TRUE(UndoPushed());
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3}));
}

TEST_F(MouseHandlerBoundaryTest, ClicksOffTheGridDoNothingOnTheGridOrOnALayout)
{
    FinishSquareAndCircle();
    const Cells cells = Excluded(G());
    // Points left of the grid, past its right edge and past its bottom edge.
    const auto offTheGrid = {GridPoint{-100, -100}, GridPoint{3100, 1000}, GridPoint{1000, 3100}};
    for (const GridPoint& at : offTheGrid) {
        hand.Click(at);
        hand.Click(at, SurfaceShiftShift);
        hand.RightClick(at);
    }
    EXPECT_EQ(Excluded(G()), cells);
    EXPECT_TRUE(w.Window.Popups.empty());
    // Clicks off the grid push no undo step, unlike clicks and right clicks on the grid.
    EXPECT_FALSE(UndoPushed());

    // The same points are tried again in layout mode, where they also leave the highlights and
    // popups untouched.
    Lay({Highlighted(A), B, C, D, E});
    for (const GridPoint& at : offTheGrid) {
        hand.Click(at);
        hand.RightClick(at);
    }
    EXPECT_EQ(Layout(G()), Describe({Highlighted(A), B, C, D, E}));
    EXPECT_TRUE(w.Window.Popups.empty());
    EXPECT_FALSE(UndoPushed());
}

// ---- keys and the pointer on the grid -------------------------------------------------------------

TEST_F(MouseHandlerBoundaryTest, KeysEditNothingHereButTheListenerHearsThem)
{
    FinishSquareAndCircle();
    const Cells cells = Excluded(G());
    for (const int16_t key :
         {SurfaceKeyLeft, SurfaceKeyUp, SurfaceKeyRight, SurfaceKeyDown, SurfaceKeyDelete}) {
        hand.PressKey(key);
    }
    hand.Type("dDlLrRuU\x1b");
    // The input box is expected before the word is typed. A fresh fixture means exactly one box
    // has been shown.
    w.Headless.Dialogs.ExpectInputBox(MagicWordPrompt, MagicWordTitle, std::nullopt);
    hand.Type("wimbrel");

    EXPECT_EQ(w.Headless.Dialogs.InputBoxesShown().size(), 1U);
    ExpectMessagesMet();
    EXPECT_EQ(Excluded(G()), cells);
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
    EXPECT_FALSE(Changed());
    EXPECT_FALSE(UndoPushed());
}

TEST_F(MouseHandlerBoundaryTest, ThePointerIsAHandOverAnyBoundary)
{
    FinishSquareAndCircle();
    // The hand appears only on a boundary's lines, vertices and centre. The insides of the square
    // and of the circle show the default pointer.
    ExpectPointers(
        {
            {"edge", OnEdge12, SurfacePointerCustom},
            {"away", AwayFromBoundaries, SurfacePointerDefault},
            {"vertex", V3, SurfacePointerCustom},
            {"inside the polygon", {1050, 1050}, SurfacePointerDefault},
            {"circle line", OnCircle, SurfacePointerCustom},
            {"inside the circle", {2100, 2350}, SurfacePointerDefault},
            {"circle centre", CircleCentre, SurfacePointerCustom},
        },
        false);
}

TEST_F(MouseHandlerBoundaryTest, ThePointersPlaceIsShownInMetresFromTheBottomLeftCorner)
{
    const auto shown = [this] {
        return std::make_pair(w.Panel.Caption(StatusLabel::lblMouseEstimateHorizPosValue),
                              w.Panel.Caption(StatusLabel::lblMouseEstimateVertPosValue));
    };
    // The vertical value counts up from the bottom of the grid, so the bottom-left point (0, 2999)
    // shows 0.00 m both ways.
    hand.MoveTo({0, 2999});
    EXPECT_EQ(shown(), std::make_pair(std::string("0.00m"), std::string("0.00m")));
    hand.MoveTo({1500, 1500});
    EXPECT_EQ(shown(), std::make_pair(std::string("1.59m"), std::string("1.59m")));
    // A point off the grid leaves both captions as the last point on the grid set them.
    hand.MoveTo({-100, 1500});
    EXPECT_EQ(shown(), std::make_pair(std::string("1.59m"), std::string("1.59m")));
}

} // namespace
