#pragma once

#include "draw/DisplayParticipant.h"
#include "model/ClassBoundary.h"
#include "model/PaverRecord.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class ClassFlagHandler;
class ClassPaverColour;
class ClassTheProblem;

enum PerimeterBuildState : int32_t
{
    PerimeterNotBuilt = 0,
    PerimeterBuilt = 1
};

// The perimeter grid of the design in use: the four frame blocks round the grid of paver positions
// and every grid cell the user has taken out of the area to pave. The grid's shape is not stored
// here; it is asked of the design definition whenever it is needed, so it always follows the
// definition. It owns the boundaries drawn over the grid and hands its undo steps on to them.
//
// Records keep the order in which they were appended; a lookup by position answers the first record
// at that corner, found through an index of corners rather than a search of the list (a Run looks up
// every cell of the grid). Counts and 1-based positions are handed out as 16-bit numbers, so the
// list holds at most ListCapacity records; an append beyond that is refused and changes nothing.
class ClassThePerimeter : public UndoParticipant, public PerimeterDrawing
{
public:
    static constexpr int32_t ListCapacity = 32767;
    // The thickness of the frame blocks round the grid, in millimetres.
    static constexpr int16_t FrameThickness = 100;
    // The box and circle toggles give the event loop a turn after this many columns.
    static constexpr int32_t ColumnsPerYield = 10;

    // The flags learn of changes to the layout; thin-client mode (read whenever it matters) keeps
    // long fills from redrawing as they go.
    ClassThePerimeter(const platform::Platform& platform, ClassTheProblem& currentProblem,
                      ClassFlagHandler& flags, const bool& thinClientMode);
    ClassThePerimeter(const ClassThePerimeter&) = delete;
    ClassThePerimeter& operator=(const ClassThePerimeter&) = delete;

    ClassBoundary Boundary;

    // The main drawing surface and its colours; until they are attached nothing is drawn or redrawn.
    void AttachDisplay(DisplayHost* display, ClassPaverColour* paverColour);
    DisplayHost* GetDisplay() const { return TheDisplay; }
    ClassPaverColour* GetPaverColour() const { return PaverColour; }

    int32_t getState() const;
    int16_t GetAllowancePerPaverGap() const;
    // Frames the current grid afresh, with no excluded cells; the polygon forgets its recorded cells
    // and the snap tolerance follows the new grid. Always false.
    bool NewPerimeter();
    void ClearAllUserDefinedPerimeterPavers();
    // Always false. A rectangle whose frame blocks would not fit their 16-bit sizes gets no frame.
    bool Build4BlockPerimeter(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye);
    int32_t GetMaxWidth() const override;
    int32_t GetMaxHeight() const override;
    // The grid lines and the perimeter's records, as the display switches ask; nothing while the
    // perimeter is not built.
    void DrawPerimeter() override;
    bool DescribePicture(std::vector<int64_t>& description) const override;
    // The finished area in catalogue measure, joints included; 0 without a built perimeter or a
    // complete definition.
    int32_t GetEstimatedWidth() const;
    int32_t GetEstimatedHeight() const;
    void BuildPerimeter();

    // Lookups by position compare the corner exactly and stop at the first record, whatever its kind.
    bool IsPaverPresent(int32_t X, int32_t Y, int32_t& PerimeterState) const;
    bool isCoordinateOnBorderOfPerimeterGrid(int32_t X, int32_t Y) const;
    bool GetPaverSize(int32_t X, int32_t Y, int16_t& Width, int16_t& Height) const;

