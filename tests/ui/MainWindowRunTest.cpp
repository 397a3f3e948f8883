// Run as the user drives it from the main window: the questions before it, the progress window,
// the layout it leaves, the messages after it, Stop in the middle and Undo afterwards.

#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::MainWindowWorld;

// This is the one message a completed Run shows.
const std::string AdviceText = "We now advise you to edit your patio to improve it - see Help for details";
// This question comes before a Run that would replace a layout with field pavers; only Yes lets
// the Run go on.
const std::string OverwriteText = "This will overwrite the current patio. Are you sure?";

// Essolt 300 x 300 alone on 3.1 m: a grid of 10 x 10 cells filled by 100 pavers in four sections,
// after which the advice is given.
class MainWindowRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with a new Essolt design and no layout. TakeShownTexts clears whatever
        // setup showed.
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        w.TakeShownTexts();
    }

    // Only the advice is queued here. A caller whose Run will ask the overwrite question must
    // queue that answer first.
    void RunToTheAdvice()
    {
        w.Headless.Dialogs.Expect(AdviceText, MessageIcon::Information, MessageButtons::OK,
                                  MessageAnswer::OK);
        w.Commands.cmdButtonRun_Click();
    }

    bool AllMenusEnabled() const
    {
        return w.Window.Menu(MenuItem::mnuFile) && w.Window.Menu(MenuItem::mnuEditRoot) &&
               w.Window.Menu(MenuItem::mnuTools) && w.Window.Menu(MenuItem::mnuHelp);
    }

    MainWindowWorld w;
};

TEST_F(MainWindowRunTest, ACompletedRunLeavesASolvedChangedLayoutAndGivesTheAdvice)
{
    // The changed flag is cleared first, so IsDataChanged afterwards proves that the Run itself
    // set it.
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    RunToTheAdvice();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    // Exactly one box is shown, the advice; a new design with no layout gets no overwrite
    // question.
    EXPECT_EQ(w.Headless.Dialogs.Shown().size(), 1U);
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateSolved);
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
    EXPECT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.FillWindow.Log, (std::vector<std::string>{"ShowBesideMainWindow 50 800", "Hide"}));
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(AllMenusEnabled());
    EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
    EXPECT_FALSE(w.Commands.IsYieldingOperationRunning());
    EXPECT_FALSE(w.World.CurrentProblem.isUndoEmpty());
    // The panel counts the layout.
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x100");
    // The width estimate, 3.07m, comes from the pavers laid. The same design shows 3.18m from the
    // grid alone before any layout.
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateWidthValue), "3.07m wide");
}

