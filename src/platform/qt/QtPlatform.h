#pragma once

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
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

    Platform Bundle() { return Platform{Dialogs, Events, Time, Random, TheFiles}; }
};

} // namespace platform::qt
