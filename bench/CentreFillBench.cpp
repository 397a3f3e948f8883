// What a Run costs: a whole headless Run of the largest design (20 m x 20 m) with every size of a
// family selected, with and without a fifth of the cells taken out by a circle, and the cost of one
// step of the search where steps are many: Isbrok's 225 x 450 beside its 300 x 300.
//
// Nothing is drawn and the event loop is never given a turn: only the search and its bookkeeping
// are measured. Each repetition fills a layout from a seed of its own; the median is the figure.

#include "app/Globals.h"
#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace {

// Counts the steps of the search, and asks it to stop after a given number so that a run that
// would go on for hours cannot hold up the benchmark.
class StepCountingPump final : public platform::EventPump
{
public:
    int64_t Steps = 0;
    int64_t StopAfter = 0; // 0: never
    ClassFlagHandler* Flags = nullptr;

    void DoEvents() override
    {
        ++Steps;
        if (StopAfter > 0 && Steps == StopAfter && Flags != nullptr) {
            Flags->SetAsyncStopFlagState();
        }
    }
};

struct BenchWorld
{
    explicit BenchWorld(uint64_t seed) : Headless(seed)
    {
        World.ThinClientMode = true;
        Pump.Flags = &World.TheSolution.FlagHandler;
    }

    // The family's entries as numbered in the catalogue from 1; every size when the list is empty.
    bool Define(int32_t family, std::initializer_list<int> used, int32_t widthInMM, int32_t heightInMM)
    {
        ClassTheProblem& problem = World.CurrentProblem;
        problem.NewProblem();
        problem.SetFamily(family);
        ClassFamilyDetails catalogue;
        catalogue.GotoStartPaver(family);
        int16_t w = 0;
        int16_t h = 0;
        int entry = 0;
        while (catalogue.GetNextPaverSize(w, h)) {
            ++entry;
            bool use = used.size() == 0;
            for (int u : used) {
                use = use || u == entry;
            }
            problem.AddNewPaver(w, h, use ? PaverStatusUse : PaverStatusDontUse);
        }
        if (!problem.SetDimensions(widthInMM, heightInMM)) {
            return false;
        }
        World.ThePerimeter.NewPerimeter();
        World.TheSolution.NewSolution();
        return true;
    }

    RunFillResult Run()
    {
        ClassCentreFill engine(World.ThePlatform, World.CurrentProblem, World.ThePerimeter, World.TheSolution,
                               World.PaverColour, nullptr);
        return FillLayoutSectionBySection(engine, World.CurrentProblem, World.TheSolution, true, nullptr);
    }

    platform::headless::HeadlessPlatform Headless;
    StepCountingPump Pump;
    platform::Platform Bundle{
        Headless.Dialogs, Pump,         Headless.Time, Headless.Random, Headless.TheFiles,
        Headless.Surface, Headless.Busy};
    Globals World{Bundle};
};

// Every Run of the program gets a seed of its own, so the repetitions of a benchmark see different
// layouts.
uint64_t NextSeed()
{
    static uint64_t seed = 0;
    return ++seed;
}

void RunWholeDesign(benchmark::State& state, bool circle)
{
    const auto family = static_cast<int32_t>(state.range(0));
    int64_t steps = 0;
    int64_t records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<BenchWorld>(NextSeed());
        if (!world->Define(family, {}, 20000, 20000)) {
            state.SkipWithError("the design was refused");
            return;
        }
        if (circle) {
            // Radius 5.05 m round the middle: about a fifth of the 400 m2.
            world->World.ThePerimeter.AddUserDefinedPerimeterPaversInCircle(10000, 10000, 15046, 10000);
        }
        world->Pump.StopAfter = 50'000'000;
        world->Pump.Steps = 0;
        state.ResumeTiming();
        const RunFillResult result = world->Run();
        state.PauseTiming();
        if (result != RunFillResult::Completed) {
            state.SkipWithError("the Run did not finish within its step limit");
            return;
        }
        steps += world->Pump.Steps;
        records += world->World.TheSolution.GetPaverCount();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["records"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kAvgIterations);
}

void BM_WholeRun20mBy20mAllSizes(benchmark::State& state)
{
    RunWholeDesign(state, false);
}
BENCHMARK(BM_WholeRun20mBy20mAllSizes)
    ->DenseRange(0, FamilyCount - 1)
    ->ArgName("family")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_WholeRun20mBy20mAllSizesCircleExcluded(benchmark::State& state)
{
    RunWholeDesign(state, true);
}
BENCHMARK(BM_WholeRun20mBy20mAllSizesCircleExcluded)
    ->DenseRange(0, FamilyCount - 1)
    ->ArgName("family")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Isbrok's 300 x 300 and 225 x 450 on 3 m x 3 m: a Run of a few hundred thousand to a few million
// steps, each a full rescan of the section. The first StepsPerRun steps are timed.
void BM_IsbrokStep(benchmark::State& state)
{
    constexpr int64_t StepsPerRun = 100'000;
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<BenchWorld>(NextSeed());
        if (!world->Define(FamilyIsbrok, {1, 2}, 3000, 3000)) {
            state.SkipWithError("the design was refused");
            return;
        }
        world->Pump.StopAfter = StepsPerRun;
        world->Pump.Steps = 0;
        state.ResumeTiming();
        world->Run();
        state.PauseTiming();
        steps += world->Pump.Steps;
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(steps);
    state.counters["seconds_per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IsbrokStep)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
