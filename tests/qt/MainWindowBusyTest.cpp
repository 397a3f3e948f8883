#include "platform/BusyIndicatorRelay.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemorySettingsStore.h"
#include "ui/Globals.h"
#include "ui/MainWindowCommands.h"
#include "ui/forms/frmKVX8.h"

#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The core's long operations (the boundary fills, say) signal through the platform's busy
// indicator; while the main window exists, that signal is the status panel's, from the start-up on.
TEST(MainWindowBusy, ThePlatformsBusySignalGoesToTheStatusPanelWhileTheWindowExists)
{
    platform::headless::HeadlessPlatform headless;
    platform::BusyIndicatorRelay relay(&headless.Busy);
    Globals globals(platform::Platform{headless.Dialogs, headless.Events, headless.Time, headless.Random,
                                       headless.TheFiles, headless.Surface, relay});
    // The scratch program folder holds no animation files.
    headless.Dialogs.Expect("The AVI files associated with this project are missing? The application will "
                            "continue anyway.",
                            MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    platform::headless::MemorySettingsStore settings;
    {
        frmKVX8 window(globals, settings);
        window.SetProgramEnder([] {});
        EXPECT_EQ(relay.GetTarget(), &window.Commands().StatusPanelBusyIndicator());
    }
    EXPECT_EQ(relay.GetTarget(), &headless.Busy);
    EXPECT_TRUE(headless.Dialogs.AllMet());
}
