// The whole picture as the global objects draw it together: grid, frame, excluded cells, boundaries.

#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::headless::DrawCall;
using platform::headless::Figure;

class DrawingTest : public ::testing::Test
{
protected:
    // Every test starts from this design with NewPerimeter already run, so the frame exists before
    // the test adds anything.
    DrawingTest()
    {
        // Essolt's 750 mm stone: 3 x 3 cells of 750 mm.
        EXPECT_TRUE(support::DefineDesign(World.CurrentProblem, FamilyEssolt, {9}, 2310, 2310));
        World.ThePerimeter.NewPerimeter();
    }

    // The figures drawn since the last call, as letters: B box, F filled box, L line, C circle.
    std::string Drawn()
    {
        std::string letters;
        for (std::size_t i = Seen; i < Headless.Surface.Calls.size(); ++i) {
            switch (Headless.Surface.Calls[i].Kind) {
            case Figure::Box:
                letters += 'B';
                break;
            case Figure::FilledBox:
                letters += 'F';
                break;
            case Figure::Line:
                letters += 'L';
                break;
            case Figure::Circle:
                letters += 'C';
                break;
            case Figure::Clear:
                letters += 'X';
                break;
            }
        }
        // Moving Seen forward means each call reports only newer figures. The tests call Drawn
        // once before acting, to drop the figures drawn during setup.
        Seen = Headless.Surface.Calls.size();
        return letters;
    }

    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    std::size_t Seen = 0;
};

TEST_F(DrawingTest, FullRedrawDrawsGridFrameCellsAndBoundariesInOrder)
{
    ClassBoundary& boundary = World.ThePerimeter.Boundary;
    // Takes out the middle cell, at 750, 750; it is the single B drawn after the frame's four
    // boxes.
    World.ThePerimeter.AddNewUserDefinedPerimeterPaver(750, 750, 750, 750);
    boundary.WriteNewPolyBoundaryVerticeItem(100, 100);
    boundary.WriteNewPolyBoundaryVerticeItem(2000, 100);
    boundary.WriteNewPolyBoundaryVerticeItem(1000, 2000);
    boundary.setPolyBoundaryState(BoundaryFinished);
    boundary.AddNewCircleBoundary(600, 1125, 1125);
    World.PaverColour.SetShowPerimeterPavers(true); // the frame is hidden unless asked for
    Drawn();

    // The arguments are: clear the screen, draw the perimeter, skip the layout, draw the
    // boundaries, and draw without XOR.
    World.TheDisplay.MasterDisplayDraw(true, true, false, true, false);

    // One box and two lines for each of the nine cells.
    const std::string grid = "BLL"
                             "BLL"
                             "BLL"
                             "BLL"
                             "BLL"
                             "BLL"
                             "BLL"
                             "BLL"
                             "BLL";
    const std::string frameAndCell = "BBBB"
                                     "B";
    // A box for each of the three vertices, then three edges that close the triangle.
    const std::string polygon = "BBB"
                                "LLL";
    const std::string circle = "B"
                               "C";
    // Five filled boxes are drawn before the grid.
    EXPECT_EQ(Drawn(), "FFFFF" + grid + frameAndCell + polygon + circle);

    // Each block carries its own colour; the excluded cell is not a frame block's colour.
    const auto& calls = Headless.Surface.Calls;
    // 5 + 27 = 32 is the first frame box. Offset 3 is the fourth frame box, and offset 4 is the
    // excluded cell.
    const std::size_t firstFrame = 5 + grid.size();
    EXPECT_EQ(calls[firstFrame].State.PenColour, calls[firstFrame + 3].State.PenColour);
    const auto colours = [](const DrawCall& call) {
        return std::pair(call.State.PenColour, call.State.FillColour);
    };
    EXPECT_NE(colours(calls[firstFrame]), colours(calls[firstFrame + 4]));
}