// A Run of a small design ends before the event loop is due a turn: nothing of the busy state reaches
// the window (no button or menu off and on again, no hourglass, no progress window), yet the buttons
// end as the solved layout wants them.
TEST_F(MainWindowRunTest, ARunThatEndsBeforeTheLoopTurnsNeverShowsTheBusyStateOrTheProgressWindow)
{
    // With TurnsDue false the fill may ask for turns but never gets one. The window log is cleared
    // so that only this Run's entries are checked.
    w.Headless.Events.TurnsDue = false;
    w.Window.Log.clear();
    const int asksBefore = w.Headless.Events.Asks;
    const int pointerStarts = w.Pointer.Starts;
    RunToTheAdvice();

    EXPECT_GT(w.Headless.Events.Asks, asksBefore) << "the fill asked for turns";
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateSolved);
    for (const std::string& entry : w.Window.Log) {
        // rfind with position 0 returns 0 only when the entry starts with "disable ", so no entry
        // may begin that way.
        EXPECT_NE(entry.rfind("disable ", 0), 0U) << entry;
    }
    EXPECT_EQ(w.Pointer.Starts, pointerStarts);
    EXPECT_EQ(w.FillWindow.TimesOnScreen, 0);
    // The progress window is still asked to show and hide, yet TimesOnScreen stays 0 because the
    // Run ended before it reached the screen.
    EXPECT_EQ(w.FillWindow.Log, (std::vector<std::string>{"ShowBesideMainWindow 50 800", "Hide"}));
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(AllMenusEnabled());
    EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
    EXPECT_FALSE(w.Commands.IsYieldingOperationRunning());

    // The next Run that does give the loop turns is busy from the first of them, with its progress
    // window on the screen, and leaves the busy state as it entered it.
    w.Headless.Events.TurnsDue = true;
    struct AtTheFirstTurn
    {
        bool EditMenu = true;
        bool MouseEnabled = true;
        bool OnScreen = false;
        int PointerStarts = 0;
        std::vector<bool> Buttons;
    } seen;
    // firstTurn is the turn after the last one counted so far. OnTurn takes its snapshot there,
    // the first moment the loop runs during this Run.
    const int firstTurn = w.Headless.Events.Turns + 1;
    w.Headless.Events.OnTurn = [&](int turn) {
        if (turn == firstTurn) {
            seen = {w.Window.Menu(MenuItem::mnuEditRoot), w.World.MouseHandler.IsMouseHandlerEnabled(),
                    w.FillWindow.OnScreen, w.Pointer.Starts, w.Window.MainButtons()};
        }
    };
    // The first Run left field pavers, so this Run asks the overwrite question, and Yes is queued
    // before the advice.
    w.Headless.Dialogs.Expect(OverwriteText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    RunToTheAdvice();
    w.Headless.Events.OnTurn = nullptr;
    EXPECT_FALSE(seen.EditMenu);
    EXPECT_FALSE(seen.MouseEnabled);
    EXPECT_TRUE(seen.OnScreen);
    // By the first turn the pointer has been started exactly once more, and it is stopped again by
    // the end of the Run.
    EXPECT_EQ(seen.PointerStarts, pointerStarts + 1);
    EXPECT_EQ(seen.Buttons, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(w.FillWindow.TimesOnScreen, 1);
    EXPECT_FALSE(w.FillWindow.OnScreen);
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(AllMenusEnabled());
}

TEST(MainWindowRunFrames, DuringARunThePanelFollowsOnlyTheFramesItShowsAndEndsWithTheFinalCounts)
{
    // How often the panel was written during a Run, with every frame due and with none.
    std::vector<int> writes;
    // Each pass builds a new world, so the two write counts begin from the same state. The first
    // pass has every panel frame due, the second none.
    for (const bool due : {true, false}) {
        MainWindowWorld w;
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        w.Panel.FramesDue = due;
        const int before = w.Panel.Writes;
        w.Headless.Dialogs.Expect(AdviceText, MessageIcon::Information, MessageButtons::OK,
                                  MessageAnswer::OK);
        w.Commands.cmdButtonRun_Click();
        writes.push_back(w.Panel.Writes - before);
        EXPECT_GE(w.Panel.FramesAsked, 4) << "asked after each of the four sections";
        // Either way the panel ends with the final counts.
        ASSERT_FALSE(w.Panel.Pavers.empty());
        EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x100");
    }
    // With no frames due the panel is written fewer times, yet both passes end with the same final
    // caption.
    EXPECT_LT(writes[1], writes[0]);
}

TEST_F(MainWindowRunTest, TheStatusPanelAfterANewDesignShowsTheGridButNoCounts)
{
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusFamily), "Essolt");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusPatioSizeWidth), "3.10m wide");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusPatioSizeHeight), "3.10m long");
    // The first paver shows a count of zero, while the second has no count and is disabled.
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x0");
    EXPECT_EQ(w.Panel.Pavers[1].Caption, "300x450");
    EXPECT_FALSE(w.Panel.Pavers[1].Enabled);
    // From the grid alone until there is a layout.
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateWidthValue), "3.18m wide");
    // The third main button is off until a layout exists. It is the one that comes back on with
    // the layout in the Stop and Undo test below.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(MainWindowRunTest, WithoutADefinitionRunSaysSoAndChangesNothing)
{
    // A separate world is used so that no design is ever made. The fixture's own w is still set up
    // but takes no part here.
    MainWindowWorld bare;
    bare.Commands.Form_Load();
    bare.Headless.Dialogs.Expect("There is no currently defined problem?", MessageIcon::Exclamation,
                                 MessageButtons::OK, MessageAnswer::OK);
    bare.Commands.cmdButtonRun_Click();

    EXPECT_TRUE(bare.Headless.Dialogs.AllMet())
        << ::testing::PrintToString(bare.Headless.Dialogs.Mismatches());
    // The Run returns at the message: nothing is added to undo, no progress window appears and the
    // busy pointer never starts.
    EXPECT_TRUE(bare.World.CurrentProblem.isUndoEmpty());
    EXPECT_TRUE(bare.FillWindow.Log.empty());
    EXPECT_EQ(bare.Pointer.Starts, 0);
}

