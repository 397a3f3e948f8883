#include "layout/ClassTheSolution.h"

#include "common/MessageText.h"
#include "common/Rounding.h"
#include "layout/CentreFillWindow.h"
#include "layout/CentreFillWindowControl.h"
#include "layout/ClassCentreFill.h"
#include "layout/PaverHitTest.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "platform/BusyIndicator.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

bool FitsInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

const char* const NudgeRefusedText =
    "You can't nudge these pavers, because they would extend past the perimeter";
const char* const LayoutFullText = "The design holds too many pavers to add more.";

bool IsSelectedField(const PaverRecord& record)
{
    return record.DispState == 1 && record.PerimState == PaverKindField;
}

// Only present field pavers take part in the overlap search, on either side.
bool IsPresentField(const PaverRecord& record)
{
    return record.DeleState == 1 && record.PerimState == PaverKindField;
}

bool RecordsOverlap(const PaverRecord& first, const PaverRecord& second)
{
    return RectangleOverlapsPaver(first, second.X, second.Y, second.Width, second.Height);
}

bool OfSameSize(const PaverRecord& record, int16_t W, int16_t H)
{
    return (record.Width == W && record.Height == H) || (record.Width == H && record.Height == W);
}

// A box whose corners are in order shares an area with the record: touching along an edge is not
// enough. A box of no width still meets the pavers that cross its line. Worked in 64 bits, since the
// box's corners may be any distance apart.
bool BoxOverlapsPaver(const PaverRecord& record, int32_t xstart, int32_t ystart, int32_t xend, int32_t yend)
{
    const int64_t right = static_cast<int64_t>(record.X) + record.Width;
    const int64_t bottom = static_cast<int64_t>(record.Y) + record.Height;
    return record.X < xend && right > xstart && record.Y < yend && bottom > ystart;
}

int16_t CountOf(std::size_t count)
{
    // Every list holds at most the layout's capacity, which 16 bits can count.
    return static_cast<int16_t>(count);
}

} // namespace

ClassTheSolution::ClassTheSolution(ClassTheProblem& currentProblem) : CurrentProblem(currentProblem) {}

void ClassTheSolution::AttachDisplay(DisplayHost* display, ClassPaverColour* paverColour)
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

bool ClassTheSolution::DiffersFromCurrentListBackup() const
{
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

// ---- selection ----------------------------------------------------------------------------------

int16_t ClassTheSolution::HighlightPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend)
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);
    std::size_t inBox = 0;
    for (PaverRecord& record : PaverList) {
        if (record.PerimState == PaverKindField && BoxOverlapsPaver(record, xstart, ystart, xend, yend)) {
            record.DispState = 1;
            ++inBox;
        }
    }
    return CountOf(inBox);
}

int16_t ClassTheSolution::InvertHighlightPaversInBox(int32_t xstart, int32_t ystart, int32_t xend,
                                                     int32_t yend)
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);
    std::size_t inBox = 0;
    for (PaverRecord& record : PaverList) {
        if (record.PerimState == PaverKindField && BoxOverlapsPaver(record, xstart, ystart, xend, yend)) {
            record.DispState = record.DispState == 1 ? 0 : 1;
            ++inBox;
        }
    }
    return CountOf(inBox);
}

bool ClassTheSolution::HighlightPaver(int32_t X, int32_t Y)
{
    if (State != SolutionStateSolved) {
        return false;
    }
    // From the last record: the paver drawn on top is the one the user sees under the pointer.
    const auto hit = std::find_if(PaverList.rbegin(), PaverList.rend(), [X, Y](const PaverRecord& record) {
        return record.PerimState == PaverKindField && PointHitsPaver(record, X, Y);
    });
    if (hit == PaverList.rend()) {
        return false;
    }
    hit->DispState = 1;
    return true;
}

bool ClassTheSolution::InvertHighlightPaver(int32_t X, int32_t Y)
{
    if (State != SolutionStateSolved) {
        return false;
    }
    const auto hit = std::find_if(PaverList.rbegin(), PaverList.rend(), [X, Y](const PaverRecord& record) {
        return record.PerimState == PaverKindField && PointHitsPaver(record, X, Y);
    });
    if (hit == PaverList.rend()) {
        return false;
    }
    hit->DispState = hit->DispState == 1 ? 0 : 1;
    return true;
}

bool ClassTheSolution::ClearHighlightedPaver(int32_t X, int32_t Y)
{
    if (State != SolutionStateSolved) {
        return false;
    }
    const auto hit = std::find_if(PaverList.begin(), PaverList.end(), [X, Y](const PaverRecord& record) {
        return record.DispState == 1 && PointHitsPaver(record, X, Y);
    });
    if (hit == PaverList.end()) {
        return false;
    }
    hit->DispState = 0;
    return true;
}

bool ClassTheSolution::IsPaverHighlighted(int32_t X, int32_t Y) const
{
    if (State != SolutionStateSolved) {
        return false;
    }
    return std::any_of(PaverList.begin(), PaverList.end(), [X, Y](const PaverRecord& record) {
        return record.DispState == 1 && PointHitsPaver(record, X, Y);
    });
}

bool ClassTheSolution::GetPaverSize(int32_t X, int32_t Y, int32_t& ActualPaverX, int32_t& ActualPaverY,
                                    int16_t& Width, int16_t& Height, int32_t& DisplayState,
                                    int32_t& DeletedState, int32_t& PerimeterState) const
{
    if (State != SolutionStateSolved) {
        return false;
    }
    const auto hit = std::find_if(PaverList.rbegin(), PaverList.rend(), [X, Y](const PaverRecord& record) {
        return PointHitsPaverClosed(record, X, Y);
    });
    if (hit == PaverList.rend()) {
        return false;
    }
    ActualPaverX = hit->X;
    ActualPaverY = hit->Y;
    Width = hit->Width;
    Height = hit->Height;
    DisplayState = hit->DispState;
    DeletedState = hit->DeleState;
    PerimeterState = hit->PerimState;
    return true;
}

std::optional<PaverRecord> ClassTheSolution::GetPaverAt(int32_t X, int32_t Y) const
{
    PaverRecord record;
    if (!GetPaverSize(X, Y, record.X, record.Y, record.Width, record.Height, record.DispState,
                      record.DeleState, record.PerimState)) {
        return std::nullopt;
    }
    return record;
}

int16_t ClassTheSolution::ClearAllHighlightedPavers()
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    std::size_t cleared = 0;
    for (PaverRecord& record : PaverList) {
        if (record.DispState == 1) {
            record.DispState = 0;
            ++cleared;
        }
    }
    return CountOf(cleared);
}

int16_t ClassTheSolution::HighlightAllPavers()
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    std::size_t fieldPavers = 0;
    for (PaverRecord& record : PaverList) {
        if (record.PerimState == PaverKindField) {
            record.DispState = 1;
            ++fieldPavers;
        }
    }
    return CountOf(fieldPavers);
}

