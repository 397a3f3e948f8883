// The commands of the three boundary popups as the user chooses them after a right click on the grid:
// circles with their diameter dialog, the freeform and rectangular line boundaries, the fill, and
// the deletions and restorations of boundaries and their cells, with their undo steps and flags.

#include "model/ClassFamilyDetails.h"
#include "support/DesignSurfaceTest.h"
#include "support/MainWindowWorld.h"
#include "support/Redraws.h"
#include "support/ScriptedBoundaryDialogs.h"
#include "support/SurfaceGestures.h"
#include "ui/BoundaryDiameterDialog.h"
#include "ui/BoundaryWidthHeightDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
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
using support::BoundaryDialogEnd;
using support::Cells;
using support::CircleCentre;
using support::CircleDiameter;
using support::CircleOf;
using support::Excluded;
using support::GridPoint;
using support::OnCircle;
using support::OnClosingEdge;
using support::OnEdge12;
using support::PolygonOf;
using support::Ring;
using support::ScriptedBoundaryDialogs;
using support::V1;
using support::V2;
using support::V3;
using support::V4;
using support::Vertices;
using support::VerticesAt;

// The exact texts the message boxes must show. Each Expect below compares a shown box against one
// of them, with its icon and buttons.
const std::string OverwriteQuestion = "This will overwrite your current boundary definition - are you sure?";
const std::string FreeformInstructions =
    "Create a new freeform boundary\r\n"
    "\r\n"
    "Create your patio shape by clicking on a set of points to make up the boundary.\r\n"
    "Don't add points in such a way that the resulting lines cross over each other.\r\n"
    "To finish, click the last point directly over the first.";
const std::string ClearInwardsQuestion = "Would you like to clear inwards from all four outer edges?";
const std::string OneOuterSection = "Just one additional outer section was cleared";
const std::string FillFromBoundary = "Sorry - you can't fill outward from the boundary itself.";
const std::string DeletePointRefused =
    "Deleting this point would result in an error. This operation has been aborted";

// A cell left out by hand, touching no boundary.
const std::pair<int32_t, int32_t> HandCell{2700, 0};

// Every cell of the columns and rows, both ends included.
Cells Block(int32_t firstColumn, int32_t lastColumn, int32_t firstRow, int32_t lastRow)
{
    Cells cells;
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        for (int32_t r = firstRow; r <= lastRow; ++r) {
            // A cell is named by its column times 300 and its row times 300. Column 2, row 3 is
            // {600, 900}, and HandCell {2700, 0} is column 9, row 0.
            cells.insert({c * 300, r * 300});
        }
    }
    return cells;
}

Cells Union(const Cells& a, const Cells& b)
{
    Cells both = a;
    // An ordered set keeps one copy of a cell that is in both sets.
    both.insert(b.begin(), b.end());
    return both;
}

Cells Without(const Cells& a, const Cells& b)
{
    Cells rest;
    // set_difference needs both inputs sorted, which ordered sets are. The result is the cells of
    // a that are not in b.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
    return rest;
}

// The boundary surface fixture, with the square's ring and the circle's cells worked out once. Its
// helpers set boundaries up, give cells back and read the grid.
class BoundaryPopupTest : public support::BoundarySurfaceTest
{
protected:
    void SetUp() override
    {
        support::BoundarySurfaceTest::SetUp();
        // The square's line cells. The fill tests treat columns and rows 1 to 5 as its ring and 2
        // to 4 as its inside.
        SquareCells = Ring(1, 5);
        // Worked out on the grid before any boundary is placed, so that later expectations can
        // join it to other sets.
        CircleCells = CellsOfCircle(CircleCentre, CircleDiameter);
        ASSERT_FALSE(CircleCells.empty());
        // The expectations are built by union and difference, which only holds while the square,
        // the circle and the hand cell share no cell.
        ASSERT_TRUE(Without(CircleCells, SquareCells) == CircleCells) << "the circle shares a cell";
        ASSERT_EQ(CircleCells.count(HandCell), 0U);
    }

    // A click's worth: the cell taken out, or given back when it was out.
    void ToggleCell(std::pair<int32_t, int32_t> cell)
    {
        // A box of one cell, with both corners the same point. Settle afterwards, so the toggle
        // itself counts as neither a change nor an undo step.
        G().ThePerimeter.AddUserDefinedPerimeterPaversInBox(cell.first, cell.second, cell.first, cell.second);
        Settle();
    }

    // The square, the circle and one cell left out by hand.
    void SquareCircleAndHandCell()
    {
        FinishPolygon({V1, V2, V3, V4});
        AddCircle();
        ToggleCell(HandCell);
        // All three sets are out together, and no other cell.
        ASSERT_EQ(Excluded(G()), Union(Union(SquareCells, CircleCells), Cells{HandCell}));
    }

    // No boundary and no cell out.
    void ClearBoundaries()
    {
        // Polygons, circles and hand cells are cleared one by one. Deleting boundaries alone
        // leaves hand cells out, as the delete-all test shows.
        Boundary().ClearAllPolys(false);
        Boundary().ClearAllCircles();
        G().ThePerimeter.ClearAllUserDefinedPerimeterPavers();
        Settle();
        ASSERT_TRUE(Excluded(G()).empty());
    }

    // The cells a circle takes out on the grid, read from the grid with the circle placed alone.
    Cells CellsOfCircle(GridPoint centre, int32_t diameter)
    {
        // Reads the cells as a difference, so the result holds even when other cells are out
        // already.
        const Cells before = Excluded(G());
        const int16_t index = Boundary().AddNewCircleBoundary(diameter, centre.X, centre.Y);
        // The circle's cells are taken out by this separate call after the circle is added.
        G().ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);
        const Cells cells = Without(Excluded(G()), before);
        // The cells are given back before the circle is deleted. The grid must then be exactly as
        // before.
        Boundary().ClearUserDefinedPerimeterPaversOnCircleBoundary(index, false);
        Boundary().DeleteCircleBoundary(index);
        EXPECT_EQ(Excluded(G()), before);
        // Settles, so that the work done here leaves no change or undo step behind.
        Settle();
        return cells;
    }

    // The line cells of a finished polygon through the points, read from the grid with it alone.
    Cells CellsOfPolygon(const std::vector<GridPoint>& points)
    {
        // Clears before and after. The result holds this polygon's cells alone, and the fixture is
        // left empty rather than as it was.
        ClearBoundaries();
        FinishPolygon(points);
        const Cells cells = Excluded(G());
        ClearBoundaries();
        return cells;
    }

    // A right click where the popup opens, then nothing undone or unsaved, as the test then sees only
    // what the chosen command does.
    void OpenPopup(GridPoint at, MenuItem popup)
    {
        // Cleared first, so the check sees only what this click opened, and exactly one popup.
        w.Window.Popups.clear();
        hand.RightClick(at);
        // The popup depends on where the click lands: the perimeter menu away from lines, the line
        // popup on the polygon, the circle popup on a circle.
        ASSERT_EQ(w.Window.Popups, std::vector<MenuItem>{popup});
        Settle();
    }

    // Full redraws so far on the headless surface. Tests compare it before and after a command.
    int FullRedraws() const { return support::CountFullRedraws(w.Headless.Surface); }

    // Undoes until nothing is left to undo, and says how many steps there were.
    int UndoAll()
    {
        // The count is capped at 20, so the loop ends even if undo stays available. The tests
        // expect 0 to 2 steps.
        int steps = 0;
        while (UndoPushed() && steps < 20) {
            w.Commands.mnuEditUndo_Click();
            ++steps;
        }
        return steps;
    }

    Cells SquareCells;
    Cells CircleCells;
};

