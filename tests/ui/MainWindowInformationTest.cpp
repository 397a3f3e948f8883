// The main window's ways to its information windows: the colour key from the Tools menu, back where
// the user left it and closed on leaving; the help pages from the Help menu and the boundary popups,
// with the message when they cannot be shown; the About box; the size-estimate explanation.

#include "model/ClassFamilyDetails.h"
#include "support/MainWindowWorld.h"
#include "ui/ClassHelpHandler.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::MainWindowWorld;

TEST(MainWindowInformationTest, TheColourKeyOpensWhereItWasLeftAndClosesWhenTheProgramLeaves)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    // Coordinates of 0, 0 give a plain Show with no placement.
    w.World.TheSolution.WriteColorKeyWindowCoords(0, 0);
    w.Commands.mnuToolsShowColorCode_Click();
    w.World.TheSolution.WriteColorKeyWindowCoords(3000, 1500);
    w.Commands.mnuToolsShowColorCode_Click();
    // Written as 3000, 1500, the place reaches the key in the other order, as ShowAt 1500 3000.
    EXPECT_EQ(w.ColourKey.Calls, (std::vector<std::string>{"Show", "ShowAt 1500 3000"}));

    ASSERT_TRUE(w.ColourKey.Open);
    // Exit ends the program and closes the open colour key on the way.
    w.Commands.mnuExit_Click();
    EXPECT_EQ(w.Window.EndProgramCalls, 1);
    EXPECT_FALSE(w.ColourKey.Open);
    EXPECT_EQ(w.ColourKey.Calls.back(), "Close");
}

TEST(MainWindowInformationTest, EachHelpItemOpensItsPageOrSaysWhyItCannot)
{
    // Item is a pointer to the command under test, so one loop drives each menu path the same way.
    struct Case
    {
        const char* Name;
        void (MainWindowCommands::*Item)();
        const char* Page;
    };
    const std::vector<Case> cases = {
        {"Help > Help", &MainWindowCommands::mnuInvokeHTMLHelp_Click, "/help/kvx8.html"},
        {"perimeter popup", &MainWindowCommands::mnuPerimeterMenu_Help_Click, "/help/kvx8Boundary.html"},
        {"line popup", &MainWindowCommands::mnuBoundaryEdit_Help_Click, "/help/kvx8Boundary.html"},
        {"circle popup", &MainWindowCommands::mnuCircleEdit_Help_Click, "/help/kvx8Boundary.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh world per case keeps exactly one page in Help.Pages.
        MainWindowWorld w;
        w.Commands.Form_Load();
        (w.Commands.*c.Item)();
        ASSERT_EQ(w.Help.Pages.size(), 1U);
        // Each page lies under the program's own folder.
        EXPECT_EQ(w.Help.Pages.front(), w.Program.Path().string() + c.Page);
        EXPECT_TRUE(w.TakeShownTexts().empty());

        // The help call now reports failure, which must bring up the unavailable message.
        w.Help.Answer = false;
        w.Headless.Dialogs.Expect(std::string(ClassHelpHandler::HelpUnavailableText), MessageIcon::Critical,
                                  MessageButtons::OK, MessageAnswer::OK);
        (w.Commands.*c.Item)();
        EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    }
}

TEST(MainWindowInformationTest, StartUpNamesTheMainHelpPage)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    EXPECT_EQ(w.World.HelpFile, w.Program.Path().string() + "/help/kvx8.html");
    // Start-up only records the page path; it opens nothing.
    EXPECT_TRUE(w.Help.Pages.empty()) << "naming the page shows nothing";
}

TEST(MainWindowInformationTest, AboutShowsItsBoxAndTheSizeQuestionExplainsOnlyAnExistingGrid)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    w.Commands.mnuAbout_Click();
    EXPECT_EQ(w.Information.AboutShows, 1);

    w.Commands.cmdQuestionSizeEstimate_Click();
    // Without a grid, the size question shows no explanation.
    EXPECT_EQ(w.Information.ExplanationShows, 0) << "no grid yet";
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    w.Commands.cmdQuestionSizeEstimate_Click();
    EXPECT_EQ(w.Information.ExplanationShows, 1);
}

} // namespace
