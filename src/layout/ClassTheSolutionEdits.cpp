// Reworking a finished layout by hand: nudging and moving the highlighted pavers, the clipboard, swap
// and delete, and the search for overlapping pavers.

#include "layout/ClassTheSolution.h"

#include "common/Rounding.h"
#include "layout/PaverHitTest.h"
#include "layout/SolutionRecords.h"
#include "model/ClassTheProblem.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/ProgressBar.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

using common::FitsInt32;
using layout::BoxOverlapsPaver;
using layout::CountOf;
using layout::IsPresentField;
using layout::IsSelectedField;
using layout::MakeRecord;

namespace {

const char* const NudgeRefusedText =
    "You can't nudge these pavers, because they would extend past the perimeter";
const char* const LayoutFullText = "The design holds too many pavers to add more.";

bool RecordsOverlap(const PaverRecord& first, const PaverRecord& second)
{
    return RectangleOverlapsPaver(first, second.X, second.Y, second.Width, second.Height);
}

} // namespace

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
