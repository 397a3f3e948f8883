/*
 * Keeps the layout's placed-paver records in PaverList, a vector in append order, and works on it
 * by value. SolutionBackup, CurrentListBackup, the undo slots and a Snapshot are whole-vector
 * copies that a later restore assigns back in one step. Appends go through Append, which refuses
 * anything past ListCapacity. This keeps every count and 1-based position within 16 bits. Reading
 * is a cursor walk: GotoFirstPaver resets ReadIndex, then each GetNextPaver hands out one record
 * and advances. Several queries answer 0 or false unless State is SolutionStateSolved.
 */
#include "layout/ClassTheSolution.h"

#include "common/Rounding.h"
#include "layout/SolutionRecords.h"
#include "model/ClassTheProblem.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using layout::CountOf;
using layout::GridExtent;
using layout::IsPresentField;
using layout::MakeRecord;
using layout::OfSameSize;

namespace {

// The conversion answers nothing for a value it cannot hold as int32_t, and then the stored
// position is left untouched.
void StoreIfItFits(double value, int32_t& stored)
{
    if (const auto whole = common::ToInt32(value)) {
        stored = *whole;
    }
}

} // namespace

ClassTheSolution::ClassTheSolution(ClassTheProblem& currentProblem) : CurrentProblem(currentProblem) {}

void ClassTheSolution::AttachDisplay(DisplayHost* display, ClassPaverColour* paverColour)
{
    TheDisplay = display;
    PaverColour = paverColour;
}

// ReadIndex, the window positions and the undo slots are left as they were; GetNextPaver's range
// check makes a stale ReadIndex answer false on the empty list.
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
    // Passing true asks for the width axis; an empty answer from GridExtent becomes 0.
    return GridExtent(CurrentProblem, true).value_or(0);
}

int16_t ClassTheSolution::GetMaxHeight() const
{
    return GridExtent(CurrentProblem, false).value_or(0);
}

void ClassTheSolution::BackupCurrentList()
{
    // Plain vector assignment, so the backup is an independent copy; a restore does not move
    // ReadIndex.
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

bool ClassTheSolution::DiffersFromCurrentListBackup() const
{
    // Vector equality compares record by record, so the same records in another order count as
    // different.
    return PaverList != CurrentListBackup;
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

// Each axis is ordered by itself: (10, 5, 2, 8) becomes (2, 5, 10, 8).
void ClassTheSolution::PlaceCoordsInCorrectOrder(int32_t& Xs, int32_t& Ys, int32_t& Xe, int32_t& Ye)
{
    if (Xs > Xe) {
        std::swap(Xs, Xe);
    }
    if (Ys > Ye) {
        std::swap(Ys, Ye);
    }
}

// Only an exact top-left corner matches, for a record of any kind, removed or not; a point inside
// a paver does not count.
bool ClassTheSolution::IsPaverPresent(int32_t X, int32_t Y) const
{
    if (State != SolutionStateSolved) {
        return false;
    }
    return std::any_of(PaverList.begin(), PaverList.end(),
                       [X, Y](const PaverRecord& record) { return record.X == X && record.Y == Y; });
}

void ClassTheSolution::AttachPlatform(const platform::Platform& platform)
{
    TheDialogs = &platform.TheDialogs;
    Events = &platform.Events;
    ThePlatform.emplace(platform);
}

void ClassTheSolution::AttachCentreFillWindow(CentreFillWindow* window, CentreFillWindowControl* control)
{
    FillWindow = window;
    FillWindowControl = control;
}

bool ClassTheSolution::AddNewUserDefinedPaver(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DeleState,
                                              int32_t DispState, int32_t MoveState, int32_t PerimState)
{
    // The arguments reach MakeRecord in the order DeleState, DispState, MoveState, PerimState.
    return Append(MakeRecord(X, Y, W, H, DeleState, DispState, MoveState, PerimState));
}

bool ClassTheSolution::AddNewPerimeterPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    // DeleState 1 marks a present record; PurgeRemovedPavers drops those with 0.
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
    // A zero or negative cell size would stall the walk below, so it is refused before anything is
    // added.
    if (!CurrentProblem.GetPerimeterPaverDescription(w, h, hCount, vCount) || w < 1 || h < 1) {
        return false;
    }
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);

    // Snap both corners down onto the grid (floor, so negative positions snap away from zero), in
    // 64 bits: the lower corner can land below the 32-bit range, and then the first grid line inside
    // the range is one cell further on.
    const auto snap = [](int32_t value, int16_t cell) {
        // For example, xstart = -50 with w = 100 gives floor(-0.5) = -1, so the corner snaps to
        // -100, not 0.
        return static_cast<int64_t>(common::IntFloor(static_cast<double>(value) / cell)) * cell;
    };
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    int64_t x0 = snap(xstart, w);
    int64_t y0 = snap(ystart, h);
    const int64_t x1 = snap(xend, w);
    const int64_t y1 = snap(yend, h);
    // With xstart at the int32_t minimum and w = 100, the snap gives -2147483700; adding one cell
    // gives -2147483600, which fits.
    if (x0 < lowest) {
        x0 += w;
    }
    if (y0 < lowest) {
        y0 += h;
    }
    // Only possible after that bump, when no grid line in range lies between the two corners.
    if (x0 > x1 || y0 > y1) {
        return false;
    }

    // A cell is either present already (at most one cell per record) or gets a record, so stopping
    // at the first refused append bounds the walk by the list's capacity however large the box.
    for (int64_t x = x0; x <= x1; x += w) {
        for (int64_t y = y0; y <= y1; y += h) {
            const auto cellX = static_cast<int32_t>(x);
            const auto cellY = static_cast<int32_t>(y);
            // IsPaverPresent answers false unless the layout is solved, so in any other state
            // every cell gets a record.
            if (!IsPaverPresent(cellX, cellY) && !AddNewUserDefinedPerimeterPaver(cellX, cellY, w, h)) {
                return false;
            }
        }
    }
    // The answer is false whether the cells were all added or not.
    return false;
}

