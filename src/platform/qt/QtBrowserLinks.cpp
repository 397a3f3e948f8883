/*
 * Hands an address to the desktop's default handler, and answers false when the text is no valid
 * URL or nothing opened it.
 */
#include "platform/qt/QtBrowserLinks.h"

#include "platform/qt/QtText.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::qt {

bool QtBrowserLinks::OpenInBrowser(const std::string& address)
{
    // Strict parsing refuses a malformed address instead of correcting it.
    const QUrl url(ToQString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace platform::qt
