// The file handler: which file is current after each open and save, what the caption and the
// dialogs show, the recent-file list, the sibling program's session, and the export report.

#include "io/ClassFileHandler.h"

#include "io/FileWorld.h"
#include "model/ClassFamilyDetails.h"
#include "support/Designs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using support::Replaced;
using support::SmallDesignFile;

// Every caption the tests expect starts with this text: alone for a design with no file, otherwise
// followed by " - " and a name.
const std::string Title = "Quarnel Tessaly 2005";

// Each test gets a fresh FileWorld, and its assertions read that world's handler, headless
// dialogs, recorded view and scratch folder.
class FileHandlerTest : public ::testing::Test
{
protected:
    // Every call goes to the one handler the world holds, so the recent-file list and current file
    // carry over from call to call within a test.
    ClassFileHandler& Handler() { return W.Handler(); }

    // The names as the File menu lists them, newest first.
    std::vector<std::string> RecentFiles()
    {
        // Only the full paths are collected; the shortened menu text is checked on its own in
        // TheMenuTextNamesTheFileShortened.
        std::vector<std::string> names;
        // Rewinding first means the result does not depend on where an earlier walk of the list
        // stopped.
        Handler().GotoFirstFileInList();
        std::string full;
        std::string shown;
        // The loop ends when GetNextFileInList returns false, which happens at once on an empty
        // list.
        while (Handler().GetNextFileInList(full, shown)) {
            names.push_back(full);
        }
        return names;
    }

    // Opens the small design by name so that it is the current file.
    std::string OpenSmallDesign(const std::string& name = "small.kvx")
    {
        // Put writes the file into the scratch folder and returns its full path, which is what
        // GetCurrentFile and the list report.
        const std::string path = W.Put(name, SmallDesignFile());
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function returning a
        // value; a failed open still returns the path and the test goes on.
        EXPECT_EQ(Handler().FileOpenWithGivenFilename(path), FileResultOpened);
        return path;
    }

    support::FileWorld W;
};

// ---- Open ---------------------------------------------------------------------------------------

TEST_F(FileHandlerTest, OpenAsksThroughTheDialogAndMakesTheFileCurrent)
{
    const std::string path = W.Put("small.kvx", SmallDesignFile());
    // Queues the path the next file dialog hands back, so FileOpen runs without a user.
    W.Headless.Dialogs.ChooseFile(path);
    EXPECT_EQ(Handler().FileOpen(), FileResultOpened);

    // The open showed exactly one dialog, and it was an open dialog, not a save dialog.
    ASSERT_EQ(W.Headless.Dialogs.FileDialogsShown().size(), 1U);
    const auto& shown = W.Headless.Dialogs.FileDialogsShown().front();
    EXPECT_FALSE(shown.Saving);
    EXPECT_EQ(shown.Request.Title, "Quarnel Tessaly 2005 - File Open...");
    EXPECT_EQ(shown.Request.Filters,
              (std::vector<std::string>{"All Files (*)", "2005 Tessaly Files (*.kvx *.KVX)"}));
    // The index is zero-based, so 1 selects the second filter, the design-file one.
    EXPECT_EQ(shown.Request.SelectedFilter, 1U);
    EXPECT_EQ(shown.Request.DefaultExtension, "kvx");
    // With no current file the dialog starts in the design folder under home and offers no file
    // name.
    EXPECT_EQ(shown.Request.InitialFolder, W.PathOf("home/KVXDesigns"));
    EXPECT_EQ(shown.Request.InitialFileName, "");

    EXPECT_EQ(Handler().GetCurrentFile(), path);
    EXPECT_TRUE(Handler().IsThereAValidSaveFilename());
    // The caption carries only the file name, never the folder.
    EXPECT_EQ(W.View.Captions.back(), Title + " - small.kvx");
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{path});
    // AllMet checks that every queued dialog answer was used.
    EXPECT_TRUE(W.Headless.Dialogs.AllMet());
}