int16_t ClassTheSolution::CountAllHighlightedPavers() const
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    return CountOf(
        static_cast<std::size_t>(std::count_if(PaverList.begin(), PaverList.end(), IsSelectedField)));
}

int16_t ClassTheSolution::ClearAllHighlightedPaversNotMatching(int16_t W, int16_t H)
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    std::size_t cleared = 0;
    for (PaverRecord& record : PaverList) {
        if (IsSelectedField(record) && !OfSameSize(record, W, H)) {
            record.DispState = 0;
            ++cleared;
        }
    }
    return CountOf(cleared);
}

int16_t ClassTheSolution::HighlightPaversMatching(int16_t W, int16_t H)
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    std::size_t matching = 0;
    for (PaverRecord& record : PaverList) {
        if (record.PerimState != PaverKindField) {
            continue;
        }
        const bool match = OfSameSize(record, W, H);
        record.DispState = match ? 1 : 0;
        matching += match ? 1 : 0;
    }
    return CountOf(matching);
}

int16_t ClassTheSolution::CountSpecificHighlightedPaver(int16_t W, int16_t H) const
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    return CountOf(static_cast<std::size_t>(
        std::count_if(PaverList.begin(), PaverList.end(),
                      [W, H](const PaverRecord& r) { return r.DispState == 1 && OfSameSize(r, W, H); })));
}

void ClassTheSolution::Draw_OutlineOfHighlightedPavers(int32_t PaverSpaceX, int32_t PaverSpaceY)
{
    if (TheDisplay == nullptr) {
        return;
    }
    int32_t cornerX = 0;
    int32_t cornerY = 0;
    HighlightedCornerClosestToOrigin(cornerX, cornerY);
    const int64_t maxWidth = GetMaxWidth();
    const int64_t maxHeight = GetMaxHeight();
    for (const PaverRecord& record : PaverList) {
        if (!IsSelectedField(record)) {
            continue;
        }
        // The rubber bands are drawn in not-XOR mode, where a line drawn twice vanishes: standing each
        // outline 10 mm in from its left and top edges keeps it off the edges its neighbours draw.
        const int64_t x1 = int64_t{record.X} - cornerX + PaverSpaceX + 10;
        const int64_t y1 = int64_t{record.Y} - cornerY + PaverSpaceY + 10;
        const int64_t x2 = x1 + record.Width - 10;
        const int64_t y2 = y1 + record.Height - 10;
        if (x1 >= 0 && x2 <= maxWidth && y1 >= 0 && y2 <= maxHeight) {
            TheDisplay->DrawMouseSelectionBox(static_cast<int32_t>(x1), static_cast<int32_t>(y1),
                                              static_cast<int32_t>(x2), static_cast<int32_t>(y2));
        }
    }
}

void ClassTheSolution::EscapePressed()
{
    ClearAllHighlightedPavers();
    if (TheDisplay != nullptr) {
        TheDisplay->MasterDisplayDraw(true, true, true, true, false);
    }
}

void ClassTheSolution::HighlightedCornerClosestToOrigin(int32_t& X, int32_t& Y) const
{
    bool any = false;
    X = 0;
    Y = 0;
    for (const PaverRecord& record : PaverList) {
        if (record.DispState != 1) {
            continue;
        }
        X = any ? std::min(X, record.X) : record.X;
        Y = any ? std::min(Y, record.Y) : record.Y;
        any = true;
    }
}

double ClassTheSolution::GetHighlightedPaversArea() const
{
    double area = 0.0;
    for (const PaverRecord& record : PaverList) {
        if (record.DispState == 1) {
            area += static_cast<double>(record.Width) * record.Height;
        }
    }
    return area;
}

// ---- moving, nudging, clipboard, swap and delete ----------------------------------------------------

bool ClassTheSolution::NudgeHighlightedPaversRight()
{
    return NudgeHighlightedPavers(1, 0);
}

bool ClassTheSolution::NudgeHighlightedPaversLeft()
{
    return NudgeHighlightedPavers(-1, 0);
}

bool ClassTheSolution::NudgeHighlightedPaversUp()
{
    return NudgeHighlightedPavers(0, -1);
}

bool ClassTheSolution::NudgeHighlightedPaversDown()
{
    return NudgeHighlightedPavers(0, 1);
}

bool ClassTheSolution::NudgeHighlightedPavers(int32_t directionX, int32_t directionY)
{
    const int32_t step = CurrentProblem.GetSelectedPaversHightestCommonFactor();
    bool any = false;
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
    for (const PaverRecord& record : PaverList) {
        if (!IsSelectedField(record)) {
            continue;
        }
        const int64_t recordRight = int64_t{record.X} + record.Width;
        const int64_t recordBottom = int64_t{record.Y} + record.Height;
        left = any ? std::min<int64_t>(left, record.X) : record.X;
        top = any ? std::min<int64_t>(top, record.Y) : record.Y;
        right = any ? std::max(right, recordRight) : recordRight;
        bottom = any ? std::max(bottom, recordBottom) : recordBottom;
        any = true;
    }
    // Without a complete definition there is no grid of the selected sizes and so no step to take.
    if (!any || step < 1) {
        PurgeRemovedPavers();
        return false;
    }

    // Only the edge the block moves towards is tested, and only the grid's outer edge: excluded cells
    // and other pavers are the user's to see.
    const int64_t dx = int64_t{directionX} * step;
    const int64_t dy = int64_t{directionY} * step;
    const bool leavesGrid = (dx > 0 && right + dx > GetMaxWidth()) || (dx < 0 && left + dx < 0) ||
                            (dy < 0 && top + dy < 0) || (dy > 0 && bottom + dy > GetMaxHeight());
    if (leavesGrid) {
        if (TheDialogs != nullptr) {
            platform::ShowProgramMessage(*TheDialogs, NudgeRefusedText, platform::MessageIcon::Critical,
                                         platform::MessageButtons::OK);
        }
        return false;
    }
    // Past the test every moved corner lies within a paver's size of the grid, well inside 32 bits.
    for (PaverRecord& record : PaverList) {
        if (IsSelectedField(record)) {
            record.X = static_cast<int32_t>(record.X + dx);
            record.Y = static_cast<int32_t>(record.Y + dy);
        }
    }
    BringHighlightedFieldPaversToFront();
    return true;
}

