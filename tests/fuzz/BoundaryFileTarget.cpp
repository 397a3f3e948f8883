// The boundary file the sibling program leaves when it starts this one for a new design: read at
// start-up, then, once the wizard has sized the new design to the sibling's area, its outline cuts
// the new grid. Whatever the file holds, the new design is made; a file that cannot be read is said
// so and leaves no outline behind.

#include "fuzz/FuzzTargets.h"

#include "fuzz/FuzzSupport.h"
#include "model/ClassBoundary.h"
#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"
#include "ui/NewDesignWizard.h"
#include "ui/WizardPagesView.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

namespace {

// The wizard's pages as far as its logic needs them: the texts typed and the boxes ticked.
class WizardPages final : public WizardPagesView
{
public:
    void ShowPage(WizardPage) override {}
    void HidePage(WizardPage) override {}
    void SetCaption(WizardPage, std::string_view, const std::string&) override {}
    void SetText(WizardPage page, std::string_view control, const std::string& text) override
    {
        Texts[{page, std::string(control)}] = text;
    }
    std::string GetText(WizardPage page, std::string_view control) override
    {
        return Texts[{page, std::string(control)}];
    }
    void SetFocus(WizardPage, std::string_view) override {}
    void SetPaverBox(int16_t index, const std::string&, bool ticked, bool visible) override
    {
        Boxes.at(static_cast<std::size_t>(index)) = {ticked, visible};
    }
    bool IsPaverBoxTicked(int16_t index) override { return Boxes.at(static_cast<std::size_t>(index)).first; }
    bool IsPaverBoxVisible(int16_t index) override
    {
        return Boxes.at(static_cast<std::size_t>(index)).second;
    }
    void ArrangePaverBoxes(int16_t, int16_t) override {}

private:
    std::map<std::pair<WizardPage, std::string>, std::string> Texts;
    std::array<std::pair<bool, bool>, 9> Boxes{};
};

} // namespace

Verdict StartFromBoundaryFile(Input input)
{
    const std::string base = (Scratch() / "Plot").string();
    WriteBytes(base + ".BND", input);
    support::MainWindowWorld w({"/ACTIVATE", "/New", base});
    w.Commands.Form_Load();
    const std::vector<std::string> atStart = w.TakeShownTexts();
    const bool unreadable =
        atStart == std::vector<std::string>{std::string(ClassBoundary::HollvaneBoundaryUnreadableText)};
    if (!atStart.empty() && !unreadable) {
        return "the start showed " + Listed(atStart);
    }

    // The wizard opens from the start-up timer; the user takes every size of one family and the
    // size the wizard proposes.
    w.Commands.PostFormLoadTimer_Timer();
    if (w.Wizard.Shown != 1) {
        return "the wizard did not open";
    }
    WizardPages pages;
    NewDesignWizard wizard(w.World.WizardProblem, w.World.CurrentProblem, w.World.ThePerimeter,
                           w.World.TheSolution, w.World.CommandLine, w.World.ThePlatform.TheDialogs,
                           w.Commands, pages);
    wizard.Start();
    wizard.FamilyDetails.FamilyButton_Click(FamilyEssolt);
    wizard.PaverSelection.cmdOk_Click();
    wizard.Dimensions.cmdOk_Click();
    wizard.Summary.cmdOk_Click();
    if (const std::vector<std::string> shown = w.TakeShownTexts(); !shown.empty()) {
        return "the wizard showed " + Listed(shown);
    }
    if (!w.World.CurrentProblem.AllParametersDefinedOk() ||
        w.World.ThePerimeter.getState() != PerimeterBuilt) {
        return "no new design was made";
    }
    const ClassBoundary& boundary = w.World.ThePerimeter.Boundary;
    if (unreadable &&
        (boundary.getPolyBoundaryState() != BoundaryNotStarted || support::ExcludedCells(w.World) != 0)) {
        return "a boundary file that could not be read left an outline";
    }
    if (!unreadable && boundary.getPolyBoundaryState() != BoundaryFinished) {
        return "the outline read is not a finished polygon";
    }

    // The first Save writes the new design where the sibling asked for it.
    w.Commands.mnuSave_Click();
    if (const std::vector<std::string> shown = w.TakeShownTexts(); !shown.empty()) {
        return "saving showed " + Listed(shown);
    }
    if (!std::filesystem::exists(base)) {
        return "the new design was not saved where the sibling asked";
    }
    std::filesystem::remove(base);
    return {};
}

} // namespace fuzz
