/*
 * Builds the About box's texts and file paths from the program's identity and its folder, and
 * turns its clicks into calls on BrowserLinks and Dialogs. The window reads the texts and paths
 * and forwards each click here.
 */
#include "ui/AboutBox.h"

#include "common/MessageText.h"
#include "common/ProgramIdentity.h"
#include "platform/BrowserLinks.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <utility>

AboutBox::AboutBox(platform::Dialogs& dialogs, platform::BrowserLinks& links, std::string programFolder,
                   bool thinClientMode)
    : TheDialogs(dialogs), Links(links), ProgramFolder(std::move(programFolder)),
      ThinClientMode(thinClientMode)
{
}

std::string AboutBox::Caption() const
{
    return "About " + Title();
}

std::string AboutBox::Title() const
{
    return std::string(common::ProgramTitle);
}

std::string AboutBox::VersionLine() const
{
    // The three numbers come from the program identity and are joined with dots.
    std::string line = "Version " + std::to_string(common::ProgramMajorVersion) + "." +
                       std::to_string(common::ProgramMinorVersion) + "." +
                       std::to_string(common::ProgramRevision);
    if (ThinClientMode) {
        line += " - Thin client build";
    }
    return line;
}

std::string AboutBox::LinkCursorPath() const
{
    // Both paths are relative to the program folder given to the constructor.
    return platform::JoinPath(ProgramFolder, "Images/mouse3.ico");
}

std::string AboutBox::IconPath() const
{
    return platform::JoinPath(ProgramFolder, "Images/Thumb_Essolt.bmp");
}

void AboutBox::lblQuarnelUpdatesWebSite_Click()
{
    // The result of OpenInBrowser is discarded, so a link that does not open leaves the box as it
    // is.
    static_cast<void>(Links.OpenInBrowser(std::string(UpdatesAddress)));
}

void AboutBox::lblVemoWebSite_Click()
{
    static_cast<void>(Links.OpenInBrowser(std::string(PartnerAddress)));
}

void AboutBox::lblDisclaimer_Click()
{
    static_cast<void>(Links.OpenInBrowser(std::string(MakerAddress)));
}

void AboutBox::cmdSysInfo_Click()
{
    StartSysInfo();
}

void AboutBox::StartSysInfo()
{
    // Only a message with an OK button is shown, and the answer is discarded.
    platform::MessageBoxRequest request;
    request.Text = std::string(SysInfoUnavailableText);
    request.Icon = platform::MessageIcon::None;
    request.Buttons = platform::MessageButtons::OK;
    static_cast<void>(TheDialogs.ShowMessage(request));
}
