// The engine beside the plain search: two worlds on the same seed see the same random stream, so
// the two must take the same steps and leave the same layout, record for record. Whole Runs of
// every family compare the layouts; a few Runs and hand-built patches, on and off any lattice,
// compare the vertex list and the patch after every step; and the clash test and the corner
// lookups are put the same questions on such patches.

#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"
#include "support/CentreFillWorld.h"
#include "support/RowsPlainCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using support::Block;
using support::FillWorld;
using support::ReadLayout;
using support::ReadPatch;

enum class Cut
{
    None,
    Box,
    Circle
};

struct Design
{
    int32_t Family;
    support::EntryNumbers Used; // every size when empty
    int32_t Width;
    int32_t Height;
    Cut Exclusion;
    uint64_t Seed;
};

std::ostream& operator<<(std::ostream& out, const Design& d)
{
    out << "family " << d.Family << ", sizes {";
    for (int e : d.Used) {
        out << " " << e;
    }
    const char* cuts[] = {"nothing", "a box", "a circle"};
    return out << " }, " << d.Width << " x " << d.Height << ", " << cuts[static_cast<int>(d.Exclusion)]
               << " excluded, seed " << d.Seed;
}

// Selections that take very many steps (Isbrok's 225 x 450 beside its 300 x 300, say) are stopped
// at the same step in both engines, and what they had done by then is compared.
constexpr int StepLimit = 20000;

bool DefineWithCut(FillWorld& world, const Design& d)
{
    if (!world.Define(d.Family, d.Used, d.Width, d.Height)) {
        return false;
    }
    ClassThePerimeter& perimeter = world.World.ThePerimeter;
    switch (d.Exclusion) {
    case Cut::Box:
        perimeter.AddUserDefinedPerimeterPaversInBox(d.Width / 4, d.Height / 3, d.Width / 2,
                                                     d.Height * 2 / 3);
        break;
    case Cut::Circle:
        perimeter.AddUserDefinedPerimeterPaversInCircle(d.Width / 2, d.Height / 2, d.Width / 2 + d.Height / 4,
                                                        d.Height / 2);
        break;
    case Cut::None:
        break;
    }
    return true;
}

// Every family with every size, once square with nothing excluded and once oblong round a circle,
// then with six random selections of random size, every other one round a box.
std::vector<Design> MakeDesigns()
{
    const ClassFamilyDetails catalogue;
    std::mt19937 pick(2005);
    std::vector<Design> designs;
    uint64_t seed = 1;
    for (int32_t family = 0; family < FamilyCount; ++family) {
        designs.push_back({family, {}, 3000, 3000, Cut::None, seed++});
        designs.push_back({family, {}, 3600, 2400, Cut::Circle, seed++});
        for (int k = 0; k < 6; ++k) {
            support::EntryNumbers used;
            while (used.empty()) {
                for (int e = 1; e <= catalogue.GetNumberOfPavers(family); ++e) {
                    if (pick() % 2 == 0) {
                        used.push_back(e);
                    }
                }
            }
            const auto width = static_cast<int32_t>(2000 + pick() % 2501);
            const auto height = static_cast<int32_t>(2000 + pick() % 2501);
            designs.push_back({family, used, width, height, k % 2 == 1 ? Cut::Box : Cut::None, seed++});
        }
    }
    return designs;
}

struct RunOutcome
{
    RunFillResult Result = RunFillResult::NoGrid;
    int Steps = 0;
    std::vector<Block> Layout;
};

// One watched step: the vertex list and the patch as the step found them.
struct Step
{
    std::vector<VerticeRecord> Vertices;
    std::vector<Block> Patch;

    bool operator==(const Step&) const = default;
};

std::vector<VerticeRecord> ReadVertices(ClassCentreFill& engine)
{
    std::vector<VerticeRecord> seen;
    ClassVertice& list = engine.GetVerticeList();
    list.GotoFirstVertice();
    VerticeRecord v;
    while (list.GetNextVertice(v.X, v.Y, v.VerticeType)) {
        seen.push_back(v);
    }
    return seen;
}

using MakeEngine = std::unique_ptr<ClassCentreFill> (FillWorld::*)(CentreFillWindow*);

using Look = std::function<void(ClassCentreFill&, int)>;