bool ClassTheSolution::MoveAllHighlightedPavers(int32_t PaverX, int32_t PaverY)
{
    BackupCurrentList();
    int32_t cornerX = 0;
    int32_t cornerY = 0;
    HighlightedCornerClosestToOrigin(cornerX, cornerY);
    const int64_t maxWidth = GetMaxWidth();
    const int64_t maxHeight = GetMaxHeight();
    const int64_t dx = int64_t{PaverX} - cornerX;
    const int64_t dy = int64_t{PaverY} - cornerY;

    // Every highlighted record is tested before any moves, so a refused move leaves the layout exactly
    // as it was; the backup of a refused move is no use to anyone and goes.
    const bool fits = std::all_of(PaverList.begin(), PaverList.end(), [&](const PaverRecord& record) {
        if (record.DispState != 1) {
            return true;
        }
        const int64_t x = record.X + dx;
        const int64_t y = record.Y + dy;
        return x >= 0 && x + record.Width <= maxWidth && y >= 0 && y + record.Height <= maxHeight;
    });
    if (!fits) {
        ClearCurrentListBackup();
        return false;
    }
    for (PaverRecord& record : PaverList) {
        if (record.DispState == 1) {
            record.X = static_cast<int32_t>(record.X + dx);
            record.Y = static_cast<int32_t>(record.Y + dy);
        }
    }
    BringHighlightedFieldPaversToFront();
    return true;
}

void ClassTheSolution::BringHighlightedFieldPaversToFront()
{
    // The same list as marking each moved paver removed, appending a fresh copy and compacting, but
    // without the list ever holding both: a full layout can still be nudged and moved.
    std::vector<PaverRecord> rearranged;
    std::vector<PaverRecord> moved;
    rearranged.reserve(PaverList.size());
    for (const PaverRecord& record : PaverList) {
        if (IsSelectedField(record)) {
            moved.push_back(
                MakeRecord(record.X, record.Y, record.Width, record.Height, 1, 1, 0, PaverKindField));
        } else if (record.DeleState != 0) {
            rearranged.push_back(record);
        }
    }
    rearranged.insert(rearranged.end(), moved.begin(), moved.end());
    PaverList = std::move(rearranged);
}

bool ClassTheSolution::CopyOperation()
{
    return CopyHighlightedToClipboard(false);
}

bool ClassTheSolution::CutOperation()
{
    return CopyHighlightedToClipboard(true);
}

bool ClassTheSolution::CopyHighlightedToClipboard(bool removeFromLayout)
{
    std::vector<PaverRecord> copied;
    std::copy_if(PaverList.begin(), PaverList.end(), std::back_inserter(copied), IsSelectedField);
    if (!copied.empty()) {
        const auto lowestX =
            std::min_element(copied.begin(), copied.end(), [](const PaverRecord& a, const PaverRecord& b) {
                return a.X < b.X;
            })->X;
        const auto lowestY =
            std::min_element(copied.begin(), copied.end(), [](const PaverRecord& a, const PaverRecord& b) {
                return a.Y < b.Y;
            })->Y;
        // Only a design file could bring pavers so far apart that the block is wider than 32 bits can
        // measure; such a block cannot be held by its corner, and nothing is copied or cut.
        const bool measurable = std::all_of(copied.begin(), copied.end(), [=](const PaverRecord& record) {
            return FitsInt32(int64_t{record.X} - lowestX) && FitsInt32(int64_t{record.Y} - lowestY);
        });
        if (!measurable) {
            return false;
        }
        for (PaverRecord& record : copied) {
            record.X = static_cast<int32_t>(int64_t{record.X} - lowestX);
            record.Y = static_cast<int32_t>(int64_t{record.Y} - lowestY);
        }
    }
    if (removeFromLayout) {
        for (PaverRecord& record : PaverList) {
            if (IsSelectedField(record)) {
                record.DeleState = 0;
            }
        }
        PurgeRemovedPavers();
    }
    CutCopyPasteList = std::move(copied);
    return !CutCopyPasteList.empty();
}

bool ClassTheSolution::IsCutCopyPasteListEmpty() const
{
    return CutCopyPasteList.empty();
}

bool ClassTheSolution::PasteOperation(int32_t X, int32_t Y)
{
    if (CutCopyPasteList.empty() || !CheckRoomForPavers(static_cast<int32_t>(CutCopyPasteList.size()))) {
        return false;
    }
    // Nothing is appended until every paver of the block has a place: half a paste is no paste.
    const bool placeable =
        std::all_of(CutCopyPasteList.begin(), CutCopyPasteList.end(), [=](const PaverRecord& r) {
            return FitsInt32(int64_t{X} + r.X) && FitsInt32(int64_t{Y} + r.Y);
        });
    if (!placeable) {
        return false;
    }
    for (const PaverRecord& record : CutCopyPasteList) {
        AddNewHighlightedPaver(X + record.X, Y + record.Y, record.Width, record.Height);
    }
    return false;
}

int32_t ClassTheSolution::CountCopyPasteList() const
{
    return static_cast<int32_t>(CutCopyPasteList.size());
}

void ClassTheSolution::GetCopyPasteListDimensions(int32_t& MaxW, int32_t& MaxH) const
{
    int64_t right = 0;
    int64_t bottom = 0;
    for (const PaverRecord& record : CutCopyPasteList) {
        right = std::max(right, int64_t{record.X} + record.Width);
        bottom = std::max(bottom, int64_t{record.Y} + record.Height);
    }
    // A block too wide for 32 bits is at least as wide as the largest width there is: it fits no grid.
    MaxW = static_cast<int32_t>(std::min<int64_t>(right, std::numeric_limits<int32_t>::max()));
    MaxH = static_cast<int32_t>(std::min<int64_t>(bottom, std::numeric_limits<int32_t>::max()));
}

int32_t ClassTheSolution::SwapOperation()
{
    std::vector<std::size_t> highlighted;
    for (std::size_t i = 0; i < PaverList.size() && highlighted.size() <= 2; ++i) {
        if (PaverList[i].DispState == 1) {
            highlighted.push_back(i);
        }
    }
    if (highlighted.size() != 2) {
        return 1;
    }
    PaverRecord& a = PaverList[highlighted[0]];
    PaverRecord& b = PaverList[highlighted[1]];

    // The second paver takes the first one's near edge and the first follows straight after it, so the
    // pair keeps its outer edges when they touch. A gap between them ends up after the pair.
    if (a.X == b.X && a.Width == b.Width && a.Y != b.Y) {
        PaverRecord& upper = a.Y < b.Y ? a : b;
        PaverRecord& lower = a.Y < b.Y ? b : a;
        const int64_t below = int64_t{upper.Y} + lower.Height;
        if (!FitsInt32(below)) {
            return 2;
        }
        lower.Y = upper.Y;
        upper.Y = static_cast<int32_t>(below);
        return 0;
    }
    if (a.Y == b.Y && a.Height == b.Height && a.X != b.X) {
        PaverRecord& leftOne = a.X < b.X ? a : b;
        PaverRecord& rightOne = a.X < b.X ? b : a;
        const int64_t after = int64_t{leftOne.X} + rightOne.Width;
        if (!FitsInt32(after)) {
            return 2;
        }
        rightOne.X = leftOne.X;
        leftOne.X = static_cast<int32_t>(after);
        return 0;
    }
    return 2;
}

