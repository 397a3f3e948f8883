/*
 * Turns the drawing surface's pointer and key events into edits of the perimeter, its boundaries
 * and the layout. Raw events go to MouseStateObj, unless the handler is disabled. It recognises
 * clicks, drags and keys and reports them through GestureReceiver to the MouseStateObj_ methods.
 * Which edit a gesture makes depends on the mode: boundary mode while the solution is empty and
 * the perimeter's state is 1, layout mode once the solution is solved. A drag runs through
 * StartDrag, FollowDrag and then EndDrag or AbandonDrag, which share DragMode and the Drag fields.
 * Edits push an undo step on the problem first and report their change through the solution's
 * FlagHandler.
 */
#include "ui/ClassMouseHandler.h"

#include "common/MessageText.h"
#include "common/Rounding.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "ui/ClassContextState.h"
#include "ui/ClassDisplay.h"
#include "ui/ClassSilly.h"
#include "ui/DrawingSurfaceEvents.h"
#include "ui/MouseHandlerHost.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

constexpr const char* MoveRefusedText =
    "You can't move these pavers to this position, because one (or more) would cross the outer perimeter";

bool HasShift(int16_t shift, int16_t bit)
{
    return (shift & bit) != 0;
}

} // namespace

ClassMouseHandler::ClassMouseHandler(ClassTheProblem& currentProblem, ClassTheSolution& theSolution,
                                     ClassThePerimeter& thePerimeter, ClassDisplay& theDisplay,
                                     ClassContextState& contextState, ClassSilly& sillyHandler,
                                     platform::Dialogs& dialogs, const platform::Files& files)
    : CurrentProblem(currentProblem), TheSolution(theSolution), ThePerimeter(thePerimeter),
      TheDisplay(theDisplay), ContextState(contextState), SillyHandler(sillyHandler), TheDialogs(dialogs),
      TheFiles(files)
{
    MouseStateObj.DisableOLE();
}

// ---- the pointer's shape -------------------------------------------------------------------------

void ClassMouseHandler::SetPointer(int16_t pointer)
{
    // Without a host there is no surface to set a pointer on, so every pointer helper below then
    // does nothing.
    if (Host == nullptr) {
        return;
    }
    std::string iconFile;
    // Only the custom pointer, the hand, needs an icon file, taken from Images/mouse3.ico in the
    // program folder; the other pointers need none.
    if (pointer == SurfacePointerCustom) {
        iconFile = platform::JoinPath(TheFiles.ProgramFolder(), "Images/mouse3.ico");
    }
    Host->SetSurfacePointer(static_cast<SurfacePointer>(pointer), iconFile);
}

void ClassMouseHandler::DisableCrossHairCursor()
{
    SetPointer(SurfacePointerDefault);
}

void ClassMouseHandler::EnableCrossHairCursor()
{
    SetPointer(SurfacePointerCross);
}

void ClassMouseHandler::ChangeMouseToHourGlass()
{
    SetPointer(SurfacePointerHourglass);
}

void ClassMouseHandler::ChangeMouseToCrossHair()
{
    SetPointer(SurfacePointerCross);
}

void ClassMouseHandler::ChangeMouseToHand()
{
    SetPointer(SurfacePointerCustom);
}

void ClassMouseHandler::ChangeMouseToNormal()
{
    SetPointer(SurfacePointerDefault);
}

void ClassMouseHandler::EnableMouseHandler()
{
    HandlerDisabled = false;
}

void ClassMouseHandler::DisableMouseHandler()
{
    HandlerDisabled = true;
}

// ---- the surface's events ------------------------------------------------------------------------

void ClassMouseHandler::Click(platform::ClickTimer& MouseTimer)
{
    // While disabled, clicks, presses, releases and ticks are dropped before the recogniser sees
    // them, so no gesture can start or finish.
    if (!HandlerDisabled) {
        MouseStateObj.Click(MouseTimer);
    }
}

void ClassMouseHandler::DblClick(platform::ClickTimer& MouseTimer)
{
    if (!HandlerDisabled) {
        MouseStateObj.DblClick(MouseTimer);
    }
}

void ClassMouseHandler::MouseDown(platform::ClickTimer& MouseTimer, int16_t Button, int16_t Shift, float X,
                                  float Y)
{
    if (!HandlerDisabled) {
        MouseStateObj.MouseDown(MouseTimer, Button, Shift, X, Y);
    }
}

