/*
 * Makes the printer window on its first use and keeps it, so the logic returned by
 * frmPrinterSelect and the window that ShowPrinterSelect runs are one and the same object.
 */
#include "ui/forms/PrinterChoiceForm.h"

#include "ui/forms/frmPrinterSelect.h"

PrinterChoiceForm::PrinterChoiceForm(platform::Printers& printers, platform::Dialogs& dialogs,
                                     QWidget* parent)
    : ThePrinters(printers), TheDialogs(dialogs), Parent(parent),
      ModalRunner([](QDialog& dialog) { dialog.exec(); })
{
}

PrinterChoiceForm::~PrinterChoiceForm() = default;

::frmPrinterSelect& PrinterChoiceForm::MadeForm()
{
    if (!Form) {
        Form = std::make_unique<::frmPrinterSelect>(ThePrinters, TheDialogs, Parent);
    }
    return *Form;
}

PrinterSelectDialog& PrinterChoiceForm::frmPrinterSelect()
{
    return MadeForm().Logic();
}

void PrinterChoiceForm::ShowPrinterSelect()
{
    ::frmPrinterSelect& form = MadeForm();
    // The kept window may still hold what an earlier showing left, so it takes the logic's state
    // before each run.
    form.ShowLogicState();
    ModalRunner(form);
}
