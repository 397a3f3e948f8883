// New with the wizard's two ends, Print's refusals and a click on a size of the status panel.

#include "model/ClassBoundary.h"
#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::MainWindowWorld;

// Clicking New shows the wizard once and shuts the window around it until
// ProblemDefinitionCancelled ends it. The busy pointer's one start must be matched by one stop,
// and the cancel must hand nothing to CurrentProblem.
TEST(MainWindowButtonsTest, NewKeepsTheWindowBusyUntilTheWizardEnds)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    // Only the family is set, so the wizard's problem still reports undefined parameters after the
    // click.
    w.World.WizardProblem.SetFamily(FamilyEssolt);
    w.Commands.cmdButtonNew_Click();

    EXPECT_EQ(w.Wizard.Shown, 1);
    EXPECT_FALSE(w.World.WizardProblem.AllParametersDefinedOk());
    // All four main buttons, the File menu and the mouse handler are off while the wizard is up.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuFile));
    EXPECT_FALSE(w.World.MouseHandler.IsMouseHandlerEnabled());
    EXPECT_EQ(w.Pointer.Starts, 1);

    w.Commands.ProblemDefinitionCancelled();
    // After a cancel only the first button returns, as there is still no defined design to act on.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
    EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
    EXPECT_EQ(w.Pointer.Stops, 1);
    EXPECT_FALSE(w.World.CurrentProblem.AllParametersDefinedOk());
}

TEST(MainWindowButtonsTest, ANewDesignIsAnEmptyChangedGridWithNothingToUndo)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    // The data is marked saved first, so the changed flag seen afterwards can only come from
    // NewDesign.
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));

    EXPECT_EQ(w.World.ThePerimeter.getState(), 1);
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateEmpty);
    EXPECT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(w.World.CurrentProblem.isUndoEmpty());
    EXPECT_FALSE(w.World.FileHandler.IsThereAValidSaveFilename());
    // The third button stays off while the solution is empty. Every test here that reaches a
    // solved layout sees it on.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
    // Each busy-pointer start in making the design has its stop.
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
}

// A finished polygon cuts the new design down to its inside; an unfinished one cuts nothing. While
// the boundary fill gives the event loop turns, the window stays shut.
TEST(MainWindowButtonsTest, OnlyAFinishedPolygonCutsTheNewDesign)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // Read as centre 1500, 1500 with sides of 1500, this gives the 750 to 2250 mm square counted
    // below.
    w.World.ThePerimeter.Boundary.AddNewSquareBoundary(1500, 1500, 1500, 1500);
    ASSERT_EQ(w.World.ThePerimeter.Boundary.getPolyBoundaryState(), BoundaryFinished);

    // Each field folds every event-loop turn into one verdict. Yielding and CloseCancelled start
    // true and stay true only if every turn agrees. EditMenu and AnyButton start false and turn
    // true if any turn sees them on.
    struct Seen
    {
        int Turns = 0;
        bool Yielding = true;
        bool CloseCancelled = true;
        bool EditMenu = false;
        bool AnyButton = false;
    } seen;
    w.Headless.Events.OnTurn = [&](int) {
        ++seen.Turns;
        seen.Yielding = seen.Yielding && w.Commands.IsYieldingOperationRunning();
        // Form_Unload returns true when the window stays, so a close tried on every turn of the
        // fill must be refused.
        seen.CloseCancelled = seen.CloseCancelled && w.Commands.Form_Unload();
        seen.EditMenu = seen.EditMenu || w.Window.Menu(MenuItem::mnuEditRoot);
        for (const bool enabled : w.Window.MainButtons()) {
            seen.AnyButton = seen.AnyButton || enabled;
        }
    };
    // The data is marked changed, so the close attempts inside the hook meet an unsaved design.
    w.World.TheSolution.FlagHandler.ChangedSolution();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // The hook is removed so that later work counts no turns against this check.
    w.Headless.Events.OnTurn = nullptr;

    EXPECT_GT(seen.Turns, 0);
    EXPECT_TRUE(seen.Yielding);
    EXPECT_TRUE(seen.CloseCancelled);
    EXPECT_FALSE(seen.EditMenu);
    EXPECT_FALSE(seen.AnyButton);
    EXPECT_EQ(w.Window.EndProgramCalls, 0);
    // The square from 750 to 2250 mm keeps the 6 x 6 cells on and inside its line.
    EXPECT_EQ(support::ExcludedCells(w.World), 100 - 36);
    // The cut is part of making the design, so it leaves no undo step.
    EXPECT_TRUE(w.World.CurrentProblem.isUndoEmpty());
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuEditRoot));

    // An open line of three vertices has no inside.
    std::string error;
    // The error out-parameter collects any message from WriteVertice; this test does not read it.
    ClassBoundary& boundary = w.World.ThePerimeter.Boundary;
    boundary.DeletePolyBoundary();
    boundary.WriteVertice(600, 600, error);
    boundary.WriteVertice(2400, 600, error);
    boundary.WriteVertice(1500, 2400, error);
    // The state is forced by hand, so the result rests on BoundaryIncomplete, not on where the
    // three points lie.
    boundary.setPolyBoundaryState(BoundaryIncomplete);
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // With no finished polygon, no cell of the 100 is excluded.
    EXPECT_EQ(support::ExcludedCells(w.World), 0);
}

