// Leaving the program by Exit and by closing the window: the questions, the saves on the way out,
// what happens when a save fails, and the sibling program's warning.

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

const std::string SaveChanges = "Do you want to save changes?";
const std::string SaveError = "A file system error occurred while trying to save this file?";
// Exit shows this text after a failed Save to the design's own file.
const std::string PostponedComma = "Due to the file system error, exit will be postponed";
// Exit shows this text after a failed Save As to a chosen path. Close shows neither text.
const std::string PostponedHyphen = "Due to the file system error - exit will be postponed";
const std::string SiblingWarning = "Warning: As you have not clicked Run you will lose this design if you\r\n"
                                   "return to the Hollvane.\r\n"
                                   "\r\n"
                                   "Do you want to stay in Tessaly?";

enum class Way
{
    Close,
    Exit
};

// How the design's file stands before leaving, set up before each case runs.
enum class SavedFile
{
    None,     // the design has no file yet: Save As asks for one
    Writable, // the design's file can be written
    Broken    // the design's file can no longer be written
};

// What the Save As file dialog does if one appears during leaving.
enum class Dialog
{
    NotShown,
    ChooseWritable,
    ChooseBroken,
    Cancel
};

// Texts lists every message in the order shown, and Leaves says whether the program ends.
struct Case
{
    const char* Name;
    Way By;
    bool Changed;
    SavedFile File;
    MessageAnswer Answer; // to the save question, when it comes
    Dialog SaveAs;
    std::vector<std::string> Texts;
    bool Leaves;
};

TEST(MainWindowLeavingTest, TheQuestionsAndSavesOnTheWayOut)
{
    const std::vector<Case> cases = {
        {"close, unchanged",
         Way::Close,
         false,
         SavedFile::None,
         MessageAnswer::OK,
         Dialog::NotShown,
         {},
         true},
        {"exit, unchanged", Way::Exit, false, SavedFile::None, MessageAnswer::OK, Dialog::NotShown, {}, true},
        {"close, cancel",
         Way::Close,
         true,
         SavedFile::None,
         MessageAnswer::Cancel,
         Dialog::NotShown,
         {SaveChanges},
         false},
        {"exit, cancel",
         Way::Exit,
         true,
         SavedFile::None,
         MessageAnswer::Cancel,
         Dialog::NotShown,
         {SaveChanges},
         false},
        {"close, no",
         Way::Close,
         true,
         SavedFile::Writable,
         MessageAnswer::No,
         Dialog::NotShown,
         {SaveChanges},
         true},
        {"exit, no",
         Way::Exit,
         true,
         SavedFile::Writable,
         MessageAnswer::No,
         Dialog::NotShown,
         {SaveChanges},
         true},
        {"close, yes, saved",
         Way::Close,
         true,
         SavedFile::Writable,
         MessageAnswer::Yes,
         Dialog::NotShown,
         {SaveChanges},
         true},
        {"exit, yes, saved",
         Way::Exit,
         true,
         SavedFile::Writable,
         MessageAnswer::Yes,
         Dialog::NotShown,
         {SaveChanges},
         true},
        {"close, yes, save fails",
         Way::Close,
         true,
         SavedFile::Broken,
         MessageAnswer::Yes,
         Dialog::NotShown,
         {SaveChanges, SaveError},
         false},
        {"exit, yes, save fails",
         Way::Exit,
         true,
         SavedFile::Broken,
         MessageAnswer::Yes,
         Dialog::NotShown,
         {SaveChanges, SaveError, PostponedComma},
         false},
        {"close, yes, saved as",
         Way::Close,
         true,
         SavedFile::None,
         MessageAnswer::Yes,
         Dialog::ChooseWritable,
         {SaveChanges},
         true},
        {"exit, yes, saved as",
         Way::Exit,
         true,
         SavedFile::None,
         MessageAnswer::Yes,
         Dialog::ChooseWritable,
         {SaveChanges},
         true},
        {"close, yes, save as cancelled",
         Way::Close,
         true,
         SavedFile::None,
         MessageAnswer::Yes,
         Dialog::Cancel,
         {SaveChanges},
         false},
        {"exit, yes, save as cancelled",
         Way::Exit,
         true,
         SavedFile::None,
         MessageAnswer::Yes,
         Dialog::Cancel,
         {SaveChanges},
         false},
        {"close, yes, save as fails",
         Way::Close,
         true,
         SavedFile::None,
         MessageAnswer::Yes,
         Dialog::ChooseBroken,
         {SaveChanges, SaveError},
         false},
        {"exit, yes, save as fails",
         Way::Exit,
         true,
         SavedFile::None,
         MessageAnswer::Yes,
         Dialog::ChooseBroken,
         {SaveChanges, SaveError, PostponedHyphen},
         false},
    };

    // A fresh world per case, with the same 3100 by 3100 Essolt design, keeps the cases apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MainWindowWorld w;
        w.Commands.Form_Load();
        ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        const std::string writable = w.ProgramPath("Patio.kvx");
        // No Gone folder is made, so a save to this path fails.
        const std::string broken = w.ProgramPath("Gone/Patio.kvx");
        if (c.File != SavedFile::None) {
            w.Headless.Dialogs.ChooseFile(writable);
            w.Commands.mnuSaveAs_Click();
            ASSERT_TRUE(w.World.FileHandler.IsThereAValidSaveFilename());
            if (c.File == SavedFile::Broken) {
                // A folder where the file was: it cannot be written again.
                std::filesystem::remove(writable);
                // A folder now stands where the file was, so a save to that name fails.
                std::filesystem::create_directory(writable);
            }
        }
        if (c.Changed) {
            w.World.TheSolution.FlagHandler.ChangedSolution();
        } else {
            w.World.TheSolution.FlagHandler.DataHasBeenSaved();
        }
        w.TakeShownTexts();
        // The save question is answered only when the case expects it.
        if (c.Texts.size() > 0) {
            w.Headless.Dialogs.Answer(c.Answer);
        }
        // Only one of these is scripted, matching the single file dialog a case may show.
        if (c.SaveAs == Dialog::ChooseWritable) {
            w.Headless.Dialogs.ChooseFile(writable);
        } else if (c.SaveAs == Dialog::ChooseBroken) {
            w.Headless.Dialogs.ChooseFile(broken);
        } else if (c.SaveAs == Dialog::Cancel) {
            w.Headless.Dialogs.CancelFileDialog();
        }
        // Every message after the first, such as an error or postponement, is acknowledged with
        // OK.
        for (std::size_t i = 1; i < c.Texts.size(); ++i) {
            w.Headless.Dialogs.Answer(MessageAnswer::OK);
        }
        // The earlier Save As already counted one dialog, so only those shown while leaving are
        // compared.
        const std::size_t dialogsBefore = w.Headless.Dialogs.FileDialogsShown().size();

        bool stays = false;
        if (c.By == Way::Close) {
            // Form_Unload returning true means the close was cancelled and the window stays.
            stays = w.Commands.Form_Unload();
        } else {
            w.Commands.mnuExit_Click();
            // Exit stays when EndProgram is never called.
            stays = w.Window.EndProgramCalls == 0;
        }

        EXPECT_EQ(w.TakeShownTexts(), c.Texts);
        // Every scripted answer must be used, so no question expected by the case went unasked.
        EXPECT_EQ(w.Headless.Dialogs.Pending(), 0U);
        EXPECT_EQ(w.Headless.Dialogs.FileDialogsShown().size() - dialogsBefore,
                  c.SaveAs == Dialog::NotShown ? 0U : 1U);
        EXPECT_EQ(w.Window.EndProgramCalls, c.Leaves ? 1 : 0);
        EXPECT_EQ(stays, !c.Leaves);
        if (c.Leaves) {
            // The settings go with the program, saved on the way out.
            EXPECT_FALSE(w.Settings.SectionValues("QuarnelKVXV8", "StateFlags").empty());
        } else {
            // Staying gives the window back as the design allows.
            EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
            EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
            EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
        }
        if (c.Leaves && c.Answer == MessageAnswer::Yes) {
            EXPECT_FALSE(w.World.TheSolution.FlagHandler.IsDataChanged()) << "saved before leaving";
        }
    }
}