// A whole Run of one engine; with a trace, the vertex list and the patch at every step, and with a
// look, whatever it does with the engine between steps.
RunOutcome RunDesign(const Design& d, MakeEngine make, std::vector<Step>* trace = nullptr,
                     const Look& look = {})
{
    RunOutcome outcome;
    FillWorld world(d.Seed);
    if (!DefineWithCut(world, d)) {
        return outcome;
    }
    std::unique_ptr<ClassCentreFill> engine = (world.*make)(nullptr);
    const int startTurns = world.Headless.Events.Turns;
    world.Headless.Events.OnTurn = [&](int turn) {
        if (trace != nullptr) {
            trace->push_back(Step{ReadVertices(*engine), ReadPatch(*engine)});
        }
        if (look) {
            look(*engine, turn - startTurns);
        }
        if (turn - startTurns == StepLimit) {
            world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
        }
    };
    outcome.Result = FillLayoutSectionBySection(*engine, world.World.CurrentProblem, world.World.TheSolution,
                                                true, nullptr);
    outcome.Steps = world.Headless.Events.Turns - startTurns;
    outcome.Layout = ReadLayout(world.World.TheSolution);
    return outcome;
}

// The first step at which two traces part, or their common length.
std::size_t FirstDifference(const std::vector<Step>& a, const std::vector<Step>& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return i;
}

void ExpectSameTrace(const std::vector<Step>& literal, const std::vector<Step>& fast)
{
    const std::size_t parted = FirstDifference(literal, fast);
    EXPECT_EQ(literal.size(), fast.size());
    if (parted < literal.size() && parted < fast.size()) {
        ADD_FAILURE() << "the engines part at step " << parted + 1;
        EXPECT_EQ(literal[parted].Vertices, fast[parted].Vertices);
        EXPECT_EQ(literal[parted].Patch, fast[parted].Patch);
    }
}

TEST(CentreFillEquivalenceTest, RunsOfEveryFamilyTakeTheSameStepsToTheSameLayout)
{
    for (const bool plainForced : RowsBuilds) {
        SCOPED_TRACE(RowsBuildName(plainForced));
        const RowsPlainCode code(plainForced);
        int finished = 0;
        for (const Design& d : MakeDesigns()) {
            SCOPED_TRACE(::testing::Message() << d);
            const RunOutcome literal = RunDesign(d, &FillWorld::MakeLiteralEngine);
            const RunOutcome fast = RunDesign(d, &FillWorld::MakeEngine);
            ASSERT_FALSE(literal.Layout.empty());
            EXPECT_EQ(fast.Result, literal.Result);
            EXPECT_EQ(fast.Steps, literal.Steps);
            EXPECT_EQ(fast.Layout, literal.Layout);
            if (literal.Result == RunFillResult::Completed) {
                ++finished;
            }
        }
        EXPECT_GE(finished, 80);
    }
}

TEST(CentreFillEquivalenceTest, RunsAgreeOnTheVertexListAndThePatchAfterEveryStep)
{
    const std::vector<Design> designs = {
        {FamilyEssolt, {}, 3000, 3000, Cut::None, 11},
        {FamilyIsbrok, {1, 2}, 2500, 2500, Cut::None, 12},
        {FamilyDunmarl, {}, 3200, 2600, Cut::Box, 13},
        {FamilyLummery, {1, 3}, 2800, 3400, Cut::Circle, 14},
        {FamilyAmbrel, {1, 2, 3}, 3200, 3000, Cut::Box, 15},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(::testing::Message() << d);
        std::vector<Step> literal;
        std::vector<Step> fast;
        RunDesign(d, &FillWorld::MakeLiteralEngine, &literal);
        RunDesign(d, &FillWorld::MakeEngine, &fast);
        ASSERT_GT(literal.size(), 50u);
        ExpectSameTrace(literal, fast);
    }
}