void ClassMouseHandler::MouseMove(platform::ClickTimer& MouseTimer, int16_t Button, int16_t Shift, float X,
                                  float Y)
{
    if (HandlerDisabled) {
        return;
    }
    MouseStateObj.MouseMove(MouseTimer, Button, Shift, X, Y);
    // The status display and the pointer's shape are updated only after the recogniser has seen
    // the move.
    ShowPointerPosition(X, Y);
}

void ClassMouseHandler::MouseUp(platform::ClickTimer& MouseTimer, int16_t Button, int16_t Shift, float X,
                                float Y)
{
    if (!HandlerDisabled) {
        MouseStateObj.MouseUp(MouseTimer, Button, Shift, X, Y);
    }
}

void ClassMouseHandler::Tick(platform::ClickTimer& MouseTimer)
{
    if (!HandlerDisabled) {
        MouseStateObj.Tick(MouseTimer);
    }
}

void ClassMouseHandler::DisableOLE()
{
    MouseStateObj.DisableOLE();
}

void ClassMouseHandler::EnableOLE()
{
    MouseStateObj.EnableOLE();
}

void ClassMouseHandler::KeyDown(int16_t KeyCode, int16_t Shift)
{
    // Keys reach the recogniser even while the handler is disabled. The key gestures check
    // AreEditingKeysBlocked themselves.
    MouseStateObj.KeyDown(KeyCode, Shift);
}

void ClassMouseHandler::KeyPress(int16_t KeyAscii)
{
    MouseStateObj.KeyPress(KeyAscii);
}

void ClassMouseHandler::KeyUp(int16_t KeyCode, int16_t Shift)
{
    MouseStateObj.KeyUp(KeyCode, Shift);
}

// ---- the gestures --------------------------------------------------------------------------------

void ClassMouseHandler::GestureReceiver::LeftSingleClick(int16_t Shift, float X, float Y)
{
    // GestureReceiver only forwards each recognised gesture to the owner's matching method.
    Owner.MouseStateObj_LeftSingleClick(Shift, X, Y);
}

void ClassMouseHandler::GestureReceiver::RightSingleClick(int16_t Shift, float X, float Y)
{
    Owner.MouseStateObj_RightSingleClick(Shift, X, Y);
}

void ClassMouseHandler::GestureReceiver::LeftClickDrag(int16_t Shift, float X, float Y, bool MouseReleased)
{
    Owner.MouseStateObj_LeftClickDrag(Shift, X, Y, MouseReleased);
}

void ClassMouseHandler::GestureReceiver::KeyPress(int16_t KeyAscii)
{
    Owner.MouseStateObj_KeyPress(KeyAscii);
}

void ClassMouseHandler::GestureReceiver::KeyDown(int16_t KeyCode)
{
    Owner.MouseStateObj_KeyDown(KeyCode);
}

bool ClassMouseHandler::IsLayoutMode() const
{
    // Layout mode needs a solved solution, and boundary mode an empty one, so the two modes never
    // hold at once.
    return TheSolution.getState() == SolutionStateSolved;
}

bool ClassMouseHandler::IsBoundaryMode() const
{
    return TheSolution.getState() == SolutionStateEmpty && ThePerimeter.getState() == 1;
}

bool ClassMouseHandler::IsOnAnyBoundary(int32_t x, int32_t y) const
{
    const ClassBoundary& boundary = ThePerimeter.Boundary;
    int16_t index = 0;
    int16_t ai = 0;
    int16_t bi = 0;
    // The indices only receive what the tests find and are dropped. The tests cover a polygon
    // vertex, a polygon line, a circle rim and a circle centre, in that order, and stop at the
    // first hit.
    return boundary.isVerticeOnPolyBoundaryVertice(x, y, index) ||
           boundary.isVerticeOnPolyBoundaryLine(x, y, ai, bi) ||
           boundary.isVerticeOnAnyCircleBoundary(x, y, index) ||
           boundary.isVerticeOnAnyCircleCentre(x, y, index);
}

void ClassMouseHandler::FullRedraw()
{
    // The switches are, in order: clear the screen, the perimeter, the layout, the boundaries, and
    // drawing the boundaries in XOR.
    TheDisplay.MasterDisplayDraw(true, true, true, true, false);
}

void ClassMouseHandler::BoundaryModeRedraw()
{
    // Boundary mode has no layout to show, so only the layout's switch is off.
    TheDisplay.MasterDisplayDraw(true, true, false, true, false);
}

