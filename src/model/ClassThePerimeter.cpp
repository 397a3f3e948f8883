/*
 * Keeps the list of paver records for the perimeter: a four-block frame built around the grid,
 * plus user-defined pavers of one grid cell each. Box and circle edits toggle these cells, and
 * every few columns they hand control to the event loop and redraw. Two structures are derived
 * from the list and dropped when it changes: a corner index, rebuilt on the next lookup, and a
 * fill map. Undo slots and snapshots copy the list and state, and pass the same call on to
 * Boundary so both restore together. Drawing and the colour flags need a display attached through
 * AttachDisplay first.
 */
#include "model/ClassThePerimeter.h"

#include "common/Rounding.h"
#include "draw/ClassPaverColour.h"
#include "model/ClassCartesian.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassTheProblem.h"
#include "model/GridConstants.h"
#include "model/PerimeterCells.h"
#include "platform/BusyIndicator.h"
#include "platform/EventPump.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

using common::FitsInt16;
using common::FitsInt32;
using model::CellIndexOf;
using model::RunningGuard;

namespace {

// DeleState 1 marks a live record; PurgeDeletedPerimeterPavers drops the records set to 0.
PaverRecord MakeRecord(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t kind)
{
    PaverRecord record;
    record.X = X;
    record.Y = Y;
    record.Width = W;
    record.Height = H;
    record.DeleState = 1;
    record.PerimState = kind;
    return record;
}

} // namespace

// No display is attached here, so Redraw and DrawPerimeter do nothing until AttachDisplay supplies
// one.
ClassThePerimeter::ClassThePerimeter(const platform::Platform& platform, ClassTheProblem& currentProblem,
                                     ClassFlagHandler& flags, const bool& thinClientMode)
    : Boundary(*this, currentProblem), ThePlatform(platform), CurrentProblem(currentProblem), Flags(flags),
      ThinClientMode(thinClientMode)
{
}

// Either pointer may be null; every use of them below checks first.
void ClassThePerimeter::AttachDisplay(DisplayHost* display, ClassPaverColour* paverColour)
{
    TheDisplay = display;
    PaverColour = paverColour;
}

int32_t ClassThePerimeter::getState() const
{
    return State;
}

int16_t ClassThePerimeter::GetAllowancePerPaverGap() const
{
    return AllowancePerPaverGap;
}

// Both derived structures are dropped before the frame is rebuilt, so the corner index is made
// again from the new list on its next lookup. Answers false in every case.
bool ClassThePerimeter::NewPerimeter()
{
    PaverList.clear();
    DiscardCornerIndex();
    DiscardFillMap();
    BuildPerimeter();
    // Set even when Build4BlockPerimeter refuses the frame, leaving a built perimeter with an
    // empty list.
    State = PerimeterBuilt;
    if (PaverColour != nullptr) {
        PaverColour->SetShowUserDefinedPerimeterPavers(true);
        PaverColour->SetShowPerimeterGridLines(true);
    }
    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    Boundary.NewPerimeterNotification();
    return false;
}

// Records are marked and then erased in one pass rather than removed one at a time, so the corner
// index and fill map are dropped at most once.
void ClassThePerimeter::ClearAllUserDefinedPerimeterPavers()
{
    ThePlatform.Busy.StartBusy();
    // The boundaries only forget their cells: every excluded cell goes below in one pass.
    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(true);
    Boundary.ClearAllUserDefinedPerimeterPaversOnAllCircleBoundarys(true);
    for (PaverRecord& record : PaverList) {
        if (record.PerimState == PaverKindUserDefinedPerimeter) {
            record.DeleState = 0;
        }
    }
    PurgeDeletedPerimeterPavers();
    ThePlatform.Busy.StopBusy();
    Redraw();
}