bool ClassTheSolution::AddNewPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, 1, 0, 0, PaverKindField));
}

bool ClassTheSolution::AddNewHighlightedPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    // Same as AddNewPaver but with DispState 1, so the paver arrives highlighted.
    return Append(MakeRecord(X, Y, W, H, 1, 1, 0, PaverKindField));
}

void ClassTheSolution::GotoFirstPaver()
{
    // Positions are 1-based; record i sits at PaverList[i - 1].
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
    // Advanced only after a successful read, so a false answer leaves the cursor where it was.
    ++ReadIndex;
    return true;
}

int16_t ClassTheSolution::GetPaverCount() const
{
    // Append caps the list at ListCapacity (32767), so the cast cannot wrap.
    return static_cast<int16_t>(PaverList.size());
}

int32_t ClassTheSolution::getWHPaverCount(int16_t Width, int16_t Height) const
{
    // Removed and highlighted field pavers count too; a 300 x 200 request also counts 200 x 300
    // pavers.
    return static_cast<int32_t>(std::count_if(PaverList.begin(), PaverList.end(), [=](const PaverRecord& r) {
        return r.PerimState == PaverKindField &&
               ((r.Width == Width && r.Height == Height) || (r.Width == Height && r.Height == Width));
    }));
}

int16_t ClassTheSolution::CountPresentFieldPavers(int16_t Width, int16_t Height) const
{
    return CountOf(
        static_cast<std::size_t>(std::count_if(PaverList.begin(), PaverList.end(), [=](const PaverRecord& r) {
            return IsPresentField(r) && OfSameSize(r, Width, Height);
        })));
}

std::vector<ClassTheSolution::SizeCount> ClassTheSolution::CountFieldPaversOfEachSize() const
{
    // A family has a handful of sizes, so a short list searched in turn beats any map.
    std::vector<SizeCount> counts;
    for (const PaverRecord& r : PaverList) {
        if (r.PerimState != PaverKindField) {
            continue;
        }
        // The sides are copied out of minmax's reference pair at once. Both 300 x 200 and 200 x
        // 300 become the key (200, 300).
        const std::pair<int16_t, int16_t> size = std::minmax(r.Width, r.Height);
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&size](const SizeCount& c) { return c.Size == size; });
        if (found == counts.end()) {
            counts.push_back(SizeCount{size, 1});
        } else {
            ++found->Count;
        }
    }
    return counts;
}

int16_t ClassTheSolution::GetNotPerimeterPaverCount() const
{
    // Unlike getWHPaverCount, removed field pavers are counted, but only once solved.
    if (State != SolutionStateSolved) {
        return 0;
    }
    return static_cast<int16_t>(std::count_if(PaverList.begin(), PaverList.end(), [](const PaverRecord& r) {
        return r.PerimState == PaverKindField;
    }));
}

bool ClassTheSolution::IsBackupListEmpty() const
{
    return SolutionBackup.empty();
}

void ClassTheSolution::PushUndo(int32_t Index)
{
    // Slots outside the array are ignored, as the header states.
    if (!IsUndoSlotIndex(Index)) {
        return;
    }
    SolutionUndoSlot& slot = UndoSlots[static_cast<size_t>(Index)];
    // Only the list and the state are saved; the backups, clipboard and flags stay as they are on
    // a later pop.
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

ClassTheSolution::Snapshot ClassTheSolution::TakeSnapshot() const
{
    // The braces fill Snapshot's fields in declaration order, so this list must follow the
    // struct's member order.
    return {PaverList, ReadIndex, State, SolutionBackup, CurrentListBackup, CutCopyPasteList, FlagHandler};
}

void ClassTheSolution::RestoreSnapshot(const Snapshot& snapshot)
{
    PaverList = snapshot.List;
    ReadIndex = snapshot.ReadIndex;
    State = snapshot.State;
    SolutionBackup = snapshot.SolutionBackup;
    CurrentListBackup = snapshot.CurrentListBackup;
    CutCopyPasteList = snapshot.CutCopyPasteList;
    FlagHandler = snapshot.Flags;
}

bool ClassTheSolution::Append(const PaverRecord& record)
{
    // With >=, a list already holding 32767 records refuses the next append and stays unchanged.
    if (static_cast<int32_t>(PaverList.size()) >= ListCapacity) {
        return false;
    }
    PaverList.push_back(record);
    return true;
}

void ClassTheSolution::PurgeRemovedPavers()
{
    // Records with DeleState 0 are removed; erase_if keeps the others in their drawing order.
    std::erase_if(PaverList, [](const PaverRecord& record) { return record.DeleState == 0; });
}
