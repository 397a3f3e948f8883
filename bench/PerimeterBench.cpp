// What the user waits for on the largest grid: a flood fill of the whole of it, a box toggle across
// the whole of it and back, and the lookup of every cell that a Run's copy of the grid makes.

#include "model/ClassFamilyDetails.h"
#include "model/ClassFlagHandler.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Lummery's 200 mm stone on its 220 mm module over 20 x 20 m: 91 x 91 cells. No display is attached,
// so the figures are the perimeter's own work, not the drawing's.
class LargestGrid
{
public:
    LargestGrid()
    {
        support::DefineDesign(Problem, FamilyLummery, {1}, 20000, 20000);
        Problem.AttachUndoParticipants({&Perimeter});
    }

    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation Sibling{SiblingOperationNew};
    ClassTheProblem Problem{Bundle, Sibling};
    ClassFlagHandler Flags;
    bool ThinClient = false;
    ClassThePerimeter Perimeter{Bundle, Problem, Flags, ThinClient};
};

void BM_PerimeterFloodFillWholeLargestGrid(benchmark::State& state)
{
    LargestGrid grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid.Perimeter.NewPerimeter();
        state.ResumeTiming();
        grid.Perimeter.PrepareForBoundaryFill();
        benchmark::DoNotOptimize(grid.Perimeter.BoundaryFillUserDefinedPerimeterPaversFromXY(0, 0));
        grid.Perimeter.EndOfBoundaryFill();
    }
    state.counters["cells"] = grid.Perimeter.GetPaverCount() - 4;
}
BENCHMARK(BM_PerimeterFloodFillWholeLargestGrid)->Unit(benchmark::kMillisecond);

void BM_PerimeterBoxToggleWholeLargestGrid(benchmark::State& state)
{
    LargestGrid grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid.Perimeter.NewPerimeter();
        state.ResumeTiming();
        grid.Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 19999, 19999);
    }
    state.counters["cells"] = grid.Perimeter.GetPaverCount() - 4;
}
BENCHMARK(BM_PerimeterBoxToggleWholeLargestGrid)->Unit(benchmark::kMillisecond);

// Every cell excluded, then the box dragged over it again: each cell is looked up and given back.
void BM_PerimeterBoxToggleBackWholeLargestGrid(benchmark::State& state)
{
    LargestGrid grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid.Perimeter.NewPerimeter();
        grid.Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 19999, 19999);
        state.ResumeTiming();
        grid.Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 19999, 19999);
    }
    state.counters["cells"] = grid.Perimeter.GetPaverCount() - 4;
}
BENCHMARK(BM_PerimeterBoxToggleBackWholeLargestGrid)->Unit(benchmark::kMillisecond);

// A fifth of the grid excluded by a circle; every cell's corner looked up, as a Run copies the grid
// section by section.
void BM_PerimeterLookupEveryCellWithCircleExcluded(benchmark::State& state)
{
    LargestGrid grid;
    grid.Perimeter.NewPerimeter();
    grid.Perimeter.AddUserDefinedPerimeterPaversInCircle(10000, 10000, 15046, 10000);
    int16_t w = 0;
    int16_t h = 0;
    int16_t across = 0;
    int16_t down = 0;
    grid.Problem.GetPerimeterPaverDescription(w, h, across, down);
    for (auto _ : state) {
        int32_t found = 0;
        for (int32_t row = 0; row < down; ++row) {
            for (int32_t column = 0; column < across; ++column) {
                int32_t kind = 0;
                found += grid.Perimeter.IsPaverPresent(column * w, row * h, kind) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["cells"] = grid.Perimeter.GetPaverCount() - 4;
}
BENCHMARK(BM_PerimeterLookupEveryCellWithCircleExcluded)->Unit(benchmark::kMillisecond);

} // namespace
