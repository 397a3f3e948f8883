/*
 * Runs the four pages of the new-design wizard against the working copy WizardProblem: a family
 * button sets the family, the paver page's Next rewrites the size list, and the dimensions page
 * turns typed metres into millimetres for SetDimensions. The summary's Finish copies the family,
 * sizes and dimensions into the design in use and marks the layout changed. Each Show helper shows
 * a page and then runs its Form_Paint, so a page is filled on showing. Back and Cancel hide pages
 * and report to the host, and every Form_Unload goes through its page's Cancel.
 */
#include "ui/NewDesignWizard.h"

#include "common/MessageText.h"
#include "common/NumberText.h"
#include "common/Rounding.h"
#include "io/ClassCommandLine.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/Dialogs.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/KeyAscii.h"
#include "ui/WizardHost.h"
#include "ui/WizardPageTexts.h"

#include <string_view>

namespace {

// For example, 600 and 300 give "600 x 300".
std::string SizeCaption(int16_t width, int16_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

// Divides in double, so 2500 mm reaches ShortestDecimal as 2.5 metres.
std::string MetresText(int32_t millimetres)
{
    return common::ShortestDecimal(static_cast<double>(millimetres) / 1000.0);
}

} // namespace

// Only references are kept, so every object passed in must outlive the wizard.
NewDesignWizard::NewDesignWizard(ClassTheProblem& wizardProblem, ClassTheProblem& currentProblem,
                                 const ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                                 const ClassCommandLine& commandLine, platform::Dialogs& dialogs,
                                 WizardHost& host, WizardPagesView& view)
    : Host(host), View(view), WizardProblem(wizardProblem), CurrentProblem(currentProblem),
      ThePerimeter(thePerimeter), TheSolution(theSolution), CommandLine(commandLine), TheDialogs(dialogs)
{
}

void NewDesignWizard::Start()
{
    // Unlike the later pages, step 1 is shown without a Form_Paint call.
    View.ShowPage(WizardPage::FamilyDetails);
}

std::optional<int32_t> NewDesignWizard::MillimetresFromMetresText(const std::string& text)
{
    // Unparsable text stops here; "2.5" goes on as 2.5 metres and then 2500.0 millimetres.
    const std::optional<double> metres = common::ParseTypedNumber(text);
    if (!metres) {
        return std::nullopt;
    }
    // ToInt32 refuses what is not finite or does not fit, so a typed 1E+300 never reaches the
    // definition as some wrapped value.
    return common::ToInt32(*metres * 1000.0);
}

// The division is in double, so 8420 mm becomes 8.42 before formatting.
std::string NewDesignWizard::MetresWithTwoDecimals(int32_t millimetres)
{
    // The status panel's "0.00": every whole millimetre comes out as the exact decimal would.
    return ClassStatusDisplay::FormatHundredths(millimetres / 1000.0, true);
}

// Showing before Form_Paint is what makes each page fill on showing rather than on repaint.
void NewDesignWizard::ShowPaverSelection()
{
    View.ShowPage(WizardPage::PaverSelection);
    PaverSelection.Form_Paint();
}

void NewDesignWizard::ShowDimensions()
{
    View.ShowPage(WizardPage::Dimensions);
    Dimensions.Form_Paint();
}

void NewDesignWizard::ShowProblemDefined()
{
    View.ShowPage(WizardPage::ProblemDefined);
    Summary.Form_Paint();
}

// Builds a fresh catalogue on every call and looks up the working copy's family in it.
std::string NewDesignWizard::FamilyName() const
{
    return ClassFamilyDetails().GetFamilyName(WizardProblem.GetFamily());
}

// OK is the only button, so the answer is ignored.
void NewDesignWizard::Exclaim(const std::string& text)
{
    platform::ShowProgramMessage(TheDialogs, text, platform::MessageIcon::Exclamation,
                                 platform::MessageButtons::OK);
}

// ---- step 1 ------------------------------------------------------------------------------------

void NewDesignWizard::FamilyDetailsPage::FamilyButton_Click(int32_t family)
{
    // The family has to be set before the paver page paints, because its Form_Paint reads
    // GetFamily.
    Wizard.WizardProblem.SetFamily(family);
    Wizard.View.HidePage(WizardPage::FamilyDetails);
    Wizard.ShowPaverSelection();
}

void NewDesignWizard::FamilyDetailsPage::FamilyButton_KeyPress(int32_t /*family*/, int16_t KeyAscii)
{
    // The family is not used; the key goes through the same Esc test as Cancel.
    cmdCancel_KeyPress(KeyAscii);
}

void NewDesignWizard::FamilyDetailsPage::cmdCancel_KeyPress(int16_t KeyAscii)
{
    if (KeyAscii == KeyAsciiEscape) {
        cmdCancel_Click();
    }
}

void NewDesignWizard::FamilyDetailsPage::cmdCancel_Click()
{
    // Unlike Cancel on the later pages, this one leaves WizardProblem as it is.
    Wizard.View.HidePage(WizardPage::FamilyDetails);
    Wizard.Host.ProblemDefinitionCancelled();
}

void NewDesignWizard::FamilyDetailsPage::Form_Unload()
{
    // Closing the window counts as Cancel.
    cmdCancel_Click();
}

// ---- step 2 ------------------------------------------------------------------------------------

void NewDesignWizard::PaverSelectionPage::Form_Paint()
{
    WizardPagesView& view = Wizard.View;
    ClassTheProblem& wizardProblem = Wizard.WizardProblem;
    ClassTheProblem& currentProblem = Wizard.CurrentProblem;
    const int32_t family = wizardProblem.GetFamily();

    view.SetCaption(WizardPage::PaverSelection, wizard::frmPaverChoice,
                    "Select the " + Wizard.FamilyName() + " pavers to use in the solution.");

    // For the family of the design in use the boxes show that design's choice. Box i always stands
    // for the family's catalogue size i, which Next takes it for, so the ticks are looked up by size
    // rather than by position in a list that a hand-edited file may have put in another order.
    const bool showCurrentChoice =
        family == currentProblem.GetFamily() && currentProblem.PaverListDefinedOk();
    ClassFamilyDetails catalogue;
    int16_t count = 0;
    int16_t width = 0;
    int16_t height = 0;
    if (catalogue.GotoStartPaver(family)) {
        while (catalogue.GetNextPaverSize(width, height)) {
            // When the family differs or the design in use has no valid list, every catalogue size
            // starts ticked.
            bool ticked = true;
            if (showCurrentChoice) {
                ticked = false;
                // The design's cursor is restarted for each catalogue size, so any entry with
                // equal dimensions and status Use ticks the box, wherever it sits in the list.
                currentProblem.GotoStartPaver();
                int16_t usedWidth = 0;
                int16_t usedHeight = 0;
                int32_t status = 0;
                while (currentProblem.GetNextPaverSize(usedWidth, usedHeight, status)) {
                    if (usedWidth == width && usedHeight == height && status == PaverStatusUse) {
                        ticked = true;
                    }
                }
            }
            view.SetPaverBox(count, SizeCaption(width, height), ticked, true);
            ++count;
        }
    }
    // Boxes past this family's sizes, up to the largest family's count, get an empty caption and
    // both flags false.
    for (int16_t i = count; i < catalogue.GetMaxPaversAcrossAllFamilies(); ++i) {
        view.SetPaverBox(i, "", false, false);
    }

    // For example, 7 sizes give 7/2 - 1 = 2; a single size gives -1, which is clamped to 0.
    const int16_t besideBox = static_cast<int16_t>(count / 2 - 1);
    view.ArrangePaverBoxes(count, besideBox < 0 ? int16_t{0} : besideBox);
    view.SetCaption(WizardPage::PaverSelection, wizard::lblMinNumber,
                    "Please select a minimum of " +
                        std::to_string(wizardProblem.GetMinNumberOfPaversMustSelect()) + " pavers.");
    view.SetFocus(WizardPage::PaverSelection, wizard::cmdOk);
}

void NewDesignWizard::PaverSelectionPage::cmdOk_Click()
{
    WizardPagesView& view = Wizard.View;
    ClassTheProblem& wizardProblem = Wizard.WizardProblem;
    ClassFamilyDetails catalogue;

    int16_t ticked = 0;
    // Only visible boxes are counted, so blanked boxes past the family's sizes never add to the
    // total.
    for (int16_t i = 0; i < catalogue.GetMaxPaversAcrossAllFamilies(); ++i) {
        if (view.IsPaverBoxVisible(i) && view.IsPaverBoxTicked(i)) {
            ++ticked;
        }
    }
    const int16_t minimum = wizardProblem.GetMinNumberOfPaversMustSelect();
    // Below the minimum the page stays open and the list is left untouched.
    if (ticked < minimum) {
        Wizard.Exclaim("You must select a minimum of " + std::to_string(minimum) + " pavers.");
        return;
    }

    // Every size of the family enters the list, in catalogue order, marked used or not.
    wizardProblem.NewPaverList();
    int16_t width = 0;
    int16_t height = 0;
    int16_t index = 0;
    if (catalogue.GotoStartPaver(wizardProblem.GetFamily())) {
        while (catalogue.GetNextPaverSize(width, height)) {
            // Index follows catalogue order, which is the order Form_Paint gave the boxes, so box
            // i is read for size i.
            wizardProblem.AddNewPaver(width, height,
                                      view.IsPaverBoxTicked(index) ? PaverStatusUse : PaverStatusDontUse);
            ++index;
        }
    }

    const ClassCommandLine& commandLine = Wizard.CommandLine;
    // The sibling sizing runs before ShowDimensions, so the dimensions page paints the size it
    // sets.
    view.HidePage(WizardPage::PaverSelection);
    if (commandLine.isHWZ6Active() && commandLine.getHWZ6Operation() == SiblingOperationNew) {
        SizeFromSiblingArea();
    }
    Wizard.ShowDimensions();
}

void NewDesignWizard::PaverSelectionPage::SizeFromSiblingArea()
{
    ClassTheProblem& wizardProblem = Wizard.WizardProblem;
    const ClassBoundary& boundary = Wizard.ThePerimeter.Boundary;

    // A trial size gives the grid cell; its counts are not wanted.
    wizardProblem.SetDimensions(4000, 4000);
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t across = 0;
    int16_t down = 0;
    // Only the cell width and height are used from this call; across and down are overwritten in
    // the loop.
    wizardProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down);

