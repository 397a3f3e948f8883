#include "model/ClassThePerimeter.h"

#include "common/Rounding.h"
#include "layout/ClassFlagHandler.h"
#include "model/ClassCartesian.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassTheProblem.h"
#include "model/GridConstants.h"
#include "platform/BusyIndicator.h"
#include "platform/EventPump.h"
#include "ui/ClassDisplay.h"
#include "ui/ClassPaverColour.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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

// Keeps a toggle from every second caller while the first one waits on the event loop; released on
// every way out.
class ToggleGuard
{
public:
    explicit ToggleGuard(bool& running) : Running(running) { Running = true; }
    ~ToggleGuard() { Running = false; }
    ToggleGuard(const ToggleGuard&) = delete;
    ToggleGuard& operator=(const ToggleGuard&) = delete;

private:
    bool& Running;
};

} // namespace

ClassThePerimeter::ClassThePerimeter(const platform::Platform& platform, ClassTheProblem& currentProblem,
                                     ClassFlagHandler& flags, const bool& thinClientMode)
    : Boundary(*this, currentProblem), ThePlatform(platform), CurrentProblem(currentProblem), Flags(flags),
      ThinClientMode(thinClientMode)
{
}

void ClassThePerimeter::AttachDisplay(ClassDisplay* display, ClassPaverColour* paverColour)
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
    const auto found = std::find_if(PaverList.begin(), PaverList.end(), [X, Y](const PaverRecord& record) {
        return record.X == X && record.Y == Y;
    });
    if (found == PaverList.end()) {
        return false;
    }
    PerimeterState = found->PerimState;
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
    if (ToggleRunning) {
        return false;
    }
    const GridDescription grid = ReadGrid();
    if (grid.CellWidth < 1 || grid.CellHeight < 1 || grid.HCount < 1 || grid.VCount < 1) {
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

    ToggleGuard guard(ToggleRunning);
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
    if (ToggleRunning) {
        return false;
    }
    const GridDescription grid = ReadGrid();
    if (grid.CellWidth < 1 || grid.CellHeight < 1 || grid.HCount < 1 || grid.VCount < 1) {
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
    ToggleGuard guard(ToggleRunning);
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
    found->DeleState = 0;
    PurgeDeletedPerimeterPavers();
    return true;
}

bool ClassThePerimeter::DeleteUserDefinedPerimeterPaver(int32_t X, int32_t Y)
{
    if (State != PerimeterBuilt) {
        return false;
    }
    const auto found = std::find_if(PaverList.begin(), PaverList.end(), [X, Y](const PaverRecord& record) {
        return record.X == X && record.Y == Y && record.PerimState == PaverKindUserDefinedPerimeter;
    });
    if (found == PaverList.end()) {
        return false;
    }
    found->DeleState = 0;
    PurgeDeletedPerimeterPavers();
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
    State = slot.State;
    Boundary.PopUndo(Index);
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
    return true;
}

void ClassThePerimeter::PurgeDeletedPerimeterPavers()
{
    std::erase_if(PaverList, [](const PaverRecord& record) { return record.DeleState == 0; });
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