void ClassMouseHandler::HighlightRedraw()
{
    // A highlight changes only the layout, so the pavers and the boundaries are drawn over the
    // background and perimeter already on the surface.
    TheDisplay.MasterDisplayDraw(false, false, true, true, false);
}

void ClassMouseHandler::DrawBoundaryInXor()
{
    // Only the boundaries, in XOR: a second call leaves the picture as it was, which a moving
    // figure uses to erase itself.
    TheDisplay.MasterDisplayDraw(false, false, false, true, true);
}

void ClassMouseHandler::DrawSelectionBox()
{
    // The box is drawn in not-XOR mode, so the same corners must be used for the call that erases
    // it as for the one that drew it.
    TheDisplay.DrawMouseSelectionBox(DragStartX, DragStartY, DragEndX, DragEndY);
}

void ClassMouseHandler::DrawPaverOutline()
{
    // The grab point stays under the pointer. The outline's corner nearest the origin is drawn at
    // DragEnd less GrabOffset; DragEnd (130,80) with offset (30,30) puts it at (100,50).
    TheSolution.Draw_OutlineOfHighlightedPavers(DragEndX - GrabOffsetX, DragEndY - GrabOffsetY);
}

void ClassMouseHandler::ToggleCellAt(int32_t x, int32_t y)
{
    // A box of no size: a box one millimetre on would take in the next cell too whenever the point
    // lies on a cell's last millimetre.
    ThePerimeter.AddUserDefinedPerimeterPaversInBox(x, y, x, y);
}

bool ClassMouseHandler::ClickOnTheGrid(float X, float Y, int32_t& x, int32_t& y)
{
    // A point off the grid does nothing, and no undo step is taken for it.
    if (!TheDisplay.Mouse2Paver(X, Y, x, y)) {
        return false;
    }
    // Every click on the grid is an undo step, whatever it turns out to change.
    CurrentProblem.PushUndo();
    return true;
}

void ClassMouseHandler::MouseStateObj_LeftSingleClick(int16_t Shift, float X, float Y)
{
    // The click the platform reports after a drag is no click of its own.
    if (DragJustEnded) {
        DragJustEnded = false;
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (!ClickOnTheGrid(X, Y, x, y)) {
        return;
    }

    // While the polygon is open, a click adds its next vertex. With Shift held, a click on a
    // boundary re-places that figure's pavers and a click elsewhere toggles the cell. Without
    // Shift, a click toggles the cell only when it lies off every boundary.
    if (IsBoundaryMode()) {
        if (ThePerimeter.Boundary.getPolyBoundaryState() == BoundaryIncomplete) {
            AddPolyBoundaryVertice(x, y);
        } else if (HasShift(Shift, SurfaceShiftShift)) {
            if (!RePlaceBoundaryPaversAtXY(x, y)) {
                ToggleCellAt(x, y);
            }
        } else if (!IsOnAnyBoundary(x, y)) {
            ToggleCellAt(x, y);
        }
        BoundaryModeRedraw();
        TheSolution.FlagHandler.ChangedPerimeter();
        return;
    }

    // Shift toggles the paver under the point in or out of the highlight; a plain click makes it
    // the only one highlighted.
    if (HasShift(Shift, SurfaceShiftShift)) {
        TheSolution.InvertHighlightPaver(x, y);
    } else {
        TheSolution.ClearAllHighlightedPavers();
        TheSolution.HighlightPaver(x, y);
    }
    HighlightRedraw();
    TheSolution.FlagHandler.ChangedSolution();
}

void ClassMouseHandler::AddPolyBoundaryVertice(int32_t x, int32_t y)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    std::string description;
    // WriteVertice says whether the vertex closed the polygon, was refused (with its reason in
    // description) or was just added. Only the first two need more work.
    switch (boundary.WriteVertice(static_cast<float>(x), static_cast<float>(y), description)) {
    case WriteVerticeClosed:
        boundary.setPolyBoundaryState(BoundaryFinished);
        // A closed polygon is marked finished, and its perimeter pavers are laid along its lines.
        ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
        break;
    case WriteVerticeInvalid:
        platform::ShowProgramMessage(
            TheDialogs, common::JoinLines({"There was a problem with this boundary", "", description}),
            MessageIcon::Critical, MessageButtons::OK);
        // After the message is shown, the polygons are cleared, so the boundary must be drawn
        // again from its first vertex.
        boundary.ClearAllPolys(false);
        break;
    default:
        break;
    }
}

