/*
 * Builds step 1 of the new-design wizard. There is one button per family entry, with the family's
 * name and, when its picture loads, a thumbnail. Cancel sits below. Clicks go straight to the
 * page's handlers. Key presses on any of the buttons pass through this form's event filter. The
 * filter uses each button's stored family number, or the Cancel button's object name, to decide
 * which key handler gets the key.
 */
#include "ui/forms/frmGetProblemFamilyDetails.h"

#include "platform/qt/QtText.h"
#include "ui/KeyAscii.h"
#include "ui/WizardPageTexts.h"
#include "ui/forms/FormControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::ToQString;

namespace {

// Which family a button stands for, kept on the button for the key handler.
constexpr const char* FamilyProperty = "family";

} // namespace

frmGetProblemFamilyDetails::frmGetProblemFamilyDetails(NewDesignWizard::FamilyDetailsPage& handlers,
                                                       const std::string& programFolder, QWidget* mainWindow)
    : WizardPageWindow(mainWindow), Handlers(handlers)
{
    setObjectName("frmGetProblemFamilyDetails");
    setWindowTitle(ToQString(wizard::FamilyDetailsCaption));
    OnUnload = [this] { Handlers.Form_Unload(); };

    auto* frame = new QGroupBox(ToQString(wizard::FamilyFrameCaption), this);
    frame->setObjectName(ToQString(wizard::frmFamily));
    auto* grid = new QGridLayout(frame);

    // Family names and thumbnail file names come from a catalogue read from the program folder. It
    // is only needed while the buttons are being built.
    const ClassFamilyDetails catalogue(programFolder);
    int position = 0;
    for (const wizard::FamilyButton& entry : wizard::FamilyButtons) {
        const std::string name = catalogue.GetFamilyName(entry.Family);
        QPushButton* button = MakeButton(entry.Control, name, wizard::FamilyButtonToolTip(name));
        // A picture that is missing or unreadable leaves just the name.
        const QPixmap thumbnail(
            QString::fromStdString(catalogue.GetFamilyThumbnailImageFilename(entry.Family)));
        if (!thumbnail.isNull()) {
            button->setIcon(QIcon(thumbnail));
            // The icon is capped at 48 by 48; a smaller picture keeps its own size.
            button->setIconSize(thumbnail.size().boundedTo(QSize(48, 48)));
        }
        button->setMinimumHeight(56);
        // The family number is stored on the button so the key filter can find which family the
        // pressed button stands for.
        button->setProperty(FamilyProperty, entry.Family);
        button->installEventFilter(this);
        const int32_t family = entry.Family;
        // The family is captured by value, so each button reports its own family.
        connect(button, &QPushButton::clicked, this, [this, family] { Handlers.FamilyButton_Click(family); });
        // Three buttons per row. The fifth entry (position 4) goes in row 1, column 1.
        grid->addWidget(button, position / 3, position % 3);
        ++position;
    }

    QPushButton* cancel = MakeButton(wizard::cmdCancel, wizard::CancelCaption, wizard::CancelToolTip);
    cancel->installEventFilter(this);
    connect(cancel, &QPushButton::clicked, this, [this] { Handlers.cmdCancel_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* page = new QVBoxLayout(this);
    page->addWidget(frame);
    page->addLayout(buttons);
}

bool frmGetProblemFamilyDetails::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; every other event follows the base class's filtering.
    if (event->type() != QEvent::KeyPress) {
        return WizardPageWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key with no character code counts as 0 and reaches no handler.
    const int16_t keyAscii = forms::KeyAsciiOf(*key).value_or(0);
    if (keyAscii != 0) {
        // Cancel is recognised by its object name. Any other watched object is a family button and
        // reports the family stored on it.
        if (watched->objectName() == ToQString(wizard::cmdCancel)) {
            Handlers.cmdCancel_KeyPress(keyAscii);
        } else {
            Handlers.FamilyButton_KeyPress(watched->property(FamilyProperty).toInt(), keyAscii);
        }
    }
    // Esc is wholly the page's; every other key still reaches the button (Space presses it).
    return keyAscii == KeyAsciiEscape;
}
