// Reworking a finished layout by hand: the paver popup with its two size submenus, the Tools menu,
// the deselected-area popup, the two switches the menu keeps hidden, and the export for the sibling
// program.

#include "model/ClassFamilyDetails.h"
#include "support/DesignSurfaceTest.h"
#include "support/Designs.h"
#include "support/LayoutWorld.h"
#include "support/MainWindowWorld.h"
#include "support/Redraws.h"
#include "support/SurfaceGestures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::Describe;
using support::GridPoint;
using support::Highlighted;
using support::Layout;
using support::MainWindowWorld;
using support::Moved;
using support::Paver;

// Each text is matched exactly against the box the program shows, so any change to the program's
// wording must be made here too.
const std::string InsertPastPerimeterText =
    "You can't insert a paver here, because it would extend past the perimeter.";
const std::string LayoutFullText = "The design holds too many pavers to add more.";
const std::string NothingToDeleteText = "There were no highlighted pavers to delete?";
const std::string NothingToCopyText = "No pavers are highlighted so there's nothing to copy?";
const std::string NothingCopiedText = "There is nothing in the copy memory?";
const std::string PastePastPerimeterText =
    "You can't paste here, because some pavers would extend past the perimeter.";
const std::string SwapNotTwoText = "Swap can only work on two pavers.";
const std::string SwapNotAlignedText = "These two pavers are not aligned correctly for swap to work.";
const std::string SolutionOkText = "Is this solution Ok?";
const std::string OverlapsHighlightedText =
    "The overlapping pavers found in this solution have all been highlighted.";
const std::string NoOverlapsText = "There are no overlapping pavers anywhere in the solution.";
const std::string NoneDeletedText = "No overlapping pavers were found, so none were deleted";
const std::string SaveChangesText = "Do you want to save changes?";
const std::string ExportTooLargeText =
    "This patio is too large to export to the Hollvane program. Please see Help for details";
const std::string ExportOverlapsText =
    "There are overlapping pavers (highlighted) in this solution. You can't "
    "export this solution until these are cleared.";
const std::string ExportedText = "The Export function completed OK";
const std::string ExportedUnsavedText =
    "The Export function completed OK\r\n\r\nDon't forget to use the File Save option to save the design for "
    "later reloading.";
const std::string ExportFailedText = "A file system error occurred while trying to export this file?";

// The number of slots in each submenu. Every slot past the listed items must be blank, hidden and
// disabled.
constexpr int16_t InsertItems = 14;
constexpr int16_t HighlightItems = 10;

// A to D lie together near the origin. B is 300 x 600 and C is 450 square, while E stands alone at
// 1500,1500.
const PaverRecord A = Paver(0, 0, 300, 300);
const PaverRecord B = Paver(300, 0, 300, 600);
const PaverRecord C = Paver(600, 0, 450, 450);
const PaverRecord D = Paver(0, 600, 600, 600);
const PaverRecord E = Paver(1500, 1500, 300, 300);

// The Essolt design of the surface tests, with ways to read what a command did to the picture, the
// main buttons and the message boxes.
class LayoutPopupCommandsTest : public support::DesignSurfaceTest
{
protected:
    // Raw records in stored order, for exact before and after comparisons. Layout(G()) compares as
    // a set instead.
    std::vector<PaverRecord> Records() { return support::ReadRecords(G().TheSolution); }

    // Where the popup was opened.
    void OpenedAt(GridPoint at) { G().ContextState.SaveVertice(at.X, at.Y); }

    // Forgets the picture and the window's log, so that a command's own drawing and refreshes count.
    void Mark()
    {
        // Clearing both logs makes Redraws and ButtonsRefreshed count only what follows the Mark.
        w.Headless.Surface.Calls.clear();
        w.Window.Log.clear();
    }
    // Counts the full redraws recorded on the headless surface since the last Mark.
    int Redraws() const { return support::CountFullRedraws(w.Headless.Surface); }
    // Enabling the New button is taken as the sign that the main buttons were worked out again
    // since the last Mark.
    bool ButtonsRefreshed() const
    {
        return std::find(w.Window.Log.begin(), w.Window.Log.end(), "enable cmdButtonNew") !=
               w.Window.Log.end();
    }
    bool PrintButton() const { return w.Window.Button(MainButton::cmdButtonPrint); }
    // Works the main buttons out from the current layout. Tests call it before reading PrintButton
    // so the reading is current.
    void RefreshButtons() { G().ButtonHandler.SelectivelyEnableMainWindowButtons(); }

    void ExpectBox(const std::string& text, MessageIcon icon = MessageIcon::Exclamation)
    {
        // Queues one expected box with an OK button and answers it OK.
        w.Headless.Dialogs.Expect(text, icon, MessageButtons::OK, MessageAnswer::OK);
    }

    // Every box of the program carries its title.
    void ExpectTitles()
    {
        // Checks every box shown during the test, not only the last one.
        for (const platform::MessageBoxRequest& box : w.Headless.Dialogs.Shown()) {
            EXPECT_EQ(box.Title, "Quarnel Tessaly 2005") << box.Text;
        }
    }

    // Undo brings back exactly this.
    void ExpectUndoRestores(const std::vector<PaverRecord>& before)
    {
        // Asserts that an undo step exists, undoes it, and compares the records exactly. Refused
        // commands use it too, to show that their undo step holds the unchanged layout.
        ASSERT_TRUE(UndoPushed());
        w.Commands.mnuEditUndo_Click();
        EXPECT_EQ(Records(), before);
    }
};

// ---- the two size submenus --------------------------------------------------------------------------

struct HighlightItem
{
    // Caption is the exact slot text. Shown is expected for both the slot's visibility and its
    // enabled state.
    std::string Caption;
    bool Shown;
};

void ExpectInsertItems(const support::RecordingMainWindow& window, const std::vector<std::string>& captions)
{
    for (int16_t k = 0; k < InsertItems; ++k) {
        SCOPED_TRACE("insert item " + std::to_string(k));
        // A slot is shown only when the list reaches its index. Later slots must have empty
        // captions.
        const bool shown = static_cast<std::size_t>(k) < captions.size();
        const std::pair<MenuArray, int16_t> item{MenuArray::mnuInsertPaver, k};
        EXPECT_EQ(window.ArrayCaptions.at(item), shown ? captions[static_cast<std::size_t>(k)] : "");
        EXPECT_EQ(window.ArrayVisible.at(item), shown);
        EXPECT_EQ(window.ArrayEnabled.at(item), shown);
    }
}

