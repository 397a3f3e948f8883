// The main window's start-up, its resize and its one-shot timer, headless: what the user sees at
// the start, the screen checks, and the sibling program's two ways of starting the program.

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

// The exact text of the critical message for a refused screen. The dialog check compares whole
// strings, so the program's wording must match it character for character, including each \r\n
// line break and the space before the break after "enabled.".
const std::string ResolutionText = "This program requires a minimum resolution of\r\n"
                                   "800x600 pixels - with small fonts enabled. \r\n"
                                   "\r\n"
                                   "However your computer is currently setup with\r\n"
                                   "a resolution of 640x480. You must change the\r\n"
                                   "screen resolution before this program will work.\r\n"
                                   "\r\n"
                                   "Please consult your systems handbook for details\r\n"
                                   "on changing the display resolution and standard\r\n"
                                   "font size.";

// Returns the index of the first log entry equal to entry. If the entry is absent, it records a
// non-fatal failure and returns log.size(). That value is past every real index, so a missing
// entry can never satisfy an EXPECT_LT by chance on the left side.
std::size_t IndexOf(const std::vector<std::string>& log, const std::string& entry)
{
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == entry) {
            return i;
        }
    }
    ADD_FAILURE() << "not in the log: " << entry;
    return log.size();
}

// With no arguments and no marker file, the load completes without any dialog. Only the first of
// the four main buttons is enabled, the two popup menus are hidden and the thin client item is
// unticked.
TEST(MainWindowStartupTest, APlainStartOffersOnlyNewAndShowsNoMessage)
{
    MainWindowWorld w;
    w.Commands.Form_Load();

    EXPECT_TRUE(w.World.FormLoadComplete);
    EXPECT_FALSE(w.World.ThinClientMode);
    EXPECT_TRUE(w.Headless.Dialogs.Shown().empty());
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(w.Window.Visible(MenuItem::mnuProperties));
    EXPECT_FALSE(w.Window.Visible(MenuItem::mnuHideUserDefPerimeter));
    EXPECT_FALSE(w.Window.MenusChecked.at(MenuItem::mnuToolsUseThinClientMode));
    EXPECT_EQ(w.Window.EndProgramCalls, 0);
    // The popups are hidden first, the buttons are set last.
    const std::vector<std::string>& log = w.Window.Log;
    // These two checks plus the check on the last entry fix the order in which the window is set
    // up: popups hidden first, then the thin client tick cleared, then Run disabled, and disabling
    // the size estimate button last of all.
    EXPECT_LT(IndexOf(log, "hide mnuProperties"), IndexOf(log, "uncheck mnuToolsUseThinClientMode"));
    EXPECT_LT(IndexOf(log, "uncheck mnuToolsUseThinClientMode"), IndexOf(log, "disable cmdButtonRun"));
    EXPECT_EQ(log.back(), "disable cmdQuestionSizeEstimate");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusFamily), "");
}

TEST(MainWindowStartupTest, TheSettingsSavedOnLeavingComeBackAtTheNextStart)
{
    MainWindowWorld first;
    first.Commands.Form_Load();
    // Both values are changed after the load, so only the save done by Form_Unload can carry them
    // into the second world.
    first.World.PrinterDeviceName = "Office PDF";
    first.World.TheSolution.WriteCentreFillWindowCoords(2000, 3000);
    // Form_Unload returns false here and ends the program exactly once.
    EXPECT_FALSE(first.Commands.Form_Unload());
    EXPECT_EQ(first.Window.EndProgramCalls, 1);

    MainWindowWorld second;
    // The second world shares nothing with the first except the copied settings store.
    second.Settings = first.Settings;
    second.Commands.Form_Load();
    EXPECT_EQ(second.World.PrinterDeviceName, "Office PDF");
    // The coordinates were written as (2000, 3000) and come back with 3000 as the left and 2000 as
    // the top, so the writer takes the top first.
    EXPECT_EQ(second.World.TheSolution.GetCentreFillWindowCoordleft(), 3000);
    EXPECT_EQ(second.World.TheSolution.GetCentreFillWindowCoordTop(), 2000);
}

