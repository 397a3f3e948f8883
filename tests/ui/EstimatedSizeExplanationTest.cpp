// The explanation of the estimated finished size: its four lines with and without a layout, stones
// that differ from their grid module, and nothing to explain before there is a grid.

#include "ui/EstimatedSizeExplanation.h"

#include "model/ClassFamilyDetails.h"
#include "support/LayoutWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using support::LayoutWorld;
using support::Paver;

// One row of the table: the family and the entry numbers chosen for it, the patio width and height
// in millimetres, whether a layout is laid, and the four texts expected.
struct Case
{
    const char* Name;
    int32_t Family;
    support::EntryNumbers Used;
    int32_t Width, Height;
    bool WithLayout;
    EstimatedSizeTexts Expected;
};

// Without a layout each of the 9 joints takes the full 20 mm: 10 x 300 + 180 = 3180, which reads
// 3.18 m. With a layout only 40% is allowed, 8 mm a joint: 3000 + 72 = 3072, and 7 x 750 + 6 x 8 =
// 5298 reads 5.30 m. The Ambrel stones count at their chosen 290 mm: 7 x 290 + 120 = 2150.
TEST(EstimatedSizeExplanation, SpellsOutTheEstimateFromTheLayoutOrElseFromTheGrid)
{
    const Case cases[] = {
        {"ten cells of 300 each way, no layout",
         FamilyEssolt,
         {},
         3100,
         3100,
         false,
         {"The smallest paver size from your selection is 300x300 - based on area.",
          "The patio width is built on a grid of 10 pavers - each of which is 300mm wide (total of 3000mm). "
          "Allowing 20mm gap for all 9 joints (an additional 180mm) - gives a total estimated width of: "
          "3180mm",
          "The patio length is built on a grid of 10 pavers - each of which is 300mm long (total of 3000mm). "
          "Allowing 20mm gap for all 9 joints (an additional 180mm) - gives a total estimated length of: "
          "3180mm",
          "Converting into metres and rounding up gives an estimated width of 3.18 and length of 3.18 "
          "metres"}},
        {"ten cells of 300 each way, laid",
         FamilyEssolt,
         {},
         3100,
         3100,
         true,
         {"The smallest paver size from your selection is 300x300 - based on area.",
          "The patio width is built on a grid of 10 pavers - each of which is 300mm wide (total of 3000mm). "
          "Allowing 40% of 20mm gap for all 9 joints (an additional 72mm) - gives a total estimated width "
          "of: "
          "3072mm",
          "The patio length is built on a grid of 10 pavers - each of which is 300mm long (total of 3000mm). "
          "Allowing 40% of 20mm gap for all 9 joints (an additional 72mm) - gives a total estimated length "
          "of: "
          "3072mm",
          "Converting into metres and rounding up gives an estimated width of 3.07 and length of 3.07 "
          "metres"}},
        {"seven by five cells of 750, laid",
         FamilyEssolt,
         {9},
         5390,
         3850,
         true,
         {"The smallest paver size from your selection is 750x750 - based on area.",
          "The patio width is built on a grid of 7 pavers - each of which is 750mm wide (total of 5250mm). "
          "Allowing 40% of 20mm gap for all 6 joints (an additional 48mm) - gives a total estimated width "
          "of: "
          "5298mm",
          "The patio length is built on a grid of 5 pavers - each of which is 750mm long (total of 3750mm). "
          "Allowing 40% of 20mm gap for all 4 joints (an additional 32mm) - gives a total estimated length "
          "of: "
          "3782mm",
          "Converting into metres and rounding up gives an estimated width of 5.30 and length of 3.78 "
          "metres"}},
        // The grid's module is 300 mm; the explanation speaks of the 290 mm stone the user chose.
        {"stones smaller than their module, no layout",
         FamilyAmbrel,
         {1},
         2170,
         2170,
         false,
         {"The smallest paver size from your selection is 290x290 - based on area.",
          "The patio width is built on a grid of 7 pavers - each of which is 290mm wide (total of 2030mm). "
          "Allowing 20mm gap for all 6 joints (an additional 120mm) - gives a total estimated width of: "
          "2150mm",
          "The patio length is built on a grid of 7 pavers - each of which is 290mm long (total of 2030mm). "
          "Allowing 20mm gap for all 6 joints (an additional 120mm) - gives a total estimated length of: "
          "2150mm",
          "Converting into metres and rounding up gives an estimated width of 2.15 and length of 2.15 "
          "metres"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a new world, so no grid or layout carries over from the one
        // before.
        LayoutWorld world;
        ASSERT_TRUE(support::DefineDesign(world.Problem, c.Family, c.Used, c.Width, c.Height));
        // The grid must exist before Texts has anything to explain. Laying one paver is enough to
        // switch the explanation to its layout wording.
        world.Perimeter.NewPerimeter();
        if (c.WithLayout) {
            world.Lay({Paver(0, 0, 300, 300)});
        }
        // Every expected text is worked from a 20 mm gap, so the test stops here if the allowance
        // differs.
        ASSERT_EQ(world.Perimeter.GetAllowancePerPaverGap(), 20);

        const std::optional<EstimatedSizeTexts> texts =
            EstimatedSizeExplanation(world.Problem, world.Perimeter, world.Solution).Texts();

        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->lblSmallestPaver, c.Expected.lblSmallestPaver);
        EXPECT_EQ(texts->lblWidth, c.Expected.lblWidth);
        EXPECT_EQ(texts->lblHeight, c.Expected.lblHeight);
        EXPECT_EQ(texts->lblSummary, c.Expected.lblSummary);
    }
}

// The same explanation object is read before and after laying. It therefore reads the grid and the
// layout at each call and holds no copy from when it was built.
TEST(EstimatedSizeExplanation, AgreesWithTheEstimatesTheStatusPanelShows)
{
    LayoutWorld world;
    ASSERT_TRUE(world.DefineGrid());
    EstimatedSizeExplanation explanation(world.Problem, world.Perimeter, world.Solution);

    const std::string withoutLayout = explanation.Texts()->lblWidth;
    // Without a layout, the width text ends with the perimeter's own estimate.
    EXPECT_NE(withoutLayout.find(": " + std::to_string(world.Perimeter.GetEstimatedWidth()) + "mm"),
              std::string::npos);

    world.Lay({Paver(0, 0, 300, 300)});
    // Once laid, the height text ends with the solution's estimate instead.
    EXPECT_NE(explanation.Texts()->lblHeight.find(": " + std::to_string(world.Solution.GetEstimatedHeight()) +
                                                  "mm"),
              std::string::npos)
        << "read afresh, now from the layout";
}

// Texts returns no value both before any grid is made and after a new perimeter is restored from
// an empty snapshot.
TEST(EstimatedSizeExplanation, HasNothingToExplainWithoutAGrid)
{
    LayoutWorld world;
    ASSERT_TRUE(support::DefineDesign(world.Problem, FamilyEssolt, {}, 3100, 3100));
    EXPECT_FALSE(
        EstimatedSizeExplanation(world.Problem, world.Perimeter, world.Solution).Texts().has_value());

    world.Perimeter.NewPerimeter();
    world.Perimeter.RestoreSnapshot({});
    EXPECT_FALSE(
        EstimatedSizeExplanation(world.Problem, world.Perimeter, world.Solution).Texts().has_value());
}

} // namespace