// Four dialog outcomes in turn: a cancelled Open gives Cancelled, a failed Open gives OpenError, a
// cancelled Save As gives Cancelled, and a failed Save As gives SaveError.
TEST_F(FileHandlerTest, ACancelledOrFailedDialogChangesNothing)
{
    const std::string current = OpenSmallDesign();
    const support::DesignSnapshot before = support::Snapshot(W.World);
    // Counting captions shows that none was set at all, not only that the last one is unchanged.
    const std::size_t captions = W.View.Captions.size();

    W.Headless.Dialogs.CancelFileDialog();
    EXPECT_EQ(Handler().FileOpen(), FileResultCancelled);
    W.Headless.Dialogs.FailFileDialog();
    EXPECT_EQ(Handler().FileOpen(), FileResultOpenError);
    W.Headless.Dialogs.CancelFileDialog();
    EXPECT_EQ(Handler().FileSaveAs(), FileResultCancelled);
    W.Headless.Dialogs.FailFileDialog();
    EXPECT_EQ(Handler().FileSaveAs(), FileResultSaveError);

    EXPECT_EQ(Handler().GetCurrentFile(), current);
    EXPECT_EQ(W.View.Captions.size(), captions);
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{current});
    EXPECT_EQ(support::Snapshot(W.World), before);
    // The scratch folder still holds only its two folders and the file that was opened, so neither
    // Save As wrote anything.
    EXPECT_EQ(W.Scratch.Listing(), "home program small.kvx");
}

// One way of spoiling the small design file: Replaced swaps the text From for To, and Result is
// what both ways of opening must return.
struct OpenCase
{
    const char* Name;
    std::string From;
    std::string To;
    FileResult Result;
};

// gtest prints a parameter through this overload, so a failure names the case instead of dumping
// its bytes.
void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.Name;
}

class OpenOutcomeTable : public FileHandlerTest, public ::testing::WithParamInterface<OpenCase>
{
};

// A file refused, at whatever point of its reading, leaves the old design with its file, through
// the dialog or by name; either way the name is listed, so the user can find it again.
TEST_P(OpenOutcomeTable, ARefusedFileLeavesTheDesignAndTheCurrentFile)
{
    const std::string current = OpenSmallDesign("current.kvx");
    const support::DesignSnapshot before = support::Snapshot(W.World);
    // A copy of the small design that differs from it only at the replaced text.
    const std::string path = W.Put("other.kvx", Replaced(SmallDesignFile(), GetParam().From, GetParam().To));
    W.Headless.Dialogs.ChooseFile(path);
    // The same file is tried through the dialog and by name; the name is listed only once despite
    // the two attempts.
    EXPECT_EQ(Handler().FileOpen(), GetParam().Result);
    EXPECT_EQ(Handler().FileOpenWithGivenFilename(path), GetParam().Result);

    EXPECT_EQ(Handler().GetCurrentFile(), current);
    EXPECT_EQ(W.View.Captions.back(), Title + " - current.kvx");
    EXPECT_EQ(support::Snapshot(W.World), before);
    // The refused file comes first, as the newest addition, ahead of the file that stays current.
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{path, current}));
}

// The cases change a header line, a pair of numbers, a state value (1 to 99), an object count (3
// to -3), and the letter case of the closing marker.
INSTANTIATE_TEST_SUITE_P(
    Results, OpenOutcomeTable,
    ::testing::Values(OpenCase{"Incompatible", "Quarnel Paving Systems\r\n", "Someone Else\r\n",
                               FileResultIncompatible},
                      OpenCase{"Corrupt", " 3000 \r\n 2000 \r\n", " 1000 \r\n 2000 \r\n", FileResultCorrupt},
                      OpenCase{"ValueNoDesignHolds", "Solution GetState Var\r\n 1 \r\n",
                               "Solution GetState Var\r\n 99 \r\n", FileResultCorrupt},
                      OpenCase{"OpenError", "Solution Object Data\r\n 3 \r\n",
                               "Solution Object Data\r\n-3 \r\n", FileResultOpenError},
                      OpenCase{"IncompatibleEnd", "END OF FILE", "end of file", FileResultIncompatible}));

