#include "model/ClassThePerimeter.h"

#include "common/Rounding.h"
#include "draw/ClassPaverColour.h"
#include "model/BoundaryLineCells.h"
#include "model/ClassCartesian.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFlagHandler.h"
#include "model/ClassTheProblem.h"
#include "model/GridConstants.h"
#include "platform/BusyIndicator.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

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

bool FitsInt16(int64_t value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

bool FitsInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// The column (or row) of the cell holding a position: Int, so a position left of or above the grid
// belongs to a negative column.
int64_t CellIndexOf(double position, int32_t cellSize)
{
    return static_cast<int64_t>(common::IntFloor(position / cellSize));
}

// Keeps a toggle or a fill from every second caller while the first one waits on the event loop;
// released on every way out.
class RunningGuard
{
public:
    explicit RunningGuard(bool& running) : Running(running) { Running = true; }
    ~RunningGuard() { Running = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    bool& Running;
};

// Fill map values: what the cell's last record in list order is.
constexpr int32_t FillMapDummyFrame = 1;
constexpr int32_t FillMapExcluded = 2;
constexpr int32_t FillMapOpen = 3;

const char* const FillFromBoundaryText = "Sorry - you can't fill outward from the boundary itself.";
const char* const NoOuterSectionText = "No additional outer sections were cleared";
const char* const OneOuterSectionText = "Just one additional outer section was cleared";

// The flood fill's neighbours in the order it tries them: east, then clockwise (y grows downwards).
constexpr std::array<std::array<int32_t, 2>, 8> FillDirections = {
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

} // namespace

ClassThePerimeter::ClassThePerimeter(const platform::Platform& platform, ClassTheProblem& currentProblem,
                                     ClassFlagHandler& flags, const bool& thinClientMode)
    : Boundary(*this, currentProblem), ThePlatform(platform), CurrentProblem(currentProblem), Flags(flags),
      ThinClientMode(thinClientMode)
{
}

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

bool ClassThePerimeter::NewPerimeter()
{
    PaverList.clear();
    DiscardCornerIndex();
    DiscardFillMap();
    BuildPerimeter();
    State = PerimeterBuilt;
    if (PaverColour != nullptr) {
        PaverColour->SetShowUserDefinedPerimeterPavers(true);
        PaverColour->SetShowPerimeterGridLines(true);
    }
    Boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    Boundary.NewPerimeterNotification();
    return false;
}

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

bool ClassThePerimeter::Build4BlockPerimeter(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye)
{
    const int64_t w = static_cast<int64_t>(Xe) - Xs;
    const int64_t h = static_cast<int64_t>(Ye) - Ys;
    const int64_t sideHeight = h + 2 * FrameThickness;
    const int64_t top = static_cast<int64_t>(Ys) - FrameThickness;
    const int64_t left = static_cast<int64_t>(Xs) - FrameThickness;
    const bool fits =
        FitsInt16(w) && FitsInt16(h) && FitsInt16(sideHeight) && FitsInt32(top) && FitsInt32(left);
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

void ClassThePerimeter::BuildPerimeter()
{
    const GridDescription grid = ReadGrid();
    // A grid too wide for the frame's 16-bit sizes is refused by Build4BlockPerimeter.
    Build4BlockPerimeter(0, 0, grid.CellWidth * grid.HCount, grid.CellHeight * grid.VCount);
}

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
    if (LongEditRunning) {
        return false;
    }
    const GridDescription grid = ReadGrid();
    if (!HasCells(grid)) {
        return false;
    }
    SortBoxCorners(xstart, ystart, xend, yend);
    // Only the part of the box that lies on the grid is toggled: cells beyond it are no place to pave.
    const int64_t firstColumn = std::max<int64_t>(CellIndexOf(xstart, grid.CellWidth), 0);
    const int64_t lastColumn = std::min<int64_t>(CellIndexOf(xend, grid.CellWidth), grid.HCount - 1);
    const int64_t firstRow = std::max<int64_t>(CellIndexOf(ystart, grid.CellHeight), 0);
    const int64_t lastRow = std::min<int64_t>(CellIndexOf(yend, grid.CellHeight), grid.VCount - 1);
    if (firstColumn > lastColumn || firstRow > lastRow) {
        return false;
    }

    RunningGuard guard(LongEditRunning);
    int32_t columnsSinceYield = 0;
    for (int64_t column = firstColumn; column <= lastColumn; ++column) {
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            if (!ToggleCell(static_cast<int32_t>(column * grid.CellWidth),
                            static_cast<int32_t>(row * grid.CellHeight), grid)) {
                return false;
            }
        }
        AfterToggledColumn(columnsSinceYield);
    }
    return false;
}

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
            if (isInside(x, y) && isInside(right, y) && isInside(right, bottom) && isInside(x, bottom) &&
                !ToggleCell(static_cast<int32_t>(x), static_cast<int32_t>(y), grid)) {
                return false;
            }
        }
        AfterToggledColumn(columnsSinceYield);
    }
    return false;
}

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

