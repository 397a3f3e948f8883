// What a Run costs, with the engine and with the plain search side by side on the same designs and
// seeds: a whole headless Run of the largest design (20 m x 20 m) with every size of a family
// selected, with and without a fifth of the cells taken out by a circle, and the cost of one step of
// the search where steps are many: Isbrok's 225 x 450 beside its 300 x 300 on 3 m x 3 m, and the
// whole Run of those two sizes on 20 m x 20 m (some hundred million steps) with the engine alone, and
// its first ten million steps, once plainly and once timed stretch by stretch over a few Runs.
//
// Nothing is drawn and the event loop is never given a turn: only the search and its bookkeeping
// are measured. The whole Runs are also timed a second time with the clock read around each
// section's search alone, leaving out the frame, the copy from the grid and the hand-over to the
// layout, which both searches share. Both searches run from each of a fixed set of seeds, each in a world of
// its own, so they take the same steps to the same layout. Each seed's Runs are timed a few times and the
// quickest kept; the figures are the medians over the seeds, and the reported time is the engine's.

#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "support/LiteralCentreFill.h"
#include "ui/Globals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Counts the steps of the search, and asks it to stop after a given number so that a run that
// would go on for hours cannot hold up the benchmark.
class StepCountingPump final : public platform::EventPump
{
public:
    // Steps between two readings of the clock where the Run is timed stretch by stretch.
    static constexpr int64_t StretchSteps = int64_t{1} << 16;

    int64_t Steps = 0;
    int64_t StopAfter = 0; // 0: never
    ClassFlagHandler* Flags = nullptr;
    bool TimeStretches = false;
    std::vector<std::chrono::steady_clock::time_point> StretchEnds;

    void DoEvents() override
    {
        ++Steps;
        if (TimeStretches && Steps % StretchSteps == 0) {
            StretchEnds.push_back(std::chrono::steady_clock::now());
        }
        if (StopAfter > 0 && Steps == StopAfter && Flags != nullptr) {
            Flags->SetAsyncStopFlagState();
        }
    }
};

enum class Search
{
    Literal,
    Engine
};

struct BenchWorld
{
    // `asTheProgram`: the random stream stirs in the machine's clock, as in the program, rather than
    // the fixed clock that makes a Run repeatable.
    BenchWorld(uint64_t seed, bool asTheProgram)
        : Headless(seed),
          ProgramRandom(MachineClock, seed), Bundle{Headless.Dialogs,
                                                    Pump,
                                                    asTheProgram ? static_cast<platform::Clock&>(MachineClock)
                                                                 : Headless.Time,
                                                    asTheProgram
                                                        ? static_cast<platform::RandomSource&>(ProgramRandom)
                                                        : Headless.Random,
                                                    Headless.TheFiles,
                                                    Headless.Surface,
                                                    Headless.Busy}
    {
        World.ThinClientMode = true;
        Pump.Flags = &World.TheSolution.FlagHandler;
    }

    // The family's entries as numbered in the catalogue from 1; every size when the list is empty.
    bool Define(int32_t family, const support::EntryNumbers& used, int32_t widthInMM, int32_t heightInMM)
    {
        if (!support::DefineDesign(World.CurrentProblem, family, used, widthInMM, heightInMM)) {
            return false;
        }
        World.ThePerimeter.NewPerimeter();
        World.TheSolution.NewSolution();
        return true;
    }

    std::unique_ptr<ClassCentreFill> MakeEngine(Search search)
    {
        if (search == Search::Literal) {
            return std::make_unique<support::LiteralCentreFill>(World.ThePlatform, World.CurrentProblem,
                                                                World.ThePerimeter, World.TheSolution,
                                                                World.PaverColour, nullptr);
        }
        return std::make_unique<ClassCentreFill>(World.ThePlatform, World.CurrentProblem, World.ThePerimeter,
                                                 World.TheSolution, World.PaverColour, nullptr);
    }

    platform::headless::HeadlessPlatform Headless;
    platform::SystemClock MachineClock;
    platform::ClockMixedRandomSource ProgramRandom;
    StepCountingPump Pump;
    platform::Platform Bundle;
    Globals World{Bundle};
};

// A whole Run's limit on steps: far beyond any Run of the designs here.
constexpr int64_t WholeRunStepLimit = 50'000'000;