    // A sibling size beyond 32 bits (only from a damaged file) is simply too large, and no size at
    // all is too small; both then meet the limits below.
    int32_t targetWidth = common::ToInt32Saturated(boundary.HollvaneDataMaxWidth(cellWidth));
    int32_t targetHeight = common::ToInt32Saturated(boundary.HollvaneDataMaxHeight(cellHeight));
    // A target below the minimum is raised to it; a zero target becomes the minimum width.
    if (targetWidth < wizardProblem.GetMinPermittedProblemWidthInMM()) {
        targetWidth = wizardProblem.GetMinPermittedProblemWidthInMM();
    }
    if (targetHeight < wizardProblem.GetMinPermittedProblemHeightInMM()) {
        targetHeight = wizardProblem.GetMinPermittedProblemHeightInMM();
    }

    // One cell wider or longer at a time until the grid covers the area. Every turn that goes on
    // grows the width or the length by a whole cell, and SetDimensions refuses anything beyond the
    // largest design, so the loop always ends.
    int32_t width = targetWidth;
    int32_t height = targetHeight;
    // For example, with 600 mm cells, 8 across and a target width of 5000, 4800 < 5000, so the
    // width grows to 5600 and the next turn checks again with the new count.
    for (;;) {
        // A refused size falls back to the largest permitted design and stops.
        if (!wizardProblem.SetDimensions(width, height)) {
            wizardProblem.SetDimensions(wizardProblem.GetMaxPermittedProblemWidthInMM(),
                                        wizardProblem.GetMaxPermittedProblemHeightInMM());
            return;
        }
        // If the description fails, the last accepted dimensions stay.
        if (!wizardProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down)) {
            return;
        }
        bool grew = false;
        // A non-positive cell never grows its axis, so such an axis cannot keep the loop running.
        if (cellWidth > 0 && int64_t{cellWidth} * across < targetWidth) {
            width += cellWidth;
            grew = true;
        }
        if (cellHeight > 0 && int64_t{cellHeight} * down < targetHeight) {
            height += cellHeight;
            grew = true;
        }
        // Both axes cover their targets, so the current dimensions are the result.
        if (!grew) {
            return;
        }
    }
}

