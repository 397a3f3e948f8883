// The new-design wizard's four steps as the user goes through them: the family, the sizes, the
// dimensions typed in metres, the summary with Finish; cancelling and closing at every step; and the
// sizes proposed for the sibling program's new design.

#include "ui/NewDesignWizard.h"

#include "common/ScratchFolder.h"
#include "io/ClassCommandLine.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "support/ScriptedBoxes.h"
#include "ui/Globals.h"
#include "ui/WizardHost.h"
#include "ui/WizardPageTexts.h"
#include "ui/WizardPagesView.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The pages as the logic leaves them, and the user's hand on their controls.
class RecordingWizardView final : public WizardPagesView
{
public:
    // One size box of step 2 as the logic last left it; the tests change only Ticked, through
    // TickOnly, the way a user's clicks would.
    struct Box
    {
        std::string Caption;
        bool Ticked = false;
        bool Visible = false;
    };
    using ControlKey = std::pair<WizardPage, std::string>;

    // OnScreen is compared with one-page sets, so a page the logic shows and never hides makes
    // those comparisons fail.
    void ShowPage(WizardPage page) override { OnScreen.insert(page); }
    void HidePage(WizardPage page) override { OnScreen.erase(page); }
    // Keyed by page and control name, so the same control name on two pages keeps two captions,
    // and a later call replaces the earlier one.
    void SetCaption(WizardPage page, std::string_view control, const std::string& caption) override
    {
        Captions[{page, std::string(control)}] = caption;
    }
    void SetText(WizardPage page, std::string_view control, const std::string& text) override
    {
        Texts[{page, std::string(control)}] = text;
    }
    // operator[] inserts an empty entry for a control never set, so an unset or destroyed text
    // reads back as an empty string; this is also why the method cannot be const.
    std::string GetText(WizardPage page, std::string_view control) override
    {
        return Texts[{page, std::string(control)}];
    }
    void SetFocus(WizardPage page, std::string_view control) override
    {
        Focus = {page, std::string(control)};
    }
    // at() throws std::out_of_range outside boxes 0 to 8, so a tenth box fails the test instead of
    // writing past the array.
    void SetPaverBox(int16_t index, const std::string& caption, bool ticked, bool visible) override
    {
        Boxes.at(static_cast<std::size_t>(index)) = {caption, ticked, visible};
    }
    bool IsPaverBoxTicked(int16_t index) override { return Boxes.at(static_cast<std::size_t>(index)).Ticked; }
    bool IsPaverBoxVisible(int16_t index) override
    {
        return Boxes.at(static_cast<std::size_t>(index)).Visible;
    }
    // Only the last arrangement is kept; -1 in either field means the logic never arranged the
    // boxes.
    void ArrangePaverBoxes(int16_t count, int16_t minNumberBesideBox) override
    {
        ArrangedCount = count;
        MinNumberBeside = minNumberBesideBox;
    }

    // A set holds each page at most once, so the count is 0 or 1.
    bool Shows(WizardPage page) const { return OnScreen.count(page) == 1; }
    // Uses find rather than operator[] so that it can stay const, and so that a caption never set
    // reads as an empty string without adding an entry.
    std::string Caption(WizardPage page, std::string_view control) const
    {
        const auto found = Captions.find({page, std::string(control)});
        return found == Captions.end() ? std::string() : found->second;
    }
    // Only the Dimensions page has text boxes the tests type into, so the page is fixed here.
    void Type(std::string_view control, const std::string& text)
    {
        Texts[{WizardPage::Dimensions, std::string(control)}] = text;
    }
    // Clears all nine boxes first, so TickOnly({}) leaves none ticked and TickOnly({1, 4}) ticks
    // exactly boxes 1 and 4. Visibility is left as the logic set it, and an index above 8 throws.
    void TickOnly(std::initializer_list<int> ticked)
    {
        for (Box& box : Boxes) {
            box.Ticked = false;
        }
        for (int i : ticked) {
            Boxes.at(static_cast<std::size_t>(i)).Ticked = true;
        }
    }
    // A page closed with its close box comes back with its controls as laid out.
    void Destroy(WizardPage page)
    {
        // std::erase_if on a map (C++20) removes only the entries of this page, so its next
        // GetText starts again from an empty string.
        OnScreen.erase(page);
        std::erase_if(Texts, [page](const auto& entry) { return entry.first.first == page; });
        std::erase_if(Captions, [page](const auto& entry) { return entry.first.first == page; });
    }

    std::set<WizardPage> OnScreen;
    std::map<ControlKey, std::string> Captions;
    std::map<ControlKey, std::string> Texts;
    // Empty until the logic first sets the focus; the tests compare it with a page and control
    // pair.
    std::optional<ControlKey> Focus;
    // Nine boxes, as many as the largest family fills in FamilyPage; value-initialised as blank,
    // unticked and hidden.
    std::array<Box, 9> Boxes{};
    int16_t ArrangedCount = -1;
    int16_t MinNumberBeside = -1;
};

