#pragma once

#include "ui/StatusPanelView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class ClassFileHandler;
class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;

namespace platform {
class AnimationPlayer;
class BusyIndicator;
class Dialogs;
class ProgressBar;
} // namespace platform

// Everything the main window shows about the design outside the drawing surface: the family and its
// thumbnail, the area's size, one label per paver size with its count in the layout, the estimated
// finished size, the pointer position in metres, the visible recent files, the busy and printing
// animations with the hourglass, and the progress bar. After a Run it also warns about selected
// sizes the layout left out.
//
// A short-lived object: a caller makes one, sets ThinClientOperation from the program's thin-client
// switch, calls what it needs and drops it. It keeps only the thin-client flag; everything else lives
// in the window's controls.
class ClassStatusDisplay
{
public:
    // The hourglass goes through `pointer`. Each step of the progress bar's finishing run waits
    // through `finishingStepPause` (a few milliseconds when none is given), so that the run is seen.
    ClassStatusDisplay(ClassTheProblem& currentProblem, const ClassTheSolution& theSolution,
                       const ClassThePerimeter& thePerimeter, const ClassFileHandler& fileHandler,
                       platform::Dialogs& dialogs, StatusPanelView& view,
                       platform::AnimationPlayer& progressDisplay, platform::BusyIndicator& pointer,
                       platform::ProgressBar& progressBar, std::function<void()> finishingStepPause = {});

    // Shows the first n recent-file entries of the File menu and their separator; none of either when
    // n is 0 or less.
    void SetFileListCountVisible(int16_t NumberOfVisibleEntries);
    void ClearMousePositionOnStatusDisplay();

    // Thin clients draw as little as they can: no animation is shown or played.
    void ThinClientOperation(bool thinClient);
    bool ThinClientOperation() const { return ThinClient; }

    // The pointer over the grid, in design millimetres, shown in metres of the estimated finished
    // size from the bottom-left corner.
    void WriteMousePositionToStatusDisplay(int32_t MouseX, int32_t MouseY);
    // Refreshes the whole panel; false (with the panel emptied) while the design is incomplete.
    bool UpdateStatusDisplay();
    // After a Run: warns when the layout leaves out selected sizes, or uses only one of them. True
    // when a warning was shown.
    bool AnnounceUnusedPavers();

    // A start answers whether its animation was opened: false for a missing or unreadable file, and
    // for a printing animation held back from a thin client. A stop answers whether the file is there.
    bool StartProgressAnimationAndHourGlassMouse();
    bool StopProgressAnimationAndNormalMouse();
    bool StartPrinterAnimationNTimesAndHourGlassMouse(int16_t Runs);
    bool StartPrinterAnimationAndHourGlassMouse();
    bool StopPrinterAnimationAndNormalMouse();

    // A value outside the bar's range is ignored.
    void WriteFileSaveProgressBar(int16_t value);
    // ActualVal's share of LowestVal..HighestVal; an empty or reversed range, or a value outside it,
    // leaves the bar as it was.
    void ProgressBarDraw(int16_t LowestVal, int16_t HighestVal, int16_t ActualVal);
    void ClearProgressBar();
    // Runs the bar up to its maximum a step at a time, then back to its minimum: the work is done.
    void GraduallyFinishProgressBar();

    // The number forms of the panel: "0.00" always has a digit before the point, "##.00" drops a lone
    // 0 there (".50"). Both round the hundredths half away from zero, and neither shows "-0.00".
    static std::string FormatHundredths(double value, bool digitBeforePoint);

private:
    // Estimated finished width and length in millimetres, from the layout when it is solved, else from
    // the built perimeter; false when there is neither.
    bool EstimatedSize(int32_t& width, int32_t& height) const;
    void EmptyLabel(StatusLabel label);
    // Opens the file when it is there (a thin client only when told to) and plays it, repeatedly when
    // no number of runs is given, unless the thin-client flag holds it back; the hourglass in every
    // case.
    bool StartAnimation(const std::string& path, bool available, bool openForThinClient,
                        std::optional<int32_t> runs);
    bool StopAnimation(bool available);

    ClassTheProblem& CurrentProblem; // reading its size list moves its cursor
    const ClassTheSolution& TheSolution;
    const ClassThePerimeter& ThePerimeter;
    const ClassFileHandler& FileHandler;
    platform::Dialogs& TheDialogs;
    StatusPanelView& View;
    platform::AnimationPlayer& ProgressDisplay;
    platform::BusyIndicator& Pointer;
    platform::ProgressBar& Bar;
    std::function<void()> FinishingStepPause;

    bool ThinClient = true;
};