bool ClassMouseHandler::RePlaceBoundaryPaversAtXY(int32_t x, int32_t y)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    int16_t index = 0;
    int16_t ai = 0;
    int16_t bi = 0;
    if (boundary.isVerticeOnPolyBoundaryVertice(x, y, index) ||
        boundary.isVerticeOnPolyBoundaryLine(x, y, ai, bi)) {
        // A hit on a polygon's vertex or line re-places the pavers of the whole polygon. Its old
        // pavers are cleared first so that the new ones are not laid over them.
        boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
        ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
        return true;
    }
    int16_t circle = 0;
    if (boundary.isVerticeOnAnyCircleBoundary(x, y, circle) ||
        boundary.isVerticeOnAnyCircleCentre(x, y, circle)) {
        // A hit on a circle's rim or centre re-places only that circle's pavers, using the index
        // the test filled in.
        boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(circle, false);
        ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(circle);
        return true;
    }
    // False sends the caller on to toggle the cell under the point.
    return false;
}

// ---- drags ---------------------------------------------------------------------------------------

void ClassMouseHandler::MouseStateObj_LeftClickDrag(int16_t Shift, float X, float Y, bool MouseReleased)
{
    int32_t x = 0;
    int32_t y = 0;
    if (!TheDisplay.Mouse2Paver(X, Y, x, y)) {
        // A release off the grid abandons the drag and puts everything back.
        if (MouseReleased) {
            AbandonDrag();
        } else if (DragMode == DragModeSelectionBox) {
            // A box leaves with the pointer; the other drags wait for it to come back.
            DrawSelectionBox();
            DragMode = DragModeIdle;
        }
        return;
    }
    // Every release on the grid sets DragJustEnded, so the click the platform reports next is
    // ignored.
    if (MouseReleased) {
        EndDrag(x, y);
        DragJustEnded = true;
    } else if (DragMode == DragModeIdle) {
        // The first move on the grid while no drag is running starts one at that point.
        StartDrag(Shift, x, y);
    } else {
        FollowDrag(x, y);
    }
}

void ClassMouseHandler::StartDrag(int16_t Shift, int32_t x, int32_t y)
{
    DragStartX = x;
    DragStartY = y;
    // The end is set one millimetre beyond the start, so a box drawn at once has a size: a start
    // of (10,20) gives a box to (11,21).
    DragEndX = x + 1;
    DragEndY = y + 1;
    // The Shift state is kept for the release, where it decides what the box does.
    DragShift = Shift;

    if (IsBoundaryMode()) {
        ClassBoundary& boundary = ThePerimeter.Boundary;
        const int32_t polygonState = boundary.getPolyBoundaryState();
        int16_t index = 0;
        int16_t ai = 0;
        int16_t bi = 0;
        // With the polygon still open, nothing is drawn during the drag; the release adds a vertex
        // where it ends.
        if (polygonState == BoundaryIncomplete) {
            DragMode = DragModeDrawingPolygon;
            return;
        }
        // Vertex and line grabs apply only to a finished polygon. The circles are tested after
        // them, so a point on both a polygon and a circle moves the polygon.
        if (polygonState == BoundaryFinished && boundary.isVerticeOnPolyBoundaryVertice(x, y, index)) {
            ChangeMouseToHand();
            DragMode = DragModeMoveVertex;
            // Each figure is backed up as it starts to move: moves are made from this backup, and
            // an abandoned or refused drag returns to it.
            boundary.BackupCurrentPolyBoundary();
            DragVertexIndex = index;
        } else if (polygonState == BoundaryFinished && boundary.isVerticeOnPolyBoundaryLine(x, y, ai, bi)) {
            ChangeMouseToHand();
            DragMode = DragModeMovePolygon;
            boundary.BackupCurrentPolyBoundary();
        } else if (boundary.isVerticeOnAnyCircleBoundary(x, y, index)) {
            ChangeMouseToHand();
            DragMode = DragModeMoveCircleByRim;
            boundary.BackupCircleBoundary();
            DragCircleIndex = index;
        } else if (!boundary.isVerticeOnAnyCircleCentre(x, y, index)) {
            // Off every figure, the drag draws a selection box instead, which needs no XOR redraw.
            DrawSelectionBox();
            DragMode = DragModeSelectionBox;
            return;
        } else {
            ChangeMouseToHand();
            DragMode = DragModeMoveCircleByCentre;
            boundary.BackupCircleBoundary();
            DragCircleIndex = index;
        }
        // Drawn in XOR, the moving boundary is erased by drawing it once more.
        TheDisplay.MasterDisplayDraw(true, true, false, true, true);
        return;
    }

    // Outside boundary mode, a drag works only on a solved layout with the perimeter in state 1.
    if (TheSolution.getState() != SolutionStateSolved || ThePerimeter.getState() != 1) {
        return;
    }
    if (const std::optional<PaverRecord> paver = TheSolution.GetPaverAt(x, y);
        paver && paver->DispState == 1) {
        DragStartX = paver->X;
        DragStartY = paver->Y;
        DragEndX = x;
        DragEndY = y;
        int32_t cornerX = 0;
        int32_t cornerY = 0;
        TheSolution.GetHighlightedXYClosestToOrigin(cornerX, cornerY);
        // The offset is the grab point's distance from the block's corner nearest the origin,
        // saturated to 16 bits: a grab at (130,80) with the corner at (100,50) gives (30,30).
        GrabOffsetX = common::ToInt16Saturated(x - cornerX);
        GrabOffsetY = common::ToInt16Saturated(y - cornerY);
        DrawPaverOutline();
        DragMode = DragModeMovePavers;
    } else {
        DrawSelectionBox();
        DragMode = DragModeSelectionBox;
    }
}

