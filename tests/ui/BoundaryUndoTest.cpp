// One Undo after any command that changes a boundary or the cells on it gives back the boundaries and
// the grid exactly as they were before the command, and the command leaves no second step behind.

#include "support/DesignSnapshot.h"
#include "support/DesignSurfaceTest.h"
#include "support/ScriptedBoundaryDialogs.h"
#include "support/SurfaceGestures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using support::AwayFromBoundaries;
using support::Cells;
using support::CircleCentre;
using support::Excluded;
using support::GridPoint;
using support::OnCircle;
using support::OnEdge12;
using support::ScriptedBoundaryDialogs;
using support::V1;
using support::V2;
using support::V3;
using support::V4;

// Builds on BoundarySurfaceTest for the headless main window w, the gestures hand, the grid G()
// with its boundaries, and the undo and message checks.
class BoundaryUndoTest : public support::BoundarySurfaceTest
{
protected:
    // From a bare grid: the square and the circle, with one cell of each line given back by hand, so
    // that placing either line's cells afresh changes the grid, and one cell left out by hand away
    // from both; nothing to undo.
    void SquareAndCircleWithCellsGivenBack()
    {
        // Each case starts from the same layout, whatever the previous case and its undo left: no
        // polygons, no circles, no cells taken by hand.
        Boundary().ClearAllPolys(false);
        Boundary().ClearAllCircles();
        G().ThePerimeter.ClearAllUserDefinedPerimeterPavers();
        FinishPolygon({V1, V2, V3, V4});
        // The square's cells are recorded before the circle is added, so the circle's own cells
        // are those excluded afterwards that the square had not.
        const Cells square = Excluded(G());
        AddCircle();
        Cells circle;
        for (const auto& cell : Excluded(G())) {
            if (square.count(cell) == 0) {
                circle.insert(cell);
            }
        }
        // The first circle cell is given back below, so there has to be one.
        ASSERT_FALSE(circle.empty());
        // The same call on a one-cell box gives back an excluded cell and leaves out a free one;
        // the count check below holds only if two of these three are given back and one is left
        // out.
        for (const auto& [x, y] : {std::pair<int32_t, int32_t>{300, 900}, *circle.begin(), {2700, 0}}) {
            G().ThePerimeter.AddUserDefinedPerimeterPaversInBox(x, y, x, y);
        }
        // Two cells given back and one left out make one fewer excluded than the square and circle
        // alone.
        ASSERT_EQ(Excluded(G()).size(), square.size() + circle.size() - 1);
        Settle();
    }

    // What a right click there leaves for the popup's commands; the click's own step is not the
    // command's.
    void PopupAt(GridPoint at)
    {
        // One popup is expected, and the record is cleared so the next case's check starts empty.
        hand.RightClick(at);
        ASSERT_EQ(w.Window.Popups.size(), 1U);
        w.Window.Popups.clear();
        Settle();
    }
};

