// The three boundary popups of the grid before a Run: circles and the polygon added, edited and
// deleted, and the grid cells on them, in a connected group or everywhere cleared or restored.
// A command that adds or changes a boundary, or takes out the cells on one, takes its one undo step
// before it changes anything, so that one Undo gives back the boundary and its cells together.

#include "ui/MainWindowCommands.h"

#include "common/MessageText.h"
#include "common/Rounding.h"
#include "platform/Dialogs.h"
#include "ui/BoundaryDiameterDialog.h"
#include "ui/BoundarySizeDialogs.h"
#include "ui/BoundaryWidthHeightDialog.h"
#include "ui/Globals.h"

#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

} // namespace

// ---- helpers -----------------------------------------------------------------------------------

void MainWindowCommands::BoundaryRedraw()
{
    G.TheDisplay.MasterDisplayDraw(true, true, false, true, false);
}

// Takes a snapshot of everything a removal can take away, for RemoveFromBoundaries to compare. The
// return values of the Goto calls are used as counts here.
MainWindowCommands::BoundaryCounts MainWindowCommands::CountBoundaries()
{
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    BoundaryCounts counts;
    counts.PerimeterRecords = G.ThePerimeter.GetPaverCount();
    counts.PolyState = boundary.getPolyBoundaryState();
    counts.PolyVertices = boundary.GotoFirstPolyBoundaryVerticeList();
    counts.PolyCells = boundary.GotoFirstPolyBoundaryUserDefinedPerimeterPaverList();
    counts.Circles = boundary.getLastCircleBoundaryIndex();
    // Circle indices run from 1 up to and including the last index, so when the last index is 0
    // this adds nothing and CircleCells stays 0.
    for (int32_t circle = 1; circle <= counts.Circles; ++circle) {
        counts.CircleCells += boundary.GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(circle);
    }
    return counts;
}

// Reads the position and the two indices kept in ContextState. The circle commands use First as
// the circle index, and deleting a point uses Second as the vertex.
MainWindowCommands::BoundaryPlace MainWindowCommands::SavedBoundaryPlace() const
{
    BoundaryPlace place;
    G.ContextState.GetBoundary(place.X, place.Y, place.First, place.Second);
    return place;
}

void MainWindowCommands::RemoveFromBoundaries(const std::function<void()>& removal)
{
    // These removals take no undo step, yet what they take away is gone from the saved design too.
    // They only ever take away, so any count that moved means the design changed.
    const BoundaryCounts before = CountBoundaries();
    removal();
    // The whole snapshot is compared, state included. For example, deleting a circle that has no
    // cells still drops Circles by 1, so the design is flagged as changed.
    if (CountBoundaries() != before) {
        G.TheSolution.FlagHandler.ChangedSolution();
    }
}

// ---- the perimeter popup -----------------------------------------------------------------------

void MainWindowCommands::mnuPerimeterCircle_Click()
{
    // Like every popup command here, this does nothing while an operation that yields to the event
    // loop is under way.
    if (IsYieldingOperationRunning()) {
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    // The saved point goes to AddNewCircleBoundary together with the diameter from the dialog.
    G.ContextState.RestoreVertice(x, y);
    Parts.BoundaryDialogs.frmBoundaryDiameter().Initialise("", true);
    Parts.BoundaryDialogs.ShowBoundaryDiameter();
    // Asked afresh: the close box may have taken the dialog that was shown.
    const BoundaryDiameterDialog& dialog = Parts.BoundaryDialogs.frmBoundaryDiameter();
    if (dialog.OkStatus()) {
        // A diameter too large for 32 bits is clamped to the limit rather than wrapped.
        const int32_t diameter = common::ToInt32Saturated(dialog.Diameter());
        G.CurrentProblem.PushUndo();
        // The index that comes back is the one whose cells are placed on the next line.
        const int16_t circle = G.ThePerimeter.Boundary.AddNewCircleBoundary(diameter, x, y);
        G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(circle);
        BoundaryRedraw();
    }
    // The dialog is unloaded after OK and after Cancel alike.
    Parts.BoundaryDialogs.UnloadBoundaryDiameter();
}

void MainWindowCommands::mnuPerimeterLineFreeform_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    platform::Dialogs& dialogs = G.ThePlatform.TheDialogs;
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    // The question is asked only when a polygon exists in some state other than
    // BoundaryNotStarted.
    if (boundary.getPolyBoundaryState() != BoundaryNotStarted) {
        if (platform::ShowProgramMessage(
                dialogs, "This will overwrite your current boundary definition - are you sure?",
                MessageIcon::Exclamation, MessageButtons::YesNoCancel) != MessageAnswer::Yes) {
            // No and Cancel both leave the current polygon in place.
            return;
        }
        // The old polygon goes without an undo step. RemoveFromBoundaries flags the design as
        // changed if anything was actually taken away.
        RemoveFromBoundaries([&boundary] { boundary.ClearAllPolys(false); });
        BoundaryRedraw();
    }
    const std::string instructions =
        common::JoinLines({"Create a new freeform boundary", "",
                           "Create your patio shape by clicking on a set of points to make up the boundary.",
                           "Don't add points in such a way that the resulting lines cross over each other.",
                           "To finish, click the last point directly over the first."});
    if (platform::ShowProgramMessage(dialogs, instructions, MessageIcon::Information,
                                     MessageButtons::OKCancel) != MessageAnswer::OK) {
        // By this point any old polygon is already cleared, so cancelling here leaves no polygon
        // at all.
        return;
    }
    // Nothing is built here. The command only sets the state to BoundaryIncomplete and switches to
    // the cross-hair cursor.
    boundary.setPolyBoundaryState(BoundaryIncomplete);
    G.MouseHandler.ChangeMouseToCrossHair();
}