TEST_F(MainWindowRunTest, OnlyYesToTheOverwriteQuestionReplacesTheLayout)
{
    RunToTheAdvice();
    const std::vector<support::Block> before = support::ReadLayout(w.World.TheSolution);
    w.FillWindow.Log.clear();

    // No and Cancel are tried in turn on the same layout. Each must leave it as read before and
    // never show the progress window.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        w.Headless.Dialogs.Expect(OverwriteText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  answer);
        w.Commands.cmdButtonRun_Click();
        EXPECT_EQ(support::ReadLayout(w.World.TheSolution), before);
        EXPECT_TRUE(w.FillWindow.Log.empty());
    }

    w.Headless.Dialogs.Expect(OverwriteText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    RunToTheAdvice();
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    // Yes lets the Run go through: the progress window is shown and hidden once, and the layout is
    // laid afresh with 100 pavers.
    EXPECT_EQ(w.FillWindow.Log.size(), 2U);
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
}

TEST_F(MainWindowRunTest, ALayoutWithoutFieldPaversIsOverwrittenWithoutAQuestion)
{
    // The state is Solved but no paver is laid. Since there are no field pavers, only the advice
    // is queued and no overwrite answer.
    w.World.TheSolution.setState(SolutionStateSolved);
    RunToTheAdvice();
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
}

TEST_F(MainWindowRunTest, TheProgressWindowGoesWhereTheUserLeftItOnlyWhenBothCoordinatesAreSet)
{
    struct Case
    {
        double Left;
        double Top;
        std::string Shown;
    };
    // Only the first case sets both coordinates to nonzero values; a zero in either one falls back
    // to placing the window beside the main window.
    const std::vector<Case> cases = {
        {3000, 2000, "ShowAt 3000 2000"},
        {0, 2000, "ShowBesideMainWindow 50 800"},
        {3000, 0, "ShowBesideMainWindow 50 800"},
        {0, 0, "ShowBesideMainWindow 50 800"},
    };
    for (const Case& c : cases) {
        // NewSolution empties the layout before each Run so that no overwrite question is asked.
        // WriteCentreFillWindowCoords takes Top before Left, the opposite of the order of the Case
        // fields.
        w.World.TheSolution.NewSolution();
        w.World.TheSolution.WriteCentreFillWindowCoords(c.Top, c.Left);
        w.FillWindow.Log.clear();
        RunToTheAdvice();
        ASSERT_FALSE(w.FillWindow.Log.empty());
        EXPECT_EQ(w.FillWindow.Log.front(), c.Shown) << c.Left << ", " << c.Top;
    }
}

TEST_F(MainWindowRunTest, AThinClientSeesOnlyWorkingInTheProgressWindow)
{
    w.World.ThinClientMode = true;
    RunToTheAdvice();
    // In thin-client mode the progress window clears its paver display and shows a single message
    // instead of progress, and the layout still comes out whole.
    EXPECT_EQ(w.FillWindow.Log, (std::vector<std::string>{"ShowBesideMainWindow 50 800", "ClearPaverDisplay",
                                                          "Message Working...", "Hide"}));
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
}