struct Timing
{
    double Seconds = 0.0;
    double SearchSeconds = 0.0; // the sections' searches alone, from the second pass
    int64_t Steps = 0;
    int64_t Records = 0;
    bool Completed = false;
    std::vector<double> Stretches; // seconds of each run of StretchSteps steps, where asked for
};

struct Design
{
    int32_t Family;
    support::EntryNumbers Used;
    int32_t Width;
    int32_t Height;
    bool Circle;
    int64_t StopAfter;
    bool AsTheProgram = false;
};

std::unique_ptr<BenchWorld> MakeWorld(const Design& d, uint64_t seed)
{
    auto world = std::make_unique<BenchWorld>(seed, d.AsTheProgram);
    if (!world->Define(d.Family, d.Used, d.Width, d.Height)) {
        return nullptr;
    }
    if (d.Circle) {
        // Radius 5.05 m round the middle: about a fifth of the 400 m2.
        world->World.ThePerimeter.AddUserDefinedPerimeterPaversInCircle(10000, 10000, 15046, 10000);
    }
    world->Pump.StopAfter = d.StopAfter;
    world->Pump.Steps = 0;
    return world;
}

// The Run as FillLayoutSectionBySection makes it, section by section from the same plan, with the
// clock read around each section's search alone.
double TimeSearchesOfRun(const Design& d, Search search, uint64_t seed)
{
    std::unique_ptr<BenchWorld> world = MakeWorld(d, seed);
    if (!world) {
        return 0.0;
    }
    const ClassTheProblem& problem = world->World.CurrentProblem;
    const ClassTheSolution& solution = world->World.TheSolution;
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    if (!problem.GetPerimeterPaverDescription(cellWidth, cellHeight, hCount, vCount)) {
        return 0.0;
    }
    std::unique_ptr<ClassCentreFill> engine = world->MakeEngine(search);
    engine->ThinClientOperation(true);
    std::chrono::steady_clock::duration searching{};
    for (const RunFillStep& step : PlanRunFill(cellWidth, cellHeight, hCount, vCount, true)) {
        if (step.What != RunFillStep::FillSection) {
            continue;
        }
        engine->NewCentreFill();
        if (!engine->BuildRegularPerimeter(step.Across, step.Down)) {
            break;
        }
        engine->CopyPerimeterSection(step.X, step.Y, step.Across, step.Down, cellWidth, cellHeight);
        const auto start = std::chrono::steady_clock::now();
        engine->CentreFill();
        searching += std::chrono::steady_clock::now() - start;
        if (solution.FlagHandler.GetAsyncStopFlagState()) {
            break;
        }
        engine->DeletePerimeterAndNormalise();
        engine->TransferPatchToSolution(step.X, step.Y);
    }
    return std::chrono::duration<double>(searching).count();
}

// One Run of one search on a world of its own; only the Run is timed, and stretch by stretch where
// asked.
Timing TimeRun(const Design& d, Search search, uint64_t seed, bool timeStretches = false)
{
    Timing timing;
    std::unique_ptr<BenchWorld> world = MakeWorld(d, seed);
    if (!world) {
        return timing;
    }
    std::unique_ptr<ClassCentreFill> engine = world->MakeEngine(search);
    world->Pump.TimeStretches = timeStretches;
    const auto start = std::chrono::steady_clock::now();
    const RunFillResult result = FillLayoutSectionBySection(*engine, world->World.CurrentProblem,
                                                            world->World.TheSolution, true, nullptr);
    const auto end = std::chrono::steady_clock::now();
    auto stretchStart = start;
    for (const auto stretchEnd : world->Pump.StretchEnds) {
        timing.Stretches.push_back(std::chrono::duration<double>(stretchEnd - stretchStart).count());
        stretchStart = stretchEnd;
    }
    timing.Seconds = std::chrono::duration<double>(end - start).count();
    timing.Steps = world->Pump.Steps;
    timing.Records = world->World.TheSolution.GetPaverCount();
    timing.Completed = result == RunFillResult::Completed;
    // Only whole Runs are timed twice; a Run cut short by a step limit is timed by the step.
    if (d.StopAfter == WholeRunStepLimit) {
        timing.SearchSeconds = TimeSearchesOfRun(d, search, seed);
    }
    return timing;
}

// The machine's other work only ever slows a Run down, in bursts: each seed's Runs are timed a few
// times, the two searches taking turns, and the quickest of each kept.
constexpr int Repeats = 3;