// The engine builds its vertex list only when someone looks at it. A look between steps, reading the
// list part way or adding a vertex no paver can take, must leave each step as the plain search,
// which always reads its list, takes it.
TEST(CentreFillEquivalenceTest, ALookAtTheVertexListBetweenStepsLeavesTheStepsAlike)
{
    const Look look = [](ClassCentreFill& engine, int step) {
        ClassVertice& list = engine.GetVerticeList();
        if (step % 5 == 0) {
            list.GotoFirstVertice();
            VerticeRecord v;
            list.GetNextVertice(v.X, v.Y, v.VerticeType);
        }
        if (step % 40 == 0) {
            list.AddNewVertice(1, 1, 6);
        }
    };
    for (const Design& d : {Design{FamilyEssolt, {}, 3000, 3000, Cut::None, 21},
                            Design{FamilyDunmarl, {}, 2600, 3100, Cut::Circle, 22}}) {
        SCOPED_TRACE(::testing::Message() << d);
        std::vector<Step> literal;
        std::vector<Step> fast;
        const RunOutcome literalRun = RunDesign(d, &FillWorld::MakeLiteralEngine, &literal, look);
        const RunOutcome fastRun = RunDesign(d, &FillWorld::MakeEngine, &fast, look);
        ASSERT_GT(literal.size(), 50u);
        ExpectSameTrace(literal, fast);
        EXPECT_EQ(fastRun.Layout, literalRun.Layout);
    }
}

// ---- hand-built patches ----------------------------------------------------------------------------

struct Patch
{
    std::string Name;
    int32_t Family;
    support::EntryNumbers Used;
    std::function<void(ClassCentreFill&)> Build;
};

// Patches a Run never makes: frames of other thicknesses, dummy blocks, a lattice that does not
// start at the origin, and records that overlap, have no area or lie on no lattice worth keeping,
// for which the engine walks the list as the plain search does.
std::vector<Patch> MakePatches()
{
    return {
        {"a frame 100 mm thick round 750 x 450",
         FamilyEssolt,
         {1, 2},
         [](ClassCentreFill& e) {
             e.AddNewUserDefinedPaver(0, 0, 950, 100, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(0, 550, 950, 100, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(0, 100, 100, 450, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(850, 100, 100, 450, 1, PaverKindPerimeter);
         }},
        {"dummy blocks off the lattice, over an open cell and over the frame's inner corners",
         FamilyEssolt,
         {},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(5, 5);
             e.AddNewDummyPerimeterPaver(437, 512, 133, 61);
             e.AddNewDummyPerimeterPaver(300, 300, 300, 300);
             e.AddNewDummyPerimeterPaver(1650, 1650, 150, 150);
             e.AddNewDummyPerimeterPaver(1200, 0, 600, 600);
         }},
        {"dummy blocks added after the corners were first found, hiding some of them",
         FamilyEssolt,
         {1, 2},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(4, 4);
             e.FindVertices();
             e.AddNewDummyPerimeterPaver(300, 300, 300, 300);
             e.FindVertices();
             e.AddNewDummyPerimeterPaver(1200, 1200, 150, 150);
             e.AddNewDummyPerimeterPaver(900, 600, 37, 41);
         }},
        {"a frame round a box reaching left of and above the origin",
         FamilyEssolt,
         {1, 2},
         [](ClassCentreFill& e) { e.Build4BlockPerimeter(-900, -600, 600, 900); }},
        {"cells on a lattice shifted 100 mm, as a replace leaves them",
         FamilyCorveth,
         {1, 2, 4},
         [](ClassCentreFill& e) {
             e.AddNewUserDefinedPaver(100, 100, 1800, 300, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(100, 1300, 1800, 300, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(100, 400, 300, 900, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(1600, 400, 300, 900, 1, PaverKindPerimeter);
             e.AddNewUserDefinedPaver(700, 700, 300, 300, 1, PaverKindUserDefinedPerimeter);
         }},
        {"two excluded cells overlapping",
         FamilyEssolt,
         {1, 2},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(4, 4);
             e.AddNewUserDefinedPaver(600, 600, 300, 300, 1, PaverKindUserDefinedPerimeter);
             e.AddNewUserDefinedPaver(750, 600, 300, 300, 1, PaverKindUserDefinedPerimeter);
         }},
        {"a record without area",
         FamilyEssolt,
         {1, 2},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(4, 4);
             e.AddNewPaver(900, 900, 0, 300);
         }},
        {"a cell 1 mm off the lattice far away",
         FamilyEssolt,
         {1, 2},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(4, 4);
             e.AddNewPerimeterPaver(30001, 17, PaverKindUserDefinedPerimeter);
         }},
        // A Run's sections hold fewer than 64 records; a larger patch spans several words of the
        // engine's bit sets, with the findings of one word changing as records of another come
        // and go.
        {"12 x 12 cells filled with one size, over a hundred records",
         FamilyLummery,
         {1},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(12, 12);
             e.AddNewPerimeterPaver(1400, 1400, PaverKindUserDefinedPerimeter);
         }},
        {"12 x 12 cells filled with three sizes, taking back across words",
         FamilyLummery,
         {1, 2, 3},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(12, 12);
             e.AddNewPerimeterPaver(200, 2400, PaverKindUserDefinedPerimeter);
             e.AddNewPerimeterPaver(1800, 600, PaverKindUserDefinedPerimeter);
         }},
        // A Run's sections are under 64 lattice cells across and down; larger patches are
        // followed the other way.
        {"70 cells across, one excluded",
         FamilyLummery,
         {1},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(70, 3);
             e.AddNewPerimeterPaver(6000, 400, PaverKindUserDefinedPerimeter);
         }},
        {"70 cells down, filled with three sizes",
         FamilyLummery,
         {1, 2, 3},
         [](ClassCentreFill& e) { e.BuildRegularPerimeter(3, 70); }},
        {"a section wholly excluded",
         FamilyEssolt,
         {1},
         [](ClassCentreFill& e) {
             e.BuildRegularPerimeter(2, 1);
             e.AddNewPerimeterPaver(300, 300, PaverKindUserDefinedPerimeter);
             e.AddNewPerimeterPaver(600, 300, PaverKindUserDefinedPerimeter);
         }},
    };
}

