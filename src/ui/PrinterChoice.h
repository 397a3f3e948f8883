#pragma once

class PrinterSelectDialog;

// The printer choice as the Print command reaches it: one instance, made on first use, hidden (never
// destroyed) by its buttons, so its statuses stay readable once the modal showing has returned.
class PrinterChoice
{
public:
    virtual ~PrinterChoice() = default;

    // The instance, made when there is none.
    virtual PrinterSelectDialog& frmPrinterSelect() = 0;
    // Shows the dialog modally; returns once Print or Cancel has hidden it. The close box counts as
    // Cancel.
    virtual void ShowPrinterSelect() = 0;
};