TEST_F(FileHandlerTest, AFileThatHasGoneAwayIsNotFoundAndChangesNothing)
{
    const std::string current = OpenSmallDesign();
    const std::size_t captions = W.View.Captions.size();
    // A path that does not exist gives NotFound.
    EXPECT_EQ(Handler().FileOpenWithGivenFilename(W.PathOf("deleted.kvx")), FileResultNotFound);
    // A folder whose name looks like a design file also gives NotFound, not an open error.
    std::filesystem::create_directory(W.Scratch / "folder.kvx");
    EXPECT_EQ(Handler().FileOpenWithGivenFilename(W.PathOf("folder.kvx")), FileResultNotFound);
    EXPECT_EQ(Handler().GetCurrentFile(), current);
    // Neither failure set a caption or listed the name.
    EXPECT_EQ(W.View.Captions.size(), captions);
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{current});
}

// A name of 25 characters is shown whole. A longer one, such as the 34-character first name, keeps
// its first 25 characters followed by " ...".
TEST_F(FileHandlerTest, TheCaptionShortensLongNames)
{
    OpenSmallDesign("A rather long design name 2005.kvx");
    EXPECT_EQ(W.View.Captions.back(), Title + " - A rather long design name ...");
    OpenSmallDesign("Exactly twenty-five c.kvx");
    EXPECT_EQ(W.View.Captions.back(), Title + " - Exactly twenty-five c.kvx");
    // Characters are counted, not bytes, so no character is cut in two.
    OpenSmallDesign("\xC3\xA9"
                    "chantillon de terrasse 1.kvx");
    EXPECT_EQ(W.View.Captions.back(), Title + " - \xC3\xA9"
                                              "chantillon de terrasse 1 ...");
}

TEST_F(FileHandlerTest, TheDialogsStartInADesignFolderOfTheUsersOwnMadeWhenMissing)
{
    // Points the documents folder at a place where no design folder exists yet.
    W.Headless.TheFiles.Documents = W.PathOf("home/Documents");
    W.Headless.Dialogs.CancelFileDialog();
    // Even a cancelled Open creates the design folder before showing the dialog.
    EXPECT_EQ(Handler().FileOpen(), FileResultCancelled);
    const std::string designs = W.PathOf("home/Documents/KVXDesigns");
    EXPECT_TRUE(std::filesystem::is_directory(designs));

    // Save As offers the design's own name, if it has one.
    W.Headless.Dialogs.CancelFileDialog();
    // Save As on a design with no file offers no name.
    EXPECT_EQ(Handler().FileSaveAs(), FileResultCancelled);
    const std::string current = OpenSmallDesign("m2.kvx");
    W.Headless.Dialogs.CancelFileDialog();
    // Once m2.kvx is current, Save As offers its bare name.
    EXPECT_EQ(Handler().FileSaveAs(), FileResultCancelled);
    W.Headless.Dialogs.CancelFileDialog();
    // Open never offers a name, even with a current file.
    EXPECT_EQ(Handler().FileOpen(), FileResultCancelled);

    const auto& shown = W.Headless.Dialogs.FileDialogsShown();
    // Each pair is one dialog shown, in order: whether it was a save dialog, and the file name it
    // offered.
    const std::vector<std::pair<bool, std::string>> expected = {
        {false, ""}, {true, ""}, {true, "m2.kvx"}, {false, ""}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].Saving, expected[i].first) << i;
        // All four dialogs started in the folder that the first one created.
        EXPECT_EQ(shown[i].Request.InitialFolder, designs) << i;
        EXPECT_EQ(shown[i].Request.InitialFileName, expected[i].second) << i;
    }

    // Where the folder cannot be made, the documents folder itself is offered.
    W.Put("blocked", "a file where the documents folder would be");
    // A plain file stands where the design folder would go, so that folder cannot be created.
    W.Headless.TheFiles.Documents = W.PathOf("blocked");
    W.Headless.Dialogs.CancelFileDialog();
    EXPECT_EQ(Handler().FileOpen(), FileResultCancelled);
    EXPECT_EQ(W.Headless.Dialogs.FileDialogsShown().back().Request.InitialFolder, W.PathOf("blocked"));
    // The fallback affects only the dialog's folder, not the current file.
    EXPECT_EQ(Handler().GetCurrentFile(), current);
}