// Shows the diameter dialog as it is set up, then acts as `then`.
ScriptedBoundaryDialogs::DiameterScript ExpectDiameterDialog(std::string caption, std::string text,
                                                             ScriptedBoundaryDialogs::DiameterScript then)
{
    // Checks the caption and the text the box opens with, then hands over to `then`, whose end is
    // the script's result.
    return [caption = std::move(caption), text = std::move(text),
            then = std::move(then)](BoundaryDiameterDialog& dialog) {
        EXPECT_EQ(dialog.FrameCaption(), caption);
        EXPECT_EQ(dialog.DiameterText(), text);
        return then(dialog);
    };
}

// ---- add a circle --------------------------------------------------------------------------------

TEST_F(BoundaryPopupTest, AddACircleCentresItOnTheClickWithItsDiameterRoundedHalvesToEven)
{
    constexpr GridPoint centre{1350, 1650};
    struct Case
    {
        const char* Typed;
        int32_t Diameter;
    };
    // Rounding halves to even: 1000.5 goes to 1000, 1001.5 to 1002, and 1200.4 is not a half, so
    // it goes to 1200.
    const std::vector<Case> cases = {
        {"900", 900},
        {"1000.5", 1000},
        {"1001.5", 1002},
        {"1200.4", 1200},
    };
    // DiameterUnloads counts across cases, so each case expects one more unload than the last.
    int uses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Each case starts with no boundary, so the new circle is always index 1.
        ClearBoundaries();
        // Worked out before the popup opens, since CellsOfCircle places and removes a circle of
        // its own.
        const Cells expected = CellsOfCircle(centre, c.Diameter);
        ASSERT_FALSE(expected.empty());
        OpenPopup(centre, MenuItem::mnuPerimeterMenu);
        w.BoundaryDialogs.ExpectDiameter(ExpectDiameterDialog(
            "Create a new circular boundary", "", ScriptedBoundaryDialogs::TypeDiameterAndOk(c.Typed)));
        const int redraws = FullRedraws();

        w.Commands.mnuPerimeterCircle_Click();
        ++uses;

        // The index of the last circle: 1 for this circle, and 0 for none, as the cancelled cases
        // show.
        ASSERT_EQ(Boundary().getLastCircleBoundaryIndex(), 1);
        EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{centre.X, centre.Y, c.Diameter}));
        EXPECT_EQ(Excluded(G()), expected);
        EXPECT_TRUE(UndoPushed());
        EXPECT_TRUE(Changed());
        EXPECT_GT(FullRedraws(), redraws);
        // The dialog is unloaded after each use, so no instance remains.
        EXPECT_FALSE(w.BoundaryDialogs.HasDiameterInstance());
        EXPECT_EQ(w.BoundaryDialogs.DiameterUnloads, uses);
        ExpectNoMessages();
    }
}

TEST_F(BoundaryPopupTest, AddACircleCancelledOrClosedAddsNothingAndUnloadsTheDialog)
{
    struct Case
    {
        const char* Name;
        ScriptedBoundaryDialogs::DiameterScript Script;
    };
    // Both ways out, each with and without typed text. Neither may add a circle, and typed text
    // must not carry into the next showing.
    const std::vector<Case> cases = {
        {"Cancel", ScriptedBoundaryDialogs::CancelDiameter()},
        {"typed, then Cancel",
         [](BoundaryDiameterDialog& dialog) {
             dialog.SetDiameterText("1200");
             dialog.cmdCancel_Click();
             return BoundaryDialogEnd::Hidden;
         }},
        {"close box", ScriptedBoundaryDialogs::CloseBoxDiameter()},
        {"typed, then the close box",
         [](BoundaryDiameterDialog& dialog) {
             // Text typed, then the dialog ended by its close box without Cancel being clicked.
             dialog.SetDiameterText("1200");
             return BoundaryDialogEnd::CloseBox;
         }},
    };
    int uses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenPopup(AwayFromBoundaries, MenuItem::mnuPerimeterMenu);
        w.BoundaryDialogs.ExpectDiameter(c.Script);

        w.Commands.mnuPerimeterCircle_Click();
        ++uses;

        // No circle is added, no cell is taken out, and nothing is undoable or marked changed.
        EXPECT_EQ(Boundary().getLastCircleBoundaryIndex(), 0);
        EXPECT_TRUE(Excluded(G()).empty());
        EXPECT_FALSE(UndoPushed());
        EXPECT_FALSE(Changed());
        EXPECT_FALSE(w.BoundaryDialogs.HasDiameterInstance());
        EXPECT_EQ(w.BoundaryDialogs.DiameterUnloads, uses);
        ExpectNoMessages();
    }

    // The next use starts from the empty box again.
    OpenPopup(AwayFromBoundaries, MenuItem::mnuPerimeterMenu);
    // The 1200 typed in the earlier cases is not shown. The box opens empty and 600 adds circle 1.
    w.BoundaryDialogs.ExpectDiameter(ExpectDiameterDialog("Create a new circular boundary", "",
                                                          ScriptedBoundaryDialogs::TypeDiameterAndOk("600")));
    w.Commands.mnuPerimeterCircle_Click();
    EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{AwayFromBoundaries.X, AwayFromBoundaries.Y, 600}));
}

// ---- freeform ------------------------------------------------------------------------------------

