// The background and the grid are drawn once and put back by later redraws while nothing they are
// drawn from has changed. Whatever changed, a redraw must look exactly as the first drawing of the
// same design on a new picture does.

#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QImageCanvas.h"
#include "support/Designs.h"
#include "ui/Globals.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Rgb;

constexpr int32_t DesignSide = 3000;

// One design drawn on its own picture.
struct DrawnDesign
{
    // The headless platform supplies every service except the drawing surface.
    platform::headless::HeadlessPlatform Platform;
    // Declared before G, so the canvas is built before the Globals that holds a reference to it.
    platform::qt::QImageCanvas Surface{640, 480};
    Globals G{platform::Platform{Platform.Dialogs, Platform.Events, Platform.Time, Platform.Random,
                                 Platform.TheFiles, Surface, Platform.Busy}};

    DrawnDesign() { Define(DesignSide); }
    // After the design is defined, the perimeter is rebuilt for it.
    void Define(int32_t side)
    {
        ASSERT_TRUE(support::DefineDesign(G.CurrentProblem, FamilyEssolt, {}, side, side));
        G.ThePerimeter.NewPerimeter();
    }
    // copy() detaches the result, so later drawing into the canvas cannot change an image already
    // returned; layout = false turns off both layout flags of the draw.
    QImage Redraw(bool layout = true)
    {
        G.TheDisplay.MasterDisplayDraw(true, true, layout, layout, false);
        return Surface.Image().copy();
    }
};

struct Change
{
    std::string Name;
    std::function<void(DrawnDesign&)> Make;
};

TEST(GridLayer, ARedrawAfterEachChangeLooksAsTheFirstDrawingOfTheSameDesign)
{
    const std::vector<Change> changes = {
        {"nothing", [](DrawnDesign&) {}},
        {"pavers and a circle over the grid",
         [](DrawnDesign& d) {
             d.G.TheSolution.AddNewPaver(0, 0, 600, 300);
             d.G.TheSolution.AddNewHighlightedPaver(600, 600, 300, 300);
             d.G.ThePerimeter.Boundary.AddNewCircleBoundary(900, 1500, 1500);
         }},
        {"the pavers removed again", [](DrawnDesign& d) { d.G.TheSolution.NewSolution(); }},
        {"a cell cleared",
         [](DrawnDesign& d) { d.G.ThePerimeter.AddNewUserDefinedPerimeterPaver(900, 900, 75, 75); }},
        {"the cell restored",
         [](DrawnDesign& d) { d.G.ThePerimeter.DeleteUserDefinedPerimeterPaver(900, 900); }},
        {"another background colour",
         [](DrawnDesign& d) { d.G.PaverColour.SetClearPaverDisplayColor(Rgb(0, 90, 0)); }},
        {"grid lines hidden", [](DrawnDesign& d) { d.G.PaverColour.SetShowPerimeterGridLines(false); }},
        {"grid lines shown", [](DrawnDesign& d) { d.G.PaverColour.SetShowPerimeterGridLines(true); }},
        {"perimeter pavers shown", [](DrawnDesign& d) { d.G.PaverColour.SetShowPerimeterPavers(true); }},
        {"a wider pen left from earlier drawing",
         [](DrawnDesign& d) { d.G.ThePlatform.Surface.SetPenWidth(3); }},
        {"a larger picture", [](DrawnDesign& d) { d.Surface.Resize(700, 520, Rgb(0, 0, 0)); }},
        {"a larger design", [](DrawnDesign& d) { d.Define(DesignSide + 1500); }},
    };

    // One design takes all the changes in turn; for each step a new design replays changes 0
    // through i, e.g. at i = 2 pavers are added and then removed, and both must draw identically,
    // so a stale background or grid layer shows up as a difference.
    DrawnDesign kept;
    kept.Redraw();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].Make(kept);
        const QImage redrawn = kept.Redraw();

        DrawnDesign fresh;
        for (std::size_t j = 0; j <= i; ++j) {
            changes[j].Make(fresh);
        }
        EXPECT_TRUE(redrawn == fresh.Redraw()) << "after " << changes[i].Name;
    }
}

TEST(GridLayer, AnUnchangedGridIsPutBackRatherThanDrawnAgain)
{
    DrawnDesign design;
    const QImage first = design.Redraw(false);
    // cacheKey stays the same only while the image shares its pixels; drawing into it detaches
    // them and gives a new key.
    const qint64 kept = design.Surface.Image().cacheKey();
    const QImage second = design.Redraw(false);
    // Put back, the picture shares the kept pixels: nothing was drawn into it.
    EXPECT_EQ(design.Surface.Image().cacheKey(), kept);
    EXPECT_TRUE(first == second);

    // A cleared cell changes what the grid is drawn from, so the next redraw must draw it again,
    // which changes the key.
    design.G.ThePerimeter.AddNewUserDefinedPerimeterPaver(0, 0, 75, 75);
    const qint64 beforeChange = design.Surface.Image().cacheKey();
    design.Redraw(false);
    EXPECT_NE(design.Surface.Image().cacheKey(), beforeChange);
}

} // namespace
