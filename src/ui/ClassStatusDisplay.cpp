/*
 * Fills the main window's status panel and drives its busy and printing animations, the hourglass
 * pointer and the progress bar. It reads the problem, the layout and the perimeter it is handed by
 * reference and keeps only the thin-client flag of its own. UpdateStatusDisplay and
 * AnnounceUnusedPavers both walk the problem's list of paver sizes from GotoStartPaver. They match
 * each selected size against a single count of the layout's field pavers by size. Estimated sizes
 * come from a solved layout first, then from a built perimeter, and every metre figure passes
 * through FormatHundredths. The animation starts and stops go through two shared helpers that
 * respect the thin-client flag but always switch the hourglass.
 */
#include "ui/ClassStatusDisplay.h"

#include "common/MessageText.h"
#include "io/ClassFileHandler.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "platform/AnimationPlayer.h"
#include "platform/BusyIndicator.h"
#include "platform/Dialogs.h"
#include "platform/ProgressBar.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How many field pavers of a catalogue size the counts of the layout hold, either way round; 0 for a
// size the family cannot convert.
int32_t CountOfCatalogueSize(const std::vector<ClassTheSolution::SizeCount>& counts, int32_t family,
                             int16_t width, int16_t height)
{
    // The conversion check comes before the lookup, so a size the family cannot convert reports 0
    // even when the counts hold a pair with the same dimensions.
    if (!ClassCatalogToPatch().Catalog2Patch(family, width, height)) {
        return 0;
    }
    // Counts are keyed smaller side first, so 600x300 and 300x600 both look up {300, 600}.
    const std::pair<int16_t, int16_t> size = std::minmax(width, height);
    const auto found = std::find_if(counts.begin(), counts.end(),
                                    [&size](const ClassTheSolution::SizeCount& c) { return c.Size == size; });
    // The first matching entry is taken, and a size absent from the layout counts as 0.
    return found != counts.end() ? found->Count : 0;
}

// Long enough per step that the bar's last stretch is seen to run, short enough that a hundred of
// them are barely a pause.
constexpr std::chrono::milliseconds FinishingStep{3};

// Only the caption is set; the other fields keep LabelChange's defaults unless a caller overrides
// Visible, Enabled or ToolTip afterwards.
LabelChange CaptionOnly(std::string caption)
{
    LabelChange change;
    change.Caption = std::move(caption);
    return change;
}

