#pragma once

#include "draw/DisplayParticipant.h"
#include "model/ClassFlagHandler.h"
#include "model/PaverRecord.h"
#include "platform/Platform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CentreFillWindow;
class CentreFillWindowControl;
class ClassCentreFill;
class ClassPaverColour;
class ClassTheProblem;
class ClassThePerimeter;

namespace platform {
class Dialogs;
class EventPump;
class ProgressBar;
} // namespace platform

// How a replace of the highlighted pavers ended. The numbers are fixed.
enum ReplaceResult : int32_t
{
    ReplaceDone = 0,    // accepted, cancelled at the question, or nothing highlighted
    ReplaceRefused = 1, // the group cannot be replaced, or the user declined the large area
    ReplaceStopped = 2  // the user stopped the fill
};

// The placed-paver layout of the design in use. Records keep the order in which they were appended,
// and that order is the drawing order: later records are drawn over earlier ones.
//
// Counts and 1-based positions are handed out as 16-bit numbers, so no list may hold more than
// ListCapacity records; an append that would go past it is refused and changes nothing.
class ClassTheSolution : public UndoParticipant, public SolutionDrawing
{
public:
    static constexpr int32_t ListCapacity = 32767;

    explicit ClassTheSolution(ClassTheProblem& currentProblem);
    ClassTheSolution(const ClassTheSolution&) = delete;
    ClassTheSolution& operator=(const ClassTheSolution&) = delete;

    ClassFlagHandler FlagHandler;

    // The main drawing surface and its colours; until they are attached the layout draws nothing.
    void AttachDisplay(DisplayHost* display, ClassPaverColour* paverColour);
    DisplayHost* GetDisplay() const { return TheDisplay; }
    ClassPaverColour* GetPaverColour() const { return PaverColour; }
    // The perimeter knows the joint allowance the size estimates count; until it is attached they
    // answer 0.
    void AttachPerimeter(const ClassThePerimeter* perimeter) { ThePerimeter = perimeter; }
    // The message boxes of the edits and the turns the long removals give the event loop. Until the
    // platform is attached a refusal still refuses, only silently, and the removals run straight
    // through.
    void AttachPlatform(const platform::Platform& platform);
    // The status panel's progress bar, which the overlap members move as they go; null detaches.
    void AttachProgressBar(platform::ProgressBar* progressBar) { TheProgressBar = progressBar; }
    // The fill progress window the replace draws its fills in, and the handle it opens, places and
    // closes it by. Either may be null: without a window the fills are not seen, without the handle
    // the window is left as the replace found it.
    void AttachCentreFillWindow(CentreFillWindow* window, CentreFillWindowControl* control);
    // The program's thin-client switch, read at every replace; until it is attached the replace draws
    // as it fills.
    void AttachThinClientMode(const bool* thinClientMode) { ThinClientMode = thinClientMode; }
    // Run after every drawing of the layout, so that the status panel's counts follow the picture;
    // an empty function detaches.
    void AttachStatusRefresh(std::function<void()> refresh) { StatusRefresh = std::move(refresh); }

    // Empties the layout, the clipboard and both backups and clears the stop flag; always false.
    bool NewSolution();

    // Window positions arrive as whatever the windows or the saved settings hold; a value that does
    // not fit in 32 bits keeps the position stored before.
    void WriteCentreFillWindowCoords(double Top, double Left);
    int32_t GetCentreFillWindowCoordTop() const;
    int32_t GetCentreFillWindowCoordleft() const;
    void WriteColorKeyWindowCoords(double Top, double Left);
    int32_t GetColorKeyWindowCoordTop() const;
    int32_t GetColorKeyWindowCoordleft() const;

    // The perimeter grid's width and height in millimetres; 0 while the definition is incomplete or
    // when the grid would not fit 16 bits.
    int16_t GetMaxWidth() const;
    int16_t GetMaxHeight() const;

