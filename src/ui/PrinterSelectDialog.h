#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Dialogs;
class Printers;
} // namespace platform

// What a button of the printer choice asks of its window.
enum class PrinterSelectStep
{
    Stay, // the dialog stays open (no listed printer chosen)
    Hide  // the dialog hides; the caller reads its results
};

// frmPrinterSelect without its window: the printer for a print job, picked from the entries the
// platform lists. The window shows ListEntries with Text as the choice, hands over what the user
// picks and passes its button clicks here; the step each answers tells the window what to do.
class PrinterSelectDialog
{
public:
    static constexpr std::string_view Prompt = "Please select a printer from the list";

    PrinterSelectDialog(platform::Printers& printers, platform::Dialogs& dialogs);

    // Clears both statuses and lists the printers afresh: the current one first, then the others in
    // the platform's order. The text is the given name when it is listed, otherwise the prompt.
    void Initialise(const std::string& strSelectedPrinterDeviceName);

    const std::vector<std::string>& ListEntries() const { return drpPrinters; }
    const std::string& Text() const { return drpPrintersText; }
    // What the user picked (or typed, where the window allows it).
    void SetText(const std::string& text) { drpPrintersText = text; }

    // The text as it stands; only a listed name once Print has accepted it.
    std::string SelectedPrinterDeviceName() const { return drpPrintersText; }
    bool PrintStatus() const { return Print; }
    bool CancelStatus() const { return Cancel; }

    // Accepts only a listed printer; anything else (the prompt, an unknown name) is refused.
    PrinterSelectStep cmdPrint_Click();
    // The close box and Esc count as Cancel too.
    PrinterSelectStep cmdCancel_Click();

private:
    bool IsListed(const std::string& name) const;

    platform::Printers& ThePrinters;
    platform::Dialogs& TheDialogs;
    std::vector<std::string> drpPrinters;
    std::string drpPrintersText{Prompt};
    bool Print = false;
    bool Cancel = false;
};