struct PatchOutcome
{
    std::vector<VerticeRecord> First;
    std::vector<Step> Trace;
    CentreFillOutcome Result = CentreFillComplete;
    std::vector<Block> Final;
};

constexpr int PatchSteps = 600;

PatchOutcome FillPatch(const Patch& p, MakeEngine make)
{
    PatchOutcome outcome;
    FillWorld world(99);
    if (!world.Define(p.Family, p.Used, 3000, 3000)) {
        return outcome;
    }
    std::unique_ptr<ClassCentreFill> engine = (world.*make)(nullptr);
    engine->ThinClientOperation(true);
    p.Build(*engine);
    engine->FindVertices();
    outcome.First = ReadVertices(*engine);
    world.Headless.Events.OnTurn = [&](int turn) {
        outcome.Trace.push_back(Step{ReadVertices(*engine), ReadPatch(*engine)});
        if (turn == PatchSteps) {
            world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
        }
    };
    outcome.Result = engine->CentreFill();
    outcome.Final = ReadPatch(*engine);
    return outcome;
}

TEST(CentreFillEquivalenceTest, HandBuiltPatchesOnAndOffTheLatticeFillAlike)
{
    for (const Patch& p : MakePatches()) {
        SCOPED_TRACE(p.Name);
        const PatchOutcome literal = FillPatch(p, &FillWorld::MakeLiteralEngine);
        const PatchOutcome fast = FillPatch(p, &FillWorld::MakeEngine);
        EXPECT_EQ(fast.First, literal.First);
        ExpectSameTrace(literal.Trace, fast.Trace);
        EXPECT_EQ(fast.Result, literal.Result);
        EXPECT_EQ(fast.Final, literal.Final);
    }
}

// Both engines on a patch, each in a world of its own on the same seed, after the first `steps` steps
// of its fill (with none, as built).
struct EnginesOnPatch
{
    EnginesOnPatch(const Patch& p, uint64_t seed, int steps) : LiteralWorld(seed), FastWorld(seed)
    {
        Defined = LiteralWorld.Define(p.Family, p.Used, 3000, 3000) &&
                  FastWorld.Define(p.Family, p.Used, 3000, 3000);
        if (!Defined) {
            return;
        }
        Literal = LiteralWorld.MakeLiteralEngine();
        Fast = FastWorld.MakeEngine();
        for (auto [world, engine] :
             {std::pair{&LiteralWorld, Literal.get()}, std::pair{&FastWorld, Fast.get()}}) {
            engine->ThinClientOperation(true);
            p.Build(*engine);
            if (steps > 0) {
                world->Headless.Events.OnTurn = [world, steps](int turn) {
                    if (turn == steps) {
                        world->World.TheSolution.FlagHandler.SetAsyncStopFlagState();
                    }
                };
                engine->CentreFill();
            }
        }
    }

    FillWorld LiteralWorld;
    FillWorld FastWorld;
    bool Defined = false;
    std::unique_ptr<ClassCentreFill> Literal;
    std::unique_ptr<ClassCentreFill> Fast;
};