void ExpectHighlightItems(const support::RecordingMainWindow& window, const std::vector<HighlightItem>& items)
{
    for (int16_t k = 0; k < HighlightItems; ++k) {
        SCOPED_TRACE("highlight item " + std::to_string(k));
        const bool listed = static_cast<std::size_t>(k) < items.size();
        const HighlightItem expected = listed ? items[static_cast<std::size_t>(k)] : HighlightItem{"", false};
        const std::pair<MenuArray, int16_t> item{MenuArray::mnuHighlight, k};
        EXPECT_EQ(window.ArrayCaptions.at(item), expected.Caption);
        EXPECT_EQ(window.ArrayVisible.at(item), expected.Shown);
        EXPECT_EQ(window.ArrayEnabled.at(item), expected.Shown);
    }
}

// The insert list offers each selected size, with an oblong offered both ways. The highlight list
// holds every family size, with unselected ones hidden and uncounted. Selected sizes show an x
// count of highlighted pavers. A paver turned either way counts with its size, and unhighlighted
// ones are not counted. In the Ambrel case, captions use the chosen 290 mm stone while records
// keep the 300 mm module.
TEST(LayoutPopupMenusTest, TheSubmenusOfferTheSelectedSizesAndCountTheHighlightedPaversOfEach)
{
    struct Case
    {
        const char* Name;
        int32_t Family;
        support::EntryNumbers Used;
        std::vector<PaverRecord> Laid;
        std::vector<std::string> Insert;
        std::vector<HighlightItem> Highlight;
    };
    const std::vector<Case> cases = {
        {"two of three sizes, the one between them left out",
         FamilyMorvant,
         {1, 3},
         {},
         {"300x300", "600x600"},
         {{"300x300 x0", true}, {"300x600", false}, {"600x600 x0", true}}},
        {"two of three sizes with highlighted pavers, turned ones counted with their size",
         FamilyMorvant,
         {1, 3},
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(300, 0, 300, 300)), Paver(600, 0, 300, 300),
          Highlighted(Paver(0, 300, 600, 600)), Highlighted(Paver(900, 0, 600, 300))},
         {"300x300", "600x600"},
         {{"300x300 x2", true}, {"300x600", false}, {"600x600 x1", true}}},
        {"only the oblong size, offered both ways",
         FamilyMorvant,
         {2},
         {},
         {"300x600", "600x300"},
         {{"300x300", false}, {"300x600 x0", true}, {"600x600", false}}},
        {"all nine sizes",
         FamilyEssolt,
         {},
         {Highlighted(Paver(0, 0, 300, 600)), Highlighted(Paver(300, 0, 600, 300)),
          Highlighted(Paver(900, 0, 600, 300)), Highlighted(Paver(1500, 0, 600, 300)),
          Highlighted(Paver(2100, 0, 600, 300))},
         {"300x300", "300x450", "450x300", "450x450", "300x600", "600x300", "450x600", "600x450", "600x600",
          "600x750", "750x600", "600x900", "900x600", "750x750"},
         {{"300x300 x0", true},
          {"300x450 x0", true},
          {"450x450 x0", true},
          {"300x600 x5", true},
          {"450x600 x0", true},
          {"600x600 x0", true},
          {"600x750 x0", true},
          {"600x900 x0", true},
          {"750x750 x0", true}}},
        {"catalogue measure for a stone smaller than its module",
         FamilyAmbrel,
         {1, 3},
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(300, 0, 450, 600))},
         {"290x290", "450x600", "600x450"},
         {{"290x290 x1", true},
          {"290x600", false},
          {"450x600 x1", true},
          {"600x600", false},
          {"600x900", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainWindowWorld w;
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(c.Family, c.Used, 3100, 3100));
        ClassTheSolution& solution = w.World.TheSolution;
        solution.NewSolution();
        for (const PaverRecord& r : c.Laid) {
            // All four state fields are passed, so the highlight flags in the case's records reach
            // the solution.
            solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                            r.MoveState, r.PerimState);
        }
        // The solution is marked solved before the popup opens, as after a finished layout.
        solution.setState(SolutionStateSolved);

        w.Commands.mnuProperties_Click();
        ExpectInsertItems(w.Window, c.Insert);
        ExpectHighlightItems(w.Window, c.Highlight);
    }
}

// Reopening the popup rebuilds both submenus from the current highlights. Opening it takes no undo
// step and sets no change flag.
TEST_F(LayoutPopupCommandsTest, TheSubmenusAreBuiltAfreshEachTimeThePopupOpens)
{
    Lay({Highlighted(A), B, C, D, Highlighted(E)});
    w.Commands.mnuProperties_Click();
    EXPECT_EQ(w.Window.ArrayCaptions.at({MenuArray::mnuHighlight, 0}), "300x300 x2");

    G().TheSolution.ClearAllHighlightedPavers();
    // The point lies inside B only (x 300 to 600, y 0 to 600), so 300x600 counts one and 300x300
    // none.
    G().TheSolution.HighlightPaver(450, 300);
    w.Commands.mnuProperties_Click();
    EXPECT_EQ(w.Window.ArrayCaptions.at({MenuArray::mnuHighlight, 0}), "300x300 x0");
    EXPECT_EQ(w.Window.ArrayCaptions.at({MenuArray::mnuHighlight, 3}), "300x600 x1");
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
}

