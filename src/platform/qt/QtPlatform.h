#pragma once

#include "platform/BusyIndicatorRelay.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/qt/QImageCanvas.h"
#include "platform/qt/QtBusyIndicator.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtFiles.h"

namespace platform::qt {

// The desktop implementations of everything the core asks of the outside world.
class QtPlatform
{
public:
    QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QtDialogs Dialogs;
    QtEventPump Events;
    SystemClock Time;
    ClockMixedRandomSource Random;
    QtFiles TheFiles;
    QImageCanvas Surface{800, 600};
    // The hourglass alone, until the main window points Busy at its status panel.
    QtBusyIndicator Hourglass;
    BusyIndicatorRelay Busy{&Hourglass};

    Platform Bundle() { return Platform{Dialogs, Events, Time, Random, TheFiles, Surface, Busy}; }
};

} // namespace platform::qt
