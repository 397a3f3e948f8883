/*
 * Shows local help pages in one top-level window, made on first use, with Back and Forward buttons
 * above a QTextBrowser. ShowHelpPage makes the window when needed, loads the page and brings the
 * window forward. Clicked links go to FollowLink, which loads local or scheme-less targets in
 * place and hands any other target to the external BrowserLinks. ShowTitle runs on every source
 * change, so the window title follows the page's own title.
 */
#include "platform/qt/QtHelpViewer.h"

#include "common/MessageText.h"
#include "platform/qt/QtText.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform::qt {

QtHelpViewer::QtHelpViewer(QWidget* parent, BrowserLinks* externalLinks)
    : Parent(parent), ExternalLinks(externalLinks != nullptr ? *externalLinks : DesktopLinks)
{
}

QtHelpViewer::~QtHelpViewer()
{
    // A parent gone first has taken the window with it.
    delete HelpWindow.data();
}

void QtHelpViewer::MakeWindow()
{
    // Parented to the main window but flagged as a window, it is a separate top-level window that
    // the parent still deletes with itself.
    HelpWindow = new QWidget(Parent, Qt::Window);
    HelpWindow->setObjectName(QStringLiteral("HelpWindow"));
    HelpWindow->resize(780, 620);

    Page = new QTextBrowser(HelpWindow);
    Page->setObjectName(QStringLiteral("HelpPage"));
    // Links are followed here, so that web links leave for the browser and never load into the page.
    Page->setOpenLinks(false);
    QObject::connect(Page, &QTextBrowser::anchorClicked, HelpWindow,
                     [this](const QUrl& link) { FollowLink(link); });
    // sourceChanged also fires for Back and Forward, which keeps the title in step with the
    // history.
    QObject::connect(Page, &QTextBrowser::sourceChanged, HelpWindow, [this] { ShowTitle(); });

    BackButton = new QPushButton(QStringLiteral("Back"), HelpWindow);
    BackButton->setObjectName(QStringLiteral("cmdHelpBack"));
    BackButton->setEnabled(false);
    ForwardButton = new QPushButton(QStringLiteral("Forward"), HelpWindow);
    ForwardButton->setObjectName(QStringLiteral("cmdHelpForward"));
    ForwardButton->setEnabled(false);
    QObject::connect(BackButton, &QPushButton::clicked, Page, &QTextBrowser::backward);
    QObject::connect(ForwardButton, &QPushButton::clicked, Page, &QTextBrowser::forward);
    // The buttons are enabled only while the browser's history has somewhere to go.
    QObject::connect(Page, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    QObject::connect(Page, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(HelpWindow);
    layout->addLayout(buttons);
    layout->addWidget(Page);
    // No page is loaded yet, so the title starts as the plain program help title.
    ShowTitle();
}

QTextBrowser* QtHelpViewer::Browser() const
{
    return Page;
}

bool QtHelpViewer::ShowHelpPage(const std::string& path)
{
    const QFileInfo file(ToQString(path));
    if (!file.isFile() || !file.isReadable()) {
        return false;
    }
    // Remembers whether this call created the window, so that a failed load removes only a window
    // it made itself.
    const bool made = HelpWindow == nullptr;
    if (made) {
        MakeWindow();
    }
    Page->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (Page->document()->isEmpty()) {
        // Nothing readable came of it; a fresh window is not left standing empty.
        if (made) {
            delete HelpWindow.data();
        }
        return false;
    }
    // show alone would leave a minimized window minimized; showNormal restores it.
    if (HelpWindow->isMinimized()) {
        HelpWindow->showNormal();
    } else {
        HelpWindow->show();
    }
    HelpWindow->raise();
    HelpWindow->activateWindow();
    return true;
}

void QtHelpViewer::FollowLink(const QUrl& link)
{
    // A relative link resolves against the current page, so a bare file name picks the file beside
    // it.
    const QUrl target = Page->source().resolved(link);
    // An empty scheme also covers a relative target that found no base, for example while the page
    // has no source.
    if (target.isLocalFile() || target.scheme().isEmpty()) {
        Page->setSource(target);
        return;
    }
    // A browser that does not start leaves the help window as it was.
    static_cast<void>(ExternalLinks.OpenInBrowser(target.toString().toStdString()));
}

void QtHelpViewer::ShowTitle()
{
    // A page with no title, or only blanks, shows the plain help title; otherwise the title reads
    // "page - program Help".
    const QString page = Page != nullptr ? Page->documentTitle().trimmed() : QString();
    const QString help = ToQString(common::ProgramTitle) + QStringLiteral(" Help");
    HelpWindow->setWindowTitle(page.isEmpty() ? help : page + QStringLiteral(" - ") + help);
}

} // namespace platform::qt
