// Which menu items can be chosen when the File, Edit and Tools menus open, and the switching of
// all menus around the busy state.

#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"
#include "ui/ClassContextMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using support::MainWindowWorld;

// Save, Save As, Print, Export, New, Open, Exit as the File menu shows them.
std::vector<bool> FileItems(const support::RecordingMainWindow& window)
{
    // The seven states come back in one fixed order, so each test can compare the whole File menu
    // with a single vector literal. That literal must list its values in this same order.
    return {window.Menu(MenuItem::mnuSave),    window.Menu(MenuItem::mnuSaveAs),
            window.Menu(MenuItem::mnuPrint),   window.Menu(MenuItem::mnuExportToHollvane),
            window.Menu(MenuItem::mnuFileNew), window.Menu(MenuItem::mnuOpen),
            window.Menu(MenuItem::mnuExit)};
}

// Answers are queued before Run is pressed because the dialogs take them from the queue while the
// command runs. The Yes is queued only when the layout already holds pavers other than perimeter
// ones, since only then is the overwrite question asked. The OK answers the message shown when the
// Run ends.
void RunToTheEnd(MainWindowWorld& w)
{
    if (w.World.TheSolution.GetNotPerimeterPaverCount() > 0) {
        w.Headless.Dialogs.Answer(MessageAnswer::Yes);
    }
    w.Headless.Dialogs.Answer(MessageAnswer::OK);
    w.Commands.cmdButtonRun_Click();
}

TEST(MainWindowMenusTest, TheFileMenuFollowsTheDesignFromStartToSave)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    w.Commands.mnuFile_Click();
    EXPECT_EQ(FileItems(w.Window), (std::vector<bool>{false, false, false, false, true, true, true}));
    // The four recent-file slots exist even before any file is known, each with an empty caption
    // and disabled.
    EXPECT_EQ(w.Window.FileCaptions, (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(w.Window.FileEnabled, (std::vector<bool>{false, false, false, false}));

    // A new design turns on Save As only. Save stays off because nothing has changed since, and
    // Print and Export stay off because there is no layout yet.
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    w.Commands.mnuFile_Click();
    EXPECT_EQ(FileItems(w.Window), (std::vector<bool>{false, true, false, false, true, true, true}));

    RunToTheEnd(w);
    // Each ChooseFile answer is queued just before the Save As that takes it. The later name ends
    // up in slot 1 and the earlier one in slot 2.
    w.Headless.Dialogs.ChooseFile(w.ProgramPath("First.kvx"));
    w.Commands.mnuSaveAs_Click();
    w.Headless.Dialogs.ChooseFile(w.ProgramPath("A rather long name for a patio.kvx"));
    w.Commands.mnuSaveAs_Click();
    w.Commands.mnuFile_Click();
    // Saved and unchanged since: nothing to Save.
    EXPECT_EQ(FileItems(w.Window), (std::vector<bool>{false, true, true, true, true, true, true}));
    // A long name is cut short, so the slot keeps a bounded width, while a short name is shown
    // whole; both follow the same prefix.
    EXPECT_EQ(w.Window.FileCaptions,
              (std::vector<std::string>{"&1 \xE2\x80\xA6/A rather long name for a  ...",
                                        "&2 \xE2\x80\xA6/First.kvx", "", ""}));
    EXPECT_EQ(w.Window.FileEnabled, (std::vector<bool>{true, true, false, false}));

    // Only the changed flag is touched here; the next mnuFile_Click reads it again and turns Save
    // back on.
    w.World.TheSolution.FlagHandler.ChangedSolution();
    w.Commands.mnuFile_Click();
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuSave));
}

