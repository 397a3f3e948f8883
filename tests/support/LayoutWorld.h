#pragma once

#include "draw/ClassPaverColour.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingProgressBar.h"
#include "support/Designs.h"
#include "ui/ClassDisplay.h"

#include <cstdint>
#include <vector>

namespace support {

// A paver of a hand-made layout: present, not highlighted, a field paver unless told otherwise.
inline PaverRecord Paver(int32_t x, int32_t y, int16_t w, int16_t h, int32_t disp = 0,
                         int32_t kind = PaverKindField, int32_t dele = 1)
{
    PaverRecord r;
    r.X = x;
    r.Y = y;
    r.Width = w;
    r.Height = h;
    r.DispState = disp;
    r.PerimState = kind;
    r.DeleState = dele;
    return r;
}

inline PaverRecord Highlighted(PaverRecord r)
{
    r.DispState = 1;
    return r;
}

inline PaverRecord Moved(PaverRecord r, int32_t dx, int32_t dy)
{
    r.X += dx;
    r.Y += dy;
    return r;
}

// The layout with everything an edit reaches: the design definition with its undo ring, the perimeter,
// the display on a recording surface, the scripted message boxes, the event loop and the progress bar,
// wired as the program wires its global objects.
class LayoutWorld
{
public:
    LayoutWorld()
    {
        Problem.AttachUndoParticipants({&Perimeter, &Solution});
        Solution.AttachPlatform(Bundle);
        Solution.AttachProgressBar(&Bar);
        Solution.AttachDisplay(&Display, &Colours);
        Solution.AttachPerimeter(&Perimeter);
        Perimeter.AttachDisplay(&Display, &Colours);
        Display.AttachPerimeter(&Perimeter);
        Display.AttachSolution(&Solution);
        Display.AttachBoundary(&Perimeter.Boundary);
    }
    LayoutWorld(const LayoutWorld&) = delete;
    LayoutWorld& operator=(const LayoutWorld&) = delete;

    // Essolt with all nine sizes on 3.1 m: a grid of 10 x 10 cells of 300 mm, 3000 mm square, and a
    // highest common factor of 150 mm, the step of a nudge.
    static constexpr int32_t GridSize = 3000;
    static constexpr int32_t Step = 150;
    bool DefineGrid()
    {
        if (!DefineDesign(Problem, FamilyEssolt, {}, 3100, 3100)) {
            return false;
        }
        Perimeter.NewPerimeter();
        return Solution.GetMaxWidth() == GridSize && Solution.GetMaxHeight() == GridSize &&
               Problem.GetSelectedPaversHightestCommonFactor() == Step;
    }

    // A solved layout of exactly these records, in this order.
    void Lay(const std::vector<PaverRecord>& records)
    {
        Solution.NewSolution();
        for (const PaverRecord& r : records) {
            Solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                            r.MoveState, r.PerimState);
        }
        Solution.setState(SolutionStateSolved);
    }

    std::vector<PaverRecord> Records() { return ReadRecords(Solution); }

    // The DispState of every record, in list order.
    std::vector<int32_t> Highlights()
    {
        std::vector<int32_t> highlights;
        for (const PaverRecord& r : Records()) {
            highlights.push_back(r.DispState);
        }
        return highlights;
    }

    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation Sibling{SiblingOperationNew};
    bool ThinClient = false;
    ClassPaverColour Colours;
    ClassTheProblem Problem{Bundle, Sibling};
    ClassTheSolution Solution{Problem};
    ClassThePerimeter Perimeter{Bundle, Problem, Solution.FlagHandler, ThinClient};
    ClassDisplay Display{Headless.Surface, Problem, Colours};
    platform::headless::RecordingProgressBar Bar;
};

} // namespace support