// ---- highlight one size -----------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, HighlightOneSizeKeepsOnlyTheHighlightedPaversOfThatSize)
{
    // Lies as 600 x 300, yet counts as the 300x600 size.
    const PaverRecord turned = Paver(2100, 0, 600, 300);
    const std::vector<PaverRecord> laid = {Highlighted(A), Highlighted(B),     Highlighted(C), D,
                                           Highlighted(E), Highlighted(turned)};
    struct Case
    {
        const char* Name;
        int16_t Index;
        std::set<std::string> Expected;
    };
    // Indexes follow the family's size order: 0 is 300x300, 3 is 300x600 and 5 is 600x600. A
    // selected size clears every other highlight. An index past the family's nine sizes clears
    // them all, yet still counts as a change with an undo step.
    const std::vector<Case> cases = {
        {"300x300, the first size", 0, Describe({Highlighted(A), B, C, D, Highlighted(E), turned})},
        {"300x600, turned ones too", 3, Describe({A, Highlighted(B), C, D, E, Highlighted(turned)})},
        {"600x600: none of them was highlighted", 5, Describe({A, B, C, D, E, turned})},
        {"past the family's nine sizes", 9, Describe({A, B, C, D, E, turned})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Laid afresh for each case, because the previous case changed the highlights.
        Lay(laid);
        const std::vector<PaverRecord> before = Records();
        Mark();
        w.Commands.mnuHighlight_Click(c.Index);

        EXPECT_EQ(Layout(G()), c.Expected);
        EXPECT_TRUE(Changed());
        EXPECT_EQ(Redraws(), 1);
        ExpectNoMessages();
        ExpectUndoRestores(before);
    }
}

// ---- insert -----------------------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, InsertAddsAPaverOfTheChosenSizeAtTheClickSnappedToTheCommonFactorGrid)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        int16_t Index;
        PaverRecord Added;
    };
    // This design snaps to 150 mm crossings. 1010 / 150 = 6.73 goes to 7 (1050) and 1130 / 150 =
    // 7.53 goes to 8 (1200). 75 and 225 sit at 0.5 and 1.5, which go to 0 and 2. 2770 / 150 =
    // 18.47 goes to 2700, and 2700 + 300 ends at 3000. Items 4 and 5 are 300x600 and 600x300.
    const std::vector<Case> cases = {
        {"snapped to the nearest crossing", {1010, 1130}, 0, Paver(1050, 1200, 300, 300)},
        {"halves go to the even crossing", {75, 225}, 0, Paver(0, 300, 300, 300)},
        {"an oblong size", {2000, 1000}, 4, Paver(1950, 1050, 300, 600)},
        {"the same size turned", {2000, 1000}, 5, Paver(1950, 1050, 600, 300)},
        {"ending exactly on the far corner", {2770, 2770}, 0, Paver(2700, 2700, 300, 300)},
        {"over a paver already there", {150, 150}, 0, Paver(150, 150, 300, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Laid, then deleted, so the layout starts empty and the Print button is off. The insert
        // must turn it back on.
        Lay({Highlighted(A)});
        RefreshButtons();
        ASSERT_TRUE(PrintButton());
        G().TheSolution.DeleteHighlightedPavers();
        RefreshButtons();
        ASSERT_FALSE(PrintButton());
        Settle();
        const std::vector<PaverRecord> before = Records();

        OpenedAt(c.At);
        Mark();
        w.Commands.mnuInsertPaver_Click(c.Index);

        // Nothing checks for overlaps: the overlap tools find them later.
        EXPECT_EQ(Layout(G()), Describe({c.Added}));
        EXPECT_TRUE(Changed());
        EXPECT_EQ(Redraws(), 1);
        EXPECT_TRUE(PrintButton()) << "the buttons follow the layout";
        ExpectNoMessages();
        ExpectUndoRestores(before);
    }
}

TEST_F(LayoutPopupCommandsTest, InsertRefusesAPaverThatWouldEndPastThePerimeterAfterItsUndoStep)
{
    struct Case
    {
        const char* Name;
        GridPoint At;
        int16_t Index;
    };
    // Each snapped position ends at 3150, past the 3000 mm edge. 2780 goes to 2850 + 300, 2990 to
    // 3000, and 2500 to 2550 + 600. Item 13, the 750 square, snaps from 2330 to 2400 + 750, where
    // one step less (2250) would fit.
    const std::vector<Case> cases = {
        {"a click near the right edge snaps on to it", {2780, 100}, 0},
        {"a click near the bottom edge snaps on to it", {100, 2990}, 0},
        {"a tall size from well inside", {0, 2500}, 4},
        {"the largest size, snapped one step too far", {2330, 0}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({A, B, C, D, Highlighted(E)});
        const std::vector<PaverRecord> before = Records();
        OpenedAt(c.At);
        Mark();
        ExpectBox(InsertPastPerimeterText, MessageIcon::Critical);
        w.Commands.mnuInsertPaver_Click(c.Index);

        // The box is shown after the undo step was taken, so the undo below restores the same
        // records.
        ExpectMessagesMet();
        EXPECT_EQ(Records(), before);
        EXPECT_FALSE(Changed());
        EXPECT_EQ(Redraws(), 0);
        ExpectUndoRestores(before);
    }
    ExpectTitles();
}

TEST_F(LayoutPopupCommandsTest, InsertIntoAFullLayoutIsRefusedBeforeAnyUndoStep)
{
    Lay({});
    // Positions repeat every hundred pavers, so some overlap. Only the count matters for this
    // refusal.
    for (int32_t i = 0; i < ClassTheSolution::ListCapacity; ++i) {
        ASSERT_TRUE(G().TheSolution.AddNewPaver((i % 10) * 300, (i / 10 % 10) * 300, 300, 300));
    }
    OpenedAt({1500, 1500});
    Mark();
    ExpectBox(LayoutFullText);
    w.Commands.mnuInsertPaver_Click(0);

    ExpectMessagesMet();
    EXPECT_EQ(G().TheSolution.GetPaverCount(), ClassTheSolution::ListCapacity);
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
    EXPECT_EQ(Redraws(), 0);
}

// The list is left one place short of the two pavers copied, so the paste needs two places and
// finds one.
TEST_F(LayoutPopupCommandsTest, PasteIntoALayoutWithoutRoomIsRefusedBeforeAnyUndoStepAndKeepsTheHighlights)
{
    Lay({Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(300, 0, 300, 300))});
    ASSERT_TRUE(G().TheSolution.CopyOperation());
    // One place short of the two pavers on the clipboard.
    while (G().TheSolution.GetPaverCount() < ClassTheSolution::ListCapacity - 1) {
        ASSERT_TRUE(G().TheSolution.AddNewPaver(600, 600, 300, 300));
    }
    Settle();
    OpenedAt({1500, 1500});
    Mark();
    ExpectBox(LayoutFullText);
    w.Commands.mnuPropertiesPaste_Click();

    ExpectMessagesMet();
    EXPECT_EQ(G().TheSolution.GetPaverCount(), ClassTheSolution::ListCapacity - 1);
    // The refusal leaves the two copied pavers still highlighted.
    EXPECT_EQ(G().TheSolution.CountAllHighlightedPavers(), 2);
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
    EXPECT_EQ(Redraws(), 0);
}

// Menu items read in catalogue measures while records hold the module. Item 1 shows 290x600 and
// inserts a 300 x 600 record. Item 0 shows 290x290 and keeps highlighted only the 300 x 300
// record.
TEST(LayoutPopupMenusTest, InsertAndHighlightOneSizeWorkInTheCatalogueMeasureOfTheirItems)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyAmbrel, {1, 2}, 3100, 3100));
    ClassTheSolution& solution = w.World.TheSolution;
    solution.NewSolution();
    solution.AddNewHighlightedPaver(0, 0, 300, 300);
    solution.AddNewHighlightedPaver(300, 0, 300, 600);
    solution.setState(SolutionStateSolved);

    // Item 1 reads 290x600: a 300 mm module.
    w.World.ContextState.SaveVertice(1200, 1200);
    w.Commands.mnuInsertPaver_Click(1);
    EXPECT_EQ(Layout(w.World),
              (std::set<std::string>{"0,0 300x300 *", "300,0 300x600 *", "1200,1200 300x600"}));

    // Item 0 reads 290x290.
    w.Commands.mnuHighlight_Click(0);
    EXPECT_EQ(Layout(w.World),
              (std::set<std::string>{"0,0 300x300 *", "300,0 300x600", "1200,1200 300x600"}));
}

