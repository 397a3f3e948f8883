/*
 * Builds the circular boundary's diameter window on BoundarySizeWindow: a frame with a prompt, a
 * number box and a unit label, mirroring a BoundaryDiameterDialog. Typing reaches the logic
 * through textChanged. The box is registered with WatchKeysOf, and BoxKeyPress hands its key codes
 * to the logic and returns the logic's step. ShowLogicState copies the logic back into the
 * controls before a showing.
 */
#include "ui/forms/frmBoundaryDiameter.h"

#include "platform/qt/QtText.h"
#include "ui/forms/FormControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::qt::ToQString;

frmBoundaryDiameter::frmBoundaryDiameter(const ClassTheProblem& currentProblem, platform::Dialogs& dialogs,
                                         QWidget* parent)
    : BoundarySizeWindow("frmBoundaryDiameter", parent), Dialog(currentProblem, dialogs)
{
    frmOuterPrompt = new QGroupBox(ToQString(Dialog.FrameCaption()), this);
    frmOuterPrompt->setObjectName(QStringLiteral("frmOuterPrompt"));
    Label1 = forms::PlainLabel(QStringLiteral("Please enter the diameter of the circle"), "Label1",
                               frmOuterPrompt);
    txtDiameter = forms::NumberBox("txtDiameter", frmOuterPrompt);
    // The first text is set before the textChanged connection exists, so it is not echoed back
    // into the logic.
    txtDiameter->setText(ToQString(Dialog.DiameterText()));
    WatchKeysOf(txtDiameter);
    Label2 = forms::PlainLabel(QStringLiteral("mm"), "Label2", frmOuterPrompt);
    connect(txtDiameter, &QLineEdit::textChanged, this,
            [this](const QString& text) { Dialog.SetDiameterText(text.toStdString()); });

    auto* box = new QHBoxLayout;
    box->addWidget(txtDiameter);
    box->addWidget(Label2);
    box->addStretch();
    auto* frame = new QVBoxLayout(frmOuterPrompt);
    frame->addWidget(Label1);
    frame->addLayout(box);
    LayOut(frmOuterPrompt);
}

void frmBoundaryDiameter::ShowLogicState()
{
    frmOuterPrompt->setTitle(ToQString(Dialog.FrameCaption()));
    const QString text = ToQString(Dialog.DiameterText());
    // setText fires textChanged, so skipping an unchanged text avoids writing the same value back
    // to the logic.
    if (txtDiameter->text() != text) {
        txtDiameter->setText(text);
    }
    // Focus goes to the box, so typing lands there as soon as the window is shown.
    txtDiameter->setFocus();
}

BoundaryDialogStep frmBoundaryDiameter::BoxKeyPress(QObject* box, int16_t KeyAscii)
{
    // Keys from any other object leave the window where it is.
    return box == txtDiameter ? Dialog.txtDiameter_KeyPress(KeyAscii) : BoundaryDialogStep::Stay;
}
