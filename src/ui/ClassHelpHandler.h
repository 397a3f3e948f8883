#pragma once

#include <string>
#include <string_view>

namespace platform {
class HelpViewer;
} // namespace platform

// Opens the program's help pages, kept in the help folder beside the program. Keeps nothing: made for
// one call and dropped.
class ClassHelpHandler
{
public:
    // What the caller shows, as a critical message with OK, when a help page could not be shown.
    static constexpr std::string_view HelpUnavailableText =
        "The help pages could not be found in the help folder beside the program.\r\n"
        "Tessaly 2005 can still be used without them; only the help is not available.";

    ClassHelpHandler(std::string programFolder, platform::HelpViewer& viewer);

    // Each answers whether its page is now shown.
    bool DisplayMainHelp();
    bool DisplayBoundaryHelp();

    std::string GetMainApplicationHelpPath() const;
    std::string GetBoundaryApplicationHelpPath() const;

private:
    std::string HelpPage(const char* name) const;

    std::string ProgramFolder;
    platform::HelpViewer& Viewer;
};