void MainWindowCommands::mnuPerimeterLineSquare_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    // The same flag is passed to the dialog and later decides whether the old polygon is cleared.
    const bool polygonExists = boundary.getPolyBoundaryState() != BoundaryNotStarted;
    Parts.BoundaryDialogs.frmBoundaryWidthHeight().Initialise(G.ThePerimeter.GetMaxWidth(),
                                                              G.ThePerimeter.GetMaxHeight(), polygonExists);
    Parts.BoundaryDialogs.ShowBoundaryWidthHeight();
    const BoundaryWidthHeightDialog& dialog = Parts.BoundaryDialogs.frmBoundaryWidthHeight();
    if (!dialog.getOkStatus()) {
        return;
    }
    // The undo step comes before ClearAllPolys, so one Undo gives back the old polygon as well as
    // removing the new square.
    G.CurrentProblem.PushUndo();
    if (polygonExists) {
        boundary.ClearAllPolys(false);
    }
    int32_t x = 0;
    int32_t y = 0;
    G.ContextState.RestoreVertice(x, y);
    // The square is added with the width and height from the dialog, at the saved point read just
    // above.
    boundary.AddNewSquareBoundary(dialog.getWidth(), dialog.getHeight(), x, y);
    G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
    BoundaryRedraw();
}

void MainWindowCommands::mnuPerimeterBoundary_Delete_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    // Circles and polygon are cleared inside one removal, so a single before-and-after comparison
    // covers both.
    RemoveFromBoundaries([&boundary] {
        boundary.ClearAllCircles();
        boundary.ClearAllPolys(false);
    });
    BoundaryRedraw();
}

void MainWindowCommands::mnuPerimeterBoundary_Fill_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    G.ContextState.RestoreVertice(x, y);
    ClassThePerimeter& perimeter = G.ThePerimeter;
    // Both fills give the event loop turns; an Undo or a New meanwhile would pull the grid away.
    WhileBusyAndYielding([this, &perimeter, x, y] {
        // This is worked out before PrepareForBoundaryFill runs, so it reflects the grid as it was
        // before the fill.
        const bool onBorder = perimeter.isCoordinateOnBorderOfPerimeterGrid(x, y);
        perimeter.PrepareForBoundaryFill();
        const bool filled = perimeter.BoundaryFillUserDefinedPerimeterPaversFromXY(x, y);
        int16_t hitX = 0;
        int16_t hitY = 0;
        // The question is asked only when all three hold: the start point is on the grid's border,
        // the fill returned true, and some outer-edge cell is not a user-defined cell.
        if (onBorder && filled && perimeter.isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY) &&
            platform::ShowProgramMessage(
                G.ThePlatform.TheDialogs, "Would you like to clear inwards from all four outer edges?",
                MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
            perimeter.BoundaryFillInwardsFromOuterEdge(false);
        }
        // This runs whether or not the inward fill was offered, so every PrepareForBoundaryFill is
        // matched.
        perimeter.EndOfBoundaryFill();
    });
}

void MainWindowCommands::mnuPerimeterBoundary_ClearAll_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    RemoveFromBoundaries([this] { G.ThePerimeter.ClearAllUserDefinedPerimeterPavers(); });
}

// ---- the line boundary popup -------------------------------------------------------------------

void MainWindowCommands::mnuBoundaryEdit_AddNewPoint_Click()
{
    // When BeginUndoableEdit returns false, nothing is inserted, drawn or flagged.
    if (!BeginUndoableEdit()) {
        return;
    }
    const BoundaryPlace place = SavedBoundaryPlace();
    G.ThePerimeter.Boundary.InsertNewPolyBoundaryVertice(place.X, place.Y, place.First, place.Second);
    G.TheDisplay.MasterDisplayDraw(false, false, false, true, false);
    // The change is flagged here directly, because the undo step is already taken and
    // RemoveFromBoundaries is not used.
    G.TheSolution.FlagHandler.ChangedSolution();
}