// Example with frame thickness T and box (0,0) to (100,50): the top block goes at (0,-T), 100 by
// T; the bottom at (0,50), 100 by T; the left at (-T,-T), T by 50+2T; the right at (100,-T), T by
// 50+2T. Every size and corner is checked before anything is added, so the frame is never partly
// built. Answers false in every case.
bool ClassThePerimeter::Build4BlockPerimeter(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye)
{
    const int64_t w = static_cast<int64_t>(Xe) - Xs;
    const int64_t h = static_cast<int64_t>(Ye) - Ys;
    const int64_t sideHeight = h + 2 * FrameThickness;
    const int64_t top = static_cast<int64_t>(Ys) - FrameThickness;
    const int64_t left = static_cast<int64_t>(Xs) - FrameThickness;
    const bool fits =
        FitsInt16(w) && FitsInt16(h) && FitsInt16(sideHeight) && FitsInt32(top) && FitsInt32(left);
    // Four free places are made sure of here, so none of the four appends below can fail.
    if (!fits || static_cast<int32_t>(PaverList.size()) + 4 > ListCapacity) {
        return false;
    }
    const auto width = static_cast<int16_t>(w);
    const auto side = static_cast<int16_t>(sideHeight);
    const auto edgeTop = static_cast<int32_t>(top);
    // The side blocks cover the corners; top and bottom span the inner width only.
    AddNewPerimeterPaver(Xs, edgeTop, width, FrameThickness);
    AddNewPerimeterPaver(Xs, Ye, width, FrameThickness);
    AddNewPerimeterPaver(static_cast<int32_t>(left), edgeTop, FrameThickness, side);
    AddNewPerimeterPaver(Xe, edgeTop, FrameThickness, side);
    // The inner size, without the frame.
    MaxWidth = static_cast<int32_t>(w);
    MaxHeight = static_cast<int32_t>(h);
    return false;
}

int32_t ClassThePerimeter::GetMaxWidth() const
{
    return MaxWidth;
}

int32_t ClassThePerimeter::GetMaxHeight() const
{
    return MaxHeight;
}

int32_t ClassThePerimeter::GetEstimatedWidth() const
{
    return EstimatedSide(true);
}

int32_t ClassThePerimeter::GetEstimatedHeight() const
{
    return EstimatedSide(false);
}

// Example: five stones across, each 200 wide, with a gap allowance of 3, give 5 * 200 + 4 * 3 =
// 1012. The count is checked below because a count of 0 would otherwise give a negative joint term
// of -3.
int32_t ClassThePerimeter::EstimatedSide(bool across) const
{
    if (State != PerimeterBuilt) {
        return 0;
    }
    int16_t width = 0;
    int16_t height = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!CurrentProblem.GetPerimeterPaverDescription(width, height, hCount, vCount)) {
        return 0;
    }
    // The stone as sold, with a joint between every two.
    ClassCatalogToPatch().Patch2Catalog(CurrentProblem.GetFamily(), width, height);
    const int32_t count = across ? hCount : vCount;
    const int32_t side = across ? width : height;
    if (count < 1) {
        return 0;
    }
    return count * side + (count - 1) * AllowancePerPaverGap;
}

// When the problem has no description, ReadGrid gives all zeros, and the frame becomes four blocks
// around an empty rectangle at the origin.
void ClassThePerimeter::BuildPerimeter()
{
    const GridDescription grid = ReadGrid();
    // A grid too wide for the frame's 16-bit sizes is refused by Build4BlockPerimeter.
    Build4BlockPerimeter(0, 0, grid.CellWidth * grid.HCount, grid.CellHeight * grid.VCount);
}

// Only an exact corner matches, not a point inside a paver. Where several records share the
// corner, the kind reported is that of the earliest one in the list.
bool ClassThePerimeter::IsPaverPresent(int32_t X, int32_t Y, int32_t& PerimeterState) const
{
    if (State != PerimeterBuilt) {
        return false;
    }
    const CornerSlot* corner = FindCorner(X, Y);
    if (corner == nullptr) {
        return false;
    }
    PerimeterState = corner->FirstKind;
    return true;
}

