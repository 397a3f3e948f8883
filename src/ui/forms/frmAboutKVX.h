#pragma once

#include "ui/AboutBox.h"

#include <QDialog>

class Globals;
class QEvent;
class QLabel;
class QPushButton;

namespace platform {
class BrowserLinks;
} // namespace platform

// The About box: the program's title and version, links to the web pages of the brand, its partner
// and the software maker, and System Info. Modal; each showing is a new window, gone once OK closes it.
class frmAboutKVX final : public QDialog
{
    Q_OBJECT

public:
    frmAboutKVX(Globals& globals, platform::BrowserLinks& links, QWidget* parent = nullptr);

    AboutBox& Logic() { return About; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    QLabel* LinkLabel(const QString& text, std::string_view name);

    AboutBox About;
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblQuarnelUpdatesWebSite = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblVemoWebSite = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdOK = nullptr;
};
