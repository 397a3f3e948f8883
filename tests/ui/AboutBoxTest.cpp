// The About box without its window: its captions and version line, where its links lead, and what
// System Info shows on a platform without a system information program.

#include "ui/AboutBox.h"

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingBrowserLinks.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::headless::RecordingBrowserLinks;

// A fresh headless platform and link recorder for each test or case, so nothing recorded carries
// over.
struct AboutWorld
{
    platform::headless::HeadlessPlatform Headless;
    RecordingBrowserLinks Links;
};

TEST(AboutBox, NamesTheProgramAndItsVersionWithTheThinClientBuildMarked)
{
    struct Case
    {
        bool ThinClient;
        const char* Version;
    };
    // Only the version line differs between the two cases. The caption, title and cursor path must
    // be the same in both.
    const Case cases[] = {{false, "Version 8.3.9"}, {true, "Version 8.3.9 - Thin client build"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        AboutWorld w;
        // The program folder, which the link cursor path below is built from.
        w.Headless.TheFiles.Folder = "/opt/tessaly";
        Globals globals(w.Headless.Bundle());
        globals.ThinClientMode = c.ThinClient;
        const AboutBox about(globals.ThePlatform.TheDialogs, w.Links,
                             globals.ThePlatform.TheFiles.ProgramFolder(), globals.ThinClientMode);
        EXPECT_EQ(about.VersionLine(), c.Version);
        EXPECT_EQ(about.Caption(), "About Quarnel Tessaly 2005");
        EXPECT_EQ(about.Title(), "Quarnel Tessaly 2005");
        EXPECT_EQ(about.LinkCursorPath(), "/opt/tessaly/Images/mouse3.ico");
    }
}

TEST(AboutBox, EachLinkOpensItsOwnAddressAndAFailedOneIsLetGo)
{
    AboutWorld w;
    // Built from a folder and flag given directly, with no Globals.
    AboutBox about(w.Headless.Dialogs, w.Links, "/opt/tessaly", false);
    about.lblQuarnelUpdatesWebSite_Click();
    about.lblVemoWebSite_Click();
    // From here on the recorder reports that an open failed. The third link is still recorded, and
    // no box follows the failure.
    w.Links.Answer = false;
    about.lblDisclaimer_Click();
    // The three addresses in click order, one for each label.
    EXPECT_EQ(w.Links.Addresses,
              (std::vector<std::string>{"https://www.example.com/downloads", "https://partner.example.com/",
                                        "https://maker.example.com/"}));
    EXPECT_TRUE(w.Headless.Dialogs.Shown().empty()) << "a link that does not open says nothing";
}

TEST(AboutBox, SystemInfoSaysItIsUnavailableWithOKAloneNoIconAndNoTitle)
{
    AboutWorld w;
    AboutBox about(w.Headless.Dialogs, w.Links, "/opt/tessaly", false);
    // The single box expected, with no icon and OK alone. It is answered OK.
    w.Headless.Dialogs.Expect("System Information Is Unavailable At This Time", platform::MessageIcon::None,
                              platform::MessageButtons::OK, platform::MessageAnswer::OK);
    about.cmdSysInfo_Click();
    EXPECT_TRUE(w.Headless.Dialogs.AllMet());
    // Exactly one box, so its title can be read safely at index 0.
    ASSERT_EQ(w.Headless.Dialogs.Shown().size(), 1U);
    // The box carries an empty title.
    EXPECT_EQ(w.Headless.Dialogs.Shown()[0].Title, "");
    // System Info opens no link.
    EXPECT_TRUE(w.Links.Addresses.empty());
}

} // namespace
