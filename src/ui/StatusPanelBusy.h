#pragma once

#include "platform/BusyIndicator.h"
#include "ui/ClassStatusDisplay.h"

#include <functional>

// The program's busy signal shown where the user expects it: the status panel's busy animation
// (held back from a thin client) and the hourglass pointer. The long operations of the perimeter and
// the layout reach it through the platform. The panel comes from the main window, which makes every
// status display.
class StatusPanelBusy final : public platform::BusyIndicator
{
public:
    explicit StatusPanelBusy(std::function<ClassStatusDisplay()> makeStatusDisplay);

    void StartBusy() override;
    void StopBusy() override;

private:
    std::function<ClassStatusDisplay()> MakeStatusDisplay;
};