int16_t ClassTheSolution::DeleteHighlightedPavers()
{
    std::size_t removed = 0;
    for (PaverRecord& record : PaverList) {
        if (IsSelectedField(record) && record.DeleState == 1) {
            record.DeleState = 0;
            ++removed;
        }
    }
    PurgeRemovedPavers();
    return CountOf(removed);
}

bool ClassTheSolution::DeletePaver(int32_t X, int32_t Y)
{
    const auto found = std::find_if(PaverList.begin(), PaverList.end(), [X, Y](const PaverRecord& record) {
        return record.X == X && record.Y == Y;
    });
    const bool there = found != PaverList.end();
    if (there) {
        found->DeleState = 0;
    }
    PurgeRemovedPavers();
    return there;
}

int16_t ClassTheSolution::UnDeletePaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend)
{
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);
    std::size_t restored = 0;
    for (PaverRecord& record : PaverList) {
        if (record.DeleState == 0 && BoxOverlapsPaver(record, xstart, ystart, xend, yend)) {
            record.DeleState = 1;
            ++restored;
        }
    }
    return CountOf(restored);
}

int16_t ClassTheSolution::CountPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend) const
{
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);
    return CountOf(
        static_cast<std::size_t>(std::count_if(PaverList.begin(), PaverList.end(), [=](const PaverRecord& r) {
            return BoxOverlapsPaver(r, xstart, ystart, xend, yend);
        })));
}

int16_t ClassTheSolution::UnDeleteHighlightedPavers()
{
    std::size_t restored = 0;
    for (PaverRecord& record : PaverList) {
        if (record.DispState == 1 && record.DeleState == 0) {
            record.DeleState = 1;
            ++restored;
        }
    }
    return CountOf(restored);
}

bool ClassTheSolution::CheckRoomForPavers(int32_t Count)
{
    if (static_cast<int64_t>(PaverList.size()) + std::max(Count, 0) <= ListCapacity) {
        return true;
    }
    if (TheDialogs != nullptr) {
        platform::ShowProgramMessage(*TheDialogs, LayoutFullText, platform::MessageIcon::Exclamation,
                                     platform::MessageButtons::OK);
    }
    return false;
}

// ---- overlapping pavers -------------------------------------------------------------------------

int32_t ClassTheSolution::CountAndHighlightAllOverlappingPavers()
{
    ClearAllHighlightedPavers();
    // The count runs before every save, print and export, so it does not compare every pair: walking
    // the pavers from left to right, each one is compared only with those that start before its right
    // edge, as no paver further right can share an area with it. Overlap is symmetric, so each
    // overlapping pair is met once and counted from both sides.
    std::vector<std::size_t> byLeftEdge;
    for (std::size_t i = 0; i < PaverList.size(); ++i) {
        if (IsPresentField(PaverList[i])) {
            byLeftEdge.push_back(i);
        }
    }
    std::sort(byLeftEdge.begin(), byLeftEdge.end(),
              [this](std::size_t a, std::size_t b) { return PaverList[a].X < PaverList[b].X; });

    // At most 32,767 x 32,766 ordered pairs: within 32 bits.
    int32_t pairs = 0;
    for (std::size_t k = 0; k < byLeftEdge.size(); ++k) {
        ShowOverlapProgress(byLeftEdge.size(), k + 1);
        PaverRecord& first = PaverList[byLeftEdge[k]];
        const int64_t right = int64_t{first.X} + first.Width;
        for (std::size_t m = k + 1; m < byLeftEdge.size() && PaverList[byLeftEdge[m]].X < right; ++m) {
            PaverRecord& second = PaverList[byLeftEdge[m]];
            if (RecordsOverlap(first, second)) {
                first.DispState = 1;
                second.DispState = 1;
                pairs += 2;
            }
        }
    }
    EndOverlapProgress();
    if (TheDisplay != nullptr) {
        TheDisplay->MasterDisplayDraw(false, false, true, true, false);
    }
    return pairs;
}

int16_t ClassTheSolution::DeleteAllOverlappingPaversAtBack()
{
    return DeleteOverlappingPavers(true);
}

int16_t ClassTheSolution::DeleteAllOverlappingPaversInFront()
{
    return DeleteOverlappingPavers(false);
}

int16_t ClassTheSolution::DeleteOverlappingPavers(bool frontPaversStay)
{
    ClearAllHighlightedPavers();
    const std::size_t count = PaverList.size();
    std::size_t removed = 0;
    for (std::size_t step = 1; step <= count; ++step) {
        ShowOverlapProgress(count, step);
        GiveEventLoopATurn();
        // The caller holds the busy state, so nothing should touch the layout during the turn; if
        // something did, the walk's positions mean nothing any more and it stops where it is.
        if (PaverList.size() != count) {
            break;
        }
        // Walking from the staying side, each paver still present removes the ones it overlaps on
        // the other side; a removed paver removes nothing further.
        const std::size_t i = frontPaversStay ? count - step : step - 1;
        const PaverRecord& staying = PaverList[i];
        if (!IsPresentField(staying)) {
            continue;
        }
        const std::size_t first = frontPaversStay ? 0 : i + 1;
        const std::size_t last = frontPaversStay ? i : count;
        for (std::size_t j = first; j < last; ++j) {
            PaverRecord& other = PaverList[j];
            if (IsPresentField(other) && RecordsOverlap(staying, other)) {
                other.DeleState = 0;
                ++removed;
            }
        }
    }
    PurgeRemovedPavers();
    EndOverlapProgress();
    if (TheDisplay != nullptr) {
        TheDisplay->MasterDisplayDraw(true, true, true, true, false);
    }
    return CountOf(removed);
}

void ClassTheSolution::ShowOverlapProgress(std::size_t count, std::size_t step)
{
    if (TheProgressBar != nullptr) {
        platform::DrawProgress(*TheProgressBar, 1, static_cast<int32_t>(count), static_cast<int32_t>(step));
    }
}

void ClassTheSolution::EndOverlapProgress()
{
    // A bar left full looks like work still going on, long after the walk has ended.
    if (TheProgressBar != nullptr) {
        TheProgressBar->SetValue(TheProgressBar->Minimum());
    }
}

void ClassTheSolution::GiveEventLoopATurn()
{
    if (Events != nullptr) {
        Events->DoEvents();
    }
}

// ---- drawing ------------------------------------------------------------------------------------

void ClassTheSolution::DrawSolution()
{
    DrawSolutionFrom(0);
}