// Counts how often the wizard reports each ending; every run in these tests expects one report in
// total, either Defined or Cancelled.
class RecordingHost final : public WizardHost
{
public:
    void ProblemDefined() override { ++Defined; }
    void ProblemDefinitionCancelled() override { ++Cancelled; }
    int Defined = 0;
    int Cancelled = 0;
};

// The sizes of a definition as its list holds them: "300 x 450:0" and so on.
std::vector<std::string> ListOf(ClassTheProblem& problem)
{
    std::vector<std::string> sizes;
    // Rewinds the walk before reading, so each call lists from the first size whatever an earlier
    // walk left; GetNextPaverSize returns false after the last one.
    problem.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    // Each size becomes width, height and status, as in "300 x 450:1".
    while (problem.GetNextPaverSize(width, height, status)) {
        sizes.push_back(std::to_string(width) + " x " + std::to_string(height) + ":" +
                        std::to_string(status));
    }
    return sizes;
}

// Width then height in millimetres; (0, 0) in these tests means no dimensions were stored.
std::pair<int32_t, int32_t> DimensionsOf(const ClassTheProblem& problem)
{
    return {problem.GetProblemWidthInMM(), problem.GetProblemHeightInMM()};
}

// Members are built in declaration order, so Headless must come before TheGlobals, whose
// constructor takes Headless.Bundle(), and Wizard must come last because it holds references into
// TheGlobals, View and Host.
struct WizardWorld
{
    explicit WizardWorld(ClassCommandLine commandLine = ClassCommandLine())
        : TheGlobals(Headless.Bundle(), std::move(commandLine))
    {
    }
    // Fails the test when the world goes out of scope if any scripted message box was never shown,
    // so each Expect also asserts that the message appears.
    ~WizardWorld() { support::ExpectEveryScriptedBoxMet(Headless.Dialogs); }

    // As the main window's New starts it.
    void Start()
    {
        // The working definition is emptied before the first page shows, as it is when the main
        // window starts New.
        TheGlobals.WizardProblem.NewProblem();
        Wizard.Start();
    }
    // Through steps 1 and 2 with the given boxes ticked (all of them when none are named).
    void ToDimensions(int32_t family, std::initializer_list<int> ticked = {})
    {
        Start();
        Wizard.FamilyDetails.FamilyButton_Click(family);
        // An empty list leaves every box as step 2 laid it out, which is all ticked for a family
        // with no design in use; a test that wants none ticked calls TickOnly({}) itself.
        if (ticked.size() > 0) {
            View.TickOnly(ticked);
        }
        Wizard.PaverSelection.cmdOk_Click();
    }
    // Width and length are metre texts typed into step 3 before Next; they are converted and
    // checked only when Next is clicked.
    void ToSummary(int32_t family, const std::string& width, const std::string& length,
                   std::initializer_list<int> ticked = {})
    {
        ToDimensions(family, ticked);
        View.Type(wizard::txtWidth, width);
        View.Type(wizard::txtHeight, length);
        Wizard.Dimensions.cmdOk_Click();
    }
    // Scripts a message box with the exclamation icon; the headless dialogs return answer when it
    // is shown. A message box must be scripted before the click that raises it.
    void Expect(const std::string& text, MessageButtons buttons = MessageButtons::OK,
                MessageAnswer answer = MessageAnswer::OK)
    {
        Headless.Dialogs.Expect(text, MessageIcon::Exclamation, buttons, answer);
    }

    platform::headless::HeadlessPlatform Headless;
    Globals TheGlobals;
    RecordingWizardView View;
    RecordingHost Host;
    // The wizard gets the working definition and the current design as separate objects, so it can
    // fill one and only copy it into the other on Finish.
    NewDesignWizard Wizard{TheGlobals.WizardProblem,
                           TheGlobals.CurrentProblem,
                           TheGlobals.ThePerimeter,
                           TheGlobals.TheSolution,
                           TheGlobals.CommandLine,
                           TheGlobals.ThePlatform.TheDialogs,
                           Host,
                           View};
};

// Lines end in \r\n, so the texts must match byte for byte.
const std::string Overwrite = "Your existing patio design will be overwritten.\r\n\r\nAre you sure?";
const std::string Discarded = "The new problem details have been discarded.";

// ---- step 1 and the size boxes of step 2 -----------------------------------------------------------

struct FamilyPageCase
{
    int32_t Family;
    std::vector<std::string> Captions;
    // The value the logic passes to ArrangePaverBoxes for this family.
    int16_t MinNumberBeside;
};

class FamilyPage : public ::testing::TestWithParam<FamilyPageCase>
{
};

