#pragma once

namespace platform {

class Dialogs;
class EventPump;
class Clock;
class RandomSource;
class Files;
class Canvas;
class BusyIndicator;

// Everything the core asks of the outside world, handed to the global objects when they are built.
// The program fills it with the desktop implementations, a test with scripted ones.
struct Platform
{
    Dialogs& TheDialogs;
    EventPump& Events;
    Clock& TheClock;
    RandomSource& Random;
    Files& TheFiles;
    Canvas& Surface;     // the main window's drawing surface
    BusyIndicator& Busy; // the status panel's busy animation and the hourglass
};

} // namespace platform