// ---- nudge ------------------------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, NudgeMovesTheHighlightedPaversOneCommonFactorStepTheChosenWay)
{
    const PaverRecord F = Paver(2100, 600, 300, 600);
    struct Case
    {
        const char* Name;
        int16_t Index;
        int32_t Dx;
        int32_t Dy;
    };
    // Index order is up, down, left, right, each one 150 mm step. Only highlighted pavers move.
    const std::vector<Case> cases = {
        {"up", 0, 0, -150},
        {"down", 1, 0, 150},
        {"left", 2, -150, 0},
        {"right", 3, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({A, B, C, D, Highlighted(E), Highlighted(F)});
        const std::vector<PaverRecord> before = Records();
        Mark();
        w.Commands.mnuInsertPaverNudgeDir_Click(c.Index);

        EXPECT_EQ(Layout(G()), Describe({A, B, C, D, Highlighted(Moved(E, c.Dx, c.Dy)),
                                         Highlighted(Moved(F, c.Dx, c.Dy))}));
        EXPECT_TRUE(Changed());
        EXPECT_EQ(Redraws(), 1);
        ExpectNoMessages();
        ExpectUndoRestores(before);
    }
}

// An index outside 0 to 3 moves nothing and draws nothing. It still takes an undo step, which
// holds the same layout.
TEST_F(LayoutPopupCommandsTest, NudgeWithAnIndexOutsideTheFourDirectionsOnlyTakesItsUndoStep)
{
    for (const int16_t index : {int16_t{-1}, int16_t{4}, int16_t{13}}) {
        SCOPED_TRACE(index);
        Lay({A, B, C, D, Highlighted(E)});
        const std::vector<PaverRecord> before = Records();
        Mark();
        w.Commands.mnuInsertPaverNudgeDir_Click(index);

        EXPECT_EQ(Records(), before);
        EXPECT_FALSE(Changed());
        EXPECT_EQ(Redraws(), 0);
        ExpectNoMessages();
        ExpectUndoRestores(before);
    }
}

// ---- delete, cut and copy -----------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, DeleteRemovesTheHighlightedPaversAndUndoBringsThemBack)
{
    const std::vector<PaverRecord> laid = {Highlighted(A), Highlighted(E)};
    Lay(laid);
    RefreshButtons();
    ASSERT_TRUE(PrintButton());
    const std::vector<PaverRecord> before = Records();
    Mark();
    w.Commands.mnuPropertiesDelete_Click();

    EXPECT_TRUE(Layout(G()).empty());
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Redraws(), 1);
    EXPECT_FALSE(PrintButton()) << "nothing left to print";
    ExpectNoMessages();
    ExpectUndoRestores(before);
    // After the undo both pavers are back, still highlighted.
    EXPECT_EQ(Layout(G()), Describe(laid));
}

// With nothing highlighted each command shows its box and leaves the layout, flags, picture,
// buttons and clipboard alone. The undo step is still taken.
TEST_F(LayoutPopupCommandsTest, DeleteCutAndCopyWithNothingHighlightedSayHowAndChangeNothing)
{
    struct Case
    {
        const char* Name;
        std::function<void(MainWindowCommands&)> Command;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {"delete", [](MainWindowCommands& c) { c.mnuPropertiesDelete_Click(); }, NothingToDeleteText},
        {"cut", [](MainWindowCommands& c) { c.mnuPropertiesCut_Click(); }, NothingToCopyText},
        {"copy", [](MainWindowCommands& c) { c.mnuPropertiesCopy_Click(); }, NothingToCopyText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({A, B, C, D, E});
        const std::vector<PaverRecord> before = Records();
        Mark();
        ExpectBox(c.Text);
        c.Command(w.Commands);

        ExpectMessagesMet();
        EXPECT_EQ(Records(), before);
        EXPECT_FALSE(Changed());
        EXPECT_EQ(Redraws(), 0);
        EXPECT_FALSE(ButtonsRefreshed());
        EXPECT_TRUE(G().TheSolution.IsCutCopyPasteListEmpty());
        // The undo step taken holds the same layout.
        ExpectUndoRestores(before);
    }
    ExpectTitles();
}

// Cut removes A and E and refreshes the buttons.
TEST_F(LayoutPopupCommandsTest, CutTakesTheHighlightedPaversAwayForAPaste)
{
    Lay({Highlighted(A), B, C, D, Highlighted(E)});
    RefreshButtons();
    const std::vector<PaverRecord> before = Records();
    Mark();
    w.Commands.mnuPropertiesCut_Click();

    EXPECT_EQ(Layout(G()), Describe({B, C, D}));
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Redraws(), 1);
    EXPECT_TRUE(ButtonsRefreshed());
    ExpectNoMessages();
    int32_t maxWidth = 0;
    int32_t maxHeight = 0;
    G().TheSolution.GetCopyPasteListDimensions(maxWidth, maxHeight);
    // The clipboard's size is the bounding box of A (0 to 300) and E (1500 to 1800), which is 1800
    // each way.
    EXPECT_EQ(std::make_pair(maxWidth, maxHeight), std::make_pair(1800, 1800));
    ExpectUndoRestores(before);
}

// Copy draws nothing and leaves the layout alone, yet sets the change flag and takes an undo step.
// Closing the window therefore asks to save.
TEST_F(LayoutPopupCommandsTest, CopyLeavesThePictureAsItWasYetCountsAsAChangeWorthSaving)
{
    Lay({Highlighted(A), Highlighted(B), C, D, E});
    const std::vector<PaverRecord> before = Records();
    Mark();
    w.Commands.mnuPropertiesCopy_Click();

    EXPECT_EQ(Records(), before);
    EXPECT_FALSE(G().TheSolution.IsCutCopyPasteListEmpty());
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Redraws(), 0);
    EXPECT_FALSE(ButtonsRefreshed());
    EXPECT_TRUE(UndoPushed());
    ExpectNoMessages();

    w.Headless.Dialogs.Expect(SaveChangesText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Cancel);
    // Form_Unload returns true when the window stays open, here after Cancel.
    EXPECT_TRUE(w.Commands.Form_Unload()) << "Cancel stays";
    ExpectMessagesMet();
}

