/*
 * Builds the path of each help page by joining the program folder, the help folder and a fixed
 * file name. It hands that path to the viewer and passes the viewer's answer back unchanged.
 */
#include "ui/ClassHelpHandler.h"

#include "platform/Files.h"
#include "platform/HelpViewer.h"

#include <utility>

ClassHelpHandler::ClassHelpHandler(std::string programFolder, platform::HelpViewer& viewer)
    : ProgramFolder(std::move(programFolder)), Viewer(viewer)
{
}

bool ClassHelpHandler::DisplayMainHelp()
{
    return Viewer.ShowHelpPage(GetMainApplicationHelpPath());
}

bool ClassHelpHandler::DisplayBoundaryHelp()
{
    return Viewer.ShowHelpPage(GetBoundaryApplicationHelpPath());
}

std::string ClassHelpHandler::GetMainApplicationHelpPath() const
{
    return HelpPage("kvx8.html");
}

std::string ClassHelpHandler::GetBoundaryApplicationHelpPath() const
{
    return HelpPage("kvx8Boundary.html");
}

std::string ClassHelpHandler::HelpPage(const char* name) const
{
    return platform::JoinPath(platform::JoinPath(ProgramFolder, "help"), name);
}
