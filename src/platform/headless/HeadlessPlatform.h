#pragma once

#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/headless/CountingBusyIndicator.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/headless/ScriptedDialogs.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace platform::headless {

// A clock that stands still unless a test moves it.
class FixedClock final : public Clock
{
public:
    uint64_t Ticks = 1'000'000;
    LocalDateTime Time{2005, 6, 1, 12, 0, 0};

    uint64_t HighResolutionTicks() override { return Ticks; }
    LocalDateTime Now() override { return Time; }
};

// Counts the turns given to the event loop; a test can hook in to act at a given turn (press Stop at
// step N, say). With TurnsDue false the loop is never due, as for an operation quicker than the
// desktop's interval between turns: DoEvents is asked and nothing happens.
class CountingEventPump final : public EventPump
{
public:
    int Turns = 0;
    int Asks = 0;
    bool TurnsDue = true;
    std::function<void(int turn)> OnTurn;

    void DoEvents() override
    {
        ++Asks;
        if (!TurnsDue) {
            return;
        }
        TurnComing();
        ++Turns;
        if (OnTurn) {
            OnTurn(Turns);
        }
    }
};

// Hands out the values queued by a test, then falls back to a seeded stream.
class ScriptedRandomSource final : public RandomSource
{
public:
    explicit ScriptedRandomSource(Clock& clock, uint64_t seed = 1) : Fallback(clock, seed) {}

    std::deque<float> Queue;
    int Reseeds = 0;

    float NextSingle() override
    {
        if (!Queue.empty()) {
            const float u = Queue.front();
            Queue.pop_front();
            return u;
        }
        return Fallback.NextSingle();
    }
    void Reseed() override
    {
        ++Reseeds;
        Fallback.Reseed();
    }
    // Queued values come first, so the seeded stream may be taken directly only once they are used.
    ClockMixedRandomSource* PlainStream() override { return Queue.empty() ? &Fallback : nullptr; }

private:
    ClockMixedRandomSource Fallback;
};

class FixedFiles final : public Files
{
public:
    std::string Folder = "/opt/tessaly";
    std::string Home = "/home/tessaly";
    std::string Documents; // empty: the home folder
    std::string ProgramFolder() const override { return Folder; }
    std::string HomeFolder() const override { return Home; }
    std::string DocumentsFolder() const override { return Documents.empty() ? Home : Documents; }
};

// Owns one scripted implementation of each interface and hands them out as a bundle.
class HeadlessPlatform
{
public:
    explicit HeadlessPlatform(uint64_t seed = 20050601) : Random(Time, seed) {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    ScriptedDialogs Dialogs;
    CountingEventPump Events;
    FixedClock Time;
    ScriptedRandomSource Random;
    FixedFiles TheFiles;
    RecordingCanvas Surface{800, 600};
    CountingBusyIndicator Busy;

    Platform Bundle() { return Platform{Dialogs, Events, Time, Random, TheFiles, Surface, Busy}; }
};

} // namespace platform::headless
