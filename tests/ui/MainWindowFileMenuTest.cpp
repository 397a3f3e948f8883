// The File menu's open and save commands and Edit > Undo, driven as the user drives them, with the
// file dialogs scripted.

#include "model/ClassFamilyDetails.h"
#include "support/DesignSnapshot.h"
#include "support/MainWindowWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::MainWindowWorld;

// Opening through the File menu asks with this wording.
const std::string LoseQuestion = "You will lose the current solution. Are you sure?";
// Opening from the recent-file list asks with this wording, one letter apart from the one above,
// so the two are kept as separate strings.
const std::string LooseQuestion = "You will loose the current solution. Are you sure?";

// A solved Essolt design of 100 pavers, not yet saved.
class MainWindowFileMenuTest : public ::testing::Test
{
protected:
    // Each test starts from a solved Essolt layout of 100 pavers on a 3100 by 3100 design. Any
    // texts shown while building it are dropped so that each test sees only its own.
    void SetUp() override
    {
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        // Answer queues a reply for the next message without checking its text.
        w.Headless.Dialogs.Answer(MessageAnswer::OK); // the advice
        w.Commands.cmdButtonRun_Click();
        w.TakeShownTexts();
    }

    // ChooseFile scripts the next file dialog to return this path, and Save As then writes the
    // layout to it.
    void SaveAs(const std::string& path)
    {
        w.Headless.Dialogs.ChooseFile(path);
        w.Commands.mnuSaveAs_Click();
    }

    // Each test gets a fresh world, so files, dialog scripts and counters never carry over between
    // tests.
    MainWindowWorld w;
};

TEST_F(MainWindowFileMenuTest, SaveAsThenOpenBringsTheSameLayoutBackUnchanged)
{
    const std::string path = w.ProgramPath("Patio.kvx");
    SaveAs(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    // ReadLayout's blocks are the reference the reopened layout must equal.
    const std::vector<support::Block> saved = support::ReadLayout(w.World.TheSolution);

    // Something else in the window, unsaved: the open asks first.
    ASSERT_TRUE(w.NewDesign(FamilyFenwarl, {}, 4000, 3000));
    w.Headless.Dialogs.Expect(LoseQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    w.Headless.Dialogs.ChooseFile(path);
    w.Commands.mnuOpen_Click();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    // Only the lose question is shown. A loaded file raises no further message.
    EXPECT_EQ(w.TakeShownTexts(), (std::vector<std::string>{LoseQuestion}));
    EXPECT_EQ(support::ReadLayout(w.World.TheSolution), saved);
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateSolved);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusFamily), "Essolt");
    // The status panel is rebuilt from the loaded file: the 300x300 size with its 100 pavers.
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x100");
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
}

TEST_F(MainWindowFileMenuTest, SaveWritesTheCurrentFileAgain)
{
    const std::string path = w.ProgramPath("Patio.kvx");
    SaveAs(path);
    // Removing the file means its existence afterwards can only come from the second save.
    std::filesystem::remove(path);
    w.World.TheSolution.FlagHandler.ChangedSolution();

    // The design already has a file, so Save writes straight to it.
    w.Commands.mnuSave_Click();
    EXPECT_TRUE(std::filesystem::exists(path));
    // The one file dialog counted is the Save As from before.
    EXPECT_EQ(w.Headless.Dialogs.FileDialogsShown().size(), 1U) << "no dialog for the second save";
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(MainWindowFileMenuTest, NoOrCancelToTheOpenQuestionOpensNothing)
{
    // No and Cancel both stop the open before any file dialog is shown, and the 100 pavers stay.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        w.Headless.Dialogs.Expect(LoseQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  answer);
        w.Commands.mnuOpen_Click();
        EXPECT_TRUE(w.Headless.Dialogs.FileDialogsShown().empty());
        EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
    }
    // AllMet checks that every scripted message came in order. Mismatches is printed only when it
    // did not.
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
}

TEST_F(MainWindowFileMenuTest, AnUnchangedDesignIsOpenedOverWithoutAQuestion)
{
    // After Save As the data is unchanged, so Open goes straight to its file dialog, which is then
    // cancelled.
    SaveAs(w.ProgramPath("Patio.kvx"));
    w.Headless.Dialogs.CancelFileDialog();
    w.Commands.mnuOpen_Click();
    EXPECT_TRUE(w.TakeShownTexts().empty());
    // Two file dialogs in all: the save's and the open's.
    EXPECT_EQ(w.Headless.Dialogs.FileDialogsShown().size(), 2U);
}