void NewDesignWizard::PaverSelectionPage::cmdBack_Click()
{
    // Back forgets the family too; choosing one again starts this page afresh.
    Wizard.WizardProblem.NewProblem();
    Wizard.View.HidePage(WizardPage::PaverSelection);
    // Step 1 is shown without a repaint, and the family buttons choose afresh.
    Wizard.View.ShowPage(WizardPage::FamilyDetails);
}

void NewDesignWizard::PaverSelectionPage::cmdCancel_Click()
{
    // Unlike Back, Cancel resets the working copy, hides both pages and hands control to the host.
    Wizard.WizardProblem.NewProblem();
    Wizard.View.HidePage(WizardPage::FamilyDetails);
    Wizard.View.HidePage(WizardPage::PaverSelection);
    Wizard.Host.ProblemDefinitionCancelled();
}

void NewDesignWizard::PaverSelectionPage::Form_Unload()
{
    cmdCancel_Click();
}

// ---- step 3 ------------------------------------------------------------------------------------

void NewDesignWizard::DimensionsPage::Form_Paint()
{
    WizardPagesView& view = Wizard.View;
    const ClassTheProblem& wizardProblem = Wizard.WizardProblem;

    // Only the width label carries a "Width - " prefix; the height label shows just the range.
    view.SetCaption(WizardPage::Dimensions, wizard::lblWidth,
                    "Width - " + MetresText(wizardProblem.GetMinPermittedProblemWidthInMM()) + "m to " +
                        MetresText(wizardProblem.GetMaxPermittedProblemWidthInMM()) + "m");
    view.SetCaption(WizardPage::Dimensions, wizard::lblHeight,
                    MetresText(wizardProblem.GetMinPermittedProblemHeightInMM()) + "m to " +
                        MetresText(wizardProblem.GetMaxPermittedProblemHeightInMM()) + "m");
    view.SetCaption(WizardPage::Dimensions, wizard::frmSizes,
                    "Enter the maximum length and width of your " + Wizard.FamilyName() +
                        " patio (in metres)");

    // For the sibling program the boxes show the size it asked for; otherwise they keep whatever
    // the user typed last.
    const ClassCommandLine& commandLine = Wizard.CommandLine;
    if (commandLine.isHWZ6Active()) {
        const int32_t operation = commandLine.getHWZ6Operation();
        if (operation == SiblingOperationNew || operation == SiblingOperationEdit) {
            // New shows the working copy as SizeFromSiblingArea left it; Edit shows the design in
            // use.
            const ClassTheProblem& shown =
                operation == SiblingOperationNew ? wizardProblem : Wizard.CurrentProblem;
            int32_t width = 0;
            int32_t height = 0;
            shown.GetDimensions(width, height);
            view.SetText(WizardPage::Dimensions, wizard::txtWidth, MetresWithTwoDecimals(width));
            view.SetText(WizardPage::Dimensions, wizard::txtHeight, MetresWithTwoDecimals(height));
        }
    }
    // Outside sibling New and Edit, the text boxes are not written.
    view.SetFocus(WizardPage::Dimensions, wizard::cmdOk);
}

