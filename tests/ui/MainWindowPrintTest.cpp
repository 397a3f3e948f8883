// The Print command from the printer check to the message that the job was sent: the printer choice,
// the PDF file entry with its file name, cancelling, and a job that fails.

#include "model/ClassFamilyDetails.h"
#include "platform/Printer.h"
#include "platform/headless/RecordingPrinter.h"
#include "support/MainWindowWorld.h"
#include "support/PrintTexts.h"
#include "support/ScriptedPrinterChoice.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::headless::RecordedPrintJob;
using support::MainWindowWorld;
using support::ScriptedPrinterChoice;

using support::PrinterErrorText;

// A small finished layout of Essolt 300 x 300 on 3.1 m, nothing overlapping, job number 41.
class MainWindowPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        // Three 300 x 300 pavers are laid by hand and the state is set to Solved, so Print has a
        // layout without needing a Run.
        ClassTheSolution& solution = w.World.TheSolution;
        solution.AddNewPaver(0, 0, 300, 300);
        solution.AddNewPaver(300, 0, 300, 300);
        solution.AddNewPaver(0, 300, 300, 300);
        solution.setState(SolutionStateSolved);
        // The job number 41 lets each test tell a counted job (42) from one that was not counted
        // (41). The empty device name means no printer has been chosen before.
        w.World.PrinterJobNumber = 41;
        w.World.PrinterDeviceName = "";
        // This empties the record of texts shown during setup, so later checks see only what the
        // print showed.
        w.TakeShownTexts();
    }

    void ExpectSent(const std::string& deviceName)
    {
        // The expected success message carries the device name in brackets. It is queued before
        // the click that shows it.
        w.Headless.Dialogs.Expect("Design details have been sent to your printer (" + deviceName + ")",
                                  MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    }

    // Whatever way a print ends (sent, cancelled or failed), the window must be usable again: all
    // four main buttons and the File menu on, the mouse handler on, and the busy pointer stopped
    // as often as it was started.
    void ExpectWindowFree()
    {
        EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
        EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
        EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
        EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    }

    bool Ended(const RecordedPrintJob& job) const
    {
        // A job counts as finished only when its recorded entries contain "enddoc". Killed looks
        // for "killdoc" the same way, and a failed job has that one but not the first.
        return std::find(job.Entries.begin(), job.Entries.end(), "enddoc") != job.Entries.end();
    }
    bool Killed(const RecordedPrintJob& job) const
    {
        return std::find(job.Entries.begin(), job.Entries.end(), "killdoc") != job.Entries.end();
    }

    MainWindowWorld w;
};

TEST_F(MainWindowPrintTest, APrinterChosenFromTheListPrintsTwoPagesThereAndCountsTheJob)
{
    // The system's current printer is Office laser, but the remembered name Plotter is the one
    // offered, and the job goes there.
    w.Printers.Names = {"Office laser", "Plotter", "PDF file"};
    w.Printers.Current = "Office laser";
    w.World.PrinterDeviceName = "Plotter";
    w.PrinterSelect.ExpectShowing([](PrinterSelectDialog& dialog) {
        // The name chosen last time is offered again.
        EXPECT_EQ(dialog.Text(), "Plotter");
        EXPECT_EQ(dialog.cmdPrint_Click(), PrinterSelectStep::Hide);
    });
    ExpectSent("Plotter");
    w.Commands.cmdButtonPrint_Click();

    // On failure, the expectations that did not match are printed.
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    ASSERT_EQ(w.Printers.Jobs.size(), 1U);
    const RecordedPrintJob& job = w.Printers.Jobs.front();
    EXPECT_EQ(job.DeviceName, "Plotter");
    // The job has two pages, the first portrait and the second landscape.
    EXPECT_EQ(job.Pages, (std::vector<platform::PageOrientation>{platform::PageOrientation::Portrait,
                                                                 platform::PageOrientation::Landscape}));
    EXPECT_TRUE(Ended(job));
    EXPECT_EQ(w.World.PrinterDeviceName, "Plotter");
    // A job that is sent counts the number up by one, from 41 to 42, and keeps Plotter as the
    // remembered printer.
    EXPECT_EQ(w.World.PrinterJobNumber, 42);
    ExpectWindowFree();
}