TEST_F(BoundaryPopupTest, FreeformWithoutAPolygonShowsOnlyTheInstructionsAndOkStartsDrawing)
{
    struct Case
    {
        const char* Name;
        MessageAnswer Answer;
        int32_t State;
        SurfacePointer Pointer;
    };
    // OK leaves the polygon being drawn, with the cross pointer. Cancel leaves it not started,
    // with the default pointer.
    const std::vector<Case> cases = {
        {"OK", MessageAnswer::OK, BoundaryIncomplete, SurfacePointerCross},
        {"Cancel", MessageAnswer::Cancel, BoundaryNotStarted, SurfacePointerDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        // A circle is placed so that the case shows the instructions still come with another
        // boundary present, and that the circle is left alone.
        AddCircle();
        OpenPopup(AwayFromBoundaries, MenuItem::mnuPerimeterMenu);
        // The pointer is reset, so the case sees only what the command sets.
        w.Window.Pointer = SurfacePointerDefault;
        // Boxes are counted from here, so only the command's own box is counted.
        const std::size_t boxes = w.Headless.Dialogs.Shown().size();
        w.Headless.Dialogs.Expect(FreeformInstructions, MessageIcon::Information, MessageButtons::OKCancel,
                                  c.Answer);

        w.Commands.mnuPerimeterLineFreeform_Click();

        ExpectMessagesMet();
        EXPECT_EQ(w.Headless.Dialogs.Shown().size(), boxes + 1);
        EXPECT_EQ(Boundary().getPolyBoundaryState(), c.State);
        EXPECT_EQ(w.Window.Pointer, c.Pointer);
        EXPECT_TRUE(PolygonOf(G()).empty());
        EXPECT_EQ(Excluded(G()), CircleCells);
        // Starting a freeform line takes no undo step and marks no change, whichever answer is
        // given.
        EXPECT_FALSE(UndoPushed());
        EXPECT_FALSE(Changed());
    }

    // The clicks that follow OK draw the polygon.
    w.Headless.Dialogs.Expect(FreeformInstructions, MessageIcon::Information, MessageButtons::OKCancel,
                              MessageAnswer::OK);
    // After the Cancel case drawing is not started. OK this time lets the clicks below add
    // vertices.
    w.Commands.mnuPerimeterLineFreeform_Click();
    hand.Click(V1);
    hand.Click(V2);
    // Only the two clicked points are there, and the polygon is not closed.
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2}));
}

TEST_F(BoundaryPopupTest, FreeformOverAPolygonAsksAndOnlyYesClearsItEvenWhenTheInstructionsAreCancelled)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Polygon;
        MessageAnswer Question;
        std::optional<MessageAnswer> Instructions; // nothing when they must not come
        bool Cleared;
        int32_t State;
        SurfacePointer Pointer;
    };
    const auto finished = [this] { FinishPolygon({V1, V2, V3, V4}); };
    const auto drawing = [this] { DrawPolygon({V1, V2, V3}); };
    // Only Yes clears the polygon, and only then do the instructions come. No and Cancel leave the
    // polygon, its state and its cells as they were. After Yes, OK leaves drawing started and
    // Cancel leaves it not started.
    const std::vector<Case> cases = {
        {"finished, No", finished, MessageAnswer::No, std::nullopt, false, BoundaryFinished,
         SurfacePointerDefault},
        {"finished, Cancel", finished, MessageAnswer::Cancel, std::nullopt, false, BoundaryFinished,
         SurfacePointerDefault},
        {"finished, Yes, OK", finished, MessageAnswer::Yes, MessageAnswer::OK, true, BoundaryIncomplete,
         SurfacePointerCross},
        {"finished, Yes, Cancel", finished, MessageAnswer::Yes, MessageAnswer::Cancel, true,
         BoundaryNotStarted, SurfacePointerDefault},
        {"being drawn, No", drawing, MessageAnswer::No, std::nullopt, false, BoundaryIncomplete,
         SurfacePointerDefault},
        {"being drawn, Yes, Cancel", drawing, MessageAnswer::Yes, MessageAnswer::Cancel, true,
         BoundaryNotStarted, SurfacePointerDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        AddCircle();
        // The hand cell shows that clearing gives back only the polygon's cells.
        ToggleCell(HandCell);
        c.Polygon();
        const Vertices polygonBefore = PolygonOf(G());
        const int32_t stateBefore = Boundary().getPolyBoundaryState();
        const Cells cellsBefore = Excluded(G());
        OpenPopup(AwayFromBoundaries, MenuItem::mnuPerimeterMenu);
        w.Window.Pointer = SurfacePointerDefault;
        const std::size_t boxes = w.Headless.Dialogs.Shown().size();
        w.Headless.Dialogs.Expect(OverwriteQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  c.Question);
        if (c.Instructions) {
            w.Headless.Dialogs.Expect(FreeformInstructions, MessageIcon::Information,
                                      MessageButtons::OKCancel, *c.Instructions);
        }

        w.Commands.mnuPerimeterLineFreeform_Click();

        ExpectMessagesMet();
        // One box for the question, or two when the instructions follow it.
        EXPECT_EQ(w.Headless.Dialogs.Shown().size(), boxes + (c.Instructions ? 2 : 1));
        EXPECT_EQ(Boundary().getPolyBoundaryState(), c.Cleared ? c.State : stateBefore);
        EXPECT_EQ(w.Window.Pointer, c.Pointer);
        if (c.Cleared) {
            EXPECT_TRUE(PolygonOf(G()).empty());
            EXPECT_EQ(Excluded(G()), Union(CircleCells, Cells{HandCell}));
        } else {
            EXPECT_EQ(PolygonOf(G()), polygonBefore);
            EXPECT_EQ(Excluded(G()), cellsBefore);
        }
        // Clearing marks a change even when the instructions are then cancelled. No case takes an
        // undo step.
        EXPECT_EQ(Changed(), c.Cleared);
        EXPECT_FALSE(UndoPushed());
    }
}

// ---- rectangular ---------------------------------------------------------------------------------

TEST_F(BoundaryPopupTest, TheRectangleDialogHoldsToTheGridsSidesWarnsOverAPolygonAndKeepsWhatWasTyped)
{
    // A new 4000 by 3100 design. Its usable grid is 3600 by 3000, which is 12 by 10 cells of 300
    // mm.
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {}, 4000, 3100));
    ASSERT_EQ(G().ThePerimeter.GetMaxWidth(), 3600);
    ASSERT_EQ(G().ThePerimeter.GetMaxHeight(), 3000);
    Settle();
    // Takes the boxes shown so far, so the count at the end covers this test's two only.
    w.TakeShownTexts();
    constexpr GridPoint centre{1800, 1500};

    OpenPopup(centre, MenuItem::mnuPerimeterMenu);
    // Queued in order, one box for each OK refused: width first, then height.
    w.Headless.Dialogs.Expect("The width value is out of range (Width 50 to 3600)", MessageIcon::Critical,
                              MessageButtons::OK, MessageAnswer::OK);
    w.Headless.Dialogs.Expect("The height value is out of range (Height 50 to 3000)", MessageIcon::Critical,
                              MessageButtons::OK, MessageAnswer::OK);
    w.BoundaryDialogs.ExpectWidthHeight([](BoundaryWidthHeightDialog& dialog) {
        EXPECT_FALSE(dialog.IsOverwriteWarningVisible());
        dialog.SetWidthText("3601");
        dialog.SetHeightText("3000");
        // 3601 is one over the width limit of 3600, so it is refused and the dialog stays. The
        // next OK has the height 3001, one over 3000.
        EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Stay);
        dialog.SetWidthText("3600");
        dialog.SetHeightText("3001");
        EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Stay);
        // Short of both sides by 100 mm, so that the line runs through the outer cells.
        dialog.SetWidthText("3500");
        dialog.SetHeightText("2900");
        EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);
        return BoundaryDialogEnd::Hidden;
    });
    w.Commands.mnuPerimeterLineSquare_Click();
    ExpectMessagesMet();
    // Centred on the click: 1800 ± 1750 runs from 50 to 3550 across, and 1500 ± 1450 runs from 50
    // to 2950 down.
    EXPECT_EQ(PolygonOf(G()), VerticesAt({{50, 50}, {3550, 50}, {3550, 2950}, {50, 2950}}));
    // The line runs through the outermost cells, columns 0 to 11 and rows 0 to 9.
    EXPECT_EQ(Excluded(G()), Ring(0, 11, 0, 9));

    // With the polygon there: the warning, and the sizes typed last.
    const Cells cells = Excluded(G());
    OpenPopup(centre, MenuItem::mnuPerimeterMenu);
    w.BoundaryDialogs.ExpectWidthHeight([](BoundaryWidthHeightDialog& dialog) {
        EXPECT_TRUE(dialog.IsOverwriteWarningVisible());
        // The dialog opens with the sizes last accepted.
        EXPECT_EQ(dialog.WidthText(), "3500");
        EXPECT_EQ(dialog.HeightText(), "2900");
        dialog.cmdCancel_Click();
        return BoundaryDialogEnd::Hidden;
    });
    w.Commands.mnuPerimeterLineSquare_Click();
    EXPECT_EQ(PolygonOf(G()), VerticesAt({{50, 50}, {3550, 50}, {3550, 2950}, {50, 2950}}));
    EXPECT_EQ(Excluded(G()), cells);
    // Two showings in all. Neither Cancel nor a refusal adds one.
    EXPECT_EQ(w.BoundaryDialogs.WidthHeightShows, 2);
    ExpectMessagesMet();
    // Only the two range boxes: the second showing shows none.
    EXPECT_EQ(w.Headless.Dialogs.Shown().size(), 2U);
}

