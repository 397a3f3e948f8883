#pragma once

#include "platform/HelpViewer.h"

#include <string>
#include <vector>

namespace platform::headless {

// Remembers every page asked for, in order, and answers as the test says.
class RecordingHelpViewer final : public HelpViewer
{
public:
    std::vector<std::string> Pages;
    bool Answer = true;

    bool ShowHelpPage(const std::string& path) override
    {
        Pages.push_back(path);
        return Answer;
    }
};

} // namespace platform::headless
