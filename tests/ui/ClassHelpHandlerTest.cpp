// The help object: where the two help pages are looked for, which one each call asks for, and the
// answer passed back when a page cannot be shown.

#include "ui/ClassHelpHandler.h"

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingHelpViewer.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::headless::RecordingHelpViewer;

// The program folder comes from the headless file service, and each page path is that folder with
// help and the page's file name appended; asking for a path opens nothing in the viewer.
TEST(ClassHelpHandler, LooksForItsPagesInTheHelpFolderBesideTheProgram)
{
    platform::headless::HeadlessPlatform headless;
    headless.TheFiles.Folder = "/opt/tessaly";
    Globals globals(headless.Bundle());
    RecordingHelpViewer viewer;
    const ClassHelpHandler help(globals.ThePlatform.TheFiles.ProgramFolder(), viewer);
    EXPECT_EQ(help.GetMainApplicationHelpPath(), "/opt/tessaly/help/kvx8.html");
    EXPECT_EQ(help.GetBoundaryApplicationHelpPath(), "/opt/tessaly/help/kvx8Boundary.html");
    EXPECT_TRUE(viewer.Pages.empty()) << "naming a page opens nothing";
}

// Each display call opens its own page exactly once and returns whatever the viewer answers, so a
// page that cannot be shown gives false.
TEST(ClassHelpHandler, EachCallOpensItsPageAndAnswersWhetherItIsShown)
{
    struct Case
    {
        const char* Name;
        std::function<bool(ClassHelpHandler&)> Call;
        const char* Page;
    };
    const Case cases[] = {
        {"main", [](ClassHelpHandler& help) { return help.DisplayMainHelp(); }, "/p/help/kvx8.html"},
        {"boundary", [](ClassHelpHandler& help) { return help.DisplayBoundaryHelp(); },
         "/p/help/kvx8Boundary.html"},
    };
    for (const Case& c : cases) {
        for (const bool shown : {true, false}) {
            // Names the page and the viewer's answer in any failure, since both loops share the
            // same checks.
            SCOPED_TRACE(std::string(c.Name) + (shown ? " shown" : " missing"));
            RecordingHelpViewer viewer;
            viewer.Answer = shown;
            // A folder of /p gives the page paths in the table.
            ClassHelpHandler help("/p", viewer);
            EXPECT_EQ(c.Call(help), shown);
            EXPECT_EQ(viewer.Pages, std::vector<std::string>{c.Page});
        }
    }
}

} // namespace