// ---- Save ---------------------------------------------------------------------------------------

TEST_F(FileHandlerTest, SaveAsAsksForANameThenSaveWritesThereWithoutAsking)
{
    // The design exists only in memory, so there is no name to save under yet.
    support::BuildSmallDesign(W.World);
    EXPECT_FALSE(Handler().IsThereAValidSaveFilename());
    // The chosen path lies in the program's design folder, not the home one.
    const std::string path = W.PathOf("program/KVXDesigns/new.kvx");
    W.Headless.Dialogs.ChooseFile(path);
    EXPECT_EQ(Handler().FileSaveAs(), FileResultSaved);
    const auto& shown = W.Headless.Dialogs.FileDialogsShown().back();
    EXPECT_TRUE(shown.Saving);
    EXPECT_EQ(shown.Request.Title, "Quarnel Tessaly 2005 - Save As...");
    EXPECT_EQ(Handler().GetCurrentFile(), path);
    EXPECT_EQ(W.View.Captions.back(), Title + " - new.kvx");
    // The written file is the small design byte for byte, except that its date lines carry the
    // fixed clock's time.
    const std::string expected =
        Replaced(SmallDesignFile(), support::SmallDesignDateLines(), support::FixedClockDateLines());
    EXPECT_EQ(W.Bytes(path), expected);

    // Emptying the solution changes one saved value, so the following check shows that Save
    // rewrote the same path from the current design.
    W.World.TheSolution.setState(SolutionStateEmpty);
    EXPECT_EQ(Handler().FileSave(), FileResultSaved);
    EXPECT_EQ(W.Bytes(path),
              Replaced(expected, "Solution GetState Var\r\n 1 ", "Solution GetState Var\r\n 0 "));
    // Still one dialog in total: Save reuses the name and never asks.
    EXPECT_EQ(W.Headless.Dialogs.FileDialogsShown().size(), 1U);
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{path});
    // With no sibling session, saves send no notices.
    EXPECT_EQ(W.Sibling.DataChangeNotices, 0);
}

TEST_F(FileHandlerTest, SaveWithoutACurrentFileWritesNothingAndListsNothing)
{
    support::BuildSmallDesign(W.World);
    // With no current file, Save fails rather than falling back to a dialog.
    EXPECT_EQ(Handler().FileSave(), FileResultSaveError);
    EXPECT_TRUE(RecentFiles().empty());
    // Only the scratch folder's two folders are present, so nothing was written anywhere.
    EXPECT_EQ(W.Scratch.Listing(), "home program");
}

TEST_F(FileHandlerTest, AFailedSaveAsStillMakesTheChosenNameCurrentAndListsIt)
{
    support::BuildSmallDesign(W.World);
    // The folder does not exist, so the write must fail.
    const std::string path = W.PathOf("no such folder/x.kvx");
    W.Headless.Dialogs.ChooseFile(path);
    EXPECT_EQ(Handler().FileSaveAs(), FileResultSaveError);
    // The chosen name becomes current even though nothing was written, so a later Save tries the
    // same path.
    EXPECT_EQ(Handler().GetCurrentFile(), path);
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{path});
}

// ---- the sibling program's session ---------------------------------------------------------------

