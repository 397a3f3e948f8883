/*
 * Sends each busy start and stop to a status display that is made fresh for that call.
 */
#include "ui/StatusPanelBusy.h"

#include <utility>

StatusPanelBusy::StatusPanelBusy(std::function<ClassStatusDisplay()> makeStatusDisplay)
    : MakeStatusDisplay(std::move(makeStatusDisplay))
{
}

void StatusPanelBusy::StartBusy()
{
    MakeStatusDisplay().StartProgressAnimationAndHourGlassMouse();
}

void StatusPanelBusy::StopBusy()
{
    MakeStatusDisplay().StopProgressAnimationAndNormalMouse();
}
