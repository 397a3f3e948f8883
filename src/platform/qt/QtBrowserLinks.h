#pragma once

#include "platform/BrowserLinks.h"

namespace platform::qt {

// The desktop's own browser, through QDesktopServices.
class QtBrowserLinks final : public BrowserLinks
{
public:
    bool OpenInBrowser(const std::string& address) override;
};

} // namespace platform::qt
