#pragma once

#include "ui/ClassMouseState.h"

#include <cstdint>
#include <functional>

class ClassContextMenu;
class ClassContextState;
class ClassDisplay;
class ClassSilly;
class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;
class MouseHandlerHost;

namespace platform {
class ClickTimer;
class Dialogs;
class Files;
} // namespace platform

// What a left drag on the drawing surface is doing. The numbers are fixed.
enum DragModeValue : int32_t
{
    DragModeIdle = 0,
    DragModeSelectionBox = 1,       // a rubber-band box
    DragModeMovePavers = 2,         // the highlighted pavers, grabbed by one of them
    DragModeMoveVertex = 3,         // a vertex of the finished polygon
    DragModeMovePolygon = 4,        // the finished polygon, grabbed by an edge
    DragModeMoveCircleByCentre = 5, // a circle, grabbed by its centre
    DragModeMoveCircleByRim = 6,    // a circle, grabbed by its line; it moves, it keeps its size
    DragModeDrawingPolygon = 7      // the release adds a vertex to the polygon being drawn
};

// The editing on the drawing surface. The main window hands it every pointer and key event of the
// surface and every tick of the click timer; it passes them to its gesture recogniser and acts on the
// gestures that come back.
//
// With a layout (the layout solved) the gestures highlight, move, nudge and delete field pavers.
// Before a Run, with a grid (boundary mode), they draw and edit the polygon and the circles and take
// grid cells out of the paved area or give them back.
//
// While it is disabled it drops pointer events and timer ticks; keys always reach the recogniser,
// so the hidden form's listener hears them even while a long operation runs, though they edit
// nothing then.
class ClassMouseHandler
{
public:
    // Edits the design in use (its definition, layout and perimeter) drawn on `theDisplay`; the right
    // click's place goes to `contextState`, every key also to `sillyHandler`. The custom pointer's
    // icon lies in the program folder of `files`.
    ClassMouseHandler(ClassTheProblem& currentProblem, ClassTheSolution& theSolution,
                      ClassThePerimeter& thePerimeter, ClassDisplay& theDisplay,
                      ClassContextState& contextState, ClassSilly& sillyHandler, platform::Dialogs& dialogs,
                      const platform::Files& files);
    ClassMouseHandler(const ClassMouseHandler&) = delete;
    ClassMouseHandler& operator=(const ClassMouseHandler&) = delete;

    // The window's parts; null detaches. Without a host the gestures still edit the design, but no
    // popup opens, no position is shown and the pointer keeps its shape.
    void AttachHost(MouseHandlerHost* host) { Host = host; }

    void DisableCrossHairCursor();
    void EnableCrossHairCursor();
    void ChangeMouseToHourGlass();
    void ChangeMouseToCrossHair();
    void ChangeMouseToHand();
    void ChangeMouseToNormal();
    void EnableMouseHandler();
    void DisableMouseHandler();
    bool IsMouseHandlerEnabled() const { return !HandlerDisabled; }