// Each case rebuilds the layout, prepares, snapshots the boundaries and excluded cells, runs the
// command, and requires a change with an undo step; one Undo must restore both snapshots and leave
// no further step, which a command pushing two would leave.
TEST_F(BoundaryUndoTest, OneUndoGivesBackTheBoundariesAndTheirCellsAsTheyWereBeforeTheCommand)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare; // after the square and the circle are laid out
        std::function<void()> Command;
    };
    MainWindowCommands& commands = w.Commands;
    support::SurfaceGestures& user = hand;
    ScriptedBoundaryDialogs& sizes = w.BoundaryDialogs;
    const auto nothing = [] {};
    // Returns a closure, so the right click runs in Prepare after the layout is rebuilt, not while
    // the table is built.
    const auto popupAt = [this](GridPoint at) { return [this, at] { PopupAt(at); }; };
    // The square still being drawn, its four points set and the line not yet closed.
    const auto drawing = [this] { DrawPolygon({V1, V2, V3, V4}); };
    const std::vector<Case> cases = {
        // The perimeter popup.
        {"add a circle", popupAt(AwayFromBoundaries),
         [&] {
             // Each dialog answer is queued before the command that shows the dialog.
             sizes.ExpectDiameter(ScriptedBoundaryDialogs::TypeDiameterAndOk("600"));
             commands.mnuPerimeterCircle_Click();
         }},
        {"a rectangle over the square", popupAt({1500, 2400}),
         [&] {
             sizes.ExpectWidthHeight(ScriptedBoundaryDialogs::TypeWidthHeightAndOk("1300", "700"));
             commands.mnuPerimeterLineSquare_Click();
         }},
        {"a rectangle with no polygon before",
         [&] {
             // The polygon is cleared after the layout so the rectangle is added with no polygon
             // present; the circle stays.
             Boundary().ClearAllPolys(false);
             PopupAt({1500, 1500});
         },
         [&] {
             sizes.ExpectWidthHeight(ScriptedBoundaryDialogs::TypeWidthHeightAndOk("1300", "700"));
             commands.mnuPerimeterLineSquare_Click();
         }},
        {"a fill inside the square", popupAt({900, 1000}),
         [&] { commands.mnuPerimeterBoundary_Fill_Click(); }},
        // The line popup.
        {"add a point", popupAt(OnEdge12), [&] { commands.mnuBoundaryEdit_AddNewPoint_Click(); }},
        {"delete a point", popupAt(V3), [&] { commands.mnuBoundaryEdit_DeletePoint_Click(); }},
        {"clear on the square", popupAt(OnEdge12), [&] { commands.mnuBoundaryEdit_Replace_Click(); }},
        // The circle popup.
        {"a new diameter", popupAt(OnCircle),
         [&] {
             sizes.ExpectDiameter(ScriptedBoundaryDialogs::TypeDiameterAndOk("1400"));
             commands.mnuCircleEdit_EditDiameter_Click();
         }},
        {"the diameter dialog cancelled", popupAt(OnCircle),
         [&] {
             // Held to the same checks as the others: the command must still change the design and
             // push one step.
             sizes.ExpectDiameter(ScriptedBoundaryDialogs::CancelDiameter());
             commands.mnuCircleEdit_EditDiameter_Click();
         }},
        {"clear on the circle", popupAt(CircleCentre), [&] { commands.mnuCircleEdit_Replace_Click(); }},
        // The surface.
        {"drag a vertex", nothing,
         [&] {
             user.Drag(V3, {2100, 1200});
         }},
        {"drag an edge", nothing,
         [&] {
             user.Drag(OnEdge12, {OnEdge12.X + 300, OnEdge12.Y + 300});
         }},
        {"drag a circle by its centre", nothing,
         [&] {
             user.Drag(CircleCentre, {CircleCentre.X - 300, CircleCentre.Y - 300});
         }},
        {"drag a circle by its line", nothing,
         [&] {
             user.Drag(OnCircle, {OnCircle.X - 300, OnCircle.Y - 600});
         }},
        {"Shift-click on the square", nothing, [&] { user.Click(V2, SurfaceShiftShift); }},
        {"Shift-click on the circle", nothing, [&] { user.Click(OnCircle, SurfaceShiftShift); }},
        {"a box over cells", nothing,
         [&] {
             user.Drag({100, 2000}, {1000, 2900});
         }},
        {"a click closing the square", drawing,
         [&] {
             // While drawing, a click 10 mm off V1 on each axis closes the square, as the drag
             // ending at the same point does in the next case.
             user.Click({V1.X + 10, V1.Y - 10});
         }},
        {"a drag closing the square", drawing,
         [&] {
             user.Drag({1000, 1000}, {V1.X + 10, V1.Y - 10});
         }},
        {"a drag adding a point", drawing,
         [&] {
             // A drag while drawing adds a point instead of closing the line.
             user.Drag({1000, 2700}, {300, 2400});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A failed ASSERT inside the set-up stops the case here, so the command never runs on a
        // partial layout.
        ASSERT_NO_FATAL_FAILURE(SquareAndCircleWithCellsGivenBack());
        ASSERT_NO_FATAL_FAILURE(c.Prepare());
        const support::DesignSnapshot before = support::Snapshot(G());
        const Cells cellsBefore = Excluded(G());

        c.Command();
        // The command must show no message, as none is scripted.
        ExpectNoMessages();
        ASSERT_NE(support::Snapshot(G()), before) << "the command changed nothing";
        ASSERT_TRUE(UndoPushed());

        w.Commands.mnuEditUndo_Click();
        EXPECT_EQ(Excluded(G()), cellsBefore);
        EXPECT_EQ(support::Snapshot(G()), before) << "the boundaries are not as they were";
        // A step still on the stack means the command pushed more than the one Undo took back.
        EXPECT_FALSE(UndoPushed()) << "the command took more than one step";
    }
}

// A drag released off the grid, or one whose polygon would cross itself, must leave the design as
// it was with no undo step; the crossing one also shows its refusal.
TEST_F(BoundaryUndoTest, ABoundaryDragThatChangesNothingTakesNoStep)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Drag;
    };
    const GridPoint crossing{2250, 1050};
    const std::vector<Case> cases = {
        {"a vertex released off the grid",
         [this] {
             hand.DragOffTheGrid(V3, {2250, 2250});
         }},
        {"a circle released off the grid",
         [this] {
             hand.DragOffTheGrid(CircleCentre, {1950, 1950});
         }},
        {"a vertex whose polygon would cross itself",
         [this, crossing] {
             std::string description;
             // Moving vertex 1 to the crossing point makes ValidateCurrentPolyBoundaryList write
             // the description the refusal will carry; the vertex is put back at V1 before the
             // real drag.
             Boundary().UpdatePolyBoundaryVertice(1, crossing.X, crossing.Y);
             ASSERT_FALSE(Boundary().ValidateCurrentPolyBoundaryList(description));
             Boundary().UpdatePolyBoundaryVertice(1, V1.X, V1.Y);
             // The refusal is the fixed heading, a blank line, then that description, in one
             // critical box answered OK.
             w.Headless.Dialogs.Expect("Sorry - this operation cannot be completed.\r\n\r\n" + description,
                                       platform::MessageIcon::Critical, platform::MessageButtons::OK,
                                       platform::MessageAnswer::OK);
             hand.Drag(V1, crossing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(SquareAndCircleWithCellsGivenBack());
        const support::DesignSnapshot before = support::Snapshot(G());

        c.Drag();

        // Checks the crossing case's scripted refusal was shown; the other two cases script none.
        EXPECT_TRUE(w.Headless.Dialogs.AllMet());
        EXPECT_EQ(support::Snapshot(G()), before);
        EXPECT_FALSE(UndoPushed());
    }
}

} // namespace
