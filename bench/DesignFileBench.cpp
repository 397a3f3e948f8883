// What opening and saving costs for the largest design: 20 m x 20 m with 8,000 pavers in the layout,
// a few hundred excluded cells, a polygon and two circles. Save writes the whole file (to a temporary
// file, flushed to the disk and renamed over the old one); Open reads it back into the design.

#include "io/ClassFileHandler.h"
#include "io/SiblingSession.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/Globals.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr int32_t Side = 20000;
constexpr int PaverCount = 8000;

// Sets up a fixture that builds the design in memory in a fresh temporary folder and deletes that
// folder when it is destroyed. Copying is deleted because a copy would share Folder, and whichever
// copy died first would delete the other's file.
struct BenchWorld
{
    BenchWorld()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place, so afterwards pattern holds the new
        // folder's name. If it fails, the constructor throws, so no benchmark runs without
        // somewhere to write.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no folder for the benchmark");
        }
        Folder = pattern;
        Path = (Folder / "large.kvx").string();
        Build();
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;
    ~BenchWorld()
    {
        // This uses the error_code overload, so a failed removal is ignored rather than throwing
        // from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    void Build()
    {
        ClassTheProblem& problem = World.CurrentProblem;
        problem.NewProblem();
        problem.SetFamily(FamilyMorvant);
        problem.NewPaverList();
        problem.AddNewPaver(300, 300, PaverStatusUse);
        problem.AddNewPaver(300, 600, PaverStatusUse);
        problem.AddNewPaver(600, 600, PaverStatusUse);
        problem.SetStoredDimensions(Side, Side);
        World.ThePerimeter.NewPerimeter();
        // These are 400 excluded cells in rows of 20. For example, i = 21 gives (300, 300) and i =
        // 399 gives (5700, 5700), so they fill the 6 m x 6 m block at the origin.
        for (int32_t i = 0; i < 400; ++i) {
            World.ThePerimeter.AddNewUserDefinedPerimeterPaver((i % 20) * 300, (i / 20) * 300, 300, 300);
        }
        World.TheSolution.NewSolution();
        // 90 columns 200 mm apart: 8,000 overlapping pavers of the smallest size, all on the grid, a few
        // of them moved or highlighted.
        for (int32_t i = 0; i < PaverCount; ++i) {
            // The rows come from i / 90. The last paver, i = 7999, lies at x = 79 x 200 = 15800, y
            // = 88 x 200 = 17600.
            World.TheSolution.AddNewUserDefinedPaver((i % 90) * 200, (i / 90) * 200, 300, 300, 1,
                                                     i % 97 == 0 ? 1 : 0, i % 89 == 0 ? 1 : 0,
                                                     PaverKindField);
        }
        World.TheSolution.setState(SolutionStateSolved);
        ClassBoundary& boundary = World.ThePerimeter.Boundary;
        boundary.WritePolyBoundaryData(130.2F, BoundaryFinished, 0, 0);
        // These are 24 vertices that alternate between y = 1000 and y = 17500 while x steps 700 mm
        // from 1000.5 to 17100.5, making a zigzag.
        for (int32_t i = 0; i < 24; ++i) {
            boundary.WriteNewPolyBoundaryVerticeItem(static_cast<float>(1000 + i * 700) + 0.5F,
                                                     static_cast<float>(i % 2 == 0 ? 1000 : 17500));
        }
        for (int32_t i = 0; i < 200; ++i) {
            boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(static_cast<float>(i * 90),
                                                                           900.0F);
        }
        // The list is sized for two circles first, and the circles are then written as entries 1
        // and 2.
        boundary.WriteNewCircleBoundaryList(2);
        boundary.WriteNewCircleBoundaryData(1, BoundaryFinished, 6000.0F, 6000.0F, 3000.0F, 0, 0);
        boundary.WriteNewCircleBoundaryData(2, BoundaryFinished, 14000.0F, 12000.0F, 2400.0F, 0, 0);
    }

    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    FixedSiblingSession Sibling;
    ClassFileHandler Files{
        World.ThePlatform, World.CurrentProblem, World.ThePerimeter, World.TheSolution, Sibling, Sibling};
    std::filesystem::path Folder;
    std::string Path;
};

void BM_SaveLargeDesign(benchmark::State& state)
{
    BenchWorld bench;
    // FileSaveAs takes its path from the headless dialog, so the chosen path must be set first.
    // The untimed first save names the file that every timed FileSave then overwrites.
    bench.Headless.Dialogs.ChooseFile(bench.Path);
    if (bench.Files.FileSaveAs() != FileResultSaved) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Files.FileSave());
    }
    // The size is read from the file left by the last save.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bench.Path));
}
BENCHMARK(BM_SaveLargeDesign)->Unit(benchmark::kMillisecond);

void BM_OpenLargeDesign(benchmark::State& state)
{
    BenchWorld bench;
    bench.Headless.Dialogs.ChooseFile(bench.Path);
    if (bench.Files.FileSaveAs() != FileResultSaved) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    for (auto _ : state) {
        // Each timed iteration reads the same saved file back into the design. The benchmark stops
        // with an error at the first open that fails.
        if (bench.Files.FileOpenWithGivenFilename(bench.Path) != FileResultOpened) {
            state.SkipWithError("the design did not open");
            return;
        }
    }
    // The count comes from the layout as the last open left it.
    state.counters["pavers"] = bench.World.TheSolution.GetPaverCount();
}
BENCHMARK(BM_OpenLargeDesign)->Unit(benchmark::kMillisecond);

} // namespace