void NewDesignWizard::DimensionsPage::cmdOk_Click()
{
    WizardPagesView& view = Wizard.View;
    const std::string widthText = view.GetText(WizardPage::Dimensions, wizard::txtWidth);
    const std::string heightText = view.GetText(WizardPage::Dimensions, wizard::txtHeight);

    // Empty boxes are caught before parsing, with a message of their own.
    if (widthText.empty() || heightText.empty()) {
        Wizard.Exclaim("Both the width and length values must have valid numbers.");
        return;
    }
    const std::optional<int32_t> width = MillimetresFromMetresText(widthText);
    const std::optional<int32_t> height = MillimetresFromMetresText(heightText);
    if (!width && !height) {
        Wizard.Exclaim("Neither the width or the height are valid numbers?");
        return;
    }
    if (!width) {
        Wizard.Exclaim("The width value is not a valid number?");
        return;
    }
    if (!height) {
        Wizard.Exclaim("The length value is not a valid number?");
        return;
    }
    // SetDimensions applies the permitted limits; if it refuses, its report is shown and the page
    // stays open.
    if (!Wizard.WizardProblem.SetDimensions(*width, *height)) {
        Wizard.Exclaim(Wizard.WizardProblem.GetErrorReport());
        return;
    }
    // All three earlier pages are hidden before the summary is shown.
    view.HidePage(WizardPage::FamilyDetails);
    view.HidePage(WizardPage::PaverSelection);
    view.HidePage(WizardPage::Dimensions);
    Wizard.ShowProblemDefined();
}