TEST_F(BoundaryPopupTest, ARectangleReplacesAnyPolygonCentredOnTheClickAndTakesOutItsLineWithAnUndoStep)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Polygon;
        bool Warning;
    };
    const std::vector<Case> cases = {
        {"no polygon", [] {}, false},
        {"a polygon being drawn",
         [this] {
             DrawPolygon({V1, V2, V3});
         },
         true},
        {"a finished polygon",
         [this] {
             FinishPolygon({V1, V2, V3, V4});
         },
         true},
    };
    // 1300 x 700 round (1500, 1500): from 850 to 2150 across and 1150 to 1850 down.
    constexpr GridPoint centre{1500, 1500};
    // Ring(2, 7, 3, 6): 850 lies in column 2 (600 to 900) and 2150 in column 7. Down, 1150 lies in
    // row 3 and 1850 in row 6.
    const Cells rectangle = Ring(2, 7, 3, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        AddCircle();
        ToggleCell(HandCell);
        c.Polygon();
        // Stands for the right click's point. The rectangle is centred on what ContextState holds.
        G().ContextState.SaveVertice(centre.X, centre.Y);
        // Starts opposite to the expected value, so the check fails if the script never runs.
        bool warned = !c.Warning;
        w.BoundaryDialogs.ExpectWidthHeight([&warned](BoundaryWidthHeightDialog& dialog) {
            warned = dialog.IsOverwriteWarningVisible();
            return ScriptedBoundaryDialogs::TypeWidthHeightAndOk("1300", "700")(dialog);
        });
        const int redraws = FullRedraws();

        w.Commands.mnuPerimeterLineSquare_Click();

        EXPECT_EQ(warned, c.Warning);
        EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryFinished);
        EXPECT_EQ(PolygonOf(G()), VerticesAt({{850, 1150}, {2150, 1150}, {2150, 1850}, {850, 1850}}));
        // The old polygon's cells are given back, while the rectangle's line, the circle and the
        // hand cell are out.
        EXPECT_EQ(Excluded(G()), Union(Union(rectangle, CircleCells), Cells{HandCell}));
        EXPECT_TRUE(UndoPushed());
        EXPECT_TRUE(Changed());
        EXPECT_GT(FullRedraws(), redraws);
        ExpectNoMessages();
    }
}

TEST_F(BoundaryPopupTest, ARectangleCancelledOrClosedChangesNothing)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Polygon;
        ScriptedBoundaryDialogs::WidthHeightScript Script;
    };
    // A finished square, so the cancelled dialog has a polygon to leave untouched.
    const auto finished = [this] { FinishPolygon({V1, V2, V3, V4}); };
    const auto typedThenCancel = [](BoundaryWidthHeightDialog& dialog) {
        dialog.SetWidthText("1300");
        dialog.SetHeightText("700");
        dialog.cmdCancel_Click();
        return BoundaryDialogEnd::Hidden;
    };
    const std::vector<Case> cases = {
        {"no polygon, Cancel", [] {}, ScriptedBoundaryDialogs::CancelWidthHeight()},
        {"no polygon, close box", [] {}, ScriptedBoundaryDialogs::CloseBoxWidthHeight()},
        {"a polygon, typed, then Cancel", finished, typedThenCancel},
        {"a polygon, close box", finished, ScriptedBoundaryDialogs::CloseBoxWidthHeight()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        AddCircle();
        c.Polygon();
        const Vertices polygon = PolygonOf(G());
        const int32_t state = Boundary().getPolyBoundaryState();
        const Cells cells = Excluded(G());
        // Any point saved, as a right click would save one. Nothing may come of it.
        G().ContextState.SaveVertice(1500, 1500);
        w.BoundaryDialogs.ExpectWidthHeight(c.Script);

        w.Commands.mnuPerimeterLineSquare_Click();

        EXPECT_EQ(PolygonOf(G()), polygon);
        EXPECT_EQ(Boundary().getPolyBoundaryState(), state);
        EXPECT_EQ(Excluded(G()), cells);
        EXPECT_FALSE(UndoPushed());
        EXPECT_FALSE(Changed());
        ExpectNoMessages();
    }
}

// ---- delete all, restore all ---------------------------------------------------------------------

TEST_F(BoundaryPopupTest, DeleteAllBoundariesGivesBackTheirCellsOnlyAndMarksAChangeWhenThereWasOne)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Boundaries;
        bool Changes;
    };
    // Changed stays false only when there was no boundary to delete.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"a circle", [this] { AddCircle(); }, true},
        {"two circles",
         [this] {
             AddCircle();
             AddCircle({600, 2400}, 600);
         },
         true},
        {"a finished polygon",
         [this] {
             FinishPolygon({V1, V2, V3, V4});
         },
         true},
        {"a polygon being drawn",
         [this] {
             DrawPolygon({V1, V2, V3});
         },
         true},
        {"a polygon and a circle",
         [this] {
             FinishPolygon({V1, V2, V3, V4});
             AddCircle();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        // The hand cell touches no boundary and must still be out afterwards.
        ToggleCell(HandCell);
        c.Boundaries();
        OpenPopup(AwayFromBoundaries, MenuItem::mnuPerimeterMenu);
        const int redraws = FullRedraws();

        w.Commands.mnuPerimeterBoundary_Delete_Click();

        EXPECT_EQ(Boundary().getLastCircleBoundaryIndex(), 0);
        EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryNotStarted);
        EXPECT_TRUE(PolygonOf(G()).empty());
        // Only the hand cell is still out. A polygon still being drawn gives its cells back too.
        EXPECT_EQ(Excluded(G()), Cells{HandCell});
        // Deleting all boundaries takes no undo step.
        EXPECT_FALSE(UndoPushed());
        EXPECT_EQ(Changed(), c.Changes);
        EXPECT_GT(FullRedraws(), redraws);
        ExpectNoMessages();
    }
}