TEST_P(FamilyPage, ChoosingAFamilyShowsAllItsSizesTicked)
{
    const FamilyPageCase& c = GetParam();
    WizardWorld world;
    world.Start();
    // Start shows step 1 alone.
    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::FamilyDetails});

    world.Wizard.FamilyDetails.FamilyButton_Click(c.Family);

    // A family button moves straight to step 2 and hides step 1.
    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::PaverSelection});
    EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), c.Family);
    const std::string name = ClassFamilyDetails().GetFamilyName(c.Family);
    EXPECT_EQ(world.View.Caption(WizardPage::PaverSelection, wizard::frmPaverChoice),
              "Select the " + name + " pavers to use in the solution.");
    // Boxes past the family's sizes must stay blank, unticked and hidden; for Fenwarl's three
    // sizes that means boxes 3 to 8.
    for (std::size_t i = 0; i < world.View.Boxes.size(); ++i) {
        const RecordingWizardView::Box& box = world.View.Boxes[i];
        if (i < c.Captions.size()) {
            EXPECT_EQ(box.Caption, c.Captions[i]);
            EXPECT_TRUE(box.Ticked && box.Visible) << i;
        } else {
            EXPECT_EQ(box.Caption, "");
            EXPECT_FALSE(box.Ticked || box.Visible) << i;
        }
    }
    // One arranged box for each caption, which is 9, 4 and 3 for the three cases.
    EXPECT_EQ(world.View.ArrangedCount, static_cast<int16_t>(c.Captions.size()));
    EXPECT_EQ(world.View.MinNumberBeside, c.MinNumberBeside);
    EXPECT_EQ(world.View.Caption(WizardPage::PaverSelection, wizard::lblMinNumber),
              "Please select a minimum of 1 pavers.");
    EXPECT_EQ(world.View.Focus, std::make_pair(WizardPage::PaverSelection, std::string(wizard::cmdOk)));
}

// Essolt fills all nine boxes, Dunmarl four and Fenwarl three, with 3, 1 and 0 as the values the
// logic passes to ArrangePaverBoxes.
INSTANTIATE_TEST_SUITE_P(
    NewDesignWizard, FamilyPage,
    ::testing::Values(FamilyPageCase{FamilyEssolt,
                                     {"300 x 300", "300 x 450", "450 x 450", "300 x 600", "450 x 600",
                                      "600 x 600", "600 x 750", "600 x 900", "750 x 750"},
                                     3},
                      // Sizes are shown as sold, not as the grid measures them.
                      FamilyPageCase{FamilyDunmarl, {"215 x 440", "215 x 665", "440 x 440", "440 x 665"}, 1},
                      FamilyPageCase{FamilyFenwarl, {"300 x 450", "450 x 450", "450 x 600"}, 0}));

// The set removes repeats, so a size of 12 means twelve distinct families have a button; each
// control name is "cmd" followed by the family's name.
TEST(NewDesignWizard, FamilyButtonsOfferEveryFamilyButIsbrok)
{
    std::set<int32_t> offered;
    for (const wizard::FamilyButton& button : wizard::FamilyButtons) {
        offered.insert(button.Family);
        EXPECT_EQ(button.Control, "cmd" + ClassFamilyDetails().GetFamilyName(button.Family));
    }
    EXPECT_EQ(offered.size(), 12U);
    EXPECT_EQ(offered.count(FamilyIsbrok), 0U);
    EXPECT_EQ(wizard::FamilyButtonToolTip("Morvant"),
              "Select Quarnel's Morvant paving and move forward to step 2 of the new patio wizard");
}

TEST(NewDesignWizard, StepOneEndsCancelledByCancelEscOrClosing)
{
    // Lambdas without captures convert to plain function pointers; 27 is the Esc key code, sent
    // both to the Cancel button and to family buttons.
    const std::vector<std::pair<const char*, void (*)(NewDesignWizard::FamilyDetailsPage&)>> ways = {
        {"Cancel", [](NewDesignWizard::FamilyDetailsPage& page) { page.cmdCancel_Click(); }},
        {"close box", [](NewDesignWizard::FamilyDetailsPage& page) { page.Form_Unload(); }},
        {"Esc on Cancel", [](NewDesignWizard::FamilyDetailsPage& page) { page.cmdCancel_KeyPress(27); }},
        {"Esc on Essolt",
         [](NewDesignWizard::FamilyDetailsPage& page) { page.FamilyButton_KeyPress(FamilyEssolt, 27); }},
        {"Esc on Lummery",
         [](NewDesignWizard::FamilyDetailsPage& page) { page.FamilyButton_KeyPress(FamilyLummery, 27); }},
    };
    // Each way gets a fresh world, so the counts and the scripted dialogs never carry over from
    // one way to the next.
    for (const auto& [name, act] : ways) {
        WizardWorld world;
        world.Start();
        act(world.Wizard.FamilyDetails);
        EXPECT_TRUE(world.View.OnScreen.empty()) << name;
        EXPECT_EQ(world.Host.Cancelled, 1) << name;
        EXPECT_EQ(world.Host.Defined, 0) << name;
    }
}

TEST(NewDesignWizard, OtherKeysOnStepOneDoNothing)
{
    WizardWorld world;
    world.Start();
    // 13 (Enter) and a space are not Esc, so step 1 stays up and nothing is reported to the host.
    world.Wizard.FamilyDetails.FamilyButton_KeyPress(FamilyEssolt, 13);
    world.Wizard.FamilyDetails.cmdCancel_KeyPress(' ');
    EXPECT_TRUE(world.View.Shows(WizardPage::FamilyDetails));
    EXPECT_EQ(world.Host.Cancelled, 0);
}

// ---- step 2 ---------------------------------------------------------------------------------------