    // A nudge moves the highlighted field pavers one step of the selected sizes' highest common
    // factor and brings them to the front. A block that would leave the grid is refused with a
    // message and nothing moves. With nothing highlighted nothing moves, but the removed records a
    // design file brought in are compacted away all the same. True when the pavers moved.
    bool NudgeHighlightedPaversRight();
    bool NudgeHighlightedPaversLeft();
    bool NudgeHighlightedPaversUp();
    bool NudgeHighlightedPaversDown();

    // Highlights every present field paver that overlaps another and answers the number of
    // overlapping ordered pairs, so each pair counts twice and the answer is 0 exactly when nothing
    // overlaps. Stacked copies of a large layout hold more pairs than 16 bits can count. This and the
    // two removals run the progress bar along their walk and put it back at its start at the end.
    int32_t CountAndHighlightAllOverlappingPavers();
    // Walking from the front, each present field paver removes the present field pavers behind it that
    // it overlaps; a removed paver removes nothing. Answers how many were removed.
    int16_t DeleteAllOverlappingPaversAtBack();
    // The same walk from the back: each present field paver removes those in front of it.
    int16_t DeleteAllOverlappingPaversInFront();

    void BackupCurrentList();
    void RestoreCurrentListBackup();
    void ClearCurrentListBackup();
    // True unless the list holds exactly the records of the current-list backup, in the same order.
    bool DiffersFromCurrentListBackup() const;
    void BackupSolution();
    void RestoreSolution();

    // Copy and cut put the highlighted field pavers on the clipboard, moved so that their smallest X
    // and smallest Y are 0; cut also removes them from the layout. With nothing highlighted the
    // clipboard ends empty and the answer is false.
    bool CopyOperation();
    bool CutOperation();
    bool IsCutCopyPasteListEmpty() const;
    int32_t CountCopyPasteList() const;
    // Appends the clipboard as highlighted field pavers with its corner at (X, Y); the clipboard stays
    // as it is. The caller checks that the block fits the grid. A paste that would take the layout
    // past its capacity is refused with a message and changes nothing. Always false.
    bool PasteOperation(int32_t X, int32_t Y);
    // The far edges of the clipboard's block; (0, 0) when the clipboard is empty.
    void GetCopyPasteListDimensions(int32_t& MaxW, int32_t& MaxH) const;
    // Exchanges two highlighted pavers of one column with equal widths, or of one row with equal
    // heights, keeping the pair's outer edges: 0 swapped, 1 not exactly two highlighted, 2 not
    // aligned for a swap.
    int32_t SwapOperation();
    // Clears every highlight and redraws the whole picture.
    void EscapePressed();

    void setState(int32_t NewState);
    int32_t getState() const;