void ClassMouseHandler::FollowDrag(int32_t x, int32_t y)
{
    // Each case erases the old drawing by drawing it again, moves the end, and then draws the
    // figure anew.
    switch (DragMode) {
    case DragModeSelectionBox:
        DrawSelectionBox();
        DragEndX = x;
        DragEndY = y;
        DrawSelectionBox();
        break;
    case DragModeMovePavers:
        // Unsnapped while it follows the pointer; the release snaps it.
        DrawPaverOutline();
        DragEndX = x;
        DragEndY = y;
        DrawPaverOutline();
        break;
    case DragModeMoveVertex:
    case DragModeMovePolygon:
    case DragModeMoveCircleByCentre:
    case DragModeMoveCircleByRim:
        DrawBoundaryInXor();
        MoveDraggedBoundaryTo(x, y);
        DrawBoundaryInXor();
        break;
    default:
        break;
    }
}

void ClassMouseHandler::MoveDraggedBoundaryTo(int32_t x, int32_t y)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    // A whole figure moves from where it was when the drag began, by the whole distance.
    switch (DragMode) {
    case DragModeMoveVertex:
        // A vertex goes straight to the pointer; no restore is needed, because only that vertex
        // changes.
        boundary.UpdatePolyBoundaryVertice(DragVertexIndex, x, y);
        break;
    case DragModeMovePolygon:
        // Restoring first keeps offsets from adding up: the figure moves by the whole distance
        // from DragStart. A start of (10,10) and a pointer at (25,12) offset every vertex by
        // (15,2) from the backup.
        boundary.RestoreBackupPolyBoundary();
        boundary.OffsetAllPolyBoundaryVertices(x - DragStartX, y - DragStartY);
        break;
    case DragModeMoveCircleByCentre:
    case DragModeMoveCircleByRim:
        boundary.RestoreCircleBoundary();
        boundary.OffsetCircleVertice(DragCircleIndex, x - DragStartX, y - DragStartY);
        break;
    default:
        break;
    }
}

void ClassMouseHandler::EndDrag(int32_t x, int32_t y)
{
    switch (DragMode) {
    case DragModeSelectionBox:
        DrawSelectionBox();
        DragEndX = x;
        DragEndY = y;
        // The drag is over before the box is acted on.
        DragMode = DragModeIdle;
        CompleteSelectionBox();
        break;
    case DragModeMovePavers: {
        DrawPaverOutline();
        int32_t paverX = x - GrabOffsetX;
        int32_t paverY = y - GrabOffsetY;
        // The release point less the grab offset gives the block's new corner, which SnapToHCFGrid
        // adjusts before the move.
        TheSolution.SnapToHCFGrid(paverX, paverY);
        DragEndX = paverX;
        DragEndY = paverY;
        // Only a move that changed the list is reported as a change. After a refused move, the
        // message has been shown and the full redraw restores the picture.
        if (MoveHighlightedPaversTo(paverX, paverY)) {
            TheSolution.FlagHandler.ChangedSolution();
        }
        FullRedraw();
        DragMode = DragModeIdle;
        break;
    }
    case DragModeMoveVertex:
    case DragModeMovePolygon:
    case DragModeMoveCircleByCentre:
    case DragModeMoveCircleByRim:
        EndBoundaryDrag(x, y);
        break;
    case DragModeDrawingPolygon:
        DragMode = DragModeIdle;
        // A vertex added by a drag is a step of its own, as one added by a click is.
        CurrentProblem.PushUndo();
        AddPolyBoundaryVertice(x, y);
        BoundaryModeRedraw();
        TheSolution.FlagHandler.ChangedPerimeter();
        break;
    default:
        break;
    }
}