TEST(NewDesignWizard, NextWithNoSizeTickedAsksForOneAndKeepsTheUsersBoxes)
{
    WizardWorld world;
    world.Start();
    world.Wizard.FamilyDetails.cmdEssolt_Click();
    // No box is left ticked, which is below the minimum of one.
    world.View.TickOnly({});

    // Scripted before the click because the message is shown during cmdOk_Click.
    world.Expect("You must select a minimum of 1 pavers.");
    world.Wizard.PaverSelection.cmdOk_Click();

    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::PaverSelection});
    // A refused Next stores no sizes in the working definition.
    EXPECT_TRUE(ListOf(world.TheGlobals.WizardProblem).empty());
    // The box under the message is not filled again, so the user's choice is still there.
    for (const RecordingWizardView::Box& box : world.View.Boxes) {
        EXPECT_FALSE(box.Ticked);
    }
}

TEST(NewDesignWizard, NextListsEverySizeOfTheFamilyWithItsUseFlag)
{
    WizardWorld world;
    // Fenwarl with only box 1 ticked: every size is still listed, the ticked one with status 0 and
    // the others with 1.
    world.ToDimensions(FamilyFenwarl, {1});

    EXPECT_EQ(ListOf(world.TheGlobals.WizardProblem),
              (std::vector<std::string>{"300 x 450:1", "450 x 450:0", "450 x 600:1"}));
    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::Dimensions});
}

TEST(NewDesignWizard, TheFamilyOfTheDesignInUseShowsItsChoiceAnotherFamilyAllSizes)
{
    WizardWorld world;
    // The design in use keeps Essolt boxes 1 and 4 ticked, as the expected ticks show.
    ASSERT_TRUE(support::DefineDesign(world.TheGlobals.CurrentProblem, FamilyEssolt, {2, 5}, 6000, 4000));

    world.Start();
    world.Wizard.FamilyDetails.cmdEssolt_Click();
    std::vector<bool> ticks;
    for (const RecordingWizardView::Box& box : world.View.Boxes) {
        ticks.push_back(box.Ticked);
    }
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, false, false, true, false, false, false, false}));

    // Back and a different family: Corveth is not the family in use, so its first six boxes all
    // come up ticked.
    world.Wizard.PaverSelection.cmdBack_Click();
    world.Wizard.FamilyDetails.cmdCorveth_Click();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(world.View.Boxes[i].Ticked) << i;
    }
}

TEST(NewDesignWizard, ADesignInUseListedOutOfCatalogueOrderTicksTheRightBoxes)
{
    // A hand-edited file may list the sizes in any order; box i still stands for catalogue size i.
    WizardWorld world;
    // The current design is built by hand with its sizes in reverse catalogue order: 450x600 and
    // 450x450 not used, 300x450 used.
    ClassTheProblem& current = world.TheGlobals.CurrentProblem;
    current.NewProblem();
    current.SetFamily(FamilyFenwarl);
    current.AddNewPaver(450, 600, PaverStatusDontUse);
    current.AddNewPaver(450, 450, PaverStatusDontUse);
    current.AddNewPaver(300, 450, PaverStatusUse);
    ASSERT_TRUE(current.SetDimensions(5000, 4000));

    world.Start();
    world.Wizard.FamilyDetails.cmdFenwarl_Click();
    // Box 0 is still the catalogue's first size, 300 x 450, and it is ticked because the design in
    // use marks it as used, even though it is listed third.
    EXPECT_EQ(world.View.Boxes[0].Caption, "300 x 450");
    EXPECT_TRUE(world.View.Boxes[0].Ticked);
    EXPECT_FALSE(world.View.Boxes[1].Ticked);
    EXPECT_FALSE(world.View.Boxes[2].Ticked);

    // Next writes the list in catalogue order, with status taken from the boxes: 0 for ticked box
    // 0 and 1 for the others.
    world.Wizard.PaverSelection.cmdOk_Click();
    EXPECT_EQ(ListOf(world.TheGlobals.WizardProblem),
              (std::vector<std::string>{"300 x 450:0", "450 x 450:1", "450 x 600:1"}));
}

TEST(NewDesignWizard, BackFromStepTwoForgetsTheFamilyAndTheNextChoiceStartsAfresh)
{
    WizardWorld world;
    world.Start();
    world.Wizard.FamilyDetails.cmdEssolt_Click();
    world.View.TickOnly({0});

    // Back clears the family in the working definition, so the user's single tick on box 0 does
    // not survive.
    world.Wizard.PaverSelection.cmdBack_Click();
    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::FamilyDetails});
    EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), FamilyNone);

    world.Wizard.FamilyDetails.cmdEssolt_Click();
    for (const RecordingWizardView::Box& box : world.View.Boxes) {
        EXPECT_TRUE(box.Ticked);
    }
}

TEST(NewDesignWizard, CancelOrClosingStepTwoEmptiesTheDefinition)
{
    // Cancel and the close box must end the run the same way, so both go through one loop.
    for (const bool closing : {false, true}) {
        WizardWorld world;
        world.Start();
        world.Wizard.FamilyDetails.cmdMorvant_Click();
        if (closing) {
            world.Wizard.PaverSelection.Form_Unload();
        } else {
            world.Wizard.PaverSelection.cmdCancel_Click();
        }
        EXPECT_TRUE(world.View.OnScreen.empty());
        EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), FamilyNone);
        EXPECT_EQ(world.Host.Cancelled, 1);
    }
}