// The point is brought to its cell's corner and then compared with the first and last rows and
// columns. For a cell width of 10 and five columns, lastX is 40, so a point in cell column 0 or 4
// is on the border. A point beyond the grid is not on the border unless its row is.
bool ClassThePerimeter::isCoordinateOnBorderOfPerimeterGrid(int32_t X, int32_t Y) const
{
    if (State != PerimeterBuilt) {
        return false;
    }
    const GridDescription grid = ReadGrid();
    if (grid.CellWidth < 1 || grid.CellHeight < 1) {
        return false;
    }
    const int64_t x = CellIndexOf(X, grid.CellWidth) * grid.CellWidth;
    const int64_t y = CellIndexOf(Y, grid.CellHeight) * grid.CellHeight;
    const int64_t lastX = static_cast<int64_t>(grid.HCount - 1) * grid.CellWidth;
    const int64_t lastY = static_cast<int64_t>(grid.VCount - 1) * grid.CellHeight;
    return x == 0 || x == lastX || y == 0 || y == lastY;
}

// The first record in list order wins. Left, right and bottom edges count as inside, but a point
// on a record's top edge does not.
bool ClassThePerimeter::GetPaverSize(int32_t X, int32_t Y, int16_t& Width, int16_t& Height) const
{
    if (State != PerimeterBuilt) {
        return false;
    }
    for (const PaverRecord& record : PaverList) {
        const int64_t right = static_cast<int64_t>(record.X) + record.Width;
        const int64_t bottom = static_cast<int64_t>(record.Y) + record.Height;
        if (record.X <= X && X <= right && record.Y < Y && Y <= bottom) {
            Width = record.Width;
            Height = record.Height;
            return true;
        }
    }
    return false;
}

bool ClassThePerimeter::AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, PaverKindPerimeter));
}

bool ClassThePerimeter::AddNewUserDefinedPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, PaverKindUserDefinedPerimeter));
}

bool ClassThePerimeter::AddUserDefinedPerimeterPaversInBox(int32_t xstart, int32_t ystart, int32_t xend,
                                                           int32_t yend)
{
    // The flag stays set while the edit hands control to the event loop, so an edit delivered
    // meanwhile is refused instead of running inside this one.
    if (LongEditRunning) {
        return false;
    }
    const GridDescription grid = ReadGrid();
    if (!HasCells(grid)) {
        return false;
    }
    // A box dragged in any direction covers the same cells.
    SortBoxCorners(xstart, ystart, xend, yend);
    // Only the part of the box that lies on the grid is toggled: cells beyond it are no place to pave.
    const int64_t firstColumn = std::max<int64_t>(CellIndexOf(xstart, grid.CellWidth), 0);
    const int64_t lastColumn = std::min<int64_t>(CellIndexOf(xend, grid.CellWidth), grid.HCount - 1);
    const int64_t firstRow = std::max<int64_t>(CellIndexOf(ystart, grid.CellHeight), 0);
    const int64_t lastRow = std::min<int64_t>(CellIndexOf(yend, grid.CellHeight), grid.VCount - 1);
    // Example: for a cell width of 10 and five columns, a box whose x runs from cell index -3 to
    // cell index 2 is clipped to columns 0 through 2; a box lying wholly off the grid leaves first
    // above last and changes nothing.
    if (firstColumn > lastColumn || firstRow > lastRow) {
        return false;
    }

    RunningGuard guard(LongEditRunning);
    int32_t columnsSinceYield = 0;
    for (int64_t column = firstColumn; column <= lastColumn; ++column) {
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            // ToggleCell fails only when the list is full. The edit stops there, and the cells
            // already toggled stay toggled.
            if (!ToggleCell(static_cast<int32_t>(column * grid.CellWidth),
                            static_cast<int32_t>(row * grid.CellHeight), grid)) {
                return false;
            }
        }
        AfterToggledColumn(columnsSinceYield);
    }
    return false;
}

