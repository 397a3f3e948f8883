#pragma once

#include <string>
#include <string_view>

namespace platform {
class BrowserLinks;
class Dialogs;
} // namespace platform

// frmAboutKVX without its window: the texts it shows, where its links lead and what System Info
// does. The window shows the texts and passes its clicks here.
class AboutBox
{
public:
    static constexpr std::string_view Label1Text = "For the latest patches and updates, please visit:";
    static constexpr std::string_view Label2Text = "Visit us at: ";
    static constexpr std::string_view SysInfoCaption = "&System Info...";
    static constexpr std::string_view OKCaption = "OK";

    // Where each link label leads, and the text it shows.
    static constexpr std::string_view UpdatesAddress = "https://www.example.com/downloads";
    static constexpr std::string_view UpdatesText = "www.example.com/downloads";
    static constexpr std::string_view PartnerAddress = "https://partner.example.com/";
    static constexpr std::string_view PartnerText = "partner.example.com";
    static constexpr std::string_view MakerAddress = "https://maker.example.com/";
    static constexpr std::string_view DisclaimerText =
        "Tessaly 2005 was written for Quarnel Paving Systems and is provided as it is, without warranty "
        "of any kind. Click here to visit the software maker's home page.";

    // There is no system information program to start on this platform.
    static constexpr std::string_view SysInfoUnavailableText =
        "System Information Is Unavailable At This Time";

    AboutBox(platform::Dialogs& dialogs, platform::BrowserLinks& links, std::string programFolder,
             bool thinClientMode);

    std::string Caption() const;
    std::string Title() const;
    // "Version 8.3.9", with " - Thin client build" after it in thin-client mode.
    std::string VersionLine() const;
    // The pointer the updates and disclaimer links show.
    std::string LinkCursorPath() const;
    // The picture beside the title.
    std::string IconPath() const;

    // A link that does not open is let go: the box stays as it is.
    void lblQuarnelUpdatesWebSite_Click();
    void lblVemoWebSite_Click();
    void lblDisclaimer_Click();
    void cmdSysInfo_Click();

private:
    void StartSysInfo();

    platform::Dialogs& TheDialogs;
    platform::BrowserLinks& Links;
    std::string ProgramFolder;
    bool ThinClientMode;
};