void ClassMouseHandler::EndBoundaryDrag(int32_t x, int32_t y)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    // Worked out while DragMode still holds the drag, since it decides which pavers are re-placed
    // at the end.
    const bool polygon = IsDraggingPolygon();
    // Erases the XOR figure last drawn, and then moves the figure to the release point.
    DrawBoundaryInXor();
    MoveDraggedBoundaryTo(x, y);
    std::string description;
    const bool valid =
        DragMode != DragModeMoveVertex || boundary.ValidateCurrentPolyBoundaryList(description);
    if (valid) {
        // The figure has followed the pointer since the drag began; the undo step holds it as it was
        // then, so that one Undo gives back the figure and its cells together.
        RestoreDraggedBoundary();
        CurrentProblem.PushUndo();
        MoveDraggedBoundaryTo(x, y);
    }
    if (DragMode == DragModeMoveVertex) {
        // After a vertex move, only the boundaries are drawn again, in normal mode, over the
        // picture as it stands.
        TheDisplay.MasterDisplayDraw(false, false, false, true, false);
    } else {
        BoundaryModeRedraw();
    }
    DragMode = DragModeIdle;
    if (!valid) {
        platform::ShowProgramMessage(
            TheDialogs, common::JoinLines({"Sorry - this operation cannot be completed.", "", description}),
            MessageIcon::Critical, MessageButtons::OK);
        // A refused vertex move restores the backup polygon; no undo step was pushed for it.
        boundary.RestoreBackupPolyBoundary();
        BoundaryModeRedraw();
    } else if (polygon) {
        // A valid move re-places the moved figure's perimeter pavers: the whole polygon's, or only
        // the dragged circle's.
        boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
        ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
    } else {
        boundary.ClearUserDefinedPerimeterPaversOnCircleBoundary(DragCircleIndex, false);
        ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(DragCircleIndex);
    }
    // The hand pointer set when the drag started is put back to normal.
    ChangeMouseToNormal();
}

bool ClassMouseHandler::IsDraggingPolygon() const
{
    return DragMode == DragModeMoveVertex || DragMode == DragModeMovePolygon;
}

void ClassMouseHandler::RestoreDraggedBoundary()
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    if (IsDraggingPolygon()) {
        boundary.RestoreBackupPolyBoundary();
    } else {
        boundary.RestoreCircleBoundary();
    }
}

void ClassMouseHandler::AbandonDrag()
{
    // Each case erases its figure by drawing it once more. A boundary also goes back to its backup
    // and is redrawn, and the pointer returns to normal.
    switch (DragMode) {
    case DragModeSelectionBox:
        DrawSelectionBox();
        break;
    case DragModeMovePavers:
        DrawPaverOutline();
        break;
    case DragModeMoveVertex:
    case DragModeMovePolygon:
    case DragModeMoveCircleByCentre:
    case DragModeMoveCircleByRim:
        DrawBoundaryInXor();
        RestoreDraggedBoundary();
        BoundaryModeRedraw();
        ChangeMouseToNormal();
        break;
    default:
        break;
    }
    DragMode = DragModeIdle;
}

bool ClassMouseHandler::MoveHighlightedPaversTo(int32_t x, int32_t y)
{
    // A refused move changes nothing and returns false once the message has been shown.
    if (!TheSolution.MoveAllHighlightedPavers(x, y)) {
        platform::ShowProgramMessage(TheDialogs, MoveRefusedText, MessageIcon::Exclamation,
                                     MessageButtons::OK);
        return false;
    }
    // A block put back where it was still comes to the front of the drawing order, and highlighted
    // records of other kinds move as well; only the list itself can tell whether anything changed.
    return TheSolution.DiffersFromCurrentListBackup();
}