// The radius is the distance from the start point to the end point. A cell inside the bounding
// square, clipped to the grid, is toggled only if all four of its corners lie strictly inside the
// circle.
bool ClassThePerimeter::AddUserDefinedPerimeterPaversInCircle(int32_t xstart, int32_t ystart, int32_t xend,
                                                              int32_t yend)
{
    if (LongEditRunning) {
        return false;
    }
    const GridDescription grid = ReadGrid();
    if (!HasCells(grid)) {
        return false;
    }
    const ClassCartesian geometry;
    const auto cx = static_cast<float>(xstart);
    const auto cy = static_cast<float>(ystart);
    const float radius = geometry.DetermineLength(cx, cy, static_cast<float>(xend), static_cast<float>(yend));
    const int64_t firstColumn =
        std::max<int64_t>(CellIndexOf(static_cast<double>(cx) - radius, grid.CellWidth), 0);
    const int64_t lastColumn =
        std::min<int64_t>(CellIndexOf(static_cast<double>(cx) + radius, grid.CellWidth), grid.HCount - 1);
    const int64_t firstRow =
        std::max<int64_t>(CellIndexOf(static_cast<double>(cy) - radius, grid.CellHeight), 0);
    const int64_t lastRow =
        std::min<int64_t>(CellIndexOf(static_cast<double>(cy) + radius, grid.CellHeight), grid.VCount - 1);
    if (firstColumn > lastColumn || firstRow > lastRow) {
        return false;
    }

    const auto isInside = [&](int64_t x, int64_t y) {
        return geometry.DetermineLength(static_cast<float>(x), static_cast<float>(y), cx, cy) < radius;
    };
    RunningGuard guard(LongEditRunning);
    int32_t columnsSinceYield = 0;
    for (int64_t column = firstColumn; column <= lastColumn; ++column) {
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            const int64_t x = column * grid.CellWidth;
            const int64_t y = row * grid.CellHeight;
            const int64_t right = x + grid.CellWidth;
            const int64_t bottom = y + grid.CellHeight;
            // Example: centre (50,50), end (50,80), radius 30. The cell from (40,40) to (50,50)
            // has corners at distances of about 14.1, 10, 0 and 10, so it is toggled. The cell
            // from (70,40) to (80,50) has its corner (80,50) at exactly 30, which is not below the
            // radius, so it is skipped.
            if (isInside(x, y) && isInside(right, y) && isInside(right, bottom) && isInside(x, bottom) &&
                !ToggleCell(static_cast<int32_t>(x), static_cast<int32_t>(y), grid)) {
                return false;
            }
        }
        AfterToggledColumn(columnsSinceYield);
    }
    return false;
}

// The read cursor counts from 1; GetNextPaver reads the record at ReadIndex - 1 and then advances.
void ClassThePerimeter::GotoFirstPaver()
{
    ReadIndex = 1;
}

int16_t ClassThePerimeter::GetPaverCount() const
{
    return static_cast<int16_t>(PaverList.size());
}

bool ClassThePerimeter::GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height,
                                     int32_t& Perimeter)
{
    // Past the end, or after changes that shortened the list, reading stops with false and the
    // outputs are left untouched.
    if (ReadIndex < 1 || ReadIndex > static_cast<int32_t>(PaverList.size())) {
        return false;
    }
    const PaverRecord& record = PaverList[static_cast<std::size_t>(ReadIndex - 1)];
    X = record.X;
    Y = record.Y;
    Width = record.Width;
    Height = record.Height;
    Perimeter = record.PerimState;
    ++ReadIndex;
    return true;
}

// Removes the earliest record of any kind at that exact corner. Being the first there, its removal
// may change the kind the index reports.
bool ClassThePerimeter::DeletePaver(int32_t X, int32_t Y)
{
    const auto found = std::find_if(PaverList.begin(), PaverList.end(), [X, Y](const PaverRecord& record) {
        return record.X == X && record.Y == Y;
    });
    if (found == PaverList.end()) {
        return false;
    }
    RemoveRecord(static_cast<std::size_t>(found - PaverList.begin()), true);
    return true;
}

// The search starts at the first record on the corner. The flag tells RemoveRecord whether the
// removed record was that first one. Example: if a frame record and then a user record share the
// corner, the user record goes, first is false, and the corner keeps reporting the frame kind.
bool ClassThePerimeter::DeleteUserDefinedPerimeterPaver(int32_t X, int32_t Y)
{
    if (State != PerimeterBuilt) {
        return false;
    }
    const auto atCorner = [X, Y](const PaverRecord& record) { return record.X == X && record.Y == Y; };
    const auto firstAtCorner = std::find_if(PaverList.begin(), PaverList.end(), atCorner);
    const auto found = std::find_if(firstAtCorner, PaverList.end(), [&atCorner](const PaverRecord& record) {
        return atCorner(record) && record.PerimState == PaverKindUserDefinedPerimeter;
    });
    if (found == PaverList.end()) {
        return false;
    }
    RemoveRecord(static_cast<std::size_t>(found - PaverList.begin()), found == firstAtCorner);
    return true;
}