TEST_F(BoundaryPopupTest, RestoreAllOpensEveryCellKeepsTheBoundariesAndMarksAChangeWhenACellWasOut)
{
    SquareCircleAndHandCell();
    OpenPopup(AwayFromBoundaries, MenuItem::mnuPerimeterMenu);
    // Opens every cell, the hand cell included, but keeps both shapes in place.
    w.Commands.mnuPerimeterBoundary_ClearAll_Click();
    EXPECT_TRUE(Excluded(G()).empty());
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
    EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{CircleCentre.X, CircleCentre.Y, CircleDiameter}));
    EXPECT_FALSE(UndoPushed());
    EXPECT_TRUE(Changed());

    // Once more: nothing is out any more.
    Settle();
    // A second run with every cell already open marks no change.
    w.Commands.mnuPerimeterBoundary_ClearAll_Click();
    EXPECT_TRUE(Excluded(G()).empty());
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());

    // The boundaries no longer hold cells: deleting them now gives back none that were filled since.
    w.Commands.mnuPerimeterBoundary_Fill_Click();
    // 100 is every cell of the fixture's 10 by 10 grid. After the restore, the lines no longer
    // hold back the fill.
    const Cells filled = Excluded(G());
    ASSERT_EQ(filled.size(), 100U);
    w.Commands.mnuPerimeterBoundary_Delete_Click();
    // Deleting the shapes now gives back none of the filled cells.
    EXPECT_EQ(Excluded(G()), filled);
    ExpectNoMessages();
}

// ---- fill ----------------------------------------------------------------------------------------

// Column 5 taken out top to bottom: the grid falls into a left and a right part, both on its edge.
class BoundaryPopupFillTest : public BoundaryPopupTest
{
protected:
    void SplitTheGrid()
    {
        ClearBoundaries();
        // Column 5 covers 1500 to 1800. The box from (1650, 0) to (1650, 2999) is one column wide
        // and reaches rows 0 to 9.
        G().ThePerimeter.AddUserDefinedPerimeterPaversInBox(1650, 0, 1650, 2999);
        Settle();
        ASSERT_EQ(Excluded(G()), Block(5, 5, 0, 9));
    }
};

TEST_F(BoundaryPopupFillTest, AFillFromInsideTheGridTakesOutItsRegionWithOneUndoStepAndNoQuestion)
{
    struct Case
    {
        const char* Name;
        GridPoint From;
        Cells Filled;
    };
    // (900, 1000) is column 3, row 3, inside the square, so its inside 2 to 4 is filled. (2350,
    // 1200) is column 7, row 4, so every cell outside the ring is filled.
    const std::vector<Case> cases = {
        {"inside the square", {900, 1000}, Block(2, 4, 2, 4)},
        {"outside the square", {2350, 1200}, Without(Block(0, 9, 0, 9), Block(1, 5, 1, 5))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        FinishPolygon({V1, V2, V3, V4});
        OpenPopup(c.From, MenuItem::mnuPerimeterMenu);

        w.Commands.mnuPerimeterBoundary_Fill_Click();

        EXPECT_EQ(Excluded(G()), Union(SquareCells, c.Filled));
        EXPECT_TRUE(Changed());
        ExpectNoMessages();
        // The fill is exactly one undo step, and undoing it leaves the square's ring alone.
        EXPECT_EQ(UndoAll(), 1);
        EXPECT_EQ(Excluded(G()), SquareCells);
    }
}

TEST_F(BoundaryPopupFillTest, AFillFromTheBorderOffersToClearInwardsOnlyWhileAnOuterCellIsStillOpen)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare;
        GridPoint From;
        std::optional<MessageAnswer> Question; // nothing when it must not be asked
        Cells Expected;
        int UndoSteps;
    };
    const auto split = [this] { SplitTheGrid(); };
    const auto square = [this] {
        ClearBoundaries();
        FinishPolygon({V1, V2, V3, V4});
    };
    const Cells left = Block(0, 4, 0, 9);
    const Cells column = Block(5, 5, 0, 9);
    const Cells right = Block(6, 9, 0, 9);
    // (150, 1500) is column 0, row 5, in the left part. Yes also fills the right part and shows
    // the one-section notice, in two undo steps, while No fills the left part only. (2850, 2850)
    // is column 9, row 9, in the right part. With the square, a fill from (2850, 150) reaches
    // every outer cell, so nothing is asked. A fill from a cell already out is refused, with no
    // step.
    const std::vector<Case> cases = {
        {"the other part open, Yes", split, {150, 1500}, MessageAnswer::Yes, Block(0, 9, 0, 9), 2},
        {"the other part open, No", split, {150, 1500}, MessageAnswer::No, Union(left, column), 1},
        {"from the right edge, No", split, {2850, 2850}, MessageAnswer::No, Union(right, column), 1},
        {"every outer cell filled",
         square,
         {2850, 150},
         std::nullopt,
         Without(Block(0, 9, 0, 9), Block(2, 4, 2, 4)),
         1},
        {"on the line itself", split, {1650, 0}, std::nullopt, column, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        G().ContextState.SaveVertice(c.From.X, c.From.Y);
        // The question only where a case has an answer for it, and the notice only after Yes.
        if (c.Question) {
            w.Headless.Dialogs.Expect(ClearInwardsQuestion, MessageIcon::Question, MessageButtons::YesNo,
                                      *c.Question);
        }
        if (c.Question == MessageAnswer::Yes) {
            w.Headless.Dialogs.Expect(OneOuterSection, MessageIcon::Information, MessageButtons::OK,
                                      MessageAnswer::OK);
        }
        // The refusal box comes only in the case that takes no undo step.
        if (c.UndoSteps == 0) {
            w.Headless.Dialogs.Expect(FillFromBoundary, MessageIcon::Exclamation, MessageButtons::OK,
                                      MessageAnswer::OK);
        }
        const Cells before = Excluded(G());

        w.Commands.mnuPerimeterBoundary_Fill_Click();

        ExpectMessagesMet();
        EXPECT_EQ(Excluded(G()), c.Expected);
        EXPECT_EQ(Changed(), c.UndoSteps > 0);
        // Undoing every step brings the grid back to how it was before the fill.
        EXPECT_EQ(UndoAll(), c.UndoSteps);
        EXPECT_EQ(Excluded(G()), before);
        // The Edit menu and the mouse handler are back after the fill, whatever was answered.
        EXPECT_TRUE(w.Window.Menu(MenuItem::mnuEditRoot));
        EXPECT_TRUE(G().MouseHandler.IsMouseHandlerEnabled());
    }
}