// ---- step 3 ---------------------------------------------------------------------------------------

TEST(NewDesignWizard, StepThreeShowsTheLimitsAndTheFamily)
{
    WizardWorld world;
    // Step 3 shows the 2 m to 20 m limits and names the chosen family in the frame caption.
    world.ToDimensions(FamilyHathel);

    EXPECT_EQ(world.View.Caption(WizardPage::Dimensions, wizard::lblWidth), "Width - 2m to 20m");
    EXPECT_EQ(world.View.Caption(WizardPage::Dimensions, wizard::lblHeight), "2m to 20m");
    EXPECT_EQ(world.View.Caption(WizardPage::Dimensions, wizard::frmSizes),
              "Enter the maximum length and width of your Hathel patio (in metres)");
    EXPECT_EQ(world.View.Focus, std::make_pair(WizardPage::Dimensions, std::string(wizard::cmdOk)));
}

struct DimensionCase
{
    const char* Width;
    const char* Length;
    // The refusal shown, or nothing when the definition takes the size.
    std::optional<std::string> Message;
    // The millimetres found in the working definition afterwards; (0, 0) when nothing was stored.
    std::pair<int32_t, int32_t> Stored;
};

class DimensionTexts : public ::testing::TestWithParam<DimensionCase>
{
};

TEST_P(DimensionTexts, AreStoredInMillimetresOrRefused)
{
    const DimensionCase& c = GetParam();
    WizardWorld world;
    world.ToDimensions(FamilyEssolt);
    world.View.Type(wizard::txtWidth, c.Width);
    world.View.Type(wizard::txtHeight, c.Length);
    // Scripted only for a refusal; otherwise the message box is not scripted for this case.
    if (c.Message) {
        world.Expect(*c.Message);
    }

    world.Wizard.Dimensions.cmdOk_Click();

    // A refusal writes neither value, even when one of the two texts was a valid number.
    EXPECT_EQ(DimensionsOf(world.TheGlobals.WizardProblem), c.Stored);
    // An accepted size goes straight to the summary page; a refusal keeps step 3 on screen.
    const WizardPage expected = c.Message ? WizardPage::Dimensions : WizardPage::ProblemDefined;
    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{expected});
    // Whatever happened, the user's texts are still in the boxes.
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), c.Width);
}

// If either text is empty, the wizard shows Both; if both are unparsable, it shows Neither;
// otherwise it names the single bad value.
const std::string Both = "Both the width and length values must have valid numbers.";
const std::string Neither = "Neither the width or the height are valid numbers?";
const std::string BadWidth = "The width value is not a valid number?";
const std::string BadLength = "The length value is not a valid number?";

// Worked cases: "4.3" gives 4300. "2147483.648" gives 2147483648, one more than the largest 32-bit
// value, so it counts as no number. "2147483.647" fits, but it is over 20 m, so the definition
// refuses it. "1.9994" gives 1999.4, which rounds to 1999, below 2000.
INSTANTIATE_TEST_SUITE_P(
    NewDesignWizard, DimensionTexts,
    ::testing::Values(
        DimensionCase{"4.3", "3", std::nullopt, {4300, 3000}},
        // 4062.5 lies halfway and goes to the even neighbour.
        DimensionCase{"4.0625", "3", std::nullopt, {4062, 3000}},
        DimensionCase{" 20 ", "2e0", std::nullopt, {20000, 2000}}, DimensionCase{"", "3", Both, {0, 0}},
        DimensionCase{"abc", "", Both, {0, 0}}, DimensionCase{"abc", "xyz", Neither, {0, 0}},
        DimensionCase{"abc", "3", BadWidth, {0, 0}}, DimensionCase{"4", "3 m", BadLength, {0, 0}},
        // "." is the decimal separator whatever the locale.
        DimensionCase{"4,5", "3", BadWidth, {0, 0}},
        // A point with nothing after it is still a whole number; a lone point is not a number.
        DimensionCase{"4.", "3. ", std::nullopt, {4000, 3000}}, DimensionCase{".", "3", BadWidth, {0, 0}},
        // Numbers whose millimetres are not finite or do not fit 32 bits are not numbers here.
        DimensionCase{"1e300", "3", BadWidth, {0, 0}}, DimensionCase{"4", "1E10", BadLength, {0, 0}},
        DimensionCase{"2147483.648", "3", BadWidth, {0, 0}},
        DimensionCase{"1e309", "-1e309", Neither, {0, 0}}, DimensionCase{"inf", "nan", Neither, {0, 0}},
        // Numbers the definition refuses come back with its own report.
        DimensionCase{
            "2147483.647", "3", "The selected width must be smaller than or equal to 20mtrs\r\n", {0, 0}},
        DimensionCase{"-5",
                      "1.9994",
                      "The selected width must be larger than or equal to 2mtrs\r\n"
                      "The selected height must be larger than or equal to 2mtrs\r\n",
                      {0, 0}}));