// An index outside the slots is ignored, and then Boundary is not pushed either.
void ClassThePerimeter::PushUndo(int32_t Index)
{
    if (!IsUndoSlotIndex(Index)) {
        return;
    }
    PerimeterUndoSlot& slot = UndoSlots[static_cast<std::size_t>(Index)];
    slot.List = PaverList;
    slot.State = State;
    Boundary.PushUndo(Index);
}

// The slot is read, not emptied, so popping the same index twice restores the same list.
// ReadIndex, MaxWidth and MaxHeight keep their current values.
void ClassThePerimeter::PopUndo(int32_t Index)
{
    if (!IsUndoSlotIndex(Index)) {
        return;
    }
    const PerimeterUndoSlot& slot = UndoSlots[static_cast<std::size_t>(Index)];
    PaverList = slot.List;
    DiscardCornerIndex();
    State = slot.State;
    // The map described the list before the undo; a fill waiting on the event loop must not go on
    // with it.
    DiscardFillMap();
    Boundary.PopUndo(Index);
}

// With no colour object attached, both display flags are recorded as shown.
ClassThePerimeter::Snapshot ClassThePerimeter::TakeSnapshot() const
{
    Snapshot snapshot{PaverList, ReadIndex, State, MaxWidth, MaxHeight, true, true, Boundary.TakeSnapshot()};
    if (PaverColour != nullptr) {
        snapshot.ShowUserDefinedPerimeterPavers = PaverColour->DoWeShowUserDefinedPerimeterPavers();
        snapshot.ShowPerimeterGridLines = PaverColour->DoWeShowPerimeterGridLines();
    }
    return snapshot;
}

// Unlike PopUndo, this also restores the read cursor and the sizes. The colour flags are applied
// only when a colour object is attached.
void ClassThePerimeter::RestoreSnapshot(const Snapshot& snapshot)
{
    PaverList = snapshot.List;
    DiscardCornerIndex();
    DiscardFillMap();
    ReadIndex = snapshot.ReadIndex;
    State = snapshot.State;
    MaxWidth = snapshot.MaxWidth;
    MaxHeight = snapshot.MaxHeight;
    if (PaverColour != nullptr) {
        PaverColour->SetShowUserDefinedPerimeterPavers(snapshot.ShowUserDefinedPerimeterPavers);
        PaverColour->SetShowPerimeterGridLines(snapshot.ShowPerimeterGridLines);
    }
    Boundary.RestoreSnapshot(snapshot.Boundaries);
}

bool ClassThePerimeter::HasCells(const GridDescription& grid)
{
    return grid.CellWidth > 0 && grid.CellHeight > 0 && grid.HCount > 0 && grid.VCount > 0;
}

// On failure all four values are zero, which HasCells rejects and which the loops below run over
// zero times.
ClassThePerimeter::GridDescription ClassThePerimeter::ReadGrid() const
{
    int16_t width = 0;
    int16_t height = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!CurrentProblem.GetPerimeterPaverDescription(width, height, hCount, vCount)) {
        return {};
    }
    return {width, height, hCount, vCount};
}

void ClassThePerimeter::SortBoxCorners(int32_t& xstart, int32_t& ystart, int32_t& xend, int32_t& yend)
{
    if (xstart > xend) {
        std::swap(xstart, xend);
    }
    if (ystart > yend) {
        std::swap(ystart, yend);
    }
}

// A record of any kind at the cell's corner is removed; otherwise a one-cell user-defined paver is
// added. Answers false only when the list is full.
bool ClassThePerimeter::ToggleCell(int32_t x, int32_t y, const GridDescription& grid)
{
    int32_t kind = 0;
    if (IsPaverPresent(x, y, kind)) {
        DeletePaver(x, y);
        return true;
    }
    return AddNewUserDefinedPerimeterPaver(x, y, static_cast<int16_t>(grid.CellWidth),
                                           static_cast<int16_t>(grid.CellHeight));
}

