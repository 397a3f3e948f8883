// The help window: a missing page answered false, a page opened with its title and pictures, links
// followed between pages and back, web links handed to the browser, and one window reused and raised.

#include "platform/qt/QtHelpViewer.h"

#include "common/ScratchFolder.h"
#include "platform/headless/RecordingBrowserLinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::qt::QtHelpViewer;

// Two small pages in a help folder of their own: the first links to the second, to an anchor in it, to
// a web page, and shows a picture.
class HelpWorld
{
public:
    // first.html uses relative links, so second.html, the circles anchor and pictures/grid.png
    // must all resolve against the page's own folder for the tests to pass.
    HelpWorld()
    {
        support::ScratchFolder::WriteBytes(
            Folder / "first.html",
            "<html><head><title>Getting started</title></head><body><h1>Tessaly</h1>"
            "<p><img src=\"pictures/grid.png\"> <a href=\"second.html\">Boundaries</a> "
            "<a href=\"second.html#circles\">Circles</a> <a "
            "href=\"https://www.example.com/more\">More</a></p>"
            "</body></html>");
        support::ScratchFolder::WriteBytes(Folder / "second.html",
                                           "<html><head><title>Boundaries</title></head><body><p>Polygons</p>"
                                           "<h2 id=\"circles\">Circles</h2></body></html>");
        // QImage::save does not create folders, so pictures/ must exist before the picture is
        // written.
        std::filesystem::create_directories(Folder / "pictures");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(QString::fromStdString(Page("pictures/grid.png")), "PNG"));
    }

    std::string Page(const std::string& name) const { return (Folder / name).string(); }
    // Tests compare the browser's current URL with FileUrl, which builds the absolute file URL of
    // a page the way the viewer is expected to load it.
    QUrl Source() const { return Viewer.Browser()->source(); }
    QUrl FileUrl(const std::string& name) const
    {
        return QUrl::fromLocalFile(QString::fromStdString(Page(name)));
    }
    void Click(const char* button)
    {
        // Buttons are looked up by object name under the help window, so the names the tests pass
        // must match the ones the viewer gives its Back and Forward buttons.
        Viewer.Window()->findChild<QAbstractButton*>(QString::fromUtf8(button))->click();
    }

    // Members are built in declaration order, so Folder and Links exist before Viewer takes a
    // pointer to Links, and Viewer is destroyed first.
    support::ScratchFolder Folder;
    platform::headless::RecordingBrowserLinks Links;
    // A null main window here, so the help window has no parent; the last test covers the parented
    // case.
    QtHelpViewer Viewer{nullptr, &Links};
};

TEST(QtHelpViewer, AMissingPageAnswersFalseAndOpensNoWindow)
{
    HelpWorld world;
    EXPECT_FALSE(world.Viewer.ShowHelpPage(world.Page("missing.html")));
    // A folder path is refused like a missing file, and neither request creates the window.
    EXPECT_FALSE(world.Viewer.ShowHelpPage(world.Folder.Path().string())) << "a folder is no page";
    EXPECT_EQ(world.Viewer.Window(), nullptr);

    ASSERT_TRUE(world.Viewer.ShowHelpPage(world.Page("first.html")));
    // A failed request after a good one leaves the page already shown in place.
    EXPECT_FALSE(world.Viewer.ShowHelpPage(world.Page("missing.html")));
    EXPECT_EQ(world.Source(), world.FileUrl("first.html")) << "the page shown stays";
}

TEST(QtHelpViewer, OpensThePageWithItsTitleAndPictures)
{
    HelpWorld world;
    ASSERT_TRUE(world.Viewer.ShowHelpPage(world.Page("first.html")));
    QWidget* window = world.Viewer.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    // The window title is the page's own title followed by " - Quarnel Tessaly 2005 Help".
    EXPECT_EQ(window->windowTitle(), "Getting started - Quarnel Tessaly 2005 Help");
    EXPECT_EQ(world.Source(), world.FileUrl("first.html"));
    EXPECT_TRUE(world.Viewer.Browser()->toPlainText().contains("Tessaly"));

    // QTextBrowser resolves a relative resource URL against its current source, so a valid result
    // shows pictures are looked up beside first.html.
    const QVariant picture =
        world.Viewer.Browser()->loadResource(QTextDocument::ImageResource, QUrl("pictures/grid.png"));
    EXPECT_TRUE(picture.isValid()) << "pictures are found beside the page";
}

TEST(QtHelpViewer, FollowsLinksBetweenPagesAndBackAndSendsWebLinksToTheBrowser)
{
    HelpWorld world;
    ASSERT_TRUE(world.Viewer.ShowHelpPage(world.Page("first.html")));
    QTextBrowser& page = *world.Viewer.Browser();

    // Emitting the signal runs the same handler a click on the link would; a web address must go
    // to the recorder and leave the page unchanged.
    emit page.anchorClicked(QUrl("https://www.example.com/more"));
    EXPECT_EQ(world.Links.Addresses, std::vector<std::string>{"https://www.example.com/more"});
    EXPECT_EQ(world.Source(), world.FileUrl("first.html")) << "a web page never loads into the help";

    // The relative link resolves against first.html, and the fragment stays on the source, so it
    // is stripped before the file part is compared.
    emit page.anchorClicked(QUrl("second.html#circles"));
    EXPECT_EQ(world.Source().adjusted(QUrl::RemoveFragment), world.FileUrl("second.html"));
    EXPECT_EQ(world.Source().fragment(), "circles");
    EXPECT_EQ(world.Viewer.Window()->windowTitle(), "Boundaries - Quarnel Tessaly 2005 Help");

    // Back returns to first.html without a fragment; Forward reaches second.html again, whose
    // source still carries the fragment.
    world.Click("cmdHelpBack");
    EXPECT_EQ(world.Source(), world.FileUrl("first.html"));
    world.Click("cmdHelpForward");
    EXPECT_EQ(world.Source().adjusted(QUrl::RemoveFragment), world.FileUrl("second.html"));
}

TEST(QtHelpViewer, AskingAgainReusesTheOneWindowEvenOnceClosedOrMinimised)
{
    HelpWorld world;
    ASSERT_TRUE(world.Viewer.ShowHelpPage(world.Page("first.html")));
    QWidget* window = world.Viewer.Window();

    // Closing a top-level window only hides it; the next request must show that same window again
    // rather than build a new one.
    window->close();
    ASSERT_TRUE(world.Viewer.ShowHelpPage(world.Page("second.html")));
    EXPECT_EQ(world.Viewer.Window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(world.Source(), world.FileUrl("second.html"));

    // A minimised window must be restored, not merely raised, when help is asked for again.
    window->showMinimized();
    ASSERT_TRUE(world.Viewer.ShowHelpPage(world.Page("first.html")));
    EXPECT_EQ(world.Viewer.Window(), window);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(world.Source(), world.FileUrl("first.html"));
}

TEST(QtHelpViewer, TheWindowGoesWithTheMainWindow)
{
    support::ScratchFolder folder;
    support::ScratchFolder::WriteBytes(folder / "page.html", "<html><body>Help</body></html>");
    // The main window is on the heap so it can be deleted mid-test; the help window is its child
    // and goes with it.
    auto* mainWindow = new QWidget;
    QtHelpViewer viewer(mainWindow);
    ASSERT_TRUE(viewer.ShowHelpPage((folder / "page.html").string()));
    EXPECT_EQ(viewer.Window()->parentWidget(), mainWindow);
    delete mainWindow;
    // Window() must report null once the parent has deleted the help window.
    EXPECT_EQ(viewer.Window(), nullptr);
}

} // namespace