    // Removes the highlighted present field pavers; answers how many.
    int16_t DeleteHighlightedPavers();
    // Removes the first record of any kind with this top-left corner; true when there was one.
    bool DeletePaver(int32_t X, int32_t Y);
    // Brings back the removed records of any kind that share an area with the box; answers how many.
    int16_t UnDeletePaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    // Records of any kind and state that share an area with the box.
    int16_t CountPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend) const;

    static void PlaceCoordsInCorrectOrder(int32_t& Xs, int32_t& Ys, int32_t& Xe, int32_t& Ye);
    // Brings back the removed records that are highlighted; answers how many.
    int16_t UnDeleteHighlightedPavers();

    // Selection. Unless the layout is solved these answer 0 or false and change nothing. A paver of
    // the same size as (W, H) is one of W x H or H x W. The point tests of a click leave out a
    // paver's top edge, so a point on the line between a paver and the one below it belongs to the
    // upper one.

    // Field pavers that share an area with the box join the selection (or are toggled); answers how
    // many are in the box, highlighted before or not.
    int16_t HighlightPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    int16_t InvertHighlightPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    // The field paver on top at the point is highlighted (or toggled).
    bool HighlightPaver(int32_t X, int32_t Y);
    bool InvertHighlightPaver(int32_t X, int32_t Y);
    // The first highlighted record of any kind at the point is cleared.
    bool ClearHighlightedPaver(int32_t X, int32_t Y);
    bool IsPaverHighlighted(int32_t X, int32_t Y) const;
    bool IsPaverPresent(int32_t X, int32_t Y) const;
    // The record on top at the point, every edge included, whatever its kind; the outputs are left
    // as they were when nothing is there.
    bool GetPaverSize(int32_t X, int32_t Y, int32_t& ActualPaverX, int32_t& ActualPaverY, int16_t& Width,
                      int16_t& Height, int32_t& DisplayState, int32_t& DeletedState,
                      int32_t& PerimeterState) const;
    // The same record whole; nothing when no record is there.
    std::optional<PaverRecord> GetPaverAt(int32_t X, int32_t Y) const;
    // Clears the highlight of every record; answers how many were highlighted.
    int16_t ClearAllHighlightedPavers();
    // Highlights every field paver; answers how many there are.
    int16_t HighlightAllPavers();
    int16_t CountAllHighlightedPavers() const;
    // Only the highlighted field pavers of the same size stay highlighted; answers how many were
    // cleared.
    int16_t ClearAllHighlightedPaversNotMatching(int16_t W, int16_t H);
    // Exactly the field pavers of the same size end highlighted; answers how many.
    int16_t HighlightPaversMatching(int16_t W, int16_t H);
    // Highlighted records of any kind of the same size.
    int16_t CountSpecificHighlightedPaver(int16_t W, int16_t H) const;
    // Draws where the highlighted field pavers would land with the block's corner closest to the
    // origin at the point, each as a rubber band; a paver that would leave the grid is not drawn.
    void Draw_OutlineOfHighlightedPavers(int32_t PaverSpaceX, int32_t PaverSpaceY);

    // Replaces the highlighted field pavers by a fresh random fill of the selected sizes over exactly the
    // same ground, and asks the user whether to keep it, to try another or to give up. It takes its own
    // undo step before it changes anything, so Undo brings back the layout however the replace ended.
    // Every ending but acceptance leaves the layout as it was; accepted pavers arrive highlighted at
    // the end of the list. The caller clears the stop flag first and redraws afterwards.
    ReplaceResult ReplaceHighlightedPavers();
    // The smallest X and the smallest Y of the highlighted records of any kind, each by itself;
    // (0, 0) when nothing is highlighted.
    void GetHighlightedXYClosestToOrigin(int32_t& X, int32_t& Y) const;

    // Places the highlighted block with its corner closest to the origin at the point. Highlighted
    // records of any kind move; the field pavers among them come to the front. A block that would
    // leave the grid is refused (false) and nothing moves. The list as it was before a move stays in
    // the current-list backup.
    bool MoveAllHighlightedPavers(int32_t PaverX, int32_t PaverY);

    // Every field paver in list order, so a later paver shows over an earlier one, each in the colour
    // of its present and highlighted states. Other kinds are the perimeter's to draw.
    void DrawSolution() override;
    std::size_t DrawSolutionFrom(std::size_t first) override;

    // The design-file reader's append. Note the order: DispState before MoveState, the reverse of
    // GetNextPaver's outputs.
    bool AddNewUserDefinedPaver(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DeleState,
                                int32_t DispState, int32_t MoveState, int32_t PerimState);
    bool AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    bool AddNewUserDefinedPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    // Covers every free grid cell whose corner lies in the box with a user-defined perimeter
    // record; always false.
    bool AddUserDefinedPerimeterPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    bool AddNewPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    bool AddNewHighlightedPaver(int32_t X, int32_t Y, int16_t W, int16_t H);

    void GotoFirstPaver();
    bool GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height, int32_t& Deleted,
                      int32_t& Moveable, int32_t& Display, int32_t& Perimeter);
    int16_t GetPaverCount() const;
    // Field pavers of this size in either orientation, whatever the state.
    int32_t getWHPaverCount(int16_t Width, int16_t Height) const;
    // Only the present ones of those: what a printed plan shows, without the removed pavers a design
    // file may hold.
    int16_t CountPresentFieldPavers(int16_t Width, int16_t Height) const;
    // The field pavers of each size, either way round, in one pass: (shorter side, longer side) and
    // the count, in the order the sizes first appear.
    struct SizeCount
    {
        std::pair<int16_t, int16_t> Size;
        int32_t Count = 0;
    };
    std::vector<SizeCount> CountFieldPaversOfEachSize() const;
    int16_t GetNotPerimeterPaverCount() const;

    // True when Count more records fit the layout; otherwise the user is told that the design is
    // full, and the caller adds nothing.
    bool CheckRoomForPavers(int32_t Count);

    // Moves the point to the nearest crossing of the grid of the selected sizes' highest common factor,
    // halves to even. Without a complete definition there is no such grid, and a point whose snapped
    // place would not fit 32 bits has none either: then the point is left as it was.
    void SnapToHCFGrid(int32_t& X, int32_t& Y) const;
    // True when a record of any kind but the centre fill's dummy frame, removed or not, shares an area
    // with the rectangle. Answers in any state.
    bool TestForPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const;

    // The finished size of the paved area, joints included, from the grid alone; 0 without a layout.
    int32_t GetEstimatedWidth() const;
    int32_t GetEstimatedHeight() const;
    // The size as the present pavers along the top edge (or the left edge) add up, with a real joint
    // between every two; 0 without a layout or without pavers there.
    int32_t GetEstimatedWidthAlongTopLine() const;
    int32_t GetEstimatedHeightAlongLeftSide() const;

    bool IsBackupListEmpty() const;

    // Slots outside 0..UndoDepth-1 are ignored.
    void PushUndo(int32_t Index) override;
    void PopUndo(int32_t Index) override;

    // The records, the state, the clipboard, both backups and the flags: what a design file that
    // fails part way puts back.
    struct Snapshot
    {
        std::vector<PaverRecord> List;
        int32_t ReadIndex = 1;
        int32_t State = SolutionStateEmpty;
        std::vector<PaverRecord> SolutionBackup;
        std::vector<PaverRecord> CurrentListBackup;
        std::vector<PaverRecord> CutCopyPasteList;
        ClassFlagHandler Flags;
    };
    Snapshot TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& snapshot);

