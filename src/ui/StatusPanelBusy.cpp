#include "ui/StatusPanelBusy.h"

#include "app/Globals.h"
#include "ui/ClassStatusDisplay.h"

StatusPanelBusy::StatusPanelBusy(Globals& globals, StatusPanelView& panel,
                                 platform::AnimationPlayer& progressDisplay, platform::BusyIndicator& pointer,
                                 platform::ProgressBar& progressBar)
    : G(globals), Panel(panel), ProgressDisplay(progressDisplay), Pointer(pointer), Bar(progressBar)
{
}

void StatusPanelBusy::StartBusy()
{
    ClassStatusDisplay status(G, Panel, ProgressDisplay, Pointer, Bar);
    status.ThinClientOperation(G.ThinClientMode);
    status.StartProgressAnimationAndHourGlassMouse();
}

void StatusPanelBusy::StopBusy()
{
    ClassStatusDisplay status(G, Panel, ProgressDisplay, Pointer, Bar);
    status.ThinClientOperation(G.ThinClientMode);
    status.StopProgressAnimationAndNormalMouse();
}