void ClassMouseHandler::CompleteSelectionBox()
{
    if (IsBoundaryMode()) {
        CurrentProblem.PushUndo();
        const auto toggle = [this] {
            ThePerimeter.AddUserDefinedPerimeterPaversInBox(DragStartX, DragStartY, DragEndX, DragEndY);
        };
        // The toggle runs through the host when there is one, and directly otherwise.
        if (Host != nullptr) {
            Host->RunBoxToggle(toggle);
        } else {
            toggle();
        }
        // The pointer the drag ended with (a hand over a boundary) would stay until the next move.
        ChangeMouseToNormal();
        BoundaryModeRedraw();
        TheSolution.FlagHandler.ChangedPerimeter();
        return;
    }

    CurrentProblem.PushUndo();
    // The keys held when the drag began choose the action. Shift inverts the highlights in the
    // box. Ctrl moves the highlighted block to where the box ended. Neither makes the box's pavers
    // the only ones highlighted.
    if (HasShift(DragShift, SurfaceShiftShift)) {
        TheSolution.InvertHighlightPaversInBox(DragStartX, DragStartY, DragEndX, DragEndY);
    } else if (HasShift(DragShift, SurfaceShiftCtrl)) {
        // The block's corner closest to the origin goes to where the box ended, unsnapped.
        MoveHighlightedPaversTo(DragEndX, DragEndY);
    } else {
        TheSolution.ClearAllHighlightedPavers();
        TheSolution.HighlightPaversInBox(DragStartX, DragStartY, DragEndX, DragEndY);
    }
    FullRedraw();
    TheSolution.FlagHandler.ChangedSolution();
}

// ---- right clicks --------------------------------------------------------------------------------

void ClassMouseHandler::WithContextMenu(const std::function<void(ClassContextMenu&)>& use)
{
    // Without a host there is no menu, and use is not called. Each call makes a fresh
    // ClassContextMenu.
    if (Host != nullptr) {
        ClassContextMenu menus = Host->NewContextMenu();
        use(menus);
    }
}

void ClassMouseHandler::MouseStateObj_RightSingleClick(int16_t Shift, float X, float Y)
{
    static_cast<void>(Shift);
    int32_t x = 0;
    int32_t y = 0;
    if (!ClickOnTheGrid(X, Y, x, y)) {
        return;
    }

    if (IsBoundaryMode()) {
        const ClassBoundary& boundary = ThePerimeter.Boundary;
        int16_t index = 0;
        int16_t ai = 0;
        int16_t bi = 0;
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        if (boundary.isVerticeOnPolyBoundaryVertice(x, y, index)) {
            // A triangle cannot lose a point, and there is nothing else to offer on a vertex.
            if (boundary.NumberOfPolyBoundaryVertices() < 4) {
                return;
            }
            // ContextState keeps the point and the figure's indices for the menu item picked
            // later: a vertex's index here, a line's two ends ai and bi, or a circle's index.
            ContextState.SaveBoundary(fx, fy, 0, index);
            WithContextMenu([](ClassContextMenu& menus) { menus.ShowBoundaryEditMenu(false); });
        } else if (boundary.isVerticeOnPolyBoundaryLine(x, y, ai, bi)) {
            ContextState.SaveBoundary(fx, fy, ai, bi);
            WithContextMenu([](ClassContextMenu& menus) { menus.ShowBoundaryEditMenu(true); });
        } else if (boundary.isVerticeOnAnyCircleBoundary(x, y, index) ||
                   boundary.isVerticeOnAnyCircleCentre(x, y, index)) {
            ContextState.SaveBoundary(fx, fy, index, 0);
            WithContextMenu([](ClassContextMenu& menus) { menus.ShowCircleEditMenu(); });
        } else {
            // Off every figure, the point is kept and the perimeter menu is shown.
            ContextState.SaveVertice(x, y);
            TheSolution.FlagHandler.ChangedSolution();
            WithContextMenu([](ClassContextMenu& menus) { menus.ShowPerimeterMenu(); });
        }
        return;
    }

    if (const std::optional<PaverRecord> paver = TheSolution.GetPaverAt(x, y)) {
        // In layout mode only field pavers get a menu; a click on any other paver shows nothing.
        if (paver->PerimState != PaverKindField) {
            return;
        }
        // An unhighlighted field paver becomes the only highlight before its menu opens; a
        // highlighted one keeps the present selection.
        if (paver->DispState != 1) {
            TheSolution.ClearAllHighlightedPavers();
            TheSolution.HighlightPaver(x, y);
            HighlightRedraw();
            TheSolution.FlagHandler.ChangedSolution();
        }
    } else {
        // A click on no paver clears every highlight before the menu opens.
        TheSolution.ClearAllHighlightedPavers();
        HighlightRedraw();
        TheSolution.FlagHandler.ChangedSolution();
    }
    ContextState.SaveVertice(x, y);
    // The menu's items are enabled for the clicked point before the menu is shown.
    WithContextMenu([x, y](ClassContextMenu& menus) {
        menus.SelectivelyEnablePropertiesMenuOptions(x, y);
        menus.ShowPropertiesMenu();
    });
}

