// What a Replace costs the user who waits for it: a block of about 2 m x 2 m in the middle of a
// 10 m x 10 m Essolt layout that a Run has filled with all nine sizes, replaced and accepted at the
// first question. Nothing is drawn: no progress window is attached and the main picture has no
// surface, so the figure is the cutting down, the framing, the fill and the putting back.

#include "draw/ClassPaverColour.h"
#include "layout/ClassCentreFill.h"
#include "layout/ClassTheSolution.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Answers Yes to every question: go on with the large area, keep the first fill.
class AlwaysYes final : public platform::Dialogs
{
public:
    int Boxes = 0;

    platform::MessageAnswer ShowMessage(const platform::MessageBoxRequest&) override
    {
        ++Boxes;
        return platform::MessageAnswer::Yes;
    }
    platform::FileDialogAnswer ShowOpenDialog(const platform::FileDialogRequest&) override { return {}; }
    platform::FileDialogAnswer ShowSaveDialog(const platform::FileDialogRequest&) override { return {}; }
};

constexpr int32_t DesignSide = 10100;
constexpr int32_t BlockStart = 4000;
constexpr int32_t BlockEnd = 6000;

struct World
{
    World()
    {
        Problem.AttachUndoParticipants({&Perimeter, &Solution});
        Solution.AttachPlatform(Bundle);
        Solution.AttachDisplay(nullptr, &Colours);
        Solution.AttachPerimeter(&Perimeter);
        Solution.AttachThinClientMode(&ThinClient);
    }

    bool FillLayout()
    {
        if (!support::DefineDesign(Problem, FamilyEssolt, {}, DesignSide, DesignSide)) {
            return false;
        }
        Perimeter.NewPerimeter();
        Solution.NewSolution();
        ClassCentreFill engine(Bundle, Problem, Perimeter, Solution, Colours, nullptr);
        if (FillLayoutSectionBySection(engine, Problem, Solution, ThinClient, nullptr) !=
            RunFillResult::Completed) {
            return false;
        }
        Solution.setState(SolutionStateSolved);
        return true;
    }

    std::vector<PaverRecord> Records() { return support::ReadRecords(Solution); }

    void Lay(const std::vector<PaverRecord>& records)
    {
        Solution.NewSolution();
        for (const PaverRecord& r : records) {
            Solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                            r.MoveState, r.PerimState);
        }
        Solution.setState(SolutionStateSolved);
    }

    platform::headless::HeadlessPlatform Headless;
    AlwaysYes Dialogs;
    platform::Platform Bundle{Dialogs,           Headless.Events,  Headless.Time, Headless.Random,
                              Headless.TheFiles, Headless.Surface, Headless.Busy};
    FixedSiblingOperation NoSibling{SiblingOperationNew};
    bool ThinClient = true;
    ClassPaverColour Colours;
    ClassTheProblem Problem{Bundle, NoSibling};
    ClassTheSolution Solution{Problem};
    ClassThePerimeter Perimeter{Bundle, Problem, Solution.FlagHandler, ThinClient};
};

void BM_ReplaceTwoMetreBlock(benchmark::State& state)
{
    World world;
    if (!world.FillLayout()) {
        state.SkipWithError("the layout could not be filled");
        return;
    }
    const std::vector<PaverRecord> filled = world.Records();
    int64_t replaced = 0;
    int64_t accepted = 0;
    int64_t highlighted = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Lay(filled);
        highlighted += world.Solution.HighlightPaversInBox(BlockStart, BlockStart, BlockEnd, BlockEnd);
        const int before = world.Headless.Events.Turns;
        state.ResumeTiming();

        const ReplaceResult result = world.Solution.ReplaceHighlightedPavers();
        benchmark::DoNotOptimize(result);

        state.PauseTiming();
        turns += world.Headless.Events.Turns - before;
        accepted += result == ReplaceDone ? 1 : 0;
        ++replaced;
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(filled.size());
    state.counters["highlighted"] = static_cast<double>(highlighted) / static_cast<double>(replaced);
    state.counters["fill steps"] = static_cast<double>(turns) / static_cast<double>(replaced);
    state.counters["accepted"] = static_cast<double>(accepted) / static_cast<double>(replaced);
}
BENCHMARK(BM_ReplaceTwoMetreBlock)->Unit(benchmark::kMillisecond);

} // namespace
