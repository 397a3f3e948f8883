// The Run's section driver: the order and sizes of the sections, the redraws between them, the stop,
// and, over many seeded Runs of every family, what a finished layout must be.

#include "layout/RunFill.h"

#include "layout/ClassCentreFill.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "support/CentreFillWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using support::Block;
using support::FillWorld;
using support::ReadLayout;

// A plan as text: "S x,y/across x down" for a section, "R" for a redraw.
std::string Describe(const std::vector<RunFillStep>& plan)
{
    // Builds the text step by step, putting a single space before every step but the first, so an
    // empty plan gives an empty string.
    std::string text;
    for (const RunFillStep& step : plan) {
        if (!text.empty()) {
            text += ' ';
        }
        if (step.What == RunFillStep::Redraw) {
            text += 'R';
        } else {
            // Positions are in millimetres and sizes in cells, so "S1500,0/5x5" is a 5 x 5 section
            // whose top-left corner is 1500 mm across.
            text += "S" + std::to_string(step.X) + "," + std::to_string(step.Y) + "/" +
                    std::to_string(step.Across) + "x" + std::to_string(step.Down);
        }
    }
    return text;
}

// One row of the plan table: the cell size and the cell counts handed to PlanRunFill, and the plan
// expected back for a drawing Run and for a thin-client Run.
struct PlanCase
{
    std::string Name;
    int16_t CellWidth;
    int16_t CellHeight;
    int16_t HCount;
    int16_t VCount;
    // Both expected plans list the same sections in the same order; they differ only in where the
    // redraws fall.
    std::string Drawing;
    std::string ThinClient;
};

TEST(RunFillTest, SectionsComeRowByRowThenTheLeftoverStripsThenTheCorner)
{
    // 300 mm cells make sections of 5 x 5 cells, 1500 mm a side.
    const std::vector<PlanCase> cases = {
        {"whole sections only", 300, 300, 10, 5, "S0,0/5x5 R S1500,0/5x5 R", "S0,0/5x5 S1500,0/5x5 R"},
        {"rows left over: the bottom strip", 300, 300, 10, 7,
         "S0,0/5x5 R S1500,0/5x5 R S0,1500/5x2 R S1500,1500/5x2 R",
         "S0,0/5x5 S1500,0/5x5 R S0,1500/5x2 S1500,1500/5x2 R"},
        {"columns left over: the right strip", 300, 300, 12, 10,
         "S0,0/5x5 R S1500,0/5x5 R S0,1500/5x5 R S1500,1500/5x5 R S3000,0/2x5 R S3000,1500/2x5 R",
         "S0,0/5x5 S1500,0/5x5 R S0,1500/5x5 S1500,1500/5x5 R S3000,0/2x5 S3000,1500/2x5 R"},
        {"both left over: bottom strip, right strip, corner", 300, 300, 12, 7,
         "S0,0/5x5 R S1500,0/5x5 R S0,1500/5x2 R S1500,1500/5x2 R S3000,0/2x5 R S3000,1500/2x2 R",
         "S0,0/5x5 S1500,0/5x5 R S0,1500/5x2 S1500,1500/5x2 S3000,0/2x5 S3000,1500/2x2"},
        {"narrower than a section: right strip and corner only; the row's redraw stays", 300, 300, 3, 7,
         "S0,0/3x5 R S0,1500/3x2 R", "R S0,0/3x5 S0,1500/3x2"},
        {"smaller than a section both ways: one corner section at the origin", 300, 300, 3, 2, "S0,0/3x2 R",
         "S0,0/3x2"},
        {"oblong cells: 6 across and 3 down", 225, 450, 13, 6,
         "S0,0/6x3 R S1350,0/6x3 R S0,1350/6x3 R S1350,1350/6x3 R S2700,0/1x3 R S2700,1350/1x3 R",
         "S0,0/6x3 S1350,0/6x3 R S0,1350/6x3 S1350,1350/6x3 R S2700,0/1x3 S2700,1350/1x3 R"},
        {"a cell wider than a section is a section of its own", 1600, 300, 2, 5, "S0,0/1x5 R S1600,0/1x5 R",
         "S0,0/1x5 S1600,0/1x5 R"},
        {"a cell without size gives nothing to fill", 0, 300, 10, 10, "", ""},
        {"no cells", 300, 300, 0, 0, "", ""},
    };
    // Each case is planned twice from the same grid, so a change to the section order shows up in
    // both columns.
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Describe(PlanRunFill(c.CellWidth, c.CellHeight, c.HCount, c.VCount, false)), c.Drawing);
        // The last argument selects the thin-client plan; the section steps must match the drawing
        // plan's while the redraws are placed differently.
        EXPECT_EQ(Describe(PlanRunFill(c.CellWidth, c.CellHeight, c.HCount, c.VCount, true)), c.ThinClient);
    }
}

