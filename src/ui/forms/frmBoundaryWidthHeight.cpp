/*
 * Builds the rectangular boundary's window on BoundarySizeWindow: a frame holding width and height
 * number boxes, their unit labels and an overwrite warning, mirroring a BoundaryWidthHeightDialog.
 * Each box writes its text to the logic through textChanged. Both boxes are registered with
 * WatchKeysOf, and BoxKeyPress sends their key codes to the logic's handler for that box. The
 * logic's answer is a step, and Follow moves focus to the height box on FocusHeight and passes
 * every other step to the base window.
 */
#include "ui/forms/frmBoundaryWidthHeight.h"

#include "platform/qt/QtText.h"
#include "ui/forms/FormControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::qt::ToQString;

frmBoundaryWidthHeight::frmBoundaryWidthHeight(platform::Dialogs& dialogs, QWidget* parent)
    : BoundarySizeWindow("frmBoundaryWidthHeight", parent), Dialog(dialogs)
{
    Frame1 = new QGroupBox(QStringLiteral("Create a new rectangular boundary"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = forms::PlainLabel(QStringLiteral("Please enter the width of the rectangle"), "Label1", Frame1);
    txtWidth = forms::NumberBox("txtWidth", Frame1);
    Label3 = forms::PlainLabel(QStringLiteral("mm"), "Label3", Frame1);
    Label2 = forms::PlainLabel(QStringLiteral("Please enter the height of the rectangle"), "Label2", Frame1);
    txtHeight = forms::NumberBox("txtHeight", Frame1);
    Label4 = forms::PlainLabel(QStringLiteral("mm"), "Label4", Frame1);
    lblOverwriteWarning =
        forms::PlainLabel(QStringLiteral("Note this will overwrite the existing line boundary definition"),
                          "lblOverwriteWarning", Frame1);
    lblOverwriteWarning->setWordWrap(true);
    // The warning's visibility comes from the logic here and is read again by each ShowLogicState.
    lblOverwriteWarning->setVisible(Dialog.IsOverwriteWarningVisible());
    WatchKeysOf(txtWidth);
    WatchKeysOf(txtHeight);
    // The boxes start empty here, and ShowLogicState fills them from the logic before a showing.
    connect(txtWidth, &QLineEdit::textChanged, this,
            [this](const QString& text) { Dialog.SetWidthText(text.toStdString()); });
    connect(txtHeight, &QLineEdit::textChanged, this,
            [this](const QString& text) { Dialog.SetHeightText(text.toStdString()); });

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtWidth, 0, 1);
    grid->addWidget(Label3, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtHeight, 1, 1);
    grid->addWidget(Label4, 1, 2);
    // The warning takes row 2 across all three columns, and its word wrap keeps it within the
    // grid's width.
    grid->addWidget(lblOverwriteWarning, 2, 0, 1, 3);

    LayOut(Frame1);
}

void frmBoundaryWidthHeight::ShowLogicState()
{
    const QString width = ToQString(Dialog.WidthText());
    // Each box is set only when its text differs, since setText fires textChanged and would write
    // the same text back.
    if (txtWidth->text() != width) {
        txtWidth->setText(width);
    }
    const QString height = ToQString(Dialog.HeightText());
    if (txtHeight->text() != height) {
        txtHeight->setText(height);
    }
    lblOverwriteWarning->setVisible(Dialog.IsOverwriteWarningVisible());
    // Width is always the box focused at the start of a showing.
    txtWidth->setFocus();
}

// Each box goes to its own handler in the logic. Keys from anything else return Stay.
BoundaryDialogStep frmBoundaryWidthHeight::BoxKeyPress(QObject* box, int16_t KeyAscii)
{
    if (box == txtWidth) {
        return Dialog.txtWidth_KeyPress(KeyAscii);
    }
    if (box == txtHeight) {
        return Dialog.txtHeight_KeyPress(KeyAscii);
    }
    return BoundaryDialogStep::Stay;
}

void frmBoundaryWidthHeight::Follow(BoundaryDialogStep step)
{
    // FocusHeight is the one step this window handles itself, because only it has a height box to
    // move focus to.
    if (step == BoundaryDialogStep::FocusHeight) {
        txtHeight->setFocus();
        return;
    }
    BoundarySizeWindow::Follow(step);
}