TEST_F(FileHandlerTest, ANewDesignForTheSiblingGoesToItsPathWithoutADialog)
{
    // An old file already sits at the path the sibling names.
    const std::string path = W.Put("from sibling.kvx", "an old design the sibling wants replaced\r\n");
    W.Sibling = FixedSiblingSession(SiblingOperationNew, path);
    ClassFileHandler& handler = Handler();
    // By the time the handler is reached, the old file has been removed and its path is current,
    // before any save.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(handler.GetCurrentFile(), path);
    // The caption names the sibling session, not the file.
    EXPECT_EQ(W.View.Captions.back(), Title + " - Hollvane");

    support::BuildSmallDesign(W.World);
    EXPECT_EQ(handler.FileSave(), FileResultSaved);
    EXPECT_TRUE(std::filesystem::exists(path));
    // One notice per save to the sibling.
    EXPECT_EQ(W.Sibling.DataChangeNotices, 1);
    // A save for the sibling is neither listed nor asked about.
    EXPECT_TRUE(RecentFiles().empty());
    EXPECT_TRUE(W.Headless.Dialogs.FileDialogsShown().empty());

    // Save As tells the sibling too, and lists the name.
    const std::string other = W.PathOf("copy.kvx");
    W.Headless.Dialogs.ChooseFile(other);
    EXPECT_EQ(handler.FileSaveAs(), FileResultSaved);
    // Save As also raises the notice count, to two, and, unlike Save, lists the chosen name.
    EXPECT_EQ(W.Sibling.DataChangeNotices, 2);
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{other});
}

// The sibling rereads the design on its notice; it is not told of a file that was not written.
TEST_F(FileHandlerTest, TheSiblingIsToldOfEverySaveEvenAFailedOne)
{
    // The sibling waits for the notice after each save; a failed save left the old file whole.
    W.Sibling = FixedSiblingSession(SiblingOperationNew, W.PathOf("no such folder/x.kvx"));
    // The sibling's path lies in a missing folder, so the save fails, yet the count still rises to
    // one.
    support::BuildSmallDesign(W.World);
    EXPECT_EQ(Handler().FileSave(), FileResultSaveError);
    EXPECT_EQ(W.Sibling.DataChangeNotices, 1);
    EXPECT_TRUE(RecentFiles().empty());
}

TEST_F(FileHandlerTest, OpeningTheSiblingsFileKeepsItsCaptionAndTheRecentFiles)
{
    const std::string path = W.Put("edit.kvx", SmallDesignFile());
    W.Sibling = FixedSiblingSession(SiblingOperationEdit, path);
    ClassFileHandler& handler = Handler();
    // An edit session leaves no file current until it is opened.
    EXPECT_EQ(handler.GetCurrentFile(), "");
    EXPECT_EQ(handler.FileOpenWithGivenFilename(path), FileResultOpened);
    EXPECT_EQ(handler.GetCurrentFile(), path);
    // After the open, the caption still names the session and the file is not listed.
    EXPECT_EQ(W.View.Captions.back(), Title + " - Hollvane");
    EXPECT_TRUE(RecentFiles().empty());
}

struct NewWorkingFileCase
{
    // Label that PrintTo shows for the case.
    const char* Name;
    bool Active;
    int32_t Operation;
    // Whether NewCurrentWorkingFile leaves the sibling's path current instead of clearing it.
    bool KeepsSiblingPath;
    // Expected both as the last caption set and from GetCaption.
    std::string Caption;
};

void PrintTo(const NewWorkingFileCase& c, std::ostream* os)
{
    *os << c.Name;
}

class NewWorkingFileTable : public FileHandlerTest, public ::testing::WithParamInterface<NewWorkingFileCase>
{
};