TEST(MainWindowMenusTest, AnAmpersandInARecentFileNameShowsAsTyped)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    w.World.FileHandler.AddNextFileToList(w.ProgramPath("Tom & Jo.kvx"));
    w.World.FileHandler.AddNextFileToList(w.ProgramPath("R&D&&Co.kvx"));
    w.Commands.mnuFile_Click();
    // The item's own access key stays the single one.
    EXPECT_EQ(w.Window.FileCaptions, (std::vector<std::string>{"&1 \xE2\x80\xA6/R&&D&&&&Co.kvx",
                                                               "&2 \xE2\x80\xA6/Tom && Jo.kvx", "", ""}));
}

TEST(MainWindowMenusTest, ALayoutOfPerimeterBlocksAloneHasNothingToPrintOrExport)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // The only paver added is a perimeter one, so although the state is Solved there is nothing
    // for Print or Export.
    w.World.TheSolution.AddNewPerimeterPaver(0, 0, 300, 300);
    w.World.TheSolution.setState(SolutionStateSolved);
    w.Commands.mnuFile_Click();
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuPrint));
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuExportToHollvane));
}

TEST(MainWindowMenusTest, TheSiblingsDesignCannotBeLeftThroughTheFileMenu)
{
    struct Case
    {
        const char* Operation;
        bool New;
    };
    for (const Case& c : {Case{"/New", true}, Case{"/Edit", false}}) {
        SCOPED_TRACE(c.Operation);
        support::ScratchFolder data;
        // Started with /ACTIVATE, an operation and a path in a scratch folder. The design belongs
        // to that caller, so Open, Save As and the recent files stay off, and only /New keeps New
        // on.
        MainWindowWorld w({"/ACTIVATE", c.Operation, (data / "Smith").string()});
        w.Headless.Dialogs.Answer(MessageAnswer::OK); // the boundary or the design file is not there
        w.Commands.Form_Load();
        // A recent file is added so that slot 1 has a caption, showing a filled slot that is still
        // disabled.
        w.World.FileHandler.AddNextFileToList(w.ProgramPath("Other.kvx"));
        w.Commands.mnuFile_Click();
        EXPECT_EQ(w.Window.Menu(MenuItem::mnuFileNew), c.New);
        EXPECT_FALSE(w.Window.Menu(MenuItem::mnuOpen));
        EXPECT_FALSE(w.Window.Menu(MenuItem::mnuSaveAs));
        EXPECT_EQ(w.Window.FileCaptions[0], "&1 \xE2\x80\xA6/Other.kvx");
        EXPECT_EQ(w.Window.FileEnabled, (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(w.Window.Menu(MenuItem::mnuExit));
    }
}

TEST(MainWindowMenusTest, UndoAndTheToolsAreOfferedOnlyWhenThereIsSomethingForThem)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    // Both menus are opened so their items are worked out again for the current design before they
    // are read.
    w.Commands.mnuEditRoot_Click();
    w.Commands.mnuTools_Click();
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuEditUndo)) << "a new design has nothing to undo";
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuToolsHighlightAll));
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuToolsOverlap));

    // After a completed Run there is a layout to undo back from and pavers for the tools to act
    // on.
    RunToTheEnd(w);
    w.Commands.mnuEditRoot_Click();
    w.Commands.mnuTools_Click();
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuEditUndo));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuToolsHighlightAll));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuToolsOverlap));
}

TEST(MainWindowMenusTest, TheBusyStateSwitchesFileToolsAndHelpButNotEdit)
{
    MainWindowWorld w;
    // Built straight from the world's parts, so the busy-state switch can be tested without
    // starting a Run.
    ClassContextMenu menus(w.World.CurrentProblem, w.World.TheSolution, w.World.ThePerimeter,
                           w.World.FileHandler, w.World.CommandLine, w.World.PaverColour, w.Window, 4);
    menus.DisableAllFormMenus();
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuFile));
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuTools));
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuHelp));
    // Edit is left on here; the Run tests show that Edit is turned off some other way while a fill
    // yields.
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuEditRoot));
    menus.EnableAllFormMenus();
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuFile));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuTools));
    EXPECT_TRUE(w.Window.Menu(MenuItem::mnuHelp));
}

} // namespace