// ---- paste ------------------------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, PasteWithNothingCopiedSaysSoWithoutAnUndoStep)
{
    Lay({Highlighted(A), B, C, D, E});
    const std::vector<PaverRecord> before = Records();
    OpenedAt({1500, 1500});
    Mark();
    ExpectBox(NothingCopiedText);
    w.Commands.mnuPropertiesPaste_Click();

    ExpectMessagesMet();
    EXPECT_EQ(Records(), before);
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
    EXPECT_EQ(Redraws(), 0);
}

// A (300 square) and B (300 x 600 beside it) make the 600 mm block. It is pasted at the snapped
// click, highlighted, and the originals lose their highlights. 2470 and 2430 snap to 2400, and
// 2400 + 600 ends on the 3000 mm edge. 2480 snaps to 2550, which ends at 3150 and is refused.
TEST_F(LayoutPopupCommandsTest, PasteTakesABlockEndingExactlyOnTheFarEdgesAndRefusesOneStepFurther)
{
    // A and B make a block 600 mm square.
    struct Case
    {
        const char* Name;
        GridPoint At;
        bool Fits;
        int32_t X;
        int32_t Y;
    };
    const std::vector<Case> cases = {
        {"in the open", {1200, 900}, true, 1200, 900},
        {"snapped on to the far corner", {2470, 2430}, true, 2400, 2400},
        {"one step past the right edge", {2550, 0}, false, 0, 0},
        {"snapped one step past the right edge", {2480, 0}, false, 0, 0},
        {"one step past the bottom edge", {0, 2550}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({Highlighted(A), Highlighted(B), C, D, E});
        ASSERT_TRUE(G().TheSolution.CopyOperation());
        RefreshButtons();
        const std::vector<PaverRecord> before = Records();
        OpenedAt(c.At);
        Mark();
        if (!c.Fits) {
            ExpectBox(PastePastPerimeterText, MessageIcon::Critical);
        }
        w.Commands.mnuPropertiesPaste_Click();

        ExpectMessagesMet();
        if (c.Fits) {
            // The pasted block arrives highlighted, alone.
            EXPECT_EQ(Layout(G()), Describe({A, B, C, D, E, Highlighted(Moved(A, c.X, c.Y)),
                                             Highlighted(Moved(B, c.X, c.Y))}));
            EXPECT_TRUE(Changed());
            EXPECT_EQ(Redraws(), 1);
            EXPECT_TRUE(ButtonsRefreshed());
        } else {
            EXPECT_EQ(Records(), before);
            EXPECT_FALSE(Changed());
            EXPECT_EQ(Redraws(), 0);
            EXPECT_FALSE(ButtonsRefreshed());
        }
        ExpectUndoRestores(before);
    }
    ExpectTitles();
}

// ---- swap ---------------------------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, SwapExchangesTwoAlignedPaversAndExplainsWhenItCannot)
{
    // top and below share one 300 mm column, so a swap restacks them: the 300 x 600 moves to the
    // top and the square goes below it at 600. top and beside differ in height, so they are not
    // aligned.
    const PaverRecord top = Paver(0, 0, 300, 300);
    const PaverRecord below = Paver(0, 300, 300, 600);
    const PaverRecord beside = Paver(300, 0, 600, 600);
    struct Case
    {
        const char* Name;
        std::vector<PaverRecord> Laid;
        std::string Text; // empty: swapped
        std::set<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"two of one column",
         {Highlighted(top), Highlighted(below), beside},
         "",
         Describe({Highlighted(Paver(0, 0, 300, 600)), Highlighted(Paver(0, 600, 300, 300)), beside})},
        {"one highlighted", {Highlighted(top), below, beside}, SwapNotTwoText, {}},
        {"three highlighted",
         {Highlighted(top), Highlighted(below), Highlighted(beside)},
         SwapNotTwoText,
         {}},
        {"two of one row with different heights",
         {Highlighted(top), below, Highlighted(beside)},
         SwapNotAlignedText,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay(c.Laid);
        const std::vector<PaverRecord> before = Records();
        Mark();
        if (!c.Text.empty()) {
            ExpectBox(c.Text);
        }
        w.Commands.mnuPropertiesSwapPavers_Click();

        ExpectMessagesMet();
        if (c.Text.empty()) {
            EXPECT_EQ(Layout(G()), c.Expected);
            EXPECT_TRUE(Changed());
            EXPECT_EQ(Redraws(), 1);
        } else {
            EXPECT_EQ(Records(), before);
            EXPECT_FALSE(Changed());
            EXPECT_EQ(Redraws(), 0);
        }
        // A swap never works out the main buttons again, whether or not it succeeds.
        EXPECT_FALSE(ButtonsRefreshed());
        ExpectUndoRestores(before);
    }
    ExpectTitles();
}

// ---- the operations that give the event loop turns -----------------------------------------------------

// What the window looked like at the turns of a yielding command, and whether anything the user tried
// meanwhile got through.
struct Guard
{
    // Each flag builds up over the turns. The ones starting true must hold at every turn, and the
    // ones starting false flip if any turn sees the thing.
    int Turns = 0;
    bool AlwaysYielding = true;
    bool AnyMenu = false;
    bool UndoItem = false;
    bool MouseHandler = false;
    bool AnyButton = false;
    bool CloseKeptOpen = true;
    bool SomethingGotThrough = false;
};

// At every turn: look at the window, then try to close it, undo, open the Edit menu, and choose
// commands that would change or replace the layout.
std::function<void(int)> GuardAtEveryTurn(MainWindowWorld& w, Guard& seen)
{
    // Holds w and seen by reference, so the command must finish while both live. Each test clears
    // OnTurn straight after.
    return [&w, &seen](int) {
        ++seen.Turns;
        support::RecordingMainWindow& window = w.Window;
        seen.AlwaysYielding = seen.AlwaysYielding && w.Commands.IsYieldingOperationRunning();
        for (const MenuItem menu :
             {MenuItem::mnuFile, MenuItem::mnuEditRoot, MenuItem::mnuTools, MenuItem::mnuHelp}) {
            seen.AnyMenu = seen.AnyMenu || window.Menu(menu);
        }
        seen.MouseHandler = seen.MouseHandler || w.World.MouseHandler.IsMouseHandlerEnabled();
        for (const bool enabled : window.MainButtons()) {
            seen.AnyButton = seen.AnyButton || enabled;
        }

        // Takes a snapshot before the attempts so that any attempt's effect on the records, the
        // undo stack, the change flag, the dialogs or program exit shows below.
        const std::vector<PaverRecord> records = support::ReadRecords(w.World.TheSolution);
        const bool undoEmpty = w.World.CurrentProblem.isUndoEmpty();
        const bool changed = w.World.TheSolution.FlagHandler.IsDataChanged();
        const std::size_t boxes = w.Headless.Dialogs.Shown().size();
        const std::size_t fileDialogs = w.Headless.Dialogs.FileDialogsShown().size();

        // True from Form_Unload means the window stayed open. The flag therefore stays true only
        // if every close attempt was refused.
        seen.CloseKeptOpen = seen.CloseKeptOpen && w.Commands.Form_Unload();
        w.Commands.mnuEditRoot_Click();
        seen.UndoItem = seen.UndoItem || window.Menu(MenuItem::mnuEditUndo);
        w.Commands.mnuEditUndo_Click();
        w.Commands.mnuSave_Click();
        w.Commands.mnuOpen_Click();
        w.Commands.mnuExit_Click();
        w.Commands.mnuToolsHighlightAll_Click();
        w.Commands.mnuPropertiesDelete_Click();
        w.Commands.mnuInsertPaver_Click(0);
        w.Commands.mnuPropertiesReplace_Click();
        w.Commands.mnuToolsOverlapDeleteBack_Click();

        seen.SomethingGotThrough =
            seen.SomethingGotThrough || support::ReadRecords(w.World.TheSolution) != records ||
            w.World.CurrentProblem.isUndoEmpty() != undoEmpty ||
            w.World.TheSolution.FlagHandler.IsDataChanged() != changed ||
            w.Headless.Dialogs.Shown().size() != boxes ||
            w.Headless.Dialogs.FileDialogsShown().size() != fileDialogs || w.Window.EndProgramCalls != 0;
    };
}

void ExpectGuardHeld(const Guard& seen)
{
    EXPECT_GT(seen.Turns, 0);
    EXPECT_TRUE(seen.AlwaysYielding);
    EXPECT_FALSE(seen.AnyMenu) << "every menu, Edit included, is off";
    EXPECT_FALSE(seen.UndoItem);
    EXPECT_FALSE(seen.MouseHandler);
    EXPECT_FALSE(seen.AnyButton);
    EXPECT_TRUE(seen.CloseKeptOpen);
    EXPECT_FALSE(seen.SomethingGotThrough);
}

void ExpectWindowBackInUse(MainWindowWorld& w)
{
    // After a yielding command the window must be fully usable again. Busy-pointer starts must
    // equal stops, and no animation may be left playing.
    EXPECT_FALSE(w.Commands.IsYieldingOperationRunning());
    for (const MenuItem menu :
         {MenuItem::mnuFile, MenuItem::mnuEditRoot, MenuItem::mnuTools, MenuItem::mnuHelp}) {
        EXPECT_TRUE(w.Window.Menu(menu)) << support::RecordingMainWindow::Name(menu);
    }
    EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    EXPECT_FALSE(w.Player.Playing);
}

// Six by six stones of 300 mm with the 2 x 2 block in the middle highlighted.
std::vector<PaverRecord> TiledWithBlockHighlighted()
{
    // Thirty-six 300 mm stones. Columns and rows 2 and 3 form the highlighted block from 600 to
    // 1200 each way.
    std::vector<PaverRecord> records;
    for (int32_t row = 0; row < 6; ++row) {
        for (int32_t column = 0; column < 6; ++column) {
            const PaverRecord r = Paver(column * 300, row * 300, 300, 300);
            const bool inBlock = column >= 2 && column <= 3 && row >= 2 && row <= 3;
            records.push_back(inBlock ? Highlighted(r) : r);
        }
    }
    return records;
}

TEST_F(LayoutPopupCommandsTest, ReplaceFillsTheHighlightedGroundAgainWhileTheWholeWindowWaits)
{
    const std::vector<PaverRecord> laid = TiledWithBlockHighlighted();
    Lay(laid);
    RefreshButtons();
    const std::vector<PaverRecord> before = Records();
    Guard seen;
    bool animating = false;
    // The guard runs at every turn, and the wrapper also notes whether the animation played at any
    // turn.
    w.Headless.Events.OnTurn = [&, guard = GuardAtEveryTurn(w, seen)](int turn) {
        animating = animating || w.Player.Playing;
        guard(turn);
    };
    // Answering Yes accepts the replacement layout.
    w.Headless.Dialogs.Expect(SolutionOkText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    Mark();
    w.Commands.mnuPropertiesReplace_Click();
    w.Headless.Events.OnTurn = nullptr;

    ExpectMessagesMet();
    ExpectGuardHeld(seen);
    EXPECT_TRUE(animating);
    ExpectWindowBackInUse(w);

    // The stones round the block stay; new highlighted pavers cover its 600 mm square.
    std::size_t kept = 0;
    int32_t newArea = 0;
    for (const PaverRecord& r : Records()) {
        // Skips records whose DeleState is not 1. Among the rest, highlighted ones are the new
        // pavers and the others are kept stones.
        if (r.DeleState != 1) {
            continue;
        }
        if (r.DispState == 1) {
            EXPECT_GE(r.X, 600);
            EXPECT_GE(r.Y, 600);
            EXPECT_LE(r.X + r.Width, 1200);
            EXPECT_LE(r.Y + r.Height, 1200);
            newArea += r.Width * r.Height;
        } else {
            ++kept;
        }
    }
    EXPECT_EQ(newArea, 600 * 600);
    // 36 stones less the 4 of the block.
    EXPECT_EQ(kept, 32U);
    EXPECT_TRUE(Changed());
    EXPECT_GE(Redraws(), 1);
    EXPECT_TRUE(ButtonsRefreshed());
    ExpectUndoRestores(before);
}

TEST_F(LayoutPopupCommandsTest, ReplaceWithNothingHighlightedSaysSoAndLeavesTheWindowInUse)
{
    Lay({A, B, C, D, E});
    RefreshButtons();
    const std::vector<PaverRecord> before = Records();
    // With nothing to replace, the box comes before any undo step or busy state.
    ExpectBox("You haven't highlighted any pavers to replace?");
    w.Commands.mnuPropertiesReplace_Click();

    ExpectMessagesMet();
    EXPECT_EQ(Records(), before);
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
    ExpectWindowBackInUse(w);
}

// ---- Tools --------------------------------------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, HighlightAllHighlightsEveryPaverWithoutAnUndoStep)
{
    // Highlighting every paver redraws once but is neither a change nor an undo step.
    Lay({A, Highlighted(B), C, D, E});
    Mark();
    w.Commands.mnuToolsHighlightAll_Click();

    EXPECT_EQ(Layout(G()),
              Describe({Highlighted(A), Highlighted(B), Highlighted(C), Highlighted(D), Highlighted(E)}));
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
    EXPECT_EQ(Redraws(), 1);
    ExpectNoMessages();
}

// A and its neighbour half over it; E alone.
const PaverRecord OverA = Paver(150, 0, 300, 300);

// Running the overlap highlight first clears every highlight, E's included. It then marks each
// paver of each overlapping pair. It counts as a change only when it finds an overlap, and it
// takes an undo step either way.
TEST_F(LayoutPopupCommandsTest, TheOverlapHighlightMarksExactlyTheOverlappingPavers)
{
    struct Case
    {
        const char* Name;
        std::vector<PaverRecord> Laid;
        std::string Text;
        std::set<std::string> Expected;
        bool Changes;
    };
    const std::vector<Case> cases = {
        {"one overlapping pair",
         {A, OverA, Highlighted(E)},
         OverlapsHighlightedText,
         Describe({Highlighted(A), Highlighted(OverA), E}),
         true},
        {"none", {A, B, Highlighted(E)}, NoOverlapsText, Describe({A, B, E}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay(c.Laid);
        RefreshButtons();
        const std::vector<PaverRecord> before = Records();
        ExpectBox(c.Text);
        w.Commands.mnuToolsOverlapHighlight_Click();

        ExpectMessagesMet();
        EXPECT_EQ(Layout(G()), c.Expected);
        EXPECT_EQ(Changed(), c.Changes);
        ExpectWindowBackInUse(w);
        ExpectUndoRestores(before);
    }
    ExpectTitles();
}

TEST_F(LayoutPopupCommandsTest, TheOverlapRemovalsDeleteTheBackOrTheFrontPaverOfEachPairAndCountThem)
{
    // Two overlapping pairs, the later paver of each in front.
    const PaverRecord OverE = Paver(1650, 1650, 300, 300);
    struct Case
    {
        const char* Name;
        std::function<void(MainWindowCommands&)> Command;
        std::vector<PaverRecord> Laid;
        std::string Text;
        std::set<std::string> Expected;
    };
    const auto back = [](MainWindowCommands& c) { c.mnuToolsOverlapDeleteBack_Click(); };
    const auto front = [](MainWindowCommands& c) { c.mnuToolsOverlapDeleteFront_Click(); };
    // The back removal deletes the earlier paver of each pair (A and E). The front removal deletes
    // the later one (OverA and OverE). With no overlaps both only say so.
    const std::vector<Case> cases = {
        {"at the back",
         back,
         {A, OverA, C, E, OverE},
         "A total of 2 paver(s) were found behind other pavers, and deleted",
         Describe({OverA, C, OverE})},
        {"in front",
         front,
         {A, OverA, C, E, OverE},
         "A total of 2 paver(s) were found in front of other pavers, and deleted",
         Describe({A, C, E})},
        {"none at the back", back, {A, B, C, E}, NoneDeletedText, Describe({A, B, C, E})},
        {"none in front", front, {A, B, C, E}, NoneDeletedText, Describe({A, B, C, E})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay(c.Laid);
        RefreshButtons();
        const std::vector<PaverRecord> before = Records();
        // A change is expected only when the removal leaves something different from what was
        // laid.
        const bool deletes = Layout(G()) != c.Expected;
        Guard seen;
        w.Headless.Events.OnTurn = GuardAtEveryTurn(w, seen);
        ExpectBox(c.Text);
        c.Command(w.Commands);
        w.Headless.Events.OnTurn = nullptr;

        ExpectMessagesMet();
        ExpectGuardHeld(seen);
        ExpectWindowBackInUse(w);
        EXPECT_EQ(Layout(G()), c.Expected);
        EXPECT_EQ(Changed(), deletes);
        ExpectUndoRestores(before);
    }
    ExpectTitles();
}

// ---- the switches the menu keeps hidden ---------------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, ThePerimeterDisplaySwitchTurnsItsTickAndThePaverDisplayTogether)
{
    // Starts off. Each click flips the tick and the colour table's perimeter display together, and
    // redraws once. No undo step or change follows.
    ASSERT_FALSE(w.Window.IsMenuChecked(MenuItem::mnuOptionPerimeterShow));
    ASSERT_FALSE(G().PaverColour.DoWeShowPerimeterPavers());
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        Mark();
        w.Commands.mnuOptionPerimeterShow_Click();
        EXPECT_EQ(w.Window.IsMenuChecked(MenuItem::mnuOptionPerimeterShow), on);
        EXPECT_EQ(G().PaverColour.DoWeShowPerimeterPavers(), on);
        EXPECT_EQ(Redraws(), 1);
    }
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
}

// Each click flips the tick and the mode, but nothing is redrawn.
TEST_F(LayoutPopupCommandsTest, TheThinClientSwitchTurnsItsTickAndTheModeWithoutDrawing)
{
    ASSERT_FALSE(w.Window.IsMenuChecked(MenuItem::mnuToolsUseThinClientMode));
    ASSERT_FALSE(G().ThinClientMode);
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        Mark();
        w.Commands.mnuToolsUseThinClientMode_Click();
        EXPECT_EQ(w.Window.IsMenuChecked(MenuItem::mnuToolsUseThinClientMode), on);
        EXPECT_EQ(G().ThinClientMode, on);
        EXPECT_EQ(Redraws(), 0);
    }
    EXPECT_FALSE(Changed());
}

// ---- the deselected-area popup and the headers -----------------------------------------------------------

TEST_F(LayoutPopupCommandsTest, ShowingTheDeselectedAreaAlsoShowsTheGridAndHidingItLeavesTheGrid)
{
    struct Case
    {
        bool Shown;
        bool Grid;
        bool ShownAfter;
        bool GridAfter;
    };
    // Showing the deselected area always turns the grid on as well. Hiding it leaves the grid as
    // it was.
    const std::vector<Case> cases = {
        {false, false, true, true},
        {false, true, true, true},
        {true, true, false, true},
        {true, false, false, false},
    };
    ClassPaverColour& colours = G().PaverColour;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("shown ") + (c.Shown ? "yes" : "no") + ", grid " + (c.Grid ? "yes" : "no"));
        colours.SetShowUserDefinedPerimeterPavers(c.Shown);
        colours.SetShowPerimeterGridLines(c.Grid);
        Mark();
        w.Commands.mnuHideUserDefPerimeterHide_Click();
        EXPECT_EQ(colours.DoWeShowUserDefinedPerimeterPavers(), c.ShownAfter);
        EXPECT_EQ(colours.DoWeShowPerimeterGridLines(), c.GridAfter);
        EXPECT_EQ(Redraws(), 1);
    }
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
}

TEST_F(LayoutPopupCommandsTest, TheGridSwitchTurnsTheGridAloneAndRedraws)
{
    ClassPaverColour& colours = G().PaverColour;
    // The grid starts on, so within each pass the first click hides it and the second shows it.
    // The deselected area's setting never moves.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        colours.SetShowUserDefinedPerimeterPavers(shown);
        colours.SetShowPerimeterGridLines(true);
        for (const bool gridAfter : {false, true}) {
            Mark();
            w.Commands.mnuHideUserDefPerimeterHideGrid_Click();
            EXPECT_EQ(colours.DoWeShowPerimeterGridLines(), gridAfter);
            EXPECT_EQ(colours.DoWeShowUserDefinedPerimeterPavers(), shown);
            EXPECT_EQ(Redraws(), 1);
        }
    }
}