TEST(NewDesignWizard, AWidthBelowTheLengthIsSwappedOnlyWhenTheUserAgrees)
{
    // Asked when the width is below the length; Yes swaps the two values, No leads to the
    // definition's own refusal.
    const std::string question =
        "The width should always be greater than (or equal to) the length in order to "
        "best match the display width / height.\r\n\r\nYou could simply reverse the two "
        "values. Do you want to do this?";
    {
        WizardWorld world;
        world.ToDimensions(FamilyEssolt);
        world.View.Type(wizard::txtWidth, "3");
        world.View.Type(wizard::txtHeight, "4.5");
        // Yes swaps 3 and 4.5, so 4500 x 3000 is stored and the summary shows.
        world.Expect(question, MessageButtons::YesNo, MessageAnswer::Yes);
        world.Wizard.Dimensions.cmdOk_Click();
        EXPECT_EQ(DimensionsOf(world.TheGlobals.WizardProblem), std::make_pair(4500, 3000));
        EXPECT_TRUE(world.View.Shows(WizardPage::ProblemDefined));
    }
    {
        WizardWorld world;
        world.ToDimensions(FamilyEssolt);
        world.View.Type(wizard::txtWidth, "3");
        world.View.Type(wizard::txtHeight, "4.5");
        // No keeps the order, the definition refuses it with its report, and nothing is stored.
        world.Expect(question, MessageButtons::YesNo, MessageAnswer::No);
        world.Expect(
            "The selected width must be greater than the length in order to best match the ratio of width "
            "to height on the display screen.\r\n");
        world.Wizard.Dimensions.cmdOk_Click();
        EXPECT_EQ(DimensionsOf(world.TheGlobals.WizardProblem), std::make_pair(0, 0));
        EXPECT_TRUE(world.View.Shows(WizardPage::Dimensions));
    }
}

TEST(NewDesignWizard, TypedDimensionsStayForBackAndTheNextRunUntilThePageIsClosed)
{
    WizardWorld world;
    world.ToSummary(FamilyEssolt, "6.5", "4");

    // Back from the summary shows step 3 again with the typed texts still there.
    world.Wizard.Summary.cmdBack_Click();
    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::Dimensions});
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), "6.5");

    // Cancel hides the page but does not destroy it, so its texts survive into the next run.
    world.Wizard.Dimensions.cmdCancel_Click();
    EXPECT_EQ(world.Host.Cancelled, 1);
    EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), FamilyNone);

    // A new run with another family shows the old texts again, because the page was only hidden.
    world.ToDimensions(FamilyKestle);
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), "6.5");
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtHeight), "4");

    // Form_Unload followed by Destroy stands in for the platform discarding the form; only after
    // both does the page come back with empty texts.
    world.Wizard.Dimensions.Form_Unload();
    world.View.Destroy(WizardPage::Dimensions);
    EXPECT_EQ(world.Host.Cancelled, 2);
    world.ToDimensions(FamilyKestle);
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), "");
}

TEST(NewDesignWizard, BackFromStepThreeFillsStepTwoAgain)
{
    WizardWorld world;
    world.ToDimensions(FamilyEssolt, {0});
    // Back from step 3 refills step 2 as for a fresh choice: every box is ticked again, and the
    // single tick on box 0 is gone.
    world.Wizard.Dimensions.cmdBack_Click();

    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::PaverSelection});
    EXPECT_EQ(world.View.Focus, std::make_pair(WizardPage::PaverSelection, std::string(wizard::cmdOk)));
    for (const RecordingWizardView::Box& box : world.View.Boxes) {
        EXPECT_TRUE(box.Ticked);
    }
}

// ---- step 4 ---------------------------------------------------------------------------------------

TEST(NewDesignWizard, SummaryListsTheFamilyTheChosenSizesAndTheDimensions)
{
    WizardWorld world;
    // Boxes 1 and 4 of Essolt are 300 x 450 and 450 x 600, the only sizes listed; 4.5 and 3 are
    // shown as they were typed, in metres.
    world.ToSummary(FamilyEssolt, "4.5", "3", {1, 4});

    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::ProblemDefined});
    EXPECT_EQ(world.View.Caption(WizardPage::ProblemDefined, wizard::lblDisplay),
              "Paving type is: Essolt\r\n"
              "\r\n"
              "Paver size 300 x 450 - has been selected.\r\n"
              "Paver size 450 x 600 - has been selected.\r\n"
              "\r\n"
              "Maximum Patio Dimensions are: 4.5m wide x 3m long\r\n");
    EXPECT_EQ(world.View.Focus, std::make_pair(WizardPage::ProblemDefined, std::string(wizard::cmdOk)));
}

