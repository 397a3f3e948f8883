#pragma once

#include <string>

namespace platform {

// Shows one of the program's help pages in a help window.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // Opens the page at `path` (a full file path); false when the page is missing or cannot be shown.
    virtual bool ShowHelpPage(const std::string& path) = 0;
};

} // namespace platform
