#pragma once

// A design in the headless main window, ready to be edited on its drawing surface and through its
// popups and menus, with ways to read back what the layout, the grid and the boundaries hold.

#include "model/ClassFamilyDetails.h"
#include "support/Designs.h"
#include "support/MainWindowWorld.h"
#include "support/SurfaceGestures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace support {

using Cells = std::set<std::pair<int32_t, int32_t>>;
using Vertices = std::vector<std::pair<float, float>>;

// Field pavers as "x,y wxh", marked " *" when highlighted.
inline std::set<std::string> Describe(const std::vector<PaverRecord>& records)
{
    std::set<std::string> pavers;
    for (const PaverRecord& r : records) {
        pavers.insert(std::to_string(r.X) + "," + std::to_string(r.Y) + " " + std::to_string(r.Width) + "x" +
                      std::to_string(r.Height) + (r.DispState == 1 ? " *" : ""));
    }
    return pavers;
}

// The present field pavers of the layout, described as above.
inline std::set<std::string> Layout(Globals& g)
{
    std::vector<PaverRecord> present;
    for (const PaverRecord& r : ReadRecords(g.TheSolution)) {
        if (r.PerimState == PaverKindField && r.DeleState == 1) {
            present.push_back(r);
        }
    }
    return Describe(present);
}

inline Cells Excluded(Globals& g)
{
    return ExcludedCorners(g.ThePerimeter);
}

inline Vertices PolygonOf(Globals& g)
{
    std::vector<float> xs;
    std::vector<float> ys;
    g.ThePerimeter.Boundary.GetPolyBoundaryVerticeList(xs, ys);
    Vertices vertices;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        vertices.emplace_back(xs[i], ys[i]);
    }
    return vertices;
}

// Centre and diameter.
inline std::vector<int32_t> CircleOf(Globals& g, int32_t index)
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t diameter = 0;
    g.ThePerimeter.Boundary.GetCircleBoundary(index, x, y, diameter);
    return {x, y, diameter};
}

// A new design of Essolt in all nine sizes on 3.1 m: a grid of 10 x 10 cells of 300 mm, 3000 mm
// square, whose selected sizes have a highest common factor of 150 mm. The surface is in boundary
// mode until a layout is laid.
class DesignSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {}, 3100, 3100));
        ASSERT_EQ(G().TheSolution.GetMaxWidth(), 3000);
        ASSERT_EQ(G().CurrentProblem.GetSelectedPaversHightestCommonFactor(), 150);
        ASSERT_GT(G().TheDisplay.GetDisplayScale(), 0.0);
        w.TakeShownTexts();
        Settle();
    }

    Globals& G() { return w.World; }

    // Nothing to undo and nothing unsaved, so that a test sees only what its gesture did.
    void Settle()
    {
        G().CurrentProblem.ClearUndo();
        G().TheSolution.FlagHandler.DataHasBeenSaved();
    }

    // A solved layout of exactly these records, as a Run or a design file leaves one.
    void Lay(const std::vector<PaverRecord>& records)
    {
        ClassTheSolution& solution = G().TheSolution;
        solution.NewSolution();
        for (const PaverRecord& r : records) {
            solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                            r.MoveState, r.PerimState);
        }
        solution.setState(SolutionStateSolved);
        G().TheDisplay.MasterDisplayDraw(true, true, true, true, false);
        Settle();
    }

    bool Changed() { return G().TheSolution.FlagHandler.IsDataChanged(); }
    bool UndoPushed() { return !G().CurrentProblem.isUndoEmpty(); }

    bool Enabled(MenuItem item) const { return w.Window.Menu(item); }

    void ExpectNoMessages()
    {
        EXPECT_TRUE(w.Headless.Dialogs.Shown().empty()) << ::testing::PrintToString(w.TakeShownTexts());
    }

    void ExpectMessagesMet()
    {
        EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    }

    MainWindowWorld w;
    SurfaceGestures hand{w};
};

} // namespace support
