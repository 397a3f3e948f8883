// While a Run lays its sections, the main picture draws only the pavers each section added; after
// every section it must look exactly as a full redraw of the same layout would, boundaries included.

#include "MainWindowTestWorld.h"

#include "model/ClassFamilyDetails.h"
#include "platform/Dialogs.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(LayoutGrowthDrawing, AfterEverySectionThePictureIsAFullRedrawOfTheLayoutSoFar)
{
    support::MainWindowTestWorld world;
    world.Open();
    ASSERT_TRUE(world.NewDesign(FamilyEssolt, {}, 3100, 3100));
    Globals& g = *world.G;
    // A boundary across the middle, which pavers laid later cover and which must show over them.
    g.ThePerimeter.Boundary.AddNewSquareBoundary(1500, 1500, 1500, 1500);
    ClassTheSolution& solution = g.TheSolution;
    solution.NewSolution();

    // As a Run begins: the grid alone.
    g.TheDisplay.MasterDisplayDraw(true, true, false, false, false);
    std::size_t drawn = 0;
    int section = 0;
    for (int32_t y = 0; y < 3000; y += 300) {
        // A section: a row of pavers, one of them highlighted, with a frame record the picture skips.
        solution.AddNewPerimeterPaver(0, y, 100, 100);
        for (int32_t x = 0; x < 3000; x += 600) {
            if (x == 1200) {
                solution.AddNewHighlightedPaver(x, y, 600, 300);
            } else {
                solution.AddNewPaver(x, y, 600, 300);
            }
        }
        g.TheDisplay.DrawLayoutGrowth(drawn);
        const QImage grown = world.Surface.Image().copy();

        g.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
        const QImage full = world.Surface.Image().copy();
        EXPECT_TRUE(grown == full) << "section " << section;
        // The Run goes on from its own picture, not from the full redraw.
        world.Surface.PaintDirectly([&grown](QPainter& painter) { painter.drawImage(0, 0, grown); });
        ++section;
    }
    EXPECT_EQ(drawn, static_cast<std::size_t>(solution.GetPaverCount()));

    // A layout that lost records since the last draw is drawn whole again.
    solution.NewSolution();
    solution.AddNewPaver(0, 0, 300, 300);
    g.TheDisplay.DrawLayoutGrowth(drawn);
    const QImage shrunk = world.Surface.Image().copy();
    g.TheDisplay.MasterDisplayDraw(false, true, true, true, false);
    EXPECT_TRUE(shrunk == world.Surface.Image());
    EXPECT_EQ(drawn, 1U);
}

TEST(LayoutGrowthDrawing, AfterARunInTheWindowThePictureIsAFullRedrawOfItsLayout)
{
    using platform::MessageAnswer;
    using platform::MessageButtons;
    using platform::MessageIcon;
    // With and without the thin client's fewer redraws, a boundary over the layout.
    for (const bool thinClient : {false, true}) {
        SCOPED_TRACE(thinClient ? "thin client" : "full client");
        support::MainWindowTestWorld world;
        world.Open();
        ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1, 2, 3}, 7300, 5100));
        Globals& g = *world.G;
        g.ThinClientMode = thinClient;
        g.ThePerimeter.Boundary.AddNewCircleBoundary(2000, 3000, 2500);
        world.Platform.Dialogs.Expect(
            "We now advise you to edit your patio to improve it - see Help for details",
            MessageIcon::Information, MessageButtons::OK, MessageAnswer::OK);
        world.Find<QPushButton>("cmdButtonRun")->click();
        ASSERT_EQ(g.TheSolution.getState(), SolutionStateSolved);
        const QImage afterRun = world.Surface.Image().copy();

        g.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
        EXPECT_TRUE(afterRun == world.Surface.Image());
    }
}

} // namespace
