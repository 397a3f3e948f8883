// The File menu's open and save commands and Edit > Undo, driven as the user drives them, with the
// file dialogs scripted.

#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::MainWindowWorld;

const std::string LoseQuestion = "You will lose the current solution. Are you sure?";
const std::string LooseQuestion = "You will loose the current solution. Are you sure?";

// A solved Essolt design of 100 pavers, not yet saved.
class MainWindowFileMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        w.Headless.Dialogs.Answer(MessageAnswer::OK); // the advice
        w.Commands.cmdButtonRun_Click();
        w.TakeShownTexts();
    }

    void SaveAs(const std::string& path)
    {
        w.Headless.Dialogs.ChooseFile(path);
        w.Commands.mnuSaveAs_Click();
    }

    MainWindowWorld w;
};

TEST_F(MainWindowFileMenuTest, SaveAsThenOpenBringsTheSameLayoutBackUnchanged)
{
    const std::string path = w.ProgramPath("Patio.kvx");
    SaveAs(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    const std::vector<support::Block> saved = support::ReadLayout(w.World.TheSolution);

    // Something else in the window, unsaved: the open asks first.
    ASSERT_TRUE(w.NewDesign(FamilyFenwarl, {}, 4000, 3000));
    w.Headless.Dialogs.Expect(LoseQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    w.Headless.Dialogs.ChooseFile(path);
    w.Commands.mnuOpen_Click();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_EQ(w.TakeShownTexts(), (std::vector<std::string>{LoseQuestion}));
    EXPECT_EQ(support::ReadLayout(w.World.TheSolution), saved);
    EXPECT_EQ(w.World.TheSolution.getState(), SolutionStateSolved);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusFamily), "Essolt");
    EXPECT_EQ(w.Panel.Pavers[0].Caption, "300x300 x100");
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
}

TEST_F(MainWindowFileMenuTest, SaveWritesTheCurrentFileAgain)
{
    const std::string path = w.ProgramPath("Patio.kvx");
    SaveAs(path);
    std::filesystem::remove(path);
    w.World.TheSolution.FlagHandler.ChangedSolution();

    w.Commands.mnuSave_Click();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(w.Headless.Dialogs.FileDialogsShown().size(), 1U) << "no dialog for the second save";
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(MainWindowFileMenuTest, NoOrCancelToTheOpenQuestionOpensNothing)
{
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        w.Headless.Dialogs.Expect(LoseQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  answer);
        w.Commands.mnuOpen_Click();
        EXPECT_TRUE(w.Headless.Dialogs.FileDialogsShown().empty());
        EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
    }
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
}

TEST_F(MainWindowFileMenuTest, AnUnchangedDesignIsOpenedOverWithoutAQuestion)
{
    SaveAs(w.ProgramPath("Patio.kvx"));
    w.Headless.Dialogs.CancelFileDialog();
    w.Commands.mnuOpen_Click();
    EXPECT_TRUE(w.TakeShownTexts().empty());
    EXPECT_EQ(w.Headless.Dialogs.FileDialogsShown().size(), 2U);
}

TEST(MainWindowFileMenuBareTest, WithoutAGridOrALayoutOpeningNeverAsks)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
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
    w.World.TheSolution.FlagHandler.ChangedSolution();

    w.Headless.Dialogs.Expect(LooseQuestion, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    w.Headless.Dialogs.Expect("The file name or path is not valid. Try these suggestions.\r\n"
                              "* Check the file permissions for the file or drive.\r\n"
                              "* Use the File, Open dialog box to locate the file.\r\n(" +
                                  path + ")",
                              MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    w.Commands.mnuFilenameList_Click(0);
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
}

TEST_F(MainWindowFileMenuTest, TheSecondRecentFileIsTheOneSavedBeforeTheNewest)
{
    const std::string older = w.ProgramPath("Older.kvx");
    SaveAs(older);
    const std::vector<support::Block> olderLayout = support::ReadLayout(w.World.TheSolution);
    w.Headless.Dialogs.Answer(MessageAnswer::Yes); // overwrite
    w.Headless.Dialogs.Answer(MessageAnswer::OK);  // the advice
    w.Commands.cmdButtonRun_Click();
    SaveAs(w.ProgramPath("Newer.kvx"));
    ASSERT_NE(support::ReadLayout(w.World.TheSolution), olderLayout);

    w.Commands.mnuFilenameList_Click(1);
    EXPECT_EQ(support::ReadLayout(w.World.TheSolution), olderLayout);
    EXPECT_EQ(w.World.FileHandler.GetCurrentFile(), older);
}

TEST_F(MainWindowFileMenuTest, AFileOfAnotherKindIsRefusedAndTheDesignStays)
{
    const std::string path = w.ProgramPath("Letter.kvx");
    support::ScratchFolder::WriteBytes(path, "Dear Sir\r\n");
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    w.Headless.Dialogs.ChooseFile(path);
    w.Headless.Dialogs.Expect("This file data is not compatible with Tessaly 2005", MessageIcon::Critical,
                              MessageButtons::OK, MessageAnswer::OK);
    w.Commands.mnuOpen_Click();
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_EQ(w.World.TheSolution.GetNotPerimeterPaverCount(), 100);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(MainWindowFileMenuTest, OverlappingPaversAreSavedOnlyAfterYes)
{
    w.World.TheSolution.AddNewPaver(0, 0, 300, 300); // on top of the first
    const std::string question =
        "There are overlapping pavers (highlighted) in this solution - are you sure you want to save it?";
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        w.Headless.Dialogs.Expect(question, MessageIcon::Exclamation, MessageButtons::YesNoCancel, answer);
        EXPECT_EQ(w.Commands.SaveDesignAs(), FileResultCancelled);
        EXPECT_TRUE(w.Headless.Dialogs.FileDialogsShown().empty());
    }
    EXPECT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());

    w.Headless.Dialogs.Expect(question, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    w.Headless.Dialogs.ChooseFile(w.ProgramPath("Overlaps.kvx"));
    EXPECT_EQ(w.Commands.SaveDesignAs(), FileResultSaved);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
}

TEST_F(MainWindowFileMenuTest, UndoWithAnEmptyRingDoesNothing)
{
    w.World.CurrentProblem.ClearUndo();
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    const std::size_t drawn = w.Headless.Surface.Calls.size();
    w.Commands.mnuEditUndo_Click();
    EXPECT_EQ(w.Headless.Surface.Calls.size(), drawn);
    EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(w.TakeShownTexts().empty());
}

} // namespace