ClassThePerimeter::Snapshot ClassThePerimeter::TakeSnapshot() const
{
    Snapshot snapshot{PaverList, ReadIndex, State, MaxWidth, MaxHeight, true, true, Boundary.TakeSnapshot()};
    if (PaverColour != nullptr) {
        snapshot.ShowUserDefinedPerimeterPavers = PaverColour->DoWeShowUserDefinedPerimeterPavers();
        snapshot.ShowPerimeterGridLines = PaverColour->DoWeShowPerimeterGridLines();
    }
    return snapshot;
}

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

void ClassThePerimeter::AfterToggledColumn(int32_t& columnsSinceYield)
{
    if (++columnsSinceYield < ColumnsPerYield) {
        return;
    }
    ThePlatform.Events.DoEvents();
    Redraw();
    columnsSinceYield = 0;
}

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

uint64_t CornerKey(int32_t X, int32_t Y)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(X)) << 32) | static_cast<uint32_t>(Y);
}

} // namespace

const ClassThePerimeter::CornerSlot* ClassThePerimeter::FindCorner(int32_t X, int32_t Y) const
{
    if (!CornerIndexValid) {
        BuildCornerIndex();
    }
    const auto found = CornerIndex.find(CornerKey(X, Y));
    return found != CornerIndex.end() ? &found->second : nullptr;
}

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
        slot->second.FirstKind = next->PerimState;
    }
}

void ClassThePerimeter::DiscardCornerIndex()
{
    CornerIndexValid = false;
}

void ClassThePerimeter::BuildCornerIndex() const
{
    CornerIndex.clear();
    CornerIndex.reserve(PaverList.size());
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

// ---- boundary cells ---------------------------------------------------------------------------------

void ClassThePerimeter::PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine()
{
    std::vector<float> xs;
    std::vector<float> ys;
    Boundary.GetPolyBoundaryVerticeList(xs, ys);
    if (xs.empty()) {
        return;
    }
    const GridDescription grid = ReadGrid();
    const GridShape shape{grid.CellWidth, grid.CellHeight, grid.HCount, grid.VCount};
    const auto take = [&](const GridCell& cell) {
        Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(cell.X, cell.Y, grid.CellWidth, grid.CellHeight);
    };
    // Edge i runs from vertex i to the next; the last edge closes the polygon back to vertex 1.
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        for (const GridCell& cell : CellsTakenBySegment(xs[i], ys[i], xs[next], ys[next], shape)) {
            take(cell);
        }
    }
    // A polygon drawn inside one cell takes nothing along its edges, yet the cell is cut all the same.
    if (Boundary.getPolyBoundaryState() == BoundaryFinished) {
        if (const auto single = CellHoldingAllPoints(xs, ys, shape)) {
            take(*single);
        }
    }
    Redraw();
    // Nothing was started; this gives the normal pointer back after the user's last click.
    ThePlatform.Busy.StopBusy();
    Flags.ChangedSolution();
}

void ClassThePerimeter::PlaceUserDefinedPerimeterPaversOnAllCirclesBoundary()
{
    const int32_t count = Boundary.getLastCircleBoundaryIndex();
    for (int32_t index = 1; index <= count; ++index) {
        PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);
    }
}

