// What the overlap tools cost on the largest design: a 20 m square paved with 300 mm stones, every
// stone laid twice, so that each one overlaps its twin. The count runs before every print, save and
// export; the removals are what the user waits for from the Tools menu.

#include "layout/ClassTheSolution.h"

#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int32_t AreaSide = 20000;
constexpr int16_t Stone = 300;
constexpr int32_t StonesAlongASide = AreaSide / Stone;

void LayDoubledTiling(ClassTheSolution& solution)
{
    solution.NewSolution();
    for (int32_t row = 0; row < StonesAlongASide; ++row) {
        for (int32_t column = 0; column < StonesAlongASide; ++column) {
            solution.AddNewPaver(column * Stone, row * Stone, Stone, Stone);
            solution.AddNewPaver(column * Stone, row * Stone, Stone, Stone);
        }
    }
    solution.setState(SolutionStateSolved);
}

struct World
{
    World() { Solution.AttachPlatform(Bundle); }

    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation NoSibling;
    ClassTheProblem Problem{Bundle, NoSibling};
    ClassTheSolution Solution{Problem};
};

void BM_CountOverlapsOfDoubledLayout(benchmark::State& state)
{
    World world;
    LayDoubledTiling(world.Solution);
    int32_t pairs = 0;
    for (auto _ : state) {
        pairs = world.Solution.CountAndHighlightAllOverlappingPavers();
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["records"] = world.Solution.GetPaverCount();
    state.counters["pairs"] = pairs;
}
BENCHMARK(BM_CountOverlapsOfDoubledLayout)->Unit(benchmark::kMillisecond);

template <bool AtBack> void BM_RemoveOverlapsOfDoubledLayout(benchmark::State& state)
{
    World world;
    int16_t removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LayDoubledTiling(world.Solution);
        state.ResumeTiming();
        removed = AtBack ? world.Solution.DeleteAllOverlappingPaversAtBack()
                         : world.Solution.DeleteAllOverlappingPaversInFront();
        benchmark::DoNotOptimize(removed);
    }
    state.counters["removed"] = removed;
    state.counters["turns"] =
        static_cast<double>(world.Headless.Events.Turns) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RemoveOverlapsOfDoubledLayout<true>)
    ->Name("BM_RemoveOverlapsAtBackOfDoubledLayout")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveOverlapsOfDoubledLayout<false>)
    ->Name("BM_RemoveOverlapsInFrontOfDoubledLayout")
    ->Unit(benchmark::kMillisecond);

} // namespace