private:
    struct SolutionUndoSlot
    {
        std::vector<PaverRecord> List;
        int32_t State = SolutionStateEmpty;
    };

    bool Append(const PaverRecord& record);
    bool NudgeHighlightedPavers(int32_t directionX, int32_t directionY);
    // The smallest X and the smallest Y of the highlighted records of any kind, each by itself;
    // (0, 0) when nothing is highlighted.
    void HighlightedCornerClosestToOrigin(int32_t& X, int32_t& Y) const;
    // The area the highlighted records of any kind cover between them, overlaps counted twice.
    double GetHighlightedPaversArea() const;
    bool CopyHighlightedToClipboard(bool removeFromLayout);
    // The highlighted field pavers, already at their new places, come to the end of the list in their
    // order as fresh present highlighted pavers; the removed records are compacted away.
    void BringHighlightedFieldPaversToFront();
    int16_t DeleteOverlappingPavers(bool frontPaversStay);
    void ShowOverlapProgress(std::size_t count, std::size_t step);
    void EndOverlapProgress();
    void GiveEventLoopATurn();

    // The replace works on the layout list itself, cut down to the highlighted pavers and the pavers
    // that share an edge with them (the block), moved to the origin and framed; the full layout waits in
    // the current-list backup.

    // Cuts the list down to the block, moves its corner to (0, 0) and stretches the neighbours towards
    // the block's outer edges. Answers where the block's corner was; nothing when the block is too
    // large for a frame whose sizes fit 16 bits.
    std::optional<std::pair<int32_t, int32_t>> KeepHighlightedAndTouchingPavers();
    // Stretches every neighbour whose open side faces a record across an empty gap; false when some
    // open side could not be closed.
    bool CloseGapsAroundHighlightedPavers();
    bool ClosePaverGapAbove(std::size_t i);
    bool ClosePaverGapRight(std::size_t i);
    bool ClosePaverGapBelow(std::size_t i);
    bool ClosePaverGapLeft(std::size_t i);
    // A present record shares an area with the rectangle. The sizes are wider than a paver's, so a
    // stretch can be tested before it is known to fit.
    bool IsAnyPaverInArea(int32_t X, int32_t Y, int32_t W, int32_t H) const;
    int32_t GetMaxRightOfAllPavers() const;
    int32_t GetMaxBottomOfAllPavers() const;
    void GetMinXYOfAllPavers(int32_t& X, int32_t& Y) const;
    void OffsetAllPavers(int32_t dX, int32_t dY);
    // Record j lies against the named side of record i over a stretch of positive length.
    bool IsPaverTouchingTop(std::size_t i, std::size_t j) const;
    bool IsPaverTouchingBottom(std::size_t i, std::size_t j) const;
    bool IsPaverTouchingRight(std::size_t i, std::size_t j) const;
    bool IsPaverTouchingLeft(std::size_t i, std::size_t j) const;
    bool IsTouchedOnSide(std::size_t i,
                         bool (ClassTheSolution::*touching)(std::size_t, std::size_t) const) const;

    // The fill passes over the framed block, from the first fill to the user's last answer. The offset
    // takes a point of the block back to where it lies in the layout.
    ReplaceResult FillBlockUntilAnswered(int32_t OffsetX, int32_t OffsetY);
    // True when the engine could never place a paver in the block as it stands.
    bool IsFillStuckAtOnce(ClassCentreFill& engine);
    ReplaceResult AcceptFill(ClassCentreFill& engine, int32_t OffsetX, int32_t OffsetY);
    ReplaceResult RefuseReplace();
    void PlaceFillWindow();
    void ShowWorkingInFillWindow();
    void HideFillWindow();
    bool IsThinClient() const { return ThinClientMode != nullptr && *ThinClientMode; }

    int32_t EstimatedSide(bool across) const;
    int32_t EstimatedAlongEdge(bool alongTop) const;
    void SetColourOfPaver(const PaverRecord& record, int32_t family);
    // Every removal marks records first and compacts once at the end, keeping the order of the rest.
    void PurgeRemovedPavers();

    // Not const: the highest common factor is found by walking the definition's own read cursor.
    ClassTheProblem& CurrentProblem;
    DisplayHost* TheDisplay = nullptr;
    ClassPaverColour* PaverColour = nullptr;
    const ClassThePerimeter* ThePerimeter = nullptr;
    platform::Dialogs* TheDialogs = nullptr;
    platform::EventPump* Events = nullptr;
    platform::ProgressBar* TheProgressBar = nullptr;
    // The whole bundle, which a replace hands to its centre fill.
    std::optional<platform::Platform> ThePlatform;
    CentreFillWindow* FillWindow = nullptr;
    CentreFillWindowControl* FillWindowControl = nullptr;
    const bool* ThinClientMode = nullptr;
    std::function<void()> StatusRefresh;

    std::vector<PaverRecord> PaverList;
    std::vector<PaverRecord> SolutionBackup;
    std::vector<PaverRecord> CurrentListBackup;
    std::vector<PaverRecord> CutCopyPasteList;
    // 1-based; kept wider than the counts so that stepping past a full list cannot overflow.
    int32_t ReadIndex = 1;
    int32_t State = SolutionStateEmpty;
    int32_t CentreFillWindowTop = 0;
    int32_t CentreFillWindowLeft = 0;
    int32_t ColorKeyWindowTop = 0;
    int32_t ColorKeyWindowLeft = 0;
    std::array<SolutionUndoSlot, UndoDepth> UndoSlots;
};