TEST_F(BoundaryPopupFillTest, WhileEitherFillGivesTheEventLoopATurnNothingElseRuns)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare;
        GridPoint From;
        bool Inwards;
        std::function<Cells()> Expected;
    };
    const std::vector<Case> cases = {
        {"the inwards fill after a fill from the border",
         [this] {
             // The split grid plus the square. From (150, 2850), column 0 row 9, Yes fills the
             // right part as well, leaving only the square's inside open.
             SplitTheGrid();
             FinishPolygon({V1, V2, V3, V4});
         },
         {150, 2850},
         true,
         [] { return Without(Block(0, 9, 0, 9), Block(2, 4, 2, 4)); }},
        // Deep enough for the fill from the clicked cell to give turns of its own.
        {"the fill from the clicked cell on a grid of 38 x 38 cells",
         [this] {
             ClearBoundaries();
             // 12100 leaves 11400 usable, which is 38 cells of 300 mm each way.
             ASSERT_TRUE(w.NewDesign(FamilyEssolt, {}, 12100, 12100));
             ASSERT_EQ(G().ThePerimeter.GetMaxWidth(), 11400);
             ASSERT_EQ(G().ThePerimeter.GetMaxHeight(), 11400);
             FinishPolygon({V1, V2, V3, V4});
         },
         {6000, 6000},
         false,
         [] { return Without(Block(0, 37, 0, 37), Block(2, 4, 2, 4)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        struct Seen
        {
            int Turns = 0;
            // Flags that start true must stay true on every turn, and flags that start false must
            // never become true.
            bool Yielding = true;
            bool CloseCancelled = true;
            bool EditMenu = false;
            bool FileMenu = false;
            bool MouseHandler = false;
            bool AnyButton = false;
            bool Unchanged = true;
        } seen;
        // Runs on each turn the fill gives the event loop. It checks that the window is locked,
        // then tries to close it and runs each boundary command and Undo, none of which may change
        // the grid.
        w.Headless.Events.OnTurn = [&](int) {
            ++seen.Turns;
            seen.Yielding = seen.Yielding && w.Commands.IsYieldingOperationRunning();
            seen.EditMenu = seen.EditMenu || w.Window.Menu(MenuItem::mnuEditRoot);
            seen.FileMenu = seen.FileMenu || w.Window.Menu(MenuItem::mnuFile);
            seen.MouseHandler = seen.MouseHandler || G().MouseHandler.IsMouseHandlerEnabled();
            for (const bool enabled : w.Window.MainButtons()) {
                seen.AnyButton = seen.AnyButton || enabled;
            }
            const Cells cells = Excluded(G());
            const Vertices polygon = PolygonOf(G());
            // Form_Unload must return true on every turn, which is counted here as the close
            // cancelled.
            seen.CloseCancelled = seen.CloseCancelled && w.Commands.Form_Unload();
            w.Commands.mnuEditUndo_Click();
            w.Commands.mnuPerimeterBoundary_ClearAll_Click();
            w.Commands.mnuPerimeterBoundary_Delete_Click();
            w.Commands.mnuPerimeterBoundary_Fill_Click();
            w.Commands.mnuPerimeterCircle_Click();
            w.Commands.mnuPerimeterLineFreeform_Click();
            w.Commands.mnuBoundaryEdit_DeleteBoundary_Click();
            // Cells and polygon are compared with what they were at the start of this turn.
            seen.Unchanged = seen.Unchanged && Excluded(G()) == cells && PolygonOf(G()) == polygon;
        };
        G().ContextState.SaveVertice(c.From.X, c.From.Y);
        if (c.Inwards) {
            w.Headless.Dialogs.Expect(ClearInwardsQuestion, MessageIcon::Question, MessageButtons::YesNo,
                                      MessageAnswer::Yes);
            w.Headless.Dialogs.Expect(OneOuterSection, MessageIcon::Information, MessageButtons::OK,
                                      MessageAnswer::OK);
        }

        w.Commands.mnuPerimeterBoundary_Fill_Click();
        // Removed at once, so turns later in the test run none of these checks.
        w.Headless.Events.OnTurn = nullptr;

        ExpectMessagesMet();
        EXPECT_GT(seen.Turns, 0);
        EXPECT_TRUE(seen.Yielding);
        EXPECT_TRUE(seen.CloseCancelled);
        EXPECT_FALSE(seen.EditMenu);
        EXPECT_FALSE(seen.FileMenu);
        EXPECT_FALSE(seen.MouseHandler);
        EXPECT_FALSE(seen.AnyButton);
        EXPECT_TRUE(seen.Unchanged);
        // The closes tried during the turns never ended the program.
        EXPECT_EQ(w.Window.EndProgramCalls, 0);

        // The square's inside alone stays open, and the window is back.
        EXPECT_EQ(Excluded(G()), c.Expected());
        EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
        // The yielding operation is over, and the menus and mouse handler are back.
        EXPECT_FALSE(w.Commands.IsYieldingOperationRunning());
        EXPECT_TRUE(w.Window.Menu(MenuItem::mnuEditRoot));
        EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
        EXPECT_TRUE(G().MouseHandler.IsMouseHandlerEnabled());
        // The pointer was stopped as often as it was started.
        EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    }
}

// ---- the line popup ------------------------------------------------------------------------------

TEST_F(BoundaryPopupTest, AddAPointPutsTheClickIntoTheSegmentWithAnUndoStepAndLeavesTheLineCellsAlone)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        Vertices Expected;
    };
    const std::vector<Case> cases = {
        {"the first edge", OnEdge12, VerticesAt({V1, OnEdge12, V2, V3, V4})},
        {"the closing edge", OnClosingEdge, VerticesAt({V1, V2, V3, V4, OnClosingEdge})},
    };
    // One cell of the line given back by hand: working the line cells out again would take it.
    const std::pair<int32_t, int32_t> givenBack{300, 900};
    // The given-back cell is one of the square's line cells.
    ASSERT_EQ(SquareCells.count(givenBack), 1U);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        FinishPolygon({V1, V2, V3, V4});
        ToggleCell(givenBack);
        const Cells cells = Excluded(G());
        ASSERT_EQ(cells, Without(SquareCells, Cells{givenBack}));
        // A right click on the line opens the line popup, whose add point command uses the saved
        // click.
        OpenPopup(c.At, MenuItem::mnuBoundaryEdit);
        const int redraws = FullRedraws();

        w.Commands.mnuBoundaryEdit_AddNewPoint_Click();

        EXPECT_EQ(PolygonOf(G()), c.Expected);
        EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryFinished);
        // The grid stays as it was, with the given-back cell still open.
        EXPECT_EQ(Excluded(G()), cells);
        EXPECT_TRUE(Changed());
        EXPECT_EQ(FullRedraws(), redraws) << "the boundaries are drawn over the picture";
        ExpectNoMessages();
        // The added point is one undo step, which restores the four vertices.
        EXPECT_EQ(UndoAll(), 1);
        EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
    }
}

