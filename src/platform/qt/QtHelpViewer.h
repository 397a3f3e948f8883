#pragma once

#include "platform/HelpViewer.h"
#include "platform/qt/QtBrowserLinks.h"

#include <QPointer>

class QPushButton;
class QTextBrowser;
class QUrl;
class QWidget;

namespace platform::qt {

// The help window: one window of its own beside the main window, made for the first page asked for
// and kept (hidden when closed) for the next, when it is raised again. Links between the help pages
// and to their anchors are followed inside it, with Back and Forward; links to web pages go to the
// user's browser.
class QtHelpViewer final : public HelpViewer
{
public:
    // The window stands beside `parent`, which may be null (tests). Web links go through
    // `externalLinks`, or through the desktop's browser when none is given; it must outlive this.
    explicit QtHelpViewer(QWidget* parent = nullptr, BrowserLinks* externalLinks = nullptr);
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    bool ShowHelpPage(const std::string& path) override;

    // The window and its page, or null before the first page was shown.
    QWidget* Window() const { return HelpWindow; }
    QTextBrowser* Browser() const;

private:
    void MakeWindow();
    void FollowLink(const QUrl& link);
    void ShowTitle();

    QPointer<QWidget> Parent;
    QtBrowserLinks DesktopLinks;
    BrowserLinks& ExternalLinks;
    QPointer<QWidget> HelpWindow;
    QPointer<QTextBrowser> Page;
    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
};

} // namespace platform::qt
