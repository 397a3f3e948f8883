#include "model/ClassFamilyDetails.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

// The family's first `entries` catalogue sizes in use (all of them with 0).
void DefineFamily(ClassTheProblem& problem, int32_t family, int entries, int32_t side)
{
    support::EntryNumbers used(static_cast<std::size_t>(entries));
    std::iota(used.begin(), used.end(), 1);
    support::DefineDesign(problem, family, used, side, side);
}

void DefineEssoltAll(ClassTheProblem& problem)
{
    DefineFamily(problem, FamilyEssolt, 0, 20000);
}

// The fill draws a fresh random order of the sizes for every vertex it tries: Essolt's fourteen
// entries (all nine sizes), or the three of Isbrok's 300 x 300 and 225 x 450.
void SizeOrder(benchmark::State& state, int32_t family, int entries)
{
    platform::headless::HeadlessPlatform hp;
    FixedSiblingOperation none;
    ClassTheProblem problem(hp.Bundle(), none);
    DefineFamily(problem, family, entries, family == FamilyEssolt ? 20000 : 3000);
    int16_t w = 0;
    int16_t h = 0;
    for (auto _ : state) {
        problem.GotoStartRandomSelectedPaver();
        while (problem.GetNextRandomSelectedPaver(w, h)) {
            benchmark::DoNotOptimize(w);
        }
    }
}

void BM_RandomSizeOrder(benchmark::State& state)
{
    SizeOrder(state, FamilyEssolt, 0);
}
BENCHMARK(BM_RandomSizeOrder);

void BM_RandomSizeOrderOfThree(benchmark::State& state)
{
    SizeOrder(state, FamilyIsbrok, 2);
}
BENCHMARK(BM_RandomSizeOrderOfThree);

void BM_GridDescriptionAndStep(benchmark::State& state)
{
    platform::headless::HeadlessPlatform hp;
    FixedSiblingOperation none;
    ClassTheProblem problem(hp.Bundle(), none);
    DefineEssoltAll(problem);
    int16_t w = 0;
    int16_t h = 0;
    int16_t hc = 0;
    int16_t vc = 0;
    for (auto _ : state) {
        problem.GetPerimeterPaverDescription(w, h, hc, vc);
        benchmark::DoNotOptimize(problem.GetSelectedPaversHightestCommonFactor());
    }
}
BENCHMARK(BM_GridDescriptionAndStep);

} // namespace