    // Both answer whether the record was appended.
    bool AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    bool AddNewUserDefinedPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H);

    // Toggle every grid cell of the box (both corner cells included), or every grid cell lying wholly
    // inside the circle round (xstart, ystart) through (xend, yend). Cells outside the grid are left
    // alone. The event loop gets a turn after every ColumnsPerYield columns; a toggle asked for
    // while another toggle or a fill is waiting on the event loop is refused. Always false.
    bool AddUserDefinedPerimeterPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    bool AddUserDefinedPerimeterPaversInCircle(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend);
    // True while a toggle, a flood fill or an inwards fill is under way (it may be waiting on the event
    // loop); one guard keeps all three from starting inside each other.
    bool isToggleRunning() const { return LongEditRunning; }

    // ---- boundary cells and flood fill ----------------------------------------------------------
    // The flood fill gives the event loop a turn whenever it enters a cell with this many visits
    // pending, modulo FillDepthPerYield.
    static constexpr int32_t FillDepthPerYield = 500;

    // The placings take no undo step: the command that changed the boundary took one before it did,
    // so that one Undo gives back the boundary and its cells together.

    // Excludes the cells along every edge of the polygon, the closing edge included, through the
    // polygon so that it records them. Nothing is placed unless the polygon is finished, nor for a
    // polygon without vertices.
    void PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
    void PlaceUserDefinedPerimeterPaversOnAllCirclesBoundary();
    // Excludes every grid cell with one to three of its corners within the circle's radius, through
    // the circle so that it records them. An index that names no circle does nothing.
    void PlaceUserDefinedPerimeterPaversOnCircleBoundary(int32_t CircleIndex);

    // The bracket round fills: busy display and a map of the grid's cells. Both do nothing while a
    // toggle or a fill is under way, which owns the bracket then.
    void PrepareForBoundaryFill();
    void EndOfBoundaryFill();
    // Fills the region of the cell holding the point with excluded cells, up to excluded cells and the
    // grid's edge (8-connected), taking one undo step. False, changing nothing, when the cell already
    // holds a record (with a message), when the point is off the grid or there is no grid, and while
    // another toggle or fill is under way. Without an open bracket the fill makes its own map.
    bool BoundaryFillUserDefinedPerimeterPaversFromXY(int32_t Xs, int32_t Ys);
    // The first outer cell that is not excluded: along the top and bottom rows, then down the left and
    // right columns.
    bool isAnyOuterEdgeNotUserDefinedPerimeterPavers(int16_t& HitX, int16_t& HitY) const;
    // Fills every region that touches the grid's border, one undo step per region, and says how many
    // unless told not to. Refused while another toggle or fill is under way; cut short, without a
    // message, when an undo or a change of the list pulls the map from under it.
    void BoundaryFillInwardsFromOuterEdge(bool blnSuppressMessageBoxPrompt);

    void GotoFirstPaver();
    int16_t GetPaverCount() const;
    bool GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height, int32_t& Perimeter);
    // Removes the first record at exactly this corner, whatever its kind.
    bool DeletePaver(int32_t X, int32_t Y);
    // Removes the first excluded cell at exactly this corner and never a frame block: how a boundary
    // gives its cells back. False, removing nothing, while the perimeter is not built.
    bool DeleteUserDefinedPerimeterPaver(int32_t X, int32_t Y);

    // Slots outside 0..UndoDepth-1 are ignored.
    void PushUndo(int32_t Index) override;
    void PopUndo(int32_t Index) override;

    // The records and the state, the frame's size, the boundaries, and the display switches a new
    // perimeter turns on: what a design file that fails part way puts back.
    struct Snapshot
    {
        std::vector<PaverRecord> List;
        int32_t ReadIndex = 1;
        int32_t State = PerimeterNotBuilt;
        int32_t MaxWidth = 0;
        int32_t MaxHeight = 0;
        bool ShowUserDefinedPerimeterPavers = true;
        bool ShowPerimeterGridLines = true;
        ClassBoundary::Snapshot Boundaries;
    };
    Snapshot TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& snapshot);

