#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include "model/ClassFamilyDetails.h"

namespace {

void DefineEssoltAll(ClassTheProblem& problem)
{
    problem.NewProblem();
    problem.SetFamily(FamilyEssolt);
    ClassFamilyDetails catalogue;
    catalogue.GotoStartPaver(FamilyEssolt);
    int16_t w = 0;
    int16_t h = 0;
    while (catalogue.GetNextPaverSize(w, h)) {
        problem.AddNewPaver(w, h, PaverStatusUse);
    }
    problem.SetDimensions(20000, 20000);
}

// The fill draws a fresh random order of the sizes for every vertex it tries.
void BM_RandomSizeOrder(benchmark::State& state)
{
    platform::headless::HeadlessPlatform hp;
    FixedSiblingOperation none;
    ClassTheProblem problem(hp.Bundle(), none);
    DefineEssoltAll(problem);
    int16_t w = 0;
    int16_t h = 0;
    for (auto _ : state) {
        problem.GotoStartRandomSelectedPaver();
        while (problem.GetNextRandomSelectedPaver(w, h)) {
            benchmark::DoNotOptimize(w);
        }
    }
}
BENCHMARK(BM_RandomSizeOrder);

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