// ---- the driver ------------------------------------------------------------------------------------

class RunFillDriverTest : public ::testing::Test
{
protected:
    // Runs the driver on the fixture's engine and world, with a callback that counts each redraw
    // the driver asks for.
    RunFillResult Run(bool thin)
    {
        return FillLayoutSectionBySection(*Engine, World.World.CurrentProblem, World.World.TheSolution, thin,
                                          [this] { Redrawn(); });
    }

    // Virtual so that a derived fixture can also capture the layout at a given redraw.
    virtual void Redrawn() { ++Redraws; }

    // Seeded world, so every test built on this fixture sees the same Run.
    FillWorld World{4242};
    std::unique_ptr<ClassCentreFill> Engine = World.MakeEngine();
    int Redraws = 0;
};

TEST_F(RunFillDriverTest, CompletedRunFillsEverySectionRedrawsAsPlannedAndSetsThinClient)
{
    for (bool thin : {false, true}) {
        SCOPED_TRACE(thin ? "thin client" : "drawing");
        // Essolt's 300 mm cells (320 mm with the joint) on 3.52 m x 2.24 m: 11 x 7 cells, so both
        // strips and the corner.
        ASSERT_TRUE(World.Define(FamilyEssolt, {1, 2}, 3520, 2240));
        // Reset for each pass because both modes share the fixture and its counter.
        Redraws = 0;
        EXPECT_EQ(Run(thin), RunFillResult::Completed);
        EXPECT_EQ(Engine->ThinClientOperation(), thin);
        // The 11 x 7 grid comes from 3520 / 320 and 2240 / 320 with 300 mm cells: two 5 x 5
        // sections a row, a bottom strip of 2 rows, a right strip of 1 column and a corner.
        const std::vector<RunFillStep> plan = PlanRunFill(300, 300, 11, 7, thin);
        // The driver must call the redraw callback exactly once for each redraw step in the plan
        // for that mode.
        EXPECT_EQ(Redraws, std::count(plan.begin(), plan.end(), RunFillStep{RunFillStep::Redraw}));
        int32_t area = 0;
        // Summed in units of 100 mm², so each 300 x 300 cell counts 900 and a full layout counts
        // 77 x 900, however the pavers are cut.
        for (const Block& b : ReadLayout(World.World.TheSolution)) {
            area += b.Width * b.Height / 100;
        }
        EXPECT_EQ(area, 11 * 7 * 900);
    }
}

TEST_F(RunFillDriverTest, NoDefinitionNoGrid)
{
    // Without a defined design there is no grid, so the driver returns at once and never turns the
    // event loop.
    EXPECT_EQ(Run(false), RunFillResult::NoGrid);
    EXPECT_EQ(World.Headless.Events.Turns, 0);
}

TEST_F(RunFillDriverTest, WhollyExcludedGridHandsOverItsCellsWithoutASingleStep)
{
    ASSERT_TRUE(World.Define(FamilyEssolt, {1}, 2000, 2000)); // 6 x 6 cells
    World.World.ThePerimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 1800, 1800);
    // Taken after the box is excluded, since placing the box turns the event loop itself; the Run
    // must add no turns of its own.
    const int turnsOfTheToggle = World.Headless.Events.Turns;
    EXPECT_EQ(Run(false), RunFillResult::Completed);
    EXPECT_EQ(World.Headless.Events.Turns, turnsOfTheToggle);
    const std::vector<Block> layout = ReadLayout(World.World.TheSolution);
    // All 6 x 6 cells are excluded (kind 2), so the Run hands over 36 cell records and places no
    // pavers.
    ASSERT_EQ(layout.size(), 36u);
    // The first section's 5 x 5 cells come first, row by row.
    EXPECT_EQ(layout[0], (Block{0, 0, 300, 300, 2}));
    EXPECT_EQ(layout[1], (Block{300, 0, 300, 300, 2}));
    // Index 5 is the second row's first cell, because the first section is 5 cells wide.
    EXPECT_EQ(layout[5], (Block{0, 300, 300, 300, 2}));
}

