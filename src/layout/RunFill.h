#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class ClassCentreFill;
class ClassTheProblem;
class ClassTheSolution;

// The side a Run aims its sections at, in millimetres: small enough to keep each fill's list of
// records short, since the search's cost grows steeply with it.
inline constexpr int32_t RunSectionSizeInMM = 1500;

// One step of a Run: fill a section, or redraw the main picture.
struct RunFillStep
{
    enum Kind
    {
        FillSection,
        Redraw
    };

    Kind What = FillSection;
    int32_t X = 0; // the section's top-left grid position, layout mm
    int32_t Y = 0;
    int16_t Across = 0; // the section's size in grid cells
    int16_t Down = 0;

    bool operator==(const RunFillStep&) const = default;
};

enum class RunFillResult
{
    Completed,      // every section filled and handed to the layout
    Stopped,        // the stop flag was found set after a section; the sections handed over stay
    NoGrid,         // the definition gives no grid to fill
    SectionTooLarge // a section's frame would not fit its 16-bit sizes (cells of over 16 m)
};

// The sections of a grid of hCount x vCount cells of cellWidth x cellHeight, in the order a Run
// fills them, with the redraws between them. Sections are Int(1500 / cell) cells a side, at least
// one. The full sections go row by row from the top, left to right; then the bottom strip when rows
// are left over, the right strip when columns are, and when both are, the bottom strip, the right
// strip and the corner section the two leave. Without thin-client mode the picture is redrawn after
// every section; with it, after every row of full sections and after a lone leftover strip.
// Empty when a cell has no size.
std::vector<RunFillStep> PlanRunFill(int16_t cellWidth, int16_t cellHeight, int16_t hCount, int16_t vCount,
                                     bool ThinClientMode);

// Fills the current design's grid section by section with one engine, handing each finished
// section to the layout and calling Redraw (when given) where the plan redraws. The engine's
// thin-client switch is set from ThinClientMode. The stop flag is read after each section's fill;
// when set, the Run ends there and that section is not handed over. Opening the progress window,
// the undo step, starting the new layout and what to do with the layout after a stop are the
// caller's.
RunFillResult FillLayoutSectionBySection(ClassCentreFill& Engine, const ClassTheProblem& CurrentProblem,
                                         const ClassTheSolution& TheSolution, bool ThinClientMode,
                                         const std::function<void()>& Redraw);
