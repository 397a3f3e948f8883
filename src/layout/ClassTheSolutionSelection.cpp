// The layout's selection: pavers highlighted one by one, in a box, all or by size, and what is asked
// of the highlighted ones.

#include "layout/ClassTheSolution.h"

#include "layout/PaverHitTest.h"
#include "layout/SolutionRecords.h"

#include <algorithm>
#include <optional>
#include <vector>

using layout::BoxOverlapsPaver;
using layout::CountOf;
using layout::IsSelectedField;
using layout::OfSameSize;

namespace {

// The field pavers a box touches, each given the change; how many there were.
template <typename Change>
std::size_t ChangeFieldPaversInBox(std::vector<PaverRecord>& list, int32_t xstart, int32_t ystart, int32_t xend,
                                   int32_t yend, Change change)
{
    // Every field paver the overlap test matches is counted, whatever the change does to it, so an
    // invert over three highlighted and two plain pavers still answers 5.
    std::size_t inBox = 0;
    for (PaverRecord& record : list) {
        if (record.PerimState == PaverKindField && BoxOverlapsPaver(record, xstart, ystart, xend, yend)) {
            change(record);
            ++inBox;
        }
    }
    return inBox;
}

// From the last record: the paver drawn on top is the one the user sees under the pointer.
PaverRecord* TopFieldPaverAt(std::vector<PaverRecord>& list, int32_t X, int32_t Y)
{
    // Searching from the back finds the last matching record first; PointHitsPaver lets a point on
    // the line between two side-by-side pavers hit both, and then the later record wins.
    const auto hit = std::find_if(list.rbegin(), list.rend(), [X, Y](const PaverRecord& record) {
        return record.PerimState == PaverKindField && PointHitsPaver(record, X, Y);
    });
    // &*hit turns the reverse iterator into the address of the element it names; the pointer is
    // good only while PaverList is not resized.
    return hit == list.rend() ? nullptr : &*hit;
}

} // namespace

int16_t ClassTheSolution::HighlightPaversInBox(int32_t xstart, int32_t ystart, int32_t xend, int32_t yend)
{
    // Outside SolutionStateSolved the call changes nothing and answers 0, the same answer as a box
    // that meets no field paver.
    if (State != SolutionStateSolved) {
        return 0;
    }
    // The overlap test reads xstart/ystart as the low corner and xend/yend as the high one, so the
    // corners are put in order before it runs; only these local copies are affected.
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);
    return CountOf(ChangeFieldPaversInBox(PaverList, xstart, ystart, xend, yend,
                                          [](PaverRecord& record) { record.DispState = 1; }));
}

int16_t ClassTheSolution::InvertHighlightPaversInBox(int32_t xstart, int32_t ystart, int32_t xend,
                                                     int32_t yend)
{
    if (State != SolutionStateSolved) {
        return 0;
    }
    PlaceCoordsInCorrectOrder(xstart, ystart, xend, yend);
    return CountOf(ChangeFieldPaversInBox(PaverList, xstart, ystart, xend, yend, [](PaverRecord& record) {
        record.DispState = record.DispState == 1 ? 0 : 1;
    }));
}

bool ClassTheSolution::HighlightPaver(int32_t X, int32_t Y)
{
    if (State != SolutionStateSolved) {
        return false;
    }
    // A click can pick only field pavers, and it takes the topmost one under the point, so
    // overlapping records change one at a time.
    PaverRecord* hit = TopFieldPaverAt(PaverList, X, Y);
    if (hit == nullptr) {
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
    PaverRecord* hit = TopFieldPaverAt(PaverList, X, Y);
    if (hit == nullptr) {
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
    // Unlike the highlight calls, this searches from the front and takes any highlighted record,
    // field or not. Where two highlighted pavers share the point, the earlier one is cleared.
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
    // Answers true for any highlighted record under the point, whatever its kind, using the same
    // edge rule as a click.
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
    // The closed test takes records of every kind. Because the search runs from the back, a point
    // on a shared edge goes to the later record.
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
        // Size is compared either way round. With W 400 and H 200, a selected 200 by 400 paver
        // stays highlighted and a selected 300 by 300 one is cleared; the answer counts the
        // cleared ones.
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
        // Each field paver's highlight is set, not added to. Take field pavers of 400x200, 200x400
        // and 300x300 and a request for 400 by 200: the first two end highlighted, the third ends
        // plain, and the answer is 2.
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
    // The corner is the least X and least Y over highlighted records. Subtracting it places the
    // selection's corner at PaverSpaceX/Y.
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
        // x2 adds Width less the same 10, so the right and bottom lines fall on the paver's own
        // far edges. For example, X 1000, Y 400, 400 by 200, corner (1000, 400) and paver space
        // (50, 60) give the box (60, 70)-(460, 270).
        const int64_t x2 = x1 + record.Width - 10;
        const int64_t y2 = y1 + record.Height - 10;
        // An outline that reaches below 0 or past the maximum width or height is skipped whole,
        // not clipped. The sums are in 64 bits so that far-off records cannot wrap before this
        // test.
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
        // X and Y are minimised separately, so the result need not be any one paver's corner:
        // pavers at (100, 500) and (300, 200) give (100, 200). With nothing highlighted, both stay
        // 0.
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
            // The product is taken in double because 600 by 400 alone is 240000, more than 16 bits
            // hold. Unlike the counting calls, this does not check the solved state or the
            // record's kind.
            area += static_cast<double>(record.Width) * record.Height;
        }
    }
    return area;
}