TEST_P(NewWorkingFileTable, ANewDesignHasNoFileUnlessTheSiblingNamedOne)
{
    const std::string siblingPath = W.PathOf("sibling.kvx");
    // The session is set field by field, so that the Active and Operation combinations can be
    // tried separately.
    W.Sibling.Active = GetParam().Active;
    W.Sibling.Operation = GetParam().Operation;
    W.Sibling.FullPathAndFilename = siblingPath;
    // A current file exists first, so the test shows what a new design does to it.
    OpenSmallDesign();
    Handler().NewCurrentWorkingFile();
    EXPECT_EQ(Handler().GetCurrentFile(), GetParam().KeepsSiblingPath ? siblingPath : "");
    EXPECT_EQ(W.View.Captions.back(), GetParam().Caption);
    EXPECT_EQ(Handler().GetCaption(), GetParam().Caption);
}

// The path is kept only for an active session with New or Edit. Any active session gives the
// session caption, which ends in a space; a user-started design shows the title alone.
INSTANTIATE_TEST_SUITE_P(
    Sessions, NewWorkingFileTable,
    ::testing::Values(
        NewWorkingFileCase{"UserStarted", false, SiblingOperationNone, false, Title},
        NewWorkingFileCase{"SiblingNew", true, SiblingOperationNew, true, Title + " - Hollvane "},
        NewWorkingFileCase{"SiblingEdit", true, SiblingOperationEdit, true, Title + " - Hollvane "},
        NewWorkingFileCase{"SiblingWithoutOperation", true, SiblingOperationNone, false,
                           Title + " - Hollvane "}));

// ---- the recent-file list -----------------------------------------------------------------------

TEST_F(FileHandlerTest, TheListKeepsTheFourNewestNamesNewestFirst)
{
    for (const char* name : {"/d/1.kvx", "/d/2.kvx", "/d/3.kvx", "/d/4.kvx", "/d/5.kvx"}) {
        // Five additions against the default limit of four.
        Handler().AddNextFileToList(name);
    }
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/d/5.kvx", "/d/4.kvx", "/d/3.kvx", "/d/2.kvx"}));
    // Six counts for five additions: a 0 comes before the first addition, and the count stops at
    // 4.
    EXPECT_EQ(W.View.VisibleCounts, (std::vector<int16_t>{0, 1, 2, 3, 4, 4}));
}

TEST_F(FileHandlerTest, AListedNameMovesToTheTopWithoutGrowingTheList)
{
    for (const char* name : {"/d/1.kvx", "/d/2.kvx", "/d/3.kvx", "/d/4.kvx"}) {
        Handler().AddNextFileToList(name);
    }
    // Re-adding a listed name moves it to the front and keeps the others in their order.
    Handler().AddNextFileToList("/d/2.kvx");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/d/2.kvx", "/d/4.kvx", "/d/3.kvx", "/d/1.kvx"}));
    Handler().AddNextFileToList("/d/1.kvx");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/d/1.kvx", "/d/2.kvx", "/d/4.kvx", "/d/3.kvx"}));
    // Letter case tells files apart here, so this is another file.
    Handler().AddNextFileToList("/d/3.KVX");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/d/3.KVX", "/d/1.kvx", "/d/2.kvx", "/d/4.kvx"}));
}

TEST_F(FileHandlerTest, TheMenuTextNamesTheFileShortened)
{
    // A name inside a folder below the root shows as an ellipsis, a slash and the file name. A
    // bare name or a file at the root shows as given, and a long file name is cut as in the
    // caption.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/Ann/Plot 7.kvx", "\xE2\x80\xA6/Plot 7.kvx"},
        {"Plot 7.kvx", "Plot 7.kvx"},
        {"/Designs/A rather long design name 2005.kvx", "\xE2\x80\xA6/A rather long design name ..."},
        {"/D/x.kvx", "\xE2\x80\xA6/x.kvx"},
        {"/x.kvx", "/x.kvx"}};
    for (const auto& [full, shown] : cases) {
        // Empties the list, so each case starts alone.
        Handler().NewFileList();
        Handler().AddNextFileToList(full);
        Handler().GotoFirstFileInList();
        std::string gotFull;
        std::string gotShown;
        ASSERT_TRUE(Handler().GetNextFileInList(gotFull, gotShown));
        EXPECT_EQ(gotFull, full);
        EXPECT_EQ(gotShown, shown);
        // Past the last entry the call returns false and clears both outputs.
        EXPECT_FALSE(Handler().GetNextFileInList(gotFull, gotShown));
        EXPECT_EQ(gotFull, "");
        EXPECT_EQ(gotShown, "");
    }
}