TEST_F(LayoutPopupCommandsTest, TheHeaderItemsClearTheHighlightsWithoutDrawing)
{
    struct Case
    {
        const char* Name;
        std::function<void(MainWindowCommands&)> Command;
    };
    // Both header items clear every highlight without drawing, without an undo step and without a
    // change flag.
    const std::vector<Case> cases = {
        {"paver popup", [](MainWindowCommands& c) { c.mnuPropertiesHeader_Click(); }},
        {"deselected-area popup", [](MainWindowCommands& c) { c.mnuHideUserDefPerimeterHeader_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lay({Highlighted(A), B, Highlighted(C), D, E});
        Mark();
        c.Command(w.Commands);
        EXPECT_EQ(Layout(G()), Describe({A, B, C, D, E}));
        EXPECT_EQ(Redraws(), 0);
        EXPECT_FALSE(UndoPushed());
        EXPECT_FALSE(Changed());
        ExpectNoMessages();
    }
}

// ---- the export ------------------------------------------------------------------------------------------

// The export goes to the user's home folder, here a scratch one.
class HollvaneExportTest : public LayoutPopupCommandsTest
{
protected:
    void SetUp() override
    {
        // The base setup must run first, because Home is built from the world it creates.
        LayoutPopupCommandsTest::SetUp();
        std::filesystem::create_directories(Home);
        w.Headless.TheFiles.Home = Home.string();
    }

    // The export's output file in the scratch home.
    bool Exported() const { return std::filesystem::exists(Home / "RND_QRNL.DAT"); }
    // The busy state was never entered.
    bool NeverBusy() const
    {
        // The two signs of the busy state: a busy pointer started and the File menu disabled.
        return w.Pointer.Starts == 0 &&
               std::find(w.Window.Log.begin(), w.Window.Log.end(), "disable mnuFile") == w.Window.Log.end();
    }

    // Built from the program's path during construction, before SetUp creates the folder.
    std::filesystem::path Home = w.Program.Path() / "home";
};

TEST_F(HollvaneExportTest, APatioOver11MetresEitherWayIsRefusedBeforeAnythingElse)
{
    struct Case
    {
        int32_t Width;
        int32_t Height;
        bool Refused;
    };
    // 11000 mm each way is still accepted. One millimetre more either way is refused.
    const std::vector<Case> cases = {
        {11000, 11000, false},
        {11001, 11000, true},
        {11000, 11001, true},
        {20000, 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        // Overlapping pavers too: the size is checked first.
        Lay({A, OverA, E});
        ASSERT_TRUE(G().CurrentProblem.SetStoredDimensions(c.Width, c.Height));
        // Reset so that NeverBusy judges this case alone.
        w.Pointer.Starts = 0;
        w.Pointer.Stops = 0;
        Mark();
        ExpectBox(c.Refused ? ExportTooLargeText : ExportOverlapsText, MessageIcon::Critical);
        w.Commands.mnuExportToHollvane_Click();

        ExpectMessagesMet();
        EXPECT_FALSE(Exported());
        EXPECT_EQ(NeverBusy(), c.Refused);
        EXPECT_EQ(Layout(G()),
                  c.Refused ? Describe({A, OverA, E}) : Describe({Highlighted(A), Highlighted(OverA), E}));
    }
    EXPECT_FALSE(UndoPushed());
    EXPECT_FALSE(Changed());
    ExpectTitles();
}

TEST_F(HollvaneExportTest, AnExportWithOverlappingPaversLeavesThemHighlightedAndTheWindowInUse)
{
    Lay({A, OverA, Highlighted(E)});
    RefreshButtons();
    ExpectBox(ExportOverlapsText, MessageIcon::Critical);
    w.Commands.mnuExportToHollvane_Click();

    ExpectMessagesMet();
    EXPECT_FALSE(Exported());
    EXPECT_EQ(Layout(G()), Describe({Highlighted(A), Highlighted(OverA), E}));
    // The overlap check runs after the busy state is entered, so the pointer has started at least
    // once.
    EXPECT_GE(w.Pointer.Starts, 1);
    ExpectWindowBackInUse(w);
}

TEST_F(HollvaneExportTest, TheExportRemindsToSaveOnlyWhenThereAreUnsavedChangesAndLeavesThemAsTheyWere)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "unsaved changes" : "saved");
        // Removed first, so Exported reflects only this pass.
        std::filesystem::remove(Home / "RND_QRNL.DAT");
        Lay({A, B, C, D, E});
        RefreshButtons();
        if (changed) {
            G().TheSolution.FlagHandler.ChangedSolution();
        }
        ExpectBox(changed ? ExportedUnsavedText : ExportedText);
        w.Commands.mnuExportToHollvane_Click();

        ExpectMessagesMet();
        EXPECT_TRUE(Exported());
        // The export leaves the change flag as it found it, so the reminder to save stays valid.
        EXPECT_EQ(Changed(), changed);
        EXPECT_FALSE(UndoPushed());
        ExpectWindowBackInUse(w);
    }
    ExpectTitles();
}

TEST_F(HollvaneExportTest, AnExportThatCannotBeWrittenSaysSo)
{
    // Pointed at a folder that does not exist. The write fails, and the folder is not created.
    w.Headless.TheFiles.Home = (Home / "gone").string();
    Lay({A, B, C, D, E});
    RefreshButtons();
    ExpectBox(ExportFailedText, MessageIcon::Critical);
    w.Commands.mnuExportToHollvane_Click();

    ExpectMessagesMet();
    EXPECT_FALSE(std::filesystem::exists(Home / "gone"));
    EXPECT_FALSE(Changed());
    ExpectWindowBackInUse(w);
}

} // namespace