TEST(MainWindowButtonsTest, PrintRefusesWhatCannotBePrinted)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    const std::string nothing = "There is nothing to print.";

    // Each Expect queues one message the next command must show, with its icon, buttons and
    // scripted answer.
    w.Headless.Dialogs.Expect(nothing, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    w.Commands.cmdButtonPrint_Click();

    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // A layout holding only a perimeter paver still counts as nothing to print.
    w.World.TheSolution.AddNewPerimeterPaver(0, 0, 300, 300);
    w.World.TheSolution.setState(SolutionStateSolved);
    w.Headless.Dialogs.Expect(nothing, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    // The menu item refuses exactly as the button does.
    w.Commands.mnuPrint_Click();
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);

    w.World.TheSolution.NewSolution();
    w.World.TheSolution.AddNewPaver(0, 0, 300, 300);
    // The pavers at x 0 and x 150, each 300 wide, overlap from 150 to 300 mm. The one at 900, 900
    // touches neither, so two pavers end up highlighted.
    w.World.TheSolution.AddNewPaver(150, 0, 300, 300);
    w.World.TheSolution.AddNewPaver(900, 900, 300, 300);
    w.World.TheSolution.setState(SolutionStateSolved);
    w.Headless.Dialogs.Expect("There are overlapping pavers (highlighted) in this patio. In order to\r\n"
                              "provide an accurate count of how many pavers you need, all overlapping\r\n"
                              "pavers must be removed before the patio can be printed.",
                              MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    w.Commands.cmdButtonPrint_Click();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    // The overlapping pair stays highlighted for the user to find.
    EXPECT_EQ(w.World.TheSolution.CountAllHighlightedPavers(), 2);
    // After the refusal, all four buttons and the File menu are back on for the solved layout.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
    // The player's last call must be a single run of the animation.
    EXPECT_EQ(w.Player.Calls.back(), "Play 1") << "the printer animation ends with one more run";
}

TEST(MainWindowButtonsTest, ASizeLabelHighlightsItsPaversOnlyWhenTheWindowIsFree)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1, 2}, 3100, 3100));

    // No layout: nothing happens, no undo step.
    w.Commands.lblStatusPaver_Click(0);
    EXPECT_TRUE(w.World.CurrentProblem.isUndoEmpty());

    w.World.TheSolution.AddNewPaver(0, 0, 300, 300);
    // This paver is 450 by 300, the second size laid the other way round, so it alone matches
    // label 1.
    w.World.TheSolution.AddNewPaver(300, 0, 450, 300);
    w.World.TheSolution.AddNewPaver(0, 300, 300, 300);
    w.World.TheSolution.setState(SolutionStateSolved);
    // Marking the data saved lets the next check see that the highlight click itself changes the
    // data.
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();

    // The second size, 300 x 450, either way round.
    w.Commands.lblStatusPaver_Click(1);
    EXPECT_EQ(w.World.TheSolution.CountAllHighlightedPavers(), 1);
    EXPECT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_FALSE(w.World.CurrentProblem.isUndoEmpty());

    // A size without pavers clears the highlights, pushes a step and changes nothing.
    w.World.CurrentProblem.ClearUndo();
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    w.Commands.lblStatusPaver_Click(5);
    EXPECT_EQ(w.World.TheSolution.CountAllHighlightedPavers(), 0);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_FALSE(w.World.CurrentProblem.isUndoEmpty());

    // Busy: nothing.
    w.World.CurrentProblem.ClearUndo();
    // New leaves the wizard up, which keeps the window busy for the label click that follows.
    w.Commands.cmdButtonNew_Click();
    w.Commands.lblStatusPaver_Click(0);
    // The previous click already cleared the highlights, so the empty undo ring is what shows this
    // click was ignored.
    EXPECT_EQ(w.World.TheSolution.CountAllHighlightedPavers(), 0);
    EXPECT_TRUE(w.World.CurrentProblem.isUndoEmpty());
}

} // namespace