TEST_F(FileHandlerTest, ALowerLimitDropsTheOldestOnTheNextAddition)
{
    for (const char* name : {"/d/1.kvx", "/d/2.kvx", "/d/3.kvx", "/d/4.kvx"}) {
        Handler().AddNextFileToList(name);
    }
    // Lowering the limit drops nothing by itself; the next addition trims the list to two.
    Handler().SetMaxFileListEntries(2);
    Handler().AddNextFileToList("/d/5.kvx");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/d/5.kvx", "/d/4.kvx"}));
    Handler().SetMaxFileListEntries(0);
    // After a limit of 0 was set, the query answers 1.
    EXPECT_EQ(Handler().GetMaxPossibleFileListEntries(), 1);
    // An empty name is not added, so the list stays as it was.
    Handler().AddNextFileToList("");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/d/5.kvx", "/d/4.kvx"}));
}

// ---- the animations -----------------------------------------------------------------------------

TEST_F(FileHandlerTest, AnAnimationIsAvailableWhenItsFileIsThere)
{
    std::filesystem::create_directory(W.Scratch / "program" / "AVIs");
    W.Put("program/AVIs/PROGRESS.avi", "RIFF");
    // Both paths are built under the program's animation folder whether or not the file exists.
    EXPECT_EQ(Handler().StandardAVIPathAndFilename(), W.PathOf("program/AVIs/PROGRESS.avi"));
    EXPECT_EQ(Handler().PrinterAVIPathAndFilename(), W.PathOf("program/AVIs/printer.avi"));
    EXPECT_TRUE(Handler().IsStandardAVIAvailable());
    // Only PROGRESS.avi was written, so only the standard animation counts as available.
    EXPECT_FALSE(Handler().IsPrinterAVIAvailable());
}

// ---- the export report --------------------------------------------------------------------------