void MainWindowCommands::mnuBoundaryEdit_DeletePoint_Click()
{
    if (!BeginUndoableEdit()) {
        return;
    }
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    // A copy is kept so that a deletion failing validation can be put back whole.
    boundary.BackupCurrentPolyBoundary();
    boundary.DeletePolyBoundaryVertice(SavedBoundaryPlace().Second);
    std::string reason;
    if (!boundary.ValidateCurrentPolyBoundaryList(reason)) {
        Tell("Deleting this point would result in an error. This operation has been aborted",
             MessageIcon::Critical);
        // After this restore, the polygon is the one from before the delete.
        boundary.RestoreBackupPolyBoundary();
    }
    // The cells on the line are cleared and placed again on both paths. After an abort they are
    // placed back on the restored polygon.
    boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
    BoundaryRedraw();
    G.TheSolution.FlagHandler.ChangedSolution();
}

void MainWindowCommands::mnuBoundaryEdit_DeleteBoundary_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    // The removal is wrapped in RemoveFromBoundaries, so any change in the counts flags the design
    // as changed.
    RemoveFromBoundaries([this] { G.ThePerimeter.Boundary.DeletePolyBoundary(); });
    BoundaryRedraw();
}

void MainWindowCommands::mnuBoundaryEdit_Replace_Click()
{
    if (!BeginUndoableEdit()) {
        return;
    }
    // Cells are placed on the polygon line again after an undo step, without touching the
    // vertices.
    G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
    BoundaryRedraw();
}

void MainWindowCommands::mnuBoundaryEdit_Remove_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    // Only the polygon's cells go; its vertices stay.
    RemoveFromBoundaries(
        [this] { G.ThePerimeter.Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false); });
    BoundaryRedraw();
}

// ---- the circle popup --------------------------------------------------------------------------

void MainWindowCommands::OnContextCircle(const std::function<void(int16_t circle)>& command)
{
    // All four circle commands pass through here. The circle index comes from the saved First, and
    // a redraw follows the command.
    if (IsYieldingOperationRunning()) {
        return;
    }
    command(SavedBoundaryPlace().First);
    BoundaryRedraw();
}

void MainWindowCommands::mnuCircleEdit_Delete_Click()
{
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    OnContextCircle([this, &boundary](int16_t circle) {
        // The cells are cleared first, while the index still names the circle, and only then is
        // the circle deleted.
        RemoveFromBoundaries([&boundary, circle] {
            boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(circle, false);
            boundary.DeleteCircleBoundary(circle);
        });
    });
}

void MainWindowCommands::mnuCircleEdit_EditDiameter_Click()
{
    OnContextCircle([this](int16_t circle) {
        ClassBoundary& boundary = G.ThePerimeter.Boundary;
        Parts.BoundaryDialogs.frmBoundaryDiameter().Initialise(
            std::to_string(boundary.getCircleBoundaryDiameter(circle)), false);
        Parts.BoundaryDialogs.ShowBoundaryDiameter();
        const BoundaryDiameterDialog& dialog = Parts.BoundaryDialogs.frmBoundaryDiameter();
        // Also after Cancel: the circle's cells are worked out afresh either way, so there is always
        // a step to take.
        G.CurrentProblem.PushUndo();
        if (dialog.OkStatus()) {
            boundary.setCircleBoundaryDiameter(circle, common::ToInt32Saturated(dialog.Diameter()));
        }
        Parts.BoundaryDialogs.UnloadBoundaryDiameter();
        // The cells are cleared and placed again for the circle's diameter, new or unchanged, so
        // after Cancel they simply go back on the same circle.
        boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(circle, false);
        G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(circle);
    });
}

void MainWindowCommands::mnuCircleEdit_Replace_Click()
{
    OnContextCircle([this](int16_t circle) {
        // The undo step is taken before the cells go back on the circle, so one Undo takes them
        // off again.
        G.CurrentProblem.PushUndo();
        G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(circle);
    });
}

void MainWindowCommands::mnuCircleEdit_Remove_Click()
{
    OnContextCircle([this](int16_t circle) {
        // Only this circle's cells are cleared; the circle itself stays.
        RemoveFromBoundaries([this, circle] {
            G.ThePerimeter.Boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(circle, false);
        });
    });
}

// ---- help --------------------------------------------------------------------------------------

void MainWindowCommands::mnuPerimeterMenu_Help_Click()
{
    // The three popups share one help entry.
    ShowBoundaryHelp();
}

void MainWindowCommands::mnuBoundaryEdit_Help_Click()
{
    ShowBoundaryHelp();
}

void MainWindowCommands::mnuCircleEdit_Help_Click()
{
    ShowBoundaryHelp();
}