std::size_t ClassTheSolution::DrawSolutionFrom(std::size_t first)
{
    if (TheDisplay == nullptr || first > PaverList.size()) {
        return PaverList.size();
    }
    const int32_t family = CurrentProblem.GetFamily();
    for (auto record = PaverList.begin() + static_cast<std::ptrdiff_t>(first); record != PaverList.end();
         ++record) {
        if (record->PerimState != PaverKindField) {
            continue;
        }
        // Each block sets its own colour: the surface keeps whatever the block before it left there.
        SetColourOfPaver(*record, family);
        TheDisplay->DrawRawBlock(record->X, record->Y, record->Width, record->Height);
    }
    if (StatusRefresh) {
        StatusRefresh();
    }
    return PaverList.size();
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

ClassTheSolution::Snapshot ClassTheSolution::TakeSnapshot() const
{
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

// ---- replace ------------------------------------------------------------------------------------

namespace {

// The frame round a block being replaced: enough to close the block for the fill, little enough to
// keep the fill's list short.
constexpr int32_t FrameThickness = 100;
// Highlighted pavers covering this many square millimetres or more make a fill long enough that the
// user is asked first.
constexpr double LargeReplaceArea = 4500000.0;
// Where the progress window goes, in twips from the main window's corner, until the user has put it
// somewhere of their own.
constexpr int32_t FillWindowOffsetLeft = 50;
constexpr int32_t FillWindowOffsetTop = 800;

const char* const NothingToReplaceText = "You haven't highlighted any pavers to replace?";
const char* const SolutionOkText = "Is this solution Ok?";
const char* const WorkingText = "Working...";

std::string LargeAreaText()
{
    return common::JoinLines(
        {"You are trying to solve a large area and so the solution could take some time.", "",
         "Do you want to continue?"});
}

std::string CannotReplaceText()
{
    return common::JoinLines(
        {"The pavers you selected can't be replaced.", "",
         "There are certain combinations of pavers that the software simply cannot replace.",
         "In general, if the software fails it will be because...",
         "  (1) The highlighted pavers are not clustered together",
         "  (2) The highlighted pavers touch a cleared (deleted) area", "",
         "Try selecting a different group of pavers."});
}

struct Rectangle64
{
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Right = 0;
    int64_t Bottom = 0;
};

Rectangle64 RectangleOf(const PaverRecord& r)
{
    return Rectangle64{r.X, r.Y, int64_t{r.X} + r.Width, int64_t{r.Y} + r.Height};
}

bool RectanglesOverlap(const Rectangle64& a, const Rectangle64& b)
{
    return a.Left < b.Right && a.Right > b.Left && a.Top < b.Bottom && a.Bottom > b.Top;
}

bool AnyPresentRecordIn(const std::vector<PaverRecord>& list, const Rectangle64& area)
{
    return std::any_of(list.begin(), list.end(), [&area](const PaverRecord& r) {
        return r.DeleState == 1 && RectanglesOverlap(RectangleOf(r), area);
    });
}

enum class Side
{
    Above,
    Right,
    Below,
    Left
};

// The gap between record i and the nearest present record on that side that spans the whole of i's
// side; nothing when no record does.
std::optional<int64_t> NearestSpanningGap(const std::vector<PaverRecord>& list, std::size_t i, Side side)
{
    const Rectangle64 a = RectangleOf(list[i]);
    std::optional<int64_t> nearest;
    for (const PaverRecord& record : list) {
        if (record.DeleState != 1) {
            continue;
        }
        const Rectangle64 b = RectangleOf(record);
        const bool vertical = side == Side::Above || side == Side::Below;
        const bool spans =
            vertical ? b.Left <= a.Left && b.Right >= a.Right : b.Top <= a.Top && b.Bottom >= a.Bottom;
        int64_t gap = 0;
        switch (side) {
        case Side::Above:
            gap = a.Top - b.Bottom;
            break;
        case Side::Below:
            gap = b.Top - a.Bottom;
            break;
        case Side::Right:
            gap = b.Left - a.Right;
            break;
        case Side::Left:
            gap = a.Left - b.Right;
            break;
        }
        // The first of equally near records wins, though any of them would give the same stretch.
        if (spans && gap > 0 && (!nearest || gap < *nearest)) {
            nearest = gap;
        }
    }
    return nearest;
}

// Stretches record i across the gap to the nearest record spanning its side. A gap with anything in it
// is not closed: the stretched paver would lie over what stands there, and the fill would take the
// ground under it for ground of the block.
bool StretchAcrossGap(std::vector<PaverRecord>& list, std::size_t i, Side side)
{
    const std::optional<int64_t> gap = NearestSpanningGap(list, i, side);
    if (!gap) {
        return false;
    }
    PaverRecord& paver = list[i];
    const Rectangle64 a = RectangleOf(paver);
    Rectangle64 between = a;
    switch (side) {
    case Side::Above:
        between.Top = a.Top - *gap;
        between.Bottom = a.Top;
        break;
    case Side::Below:
        between.Top = a.Bottom;
        between.Bottom = a.Bottom + *gap;
        break;
    case Side::Right:
        between.Left = a.Right;
        between.Right = a.Right + *gap;
        break;
    case Side::Left:
        between.Left = a.Left - *gap;
        between.Right = a.Left;
        break;
    }
    if (AnyPresentRecordIn(list, between)) {
        return false;
    }
    const bool vertical = side == Side::Above || side == Side::Below;
    const int64_t stretched = (vertical ? paver.Height : paver.Width) + *gap;
    if (!FitsInt16(stretched)) {
        return false;
    }
    // The spanning record lies inside the block, so the moved edge stays within 32 bits.
    if (side == Side::Above) {
        paver.Y = static_cast<int32_t>(between.Top);
    } else if (side == Side::Left) {
        paver.X = static_cast<int32_t>(between.Left);
    }
    (vertical ? paver.Height : paver.Width) = static_cast<int16_t>(stretched);
    return true;
}

// True when the new pavers cover the freed ground exactly once and nothing else: the freed ground is
// what the removed pavers covered and no staying record covers. The plane is cut along every edge that
// matters, so that each piece of the cut lies wholly inside or wholly outside every rectangle.
bool CoversFreedGroundExactly(const std::vector<Rectangle64>& removed,
                              const std::vector<Rectangle64>& staying, const std::vector<Rectangle64>& fresh)
{
    if (removed.empty()) {
        return fresh.empty();
    }
    Rectangle64 bounds = removed.front();
    const auto widen = [&bounds](const Rectangle64& r) {
        bounds.Left = std::min(bounds.Left, r.Left);
        bounds.Top = std::min(bounds.Top, r.Top);
        bounds.Right = std::max(bounds.Right, r.Right);
        bounds.Bottom = std::max(bounds.Bottom, r.Bottom);
    };
    std::for_each(removed.begin(), removed.end(), widen);
    std::for_each(fresh.begin(), fresh.end(), widen);
    const auto clip = [&bounds](Rectangle64 r) {
        r.Left = std::clamp(r.Left, bounds.Left, bounds.Right);
        r.Right = std::clamp(r.Right, bounds.Left, bounds.Right);
        r.Top = std::clamp(r.Top, bounds.Top, bounds.Bottom);
        r.Bottom = std::clamp(r.Bottom, bounds.Top, bounds.Bottom);
        return r;
    };

    std::vector<int64_t> xs{bounds.Left, bounds.Right};
    std::vector<int64_t> ys{bounds.Top, bounds.Bottom};
    const auto addEdges = [&](const Rectangle64& r) {
        const Rectangle64 c = clip(r);
        xs.insert(xs.end(), {c.Left, c.Right});
        ys.insert(ys.end(), {c.Top, c.Bottom});
    };
    std::for_each(removed.begin(), removed.end(), addEdges);
    std::for_each(staying.begin(), staying.end(), addEdges);
    std::for_each(fresh.begin(), fresh.end(), addEdges);
    for (std::vector<int64_t>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const std::size_t across = xs.size() - 1;
    const std::size_t down = ys.size() - 1;
    if (across == 0 || down == 0) {
        return fresh.empty();
    }

    constexpr uint8_t Freed = 1;
    constexpr uint8_t Kept = 2;
    constexpr uint8_t Filled = 4;
    std::vector<uint8_t> pieces(across * down, 0);
    bool filledTwice = false;
    const auto paint = [&](const Rectangle64& r, uint8_t mark) {
        const Rectangle64 c = clip(r);
        const auto first = [](const std::vector<int64_t>& edges, int64_t value) {
            return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), value) -
                                            edges.begin());
        };
        for (std::size_t row = first(ys, c.Top); row < first(ys, c.Bottom); ++row) {
            for (std::size_t column = first(xs, c.Left); column < first(xs, c.Right); ++column) {
                uint8_t& piece = pieces[row * across + column];
                filledTwice = filledTwice || (mark == Filled && (piece & Filled) != 0);
                piece |= mark;
            }
        }
    };
    for (const Rectangle64& r : removed) {
        paint(r, Freed);
    }
    for (const Rectangle64& r : staying) {
        paint(r, Kept);
    }
    for (const Rectangle64& r : fresh) {
        paint(r, Filled);
    }
    return !filledTwice && std::all_of(pieces.begin(), pieces.end(), [](uint8_t piece) {
        const bool freed = (piece & Freed) != 0 && (piece & Kept) == 0;
        return freed == ((piece & Filled) != 0);
    });
}

} // namespace

