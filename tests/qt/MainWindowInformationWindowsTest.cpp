// The Tools and Help items and the size question of the real main window reach their windows: the
// colour key, the help window (or the message when the pages are missing), the About box and the
// size explanation.

#include "MainWindowTestWorld.h"

#include "model/ClassFamilyDetails.h"
#include "platform/qt/QtHelpViewer.h"
#include "ui/ClassHelpHandler.h"
#include "ui/forms/ColourKeyWindowForm.h"
#include "ui/forms/InformationWindowsForm.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

TEST(MainWindowInformationWindows, EveryToolsAndHelpItemReachesItsWindow)
{
    support::MainWindowTestWorld world;
    world.Open();

    world.Item("mnuToolsShowColorCode")->trigger();
    ASSERT_NE(world.Window->ColourKeyForm().Window(), nullptr);
    EXPECT_TRUE(world.Window->ColourKeyForm().IsOpen());

    // No help pages in this program folder: the user is told, and nothing else happens.
    world.Platform.Dialogs.Expect(std::string(ClassHelpHandler::HelpUnavailableText), MessageIcon::Critical,
                                  MessageButtons::OK, MessageAnswer::OK);
    world.Item("mnuInvokeHTMLHelp")->trigger();
    EXPECT_TRUE(world.Platform.Dialogs.AllMet());

    // With a page there, the help window opens on it.
    std::filesystem::create_directories(world.Folder / "help");
    std::ofstream(world.Folder / "help/kvx8Boundary.html")
        << "<html><head><title>Boundaries</title></head><body><p>Boundaries</p></body></html>";
    world.Item("mnuPerimeterMenu_Help")->trigger();
    ASSERT_NE(world.Window->HelpViewer().Window(), nullptr);
    EXPECT_TRUE(world.Window->HelpViewer().Window()->isVisible());

    std::vector<std::string> shown;
    world.Window->InformationForms().SetModalRunner([&shown](QDialog& dialog) {
        shown.push_back(dialog.windowTitle().toStdString());
        dialog.reject();
    });
    world.Item("mnuAbout")->trigger();
    ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    world.Find<QPushButton>("cmdQuestionSizeEstimate")->click();
    EXPECT_EQ(shown, (std::vector<std::string>{"About Quarnel Tessaly 2005", "Quarnel Tessaly"}));
}

} // namespace
