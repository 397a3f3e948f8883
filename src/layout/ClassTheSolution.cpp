#include "layout/ClassTheSolution.h"

#include "common/Rounding.h"
#include "layout/PaverHitTest.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "ui/ClassDisplay.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

PaverRecord MakeRecord(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DeleState, int32_t DispState,
                       int32_t MoveState, int32_t PerimState)
{
    PaverRecord record;
    record.X = X;
    record.Y = Y;
    record.Width = W;
    record.Height = H;
    record.MoveState = MoveState;
    record.DeleState = DeleState;
    record.PerimState = PerimState;
    record.DispState = DispState;
    return record;
}

void StoreIfItFits(double value, int32_t& stored)
{
    if (const auto whole = common::ToInt32(value)) {
        stored = *whole;
    }
}

bool FitsInt16(int64_t value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

// The grid's extent along one axis: cell size times cell count, kept to the 16 bits every caller of
// the grid's size works in. Nothing when the definition is incomplete or the grid is too large.
std::optional<int16_t> GridExtent(const ClassTheProblem& problem, bool across)
{
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!problem.GetPerimeterPaverDescription(cellWidth, cellHeight, hCount, vCount)) {
        return std::nullopt;
    }
    const int64_t extent = across ? int64_t{cellWidth} * hCount : int64_t{cellHeight} * vCount;
    if (extent < 0 || !FitsInt16(extent)) {
        return std::nullopt;
    }
    return static_cast<int16_t>(extent);
}

} // namespace

ClassTheSolution::ClassTheSolution(ClassTheProblem& currentProblem) : CurrentProblem(currentProblem) {}

void ClassTheSolution::AttachDisplay(ClassDisplay* display, ClassPaverColour* paverColour)
{
    TheDisplay = display;
    PaverColour = paverColour;
}

bool ClassTheSolution::NewSolution()
{
    PaverList.clear();
    SolutionBackup.clear();
    CurrentListBackup.clear();
    CutCopyPasteList.clear();
    FlagHandler.NewFlags();
    State = SolutionStateEmpty;
    return false;
}

void ClassTheSolution::WriteCentreFillWindowCoords(double Top, double Left)
{
    StoreIfItFits(Top, CentreFillWindowTop);
    StoreIfItFits(Left, CentreFillWindowLeft);
}

int32_t ClassTheSolution::GetCentreFillWindowCoordTop() const
{
    return CentreFillWindowTop;
}

int32_t ClassTheSolution::GetCentreFillWindowCoordleft() const
{
    return CentreFillWindowLeft;
}

void ClassTheSolution::WriteColorKeyWindowCoords(double Top, double Left)
{
    StoreIfItFits(Top, ColorKeyWindowTop);
    StoreIfItFits(Left, ColorKeyWindowLeft);
}

int32_t ClassTheSolution::GetColorKeyWindowCoordTop() const
{
    return ColorKeyWindowTop;
}

int32_t ClassTheSolution::GetColorKeyWindowCoordleft() const
{
    return ColorKeyWindowLeft;
}

int16_t ClassTheSolution::GetMaxWidth() const
{
    return GridExtent(CurrentProblem, true).value_or(0);
}

int16_t ClassTheSolution::GetMaxHeight() const
{
    return GridExtent(CurrentProblem, false).value_or(0);
}

void ClassTheSolution::BackupCurrentList()
{
    CurrentListBackup = PaverList;
}

void ClassTheSolution::RestoreCurrentListBackup()
{
    PaverList = CurrentListBackup;
}

void ClassTheSolution::ClearCurrentListBackup()
{
    CurrentListBackup.clear();
}

void ClassTheSolution::BackupSolution()
{
    SolutionBackup = PaverList;
}

void ClassTheSolution::RestoreSolution()
{
    PaverList = SolutionBackup;
}

void ClassTheSolution::setState(int32_t NewState)
{
    State = NewState;
}

int32_t ClassTheSolution::getState() const
{
    return State;
}

void ClassTheSolution::PlaceCoordsInCorrectOrder(int32_t& Xs, int32_t& Ys, int32_t& Xe, int32_t& Ye)
{
    if (Xs > Xe) {
        std::swap(Xs, Xe);
    }
    if (Ys > Ye) {
        std::swap(Ys, Ye);
    }
}

bool ClassTheSolution::IsPaverPresent(int32_t X, int32_t Y) const
{
    if (State != SolutionStateSolved) {
        return false;
    }
    return std::any_of(PaverList.begin(), PaverList.end(),
                       [X, Y](const PaverRecord& record) { return record.X == X && record.Y == Y; });
}