// The "300x600" form shared by the paver captions, their tooltips and the list of missing sizes in
// the warning.
std::string SizeText(int16_t width, int16_t height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

ClassStatusDisplay::ClassStatusDisplay(ClassTheProblem& currentProblem, const ClassTheSolution& theSolution,
                                       const ClassThePerimeter& thePerimeter,
                                       const ClassFileHandler& fileHandler, platform::Dialogs& dialogs,
                                       StatusPanelView& view, platform::AnimationPlayer& progressDisplay,
                                       platform::BusyIndicator& pointer, platform::ProgressBar& progressBar,
                                       std::function<void()> finishingStepPause)
    : CurrentProblem(currentProblem), TheSolution(theSolution), ThePerimeter(thePerimeter),
      FileHandler(fileHandler), TheDialogs(dialogs), View(view), ProgressDisplay(progressDisplay),
      Pointer(pointer), Bar(progressBar), FinishingStepPause(std::move(finishingStepPause))
{
    // An empty function means no pause was given. The default sleeps FinishingStep per step, so a
    // finishing run from 0 to 100 waits about 0.3 s.
    if (!FinishingStepPause) {
        FinishingStepPause = [] { std::this_thread::sleep_for(FinishingStep); };
    }
}

std::string ClassStatusDisplay::FormatHundredths(double value, bool digitBeforePoint)
{
    // Rounded as the decimal the user reads, not as its binary neighbour: 2.315 shows 2.32. Fifteen
    // significant digits recover that decimal; the panel then rounds half away from zero, as a
    // display pattern does (this is no conversion to a stored integer).
    char digits[64];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value * 100.0, std::chars_format::general, 15);
    double decimal = 0.0;
    // A failed conversion, a non-finite value or more than 1e15 hundredths yields an empty string.
    // The bound keeps the rounded value inside long long and inside the range where a double holds
    // whole numbers exactly.
    if (written.ec != std::errc() || std::from_chars(digits, written.ptr, decimal).ec != std::errc() ||
        !std::isfinite(decimal) || std::fabs(decimal) > 1e15) {
        return {};
    }
    // Worked through: 12.345 becomes 1234.50000000000 after the round trip, rounds to 1235, and
    // gives whole 12 and cents 35, which is "12.35". With -0.004 the rounded value is 0, which is
    // not negative, so no "-" is written.
    const auto hundredths = static_cast<long long>(std::round(decimal));
    const long long magnitude = std::llabs(hundredths);
    const long long whole = magnitude / 100;
    const long long cents = magnitude % 100;
    std::string text = hundredths < 0 ? "-" : "";
    // With digitBeforePoint false, 0.5 gives whole 0 and so ".50". With it true, the result is
    // "0.50".
    if (whole != 0 || digitBeforePoint) {
        text += std::to_string(whole);
    }
    text += '.';
    // Cents lie in 0..99, so exactly two digits always follow the point: 5 cents is written "05".
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

void ClassStatusDisplay::SetFileListCountVisible(int16_t NumberOfVisibleEntries)
{
    // Every entry the view has is set, and those at index n or above are hidden, so a negative n
    // hides them all.
    const int16_t entries = View.mnuFilenameListCount();
    for (int16_t i = 0; i < entries; ++i) {
        View.SetmnuFilenameListVisible(i, i < NumberOfVisibleEntries);
    }
    View.SetmnuFileListBreakEndVisible(NumberOfVisibleEntries > 0);
}

void ClassStatusDisplay::ClearMousePositionOnStatusDisplay()
{
    EmptyLabel(StatusLabel::lblMouseEstimateHorizPosValue);
    EmptyLabel(StatusLabel::lblMouseEstimateVertPosValue);
}

void ClassStatusDisplay::ThinClientOperation(bool thinClient)
{
    ThinClient = thinClient;
    // Only a non-thin UpdateStatusDisplay shows the control again; a thin client keeps it hidden.
    ProgressDisplay.SetVisible(!thinClient);
}

bool ClassStatusDisplay::EstimatedSize(int32_t& width, int32_t& height) const
{
    // A solved layout takes precedence over the perimeter even when both exist.
    if (TheSolution.getState() == SolutionStateSolved) {
        width = TheSolution.GetEstimatedWidth();
        height = TheSolution.GetEstimatedHeight();
        return true;
    }
    if (ThePerimeter.getState() == PerimeterBuilt) {
        width = ThePerimeter.GetEstimatedWidth();
        height = ThePerimeter.GetEstimatedHeight();
        return true;
    }
    return false;
}

void ClassStatusDisplay::EmptyLabel(StatusLabel label)
{
    View.ChangeLabel(label, CaptionOnly({}));
}

void ClassStatusDisplay::WriteMousePositionToStatusDisplay(int32_t MouseX, int32_t MouseY)
{
    int32_t estimatedWidth = 0;
    int32_t estimatedHeight = 0;
    if (!EstimatedSize(estimatedWidth, estimatedHeight)) {
        ClearMousePositionOnStatusDisplay();
        return;
    }
    // A non-positive estimate returns without touching the labels, so they keep whatever they last
    // showed.
    if (estimatedWidth <= 0 || estimatedHeight <= 0) {
        return;
    }
    const double gridWidth = TheSolution.GetMaxWidth();
    const double gridHeight = TheSolution.GetMaxHeight();
    // An estimate with no grid to scale it by (a grid too large for its sizes) has no position to
    // show; what was shown before would be wrong.
    if (gridWidth <= 0.0 || gridHeight <= 0.0) {
        ClearMousePositionOnStatusDisplay();
        return;
    }
    // Design millimetres are scaled by estimated over grid width, then divided into metres. For
    // example, MouseX 500, an estimated width of 6000 and a grid width of 3000 give 500 * 2 / 1000
    // = 1.00 m.
    const double horizontal = MouseX * (estimatedWidth / gridWidth) / 1000.0;
    // Measured upwards from the bottom edge of the area, as the plan is read.
    const double vertical = (gridHeight - MouseY) * (estimatedHeight / gridHeight) / 1000.0;
    View.ChangeLabel(StatusLabel::lblMouseEstimateHorizPosValue,
                     CaptionOnly(FormatHundredths(horizontal, true) + "m"));
    View.ChangeLabel(StatusLabel::lblMouseEstimateVertPosValue,
                     CaptionOnly(FormatHundredths(vertical, true) + "m"));
}

bool ClassStatusDisplay::UpdateStatusDisplay()
{
    // The view's fixed number of paver labels bounds every loop over them below.
    const int16_t paverLabels = View.lblStatusPaverCount();
    // An incomplete design empties every value, hides all paver labels, stops and hides the
    // animation and resets the bar, so nothing from an earlier design remains.
    if (!CurrentProblem.AllParametersDefinedOk()) {
        EmptyLabel(StatusLabel::lblStatusFamily);
        EmptyLabel(StatusLabel::lblStatusPatioSizeWidth);
        EmptyLabel(StatusLabel::lblStatusPatioSizeHeight);
        LabelChange hidden = CaptionOnly({});
        hidden.Visible = false;
        for (int16_t i = 0; i < paverLabels; ++i) {
            View.ChangelblStatusPaver(i, hidden);
        }
        View.SetimgStatusFamily({}, {});
        ProgressDisplay.Stop();
        ProgressDisplay.SetVisible(false);
        EmptyLabel(StatusLabel::lblSizeEstimateWidthValue);
        EmptyLabel(StatusLabel::lblSizeEstimateLengthValue);
        ClearMousePositionOnStatusDisplay();
        ClearProgressBar();
        return false;
    }

    int32_t estimatedWidth = 0;
    int32_t estimatedHeight = 0;
    // The estimate uses the "##.00" form, so half a metre reads ".50m wide", and it is made
    // visible explicitly.
    if (EstimatedSize(estimatedWidth, estimatedHeight)) {
        LabelChange width = CaptionOnly(FormatHundredths(estimatedWidth / 1000.0, false) + "m wide");
        width.Visible = true;
        LabelChange length = CaptionOnly(FormatHundredths(estimatedHeight / 1000.0, false) + "m long");
        length.Visible = true;
        View.ChangeLabel(StatusLabel::lblSizeEstimateWidthValue, width);
        View.ChangeLabel(StatusLabel::lblSizeEstimateLengthValue, length);
    } else {
        EmptyLabel(StatusLabel::lblSizeEstimateWidthValue);
        EmptyLabel(StatusLabel::lblSizeEstimateLengthValue);
    }

    const int32_t family = CurrentProblem.GetFamily();
    const std::string familyName = ClassFamilyDetails().GetFamilyName(family);
    LabelChange familyLabel = CaptionOnly(familyName);
    familyLabel.ToolTip = "You selected Quarnel's " + familyName + " family of pavers";
    View.ChangeLabel(StatusLabel::lblStatusFamily, familyLabel);
    View.SetimgStatusFamily(CurrentProblem.GetFamilyThumbnailImageFilename(),
                            "Thumbnail of Quarnel's " + familyName + " family of pavers");

    // The area's own size keeps its leading digit: "0.50m wide".
    View.ChangeLabel(
        StatusLabel::lblStatusPatioSizeWidth,
        CaptionOnly(FormatHundredths(CurrentProblem.GetProblemWidthInMM() / 1000.0, true) + "m wide"));
    View.ChangeLabel(
        StatusLabel::lblStatusPatioSizeHeight,
        CaptionOnly(FormatHundredths(CurrentProblem.GetProblemHeightInMM() / 1000.0, true) + "m long"));

    // One pass over the layout for all the sizes: the panel is refreshed after every section of a Run.
    const std::vector<ClassTheSolution::SizeCount> counts = TheSolution.CountFieldPaversOfEachSize();
    int16_t index = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = PaverStatusUse;
    // This rewinds the problem's cursor; without it the walk would continue from wherever an
    // earlier reading of the list stopped.
    CurrentProblem.GotoStartPaver();
    // A damaged file may list more sizes than the panel has labels; those cannot be shown.
    while (index < paverLabels && CurrentProblem.GetNextPaverSize(width, height, status)) {
        LabelChange label;
        label.Visible = true;
        // A selected size shows its count and can be clicked, for example "300x600 x12". A size
        // not in use is listed disabled, without a count or tooltip.
        if (status == PaverStatusUse) {
            const int32_t count = CountOfCatalogueSize(counts, family, width, height);
            label.Caption = SizeText(width, height) + " x" + std::to_string(count);
            label.Enabled = true;
            label.ToolTip =
                "Click to highlight all " + SizeText(width, height) + " " + familyName + " pavers.";
        } else {
            label.Caption = SizeText(width, height);
            label.Enabled = false;
            label.ToolTip = std::string();
        }
        View.ChangelblStatusPaver(index, label);
        ++index;
    }
    LabelChange unused = CaptionOnly({});
    unused.Visible = false;
    // Labels after the last size are hidden, so a shorter list following a longer one leaves no
    // stale captions.
    for (; index < paverLabels; ++index) {
        View.ChangelblStatusPaver(index, unused);
    }

    // This only ever shows the animation control; it hides it nowhere on this path.
    if (!ThinClient && FileHandler.IsStandardAVIAvailable()) {
        ProgressDisplay.SetVisible(true);
    }
    return true;
}

bool ClassStatusDisplay::AnnounceUnusedPavers()
{
    if (!CurrentProblem.AllParametersDefinedOk()) {
        return false;
    }
    const std::vector<ClassTheSolution::SizeCount> counts = TheSolution.CountFieldPaversOfEachSize();
    const int32_t family = CurrentProblem.GetFamily();
    int32_t used = 0;
    int32_t missing = 0;
    std::string missingSizes;
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = PaverStatusUse;
    CurrentProblem.GotoStartPaver();
    // Only sizes marked for use are counted: a used size has at least one field paver in the
    // layout, and a missing size has none.
    while (CurrentProblem.GetNextPaverSize(width, height, status)) {
        if (status != PaverStatusUse) {
            continue;
        }
        if (CountOfCatalogueSize(counts, family, width, height) > 0) {
            ++used;
        } else {
            ++missing;
            missingSizes += SizeText(width, height);
            missingSizes += common::CrLf;
        }
    }
    // With fewer than two selected sizes there is nothing to compare, so no warning is given.
    if (used + missing < 2) {
        return false;
    }

    std::string text;
    // This is reached only with two or more selected sizes, so a single used size also means at
    // least one is missing.
    if (used == 1) {
        text = common::JoinLines(
            {"Regular patio warning", "",
             "Based on the paver sizes you selected, it was only possible to create a patio using",
             "one paver size. Note that you can manually edit the patio to produce a better design",
             "involving more than one size of paver (see help for details)."});
    } else if (missing == 0) {
        // Every selected size appears in the layout, so no warning is needed.
        return false;
    } else {
        const std::string advice =
            common::JoinLines({"You can manually edit the patio to produce a better design involving all",
                               "selected paver sizes (see help for details)."});
        // The list of missing sizes ends with its own line break, so the empty line follows directly.
        if (missing == 1) {
            text = common::JoinLines(
                {"Unused paver warning", "",
                 "The patio does not use one of your selected paver sizes. The missing paver", "size is "});
        } else {
            text =
                common::JoinLines({"Unused paver warning", "",
                                   "The patio does not use all your selected paver sizes. The missing pavers "
                                   "include...",
                                   ""});
        }
        // With one missing size, its text follows "size is " directly. Each listed size carries
        // its own CrLf, and the extra CrLf after the list makes the empty line before the advice.
        text += missingSizes;
        text += common::CrLf;
        text += advice;
    }
    platform::MessageBoxRequest request;
    request.Text = text;
    request.Title = std::string(common::ProgramTitle);
    request.Icon = platform::MessageIcon::Information;
    request.Buttons = platform::MessageButtons::OK;
    TheDialogs.ShowMessage(request);
    return true;
}

bool ClassStatusDisplay::StartAnimation(const std::string& path, bool available, bool openForThinClient,
                                        std::optional<int32_t> runs)
{
    bool opened = false;
    // A thin client opens the file only when openForThinClient is set, and even then it never
    // plays it, because the next check excludes thin clients.
    if (available && (openForThinClient || !ThinClient)) {
        opened = ProgressDisplay.Open(path);
        if (opened && !ThinClient) {
            if (runs) {
                ProgressDisplay.Play(*runs);
            } else {
                ProgressDisplay.PlayRepeatedly();
            }
        }
    }
    // The hourglass starts whether or not the animation opened, so each start needs its matching
    // stop.
    Pointer.StartBusy();
    return opened;
}

bool ClassStatusDisplay::StopAnimation(bool available)
{
    // One more run to the end, where the animation comes to rest, rather than freezing mid-frame.
    if (available && !ThinClient) {
        ProgressDisplay.Play(1);
    }
    // The hourglass is released even when no animation file exists.
    Pointer.StopBusy();
    // This reports whether the file is there, not whether anything was played.
    return available;
}

bool ClassStatusDisplay::StartProgressAnimationAndHourGlassMouse()
{
    // The standard animation may be opened on a thin client and, elsewhere, repeats until stopped.
    return StartAnimation(FileHandler.StandardAVIPathAndFilename(), FileHandler.IsStandardAVIAvailable(),
                          true, std::nullopt);
}

bool ClassStatusDisplay::StopProgressAnimationAndNormalMouse()
{
    return StopAnimation(FileHandler.IsStandardAVIAvailable());
}

bool ClassStatusDisplay::StartPrinterAnimationNTimesAndHourGlassMouse(int16_t Runs)
{
    // Printing animations are held back from thin clients entirely. Runs is widened to the
    // helper's int32 count.
    return StartAnimation(FileHandler.PrinterAVIPathAndFilename(), FileHandler.IsPrinterAVIAvailable(), false,
                          Runs);
}

bool ClassStatusDisplay::StartPrinterAnimationAndHourGlassMouse()
{
    return StartAnimation(FileHandler.PrinterAVIPathAndFilename(), FileHandler.IsPrinterAVIAvailable(), false,
                          std::nullopt);
}

bool ClassStatusDisplay::StopPrinterAnimationAndNormalMouse()
{
    return StopAnimation(FileHandler.IsPrinterAVIAvailable());
}

void ClassStatusDisplay::WriteFileSaveProgressBar(int16_t value)
{
    // Out-of-range values are dropped silently, so the bar keeps its previous value.
    if (value >= Bar.Minimum() && value <= Bar.Maximum()) {
        Bar.SetValue(value);
    }
}

void ClassStatusDisplay::ProgressBarDraw(int16_t LowestVal, int16_t HighestVal, int16_t ActualVal)
{
    platform::DrawProgress(Bar, LowestVal, HighestVal, ActualVal);
}

void ClassStatusDisplay::ClearProgressBar()
{
    Bar.SetValue(Bar.Minimum());
}

void ClassStatusDisplay::GraduallyFinishProgressBar()
{
    // Counted here rather than read back from the bar, so a bar that refuses a value cannot hold the
    // loop for ever.
    const int64_t maximum = Bar.Maximum();
    // The count starts one above the current value, so a bar already at its maximum skips straight
    // to the reset. It is widened before adding 1 so the count cannot overflow at the top of the
    // range.
    for (int64_t value = int64_t{Bar.Value()} + 1; value <= maximum; ++value) {
        Bar.SetValue(static_cast<int32_t>(value));
        FinishingStepPause();
    }
    // Returning to the minimum leaves the bar ready for the next job.
    ClearProgressBar();
}
