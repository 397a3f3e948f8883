#pragma once

#include "ui/BoundaryDiameterDialog.h"
#include "ui/BoundarySizeDialogs.h"
#include "ui/BoundaryWidthHeightDialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class ClassTheProblem;

namespace platform {
class Dialogs;
}

namespace support {

// How a scripted showing ends: the dialog hid itself (OK or Cancel), or the user used its close box,
// which destroys the instance as on the desktop.
enum class BoundaryDialogEnd
{
    Hidden,
    CloseBox
};

// The boundary size dialogs for tests without windows: the real logic, with each modal showing acted
// out by the next script the test queued. A showing nobody scripted fails the test and cancels; a
// script left unused when this object goes fails it too.
class ScriptedBoundaryDialogs final : public BoundarySizeDialogs
{
public:
    using DiameterScript = std::function<BoundaryDialogEnd(BoundaryDiameterDialog&)>;
    using WidthHeightScript = std::function<BoundaryDialogEnd(BoundaryWidthHeightDialog&)>;

    ScriptedBoundaryDialogs(const ClassTheProblem& currentProblem, platform::Dialogs& dialogs)
        : CurrentProblem(currentProblem), TheDialogs(dialogs)
    {
    }
    ~ScriptedBoundaryDialogs() override
    {
        EXPECT_TRUE(DiameterScripts.empty()) << DiameterScripts.size() << " diameter showing(s) never came";
        EXPECT_TRUE(WidthHeightScripts.empty())
            << WidthHeightScripts.size() << " width and height showing(s) never came";
    }
    ScriptedBoundaryDialogs(const ScriptedBoundaryDialogs&) = delete;
    ScriptedBoundaryDialogs& operator=(const ScriptedBoundaryDialogs&) = delete;

    void ExpectDiameter(DiameterScript script) { DiameterScripts.push_back(std::move(script)); }
    void ExpectWidthHeight(WidthHeightScript script) { WidthHeightScripts.push_back(std::move(script)); }

    // The user types the text and presses OK, which must accept it.
    static DiameterScript TypeDiameterAndOk(std::string text)
    {
        return [text = std::move(text)](BoundaryDiameterDialog& dialog) {
            dialog.SetDiameterText(text);
            EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide) << "diameter refused: " << text;
            return BoundaryDialogEnd::Hidden;
        };
    }
    static DiameterScript CancelDiameter()
    {
        return [](BoundaryDiameterDialog& dialog) {
            dialog.cmdCancel_Click();
            return BoundaryDialogEnd::Hidden;
        };
    }
    static DiameterScript CloseBoxDiameter()
    {
        return [](BoundaryDiameterDialog&) { return BoundaryDialogEnd::CloseBox; };
    }

    // The user types both texts and presses OK, which must accept them.
    static WidthHeightScript TypeWidthHeightAndOk(std::string width, std::string height)
    {
        return [width = std::move(width), height = std::move(height)](BoundaryWidthHeightDialog& dialog) {
            dialog.SetWidthText(width);
            dialog.SetHeightText(height);
            EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide)
                << "refused: " << width << " x " << height;
            return BoundaryDialogEnd::Hidden;
        };
    }
    static WidthHeightScript CancelWidthHeight()
    {
        return [](BoundaryWidthHeightDialog& dialog) {
            dialog.cmdCancel_Click();
            return BoundaryDialogEnd::Hidden;
        };
    }
    static WidthHeightScript CloseBoxWidthHeight()
    {
        return [](BoundaryWidthHeightDialog&) { return BoundaryDialogEnd::CloseBox; };
    }

    BoundaryDiameterDialog& frmBoundaryDiameter() override
    {
        if (!Diameter) {
            Diameter = std::make_unique<BoundaryDiameterDialog>(CurrentProblem, TheDialogs);
        }
        return *Diameter;
    }
    void ShowBoundaryDiameter() override
    {
        ++DiameterShows;
        BoundaryDiameterDialog& dialog = frmBoundaryDiameter();
        if (DiameterScripts.empty()) {
            ADD_FAILURE() << "the diameter dialog was shown without a script";
            dialog.cmdCancel_Click();
            return;
        }
        const DiameterScript script = std::move(DiameterScripts.front());
        DiameterScripts.pop_front();
        if (script(dialog) == BoundaryDialogEnd::CloseBox) {
            Diameter.reset();
        }
    }
    void UnloadBoundaryDiameter() override
    {
        ++DiameterUnloads;
        Diameter.reset();
    }

    BoundaryWidthHeightDialog& frmBoundaryWidthHeight() override
    {
        if (!WidthHeight) {
            WidthHeight = std::make_unique<BoundaryWidthHeightDialog>(TheDialogs);
        }
        return *WidthHeight;
    }
    void ShowBoundaryWidthHeight() override
    {
        ++WidthHeightShows;
        BoundaryWidthHeightDialog& dialog = frmBoundaryWidthHeight();
        if (WidthHeightScripts.empty()) {
            ADD_FAILURE() << "the width and height dialog was shown without a script";
            dialog.cmdCancel_Click();
            return;
        }
        const WidthHeightScript script = std::move(WidthHeightScripts.front());
        WidthHeightScripts.pop_front();
        if (script(dialog) == BoundaryDialogEnd::CloseBox) {
            WidthHeight.reset();
        }
    }

    // Whether an instance stands now (none before the first use, after an unload or a close box).
    bool HasDiameterInstance() const { return Diameter != nullptr; }
    bool HasWidthHeightInstance() const { return WidthHeight != nullptr; }

    int DiameterShows = 0;
    int DiameterUnloads = 0;
    int WidthHeightShows = 0;

private:
    const ClassTheProblem& CurrentProblem;
    platform::Dialogs& TheDialogs;
    std::deque<DiameterScript> DiameterScripts;
    std::deque<WidthHeightScript> WidthHeightScripts;
    std::unique_ptr<BoundaryDiameterDialog> Diameter;
    std::unique_ptr<BoundaryWidthHeightDialog> WidthHeight;
};

} // namespace support