TEST(NewDesignWizard, FinishWithoutADesignCopiesTheDefinitionAndAsksNothing)
{
    WizardWorld world;
    // Dunmarl boxes 0 and 3 ticked, so 215x440 and 440x665 carry status 0 in the copy.
    world.ToSummary(FamilyDunmarl, "5", "4.25", {0, 3});

    world.Wizard.Summary.cmdOk_Click();

    ClassTheProblem& current = world.TheGlobals.CurrentProblem;
    EXPECT_EQ(current.GetFamily(), FamilyDunmarl);
    EXPECT_EQ(ListOf(current),
              (std::vector<std::string>{"215 x 440:0", "215 x 665:1", "440 x 440:1", "440 x 665:0"}));
    EXPECT_EQ(DimensionsOf(current), std::make_pair(5000, 4250));
    // Finish marks the solution's data as changed.
    EXPECT_TRUE(world.TheGlobals.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(world.View.OnScreen.empty());
    EXPECT_EQ(world.Host.Defined, 1);
    EXPECT_EQ(world.Host.Cancelled, 0);
    // The working copy keeps its content until the next New.
    EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), FamilyDunmarl);
}

TEST(NewDesignWizard, FinishOverADesignOverwritesItOnlyOnYes)
{
    // Each answer gets a fresh world with an existing Morvant design of 8000 x 6000.
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}) {
        WizardWorld world;
        ClassTheProblem& current = world.TheGlobals.CurrentProblem;
        ASSERT_TRUE(support::DefineDesign(current, FamilyMorvant, {}, 8000, 6000));
        world.ToSummary(FamilyEssolt, "4.5", "3");

        world.Expect(Overwrite, MessageButtons::YesNoCancel, answer);
        // No and Cancel both lead to the Discarded message and leave the existing design
        // untouched.
        if (answer != MessageAnswer::Yes) {
            world.Expect(Discarded);
        }
        world.Wizard.Summary.cmdOk_Click();

        const bool yes = answer == MessageAnswer::Yes;
        EXPECT_EQ(current.GetFamily(), yes ? FamilyEssolt : FamilyMorvant);
        EXPECT_EQ(DimensionsOf(current), yes ? std::make_pair(4500, 3000) : std::make_pair(8000, 6000));
        EXPECT_EQ(world.TheGlobals.TheSolution.FlagHandler.IsDataChanged(), yes);
        EXPECT_EQ(world.Host.Defined, yes ? 1 : 0);
        EXPECT_EQ(world.Host.Cancelled, yes ? 0 : 1);
        EXPECT_TRUE(world.View.OnScreen.empty());
        // After Yes the working copy keeps Essolt; after No or Cancel it is emptied to FamilyNone.
        EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), yes ? FamilyEssolt : FamilyNone);
    }
}

TEST(NewDesignWizard, CancelOnTheSummarySaysDiscardedOnlyWhenADesignExists)
{
    // All four combinations of an existing design and of Cancel against the close box.
    for (const bool designExists : {false, true}) {
        for (const bool closing : {false, true}) {
            WizardWorld world;
            if (designExists) {
                ASSERT_TRUE(
                    support::DefineDesign(world.TheGlobals.CurrentProblem, FamilyMorvant, {}, 8000, 6000));
                // Scripted before the run, but the message only appears when the summary is
                // cancelled, and only because a design exists.
                world.Expect(Discarded);
            }
            world.ToSummary(FamilyEssolt, "4.5", "3");
            if (closing) {
                world.Wizard.Summary.Form_Unload();
            } else {
                world.Wizard.Summary.cmdCancel_Click();
            }
            EXPECT_TRUE(world.View.OnScreen.empty());
            EXPECT_EQ(world.Host.Cancelled, 1);
            EXPECT_EQ(world.Host.Defined, 0);
            EXPECT_EQ(world.TheGlobals.WizardProblem.GetFamily(), FamilyNone);
        }
    }
}

// ---- the sibling program --------------------------------------------------------------------------

// A program started by the sibling for a new design, with the area it asked for (no outline), or
// with no boundary file read at all.
struct SiblingWorld
{
    // Folder is declared before World, so the scratch folder exists when World's command line is
    // built from its path.
    explicit SiblingWorld(std::optional<std::pair<int, int>> area)
        : World(ClassCommandLine({"/ACTIVATE", "/New", (Folder / "Plot").string()}))
    {
        if (area) {
            const std::string file = (Folder / "Plot.BND").string();
            // The two area numbers are spliced into fixed boundary-file text with \r\n line ends.
            support::ScratchFolder::WriteBytes(
                Folder / "Plot.BND", "1\r\nHdr\r\nHdr\r\n0\r\n0\r\n0\r\n0\r\n" + std::to_string(area->first) +
                                         "\r\n" + std::to_string(area->second) +
                                         "\r\n0\r\n0\r\n0\r\n0\r\nEnd\r\n");
            // The file is read into the perimeter before the wizard starts, so step 3 can size its
            // proposal from it.
            World.TheGlobals.ThePerimeter.Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(
                file);
        }
    }

    support::ScratchFolder Folder;
    WizardWorld World;
};

struct SiblingCase
{
    // nullopt means no boundary file is written or read.
    std::optional<std::pair<int, int>> Area;
    const char* Width;
    const char* Length;
};

class SiblingSizing : public ::testing::TestWithParam<SiblingCase>
{
};

TEST_P(SiblingSizing, StepThreeProposesTheSmallestCoveringDesign)
{
    const SiblingCase& c = GetParam();
    SiblingWorld sibling(c.Area);
    WizardWorld& world = sibling.World;
    // All Essolt sizes stay ticked; step 3 fills both texts when the page is shown.
    world.ToDimensions(FamilyEssolt);

    EXPECT_EQ(world.View.OnScreen, std::set<WizardPage>{WizardPage::Dimensions});
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), c.Width);
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtHeight), c.Length);
}