TEST_F(BoundaryPopupTest, DeleteAPointWorksTheLineCellsOutAgainForTheSmallerPolygon)
{
    // Worked out first, since CellsOfPolygon clears every boundary. The square and the circle are
    // set up after it.
    const Cells triangle = CellsOfPolygon({V1, V2, V4});
    // The new edge from V2 to V4 passes through column 3, row 3.
    ASSERT_EQ(triangle.count({900, 900}), 1U) << "the new diagonal's cell";
    FinishPolygon({V1, V2, V3, V4});
    AddCircle();
    OpenPopup(V3, MenuItem::mnuBoundaryEdit);

    w.Commands.mnuBoundaryEdit_DeletePoint_Click();

    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V4}));
    EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryFinished);
    // The square's line cells are replaced by the triangle's, and the circle's cells stay out.
    EXPECT_EQ(Excluded(G()), Union(triangle, CircleCells));
    EXPECT_TRUE(UndoPushed());
    EXPECT_TRUE(Changed());
    ExpectNoMessages();
}

TEST_F(BoundaryPopupTest, DeleteAPointThatWouldBreakThePolygonIsRefusedAndLeavesItAsItWas)
{
    FinishPolygon({V1, V2, V3});
    const Cells cells = Excluded(G());
    ASSERT_FALSE(cells.empty());
    // No right click offers this on a triangle's vertex; the command still holds when it comes.
    G().ContextState.SaveBoundary(static_cast<float>(V2.X), static_cast<float>(V2.Y), 0, 2);
    w.Headless.Dialogs.Expect(DeletePointRefused, MessageIcon::Critical, MessageButtons::OK,
                              MessageAnswer::OK);

    w.Commands.mnuBoundaryEdit_DeletePoint_Click();

    ExpectMessagesMet();
    // The refusal is the only box shown.
    EXPECT_EQ(w.Headless.Dialogs.Shown().size(), 1U);
    EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3}));
    EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryFinished);
    EXPECT_EQ(Excluded(G()), cells);
}

// ---- delete and restore on one boundary ----------------------------------------------------------

TEST_F(BoundaryPopupTest, DeleteOrRestoreOnOneBoundaryGivesBackItsCellsOnlyWithoutAnUndoStep)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        MenuItem Popup;
        std::function<void(MainWindowCommands&)> Command;
        bool PolygonStays;
        bool CircleStays;
        Cells Opened;
    };
    // Delete removes the shape and gives its cells back. Restore gives the cells back but keeps
    // the shape. Each command goes through the popup that a click at that point opens.
    const std::vector<Case> cases = {
        {"delete the polygon", OnEdge12, MenuItem::mnuBoundaryEdit,
         [](MainWindowCommands& c) { c.mnuBoundaryEdit_DeleteBoundary_Click(); }, false, true, SquareCells},
        {"restore on the polygon", V3, MenuItem::mnuBoundaryEdit,
         [](MainWindowCommands& c) { c.mnuBoundaryEdit_Remove_Click(); }, true, true, SquareCells},
        {"delete the circle", OnCircle, MenuItem::mnuCircleEdit,
         [](MainWindowCommands& c) { c.mnuCircleEdit_Delete_Click(); }, true, false, CircleCells},
        {"restore on the circle", CircleCentre, MenuItem::mnuCircleEdit,
         [](MainWindowCommands& c) { c.mnuCircleEdit_Remove_Click(); }, true, true, CircleCells},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        SquareCircleAndHandCell();
        const Cells before = Excluded(G());
        OpenPopup(c.At, c.Popup);
        const int redraws = FullRedraws();

        c.Command(w.Commands);

        // Only that boundary's cells come back, while the other boundary's cells and the hand cell
        // stay out.
        EXPECT_EQ(Excluded(G()), Without(before, c.Opened));
        EXPECT_EQ(PolygonOf(G()), c.PolygonStays ? VerticesAt({V1, V2, V3, V4}) : Vertices{});
        EXPECT_EQ(Boundary().getPolyBoundaryState(), c.PolygonStays ? BoundaryFinished : BoundaryNotStarted);
        EXPECT_EQ(Boundary().getLastCircleBoundaryIndex(), c.CircleStays ? 1 : 0);
        EXPECT_FALSE(UndoPushed());
        EXPECT_TRUE(Changed());
        EXPECT_GT(FullRedraws(), redraws);
        ExpectNoMessages();
    }
}

TEST_F(BoundaryPopupTest, RestoringOnABoundaryWhoseCellsAreBackAlreadyIsNoChange)
{
    struct Case
    {
        const char* Name;
        std::function<void(MainWindowCommands&)> Command;
    };
    const std::vector<Case> cases = {
        {"the polygon", [](MainWindowCommands& c) { c.mnuBoundaryEdit_Remove_Click(); }},
        {"the circle", [](MainWindowCommands& c) { c.mnuCircleEdit_Remove_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        SquareCircleAndHandCell();
        // A point on circle 1 is saved as the click's target, so there is a target without a right
        // click.
        G().ContextState.SaveBoundary(static_cast<float>(OnCircle.X), static_cast<float>(OnCircle.Y), 1, 0);
        c.Command(w.Commands);
        // The grid after the first restore. The second run must leave it as it is.
        const Cells once = Excluded(G());
        Settle();

        c.Command(w.Commands);

        EXPECT_EQ(Excluded(G()), once);
        EXPECT_FALSE(Changed());
        EXPECT_FALSE(UndoPushed());
    }
}

TEST_F(BoundaryPopupTest, ClearOnOneBoundaryTakesItsCellsOutAgainWithAnUndoStep)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        MenuItem Popup;
        std::function<void(ClassBoundary&)> GiveBack;
        std::function<void(MainWindowCommands&)> Command;
    };
    const std::vector<Case> cases = {
        {"the polygon", OnEdge12, MenuItem::mnuBoundaryEdit,
         [](ClassBoundary& b) { b.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false); },
         [](MainWindowCommands& c) { c.mnuBoundaryEdit_Replace_Click(); }},
        {"the circle", OnCircle, MenuItem::mnuCircleEdit,
         [](ClassBoundary& b) { b.ClearUserDefinedPerimeterPaversOnCircleBoundary(1, false); },
         [](MainWindowCommands& c) { c.mnuCircleEdit_Replace_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        SquareCircleAndHandCell();
        const Cells all = Excluded(G());
        // Gives the boundary's cells back directly, not through a command, so that Replace has
        // cells to take out.
        c.GiveBack(Boundary());
        Settle();
        const Cells without = Excluded(G());
        ASSERT_NE(without, all);
        OpenPopup(c.At, c.Popup);
        const int redraws = FullRedraws();

        c.Command(w.Commands);

        EXPECT_EQ(Excluded(G()), all);
        EXPECT_TRUE(Changed());
        EXPECT_GT(FullRedraws(), redraws);
        ExpectNoMessages();
        // Replace is one undo step, and undoing it gives the cells back again.
        EXPECT_EQ(UndoAll(), 1);
        EXPECT_EQ(Excluded(G()), without);
    }
}

// ---- edit a circle's diameter --------------------------------------------------------------------

TEST_F(BoundaryPopupTest, EditDiameterShowsTheDiameterAndOkPlacesTheCircleAnewAtItsNewSize)
{
    // Worked out first, while no other circle is on the grid.
    const Cells larger = CellsOfCircle(CircleCentre, 1400);
    ASSERT_NE(larger, CircleCells);
    // Added first, so the circle at CircleCentre becomes index 2, and this one must stay as it is.
    AddCircle({600, 2400}, 600);
    AddCircle();
    // The first circle's cells: everything out, less the default circle's cells.
    const Cells first = Without(Excluded(G()), CircleCells);
    ASSERT_FALSE(first.empty());
    OpenPopup(OnCircle, MenuItem::mnuCircleEdit);
    // The edit box opens with the current diameter, 900. 1400.5 rounds half to even to 1400.
    w.BoundaryDialogs.ExpectDiameter(ExpectDiameterDialog(
        "Edit circular boundary", "900", ScriptedBoundaryDialogs::TypeDiameterAndOk("1400.5")));

    w.Commands.mnuCircleEdit_EditDiameter_Click();

    EXPECT_EQ(CircleOf(G(), 2), (std::vector<int32_t>{CircleCentre.X, CircleCentre.Y, 1400}));
    EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{600, 2400, 600}));
    // The first circle's cells and the larger circle's cells are out, and none of the old size's
    // cells remain.
    EXPECT_EQ(Excluded(G()), Union(first, larger));
    EXPECT_TRUE(UndoPushed());
    EXPECT_TRUE(Changed());
    EXPECT_FALSE(w.BoundaryDialogs.HasDiameterInstance());
    EXPECT_EQ(w.BoundaryDialogs.DiameterUnloads, 1);
    ExpectNoMessages();
}

