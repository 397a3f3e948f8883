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

// A square through four cell centres, whose line cuts the ring of cells in columns and rows 1 to 5,
// and a circle round a cell centre further on that shares no cell with it.
inline constexpr GridPoint V1{450, 450};
inline constexpr GridPoint V2{1650, 450};
inline constexpr GridPoint V3{1650, 1650};
inline constexpr GridPoint V4{450, 1650};
inline constexpr GridPoint OnEdge12{1050, 450};
inline constexpr GridPoint OnClosingEdge{450, 1050};
inline constexpr GridPoint CircleCentre{2250, 2250};
inline constexpr GridPoint OnCircle{2700, 2250};
inline constexpr int32_t CircleDiameter = 900;
inline constexpr GridPoint AwayFromBoundaries{150, 2850};

inline Vertices VerticesAt(const std::vector<GridPoint>& points)
{
    Vertices vertices;
    for (const GridPoint& p : points) {
        vertices.emplace_back(static_cast<float>(p.X), static_cast<float>(p.Y));
    }
    return vertices;
}

// The cells of a rectangular ring on the 300 mm grid, its columns and rows numbered first to last.
inline Cells Ring(int32_t firstColumn, int32_t lastColumn, int32_t firstRow, int32_t lastRow)
{
    Cells cells;
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        for (int32_t r = firstRow; r <= lastRow; ++r) {
            if (c == firstColumn || c == lastColumn || r == firstRow || r == lastRow) {
                cells.insert({c * 300, r * 300});
            }
        }
    }
    return cells;
}

inline Cells Ring(int32_t first, int32_t last)
{
    return Ring(first, last, first, last);
}

// The design with its boundaries put straight in, as drawing them would leave them.
class BoundarySurfaceTest : public DesignSurfaceTest
{
protected:
    ClassBoundary& Boundary() { return G().ThePerimeter.Boundary; }

    // The polygon as drawing it leaves it before the first click.
    void StartPolygon()
    {
        Boundary().ClearAllPolys(false);
        Boundary().setPolyBoundaryState(BoundaryIncomplete);
    }

    // A polygon still being drawn: its points, no cells.
    void DrawPolygon(const std::vector<GridPoint>& points)
    {
        StartPolygon();
        ASSERT_NO_FATAL_FAILURE(WriteVertices(points));
        Settle();
    }

    // A finished polygon through the points with its line's cells taken out.
    void FinishPolygon(const std::vector<GridPoint>& points)
    {
        StartPolygon();
        ASSERT_NO_FATAL_FAILURE(WriteVertices(points));
        Boundary().setPolyBoundaryState(BoundaryFinished);
        G().ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
        Settle();
    }

    // A circle as the add circle command leaves it, its cells taken out.
    void AddCircle(GridPoint centre = CircleCentre, int32_t diameter = CircleDiameter)
    {
        const int16_t index = Boundary().AddNewCircleBoundary(diameter, centre.X, centre.Y);
        ASSERT_GT(index, 0);
        G().ThePerimeter.PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);
        Settle();
    }

private:
    void WriteVertices(const std::vector<GridPoint>& points)
    {
        std::string description;
        for (const GridPoint& p : points) {
            ASSERT_EQ(Boundary().WriteVertice(static_cast<float>(p.X), static_cast<float>(p.Y), description),
                      WriteVerticeAdded);
        }
    }
};

} // namespace support