// Questions the search never asks as well as those it does: boxes off the lattice, reaching past
// the patch, without area or turned inside out, and corners everywhere, on each patch before and
// after some steps of its fill.
TEST(CentreFillEquivalenceTest, ClashTestAndCornerLookupsGiveTheSameAnswers)
{
    const std::vector<int16_t> sides = {-50, 0, 1, 290, 450, 725};
    for (const Patch& p : MakePatches()) {
        for (int steps : {0, 40}) {
            SCOPED_TRACE(::testing::Message() << p.Name << ", after " << steps << " steps");
            EnginesOnPatch engines(p, 7, steps);
            ASSERT_TRUE(engines.Defined);
            ClassCentreFill* literal = engines.Literal.get();
            ClassCentreFill* fast = engines.Fast.get();
            ASSERT_EQ(ReadPatch(*fast), ReadPatch(*literal));

            // Round every patch's frame, which all lie within (-1000, 2400) both ways.
            int asked = 0;
            int clashes = 0;
            for (int32_t y = -1150; y <= 2500; y += 53) {
                for (int32_t x = -1150; x <= 2500; x += 53) {
                    for (int16_t w : sides) {
                        for (int16_t h : sides) {
                            const bool expected = literal->IsPaverSpaceClash(x, y, w, h);
                            ASSERT_EQ(fast->IsPaverSpaceClash(x, y, w, h), expected)
                                << "box " << x << ", " << y << ", " << w << " x " << h;
                            ++asked;
                            clashes += expected ? 1 : 0;
                        }
                    }
                }
            }
            EXPECT_GT(clashes, 0);
            EXPECT_LT(clashes, asked);
            for (int32_t y = -1150; y <= 2500; y += 25) {
                for (int32_t x = -1150; x <= 2500; x += 25) {
                    SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
                    ASSERT_EQ(fast->IsNoPaverTopLeftAt(x, y), literal->IsNoPaverTopLeftAt(x, y));
                    ASSERT_EQ(fast->IsNoPaverTopRightAt(x, y), literal->IsNoPaverTopRightAt(x, y));
                    ASSERT_EQ(fast->IsNoPaverBottomLeftAt(x, y), literal->IsNoPaverBottomLeftAt(x, y));
                    ASSERT_EQ(fast->IsNoPaverBottomRightAt(x, y), literal->IsNoPaverBottomRightAt(x, y));
                }
            }
        }
    }
}

// The vertices still to be read after the list was last read part way.
std::vector<VerticeRecord> ReadOn(ClassCentreFill& engine)
{
    std::vector<VerticeRecord> rest;
    VerticeRecord v;
    while (engine.GetVerticeList().GetNextVertice(v.X, v.Y, v.VerticeType)) {
        rest.push_back(v);
    }
    return rest;
}

// The engine keeps its last dead-end answers: asked again, with the list as it was or grown by a
// vertex of the caller's own, it must answer and leave the list's reading where asking afresh does.
TEST(CentreFillEquivalenceTest, DeadEndQuestionsAskedAgainAnswerAndReadAlike)
{
    for (const Patch& p : MakePatches()) {
        for (int steps : {0, 7, 40}) {
            SCOPED_TRACE(::testing::Message() << p.Name << ", after " << steps << " steps");
            EnginesOnPatch engines(p, 11, steps);
            ASSERT_TRUE(engines.Defined);
            ClassCentreFill* literal = engines.Literal.get();
            ClassCentreFill* fast = engines.Fast.get();
            ASSERT_EQ(ReadPatch(*fast), ReadPatch(*literal));
            ASSERT_EQ(fast->FindVertices(), literal->FindVertices());
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(fast->IsDeadEnd(), literal->IsDeadEnd()) << "round " << round;
                EXPECT_EQ(ReadOn(*fast), ReadOn(*literal)) << "round " << round;
            }
            // A corner no paver can take: off the lattice and hard against the frame.
            for (ClassCentreFill* engine : {literal, fast}) {
                engine->GetVerticeList().AddNewVertice(1, 1, 6);
            }
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(fast->IsDeadEnd(), literal->IsDeadEnd()) << "with a vertex added, round " << round;
                EXPECT_EQ(ReadOn(*fast), ReadOn(*literal)) << "with a vertex added, round " << round;
            }
        }
    }
}

} // namespace
