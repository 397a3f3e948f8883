/*
 * Splits the design's grid into sections aimed at 1500 mm a side and fills them one after another
 * with a single centre-fill engine. PlanRunFill works out the whole order of fill and redraw steps
 * up front, from the grid's sizes alone. FillLayoutSectionBySection then walks that plan: for each
 * section it makes the engine's calls in one fixed order, and for each redraw step it calls back
 * to the caller. The plan is a plain vector of steps handed from one to the other.
 */
#include "layout/RunFill.h"

#include "layout/ClassCentreFill.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassTheProblem.h"

#include <algorithm>

namespace {

RunFillStep Section(int64_t x, int64_t y, int32_t across, int32_t down)
{
    return RunFillStep{RunFillStep::FillSection, static_cast<int32_t>(x), static_cast<int32_t>(y),
                       static_cast<int16_t>(across), static_cast<int16_t>(down)};
}

RunFillStep RedrawStep()
{
    return RunFillStep{RunFillStep::Redraw, 0, 0, 0, 0};
}

} // namespace

std::vector<RunFillStep> PlanRunFill(int16_t cellWidth, int16_t cellHeight, int16_t hCount, int16_t vCount,
                                     bool ThinClientMode)
{
    std::vector<RunFillStep> plan;
    if (cellWidth < 1 || cellHeight < 1) {
        return plan;
    }
    // A cell wider than a section still makes a section of its own.
    const int32_t a = std::max<int32_t>(1, RunSectionSizeInMM / cellWidth);
    const int32_t b = std::max<int32_t>(1, RunSectionSizeInMM / cellHeight);
    const int32_t across = std::max<int32_t>(0, hCount);
    const int32_t down = std::max<int32_t>(0, vCount);
    const int32_t nx = across / a;
    const int32_t ny = down / b;
    // The remainders are the leftover strips. For example, 10 by 17 such cells give nx 3, ny 2, rx
    // 1 and ry 3: six full sections, three bottom ones of 3 by 3, two right ones of 1 by 7 and a 1
    // by 3 corner.
    const int32_t rx = across - a * nx;
    const int32_t ry = down - b * ny;
    // Positions in 64 bits: a 16-bit count of 16-bit cells fits 32 bits, but only just.
    const int64_t stepX = int64_t{a} * cellWidth;
    const int64_t stepY = int64_t{b} * cellHeight;

    const auto afterSection = [&plan, ThinClientMode] {
        if (!ThinClientMode) {
            plan.push_back(RedrawStep());
        }
    };
    const auto bottomStrip = [&] {
        for (int32_t column = 0; column < nx; ++column) {
            plan.push_back(Section(column * stepX, ny * stepY, a, ry));
            afterSection();
        }
    };
    const auto rightStrip = [&] {
        for (int32_t row = 0; row < ny; ++row) {
            plan.push_back(Section(nx * stepX, row * stepY, rx, b));
            afterSection();
        }
    };

    for (int32_t row = 0; row < ny; ++row) {
        for (int32_t column = 0; column < nx; ++column) {
            plan.push_back(Section(column * stepX, row * stepY, a, b));
            afterSection();
        }
        if (ThinClientMode) {
            plan.push_back(RedrawStep());
        }
    }
    if (rx == 0 && ry > 0) {
        bottomStrip();
        if (ThinClientMode) {
            plan.push_back(RedrawStep());
        }
    } else if (rx > 0 && ry == 0) {
        rightStrip();
        if (ThinClientMode) {
            plan.push_back(RedrawStep());
        }
    } else if (rx > 0 && ry > 0) {
        // In thin-client mode the caller's final redraw shows these.
        bottomStrip();
        rightStrip();
        plan.push_back(Section(nx * stepX, ny * stepY, rx, ry));
        afterSection();
    }
    return plan;
}

RunFillResult FillLayoutSectionBySection(ClassCentreFill& Engine, const ClassTheProblem& CurrentProblem,
                                         const ClassTheSolution& TheSolution, bool ThinClientMode,
                                         const std::function<void()>& Redraw)
{
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    // The size check repeats PlanRunFill's because that returns an empty plan, not an error, for a
    // cell with no size. Repeating it keeps NoGrid apart from Completed.
    if (!CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, hCount, vCount) ||
        cellWidth < 1 || cellHeight < 1) {
        return RunFillResult::NoGrid;
    }
    Engine.ThinClientOperation(ThinClientMode);
    for (const RunFillStep& step : PlanRunFill(cellWidth, cellHeight, hCount, vCount, ThinClientMode)) {
        if (step.What == RunFillStep::Redraw) {
            if (Redraw) {
                Redraw();
            }
            continue;
        }
        Engine.NewCentreFill();
        if (!Engine.BuildRegularPerimeter(step.Across, step.Down)) {
            // Without its frame the search would pave beyond the section.
            return RunFillResult::SectionTooLarge;
        }
        Engine.CopyPerimeterSection(step.X, step.Y, step.Across, step.Down, cellWidth, cellHeight);
        Engine.CentreFill(); // a stop is read from the flag, whatever the fill answers
        if (TheSolution.FlagHandler.GetAsyncStopFlagState()) {
            return RunFillResult::Stopped;
        }
        Engine.DeletePerimeterAndNormalise();
        Engine.TransferPatchToSolution(step.X, step.Y);
    }
    return RunFillResult::Completed;
}
