#pragma once

#include "ui/PrinterSelectDialog.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Dialogs;
class Printers;
} // namespace platform

// The window of the printer choice, over its logic. Print and Cancel only hide it; Esc and the close
// box cancel like Cancel. The list cannot be typed into, so only a listed printer can be picked.
class frmPrinterSelect final : public QDialog
{
    Q_OBJECT

public:
    frmPrinterSelect(platform::Printers& printers, platform::Dialogs& dialogs, QWidget* parent = nullptr);

    PrinterSelectDialog& Logic() { return Dialog; }
    // Puts the logic's list and choice into the list box; done before each showing.
    void ShowLogicState();

    // Esc and the close box end here; Cancel's status is set, never left from an earlier use.
    void reject() override;

private:
    void Follow(PrinterSelectStep step, DialogCode code);

    PrinterSelectDialog Dialog;
    QGroupBox* frmePrinterSelect = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* drpPrinters = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
};