void ClassThePerimeter::PlaceUserDefinedPerimeterPaversOnCircleBoundary(int32_t CircleIndex)
{
    if (CircleIndex < 1 || CircleIndex > Boundary.getLastCircleBoundaryIndex()) {
        return;
    }
    ThePlatform.Busy.StartBusy();
    const GridDescription grid = ReadGrid();
    int32_t xc = 0;
    int32_t yc = 0;
    int32_t diameter = 0;
    Boundary.GetCircleBoundary(CircleIndex, xc, yc, diameter);
    const int32_t radius = common::ToInt32Saturated(diameter / 2.0);

    if (HasCells(grid)) {
        // Every cell that can have a corner within the radius. A cell that touches the line at just one
        // corner has that corner at exactly the radius; it is taken above and to the left of the
        // centre as much as below and to the right.
        const auto firstOf = [radius](int32_t centre, int32_t cell) {
            return std::max<int64_t>(CellIndexOf(static_cast<double>(centre) - radius, cell) - 1, 0);
        };
        const auto lastOf = [radius](int32_t centre, int32_t cell, int32_t count) {
            return std::min<int64_t>(CellIndexOf(static_cast<double>(centre) + radius, cell), count - 1);
        };
        const int64_t firstColumn = firstOf(xc, grid.CellWidth);
        const int64_t lastColumn = lastOf(xc, grid.CellWidth, grid.HCount);
        const int64_t firstRow = firstOf(yc, grid.CellHeight);
        const int64_t lastRow = lastOf(yc, grid.CellHeight, grid.VCount);

        const ClassCartesian geometry;
        const auto cx = static_cast<float>(xc);
        const auto cy = static_cast<float>(yc);
        const auto within = [&](int64_t x, int64_t y) {
            const float distance =
                geometry.DetermineLength(static_cast<float>(x), static_cast<float>(y), cx, cy);
            return static_cast<double>(distance) <= radius;
        };
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            for (int64_t column = firstColumn; column <= lastColumn; ++column) {
                const int64_t x = column * grid.CellWidth;
                const int64_t y = row * grid.CellHeight;
                const int64_t right = x + grid.CellWidth;
                const int64_t bottom = y + grid.CellHeight;
                const int corners = static_cast<int>(within(x, y)) + static_cast<int>(within(right, y)) +
                                    static_cast<int>(within(right, bottom)) +
                                    static_cast<int>(within(x, bottom));
                if (corners >= 1 && corners <= 3) {
                    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(
                        CircleIndex, static_cast<int32_t>(x), static_cast<int32_t>(y), grid.CellWidth,
                        grid.CellHeight);
                }
            }
        }
    }
    Redraw();
    ThePlatform.Busy.StopBusy();
    Flags.ChangedSolution();
}

// ---- the fill map -----------------------------------------------------------------------------------

void ClassThePerimeter::BuildFillMap()
{
    FillGrid = ReadGrid();
    FillMap.clear();
    if (HasCells(FillGrid)) {
        FillMap.assign(static_cast<std::size_t>(FillGrid.HCount) * static_cast<std::size_t>(FillGrid.VCount),
                       FillMapOpen);
    }
    FillMapValid = true;
    // The last record on a cell decides; frame blocks are no cells, and records off the grid have no
    // element.
    for (const PaverRecord& record : PaverList) {
        if (record.PerimState < PaverKindDummyPerimeter || record.PerimState > PaverKindField) {
            continue;
        }
        if (int32_t* cell = FillMapCell(FillGrid.CellWidth, FillGrid.CellHeight, record.X, record.Y)) {
            *cell = record.PerimState == PaverKindDummyPerimeter ? FillMapDummyFrame
                    : record.PerimState == PaverKindField        ? FillMapOpen
                                                                 : FillMapExcluded;
        }
    }
}

void ClassThePerimeter::DiscardFillMap()
{
    FillMapValid = false;
}

bool ClassThePerimeter::IsFillMapCurrent() const
{
    return FillMapValid && ReadGrid() == FillGrid;
}