void ClassTheSolution::DrawSolution()
{
    if (TheDisplay == nullptr) {
        return;
    }
    const int32_t family = CurrentProblem.GetFamily();
    for (const PaverRecord& record : PaverList) {
        if (record.PerimState != PaverKindField) {
            continue;
        }
        // Each block sets its own colour: the surface keeps whatever the block before it left there.
        SetColourOfPaver(record, family);
        TheDisplay->DrawRawBlock(record.X, record.Y, record.Width, record.Height);
    }
}

void ClassTheSolution::SetColourOfPaver(const PaverRecord& record, int32_t family)
{
    // A value read from a design file may be neither 0 nor 1; any such mix falls to the last colour.
    if (record.DeleState == 1 && record.DispState == 0) {
        TheDisplay->SetNormalPaverColor(family);
    } else if (record.DeleState == 0 && record.DispState == 0) {
        TheDisplay->SetDeletedpavercolor();
    } else if (record.DeleState == 1 && record.DispState == 1) {
        TheDisplay->SetHighlightedPaverColor();
    } else {
        TheDisplay->SetDeletedHighlightedPaverColor();
    }
}

bool ClassTheSolution::AddNewUserDefinedPaver(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DeleState,
                                              int32_t DispState, int32_t MoveState, int32_t PerimState)
{
    return Append(MakeRecord(X, Y, W, H, DeleState, DispState, MoveState, PerimState));
}

bool ClassTheSolution::AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, 1, 0, 0, PaverKindPerimeter));
}

bool ClassTheSolution::AddNewUserDefinedPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, 1, 0, 0, PaverKindUserDefinedPerimeter));
}

bool ClassTheSolution::AddUserDefinedPerimeterPaversInBox(int32_t xstart, int32_t ystart, int32_t xend,
                                                          int32_t yend)
{
    int16_t w = 0;
    int16_t h = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!CurrentProblem.GetPerimeterPaverDescription(w, h, hCount, vCount) || w < 1 || h < 1) {
        return false;
    }
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);

    // Snap both corners down onto the grid (floor, so negative positions snap away from zero), in
    // 64 bits: the lower corner can land below the 32-bit range, and then the first grid line inside
    // the range is one cell further on.
    const auto snap = [](int32_t value, int16_t cell) {
        return static_cast<int64_t>(common::IntFloor(static_cast<double>(value) / cell)) * cell;
    };
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    int64_t x0 = snap(xstart, w);
    int64_t y0 = snap(ystart, h);
    const int64_t x1 = snap(xend, w);
    const int64_t y1 = snap(yend, h);
    if (x0 < lowest) {
        x0 += w;
    }
    if (y0 < lowest) {
        y0 += h;
    }
    if (x0 > x1 || y0 > y1) {
        return false;
    }

    // A cell is either present already (at most one cell per record) or gets a record, so stopping
    // at the first refused append bounds the walk by the list's capacity however large the box.
    for (int64_t x = x0; x <= x1; x += w) {
        for (int64_t y = y0; y <= y1; y += h) {
            const auto cellX = static_cast<int32_t>(x);
            const auto cellY = static_cast<int32_t>(y);
            if (!IsPaverPresent(cellX, cellY) && !AddNewUserDefinedPerimeterPaver(cellX, cellY, w, h)) {
                return false;
            }
        }
    }
    return false;
}

bool ClassTheSolution::AddNewPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, 1, 0, 0, PaverKindField));
}

bool ClassTheSolution::AddNewHighlightedPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, 1, 1, 0, PaverKindField));
}

void ClassTheSolution::GotoFirstPaver()
{
    ReadIndex = 1;
}

bool ClassTheSolution::GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height, int32_t& Deleted,
                                    int32_t& Moveable, int32_t& Display, int32_t& Perimeter)
{
    if (ReadIndex < 1 || ReadIndex > static_cast<int32_t>(PaverList.size())) {
        return false;
    }
    const PaverRecord& record = PaverList[static_cast<size_t>(ReadIndex - 1)];
    X = record.X;
    Y = record.Y;
    Width = record.Width;
    Height = record.Height;
    Deleted = record.DeleState;
    Moveable = record.MoveState;
    Display = record.DispState;
    Perimeter = record.PerimState;
    ++ReadIndex;
    return true;
}

int16_t ClassTheSolution::GetPaverCount() const
{
    return static_cast<int16_t>(PaverList.size());
}

int32_t ClassTheSolution::getWHPaverCount(int16_t Width, int16_t Height) const
{
    return static_cast<int32_t>(std::count_if(PaverList.begin(), PaverList.end(), [=](const PaverRecord& r) {
        return r.PerimState == PaverKindField &&
               ((r.Width == Width && r.Height == Height) || (r.Width == Height && r.Height == Width));
    }));
}

