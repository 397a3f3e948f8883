#pragma once

#include "ui/EstimatedSizeExplanation.h"
#include "ui/Globals.h"
#include "ui/InformationWindows.h"

#include <optional>
#include <vector>

namespace support {

// The About box and the size explanation for tests without windows: counts the showings and keeps the
// explanation each showing of it would have put in its labels (nothing when there was no perimeter).
class RecordingInformationWindows final : public InformationWindows
{
public:
    // The explanation is read from `globals` when given.
    explicit RecordingInformationWindows(const Globals* globals = nullptr) : TheGlobals(globals) {}

    void ShowAbout() override { ++AboutShows; }
    void ShowEstimatedSizeExplanation() override
    {
        ++ExplanationShows;
        if (TheGlobals != nullptr) {
            Explanations.push_back(EstimatedSizeExplanation(TheGlobals->CurrentProblem,
                                                            TheGlobals->ThePerimeter, TheGlobals->TheSolution)
                                       .Texts());
        }
    }

    int AboutShows = 0;
    int ExplanationShows = 0;
    std::vector<std::optional<EstimatedSizeTexts>> Explanations;

private:
    const Globals* TheGlobals;
};

} // namespace support