const int32_t* ClassThePerimeter::FillMapCell(int32_t W, int32_t H, int32_t X, int32_t Y) const
{
    if (!FillMapValid || W < 1 || H < 1) {
        return nullptr;
    }
    const auto column = common::ToInt32(static_cast<double>(X) / W);
    const auto row = common::ToInt32(static_cast<double>(Y) / H);
    if (!column || !row || *column < 0 || *row < 0 || *column >= FillGrid.HCount || *row >= FillGrid.VCount) {
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(*row) * static_cast<std::size_t>(FillGrid.HCount) +
                              static_cast<std::size_t>(*column);
    return index < FillMap.size() ? &FillMap[index] : nullptr;
}

int32_t* ClassThePerimeter::FillMapCell(int32_t W, int32_t H, int32_t X, int32_t Y)
{
    return const_cast<int32_t*>(std::as_const(*this).FillMapCell(W, H, X, Y));
}

bool ClassThePerimeter::IsFillMapCellExcluded(int32_t W, int32_t H, int32_t X, int32_t Y) const
{
    const int32_t* cell = FillMapCell(W, H, X, Y);
    return cell != nullptr && *cell == FillMapExcluded;
}

void ClassThePerimeter::SetFillMapCellExcluded(int32_t W, int32_t H, int32_t X, int32_t Y)
{
    if (int32_t* cell = FillMapCell(W, H, X, Y)) {
        *cell = FillMapExcluded;
    }
}

// ---- flood fill -------------------------------------------------------------------------------------

void ClassThePerimeter::PrepareForBoundaryFill()
{
    if (LongEditRunning) {
        return;
    }
    OpenFillBracket();
}

void ClassThePerimeter::EndOfBoundaryFill()
{
    if (LongEditRunning) {
        return;
    }
    CloseFillBracket();
}

void ClassThePerimeter::OpenFillBracket()
{
    ThePlatform.Busy.StartBusy();
    BuildFillMap();
}

void ClassThePerimeter::CloseFillBracket()
{
    DiscardFillMap();
    Redraw();
    ThePlatform.Busy.StopBusy();
}

bool ClassThePerimeter::BoundaryFillUserDefinedPerimeterPaversFromXY(int32_t Xs, int32_t Ys)
{
    if (LongEditRunning) {
        return false;
    }
    FillStart start = FillStart::OffTheGrid;
    {
        RunningGuard guard(LongEditRunning);
        // Called outside a bracket, the fill makes a map for itself alone.
        const bool ownMap = !IsFillMapCurrent();
        if (ownMap) {
            BuildFillMap();
        }
        start = FillFromPoint(Xs, Ys);
        if (ownMap) {
            DiscardFillMap();
        }
    }
    if (start == FillStart::OnRecord) {
        platform::ShowProgramMessage(ThePlatform.TheDialogs, FillFromBoundaryText,
                                     platform::MessageIcon::Exclamation, platform::MessageButtons::OK);
    }
    return start == FillStart::Filled;
}

ClassThePerimeter::FillStart ClassThePerimeter::FillFromPoint(int32_t Xs, int32_t Ys)
{
    const GridDescription grid = ReadGrid();
    if (!HasCells(grid)) {
        return FillStart::OffTheGrid;
    }
    const int64_t column = CellIndexOf(Xs, grid.CellWidth);
    const int64_t row = CellIndexOf(Ys, grid.CellHeight);
    if (column < 0 || row < 0 || column >= grid.HCount || row >= grid.VCount) {
        return FillStart::OffTheGrid;
    }
    const auto x = static_cast<int32_t>(column * grid.CellWidth);
    const auto y = static_cast<int32_t>(row * grid.CellHeight);
    int32_t kind = 0;
    if (IsPaverPresent(x, y, kind)) {
        return FillStart::OnRecord;
    }
    CurrentProblem.PushUndo();
    BoundaryFillFromCell(x, y);
    Redraw();
    Flags.ChangedSolution();
    return FillStart::Filled;
}

void ClassThePerimeter::BoundaryFillFromCell(int32_t X, int32_t Y)
{
    // The visits waiting on a cell's later neighbours, deepest last: the recursion's call stack laid
    // out by hand, since a whole grid can be one region thousands of cells deep.
    struct PendingVisit
    {
        int32_t X;
        int32_t Y;
        int32_t NextDirection;
    };
    const GridDescription grid = FillGrid;
    if (!FillMapValid || !HasCells(grid)) {
        return;
    }
    const int64_t gridWidth = static_cast<int64_t>(grid.CellWidth) * grid.HCount;
    const int64_t gridHeight = static_cast<int64_t>(grid.CellHeight) * grid.VCount;
    const auto w = static_cast<int16_t>(grid.CellWidth);
    const auto h = static_cast<int16_t>(grid.CellHeight);
    std::vector<PendingVisit> pending;
    FillDepth = 0;

    // False when the fill has to stop: the turn of the event loop left the map invalid.
    const auto enter = [&](int32_t x, int32_t y) {
        if (FillDepth % FillDepthPerYield == FillDepthPerYield - 1) {
            ThePlatform.Events.DoEvents();
            // Anything may have happened meanwhile; only the plain values above are carried across.
            if (!IsFillMapCurrent()) {
                return false;
            }
            if (!ThinClientMode) {
                Redraw();
            }
            if (IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, x, y)) {
                return true;
            }
        }
        AddNewUserDefinedPerimeterPaver(x, y, w, h);
        SetFillMapCellExcluded(grid.CellWidth, grid.CellHeight, x, y);
        pending.push_back({x, y, 0});
        FillDepth = static_cast<int32_t>(pending.size());
        return true;
    };

    if (!enter(X, Y)) {
        pending.clear();
    }
    // Without a map the fill could not tell where it has been; it only ever loses it on a turn.
    while (!pending.empty() && FillMapValid) {
        const PendingVisit visit = pending.back();
        int32_t direction = visit.NextDirection;
        bool descended = false;
        while (direction < static_cast<int32_t>(FillDirections.size()) && !descended) {
            const auto& step = FillDirections[static_cast<std::size_t>(direction)];
            ++direction;
            const int64_t nx = static_cast<int64_t>(visit.X) + step[0] * grid.CellWidth;
            const int64_t ny = static_cast<int64_t>(visit.Y) + step[1] * grid.CellHeight;
            if (nx < 0 || ny < 0 || nx >= gridWidth || ny >= gridHeight ||
                IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, static_cast<int32_t>(nx),
                                      static_cast<int32_t>(ny))) {
                continue;
            }
            pending.back().NextDirection = direction;
            if (!enter(static_cast<int32_t>(nx), static_cast<int32_t>(ny))) {
                pending.clear();
                break;
            }
            descended = true;
        }
        if (!descended && !pending.empty()) {
            pending.pop_back();
            FillDepth = static_cast<int32_t>(pending.size());
        }
    }
    FillDepth = 0;
}

