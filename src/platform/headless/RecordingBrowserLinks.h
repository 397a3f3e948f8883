#pragma once

#include "platform/BrowserLinks.h"

#include <string>
#include <vector>

namespace platform::headless {

// Remembers every address opened, in order, and answers as the test says.
class RecordingBrowserLinks final : public BrowserLinks
{
public:
    std::vector<std::string> Addresses;
    bool Answer = true;

    bool OpenInBrowser(const std::string& address) override
    {
        Addresses.push_back(address);
        return Answer;
    }
};

} // namespace platform::headless