TEST(MainWindowLeavingTest, TheSiblingsUnrunDesignIsWarnedAboutInsteadOfTheSaveQuestion)
{
    for (const Way way : {Way::Close, Way::Exit}) {
        for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            SCOPED_TRACE(std::string(way == Way::Close ? "close" : "exit") +
                         (answer == MessageAnswer::Yes ? ", stay" : ", go"));
            support::ScratchFolder data;
            // These arguments start the program for the sibling program, with a data path inside
            // the scratch folder.
            MainWindowWorld w({"/ACTIVATE", "/New", (data / "Smith").string()});
            w.Headless.Dialogs.Answer(MessageAnswer::OK); // the boundary file is not there
            w.Commands.Form_Load();
            ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
            ASSERT_TRUE(w.World.TheSolution.FlagHandler.IsDataChanged());
            w.TakeShownTexts();

            w.Headless.Dialogs.Expect(SiblingWarning, MessageIcon::Exclamation, MessageButtons::YesNo,
                                      answer);
            bool stays = false;
            if (way == Way::Close) {
                stays = w.Commands.Form_Unload();
            } else {
                w.Commands.mnuExit_Click();
                stays = w.Window.EndProgramCalls == 0;
            }
            EXPECT_TRUE(w.Headless.Dialogs.AllMet())
                << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
            // The warning replaces the save question, so it is the only text shown.
            EXPECT_EQ(w.TakeShownTexts().size(), 1U) << "no save question";
            EXPECT_EQ(stays, answer == MessageAnswer::Yes);
            // AppExit.spr appears only when the user chooses to go.
            EXPECT_EQ(std::filesystem::exists(w.Program / "AppExit.spr"), answer == MessageAnswer::No);
        }
    }
}

TEST(MainWindowLeavingTest, AfterARunTheSiblingsDesignGetsTheSaveQuestion)
{
    support::ScratchFolder data;
    MainWindowWorld w({"/ACTIVATE", "/New", (data / "Smith").string()});
    w.Headless.Dialogs.Answer(MessageAnswer::OK);
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    w.Headless.Dialogs.Answer(MessageAnswer::OK); // the advice
    // After Run, the design no longer gets the sibling warning.
    w.Commands.cmdButtonRun_Click();
    w.TakeShownTexts();

    w.Headless.Dialogs.Expect(SaveChanges, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                              MessageAnswer::Yes);
    // Yes to the save question saves and lets the program end, so the close is not cancelled.
    EXPECT_FALSE(w.Commands.Form_Unload());
    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    // Saved where the sibling program asked for it, and told so.
    EXPECT_TRUE(std::filesystem::exists(data / "Smith"));
    EXPECT_TRUE(std::filesystem::exists(w.Program / "AppExit.spr"));
}

} // namespace