void ClassTheSolution::GetHighlightedXYClosestToOrigin(int32_t& X, int32_t& Y) const
{
    HighlightedCornerClosestToOrigin(X, Y);
}

ReplaceResult ClassTheSolution::ReplaceHighlightedPavers()
{
    if (CountAllHighlightedPavers() == 0) {
        if (TheDialogs != nullptr) {
            platform::ShowProgramMessage(*TheDialogs, NothingToReplaceText,
                                         platform::MessageIcon::Exclamation, platform::MessageButtons::OK);
        }
        return ReplaceDone;
    }
    // The fill needs the whole platform, the perimeter and the colours; a layout not yet wired to them
    // has nothing to fill with.
    if (!ThePlatform || ThePerimeter == nullptr || PaverColour == nullptr) {
        return ReplaceRefused;
    }
    CurrentProblem.PushUndo();
    BackupCurrentList();

    const std::optional<std::pair<int32_t, int32_t>> corner = KeepHighlightedAndTouchingPavers();
    if (!corner || !CloseGapsAroundHighlightedPavers()) {
        return RefuseReplace();
    }
    const int32_t right = GetMaxRightOfAllPavers();
    const int32_t bottom = GetMaxBottomOfAllPavers();
    OffsetAllPavers(FrameThickness, FrameThickness);
    if (!CheckRoomForPavers(4)) {
        RestoreCurrentListBackup();
        return ReplaceRefused;
    }
    // Four pieces laid like the blades of a pinwheel, none over another, round the block that now
    // lies from (100, 100) to (right + 100, bottom + 100). The block was measured to leave them room
    // in 16 bits.
    const auto across = static_cast<int16_t>(right + FrameThickness);
    const auto down = static_cast<int16_t>(bottom + FrameThickness);
    const auto thickness = static_cast<int16_t>(FrameThickness);
    AddNewPaver(0, 0, across, thickness);
    AddNewPaver(right + FrameThickness, 0, thickness, down);
    AddNewPaver(FrameThickness, bottom + FrameThickness, across, thickness);
    AddNewPaver(0, FrameThickness, thickness, down);

    if (GetHighlightedPaversArea() >= LargeReplaceArea) {
        const platform::MessageAnswer answer = platform::ShowProgramMessage(
            ThePlatform->TheDialogs, LargeAreaText(), platform::MessageIcon::Exclamation,
            platform::MessageButtons::YesNoCancel);
        if (answer != platform::MessageAnswer::Yes) {
            RestoreCurrentListBackup();
            if (TheDisplay != nullptr) {
                TheDisplay->MasterDisplayDraw(true, true, true, true, false);
            }
            return ReplaceRefused;
        }
    }
    DeleteHighlightedPavers();
    return FillBlockUntilAnswered(corner->first - FrameThickness, corner->second - FrameThickness);
}

ReplaceResult ClassTheSolution::FillBlockUntilAnswered(int32_t OffsetX, int32_t OffsetY)
{
    platform::Platform& platform = *ThePlatform;
    const bool thinClient = IsThinClient();
    ClassCentreFill engine(platform, CurrentProblem, *ThePerimeter, *this, *PaverColour, FillWindow);
    engine.ThinClientOperation(thinClient);
    PlaceFillWindow();
    if (thinClient) {
        ShowWorkingInFillWindow();
    }
    for (;;) {
        engine.NewCentreFill();
        // The whole block is fixed ground to the fill. Given as frame pieces, it stays out of the progress
        // window unless the frame is shown, so the user sees the new pavers alone.
        for (const PaverRecord& record : PaverList) {
            engine.AddNewUserDefinedPaver(record.X, record.Y, record.Width, record.Height, 1,
                                          PaverKindPerimeter);
        }
        if (IsFillStuckAtOnce(engine)) {
            HideFillWindow();
            return RefuseReplace();
        }
        const CentreFillOutcome outcome = engine.CentreFill();
        if (outcome == CentreFillStopped || outcome == CentreFillStoppedPartial) {
            HideFillWindow();
            RestoreCurrentListBackup();
            return ReplaceStopped;
        }
        if (outcome != CentreFillComplete) {
            HideFillWindow();
            return RefuseReplace();
        }

        if (FillWindow != nullptr && !FillWindow->IsVisible()) {
            PlaceFillWindow();
        }
        // The user judges the arrangement by the picture, so it is drawn even where the fill drew nothing.
        engine.ThinClientOperation(false);
        engine.Draw();
        engine.ThinClientOperation(thinClient);
        platform.Busy.StopBusy();
        const platform::MessageAnswer answer = platform::ShowProgramMessage(
            platform.TheDialogs, SolutionOkText, platform::MessageIcon::Exclamation,
            platform::MessageButtons::YesNoCancel);
        if (answer == platform::MessageAnswer::Yes) {
            return AcceptFill(engine, OffsetX, OffsetY);
        }
        if (answer != platform::MessageAnswer::No) {
            RestoreCurrentListBackup();
            HideFillWindow();
            FlagHandler.ChangedSolution();
            return ReplaceDone;
        }
        platform.Busy.StartBusy();
        if (thinClient) {
            ShowWorkingInFillWindow();
        }
    }
}

