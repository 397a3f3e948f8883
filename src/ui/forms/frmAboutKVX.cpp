/*
 * Builds the modal About dialog over an AboutBox. The constructor creates and lays out the labels
 * and the two buttons, and Form_Load then fills in the caption, title, version, picture and link
 * cursor from the logic. Three labels are styled as links and filtered by the dialog itself, and
 * eventFilter turns a left-button release on one of them into the matching AboutBox click. OK
 * accepts the dialog, and System Info goes straight to the logic.
 */
#include "ui/forms/frmAboutKVX.h"

#include "platform/Files.h"
#include "platform/qt/QtText.h"
#include "ui/Globals.h"
#include "ui/forms/FormControls.h"
#include "ui/forms/FrameStore.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::ToQString;

namespace {

// This is the side of the square picture label, and the size that the icon and the thumbnail are
// scaled to.
constexpr int IconSize = 64;

// The program's icon when it has one, else the paving thumbnail beside the program; nothing when
// neither is there.
QPixmap ProgramPicture(const QString& thumbnailPath)
{
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        return icon.pixmap(IconSize, IconSize);
    }
    const QPixmap thumbnail(thumbnailPath);
    if (thumbnail.isNull()) {
        // A null pixmap leaves the picture label blank.
        return {};
    }
    // KeepAspectRatio keeps the picture's shape: for example, a 128 by 96 thumbnail becomes 64 by
    // 48, and the label's centre alignment places it in the square.
    return thumbnail.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

frmAboutKVX::frmAboutKVX(Globals& globals, platform::BrowserLinks& links, QWidget* parent)
    : QDialog(parent), About(globals.ThePlatform.TheDialogs, links,
                             globals.ThePlatform.TheFiles.ProgramFolder(), globals.ThinClientMode)
{
    setObjectName(QStringLiteral("frmAboutKVX"));
    setModal(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFixedSize(IconSize, IconSize);
    picIcon->setAlignment(Qt::AlignCenter);

    // The title, version and description start empty, and Form_Load sets the title and the
    // version.
    lblTitle = forms::PlainLabel({}, "lblTitle", this);
    QFont titleFont = lblTitle->font();
    // The title is one and a half times the label's default size: a 9 point font becomes 13.5
    // points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = forms::PlainLabel({}, "lblVersion", this);
    lblDescription = forms::PlainLabel({}, "lblDescription", this);
    lblDescription->setWordWrap(true);

    Label1 = forms::PlainLabel(ToQString(AboutBox::Label1Text), "Label1", this);
    lblQuarnelUpdatesWebSite = LinkLabel(ToQString(AboutBox::UpdatesText), "lblQuarnelUpdatesWebSite");
    Label2 = forms::PlainLabel(ToQString(AboutBox::Label2Text), "Label2", this);
    lblVemoWebSite = LinkLabel(ToQString(AboutBox::PartnerText), "lblVemoWebSite");
    lblDisclaimer = LinkLabel(ToQString(AboutBox::DisclaimerText), "lblDisclaimer");
    lblDisclaimer->setWordWrap(true);

    cmdSysInfo = forms::PushButton(AboutBox::SysInfoCaption, "cmdSysInfo", this);
    cmdOK = forms::PushButton(AboutBox::OKCaption, "cmdOK", this);
    // Enter closes the box, as OK is its one purpose.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // System Info is handed to the logic, and the dialog stays open.
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { About.cmdSysInfo_Click(); });

    auto* heading = new QVBoxLayout;
    heading->addWidget(lblTitle);
    heading->addWidget(lblVersion);
    heading->addWidget(lblDescription);
    heading->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(heading, 1);

    auto* addresses = new QGridLayout;
    addresses->addWidget(Label1, 0, 0);
    addresses->addWidget(lblQuarnelUpdatesWebSite, 0, 1);
    addresses->addWidget(Label2, 1, 0);
    addresses->addWidget(lblVemoWebSite, 1, 1);
    // The empty third column takes all the spare width, so the captions and the link labels stay
    // packed at the left.
    addresses->setColumnStretch(2, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);

    auto* form = new QVBoxLayout(this);
    // The dialog is fixed at its layout's size hint, so it cannot be resized.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addLayout(top);
    form->addLayout(addresses);
    form->addSpacing(8);
    form->addLayout(bottom);
    // This is the narrowest the wrapped disclaimer may be laid out, and with the fixed size it
    // sets a floor on the dialog's width.
    lblDisclaimer->setMinimumWidth(340);

    // Form_Load comes last because it writes to labels that must already exist.
    Form_Load();
}

QLabel* frmAboutKVX::LinkLabel(const QString& text, std::string_view name)
{
    // The underline and the Link palette colour, placed in the WindowText role, make the label
    // look like a link. The filter sends the label's mouse events to this dialog's eventFilter.
    QLabel* label = forms::PlainLabel(text, name, this);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    label->installEventFilter(this);
    return label;
}

void frmAboutKVX::Form_Load()
{
    setWindowTitle(ToQString(About.Caption()));
    lblTitle->setText(ToQString(About.Title()));
    lblVersion->setText(ToQString(About.VersionLine()));
    picIcon->setPixmap(ProgramPicture(ToQString(About.IconPath())));

    // The hand from the program's pointer picture, or the desktop's own hand when it is missing.
    const QPixmap hand(ToQString(About.LinkCursorPath()));
    // A null pixmap means the program's pointer picture could not be loaded. Otherwise the
    // cursor's hot spot is FrameStore::HandHotSpot.
    const QCursor linkCursor = hand.isNull()
                                   ? QCursor(Qt::PointingHandCursor)
                                   : QCursor(hand, FrameStore::HandHotSpot.x(), FrameStore::HandHotSpot.y());
    lblDisclaimer->setCursor(linkCursor);
    lblQuarnelUpdatesWebSite->setCursor(linkCursor);
}

bool frmAboutKVX::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release acts. The cast is sound because the event type has just been
    // checked.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblQuarnelUpdatesWebSite) {
            About.lblQuarnelUpdatesWebSite_Click();
            // Returning true consumes the release, so the label does not also handle it.
            return true;
        }
        if (watched == lblVemoWebSite) {
            About.lblVemoWebSite_Click();
            return true;
        }
        if (watched == lblDisclaimer) {
            About.lblDisclaimer_Click();
            return true;
        }
    }
    // Other events, and events from any other watched object, go to the base class.
    return QDialog::eventFilter(watched, event);
}
