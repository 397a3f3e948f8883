/*
 * Builds the printer-choice dialog as a thin view over PrinterSelectDialog. Each entry picked in
 * the list box is passed into the logic's text. Print, Cancel, Esc and the close box each hand the
 * logic's answer to Follow, which ends the dialog only when that answer is Hide. ShowLogicState
 * copies the logic's list and current text back into the box, so it has to run after the logic
 * changes and before the dialog is shown again.
 */
#include "ui/forms/frmPrinterSelect.h"

#include "common/MessageText.h"
#include "platform/qt/QtText.h"
#include "ui/forms/FormControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::qt::ToQString;

frmPrinterSelect::frmPrinterSelect(platform::Printers& printers, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), Dialog(printers, dialogs)
{
    setObjectName(QStringLiteral("frmPrinterSelect"));
    setWindowTitle(ToQString(common::ProgramTitle));
    setModal(true);

    frmePrinterSelect = new QGroupBox(this);
    frmePrinterSelect->setObjectName(QStringLiteral("frmePrinterSelect"));
    Label1 = forms::PlainLabel(QStringLiteral("Select the printer to use"), "Label1", frmePrinterSelect);
    drpPrinters = new QComboBox(frmePrinterSelect);
    drpPrinters->setObjectName(QStringLiteral("drpPrinters"));
    drpPrinters->setEditable(false);
    // The placeholder shows while no entry is current, that is while the index is -1.
    drpPrinters->setPlaceholderText(ToQString(PrinterSelectDialog::Prompt));
    drpPrinters->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Sized by the prompt's character count, so the box is wide enough for the prompt even when
    // the list is empty.
    drpPrinters->setMinimumContentsLength(static_cast<int>(PrinterSelectDialog::Prompt.size()));
    connect(drpPrinters, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 leaves the logic's text unchanged instead of overwriting it.
        if (index >= 0) {
            Dialog.SetText(drpPrinters->itemText(index).toStdString());
        }
    });

    cmdPrint = forms::PushButton("Print", "cmdPrint", this);
    cmdCancel = forms::PushButton("Cancel", "cmdCancel", this);
    // Enter prints, as the dialog's one purpose; the logic still refuses the prompt.
    cmdPrint->setDefault(true);
    // The dialog ends with Accepted only when the logic answers Hide; any other answer leaves it
    // open.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { Follow(Dialog.cmdPrint_Click(), Accepted); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Follow(Dialog.cmdCancel_Click(), Rejected); });

    auto* frame = new QVBoxLayout(frmePrinterSelect);
    frame->addWidget(Label1);
    frame->addWidget(drpPrinters);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    auto* form = new QVBoxLayout(this);
    // The window takes its size from the layout and cannot be resized by hand.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addWidget(frmePrinterSelect);
    form->addLayout(buttons);

    ShowLogicState();
}

void frmPrinterSelect::ShowLogicState()
{
    // Filling the list must not pick its first entry for the user.
    const QSignalBlocker blocker(drpPrinters);
    drpPrinters->clear();
    for (const std::string& entry : Dialog.ListEntries()) {
        drpPrinters->addItem(ToQString(entry));
    }
    // findText gives -1 when the logic's text is not in the list, which leaves nothing selected
    // and shows the prompt.
    drpPrinters->setCurrentIndex(drpPrinters->findText(ToQString(Dialog.Text()), Qt::MatchExactly));
    drpPrinters->setFocus();
}

void frmPrinterSelect::reject()
{
    // Goes through the logic instead of QDialog::reject, so closing from the keyboard or title bar
    // takes the same path as the Cancel button.
    Follow(Dialog.cmdCancel_Click(), Rejected);
}

void frmPrinterSelect::Follow(PrinterSelectStep step, DialogCode code)
{
    if (step == PrinterSelectStep::Hide) {
        done(code);
    }
}