// Captures the layout and the turn count at the first redraw, which comes right after the first
// section.
class RunFillStopTest : public RunFillDriverTest
{
protected:
    void Redrawn() override
    {
        ++Redraws;
        // Only the first redraw is recorded; a later one would overwrite the snapshot the test
        // compares against.
        if (Redraws == 1) {
            AfterFirstSection = ReadLayout(World.World.TheSolution);
            TurnsAfterFirstSection = World.Headless.Events.Turns;
        }
    }

    std::vector<Block> AfterFirstSection;
    int TurnsAfterFirstSection = 0;
};

TEST_F(RunFillStopTest, StopDuringTheSecondSectionAbandonsTheRunThere)
{
    ASSERT_TRUE(World.Define(FamilyEssolt, {1, 2}, 3520, 2240));
    World.Headless.Events.OnTurn = [this](int turn) {
        // The guard waits for the first redraw, so the stop flag is raised on the third turn
        // inside the second section.
        if (TurnsAfterFirstSection > 0 && turn == TurnsAfterFirstSection + 3) {
            World.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
        }
    };
    EXPECT_EQ(Run(false), RunFillResult::Stopped);
    ASSERT_FALSE(AfterFirstSection.empty());
    // The second section is abandoned at the step after the stop: not handed over, not redrawn,
    // and nothing after it is started.
    EXPECT_EQ(ReadLayout(World.World.TheSolution), AfterFirstSection);
    EXPECT_EQ(Redraws, 1);
    // No turn follows the one that raised the flag: the driver checks it before taking another
    // step.
    EXPECT_EQ(World.Headless.Events.Turns, TurnsAfterFirstSection + 3);
}

// ---- properties over many seeded Runs -------------------------------------------------------------

struct GridFacts
{
    int16_t CellWidth = 0;
    int16_t CellHeight = 0;
    int16_t HCount = 0;
    int16_t VCount = 0;
    // Highest common factor of the selected sizes; every paver edge must fall on a multiple of it.
    int32_t Lattice = 0;
    std::set<std::pair<int32_t, int32_t>> Sizes; // selected, patch measure, as listed
    // Top-left corners, in millimetres, of the records of kind PaverKindUserDefinedPerimeter.
    std::set<std::pair<int32_t, int32_t>> Excluded;
};

// Collects from the world, before the Run, what the finished layout is checked against: the grid
// shape, the lattice, the selected sizes and the excluded cells.
GridFacts ReadGridFacts(Globals& world)
{
    GridFacts facts;
    ClassTheProblem& problem = world.CurrentProblem;
    problem.GetPerimeterPaverDescription(facts.CellWidth, facts.CellHeight, facts.HCount, facts.VCount);
    facts.Lattice = problem.GetSelectedPaversHightestCommonFactor();
    // Rewinds the selected-paver cursor so the loop below visits every selected size.
    problem.GotoStartPaver();
    const ClassCatalogToPatch converter;
    int16_t w = 0;
    int16_t h = 0;
    // Each selected size is passed through Catalog2Patch for the problem's family before it is
    // stored.
    while (problem.GetNextSelectedPaver(w, h)) {
        converter.Catalog2Patch(problem.GetFamily(), w, h);
        facts.Sizes.insert({w, h});
    }
    world.ThePerimeter.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    // Every record is walked; only excluded cells are kept, and w and h are reused as scratch.
    while (world.ThePerimeter.GetNextPaver(x, y, w, h, kind)) {
        if (kind == PaverKindUserDefinedPerimeter) {
            facts.Excluded.insert({x, y});
        }
    }
    return facts;
}