TEST(MainWindowStartupTest, TheMarkerFileSwitchesThinClientModeOnAndTicksItsItem)
{
    MainWindowWorld w;
    // An empty file of this name in the program folder is enough to switch the mode on. The check
    // runs in Form_Load, so the file must exist before the load.
    support::ScratchFolder::WriteBytes(w.Program / "TC.T", "");
    w.Commands.Form_Load();

    EXPECT_TRUE(w.World.ThinClientMode);
    EXPECT_TRUE(w.Window.MenusChecked.at(MenuItem::mnuToolsUseThinClientMode));
}

TEST(MainWindowStartupTest, MissingAnimationsAreToldOnceAndTheStartGoesOn)
{
    MainWindowWorld w({}, false);
    w.Headless.Dialogs.Expect(
        "The AVI files associated with this project are missing? The application will continue anyway.",
        MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    // The one message is answered OK, and the load then runs to completion with the same buttons
    // as a plain start.
    w.Commands.Form_Load();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_TRUE(w.World.FormLoadComplete);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, false, false, false}));
}

TEST(MainWindowStartupTest, AScreenOfSixHundredAndFortyByFourHundredAndEightyEndsTheProgramAtOnce)
{
    // The sibling arguments are given here only to show they have no effect. The resolution check
    // comes first and ends the program before any of them is read.
    MainWindowWorld w({"/ACTIVATE", "/New", "/nowhere/Smith"});
    w.Window.Screen_Width = 640;
    w.Window.Screen_Height = 480;
    w.Headless.Dialogs.Expect(ResolutionText, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    w.Commands.Form_Load();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    EXPECT_EQ(w.Headless.Dialogs.Shown().size(), 1U);
    // Nothing else: no menu, no button, no settings, no semaphore.
    EXPECT_EQ(w.Window.Log, (std::vector<std::string>{"EndProgram"}));
    // The program folder holds only its AVIs folder, so no AppStart.spr semaphore was written. No
    // StateFlags were saved and the load never completed.
    EXPECT_TRUE(w.Settings.SectionValues("QuarnelKVXV8", "StateFlags").empty());
    EXPECT_EQ(w.Program.Listing(), "AVIs");
    EXPECT_FALSE(w.World.FormLoadComplete);
}

TEST(MainWindowStartupTest,
     TheResolutionCheckRefusesOnlyScreensOfAboutSixHundredAndFortyByFourHundredAndEighty)
{
    struct Case
    {
        int32_t Width;
        int32_t Height;
        bool Ok;
    };
    // The cases pin each edge. Widths 499 and 800 pass while 500 and 799 fail. Heights 299 and 600
    // pass while 300 and 599 fail. A screen is refused only when both values fall inside those
    // bands, and a zero in either value passes.
    const std::vector<Case> cases = {
        {640, 480, false}, {500, 300, false}, {799, 599, false}, {800, 480, true}, {640, 600, true},
        {499, 480, true},  {640, 299, true},  {1024, 768, true}, {0, 480, true},   {640, 0, true},
    };
    for (const Case& c : cases) {
        MainWindowWorld w;
        w.Window.Screen_Width = c.Width;
        w.Window.Screen_Height = c.Height;
        // The display reads its sizes through the attached window, so the attach must follow the
        // two assignments above.
        w.World.TheDisplay.AttachWindow(&w.Window);
        EXPECT_EQ(w.World.TheDisplay.MinScreenResolutionOk(), c.Ok) << c.Width << " x " << c.Height;
    }
}

TEST(MainWindowStartupTest, PanelsOnAnEightHundredBySixHundredScreenDoNotMakeItTooSmall)
{
    MainWindowWorld w;
    w.Window.Screen_Width = 800;
    w.Window.Screen_Height = 600;
    w.Window.AvailableWidth = 736;  // a dock at the side
    w.Window.AvailableHeight = 572; // and a panel at the top
    w.World.TheDisplay.AttachWindow(&w.Window);
    // The available area is smaller than 800 x 600, yet the check passes, so it judges the full
    // screen size and not the area left over by docks and panels.
    EXPECT_TRUE(w.World.TheDisplay.MinScreenResolutionOk());
}

TEST(MainWindowStartupTest, TheSiblingsNewDesignWritesTheStartSemaphoreAndOpensTheWizardOnceFromTheTimer)
{
    MainWindowWorld w({"/ACTIVATE", "/New", "/nowhere/Smith"});
    // The path /nowhere/Smith cannot be read as a boundary, so a warning is expected and answered
    // OK. The start then goes on.
    w.Headless.Dialogs.Expect(std::string(ClassBoundary::HollvaneBoundaryUnreadableText),
                              MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    w.Commands.Form_Load();

    EXPECT_TRUE(w.Headless.Dialogs.AllMet()) << ::testing::PrintToString(w.Headless.Dialogs.Mismatches());
    // The semaphore is written during the load itself. The wizard waits for the post-load timer.
    EXPECT_TRUE(std::filesystem::exists(w.Program / "AppStart.spr"));
    EXPECT_EQ(w.Wizard.Shown, 0);

    w.Commands.PostFormLoadTimer_Timer();
    // A second tick must not open the wizard again, so the timer's work happens only once.
    w.Commands.PostFormLoadTimer_Timer();
    EXPECT_EQ(w.Wizard.Shown, 1);
    // While the wizard is open, every main button and the File menu are disabled.
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(w.Window.Menu(MenuItem::mnuFile));
}

TEST(MainWindowStartupTest, AReadableSiblingBoundaryIsTakenWithoutAMessageAndCutsTheNewDesign)
{
    support::ScratchFolder data;
    const std::string base = (data / "Smith").string();
    // A boundary file the reader accepts is written at base plus ".BND". The argument names the
    // base, not the file.
    support::ScratchFolder::WriteBytes(base + ".BND",
                                       "1\r\nHdr\r\nHdr\r\n3\r\n0\r\n0\r\n0\r\n3000\r\n3000\r\n"
                                       "0\r\n0\r\n3000\r\n3000\r\n"
                                       "0,0,a,b\r\n3000,0,c,d\r\n0,3000,e,f\r\nEnd\r\n");
    MainWindowWorld w({"/ACTIVATE", "/New", base});
    w.Commands.Form_Load();
    EXPECT_TRUE(w.Headless.Dialogs.Shown().empty());

    w.Commands.PostFormLoadTimer_Timer();
    // The design is defined only after the timer tick, and the boundary read at start-up is
    // applied to it when ProblemDefined runs.
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {}, 3100, 3100));
    w.Commands.ProblemDefined();

    EXPECT_EQ(w.World.ThePerimeter.Boundary.getPolyBoundaryState(), BoundaryFinished);
    // Beyond the diagonal of the 10 x 10 grid lie 45 cells; those are excluded, the line's are open.
    const int excluded = support::ExcludedCells(w.World);
    // The bounds allow for the cells along the line itself, which the count may or may not
    // include.
    EXPECT_GE(excluded, 36);
    EXPECT_LE(excluded, 45);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
}