bool ClassThePerimeter::isAnyOuterEdgeNotUserDefinedPerimeterPavers(int16_t& HitX, int16_t& HitY) const
{
    const GridDescription grid = ReadGrid();
    if (!FillMapValid) {
        HitX = 0;
        HitY = 0;
    }
    if (!HasCells(grid)) {
        return false;
    }
    const auto isOpen = [&](int64_t x, int64_t y) {
        // A corner beyond 16 bits cannot be handed out; such a grid is larger than any design allows.
        if (!FitsInt16(x) || !FitsInt16(y)) {
            return false;
        }
        if (FillMapValid) {
            return !IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, static_cast<int32_t>(x),
                                          static_cast<int32_t>(y));
        }
        int32_t kind = 0;
        return !IsPaverPresent(static_cast<int32_t>(x), static_cast<int32_t>(y), kind);
    };
    const auto hit = [&](int64_t x, int64_t y) {
        HitX = static_cast<int16_t>(x);
        HitY = static_cast<int16_t>(y);
        return true;
    };
    const int64_t lastX = static_cast<int64_t>(grid.HCount - 1) * grid.CellWidth;
    const int64_t lastY = static_cast<int64_t>(grid.VCount - 1) * grid.CellHeight;
    for (int64_t x = 0; x <= lastX; x += grid.CellWidth) {
        if (isOpen(x, 0)) {
            return hit(x, 0);
        }
        if (isOpen(x, lastY)) {
            return hit(x, lastY);
        }
    }
    for (int64_t y = 0; y <= lastY; y += grid.CellHeight) {
        if (isOpen(0, y)) {
            return hit(0, y);
        }
        if (isOpen(lastX, y)) {
            return hit(lastX, y);
        }
    }
    return false;
}

void ClassThePerimeter::BoundaryFillInwardsFromOuterEdge(bool blnSuppressMessageBoxPrompt)
{
    if (LongEditRunning) {
        return;
    }
    RunningGuard guard(LongEditRunning);
    OpenFillBracket();
    int32_t count = 0;
    bool interrupted = false;
    int16_t hitX = 0;
    int16_t hitY = 0;
    while (isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY)) {
        ThePlatform.Events.DoEvents();
        if (!IsFillMapCurrent()) {
            interrupted = true;
            break;
        }
        const GridDescription grid = FillGrid;
        if (IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, hitX, hitY)) {
            continue; // excluded meanwhile
        }
        const FillStart start = FillFromPoint(hitX, hitY);
        if (start != FillStart::Filled) {
            // A record the map does not count as excluded (a frame block on the cell's corner, say):
            // the user never asked to fill from there, so step over it without a word.
            SetFillMapCellExcluded(grid.CellWidth, grid.CellHeight, hitX, hitY);
            continue;
        }
        if (!IsFillMapCurrent()) {
            interrupted = true;
            break;
        }
        ++count;
        if (!ThinClientMode) {
            Redraw();
        }
    }
    CloseFillBracket();
    if (blnSuppressMessageBoxPrompt || interrupted) {
        return;
    }
    std::string text;
    if (count == 0) {
        text = NoOuterSectionText;
    } else if (count == 1) {
        text = OneOuterSectionText;
    } else {
        text = "A total of " + std::to_string(count) + " additional outer sections were cleared";
    }
    platform::ShowProgramMessage(ThePlatform.TheDialogs, text, platform::MessageIcon::Information,
                                 platform::MessageButtons::OK);
}