// The two values are shown with two decimals, for example 8417 mm as "8.42". The last case
// proposes the smallest design that covers the smallest permitted area.
INSTANTIATE_TEST_SUITE_P(NewDesignWizard, SiblingSizing,
                         ::testing::Values(
                             // 300 mm cells: the width grows from 7517 one cell at a time to 8417.
                             SiblingCase{std::make_pair(8017, 5000), "8.42", "5.00"},
                             // A length above the width is taken as it is.
                             SiblingCase{std::make_pair(4000, 9000), "4.06", "9.34"},
                             // Larger than any permitted design: the largest.
                             SiblingCase{std::make_pair(30000, 5000), "20.00", "20.00"},
                             // No file: the smallest design that covers the smallest permitted area.
                             SiblingCase{std::nullopt, "2.30", "2.30"}));

// What is stored is the shown text converted back, so 8420, not the 8417 it was rounded from.
TEST(NewDesignWizard, SiblingNewDesignStoresWhatStepThreeShows)
{
    SiblingWorld sibling(std::make_pair(8017, 5000));
    WizardWorld& world = sibling.World;
    world.ToDimensions(FamilyEssolt);
    world.Wizard.Dimensions.cmdOk_Click();
    EXPECT_EQ(DimensionsOf(world.TheGlobals.WizardProblem), std::make_pair(8420, 5000));
}

TEST(NewDesignWizard, SiblingValuesAreFilledWhenShownNotOverTheUsersTyping)
{
    SiblingWorld sibling(std::make_pair(8017, 5000));
    WizardWorld& world = sibling.World;
    world.ToDimensions(FamilyEssolt);
    // Typing over the proposal is kept through a refusal; the proposal is not written back over
    // it.
    world.View.Type(wizard::txtWidth, "wide");
    world.Expect(BadWidth);
    world.Wizard.Dimensions.cmdOk_Click();
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), "wide");

    // Shown again after Back, the page takes the design's values once more.
    world.View.Type(wizard::txtWidth, "9");
    // "9" is accepted and stored as 9000; after Back the page is refilled from the stored design
    // as "9.00".
    world.Wizard.Dimensions.cmdOk_Click();
    world.Wizard.Summary.cmdBack_Click();
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), "9.00");
}

TEST(NewDesignWizard, SiblingSizingEndsForEveryFamilyAndArea)
{
    for (const wizard::FamilyButton& button : wizard::FamilyButtons) {
        // Sides 0, 1733, … 25995 make sixteen areas per family, each with width and length adding
        // up to 26000.
        for (int side = 0; side <= 26000; side += 1733) {
            SiblingWorld sibling(std::make_pair(side, 26000 - side));
            WizardWorld& world = sibling.World;
            // The smallest size alone makes the most cells and turns.
            world.ToDimensions(button.Family, {0});
            // The proposal is read from the working definition without clicking Next, and it must
            // fall within 2000 to 20000 mm on both sides.
            const auto [width, length] = DimensionsOf(world.TheGlobals.WizardProblem);
            EXPECT_TRUE(width >= 2000 && width <= 20000 && length >= 2000 && length <= 20000)
                << button.Control << " " << side << ": " << width << " x " << length;
            EXPECT_TRUE(world.View.Shows(WizardPage::Dimensions));
        }
    }
}

TEST(NewDesignWizard, SiblingEditShowsTheDesignInUse)
{
    // An Edit start shows the design in use, 6250 x 4000, instead of sizing one from a boundary.
    WizardWorld world(ClassCommandLine({"/ACTIVATE", "/Edit", "/home/ann/Plots/Smith.kvx"}));
    ASSERT_TRUE(support::DefineDesign(world.TheGlobals.CurrentProblem, FamilyEssolt, {}, 6250, 4000));
    world.ToDimensions(FamilyEssolt);
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtWidth), "6.25");
    EXPECT_EQ(world.View.GetText(WizardPage::Dimensions, wizard::txtHeight), "4.00");
}

TEST(NewDesignWizard, MetresShownWithTwoDecimals)
{
    // Halves round away from zero: 8415 gives "8.42" and 2005 gives "2.01".
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {8417, "8.42"}, {4300, "4.30"}, {20000, "20.00"}, {0, "0.00"},
        {8415, "8.42"}, {2005, "2.01"}, {2004, "2.00"}};
    // Below zero, and the ends of 32 bits.
    const std::vector<std::pair<int32_t, std::string>> farCases = {
        {-2005, "-2.01"}, {-4, "0.00"}, {2147483647, "2147483.65"}, {-2147483647 - 1, "-2147483.65"}};
    // Both tables are copied into an initializer list and checked the same way.
    for (const auto& table : {cases, farCases}) {
        for (const auto& [millimetres, text] : table) {
            EXPECT_EQ(NewDesignWizard::MetresWithTwoDecimals(millimetres), text) << millimetres;
        }
    }
}

} // namespace
