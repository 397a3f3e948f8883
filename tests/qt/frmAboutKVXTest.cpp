// The About box as a user meets it: its captions and named controls, the pointer over its links, the
// links opening their pages, System Info's message, and OK closing it.

#include "ui/forms/frmAboutKVX.h"

#include "ModalWindows.h"

#include "common/ScratchFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingBrowserLinks.h"
#include "ui/Globals.h"
#include "ui/forms/InformationWindowsForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using support::WhenTheWindowIsUp;

// Finds a named child, as QLabel unless told otherwise; null when there is none.
template <typename Control = QLabel> Control* Find(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromUtf8(name));
}

QString TextOf(QWidget& window, const char* name)
{
    // EXPECT rather than ASSERT, so a missing label fails the test but still yields an empty
    // string and the checks go on.
    auto* label = Find(window, name);
    EXPECT_NE(label, nullptr) << name;
    return label != nullptr ? label->text() : QString();
}

// The About box over scripted message boxes and recorded links, in a program folder of its own that
// holds the pointer and the thumbnail pictures unless told otherwise. Each showing runs the test's act
// on the window as exec() would show it.
class AboutWorld
{
public:
    // Writes a 32 × 32 ICO pointer and a 96 × 96 thumbnail unless asked not to, then replaces the
    // dialog's modal run: show, run the act, and record whether the box is still up, with no event
    // loop of its own.
    explicit AboutWorld(bool withPictures = true)
    {
        if (withPictures) {
            std::filesystem::create_directories(Program / "Images");
            QImage hand(32, 32, QImage::Format_ARGB32);
            hand.fill(Qt::black);
            EXPECT_TRUE(hand.save(QString::fromStdString((Program / "Images/mouse3.ico").string()), "ICO"));
            QImage thumbnail(96, 96, QImage::Format_RGB32);
            thumbnail.fill(Qt::darkYellow);
            EXPECT_TRUE(thumbnail.save(QString::fromStdString((Program / "Images/Thumb_Essolt.bmp").string()),
                                       "BMP"));
        }
        Windows.SetModalRunner([this](QDialog& window) {
            window.show();
            if (Act) {
                Act(window);
            }
            StillUp = window.isVisible();
        });
    }
    // Unmatched or unshown scripted message boxes fail the owning test.
    ~AboutWorld()
    {
        for (const std::string& mismatch : Headless.Dialogs.Mismatches()) {
            ADD_FAILURE() << mismatch;
        }
        EXPECT_EQ(Headless.Dialogs.Pending(), 0U);
    }

    // The act is stored before the box is shown, because the modal runner reads it during
    // ShowAbout.
    void Show(std::function<void(QDialog&)> act)
    {
        Act = std::move(act);
        Windows.ShowAbout();
    }

    support::ScratchFolder Program;
    platform::headless::HeadlessPlatform Headless;
    // The folder is known before the global objects are built, as in the program.
    bool FolderChosen = (Headless.TheFiles.Folder = Program.Path().string(), true);
    Globals World{Headless.Bundle()};
    platform::headless::RecordingBrowserLinks Links;
    InformationWindowsForm Windows{World, Links, nullptr};
    std::function<void(QDialog&)> Act;
    bool StillUp = false;
};

TEST(frmAboutKVX, CarriesItsCaptionsTextsAndNamedControls)
{
    AboutWorld world;
    world.Show([](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frmAboutKVX");
        EXPECT_EQ(window.windowTitle(), "About Quarnel Tessaly 2005");
        EXPECT_TRUE(window.isModal());

        EXPECT_EQ(TextOf(window, "lblTitle"), "Quarnel Tessaly 2005");
        EXPECT_EQ(TextOf(window, "lblVersion"), "Version 8.3.9");
        EXPECT_EQ(TextOf(window, "lblDescription"), "");
        EXPECT_EQ(TextOf(window, "Label1"), "For the latest patches and updates, please visit:");
        EXPECT_EQ(TextOf(window, "Label2"), "Visit us at: ");
        EXPECT_EQ(TextOf(window, "lblQuarnelUpdatesWebSite"), "www.example.com/downloads");
        EXPECT_EQ(TextOf(window, "lblVemoWebSite"), "partner.example.com");
        EXPECT_FALSE(TextOf(window, "lblDisclaimer").trimmed().isEmpty());
        // Every label but the picture shows plain text, so nothing in its text is taken as markup.
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->objectName() != "picIcon") {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
        }
        EXPECT_EQ(Find<QAbstractButton>(window, "cmdSysInfo")->text(), "&System Info...");
        EXPECT_EQ(Find<QAbstractButton>(window, "cmdOK")->text(), "OK");

        auto* picture = Find(window, "picIcon");
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull()) << "the paving thumbnail beside the program";
    });
}

