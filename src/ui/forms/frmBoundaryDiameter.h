#pragma once

#include "ui/BoundaryDiameterDialog.h"
#include "ui/forms/BoundarySizeWindow.h"

class ClassTheProblem;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class Dialogs;
}

// The window of the circular boundary's diameter, over its logic. OK and Cancel only hide it.
class frmBoundaryDiameter final : public BoundarySizeWindow
{
    Q_OBJECT

public:
    frmBoundaryDiameter(const ClassTheProblem& currentProblem, platform::Dialogs& dialogs,
                        QWidget* parent = nullptr);

    BoundaryDiameterDialog& Logic() { return Dialog; }
    // Puts the logic's caption and text into the controls; done before each showing.
    void ShowLogicState();

protected:
    BoundaryDialogStep OkClicked() override { return Dialog.cmdOk_Click(); }
    BoundaryDialogStep CancelClicked() override { return Dialog.cmdCancel_Click(); }
    BoundaryDialogStep BoxKeyPress(QObject* box, int16_t KeyAscii) override;

private:
    BoundaryDiameterDialog Dialog;
    QGroupBox* frmOuterPrompt = nullptr;
    QLineEdit* txtDiameter = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};
