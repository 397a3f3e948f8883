// What the layout store costs on a large layout: building it, walking it, the snapshot taken before
// every undoable step and its restore, and the backup around a replace.

#include "layout/ClassTheSolution.h"

#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int32_t LargeLayout = 8000;

// A layout of LargeLayout field pavers on a 300 mm module, 100 across.
void FillLargeLayout(ClassTheSolution& solution)
{
    for (int32_t i = 0; i < LargeLayout; ++i) {
        solution.AddNewPaver((i % 100) * 300, (i / 100) * 300, 300, 300);
    }
    solution.setState(SolutionStateSolved);
}

struct World
{
    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation NoSibling;
    ClassTheProblem Problem{Bundle, NoSibling};
};

void BM_AppendLargeLayoutAndReadItBack(benchmark::State& state)
{
    World world;
    ClassTheSolution solution(world.Problem);
    for (auto _ : state) {
        solution.NewSolution();
        FillLargeLayout(solution);
        solution.GotoFirstPaver();
        int32_t x = 0, y = 0, deleted = 0, moveable = 0, display = 0, perimeter = 0;
        int16_t width = 0, height = 0;
        int64_t sum = 0;
        while (solution.GetNextPaver(x, y, width, height, deleted, moveable, display, perimeter)) {
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * LargeLayout);
}
BENCHMARK(BM_AppendLargeLayoutAndReadItBack);

void BM_PushAndPopUndoOfLargeLayout(benchmark::State& state)
{
    World world;
    ClassTheSolution solution(world.Problem);
    FillLargeLayout(solution);
    for (auto _ : state) {
        solution.PushUndo(1);
        solution.PopUndo(1);
        benchmark::DoNotOptimize(solution.GetPaverCount());
    }
    state.SetItemsProcessed(state.iterations() * LargeLayout);
}
BENCHMARK(BM_PushAndPopUndoOfLargeLayout);

void BM_BackupAndRestoreLargeLayout(benchmark::State& state)
{
    World world;
    ClassTheSolution solution(world.Problem);
    FillLargeLayout(solution);
    for (auto _ : state) {
        solution.BackupCurrentList();
        solution.RestoreCurrentListBackup();
        benchmark::DoNotOptimize(solution.GetPaverCount());
    }
    state.SetItemsProcessed(state.iterations() * LargeLayout);
}
BENCHMARK(BM_BackupAndRestoreLargeLayout);

// Each cell asks whether a paver already sits on its corner, a walk of the whole layout, so a box
// over a solved layout costs cells x records.
void BM_BoxOfPerimeterCellsOverSolvedLayout(benchmark::State& state)
{
    World world;
    world.Problem.NewProblem();
    world.Problem.SetFamily(3);
    // Essolt lists all nine sizes; the cell is the smallest one used.
    const int16_t sizes[][2] = {{300, 300}, {300, 450}, {450, 450}, {300, 600}, {450, 600},
                                {600, 600}, {600, 750}, {600, 900}, {750, 750}};
    for (const auto& size : sizes) {
        world.Problem.AddNewPaver(size[0], size[1], PaverStatusUse);
    }
    world.Problem.SetDimensions(20000, 20000);
    int16_t w = 0, h = 0, hCount = 0, vCount = 0;
    if (!world.Problem.GetPerimeterPaverDescription(w, h, hCount, vCount) || w != 300 || h != 300) {
        state.SkipWithError("the design does not give a 300 mm grid cell");
        return;
    }
    ClassTheSolution solution(world.Problem);
    for (auto _ : state) {
        state.PauseTiming();
        solution.NewSolution();
        FillLargeLayout(solution);
        state.ResumeTiming();
        // 40 x 40 cells, the upper half of them already covered by the layout.
        solution.AddUserDefinedPerimeterPaversInBox(0, 18000, 11700, 29700);
        benchmark::DoNotOptimize(solution.GetPaverCount());
    }
}
BENCHMARK(BM_BoxOfPerimeterCellsOverSolvedLayout);

} // namespace