TEST_F(MainWindowPrintTest, APrinterChoiceCancelledPrintsNothingAndKeepsTheSavedPrinter)
{
    w.World.PrinterDeviceName = "Office laser";
    w.PrinterSelect.ExpectShowing([](PrinterSelectDialog& dialog) {
        // A different name is typed before cancelling, to show that neither the typed name nor the
        // printer is kept.
        dialog.SetText("PDF file");
        dialog.cmdCancel_Click();
    });
    w.Commands.cmdButtonPrint_Click();

    // Nothing is shown, nothing is printed and the job number does not move: cancelling leaves
    // everything as it was before the click.
    EXPECT_TRUE(w.TakeShownTexts().empty());
    EXPECT_TRUE(w.Printers.Jobs.empty());
    EXPECT_EQ(w.World.PrinterDeviceName, "Office laser");
    EXPECT_EQ(w.World.PrinterJobNumber, 41);
    ExpectWindowFree();
}

TEST_F(MainWindowPrintTest, ThePdfEntryAsksForAFileNamedAfterTheDesignAndWritesTheJobThere)
{
    struct Case
    {
        const char* Name;
        std::string SavedAs; // empty: never saved; else a name in the program folder
        std::string Offered;
    };
    const std::vector<Case> cases = {
        {"a new design", "", "Tessaly design.pdf"},
        {"a saved design", "Back garden.kvx", "Back garden.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainWindowWorld world;
        world.Commands.Form_Load();
        ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        world.World.TheSolution.AddNewPaver(0, 0, 300, 300);
        world.World.TheSolution.setState(SolutionStateSolved);
        // Saving first through FileSaveAs gives the design a name and a folder. The PDF dialog
        // then takes both over, so "Back garden.kvx" is offered as "Back garden.pdf" in the
        // program folder.
        if (!c.SavedAs.empty()) {
            world.Headless.Dialogs.ChooseFile(world.ProgramPath(c.SavedAs));
            ASSERT_EQ(world.World.FileHandler.FileSaveAs(), FileResultSaved);
        }
        // Starting from 7 lets the count to 8 be checked for both cases.
        world.World.PrinterJobNumber = 7;
        world.PrinterSelect.ExpectShowing(ScriptedPrinterChoice::PickAndPrint("PDF file"));
        // The answer to the file dialog is queued before the click that opens it. The job then
        // writes to that path, not to the name that was offered.
        world.Headless.Dialogs.ChooseFile("/tmp/plans/plan.pdf");
        world.Headless.Dialogs.Expect("Design details have been sent to your printer (PDF file)",
                                      MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
        world.Commands.cmdButtonPrint_Click();

        EXPECT_TRUE(world.Headless.Dialogs.AllMet());
        // The last file dialog shown is taken as the PDF one, since any Save As dialog in the
        // saved case came before it.
        const auto& dialogs = world.Headless.Dialogs.FileDialogsShown();
        ASSERT_FALSE(dialogs.empty());
        const platform::FileDialogRequest& asked = dialogs.back().Request;
        EXPECT_EQ(asked.InitialFileName, c.Offered);
        // A design never saved is printed into the user's design folder.
        EXPECT_EQ(asked.InitialFolder,
                  c.SavedAs.empty() ? world.ProgramPath("home/KVXDesigns") : world.Program.Path().string());
        EXPECT_EQ(asked.DefaultExtension, "pdf");
        ASSERT_EQ(world.Printers.Jobs.size(), 1U);
        EXPECT_EQ(world.Printers.Jobs.front().PdfFile, "/tmp/plans/plan.pdf");
        EXPECT_EQ(world.World.PrinterJobNumber, 8);
    }
}

TEST_F(MainWindowPrintTest, CancellingThePdfFileNamePrintsAndSaysNothing)
{
    w.PrinterSelect.ExpectShowing(ScriptedPrinterChoice::PickAndPrint("PDF file"));
    // The printer is chosen but the file name is cancelled. No job is recorded, no message is
    // shown and the count stays at 41.
    w.Headless.Dialogs.CancelFileDialog();
    w.Commands.cmdButtonPrint_Click();

    EXPECT_TRUE(w.TakeShownTexts().empty());
    EXPECT_TRUE(w.Printers.Jobs.empty());
    EXPECT_EQ(w.World.PrinterJobNumber, 41);
    ExpectWindowFree();
}

TEST_F(MainWindowPrintTest, AJobThatFailsOnEitherPageIsThrownAwayWithTheErrorAndNotCounted)
{
    // A job that goes through, to find the first drawing of each page.
    w.PrinterSelect.ExpectShowing(ScriptedPrinterChoice::PickAndPrint("Office laser"));
    // One job is run to the end first, only to learn how many drawing calls the first page makes.
    ExpectSent("Office laser");
    w.Commands.cmdButtonPrint_Click();
    ASSERT_EQ(w.Printers.Jobs.size(), 1U);
    int summaryDrawings = 0;
    // Entries before the first "newpage" belong to page one. For example, with 12 drawing calls
    // there, failing at call 1 hits page one and failing at call 13 hits the first drawing of page
    // two.
    for (const std::string& entry : w.Printers.Jobs.front().Entries) {
        if (entry == "newpage") {
            break;
        }
        summaryDrawings += platform::headless::RecordingPrinter::IsDrawingEntry(entry) ? 1 : 0;
    }
    ASSERT_GT(summaryDrawings, 0);
    // The job above counted the number up to 42. It is put back to 41, so each failing job can be
    // seen to leave it unchanged.
    w.World.PrinterJobNumber = 41;

    for (const int failAt : {1, summaryDrawings + 1}) {
        SCOPED_TRACE(failAt);
        // Jobs is cleared in every round so that front() is the job from this round.
        w.Printers.Jobs.clear();
        w.Printers.FailAtDrawingCall = failAt;
        w.PrinterSelect.ExpectShowing(ScriptedPrinterChoice::PickAndPrint("Office laser"));
        w.Headless.Dialogs.Expect(PrinterErrorText, MessageIcon::Critical, MessageButtons::OK,
                                  MessageAnswer::OK);
        w.Commands.cmdButtonPrint_Click();

        EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
        ASSERT_EQ(w.Printers.Jobs.size(), 1U);
        const RecordedPrintJob& job = w.Printers.Jobs.front();
        // A failure on page one leaves no page recorded, and a failure on page two leaves only the
        // first page.
        EXPECT_EQ(job.Pages.size(), failAt == 1 ? 0U : 1U) << "the failure falls on the page meant";
        // The failed job is killed rather than ended, the critical error is shown and the window
        // is freed all the same.
        EXPECT_TRUE(Killed(job));
        EXPECT_FALSE(Ended(job));
        EXPECT_EQ(w.World.PrinterJobNumber, 41);
        ExpectWindowFree();
    }
}

TEST_F(MainWindowPrintTest, AMachineThatListsNoPrinterIsToldSoBeforeAnythingElse)
{
    w.Printers.Names.clear();
    w.Printers.Current.clear();
    // The pointer's start count is taken before the click, to prove the busy state never began.
    const int busyBefore = w.Pointer.Starts;
    w.Headless.Dialogs.Expect(
        "Your system doesn't have any printers installed. Consult your systems handbook "
        "for details on how to install a printer.",
        MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    // The no-printer message comes before the printer selection dialog; Shows stays at zero.
    w.Commands.cmdButtonPrint_Click();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet());
    EXPECT_EQ(w.PrinterSelect.Shows, 0);
    EXPECT_EQ(w.Pointer.Starts, busyBefore) << "the busy state never began";
    EXPECT_TRUE(w.Printers.Jobs.empty());
}

} // namespace
