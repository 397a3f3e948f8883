#pragma once

#include "platform/BusyIndicator.h"

class Globals;
class StatusPanelView;

namespace platform {
class AnimationPlayer;
class ProgressBar;
} // namespace platform

// The program's busy signal shown where the user expects it: the status panel's busy animation
// (held back from a thin client) and the hourglass pointer. The long operations of the perimeter and
// the layout reach it through the platform.
class StatusPanelBusy final : public platform::BusyIndicator
{
public:
    StatusPanelBusy(Globals& globals, StatusPanelView& panel, platform::AnimationPlayer& progressDisplay,
                    platform::BusyIndicator& pointer, platform::ProgressBar& progressBar);

    void StartBusy() override;
    void StopBusy() override;

private:
    Globals& G;
    StatusPanelView& Panel;
    platform::AnimationPlayer& ProgressDisplay;
    platform::BusyIndicator& Pointer;
    platform::ProgressBar& Bar;
};
