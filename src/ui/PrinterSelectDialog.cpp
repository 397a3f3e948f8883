/*
 * Lists the platform's printers with the current one first and keeps the chosen text. Print and
 * Cancel clicks become a step for the window and two status flags that the caller reads once the
 * dialog has hidden.
 */
#include "ui/PrinterSelectDialog.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <algorithm>

PrinterSelectDialog::PrinterSelectDialog(platform::Printers& printers, platform::Dialogs& dialogs)
    : ThePrinters(printers), TheDialogs(dialogs)
{
}

void PrinterSelectDialog::Initialise(const std::string& strSelectedPrinterDeviceName)
{
    // Both flags are cleared on every showing, so an earlier run's answer does not carry over.
    Print = false;
    Cancel = false;

    drpPrinters.clear();
    const std::string current = ThePrinters.CurrentDeviceName();
    // An empty current name adds no entry.
    if (!current.empty()) {
        drpPrinters.push_back(current);
    }
    for (const std::string& name : ThePrinters.DeviceNames()) {
        // Skipping the current name avoids a duplicate: current B with platform order A, B, C
        // lists B, A, C.
        if (name != current) {
            drpPrinters.push_back(name);
        }
    }

    // A printer saved last time may have gone since.
    drpPrintersText = !strSelectedPrinterDeviceName.empty() && IsListed(strSelectedPrinterDeviceName)
                          ? strSelectedPrinterDeviceName
                          : std::string(Prompt);
}

bool PrinterSelectDialog::IsListed(const std::string& name) const
{
    return std::find(drpPrinters.begin(), drpPrinters.end(), name) != drpPrinters.end();
}

PrinterSelectStep PrinterSelectDialog::cmdPrint_Click()
{
    // A name that is not listed would print somewhere other than the success message says.
    if (!IsListed(drpPrintersText)) {
        platform::ShowProgramMessage(TheDialogs, "You must select one of the listed printers...",
                                     platform::MessageIcon::Critical, platform::MessageButtons::OK);
        return PrinterSelectStep::Stay;
    }
    // Each button sets one flag and clears the other, so after a hide exactly one is true.
    Print = true;
    Cancel = false;
    return PrinterSelectStep::Hide;
}

PrinterSelectStep PrinterSelectDialog::cmdCancel_Click()
{
    Cancel = true;
    Print = false;
    return PrinterSelectStep::Hide;
}