int16_t ClassTheSolution::GetNotPerimeterPaverCount() const
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    return static_cast<int16_t>(std::count_if(PaverList.begin(), PaverList.end(), [](const PaverRecord& r) {
        return r.PerimState == PaverKindField;
    }));
}

void ClassTheSolution::SnapToHCFGrid(int32_t& X, int32_t& Y) const
{
    const int16_t factor = CurrentProblem.GetSelectedPaversHightestCommonFactor();
    if (factor < 1) {
        return;
    }
    const auto snap = [factor](int32_t value) {
        return common::ToInt32(common::RoundHalfEven(static_cast<double>(value) / factor) * factor);
    };
    const std::optional<int32_t> snappedX = snap(X);
    const std::optional<int32_t> snappedY = snap(Y);
    // Both or neither: half a snapped point would land somewhere nobody asked for.
    if (!snappedX || !snappedY) {
        return;
    }
    X = *snappedX;
    Y = *snappedY;
}

bool ClassTheSolution::TestForPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const
{
    // The centre fill's dummy frame only fences a section while it is filled; it is no paver.
    return std::any_of(PaverList.begin(), PaverList.end(), [=](const PaverRecord& record) {
        return record.PerimState != PaverKindDummyPerimeter && RectangleOverlapsPaver(record, X, Y, W, H);
    });
}

int32_t ClassTheSolution::GetEstimatedWidth() const
{
    return EstimatedSide(true);
}

int32_t ClassTheSolution::GetEstimatedHeight() const
{
    return EstimatedSide(false);
}

int32_t ClassTheSolution::EstimatedSide(bool across) const
{
    if (State != SolutionStateSolved || ThePerimeter == nullptr) {
        return 0;
    }
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, hCount, vCount)) {
        return 0;
    }
    const int32_t count = across ? hCount : vCount;
    const std::optional<int16_t> extent = GridExtent(CurrentProblem, across);
    // A grid without a cell along this side has no gaps to count and no size to estimate.
    if (count < 1 || !extent) {
        return 0;
    }
    // The finished area is reckoned to gain two fifths of the grid's joint allowance at every gap.
    const double joints =
        static_cast<double>(count - 1) * ThePerimeter->GetAllowancePerPaverGap() * (40.0 / 100.0);
    const std::optional<int32_t> jointTotal = common::ToInt32(joints);
    if (!jointTotal) {
        return 0;
    }
    return *extent + *jointTotal;
}

int32_t ClassTheSolution::GetEstimatedWidthAlongTopLine() const
{
    return EstimatedAlongEdge(true);
}

int32_t ClassTheSolution::GetEstimatedHeightAlongLeftSide() const
{
    return EstimatedAlongEdge(false);
}

int32_t ClassTheSolution::EstimatedAlongEdge(bool alongTop) const
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    int64_t pavers = 0;
    int64_t sides = 0;
    for (const PaverRecord& record : PaverList) {
        if (record.DeleState == 1 && (alongTop ? record.Y : record.X) == 0) {
            ++pavers;
            sides += alongTop ? record.Width : record.Height;
        }
    }
    // Overlapping pavers can add up past the 16 bits a side is measured in; such a sum is no size.
    if (pavers == 0 || !FitsInt16(sides)) {
        return 0;
    }
    const ClassFamilyDetails catalogue;
    return static_cast<int32_t>(sides + (pavers - 1) * catalogue.GetRealWorldGapBetweenPavers());
}

bool ClassTheSolution::IsBackupListEmpty() const
{
    return SolutionBackup.empty();
}

void ClassTheSolution::PushUndo(int32_t Index)
{
    if (!IsUndoSlotIndex(Index)) {
        return;
    }
    SolutionUndoSlot& slot = UndoSlots[static_cast<size_t>(Index)];
    slot.List = PaverList;
    slot.State = State;
}

void ClassTheSolution::PopUndo(int32_t Index)
{
    if (!IsUndoSlotIndex(Index)) {
        return;
    }
    const SolutionUndoSlot& slot = UndoSlots[static_cast<size_t>(Index)];
    PaverList = slot.List;
    State = slot.State;
}

bool ClassTheSolution::Append(const PaverRecord& record)
{
    if (static_cast<int32_t>(PaverList.size()) >= ListCapacity) {
        return false;
    }
    PaverList.push_back(record);
    return true;
}

void ClassTheSolution::PurgeRemovedPavers()
{
    std::erase_if(PaverList, [](const PaverRecord& record) { return record.DeleState == 0; });
}