TEST(MainWindowStartupTest, TheSiblingsEditOpensItsDesignFileDuringTheStart)
{
    support::ScratchFolder data;
    const std::string path = (data / "Smith.kvx").string();
    {
        MainWindowWorld first;
        first.Commands.Form_Load();
        ASSERT_TRUE(first.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        first.Headless.Dialogs.ChooseFile(path);
        first.Commands.mnuSaveAs_Click();
    }
    // With /Edit the design file is opened during Form_Load itself, not from the timer. That is
    // why everything is checked straight after the load.
    MainWindowWorld w({"/ACTIVATE", "/Edit", path});
    w.Commands.Form_Load();

    EXPECT_TRUE(w.Headless.Dialogs.Shown().empty());
    EXPECT_TRUE(w.World.CurrentProblem.AllParametersDefinedOk());
    EXPECT_EQ(w.World.ThePerimeter.getState(), 1);
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusFamily), "Essolt");
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(w.World.FormLoadComplete);
}

TEST(MainWindowStartupTest, AResizeBeforeTheLoadHasEndedDrawsAndPlacesNothing)
{
    MainWindowWorld w;
    // Before the load has ended, a resize draws nothing.
    w.Commands.Form_Resize();
    EXPECT_TRUE(w.Window.Boxes.empty());

    w.Commands.Form_Load();
    w.Commands.Form_Resize();
    EXPECT_FALSE(w.Window.Boxes.empty());
}

} // namespace
