#pragma once

#include "ui/BoundaryWidthHeightDialog.h"
#include "ui/forms/BoundarySizeWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class Dialogs;
}

// The window of the rectangular boundary's width and height, over its logic. OK and Cancel only
// hide it, so the texts typed stay for the next use.
class frmBoundaryWidthHeight final : public BoundarySizeWindow
{
    Q_OBJECT

public:
    explicit frmBoundaryWidthHeight(platform::Dialogs& dialogs, QWidget* parent = nullptr);

    BoundaryWidthHeightDialog& Logic() { return Dialog; }
    // Puts the logic's texts and the warning into the controls; done before each showing.
    void ShowLogicState();

protected:
    BoundaryDialogStep OkClicked() override { return Dialog.cmdOk_Click(); }
    BoundaryDialogStep CancelClicked() override { return Dialog.cmdCancel_Click(); }
    BoundaryDialogStep BoxKeyPress(QObject* box, int16_t KeyAscii) override;
    void Follow(BoundaryDialogStep step) override;

private:
    BoundaryWidthHeightDialog Dialog;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblOverwriteWarning = nullptr;
};