// Every ColumnsPerYield columns, events are handled and the picture is redrawn, and the count
// starts again. Events handled here may change the list, which is why the fill map and corner
// index are kept up to date or dropped on every change.
void ClassThePerimeter::AfterToggledColumn(int32_t& columnsSinceYield)
{
    if (++columnsSinceYield < ColumnsPerYield) {
        return;
    }
    ThePlatform.Events.DoEvents();
    Redraw();
    columnsSinceYield = 0;
}

// At capacity the record is refused and nothing changes. Otherwise a valid corner index is updated
// in place instead of being rebuilt.
bool ClassThePerimeter::Append(const PaverRecord& record)
{
    if (static_cast<int32_t>(PaverList.size()) >= ListCapacity) {
        return false;
    }
    PaverList.push_back(record);
    IndexAppended(record);
    // A cell excluded while a fill waits on the event loop (a boundary placed meanwhile) stops it.
    if (FillMapValid && record.PerimState == PaverKindUserDefinedPerimeter) {
        SetFillMapCellExcluded(FillGrid.CellWidth, FillGrid.CellHeight, record.X, record.Y);
    }
    return true;
}

// Both derived structures are dropped only when something was actually erased.
void ClassThePerimeter::PurgeDeletedPerimeterPavers()
{
    // The map cannot tell what a freed cell holds now, so it is given up rather than left wrong.
    if (std::erase_if(PaverList, [](const PaverRecord& record) { return record.DeleState == 0; }) > 0) {
        DiscardCornerIndex();
        DiscardFillMap();
    }
}

// ---- the index of corners -----------------------------------------------------------------------

namespace {

// X fills the high 32 bits and Y the low 32, with negative values taken by their bit patterns, so
// every distinct corner gets a distinct key. For example, (1,2) gives 0x0000000100000002.
uint64_t CornerKey(int32_t X, int32_t Y)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(X)) << 32) | static_cast<uint32_t>(Y);
}

} // namespace

// Const, yet it may build the index on the first lookup after a change. The pointer stays good
// until that corner's entry is erased or the index is rebuilt.
const ClassThePerimeter::CornerSlot* ClassThePerimeter::FindCorner(int32_t X, int32_t Y) const
{
    if (!CornerIndexValid) {
        BuildCornerIndex();
    }
    const auto found = CornerIndex.find(CornerKey(X, Y));
    return found != CornerIndex.end() ? &found->second : nullptr;
}

// Each entry holds how many records share the corner and the kind of the earliest one. While the
// index is invalid nothing is recorded, because the rebuild will read the whole list.
void ClassThePerimeter::IndexAppended(const PaverRecord& record) const
{
    if (!CornerIndexValid) {
        return;
    }
    const auto [slot, added] =
        CornerIndex.try_emplace(CornerKey(record.X, record.Y), CornerSlot{1, record.PerimState});
    if (!added) {
        ++slot->second.Count; // an earlier record holds the corner and stays the one found
    }
}

void ClassThePerimeter::RemoveRecord(std::size_t position, bool first)
{
    // Copied before the erase, which would otherwise leave the reference pointing at the next
    // record.
    const PaverRecord record = PaverList[position];
    PaverList.erase(PaverList.begin() + static_cast<std::ptrdiff_t>(position));
    // The map cannot tell what a freed cell holds now, so it is given up rather than left wrong.
    DiscardFillMap();
    if (!CornerIndexValid) {
        return;
    }
    const auto slot = CornerIndex.find(CornerKey(record.X, record.Y));
    if (slot == CornerIndex.end()) {
        DiscardCornerIndex(); // cannot happen while the index follows the list; rebuilt if it does
        return;
    }
    // When the last record at the corner goes, its entry goes too, so FindCorner stops reporting a
    // paver there.
    if (--slot->second.Count == 0) {
        CornerIndex.erase(slot);
        return;
    }
    if (first) {
        // The next record at the corner, which now comes first, sits where the removed one was or
        // after it.
        const auto next = std::find_if(
            PaverList.begin() + static_cast<std::ptrdiff_t>(position), PaverList.end(),
            [&record](const PaverRecord& other) { return other.X == record.X && other.Y == record.Y; });
        // The count is still above zero here, so another record exists at the corner and the
        // search finds it. Example: with a frame record at place 2 and a user record at place 5,
        // removing place 2 finds the user record, now at place 4, and the corner reports the user
        // kind.
        slot->second.FirstKind = next->PerimState;
    }
}

