/*
 * Checks that drawing the boundaries while the pointer drags is self-cancelling. A design with a
 * finished three-point polygon boundary and one circle is drawn on a real QImage canvas, with
 * everything else in the bundle taken from the headless platform. The picture is copied, the
 * boundaries are drawn twice in XOR mode, and the surface must then equal the copy pixel for
 * pixel.
 */
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QImageCanvas.h"
#include "support/Designs.h"
#include "ui/Globals.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The boundaries follow the pointer during a drag by drawing themselves twice in XOR mode; the
// picture underneath must come back pixel for pixel.
TEST(BoundaryXor, DrawingTheBoundariesTwiceRestoresThePicture)
{
    platform::headless::HeadlessPlatform headless;
    platform::qt::QImageCanvas surface(640, 480);
    const platform::Platform bundle{headless.Dialogs,  headless.Events, headless.Time, headless.Random,
                                    headless.TheFiles, surface,         headless.Busy};
    Globals world(bundle);
    ASSERT_TRUE(support::DefineDesign(world.CurrentProblem, FamilyEssolt, {1}, 4800, 3200));
    world.ThePerimeter.NewPerimeter();
    ClassBoundary& boundary = world.ThePerimeter.Boundary;
    boundary.WriteNewPolyBoundaryVerticeItem(300, 200);
    boundary.WriteNewPolyBoundaryVerticeItem(4000, 450);
    boundary.WriteNewPolyBoundaryVerticeItem(2500, 2900);
    boundary.setPolyBoundaryState(BoundaryFinished);
    boundary.AddNewCircleBoundary(900, 1500, 1500);
    world.TheDisplay.MasterDisplayDraw(true, true, false, false, false);
    const QImage before = surface.Image().copy();

    boundary.DrawBoundary(true);
    // The first drawing must change pixels; otherwise the restoration check below would pass
    // without drawing anything.
    EXPECT_NE(surface.Image(), before);
    boundary.DrawBoundary(true);
    EXPECT_EQ(surface.Image(), before);
}

} // namespace