// Everything a finished Run must be; the first failure is reported.
void CheckFinishedLayout(const GridFacts& g, const std::vector<Block>& layout)
{
    // The grid is measured in lattice units so that coverage can be counted unit by unit.
    const int32_t gridWidth = g.CellWidth * g.HCount;
    const int32_t gridHeight = g.CellHeight * g.VCount;
    ASSERT_GT(g.Lattice, 0);
    ASSERT_EQ(g.CellWidth % g.Lattice, 0);
    ASSERT_EQ(g.CellHeight % g.Lattice, 0);
    // Exact, because the cell sides were just asserted to be multiples of the lattice.
    const int32_t across = gridWidth / g.Lattice;
    const int32_t down = gridHeight / g.Lattice;
    // One counter per lattice unit, row-major, indexed j * across + i.
    std::vector<int> cover(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);

    // The thin-client plan is used only for its sections, which come in the same order as in the
    // drawing plan.
    const std::vector<RunFillStep> plan = PlanRunFill(g.CellWidth, g.CellHeight, g.HCount, g.VCount, true);
    std::vector<RunFillStep> sections;
    std::copy_if(plan.begin(), plan.end(), std::back_inserter(sections),
                 [](const RunFillStep& s) { return s.What == RunFillStep::FillSection; });
    // Returns the first section whose rectangle holds the whole block, or -1 when the block
    // straddles a section edge or leaves the grid.
    const auto sectionOf = [&](const Block& b) {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const RunFillStep& s = sections[i];
            if (b.X >= s.X && b.X + b.Width <= s.X + s.Across * g.CellWidth && b.Y >= s.Y &&
                b.Y + b.Height <= s.Y + s.Down * g.CellHeight) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };

    // Running state over the layout: the section of the previous block, its kind, and the last
    // excluded cell seen in that section.
    std::set<std::pair<int32_t, int32_t>> excludedSeen;
    int lastSection = 0;
    // Starting as an excluded kind lets the first block be of either kind.
    int lastKind = PaverKindUserDefinedPerimeter;
    std::pair<int32_t, int32_t> lastCell{-1, -1};
    for (const Block& b : layout) {
        SCOPED_TRACE(::testing::Message() << b);
        ASSERT_TRUE(b.Kind == PaverKindUserDefinedPerimeter || b.Kind == PaverKindField);
        const int section = sectionOf(b);
        ASSERT_GE(section, 0) << "leaves its section or the grid";
        // Section by section; in each, its excluded cells row by row, then its pavers.
        ASSERT_GE(section, lastSection);
        if (section == lastSection) {
            // Within a section no excluded cell may follow a paver.
            ASSERT_FALSE(lastKind == PaverKindField && b.Kind == PaverKindUserDefinedPerimeter);
        }
        if (b.Kind == PaverKindUserDefinedPerimeter) {
            const std::pair<int32_t, int32_t> cell{b.X, b.Y};
            // Each excluded cell must be a known one, handed over once and at full cell size.
            ASSERT_TRUE(g.Excluded.contains(cell));
            ASSERT_TRUE(excludedSeen.insert(cell).second) << "excluded cell handed over twice";
            ASSERT_EQ(b.Width, g.CellWidth);
            ASSERT_EQ(b.Height, g.CellHeight);
            if (section == lastSection) {
                // Compared as (row, column), so excluded cells in a section come in strictly
                // increasing row order, left to right within a row.
                ASSERT_LT(std::make_pair(lastCell.second, lastCell.first),
                          std::make_pair(cell.second, cell.first));
            }
            lastCell = cell;
        } else {
            // A paver may be laid in either orientation of a selected size.
            ASSERT_TRUE(g.Sizes.contains({b.Width, b.Height}) || g.Sizes.contains({b.Height, b.Width}))
                << "not a selected size";
            ASSERT_EQ(b.X % g.Lattice, 0);
            ASSERT_EQ(b.Y % g.Lattice, 0);
            // Marks every lattice unit under the paver; a second mark on any unit means two pavers
            // overlap.
            for (int32_t j = b.Y / g.Lattice; j < (b.Y + b.Height) / g.Lattice; ++j) {
                for (int32_t i = b.X / g.Lattice; i < (b.X + b.Width) / g.Lattice; ++i) {
                    ASSERT_EQ(++cover[static_cast<std::size_t>(j * across + i)], 1) << "pavers overlap";
                }
            }
        }
        // A new section starts its excluded-cell order afresh, so its first cell is never compared
        // with the previous section's.
        if (section != lastSection) {
            lastCell = {-1, -1};
            if (b.Kind == PaverKindUserDefinedPerimeter) {
                lastCell = {b.X, b.Y};
            }
        }
        lastSection = section;
        lastKind = b.Kind;
    }
    // Together with the single-hand-over check, every excluded cell appears exactly once.
    ASSERT_EQ(excludedSeen, g.Excluded);
    for (int32_t j = 0; j < down; ++j) {
        for (int32_t i = 0; i < across; ++i) {
            const int32_t x = i * g.Lattice;
            const int32_t y = j * g.Lattice;
            // Rounds the unit down to its cell's corner; with 300 mm cells and a 150 mm lattice,
            // the unit at x = 450 belongs to the cell at 300.
            const bool excluded = g.Excluded.contains({x - x % g.CellWidth, y - y % g.CellHeight});
            ASSERT_EQ(cover[static_cast<std::size_t>(j * across + i)], excluded ? 0 : 1)
                << "at (" << x << ", " << y << ")";
        }
    }
}