private:
    struct PerimeterUndoSlot
    {
        std::vector<PaverRecord> List;
        int32_t State = PerimeterNotBuilt;
    };

    // The grid's cell size and counts; all zero while the definition is incomplete.
    struct GridDescription
    {
        int32_t CellWidth = 0;
        int32_t CellHeight = 0;
        int32_t HCount = 0;
        int32_t VCount = 0;

        bool operator==(const GridDescription&) const = default;
    };

    // How a fill from a point went.
    enum class FillStart
    {
        Filled,
        OnRecord,  // the cell already holds a record
        OffTheGrid // no grid, or the point lies outside it
    };
    GridDescription ReadGrid() const;
    static bool HasCells(const GridDescription& grid);
    int32_t EstimatedSide(bool across) const;

    static void SortBoxCorners(int32_t& xstart, int32_t& ystart, int32_t& xend, int32_t& yend);
    // Deletes the cell's record when there is one, otherwise excludes the cell; false when the
    // exclusion was refused.
    bool ToggleCell(int32_t x, int32_t y, const GridDescription& grid);
    void AfterToggledColumn(int32_t& columnsSinceYield);
    bool Append(const PaverRecord& record);

    // The fill map: one value per grid cell, kept in step with the list while it is valid.
    void BuildFillMap();
    void DiscardFillMap();
    // Valid and still built for the grid in force.
    bool IsFillMapCurrent() const;
    // The element of the cell whose corner is (X, Y) (each quotient taken to the nearest whole
    // number), or nullptr off the map.
    int32_t* FillMapCell(int32_t W, int32_t H, int32_t X, int32_t Y);
    const int32_t* FillMapCell(int32_t W, int32_t H, int32_t X, int32_t Y) const;
    bool IsFillMapCellExcluded(int32_t W, int32_t H, int32_t X, int32_t Y) const;
    void SetFillMapCellExcluded(int32_t W, int32_t H, int32_t X, int32_t Y);
    // The depth-first visit of the region from (X, Y); the map must be current. Stops early when a
    // turn of the event loop leaves the map invalid.
    void BoundaryFillFromCell(int32_t X, int32_t Y);
    // The fill from a point without the refusal message; the caller holds the guard.
    FillStart FillFromPoint(int32_t Xs, int32_t Ys);
    void OpenFillBracket();
    void CloseFillBracket();
    void PurgeDeletedPerimeterPavers();
    // The index of corners, for lookups by position. It answers for the list as it is: an append or a
    // single removal updates it; anything else that changes the list drops it, and the next lookup
    // builds it afresh.
    struct CornerSlot;
    const CornerSlot* FindCorner(int32_t X, int32_t Y) const;
    void IndexAppended(const PaverRecord& record) const;
    // Takes out of the list the record at `position` and its count from the index; `first` says
    // whether no record before it shares its corner.
    void RemoveRecord(std::size_t position, bool first);
    void DiscardCornerIndex();
    void BuildCornerIndex() const;
    void Redraw();
    void DrawPerimeterGridLines();

    platform::Platform ThePlatform; // a bundle of references, cheap to keep by value
    ClassTheProblem& CurrentProblem;
    ClassFlagHandler& Flags;
    const bool& ThinClientMode;
    DisplayHost* TheDisplay = nullptr;
    ClassPaverColour* PaverColour = nullptr;

    std::vector<PaverRecord> PaverList;
    // 1-based; kept wider than the counts so that stepping past a full list cannot overflow.
    int32_t ReadIndex = 1;
    int32_t State = PerimeterNotBuilt;
    int32_t MaxWidth = 0;
    int32_t MaxHeight = 0;
    std::array<PerimeterUndoSlot, UndoDepth> UndoSlots;
    bool LongEditRunning = false;

    struct CornerSlot
    {
        int32_t Count = 0;     // the records at the corner
        int32_t FirstKind = 0; // the kind of the first of them in list order
    };
    // Keyed by the corner's X in the high half and Y in the low half.
    mutable std::unordered_map<uint64_t, CornerSlot> CornerIndex;
    mutable bool CornerIndexValid = false;

    // Indexed column + row x HCount of FillGrid; only the grid's own cells are held.
    std::vector<int32_t> FillMap;
    bool FillMapValid = false;
    GridDescription FillGrid;
    // The visits pending in the running flood fill.
    int32_t FillDepth = 0;
};