TEST(MainWindowFileMenuBareTest, WithoutAGridOrALayoutOpeningNeverAsks)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    // Even with the changed flag set, a window without a grid or a layout has nothing to lose, so
    // no question comes.
    w.World.TheSolution.FlagHandler.ChangedSolution();
    w.Headless.Dialogs.CancelFileDialog();
    w.Commands.mnuOpen_Click();
    EXPECT_TRUE(w.Headless.Dialogs.Shown().empty());
    EXPECT_EQ(w.Headless.Dialogs.FileDialogsShown().size(), 1U);
}

TEST_F(MainWindowFileMenuTest, ARecentFileThatHasGoneIsNamedInTheMessage)
{
    const std::string path = w.ProgramPath("Patio.kvx");
    SaveAs(path);
    std::filesystem::remove(path);
    // Marked changed, so the recent-file open asks first, and only then finds the file missing.
    w.World.TheSolution.FlagHandler.ChangedSolution();

    w.Headless.Dialogs.Expect(LooseQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    // The message ends with the missing path in brackets after the three fixed lines.
    w.Headless.Dialogs.Expect("The file name or path is not valid. Try these suggestions.\r\n"
                              "* Check the file permissions for the file or drive.\r\n"
                              "* Use the File, Open dialog box to locate the file.\r\n(" +
                                  path + ")",
                              MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    // Index 0 of the recent list is the newest file, here the one just removed.
    w.Commands.mnuFilenameList_Click(0);
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
}

TEST_F(MainWindowFileMenuTest, TheSecondRecentFileIsTheOneSavedBeforeTheNewest)
{
    const std::string older = w.ProgramPath("Older.kvx");
    SaveAs(older);
    const std::vector<support::Block> olderLayout = support::ReadLayout(w.World.TheSolution);
    // A second run over the solved layout asks a question, answered Yes, and then shows the
    // advice, answered OK.
    w.Headless.Dialogs.Answer(MessageAnswer::Yes); // overwrite
    w.Headless.Dialogs.Answer(MessageAnswer::OK);  // the advice
    w.Commands.cmdButtonRun_Click();
    SaveAs(w.ProgramPath("Newer.kvx"));
    // The second run must give a different layout, or reopening the older file would prove
    // nothing.
    ASSERT_NE(support::ReadLayout(w.World.TheSolution), olderLayout);

    // Index 1 is the file saved before the newest.
    w.Commands.mnuFilenameList_Click(1);
    EXPECT_EQ(support::ReadLayout(w.World.TheSolution), olderLayout);
    EXPECT_EQ(w.World.FileHandler.GetCurrentFile(), older);
}

TEST_F(MainWindowFileMenuTest, AFileOfAnotherKindIsRefusedAndTheDesignStays)
{
    const std::string path = w.ProgramPath("Letter.kvx");
    // Plain text with none of the file format's markers.
    support::ScratchFolder::WriteBytes(path, "Dear Sir\r\n");
    // Marked saved, so no lose question comes before the file dialog.
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    w.Headless.Dialogs.ChooseFile(path);
    w.Headless.Dialogs.Expect("This file data is not compatible with Tessaly 2005", MessageIcon::Critical,
                              MessageButtons::OK, MessageAnswer::OK);
    w.Commands.mnuOpen_Click();
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
}

// Name labels the case in test output, Damage turns a saved file's bytes into a broken copy, and
// Message is the one text the open must show.
struct FailedOpenCase
{
    const char* Name;
    std::function<std::string(const std::string&)> Damage;
    std::string Message;
};

// Googletest prints a parameter with this, so a failing case is named rather than dumped as raw
// bytes.
void PrintTo(const FailedOpenCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Only the first occurrence is replaced. A missing marker fails the current test and returns the
// text unchanged, so a case cannot pass without damaging anything.
std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const std::string OpenErrorText = "A file system error occurred while trying to open this file?";
const std::string CorruptText = "This file data is corrupt. The values do not validate, and won't be input.";
// The header of the layout section and its record count, 100 for the 100 pavers.
const std::string LayoutCount = "Solution Object Data\r\n 100 \r\n";

// Joins the solved, saved fixture to the table of damage cases.
class FailedOpenTable : public MainWindowFileMenuTest, public ::testing::WithParamInterface<FailedOpenCase>
{
};

// A file that fails after its header gives back the design in the window whole: the grid, the
// layout, the undo step, the file it came from, the caption, the buttons and the status panel.
TEST_P(FailedOpenTable, LeavesTheWindowAsItWas)
{
    const std::string path = w.ProgramPath("Patio.kvx");
    SaveAs(path);
    const std::string damaged = w.ProgramPath("Damaged.kvx");
    // The damaged copy goes to its own path, so the good file and its name stay as they were.
    support::ScratchFolder::WriteBytes(damaged, GetParam().Damage(support::ScratchFolder::ReadBytes(path)));
    const support::DesignSnapshot before = support::Snapshot(w.World);
    const std::string caption = w.World.FileHandler.GetCaption();
    // An undo step must exist beforehand so that its survival can be checked.
    ASSERT_FALSE(w.World.CurrentProblem.isUndoEmpty());

    w.Headless.Dialogs.ChooseFile(damaged);
    w.Commands.mnuOpen_Click();

    EXPECT_EQ(w.TakeShownTexts(), (std::vector<std::string>{GetParam().Message}));
    EXPECT_EQ(support::Snapshot(w.World), before);
    EXPECT_FALSE(w.World.CurrentProblem.isUndoEmpty());
    // The current file is still the good one, not the damaged copy.
    EXPECT_EQ(w.World.FileHandler.GetCurrentFile(), path);
    EXPECT_EQ(w.World.FileHandler.GetCaption(), caption);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusFamily), "Essolt");
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x100");
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    // The name is listed all the same, so the user can find the file again.
    std::string newest;
    std::string shown;
    // The recent list is walked from its start, so the first name read is the newest.
    w.World.FileHandler.GotoFirstFileInList();
    w.World.FileHandler.GetNextFileInList(newest, shown);
    EXPECT_EQ(newest, damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, FailedOpenTable,
    ::testing::Values(
        FailedOpenCase{"CutOffInTheLayout",
                       [](const std::string& text) { return text.substr(0, text.find(LayoutCount) + 60); },
                       OpenErrorText},
        FailedOpenCase{"ALetterWhereASizeStands",
                       [](const std::string& text) {
                           // Three values go in right after the count, ahead of the first record,
                           // with letter O standing where the zeros of a size belong.
                           return ReplacedOnce(text, LayoutCount, LayoutCount + " 0 \r\n 0 \r\n 3OO \r\n");
                       },
                       OpenErrorText},
        FailedOpenCase{"AWrongRecordCount",
                       [](const std::string& text) {
                           // The count says 101 while only 100 records follow.
                           return ReplacedOnce(text, LayoutCount, "Solution Object Data\r\n 101 \r\n");
                       },
                       OpenErrorText},
        FailedOpenCase{"AWrongLastLine",
                       [](const std::string& text) { return ReplacedOnce(text, "END OF FILE", "THE END"); },
                       "This file data is not compatible with Tessaly 2005"},
        FailedOpenCase{"AValueNoDesignHolds",
                       [](const std::string& text) {
                           // The file reads through to its end, but this state value does not
                           // validate, which gives the corrupt-data text.
                           return ReplacedOnce(text, "Solution GetState Var\r\n 1 \r\n",
                                               "Solution GetState Var\r\n 99 \r\n");
                       },
                       CorruptText}));

TEST_F(MainWindowFileMenuTest, OverlappingPaversAreSavedOnlyAfterYes)
{
    w.World.TheSolution.AddNewPaver(0, 0, 300, 300); // on top of the first
    const std::string question =
        "There are overlapping pavers (highlighted) in this solution - are you sure you want to save it?";
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        w.Headless.Dialogs.Expect(question, MessageIcon::Exclamation, MessageButtons::YesNoCancel, answer);
        // No and Cancel both return FileResultCancelled before any file dialog opens, and the data
        // stays changed.
        EXPECT_EQ(w.Commands.SaveDesignAs(), FileResultCancelled);
        EXPECT_TRUE(w.Headless.Dialogs.FileDialogsShown().empty());
    }
    EXPECT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());

    w.Headless.Dialogs.Expect(question, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    w.Headless.Dialogs.ChooseFile(w.ProgramPath("Overlaps.kvx"));
    // Only after Yes does the file dialog run and the save complete.
    EXPECT_EQ(w.Commands.SaveDesignAs(), FileResultSaved);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
}

TEST_F(MainWindowFileMenuTest, UndoWithAnEmptyRingDoesNothing)
{
    w.World.CurrentProblem.ClearUndo();
    // The ring is empty and the data marked saved, so any change after Undo would show.
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    // The count of surface draw calls so far, to prove Undo draws nothing.
    const std::size_t drawn = w.Headless.Surface.Calls.size();
    w.Commands.mnuEditUndo_Click();
    EXPECT_EQ(w.Headless.Surface.Calls.size(), drawn);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(w.TakeShownTexts().empty());
}

} // namespace