TEST_F(DrawingTest, UnfinishedPolygonHasDashedOpenEdges)
{
    ClassBoundary& boundary = World.ThePerimeter.Boundary;
    // The state is set before the vertices are added, so the polygon stays open.
    boundary.setPolyBoundaryState(BoundaryIncomplete);
    boundary.WriteNewPolyBoundaryVerticeItem(100, 100);
    boundary.WriteNewPolyBoundaryVerticeItem(2000, 100);
    boundary.WriteNewPolyBoundaryVerticeItem(1000, 2000);
    Drawn();
    boundary.DrawBoundary(false);
    // Three vertex boxes but only two edges: an open polygon has no edge from its last vertex back
    // to its first.
    EXPECT_EQ(Drawn(), "BBB"
                       "LL");
    const auto& calls = Headless.Surface.Calls;
    // The last call is the second edge, drawn dashed.
    EXPECT_EQ(calls.back().State.Style, platform::PenStyleDashDotDot);
    EXPECT_EQ(calls.back().State.PenWidth, 1);
}

TEST_F(DrawingTest, XorBoundaryDrawingLeavesTheDrawingStateAsItWas)
{
    ClassBoundary& boundary = World.ThePerimeter.Boundary;
    boundary.AddNewSquareBoundary(1000, 1000, 1155, 1155);
    boundary.AddNewCircleBoundary(400, 500, 500);
    platform::DrawingState before = Headless.Surface.GetDrawingState();
    // The pen colour is made to differ from the black used for XOR, so that restoring it can be
    // seen.
    before.PenColour = platform::Rgb(1, 2, 3);
    Headless.Surface.SetDrawingState(before);
    Drawn();
    boundary.DrawBoundary(true);
    EXPECT_EQ(Drawn(), "BBBB"
                       "LLLL"
                       "B"
                       "C");
    // Every recorded call is checked, so any figure drawn in copy mode or in a colour other than
    // black fails the test.
    for (const DrawCall& call : Headless.Surface.Calls) {
        EXPECT_EQ(call.State.Mode, platform::DrawModeNotXorPen);
        EXPECT_EQ(call.State.PenColour, platform::Rgb(0, 0, 0));
    }
    EXPECT_EQ(Headless.Surface.GetDrawingState(), before);
}

TEST_F(DrawingTest, SwitchedOffPartsAreNotDrawn)
{
    World.ThePerimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750);
    World.PaverColour.SetShowPerimeterGridLines(false);
    World.PaverColour.SetShowPerimeterPavers(false);
    Drawn();
    World.ThePerimeter.DrawPerimeter();
    // With the grid lines and frame switched off, the excluded cell is still drawn.
    EXPECT_EQ(Drawn(), "B"); // the excluded cell only
    World.PaverColour.SetShowUserDefinedPerimeterPavers(false);
    World.ThePerimeter.DrawPerimeter();
    EXPECT_EQ(Drawn(), "");
}

TEST(Globals, UndoSavesThePerimeterBeforeTheLayout)
{
    platform::headless::HeadlessPlatform headless;
    Globals world(headless.Bundle());
    ASSERT_TRUE(support::DefineDesign(world.CurrentProblem, FamilyEssolt, {9}, 2310, 2310));
    world.ThePerimeter.NewPerimeter();
    // The undo point is taken after the frame exists. The cell, the circle and the paver are added
    // after it, so PopUndo removes them.
    world.CurrentProblem.PushUndo();
    world.ThePerimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750);
    world.ThePerimeter.Boundary.AddNewCircleBoundary(300, 375, 375);
    world.TheSolution.AddNewPaver(750, 750, 750, 750);
    world.CurrentProblem.PopUndo();
    EXPECT_EQ(world.ThePerimeter.GetPaverCount(), 4);
    // The index 0 means no circle remains.
    EXPECT_EQ(world.ThePerimeter.Boundary.getLastCircleBoundaryIndex(), 0);
    EXPECT_EQ(world.TheSolution.GetPaverCount(), 0);
}

} // namespace