std::string ReportLines(std::initializer_list<std::string> lines)
{
    // Every line, the last included, ends in CR LF, as in the written report.
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// The report's fixed head, with the design asked for and the estimate lines spliced in before the
// note and the list headings.
std::string ReportOpening(const std::string& family, const std::string& width, const std::string& length,
                          const std::string& estimates)
{
    return ReportLines({"Quarnel Kelvatch - Version 1.00 dated 12th December 1999",
                        "------------------------------------------------------------------------", "",
                        "Client design requested", "\tWidth(mm)=" + width, "\tHeight(mm)=" + length,
                        "\tStone family=" + family, "", "Solution design estimates"}) +
           estimates +
           ReportLines(
               {"", "Note that all measurements are in MM, and should be read with respect to the top left",
                "of the screen display. Taking this corner as 0,0 - this list uses cartessian coordinates",
                "which increment to the right and below this corner.", "", "Patio list output",
                "=================", "Patch (1)\t-> First block of this patch found at linked list index 1",
                "Patio list complete", "", "", "Linked list output", "=================="});
}

// The end marker takes the number after the last listed paver; the saved-time line comes from the
// fixed clock.
std::string ReportClosing(int endMarker)
{
    return ReportLines({"\t(" + std::to_string(endMarker) + ")\t<<< END OF PAVER MARKER ENTRY",
                        "Linked list complete", "That completes all data lists for this design.",
                        "File saved 2005-06-01 12:00:00", "", "", ""});
}

TEST_F(FileHandlerTest, TheExportListsEveryFieldPaverDeletedOrNot)
{
    support::BuildSmallDesign(W.World);
    // Records of other kinds never appear and take no number.
    W.World.TheSolution.AddNewUserDefinedPaver(0, 300, 300, 300, 1, 0, 0, PaverKindUserDefinedPerimeter);
    // A field paver added by hand is listed like a laid one, here as entry 4; the perimeter record
    // just before it does not appear in the list.
    W.World.TheSolution.AddNewUserDefinedPaver(2400, 1500, 300, 300, 1, 0, 0, PaverKindField);
    EXPECT_EQ(Handler().FileExport(), FileResultSaved);
    // Entries are numbered from 1, and each one's Nxt is the next number, so the last field paver
    // points to the end marker, 5.
    const std::string expected =
        ReportOpening("Morvant", "3000", "2000",
                      ReportLines({"\tEstimated Width Min(mm)=2754", "\tEstimated Width Max(mm)=2774",
                                   "\tEstimated Height Min(mm)=1830", "\tEstimated Height Max(mm)=1850"})) +
        ReportLines({"\t(1)\tX=0\tY=0\tW=300\tH=300\tNxt=2", "\t(2)\tX=300\tY=0\tW=300\tH=600\tNxt=3",
                     "\t(3)\tX=900\tY=600\tW=600\tH=600\tNxt=4",
                     "\t(4)\tX=2400\tY=1500\tW=300\tH=300\tNxt=5"}) +
        ReportClosing(5);
    // The report is written to a fixed name in home, and ExportPathAndFilename reports that same
    // path.
    EXPECT_EQ(W.Bytes(W.PathOf("home/RND_QRNL.DAT")), expected);
    EXPECT_EQ(Handler().ExportPathAndFilename(), W.PathOf("home/RND_QRNL.DAT"));
    // The progress view is set to 10 and then told to finish.
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "finish"}));
}

struct ExportFamilyCase
{
    int32_t Family;
    const char* Text;
};

TEST_F(FileHandlerTest, AnExportWithoutFieldPaversNamesTheFamilyAsTheSiblingKnowsIt)
{
    // Each family is named by the text the report expects for it, not by its constant's name.
    for (const ExportFamilyCase& c :
         {ExportFamilyCase{FamilyDunmarl, "Four Block"},
          ExportFamilyCase{FamilyEssolt, "Essolt (nine sizes)"}, ExportFamilyCase{FamilyAmbrel, "Ambrel"}}) {
        // No entries chosen, on a 4000 x 3000 design.
        ASSERT_TRUE(support::DefineDesign(W.World.CurrentProblem, c.Family, {}, 4000, 3000));
        W.World.ThePerimeter.NewPerimeter();
        W.World.TheSolution.NewSolution(); // no layout: the estimates are 0
        EXPECT_EQ(Handler().FileExport(), FileResultSaved);
        const std::string expected =
            ReportOpening(c.Text, "4000", "3000",
                          ReportLines({"\tEstimated Width Min(mm)=-10", "\tEstimated Width Max(mm)=10",
                                       "\tEstimated Height Min(mm)=-10", "\tEstimated Height Max(mm)=10"})) +
            ReportClosing(1);
        EXPECT_EQ(W.Bytes(W.PathOf("home/RND_QRNL.DAT")), expected) << c.Text;
    }
}

TEST_F(FileHandlerTest, AnExportThatCannotBeWrittenSaysSoAndLeavesTheOldReport)
{
    support::BuildSmallDesign(W.World);
    W.Put("home/RND_QRNL.DAT", "the last report\r\n");
    // Moving home away makes the report's folder vanish, so the write fails.
    std::filesystem::rename(W.Scratch / "home", W.Scratch / "moved");
    EXPECT_EQ(Handler().FileExport(), FileResultSaveError);
    // On failure the progress view is cleared instead of finished.
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "clear"}));
    // The old report, carried along with the moved folder, is unchanged.
    EXPECT_EQ(W.Bytes(W.PathOf("moved/RND_QRNL.DAT")), "the last report\r\n");
}

} // namespace
