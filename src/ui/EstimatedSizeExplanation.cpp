/*
 * Builds the four lines of text that explain how the patio's estimated finished size is reached,
 * either for the perimeter grid alone or, once a layout exists, for the layout. Texts reads the
 * paver cell size and the grid's paver counts from the problem, and takes the estimated width and
 * length from the layout or from the perimeter. JointsOf works out how many joints each side has
 * and what they add. SideText then turns those numbers into one sentence per side, and a summary
 * gives both estimates in metres.
 */
#include "ui/EstimatedSizeExplanation.h"

#include "common/Rounding.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"
#include "ui/ClassStatusDisplay.h"

#include <algorithm>
#include <cstdint>

namespace {

// The joints of one side and what they add to it. With a layout the finished patio is reckoned to
// take up two fifths of each joint's allowance, as the layout's own estimate does.
struct SideJoints
{
    int32_t Joints = 0;
    int64_t Extra = 0;
};

// There is one joint fewer than there are pavers along a side. For 5 pavers with a 3mm gap there
// are 4 joints and a 12mm allowance. Without a layout Extra is 12; with one, 12 × 0.4 = 4.8, which
// rounds to 5. A count of 0 gives 0 joints and 0 extra.
SideJoints JointsOf(int16_t count, int16_t gap, bool withLayout)
{
    SideJoints side;
    // A side without a whole cell has no joints, rather than a negative number of them.
    side.Joints = std::max<int32_t>(count - 1, 0);
    const int64_t allowance = static_cast<int64_t>(side.Joints) * gap;
    side.Extra = withLayout
                     ? static_cast<int64_t>(common::RoundHalfEven(static_cast<double>(allowance) * 0.4))
                     : allowance;
    return side;
}

std::string SideText(std::string_view side, std::string_view along, std::string_view estimated, int16_t count,
                     int16_t cell, int16_t gap, const SideJoints& joints, int32_t estimate, bool withLayout)
{
    // For example, 5 pavers of 400mm give 2000mm. The "40% of" wording appears only when
    // withLayout is set, which matches how JointsOf cut Extra.
    const int64_t total = static_cast<int64_t>(cell) * count;
    return "The patio " + std::string(side) + " is built on a grid of " + std::to_string(count) +
           " pavers - each of which is " + std::to_string(cell) + "mm " + std::string(along) + " (total of " +
           std::to_string(total) + "mm). Allowing " + (withLayout ? "40% of " : "") + std::to_string(gap) +
           "mm gap for all " + std::to_string(joints.Joints) + " joints (an additional " +
           std::to_string(joints.Extra) + "mm) - gives a total estimated " + std::string(estimated) +
           " of: " + std::to_string(estimate) + "mm";
}

} // namespace

EstimatedSizeExplanation::EstimatedSizeExplanation(const ClassTheProblem& currentProblem,
                                                   const ClassThePerimeter& thePerimeter,
                                                   const ClassTheSolution& theSolution)
    : CurrentProblem(currentProblem), ThePerimeter(thePerimeter), TheSolution(theSolution)
{
}

std::optional<EstimatedSizeTexts> EstimatedSizeExplanation::Texts() const
{
    if (ThePerimeter.getState() != PerimeterBuilt) {
        return std::nullopt;
    }
    int16_t width = 0;
    int16_t height = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    // There is also no text when the problem cannot describe its perimeter paver; the zeroed
    // outputs are then never used.
    if (!CurrentProblem.GetPerimeterPaverDescription(width, height, hCount, vCount)) {
        return std::nullopt;
    }
    // The cell is the grid module; the user chose stones as sold.
    static_cast<void>(ClassCatalogToPatch().Patch2Catalog(CurrentProblem.GetFamily(), width, height));

    const int16_t gap = ThePerimeter.GetAllowancePerPaverGap();
    // Any solution state other than empty counts as a layout, so the estimates and the joint
    // allowance switch to the layout's figures together.
    const bool withLayout = TheSolution.getState() != SolutionStateEmpty;
    const int32_t estimatedWidth =
        withLayout ? TheSolution.GetEstimatedWidth() : ThePerimeter.GetEstimatedWidth();
    const int32_t estimatedHeight =
        withLayout ? TheSolution.GetEstimatedHeight() : ThePerimeter.GetEstimatedHeight();
    const SideJoints across = JointsOf(hCount, gap, withLayout);
    const SideJoints down = JointsOf(vCount, gap, withLayout);

    EstimatedSizeTexts texts;
    texts.lblSmallestPaver = "The smallest paver size from your selection is " + std::to_string(width) + "x" +
                             std::to_string(height) + " - based on area.";
    texts.lblWidth =
        SideText("width", "wide", "width", hCount, width, gap, across, estimatedWidth, withLayout);
    texts.lblHeight =
        SideText("length", "long", "length", vCount, height, gap, down, estimatedHeight, withLayout);
    // The estimates are in millimetres, and dividing by 1000.0 gives metres, so 2012mm becomes
    // 2.012 before it is formatted to hundredths.
    texts.lblSummary = "Converting into metres and rounding up gives an estimated width of " +
                       ClassStatusDisplay::FormatHundredths(estimatedWidth / 1000.0, true) +
                       " and length of " +
                       ClassStatusDisplay::FormatHundredths(estimatedHeight / 1000.0, true) + " metres";
    return texts;
}
