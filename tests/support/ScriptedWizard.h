#pragma once

#include "ui/WizardHost.h"

#include <functional>

namespace support {

// The new-design wizard as far as the main window sees it: counts how often its first page was
// shown, and runs what the test scripted for that moment (nothing, by default: the wizard stays
// open until the test ends it).
class ScriptedWizard final : public WizardLauncher
{
public:
    int Shown = 0;
    std::function<void()> OnShow;

    void ShowFirstPage() override
    {
        ++Shown;
        if (OnShow) {
            OnShow();
        }
    }
};

} // namespace support
