#pragma once

#include <string>

namespace platform {

// Opens a web address in the user's browser.
class BrowserLinks
{
public:
    virtual ~BrowserLinks() = default;
    // True when the browser took the address. Callers may ignore a failure: a link that does not open
    // must never stop the program.
    virtual bool OpenInBrowser(const std::string& address) = 0;
};

} // namespace platform
