#pragma once

#include "ui/PrinterChoice.h"
#include "ui/PrinterSelectDialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class Dialogs;
class Printers;
} // namespace platform

namespace support {

// The printer choice for tests without windows: the real logic, with each modal showing acted out by
// the next script the test queued. A showing nobody scripted fails the test and cancels; a script
// left unused when this object goes fails it too. The close box and Esc act as Cancel does, so
// Cancel() stands for them as well.
class ScriptedPrinterChoice final : public PrinterChoice
{
public:
    using Script = std::function<void(PrinterSelectDialog&)>;

    ScriptedPrinterChoice(platform::Printers& printers, platform::Dialogs& dialogs)
        : ThePrinters(printers), TheDialogs(dialogs)
    {
    }
    ~ScriptedPrinterChoice() override
    {
        EXPECT_TRUE(Scripts.empty()) << Scripts.size() << " printer choice showing(s) never came";
    }
    ScriptedPrinterChoice(const ScriptedPrinterChoice&) = delete;
    ScriptedPrinterChoice& operator=(const ScriptedPrinterChoice&) = delete;

    void ExpectShowing(Script script) { Scripts.push_back(std::move(script)); }

    // The user picks this entry and presses Print, which must accept it.
    static Script PickAndPrint(std::string deviceName)
    {
        return [deviceName = std::move(deviceName)](PrinterSelectDialog& dialog) {
            dialog.SetText(deviceName);
            EXPECT_EQ(dialog.cmdPrint_Click(), PrinterSelectStep::Hide) << "printer refused: " << deviceName;
        };
    }
    // The user presses Print on the printer shown, which must be accepted.
    static Script PrintAsShown()
    {
        return [](PrinterSelectDialog& dialog) {
            EXPECT_EQ(dialog.cmdPrint_Click(), PrinterSelectStep::Hide)
                << "printer refused: " << dialog.Text();
        };
    }
    static Script Cancel()
    {
        return [](PrinterSelectDialog& dialog) { dialog.cmdCancel_Click(); };
    }

    PrinterSelectDialog& frmPrinterSelect() override
    {
        if (!Dialog) {
            Dialog = std::make_unique<PrinterSelectDialog>(ThePrinters, TheDialogs);
        }
        return *Dialog;
    }
    void ShowPrinterSelect() override
    {
        ++Shows;
        PrinterSelectDialog& dialog = frmPrinterSelect();
        if (Scripts.empty()) {
            ADD_FAILURE() << "the printer choice was shown without a script";
            dialog.cmdCancel_Click();
            return;
        }
        const Script script = std::move(Scripts.front());
        Scripts.pop_front();
        script(dialog);
    }

    bool HasInstance() const { return Dialog != nullptr; }

    int Shows = 0;

private:
    platform::Printers& ThePrinters;
    platform::Dialogs& TheDialogs;
    std::deque<Script> Scripts;
    std::unique_ptr<PrinterSelectDialog> Dialog;
};

} // namespace support