void KeepQuicker(Timing& best, const Timing& next, bool first)
{
    if (first) {
        best = next;
        return;
    }
    best.Seconds = std::min(best.Seconds, next.Seconds);
    best.SearchSeconds = std::min(best.SearchSeconds, next.SearchSeconds);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Times both searches from each seed; the counters give the two medians per unit and their ratio.
void CompareSearches(benchmark::State& state, const Design& d, int seeds, double perUnit, const char* unit)
{
    for (auto _ : state) {
        std::vector<double> literal;
        std::vector<double> engine;
        std::vector<double> literalSearch;
        std::vector<double> engineSearch;
        int64_t steps = 0;
        int64_t records = 0;
        int completed = 0;
        for (int s = 1; s <= seeds; ++s) {
            Timing plain;
            Timing fast;
            for (int r = 0; r < Repeats; ++r) {
                KeepQuicker(plain, TimeRun(d, Search::Literal, static_cast<uint64_t>(s)), r == 0);
                KeepQuicker(fast, TimeRun(d, Search::Engine, static_cast<uint64_t>(s)), r == 0);
            }
            const double plainUnits = plain.Steps > 0 ? static_cast<double>(plain.Steps) : 1.0;
            const double fastUnits = fast.Steps > 0 ? static_cast<double>(fast.Steps) : 1.0;
            literal.push_back(perUnit > 0 ? plain.Seconds / plainUnits : plain.Seconds);
            engine.push_back(perUnit > 0 ? fast.Seconds / fastUnits : fast.Seconds);
            literalSearch.push_back(plain.SearchSeconds);
            engineSearch.push_back(fast.SearchSeconds);
            steps += fast.Steps;
            records += fast.Records;
            completed += fast.Completed ? 1 : 0;
        }
        const double literalMedian = Median(literal);
        const double engineMedian = Median(engine);
        state.SetIterationTime(perUnit > 0 ? engineMedian * static_cast<double>(d.StopAfter) : engineMedian);
        const double scale = perUnit > 0 ? perUnit : 1e3;
        state.counters[std::string("literal_") + unit] = literalMedian * scale;
        state.counters[std::string("engine_") + unit] = engineMedian * scale;
        state.counters["ratio"] = engineMedian > 0 ? literalMedian / engineMedian : 0.0;
        if (perUnit <= 0) {
            const double literalSearchMedian = Median(literalSearch);
            const double engineSearchMedian = Median(engineSearch);
            state.counters["literal_search_ms"] = literalSearchMedian * 1e3;
            state.counters["engine_search_ms"] = engineSearchMedian * 1e3;
            state.counters["search_ratio"] =
                engineSearchMedian > 0 ? literalSearchMedian / engineSearchMedian : 0.0;
        }
        state.counters["steps"] = static_cast<double>(steps) / seeds;
        state.counters["records"] = static_cast<double>(records) / seeds;
        state.counters["completed"] = completed;
    }
}

constexpr int WholeRunSeeds = 7;

void BM_CentreFillWholeRun20mBy20mAllSizes(benchmark::State& state)
{
    const Design d{static_cast<int32_t>(state.range(0)), {}, 20000, 20000, false, WholeRunStepLimit};
    CompareSearches(state, d, WholeRunSeeds, 0.0, "ms");
}
BENCHMARK(BM_CentreFillWholeRun20mBy20mAllSizes)
    ->DenseRange(0, FamilyCount - 1)
    ->ArgName("family")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_CentreFillWholeRun20mBy20mAllSizesCircleExcluded(benchmark::State& state)
{
    const Design d{static_cast<int32_t>(state.range(0)), {}, 20000, 20000, true, WholeRunStepLimit};
    CompareSearches(state, d, WholeRunSeeds, 0.0, "ms");
}
BENCHMARK(BM_CentreFillWholeRun20mBy20mAllSizesCircleExcluded)
    ->DenseRange(0, FamilyCount - 1)
    ->ArgName("family")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Isbrok's 300 x 300 and 225 x 450 on 3 m x 3 m: a Run of a few hundred thousand to a few million
// steps, each a full rescan of the section for the plain search. The first 100000 steps are timed;
// the reported time is the engine's for all of them.
void BM_CentreFillIsbrokStep(benchmark::State& state)
{
    const Design d{FamilyIsbrok, {1, 2}, 3000, 3000, false, 100'000};
    CompareSearches(state, d, 5, 1e6, "us_per_step");
}
BENCHMARK(BM_CentreFillIsbrokStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Times one Run of the engine alone and reports its steps; whether it completed only when it may.
void TimeEngineRun(benchmark::State& state, const Design& d, bool mayComplete)
{
    for (auto _ : state) {
        const Timing run = TimeRun(d, Search::Engine, 1);
        state.SetIterationTime(run.Seconds);
        state.counters["steps"] = static_cast<double>(run.Steps);
        state.counters["records"] = static_cast<double>(run.Records);
        state.counters["us_per_step"] =
            run.Steps > 0 ? run.Seconds * 1e6 / static_cast<double>(run.Steps) : 0.0;
        if (mayComplete) {
            state.counters["completed"] = run.Completed ? 1 : 0;
        }
    }
}

// The slowest selection there is: Isbrok's 300 x 300 and 225 x 450 on 20 m x 20 m, a whole Run of
// the engine from one seed, far too long for the plain search beside it.
void BM_CentreFillIsbrok20mBy20m(benchmark::State& state)
{
    TimeEngineRun(state, Design{FamilyIsbrok, {1, 2}, 20000, 20000, false, 0}, true);
}
BENCHMARK(BM_CentreFillIsbrok20mBy20m)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The first ten million steps of that Run, for comparing changes to the search quickly (its name
// keeps it out of the filters of the two above).
void BM_CentreFillIsbrokLongRunStart(benchmark::State& state)
{
    TimeEngineRun(state, Design{FamilyIsbrok, {1, 2}, 20000, 20000, false, 10'000'000}, false);
}
BENCHMARK(BM_CentreFillIsbrokLongRunStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Runs timed steadily enough to tell changes of a few per cent apart on a machine whose speed comes
// and goes. The Run is made a few times, each time stretch by stretch; each stretch takes the same
// steps every time, and the machine's other work only ever slows one down, so the quickest time of
// each stretch is kept and those times summed.
void TimeSteadiest(benchmark::State& state, const Design& d, int runs)
{
    for (auto _ : state) {
        std::vector<double> quickest;
        int64_t steps = 0;
        for (int r = 0; r < runs; ++r) {
            const Timing run = TimeRun(d, Search::Engine, 1, true);
            steps = run.Steps;
            quickest.resize(std::max(quickest.size(), run.Stretches.size()), run.Seconds);
            for (std::size_t i = 0; i < run.Stretches.size(); ++i) {
                quickest[i] = std::min(quickest[i], run.Stretches[i]);
            }
        }
        double seconds = 0.0;
        for (const double stretch : quickest) {
            seconds += stretch;
        }
        const auto timedSteps = static_cast<double>(quickest.size()) * StepCountingPump::StretchSteps;
        state.SetIterationTime(seconds);
        state.counters["steps"] = static_cast<double>(steps);
        state.counters["us_per_step"] = timedSteps > 0 ? seconds * 1e6 / timedSteps : 0.0;
    }
}

// The first ten million steps of the slowest Run, timed steadily.
void BM_CentreFillIsbrokSteadiestStart(benchmark::State& state)
{
    TimeSteadiest(state, Design{FamilyIsbrok, {1, 2}, 20000, 20000, false, 10'000'000}, 5);
}
BENCHMARK(BM_CentreFillIsbrokSteadiestStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The whole slowest Run timed steadily, three times over: a few minutes, for comparing builds far
// apart (its name keeps it out of the filters above). The time counts whole stretches only; the last
// few thousand steps are left out.
void BM_CentreFillIsbrokWholeRunSteadily(benchmark::State& state)
{
    TimeSteadiest(state, Design{FamilyIsbrok, {1, 2}, 20000, 20000, false, 0}, 3);
}
BENCHMARK(BM_CentreFillIsbrokWholeRunSteadily)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The same with the machine's clock stirred into the stream, as the program stirs it: what a step
// costs the user. The layouts are not those of the fixed clock, but the steps are alike.
void BM_CentreFillIsbrokStartOnTheMachineClock(benchmark::State& state)
{
    TimeEngineRun(state, Design{FamilyIsbrok, {1, 2}, 20000, 20000, false, 10'000'000, true}, false);
}
BENCHMARK(BM_CentreFillIsbrokStartOnTheMachineClock)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