TEST(RunFillPropertyTest, SeededRunsOfEveryFamilyPaveEveryOpenCellExactlyOnce)
{
    constexpr int RunsPerFamily = 30;
    // Most Runs here take a few hundred steps and hardly any over 10000. A few selections take far
    // longer: Isbrok's 225 x 450 beside its 300 x 300, say, whose dead-end test (the smallest size
    // by area, 300 x 300) refuses every gap under 300 mm that the 225 mm side could have filled.
    // Such a Run is stopped after this many steps and left out.
    constexpr int StepLimit = 15000;
    const ClassFamilyDetails catalogue;
    int finished = 0;
    int withExclusions = 0;
    int leftOut = 0;
    for (int32_t family = 0; family < FamilyCount; ++family) {
        for (int run = 0; run < RunsPerFamily; ++run) {
            // A distinct seed for each family and run, so a failure can be replayed from the
            // trace.
            const uint64_t seed = static_cast<uint64_t>(family) * 1000 + static_cast<uint64_t>(run);
            std::mt19937 pick(static_cast<uint32_t>(seed));
            const int entries = catalogue.GetNumberOfPavers(family);
            support::EntryNumbers used;
            // Each entry is kept on an even draw; the draws repeat until at least one entry is
            // kept.
            while (used.empty()) {
                for (int e = 1; e <= entries; ++e) {
                    if (pick() % 2 == 0) {
                        used.push_back(e);
                    }
                }
            }
            // Width from 2000 to 4000 mm.
            const int32_t width = 2000 + static_cast<int32_t>(pick() % 2001);
            // Height from 2000 mm up to the width: with a width of 2500 the draw is taken mod 501,
            // giving 2000 to 2500.
            const int32_t height = 2000 + static_cast<int32_t>(pick() % static_cast<uint32_t>(width - 1999));
            SCOPED_TRACE(::testing::Message()
                         << "family " << family << ", run " << run << ", " << width << " x " << height);
            FillWorld world(seed);
            ASSERT_TRUE(world.Define(family, used, width, height));
            if (run % 2 == 1) {
                // One or two boxes of excluded cells, anywhere on the grid.
                const int boxes = 1 + static_cast<int>(pick() % 2);
                for (int b = 0; b < boxes; ++b) {
                    const auto at = [&pick](int32_t limit) { return static_cast<int32_t>(pick() % limit); };
                    const int32_t x = at(width);
                    const int32_t y = at(height);
                    world.World.ThePerimeter.AddUserDefinedPerimeterPaversInBox(x, y, x + at(1500),
                                                                                y + at(1500));
                }
                ++withExclusions;
            }
            // Read after the exclusions, so the checks see the cells the Run must hand over.
            const GridFacts facts = ReadGridFacts(world.World);
            auto engine = world.MakeEngine();
            const int startTurns = world.Headless.Events.Turns;
            // Counts turns from the Run's start and raises the stop flag when StepLimit is
            // reached.
            world.Headless.Events.OnTurn = [&](int turn) {
                if (turn - startTurns == StepLimit) {
                    world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
                }
            };
            // Runs in thin-client mode with no redraw callback.
            const RunFillResult result = FillLayoutSectionBySection(*engine, world.World.CurrentProblem,
                                                                    world.World.TheSolution, true, nullptr);
            // A stopped Run leaves a partial layout, so it is counted and skipped instead of
            // checked.
            if (result == RunFillResult::Stopped) {
                ++leftOut;
                continue;
            }
            ASSERT_EQ(result, RunFillResult::Completed);
            CheckFinishedLayout(facts, ReadLayout(world.World.TheSolution));
            // The ASSERTs inside CheckFinishedLayout return only from that helper, so the test
            // stops here at the first failed layout.
            if (HasFatalFailure()) {
                return;
            }
            ++finished;
        }
    }
    RecordProperty("RunsLeftOut", leftOut);
    // At most one Run in twenty may be left out.
    EXPECT_LE(leftOut, RunsPerFamily * FamilyCount / 20);
    EXPECT_GE(finished, 300);
    EXPECT_GE(withExclusions, 150);
}

} // namespace