// ---- keys ----------------------------------------------------------------------------------------

bool ClassMouseHandler::AreEditingKeysBlocked() const
{
    // Keys still reach the recogniser while a long operation runs, but an edit then would change the
    // list the operation is working through.
    return HandlerDisabled || (Host != nullptr && Host->IsYieldingOperationRunning()) ||
           ThePerimeter.isToggleRunning();
}

void ClassMouseHandler::NudgeByKey(Nudge nudge)
{
    // Each nudge says whether it moved anything; only a move is reported as a change, but the
    // picture is redrawn either way.
    if ((TheSolution.*nudge)()) {
        TheSolution.FlagHandler.ChangedSolution();
    }
    FullRedraw();
}

void ClassMouseHandler::MouseStateObj_KeyDown(int16_t KeyCode)
{
    // Arrow keys and Delete edit only a solved layout, and only while no blocking condition holds.
    if (AreEditingKeysBlocked() || !IsLayoutMode()) {
        return;
    }
    static constexpr std::pair<int16_t, Nudge> ArrowKeys[] = {
        {SurfaceKeyLeft, &ClassTheSolution::NudgeHighlightedPaversLeft},
        {SurfaceKeyUp, &ClassTheSolution::NudgeHighlightedPaversUp},
        {SurfaceKeyRight, &ClassTheSolution::NudgeHighlightedPaversRight},
        {SurfaceKeyDown, &ClassTheSolution::NudgeHighlightedPaversDown},
    };
    for (const auto& [key, nudge] : ArrowKeys) {
        if (KeyCode == key) {
            NudgeByKey(nudge);
            return;
        }
    }
    if (KeyCode == SurfaceKeyDelete) {
        // Only a deletion that removed at least one paver is reported as a change.
        if (TheSolution.DeleteHighlightedPavers() > 0) {
            TheSolution.FlagHandler.ChangedSolution();
        }
        FullRedraw();
    }
}

void ClassMouseHandler::MouseStateObj_KeyPress(int16_t KeyAscii)
{
    static constexpr std::pair<int16_t, Nudge> LetterKeys[] = {
        {'D', &ClassTheSolution::NudgeHighlightedPaversDown},
        {'L', &ClassTheSolution::NudgeHighlightedPaversLeft},
        {'R', &ClassTheSolution::NudgeHighlightedPaversRight},
        {'U', &ClassTheSolution::NudgeHighlightedPaversUp},
    };
    // Escape reaches the solution in any mode; the letter nudges need layout mode.
    if (!AreEditingKeysBlocked()) {
        if (KeyAscii == SurfaceKeyEscape) {
            TheSolution.EscapePressed();
        } else if (IsLayoutMode()) {
            // Either case nudges.
            const int16_t upper =
                KeyAscii >= 'a' && KeyAscii <= 'z' ? static_cast<int16_t>(KeyAscii - 'a' + 'A') : KeyAscii;
            for (const auto& [key, nudge] : LetterKeys) {
                if (upper == key) {
                    NudgeByKey(nudge);
                    break;
                }
            }
        }
    }
    // Every key, whether blocked or not, still goes on to SillyHandler.
    SillyHandler.SwallowKeys(KeyAscii);
}

// ---- the pointer's place -------------------------------------------------------------------------

void ClassMouseHandler::ShowPointerPosition(float X, float Y)
{
    const bool solved = TheSolution.getState() == SolutionStateSolved;
    // Positions are shown only once the perimeter is in state 1 or the layout is solved.
    if (ThePerimeter.getState() != 1 && !solved) {
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (!TheDisplay.Mouse2Paver(X, Y, x, y)) {
        return;
    }
    if (Host != nullptr) {
        // The status display shows whole millimetres of the grid, not pixels.
        Host->NewStatusDisplay().WriteMousePositionToStatusDisplay(x, y);
    }
    // The hand shows over what a drag would grab: a highlighted paver once the layout is solved,
    // and any boundary before that.
    const bool overSomething = solved ? TheSolution.IsPaverHighlighted(x, y) : IsOnAnyBoundary(x, y);
    if (overSomething) {
        ChangeMouseToHand();
    } else {
        ChangeMouseToNormal();
    }
}