TEST_F(MainWindowRunTest, StopEndsWithAnEmptyLayoutSilentlyAndUndoBringsBackTheLayoutBefore)
{
    RunToTheAdvice();
    const std::vector<support::Block> before = support::ReadLayout(w.World.TheSolution);
    // The layout is marked saved, so the unchanged state after Stop is known to come from the stop
    // itself.
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    w.TakeShownTexts();
    w.FillWindow.Log.clear();

    // While the fill yields: no menu, no close, no undo; then the user presses Stop.
    struct DuringTheRun
    {
        bool Yielding = false;
        bool EditMenu = true;
        bool FileMenu = true;
        bool CloseCancelled = false;
        bool MouseEnabled = true;
        std::vector<bool> Buttons;
    } seen;
    std::size_t boxesBefore = 0;
    // The snapshot is taken on the thirtieth turn of this Run, well inside the fill.
    const int stopAt = w.Headless.Events.Turns + 30;
    w.Headless.Events.OnTurn = [&](int turn) {
        if (turn != stopAt) {
            return;
        }
        seen.Yielding = w.Commands.IsYieldingOperationRunning();
        seen.EditMenu = w.Window.Menu(MenuItem::mnuEditRoot);
        seen.FileMenu = w.Window.Menu(MenuItem::mnuFile);
        seen.MouseEnabled = w.World.MouseHandler.IsMouseHandlerEnabled();
        seen.Buttons = w.Window.MainButtons();
        boxesBefore = w.Headless.Dialogs.Shown().size();
        // A true return from Form_Unload means the close was refused. Undo and Exit come right
        // after it, while the fill is still yielding.
        seen.CloseCancelled = w.Commands.Form_Unload();
        w.Commands.mnuEditUndo_Click();
        w.Commands.mnuExit_Click();
        // Setting the stop flag ends the Run. Afterwards the flag reads false again, so the next
        // Run starts unstopped.
        w.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
    };
    w.Headless.Dialogs.Expect(OverwriteText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    w.Commands.cmdButtonRun_Click();
    w.Headless.Events.OnTurn = nullptr;

    EXPECT_TRUE(seen.Yielding);
    EXPECT_FALSE(seen.EditMenu);
    EXPECT_FALSE(seen.FileMenu);
    EXPECT_FALSE(seen.MouseEnabled);
    EXPECT_EQ(seen.Buttons, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(seen.CloseCancelled);
    EXPECT_EQ(w.Headless.Dialogs.Shown().size(), boxesBefore) << "the close and Exit asked nothing";
    EXPECT_EQ(w.Window.EndProgramCalls, 0);

    // Stopped: empty, unsolved, unchanged, silent.
    EXPECT_EQ(w.TakeShownTexts(), (std::vector<std::string>{OverwriteText}));
    EXPECT_EQ(w.World.TheSolution.GetPaverCount(), 0);
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateEmpty);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.GetAsyncStopFlagState());
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.FillWindow.Log, (std::vector<std::string>{"ShowBesideMainWindow 50 800", "Hide"}));
    // The layout is empty, so the third button goes off again as it was for a new design.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(AllMenusEnabled());
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);

    // Undo: the layout from before the Run, marked changed, and Print can be pressed again.
    w.Commands.mnuEditUndo_Click();
    EXPECT_EQ(support::ReadLayout(w.World.TheSolution), before);
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateSolved);
    EXPECT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x100");
}

// The layout stays unsolved until a Run's last section is in; a resize in between must still show
// the sections laid so far, not just the grid.
TEST(MainWindowRunResize, AResizeDuringARunRedrawsTheSectionsLaidSoFar)
{
    struct Case
    {
        bool ThinClient;
        int SectionsLaid; // the resize comes at the first turn after this many of the four
    };
    // There are four sections of 25 pavers each, 100 in all, so the resize is caught once the
    // pavers laid reach 25, 75 or 50.
    const std::vector<Case> cases = {{false, 1}, {false, 3}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "thin client " << c.ThinClient << ", " << c.SectionsLaid << " sections laid");
        MainWindowWorld w;
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        w.World.ThinClientMode = c.ThinClient;
        const platform::Colour paverColour = w.World.PaverColour.GetNormalPaverColor(FamilyEssolt);

        int laid = -1;
        std::ptrdiff_t drawn = -1;
        w.Headless.Events.OnTurn = [&](int) {
            // The laid guard makes the resize happen only once, at the first turn where the count
            // matches.
            if (laid >= 0 || w.World.TheSolution.GetPaverCount() != 25 * c.SectionsLaid) {
                return;
            }
            laid = w.World.TheSolution.GetPaverCount();
            w.Headless.Surface.Calls.clear();
            w.Commands.Form_Resize();
            const std::vector<platform::headless::DrawCall>& calls = w.Headless.Surface.Calls;
            // Only boxes filled with the normal paver colour are counted, so the grid and any
            // other figures are left out of the comparison.
            drawn = std::count_if(calls.begin(), calls.end(), [&](const platform::headless::DrawCall& call) {
                return call.Kind == platform::headless::Figure::Box && call.State.FillColour == paverColour;
            });
        };
        w.Headless.Dialogs.Expect(AdviceText, MessageIcon::Information, MessageButtons::OK,
                                  MessageAnswer::OK);
        w.Commands.cmdButtonRun_Click();
        w.Headless.Events.OnTurn = nullptr;

        EXPECT_EQ(laid, 25 * c.SectionsLaid);
        EXPECT_EQ(drawn, laid) << "every paver laid so far is drawn again";
        // The Run itself goes on to the end.
        EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
        EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
    }
}

TEST_F(MainWindowRunTest, UndoWhileTheWizardIsOpenLeavesTheButtonsToTheWizard)
{
    RunToTheAdvice();
    w.Commands.cmdButtonNew_Click();
    // Undo runs while the New wizard is open. It must not turn the main buttons back on; that is
    // left for when the wizard closes or is cancelled.
    w.Commands.mnuEditUndo_Click();
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{false, false, false, false}));
    w.Commands.ProblemDefinitionCancelled();
    // Once the definition is cancelled, the buttons come back as for a design with no layout, with
    // the third one off.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
}

} // namespace