// Only the flag is cleared; the old entries are thrown away when BuildCornerIndex next runs.
void ClassThePerimeter::DiscardCornerIndex()
{
    CornerIndexValid = false;
}

void ClassThePerimeter::BuildCornerIndex() const
{
    CornerIndex.clear();
    CornerIndex.reserve(PaverList.size());
    // The flag is set before the loop, because IndexAppended adds nothing while the index is
    // invalid.
    CornerIndexValid = true;
    for (const PaverRecord& record : PaverList) {
        IndexAppended(record);
    }
}

void ClassThePerimeter::Redraw()
{
    // Cleared, with the perimeter and the boundaries; the layout is not drawn while cells change.
    if (TheDisplay != nullptr) {
        TheDisplay->MasterDisplayDraw(true, true, false, true, false);
    }
}

void ClassThePerimeter::DrawPerimeter()
{
    if (State != PerimeterBuilt || TheDisplay == nullptr || PaverColour == nullptr) {
        return;
    }
    // Grid lines go first, so the pavers are painted over them. Each kind is drawn only when its
    // show flag is on.
    DrawPerimeterGridLines();
    for (const PaverRecord& record : PaverList) {
        if (record.PerimState == PaverKindPerimeter && PaverColour->DoWeShowPerimeterPavers()) {
            TheDisplay->SetPerimeterPaverColor();
            TheDisplay->DrawRawBlock(record.X, record.Y, record.Width, record.Height);
        } else if (record.PerimState == PaverKindUserDefinedPerimeter &&
                   PaverColour->DoWeShowUserDefinedPerimeterPavers()) {
            TheDisplay->SetUserDefinedPerimeterPaverColor();
            TheDisplay->DrawRawBlock(record.X, record.Y, record.Width, record.Height);
        }
    }
}

// Flattens everything that shapes the picture into numbers and appends them without clearing: the
// state, the display pointer's value, the flags, the colour (-1 with no colour object), the grid,
// the record count, and then five numbers per record. Answers true in every case.
bool ClassThePerimeter::DescribePicture(std::vector<int64_t>& description) const
{
    const GridDescription grid = ReadGrid();
    description.insert(description.end(),
                       {State, reinterpret_cast<std::intptr_t>(TheDisplay),
                        PaverColour != nullptr && PaverColour->DoWeShowPerimeterGridLines(),
                        PaverColour != nullptr && PaverColour->DoWeShowPerimeterPavers(),
                        PaverColour != nullptr && PaverColour->DoWeShowUserDefinedPerimeterPavers(),
                        PaverColour != nullptr ? int64_t{PaverColour->GetUserDefinedPerimeterColor()} : -1,
                        CurrentProblem.AllParametersDefinedOk(), grid.CellWidth, grid.CellHeight, grid.HCount,
                        grid.VCount, static_cast<int64_t>(PaverList.size())});
    for (const PaverRecord& record : PaverList) {
        description.insert(description.end(),
                           {record.X, record.Y, record.Width, record.Height, record.PerimState});
    }
    return true;
}

// Called only from DrawPerimeter, which has already checked that both pointers are present. The
// grid colour is set even when the lines are hidden. Squares are drawn row by row, HCount * VCount
// in all.
void ClassThePerimeter::DrawPerimeterGridLines()
{
    TheDisplay->SetPerimeterGridColor();
    if (!PaverColour->DoWeShowPerimeterGridLines() || !CurrentProblem.AllParametersDefinedOk()) {
        return;
    }
    const GridDescription grid = ReadGrid();
    for (int32_t row = 0; row < grid.VCount; ++row) {
        for (int32_t column = 0; column < grid.HCount; ++column) {
            TheDisplay->DrawGridSquare(column * grid.CellWidth, row * grid.CellHeight,
                                       static_cast<int16_t>(grid.CellWidth),
                                       static_cast<int16_t>(grid.CellHeight));
        }
    }
}
