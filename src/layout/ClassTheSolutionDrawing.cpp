// The layout drawn on the display; where a paver may go: a point snapped to the grid of the selected
// sizes, the test for a clash; and the finished size of the paved area.

#include "layout/ClassTheSolution.h"

#include "common/Rounding.h"
#include "layout/PaverHitTest.h"
#include "layout/SolutionRecords.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"

#include <algorithm>
#include <optional>

using common::FitsInt16;
using layout::GridExtent;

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