    void Click(platform::ClickTimer& MouseTimer);
    void DblClick(platform::ClickTimer& MouseTimer);
    void MouseDown(platform::ClickTimer& MouseTimer, int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(platform::ClickTimer& MouseTimer, int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(platform::ClickTimer& MouseTimer, int16_t Button, int16_t Shift, float X, float Y);
    void Tick(platform::ClickTimer& MouseTimer);
    void DisableOLE();
    void EnableOLE();
    void KeyDown(int16_t KeyCode, int16_t Shift);
    void KeyPress(int16_t KeyAscii);
    void KeyUp(int16_t KeyCode, int16_t Shift);

    int32_t GetDragMode() const { return DragMode; }

private:
    // The recogniser's gestures, handed back to the handler.
    class GestureReceiver final : public MouseStateEvents
    {
    public:
        explicit GestureReceiver(ClassMouseHandler& owner) : Owner(owner) {}
        void LeftSingleClick(int16_t Shift, float X, float Y) override;
        void RightSingleClick(int16_t Shift, float X, float Y) override;
        void LeftClickDrag(int16_t Shift, float X, float Y, bool MouseReleased) override;
        void KeyPress(int16_t KeyAscii) override;
        void KeyDown(int16_t KeyCode) override;

    private:
        ClassMouseHandler& Owner;
    };

    void MouseStateObj_LeftSingleClick(int16_t Shift, float X, float Y);
    void MouseStateObj_RightSingleClick(int16_t Shift, float X, float Y);
    void MouseStateObj_LeftClickDrag(int16_t Shift, float X, float Y, bool MouseReleased);
    void MouseStateObj_KeyPress(int16_t KeyAscii);
    void MouseStateObj_KeyDown(int16_t KeyCode);

    // The grid point under a click, with the undo step every click on the grid takes; false off the
    // grid.
    bool ClickOnTheGrid(float X, float Y, int32_t& x, int32_t& y);
    // The popups need the window; without one they do not open.
    void WithContextMenu(const std::function<void(ClassContextMenu&)>& use);
    void StartDrag(int16_t Shift, int32_t x, int32_t y);

    void FollowDrag(int32_t x, int32_t y);
    void EndDrag(int32_t x, int32_t y);
    // The boundary a drag holds goes where the pointer is.
    void MoveDraggedBoundaryTo(int32_t x, int32_t y);
    // The release of a drag that moves a boundary: the boundary stays where it was let go and its
    // cells are placed afresh, one undo step in all; a polygon that would cross itself goes back.
    void EndBoundaryDrag(int32_t x, int32_t y);
    bool IsDraggingPolygon() const;
    // The boundary a drag holds goes back to where it was when the drag began.
    void RestoreDraggedBoundary();
    // A release off the grid: whatever the drag had changed goes back, and its figure goes.
    void AbandonDrag();
    void CompleteSelectionBox();
    void AddPolyBoundaryVertice(int32_t x, int32_t y);
    bool RePlaceBoundaryPaversAtXY(int32_t x, int32_t y);
    // The one grid cell under the point changes between paved and not.
    void ToggleCellAt(int32_t x, int32_t y);
    void ShowPointerPosition(float X, float Y);

    bool IsLayoutMode() const;
    bool IsBoundaryMode() const;
    bool IsOnAnyBoundary(int32_t x, int32_t y) const;
    // Editing keys wait while the handler is off or a long operation gives the event loop turns.
    bool AreEditingKeysBlocked() const;
    // Moves the highlighted block, telling the user when it would leave the area; true when the
    // layout's records or their order changed.
    bool MoveHighlightedPaversTo(int32_t x, int32_t y);
    // A nudge by key; the design is marked changed when something moved.
    using Nudge = bool (ClassTheSolution::*)();
    void NudgeByKey(Nudge nudge);

    void DrawSelectionBox();
    void DrawPaverOutline();
    void DrawBoundaryInXor();
    void FullRedraw();
    void BoundaryModeRedraw();
    void HighlightRedraw();
    void SetPointer(int16_t pointer);

    ClassTheProblem& CurrentProblem;
    ClassTheSolution& TheSolution;
    ClassThePerimeter& ThePerimeter;
    ClassDisplay& TheDisplay;
    ClassContextState& ContextState;
    ClassSilly& SillyHandler;
    platform::Dialogs& TheDialogs;
    const platform::Files& TheFiles;
    MouseHandlerHost* Host = nullptr;
    GestureReceiver Events{*this};
    ClassMouseState MouseStateObj{Events};

    int32_t DragMode = DragModeIdle;
    int16_t DragShift = 0;
    int16_t GrabOffsetX = 0;
    int16_t GrabOffsetY = 0;
    int32_t DragStartX = 0;
    int32_t DragStartY = 0;
    int32_t DragEndX = 0;
    int32_t DragEndY = 0;
    int16_t DragVertexIndex = 0;
    int16_t DragCircleIndex = 0;
    bool DragJustEnded = false;
    bool HandlerDisabled = false;
};