TEST_F(BoundaryPopupTest, EditDiameterCancelledKeepsTheSizeButStillPlacesTheCellsAnewWithAnUndoStep)
{
    struct Case
    {
        const char* Name;
        ScriptedBoundaryDialogs::DiameterScript Script;
    };
    const std::vector<Case> cases = {
        {"Cancel",
         [](BoundaryDiameterDialog& dialog) {
             dialog.SetDiameterText("1400");
             dialog.cmdCancel_Click();
             return BoundaryDialogEnd::Hidden;
         }},
        {"close box", ScriptedBoundaryDialogs::CloseBoxDiameter()},
    };
    int uses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        AddCircle();
        // One of its cells given back by hand: placing the circle again takes it out again.
        const std::pair<int32_t, int32_t> cell = *CircleCells.begin();
        // The first cell of the circle in the set's order is given back.
        ToggleCell(cell);
        ASSERT_EQ(Excluded(G()), Without(CircleCells, Cells{cell}));
        OpenPopup(CircleCentre, MenuItem::mnuCircleEdit);
        w.BoundaryDialogs.ExpectDiameter(ExpectDiameterDialog("Edit circular boundary", "900", c.Script));

        w.Commands.mnuCircleEdit_EditDiameter_Click();
        ++uses;

        EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{CircleCentre.X, CircleCentre.Y, CircleDiameter}));
        // Every cell of the circle is out again, the given-back one included, though the size is
        // unchanged.
        EXPECT_EQ(Excluded(G()), CircleCells);
        EXPECT_TRUE(UndoPushed());
        EXPECT_TRUE(Changed());
        EXPECT_FALSE(w.BoundaryDialogs.HasDiameterInstance());
        EXPECT_EQ(w.BoundaryDialogs.DiameterUnloads, uses);
        ExpectNoMessages();
    }
}

// ---- undo after the commands that take no step ---------------------------------------------------

TEST_F(BoundaryPopupTest, UndoAfterARemovalWithoutAStepGoesBackToBeforeTheLastUndoableCommand)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Removal;
    };
    MainWindowCommands& commands = w.Commands;
    // The circle commands need a saved point on circle 1 to act on.
    const auto onCircle = [this] {
        G().ContextState.SaveBoundary(static_cast<float>(OnCircle.X), static_cast<float>(OnCircle.Y), 1, 0);
    };
    const std::vector<Case> cases = {
        {"delete all boundaries", [&commands] { commands.mnuPerimeterBoundary_Delete_Click(); }},
        {"restore all", [&commands] { commands.mnuPerimeterBoundary_ClearAll_Click(); }},
        {"delete the polygon", [&commands] { commands.mnuBoundaryEdit_DeleteBoundary_Click(); }},
        {"restore on the polygon", [&commands] { commands.mnuBoundaryEdit_Remove_Click(); }},
        {"delete the circle",
         [&commands, onCircle] {
             onCircle();
             commands.mnuCircleEdit_Delete_Click();
         }},
        {"restore on the circle",
         [&commands, onCircle] {
             onCircle();
             commands.mnuCircleEdit_Remove_Click();
         }},
        {"freeform over the polygon",
         [this] {
             // Yes clears the polygon, then the instructions are cancelled.
             w.Headless.Dialogs.Expect(OverwriteQuestion, MessageIcon::Exclamation,
                                       MessageButtons::YesNoCancel, MessageAnswer::Yes);
             w.Headless.Dialogs.Expect(FreeformInstructions, MessageIcon::Information,
                                       MessageButtons::OKCancel, MessageAnswer::Cancel);
             w.Commands.mnuPerimeterLineFreeform_Click();
         }},
    };
    const Cells inside = Block(2, 4, 2, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBoundaries();
        SquareCircleAndHandCell();
        const Cells before = Excluded(G());
        // The last undoable command: the square's inside filled.
        G().ContextState.SaveVertice(900, 900);
        // A point inside the square, column 3 row 3, is saved and filled from. This is the last
        // step the undo below can reach.
        w.Commands.mnuPerimeterBoundary_Fill_Click();
        ASSERT_EQ(Excluded(G()), Union(before, inside));

        c.Removal();
        ExpectMessagesMet();
        // Each removal must change the grid, so that the check below shows undo going past it.
        ASSERT_NE(Excluded(G()), Union(before, inside));

        // One undo goes back past the removal, which took no step, to before the fill. The cells,
        // the polygon, its state and the circle are all as they were.
        w.Commands.mnuEditUndo_Click();
        EXPECT_EQ(Excluded(G()), before);
        EXPECT_EQ(PolygonOf(G()), VerticesAt({V1, V2, V3, V4}));
        EXPECT_EQ(Boundary().getPolyBoundaryState(), BoundaryFinished);
        EXPECT_EQ(CircleOf(G(), 1), (std::vector<int32_t>{CircleCentre.X, CircleCentre.Y, CircleDiameter}));
        EXPECT_FALSE(UndoPushed());

        // The boundaries hold their cells again: deleting them gives those back.
        w.Commands.mnuPerimeterBoundary_Delete_Click();
        // Only the hand cell stays out, so after the undo the boundaries hold their line cells
        // again.
        EXPECT_EQ(Excluded(G()), Cells{HandCell});
    }
}

} // namespace