TEST(frmAboutKVX, TheVersionLineMarksAThinClientBuild)
{
    AboutWorld world;
    // Set before the showing, so the version line built for it reflects the flag.
    world.World.ThinClientMode = true;
    world.Show([](QDialog& window) {
        EXPECT_EQ(TextOf(window, "lblVersion"), "Version 8.3.9 - Thin client build");
    });
}

TEST(frmAboutKVX, TheUpdatesAndNoticeLinksShowTheProgramsHandAndThePartnerLinkThePlainPointer)
{
    struct Case
    {
        bool WithPictures;
        Qt::CursorShape Links;
    };
    // Without the pointer picture the desktop's own hand still marks the links.
    for (const Case c : {Case{true, Qt::BitmapCursor}, Case{false, Qt::PointingHandCursor}}) {
        SCOPED_TRACE(c.WithPictures ? "with the pictures" : "without them");
        AboutWorld world(c.WithPictures);
        world.Show([&c](QDialog& window) {
            // BitmapCursor means a cursor made from the pointer picture was set on the link.
            EXPECT_EQ(Find(window, "lblQuarnelUpdatesWebSite")->cursor().shape(), c.Links);
            EXPECT_EQ(Find(window, "lblDisclaimer")->cursor().shape(), c.Links);
            // No cursor was ever set on this label, so it shows whatever its parent shows.
            EXPECT_FALSE(Find(window, "lblVemoWebSite")->testAttribute(Qt::WA_SetCursor));
        });
    }
}

TEST(frmAboutKVX, ClickingALinkOpensItsPageAndTheBoxStays)
{
    AboutWorld world;
    // Every link opening reports failure, yet the box must stay up.
    world.Links.Answer = false;
    world.Show([](QDialog& window) {
        // Label1 and the right click open nothing: four clicks give only the three addresses
        // listed below.
        for (const char* link : {"lblQuarnelUpdatesWebSite", "lblVemoWebSite", "lblDisclaimer", "Label1"}) {
            QTest::mouseClick(Find(window, link), Qt::LeftButton);
        }
        QTest::mouseClick(Find(window, "lblVemoWebSite"), Qt::RightButton);
    });
    EXPECT_TRUE(world.StillUp) << "a page that does not open leaves the box up";
    EXPECT_EQ(world.Links.Addresses,
              (std::vector<std::string>{"https://www.example.com/downloads", "https://partner.example.com/",
                                        "https://maker.example.com/"}));
}

TEST(frmAboutKVX, SystemInfoSaysItIsUnavailableAndOKClosesTheBox)
{
    AboutWorld world;
    world.Show([&world](QDialog& window) {
        // The message is scripted before the click that raises it; the box stays visible behind
        // it.
        world.Headless.Dialogs.Expect("System Information Is Unavailable At This Time",
                                      platform::MessageIcon::None, platform::MessageButtons::OK,
                                      platform::MessageAnswer::OK);
        QTest::mouseClick(Find<QAbstractButton>(window, "cmdSysInfo"), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        QTest::mouseClick(Find<QAbstractButton>(window, "cmdOK"), Qt::LeftButton);
    });
    EXPECT_FALSE(world.StillUp);
    ASSERT_EQ(world.Headless.Dialogs.Shown().size(), 1U);
    // The message has an empty title.
    EXPECT_EQ(world.Headless.Dialogs.Shown()[0].Title, "");
}

// No modal runner here, so the real modal showing runs and WhenTheWindowIsUp acts once the dialog
// is up.
TEST(frmAboutKVX, TheModalShowingStandsAboveTheMainWindowAndReturnsOnEnter)
{
    platform::headless::HeadlessPlatform headless;
    Globals globals(headless.Bundle());
    platform::headless::RecordingBrowserLinks links;
    QWidget mainWindow;
    InformationWindowsForm windows(globals, links, &mainWindow);

    QWidget* parentSeen = nullptr;
    WhenTheWindowIsUp([&parentSeen](QDialog& window) {
        parentSeen = window.parentWidget();
        // Return closes the box, so the modal showing returns.
        QTest::keyClick(&window, Qt::Key_Return);
    });
    windows.ShowAbout();
    EXPECT_EQ(parentSeen, &mainWindow);
    // After closing, no modal window remains and no dialog is left under the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainWindow.findChildren<QDialog*>().isEmpty())
        << "each showing is a new window, gone once closed";
}

} // namespace
