#pragma once

#include "ui/PrinterChoice.h"

#include <functional>
#include <memory>
#include <utility>

class QDialog;
class QWidget;
class frmPrinterSelect;

namespace platform {
class Dialogs;
class Printers;
} // namespace platform

// The printer choice on the desktop: one window, made on first use and kept while hidden.
class PrinterChoiceForm final : public PrinterChoice
{
public:
    // The window stands above `parent`, which may be null (tests); this object must go before the
    // parent does (the main window keeps it as a member).
    PrinterChoiceForm(platform::Printers& printers, platform::Dialogs& dialogs, QWidget* parent);
    ~PrinterChoiceForm() override;
    PrinterChoiceForm(const PrinterChoiceForm&) = delete;
    PrinterChoiceForm& operator=(const PrinterChoiceForm&) = delete;

    PrinterSelectDialog& frmPrinterSelect() override;
    void ShowPrinterSelect() override;

    // How the window is shown modally: exec(), unless replaced (a test that cannot wait for a person
    // replaces it and drives the window before returning).
    void SetModalRunner(std::function<void(QDialog&)> runner) { ModalRunner = std::move(runner); }

    // The window, or null before its first use.
    ::frmPrinterSelect* Window() const { return Form.get(); }

private:
    ::frmPrinterSelect& MadeForm();

    platform::Printers& ThePrinters;
    platform::Dialogs& TheDialogs;
    QWidget* Parent;
    std::function<void(QDialog&)> ModalRunner;
    std::unique_ptr<::frmPrinterSelect> Form;
};