void NewDesignWizard::DimensionsPage::cmdBack_Click()
{
    // Going back repaints the paver page, whose ticks come from the design in use (or all ticked),
    // not from the list this page's Next wrote.
    Wizard.View.HidePage(WizardPage::Dimensions);
    Wizard.ShowPaverSelection();
}

void NewDesignWizard::DimensionsPage::cmdCancel_Click()
{
    Wizard.WizardProblem.NewProblem();
    Wizard.View.HidePage(WizardPage::FamilyDetails);
    Wizard.View.HidePage(WizardPage::PaverSelection);
    Wizard.View.HidePage(WizardPage::Dimensions);
    Wizard.Host.ProblemDefinitionCancelled();
}

void NewDesignWizard::DimensionsPage::Form_Unload()
{
    cmdCancel_Click();
}

// ---- step 4 ------------------------------------------------------------------------------------

void NewDesignWizard::ProblemDefinedPage::Form_Paint()
{
    ClassTheProblem& wizardProblem = Wizard.WizardProblem;
    const std::string_view crLf = common::CrLf;

    std::string summary = "Paving type is: " + Wizard.FamilyName();
    summary += crLf;
    summary += crLf;
    // The cursor is restarted so the summary lists the whole working list; only sizes marked Use
    // appear.
    wizardProblem.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    while (wizardProblem.GetNextPaverSize(width, height, status)) {
        if (status == PaverStatusUse) {
            summary += "Paver size " + SizeCaption(width, height) + " - has been selected.";
            summary += crLf;
        }
    }
    summary += crLf;
    summary += "Maximum Patio Dimensions are: " + MetresText(wizardProblem.GetProblemWidthInMM()) +
               "m wide x " + MetresText(wizardProblem.GetProblemHeightInMM()) + "m long";
    summary += crLf;

    Wizard.View.SetCaption(WizardPage::ProblemDefined, wizard::lblDisplay, summary);
    Wizard.View.SetFocus(WizardPage::ProblemDefined, wizard::cmdOk);
}

void NewDesignWizard::ProblemDefinedPage::cmdOk_Click()
{
    ClassTheProblem& wizardProblem = Wizard.WizardProblem;
    ClassTheProblem& currentProblem = Wizard.CurrentProblem;

    // Confirmation is asked only when the design in use is fully defined; both No and Cancel go
    // through this page's Cancel, which discards the working copy.
    if (currentProblem.AllParametersDefinedOk()) {
        const platform::MessageAnswer answer = platform::ShowProgramMessage(
            Wizard.TheDialogs,
            common::JoinLines({"Your existing patio design will be overwritten.", "", "Are you sure?"}),
            platform::MessageIcon::Exclamation, platform::MessageButtons::YesNoCancel);
        if (answer != platform::MessageAnswer::Yes) {
            cmdCancel_Click();
            return;
        }
    }

    // The family and sizes are copied first, then the dimensions go through the design's own
    // SetDimensions.
    currentProblem.TakeFamilyAndSizesFrom(wizardProblem);
    int32_t widthInMM = 0;
    int32_t heightInMM = 0;
    wizardProblem.GetDimensions(widthInMM, heightInMM);
    currentProblem.SetDimensions(widthInMM, heightInMM);
    // The layout is marked changed only after the design in use holds the new problem.
    Wizard.TheSolution.FlagHandler.ChangedProblem();

    Wizard.View.HidePage(WizardPage::ProblemDefined);
    Wizard.Host.ProblemDefined();
}

void NewDesignWizard::ProblemDefinedPage::cmdBack_Click()
{
    Wizard.View.HidePage(WizardPage::ProblemDefined);
    // Repainting the dimensions page keeps typed text except in sibling New or Edit, where the
    // boxes are rewritten.
    Wizard.ShowDimensions();
}

void NewDesignWizard::ProblemDefinedPage::cmdCancel_Click()
{
    // The discard message appears only when there is an existing design left in place.
    if (Wizard.CurrentProblem.AllParametersDefinedOk()) {
        Wizard.Exclaim("The new problem details have been discarded.");
    }
    Wizard.WizardProblem.NewProblem();
    Wizard.View.HidePage(WizardPage::ProblemDefined);
    Wizard.Host.ProblemDefinitionCancelled();
}

void NewDesignWizard::ProblemDefinedPage::Form_Unload()
{
    // Closing the summary window discards, just like Cancel.
    cmdCancel_Click();
}
