#pragma once

namespace platform {

class Dialogs;
class EventPump;
class Clock;
class RandomSource;
class Files;

// Everything the core asks of the outside world, handed to the global objects when they are built.
// The program fills it with the desktop implementations, a test with scripted ones.
struct Platform
{
    Dialogs& TheDialogs;
    EventPump& Events;
    Clock& TheClock;
    RandomSource& Random;
    Files& TheFiles;
};

} // namespace platform