bool ClassTheSolution::IsFillStuckAtOnce(ClassCentreFill& engine)
{
    // The search takes a step back at every dead end and returns to the block after a few, and a step
    // that fits nothing changes nothing. So a block that is a dead end as it stands, or where no selected
    // size fits at any corner, is never changed, and its fill would run until the user stopped it.
    // These questions only look: they place nothing and draw no random numbers, so a fill that can make
    // progress runs exactly as it would have without them.
    if (engine.FindVertices() == 0) {
        return false; // the fill reports that itself
    }
    if (engine.IsDeadEnd()) {
        return true;
    }
    const ClassCatalogToPatch converter;
    const int32_t family = CurrentProblem.GetFamily();
    std::vector<std::pair<int16_t, int16_t>> sizes;
    CurrentProblem.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    while (CurrentProblem.GetNextSelectedPaver(width, height)) {
        if (converter.Catalog2Patch(family, width, height)) {
            sizes.emplace_back(width, height);
        }
    }
    ClassVertice& vertices = engine.GetVerticeList();
    vertices.GotoFirstVertice();
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    while (vertices.GetNextVertice(x, y, type)) {
        for (const auto& [w, h] : sizes) {
            if (engine.TryPaverAtVertice(x, y, type, w, h, 2)) {
                return false;
            }
        }
    }
    return true;
}

ReplaceResult ClassTheSolution::AcceptFill(ClassCentreFill& engine, int32_t OffsetX, int32_t OffsetY)
{
    RestoreCurrentListBackup();
    HideFillWindow();

    // Back by the block's own shift, not by where the new pavers happen to start: only so does each
    // land on the ground it was filled into.
    std::vector<PaverRecord> fresh;
    std::vector<Rectangle64> freshGround;
    engine.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t kind = 0;
    while (engine.GetNextPaver(x, y, width, height, kind)) {
        if (kind != PaverKindField) {
            continue;
        }
        const int64_t layoutX = int64_t{x} + OffsetX;
        const int64_t layoutY = int64_t{y} + OffsetY;
        if (!FitsInt32(layoutX) || !FitsInt32(layoutY)) {
            return RefuseReplace();
        }
        fresh.push_back(MakeRecord(static_cast<int32_t>(layoutX), static_cast<int32_t>(layoutY), width,
                                   height, 1, 1, 0, PaverKindField));
        freshGround.push_back(RectangleOf(fresh.back()));
    }

    std::vector<Rectangle64> removed;
    for (const PaverRecord& record : PaverList) {
        if (IsSelectedField(record) && record.DeleState == 1) {
            removed.push_back(RectangleOf(record));
        }
    }
    DeleteHighlightedPavers();
    std::vector<Rectangle64> staying;
    for (const PaverRecord& record : PaverList) {
        if (record.DeleState == 1 && record.PerimState != PaverKindDummyPerimeter) {
            staying.push_back(RectangleOf(record));
        }
    }
    // The fill paves whatever the block leaves open. Where that is more than the freed ground (a gap
    // that was bare before, say), the new pavers would spill onto it; such a group is not replaced.
    if (!CoversFreedGroundExactly(removed, staying, freshGround)) {
        return RefuseReplace();
    }
    if (!CheckRoomForPavers(static_cast<int32_t>(fresh.size()))) {
        RestoreCurrentListBackup();
        return ReplaceRefused;
    }
    for (const PaverRecord& record : fresh) {
        AddNewHighlightedPaver(record.X, record.Y, record.Width, record.Height);
    }
    if (TheDisplay != nullptr) {
        TheDisplay->MasterDisplayDraw(true, true, true, true, false);
    }
    FlagHandler.ChangedSolution();
    return ReplaceDone;
}

ReplaceResult ClassTheSolution::RefuseReplace()
{
    RestoreCurrentListBackup();
    platform::ShowProgramMessage(ThePlatform->TheDialogs, CannotReplaceText(),
                                 platform::MessageIcon::Exclamation, platform::MessageButtons::OKCancel);
    return ReplaceRefused;
}

void ClassTheSolution::PlaceFillWindow()
{
    if (FillWindowControl == nullptr) {
        return;
    }
    const int32_t left = GetCentreFillWindowCoordleft();
    const int32_t top = GetCentreFillWindowCoordTop();
    if (left != 0 && top != 0) {
        FillWindowControl->ShowAt(left, top);
    } else {
        FillWindowControl->ShowBesideMainWindow(FillWindowOffsetLeft, FillWindowOffsetTop);
    }
}

void ClassTheSolution::ShowWorkingInFillWindow()
{
    if (FillWindowControl != nullptr) {
        FillWindowControl->ClearPaverDisplay();
    }
    if (FillWindow != nullptr) {
        FillWindow->DisplayCenteredMessage(WorkingText);
    }
}

void ClassTheSolution::HideFillWindow()
{
    if (FillWindowControl != nullptr) {
        FillWindowControl->Hide();
    }
}

std::optional<std::pair<int32_t, int32_t>> ClassTheSolution::KeepHighlightedAndTouchingPavers()
{
    std::vector<std::size_t> highlighted;
    for (std::size_t i = 0; i < PaverList.size(); ++i) {
        if (PaverList[i].DispState == 1 && PaverList[i].DeleState == 1) {
            highlighted.push_back(i);
        }
    }
    // Only a shared stretch of edge makes a neighbour; a paver that meets the group at a corner alone
    // is left out.
    for (std::size_t i = 0; i < PaverList.size(); ++i) {
        PaverRecord& record = PaverList[i];
        if (record.DispState == 1 || record.DeleState != 1) {
            continue;
        }
        const bool touching = std::any_of(highlighted.begin(), highlighted.end(), [this, i](std::size_t h) {
            return IsPaverTouchingTop(i, h) || IsPaverTouchingRight(i, h) || IsPaverTouchingBottom(i, h) ||
                   IsPaverTouchingLeft(i, h);
        });
        if (!touching) {
            record.DeleState = 0;
        }
    }
    PurgeRemovedPavers();

    int32_t minX = 0;
    int32_t minY = 0;
    GetMinXYOfAllPavers(minX, minY);
    // The frame round the block has 16-bit sizes: a block reaching further than a frame piece can is
    // not framed, and nothing is moved.
    int64_t farX = 0;
    int64_t farY = 0;
    for (const PaverRecord& record : PaverList) {
        const Rectangle64 r = RectangleOf(record);
        farX = std::max({farX, r.Left - minX, r.Right - minX});
        farY = std::max({farY, r.Top - minY, r.Bottom - minY});
    }
    if (!FitsInt16(farX + FrameThickness) || !FitsInt16(farY + FrameThickness)) {
        return std::nullopt;
    }
    OffsetAllPavers(-minX, -minY);

    const int32_t right = GetMaxRightOfAllPavers();
    const int32_t bottom = GetMaxBottomOfAllPavers();
    for (PaverRecord& record : PaverList) {
        if (record.DispState == 1) {
            continue;
        }
        int32_t x = record.X;
        int32_t y = record.Y;
        int32_t w = record.Width;
        int32_t h = record.Height;
        // Out of the list while it is tested, so that it does not stand in its own way.
        record.DeleState = 0;
        if (!IsAnyPaverInArea(x, 0, w, y + h)) {
            h = y + h;
            y = 0;
        }
        if (!IsAnyPaverInArea(x, y, right - x, h)) {
            w = right - x;
        }
        if (!IsAnyPaverInArea(x, y, w, bottom - y)) {
            h = bottom - y;
        }
        if (!IsAnyPaverInArea(0, y, x + w, h)) {
            w = x + w;
            x = 0;
        }
        // Every stretch stays within the block, which was measured to fit 16 bits.
        record.X = x;
        record.Y = y;
        record.Width = static_cast<int16_t>(w);
        record.Height = static_cast<int16_t>(h);
        record.DeleState = 1;
    }
    return std::make_pair(minX, minY);
}

bool ClassTheSolution::CloseGapsAroundHighlightedPavers()
{
    const int32_t right = GetMaxRightOfAllPavers();
    const int32_t bottom = GetMaxBottomOfAllPavers();
    using Touching = bool (ClassTheSolution::*)(std::size_t, std::size_t) const;
    using Closing = bool (ClassTheSolution::*)(std::size_t);
    const auto pass = [this](const auto& open, Touching touching, Closing closing) {
        // Every open side is tried, even after one has failed, as the list is left to the caller whole.
        bool closedAll = true;
        for (std::size_t i = 0; i < PaverList.size(); ++i) {
            if (PaverList[i].DispState != 1 && open(PaverList[i]) && !IsTouchedOnSide(i, touching)) {
                closedAll = (this->*closing)(i) && closedAll;
            }
        }
        return closedAll;
    };
    const bool top = pass([](const PaverRecord& r) { return r.Y > 0; }, &ClassTheSolution::IsPaverTouchingTop,
                          &ClassTheSolution::ClosePaverGapAbove);
    const bool rightSide =
        pass([right](const PaverRecord& r) { return int64_t{r.X} + r.Width < right; },
             &ClassTheSolution::IsPaverTouchingRight, &ClassTheSolution::ClosePaverGapRight);
    const bool bottomSide =
        pass([bottom](const PaverRecord& r) { return int64_t{r.Y} + r.Height < bottom; },
             &ClassTheSolution::IsPaverTouchingBottom, &ClassTheSolution::ClosePaverGapBelow);
    const bool left = pass([](const PaverRecord& r) { return r.X > 0; },
                           &ClassTheSolution::IsPaverTouchingLeft, &ClassTheSolution::ClosePaverGapLeft);
    return top && rightSide && bottomSide && left;
}

bool ClassTheSolution::IsTouchedOnSide(std::size_t i,
                                       bool (ClassTheSolution::*touching)(std::size_t, std::size_t)
                                           const) const
{
    for (std::size_t j = 0; j < PaverList.size(); ++j) {
        if ((this->*touching)(i, j)) {
            return true;
        }
    }
    return false;
}

bool ClassTheSolution::ClosePaverGapAbove(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Above);
}

bool ClassTheSolution::ClosePaverGapRight(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Right);
}

bool ClassTheSolution::ClosePaverGapBelow(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Below);
}

bool ClassTheSolution::ClosePaverGapLeft(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Left);
}

bool ClassTheSolution::IsAnyPaverInArea(int32_t X, int32_t Y, int32_t W, int32_t H) const
{
    return AnyPresentRecordIn(PaverList, Rectangle64{X, Y, int64_t{X} + W, int64_t{Y} + H});
}

int32_t ClassTheSolution::GetMaxRightOfAllPavers() const
{
    int64_t right = 0;
    for (const PaverRecord& record : PaverList) {
        right = std::max(right, int64_t{record.X} + record.Width);
    }
    return static_cast<int32_t>(std::min<int64_t>(right, std::numeric_limits<int32_t>::max()));
}

int32_t ClassTheSolution::GetMaxBottomOfAllPavers() const
{
    int64_t bottom = 0;
    for (const PaverRecord& record : PaverList) {
        bottom = std::max(bottom, int64_t{record.Y} + record.Height);
    }
    return static_cast<int32_t>(std::min<int64_t>(bottom, std::numeric_limits<int32_t>::max()));
}

void ClassTheSolution::GetMinXYOfAllPavers(int32_t& X, int32_t& Y) const
{
    // From the first record rather than from a fixed large value, so that a block lying further out
    // than that value still comes to the origin.
    constexpr int32_t NothingFound = 32000;
    X = PaverList.empty() ? NothingFound : PaverList.front().X;
    Y = PaverList.empty() ? NothingFound : PaverList.front().Y;
    for (const PaverRecord& record : PaverList) {
        X = std::min(X, record.X);
        Y = std::min(Y, record.Y);
    }
}

void ClassTheSolution::OffsetAllPavers(int32_t dX, int32_t dY)
{
    // Only the replace's block is offset, whose extent was measured first.
    for (PaverRecord& record : PaverList) {
        record.X += dX;
        record.Y += dY;
    }
}

bool ClassTheSolution::IsPaverTouchingTop(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Bottom == a.Top && b.Left < a.Right && b.Right > a.Left;
}

bool ClassTheSolution::IsPaverTouchingBottom(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Top == a.Bottom && b.Left < a.Right && b.Right > a.Left;
}

bool ClassTheSolution::IsPaverTouchingRight(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Left == a.Right && b.Top < a.Bottom && b.Bottom > a.Top;
}

bool ClassTheSolution::IsPaverTouchingLeft(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Right == a.Left && b.Top < a.Bottom && b.Bottom > a.Top;
}
