// The wall time of a whole Run as the user waits for it, beside the fill's own work: for the largest
// design of every family (20 m x 20 m, all sizes) and a few seeds, the Run in the real main window,
// offscreen, with the fill drawn into the progress window, the main picture drawn after every section
// and the event loop given its turns; and the headless section-by-section fill of the same design
// from the same random stream. It prints both and their ratio.
//
// Then Stop, clicked a few milliseconds into a Run, and the slowest selection there is: Isbrok with
// only its 300 x 300 and 225 x 450, a Run of some hundred million steps, in the window and headless
// from one seed, and stopped a while into it.
//
// Usage: tessaly_qt_bench [seeds [family | slowest]]   (3 seeds and everything when not given; a
// family's name times that family alone, "slowest" the slowest selection alone)

#include "app/Globals.h"
#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/qt/QImageCanvas.h"
#include "platform/qt/QtBusyIndicator.h"
#include "platform/qt/QtEventPump.h"
#include "support/Designs.h"
#include "ui/forms/frmCentreFillDisplay.h"
#include "ui/forms/frmKVX8.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t DesignSideInMM = 20000;

// The random stream, started afresh from a seed before each Run, so that the window and the headless
// fill lay the same layout.
class SeededRandom final : public platform::RandomSource
{
public:
    explicit SeededRandom(platform::Clock& clock) : TheClock(clock) { Seed(1); }
    void Seed(uint64_t seed) { Stream = std::make_unique<platform::ClockMixedRandomSource>(TheClock, seed); }
    float NextSingle() override { return Stream->NextSingle(); }
    void Reseed() override { Stream->Reseed(); }
    platform::ClockMixedRandomSource* PlainStream() override { return Stream.get(); }

private:
    platform::Clock& TheClock;
    std::unique_ptr<platform::ClockMixedRandomSource> Stream;
};

// The desktop's drawing, event loop and pointer; scripted boxes so nothing waits on a user (the advice
// after a Run is answered as Enter would), the resources beside the bench for the animations,
// settings in memory.
struct BenchWorld
{
    platform::headless::ScriptedDialogs Dialogs;
    platform::qt::QtEventPump Events;
    platform::headless::FixedClock Time;
    SeededRandom Random{Time};
    platform::headless::FixedFiles TheFiles;
    platform::qt::QImageCanvas Surface{800, 600};
    platform::qt::QtBusyIndicator Busy;
    platform::headless::MemorySettingsStore Settings;

    BenchWorld()
    {
        TheFiles.Folder = QCoreApplication::applicationDirPath().toStdString();
        TheFiles.Home = TheFiles.Folder;
    }
    platform::Platform Bundle()
    {
        return platform::Platform{Dialogs, Events, Time, Random, TheFiles, Surface, Busy};
    }
};

// The headless Run of the same design from the same seed: the section fill alone, nothing drawn.
double HeadlessRunSeconds(int32_t family, const support::EntryNumbers& used, uint64_t seed, int32_t& pavers)
{
    platform::headless::HeadlessPlatform headless;
    SeededRandom random(headless.Time);
    random.Seed(seed);
    Globals world(platform::Platform{headless.Dialogs, headless.Events, headless.Time, random,
                                     headless.TheFiles, headless.Surface, headless.Busy});
    world.ThinClientMode = true;
    if (!support::DefineDesign(world.CurrentProblem, family, used, DesignSideInMM, DesignSideInMM)) {
        return -1.0;
    }
    world.ThePerimeter.NewPerimeter();
    world.TheSolution.NewSolution();
    ClassCentreFill engine(world.ThePlatform, world.CurrentProblem, world.ThePerimeter, world.TheSolution,
                           world.PaverColour, nullptr);
    const auto start = std::chrono::steady_clock::now();
    const RunFillResult result =
        FillLayoutSectionBySection(engine, world.CurrentProblem, world.TheSolution, true, nullptr);
    const auto end = std::chrono::steady_clock::now();
    world.TheSolution.setState(SolutionStateSolved);
    pavers = world.TheSolution.GetNotPerimeterPaverCount();
    return result == RunFillResult::Completed ? std::chrono::duration<double>(end - start).count() : -1.0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string only = argc > 2 ? argv[2] : "";

    BenchWorld bench;
    Globals globals(bench.Bundle());
    frmKVX8 window(globals, bench.Settings);
    window.SetProgramEnder([] {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }
    QTest::qWait(200); // the start-up timer
    auto* run = window.findChild<QPushButton*>(QStringLiteral("cmdButtonRun"));
    if (run == nullptr) {
        std::fprintf(stderr, "no Run button\n");
        return 1;
    }
    const ClassFamilyDetails details;

    // A fresh design each time, so the Run asks no overwrite question.
    const auto defineDesign = [&](int32_t family, const support::EntryNumbers& used) {
        if (!support::DefineDesign(globals.CurrentProblem, family, used, DesignSideInMM, DesignSideInMM)) {
            std::fprintf(stderr, "the design was refused\n");
            std::exit(1);
        }
        window.ProblemDefined();
        QCoreApplication::processEvents();
        if (!run->isEnabled()) {
            std::fprintf(stderr, "Run is not enabled after the design was defined\n");
            std::exit(1);
        }
    };
    // The Run in the window and the headless fill from the same seed: their seconds.
    const auto timeBoth = [&](int32_t family, const support::EntryNumbers& used, int seed) {
        defineDesign(family, used);
        bench.Random.Seed(static_cast<uint64_t>(seed));
        const auto start = std::chrono::steady_clock::now();
        run->click();
        // The last picture reaches the screen too.
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        if (globals.TheSolution.getState() != SolutionStateSolved) {
            std::fprintf(stderr, "the Run did not complete\n");
            std::exit(1);
        }
        int32_t pavers = 0;
        const double headless = HeadlessRunSeconds(family, used, static_cast<uint64_t>(seed), pavers);
        if (pavers != globals.TheSolution.GetNotPerimeterPaverCount()) {
            std::fprintf(stderr, "%s seed %d: the window laid %d pavers, the headless fill %d\n",
                         details.GetFamilyName(family).c_str(), seed,
                         static_cast<int>(globals.TheSolution.GetNotPerimeterPaverCount()),
                         static_cast<int>(pavers));
        }
        return std::pair{std::chrono::duration<double>(end - start).count(), headless};
    };
    // A click on the progress window's Stop button some milliseconds into the Run, from a timer as a
    // person's click would come: the time from the click to the Run's end, which the user waits.
    const auto timeStop = [&](int32_t family, const support::EntryNumbers& used, int seed, int afterMs) {
        defineDesign(family, used);
        bench.Random.Seed(static_cast<uint64_t>(seed));
        std::chrono::steady_clock::time_point clicked{};
        QTimer::singleShot(afterMs, &window, [&window, &clicked] {
            clicked = std::chrono::steady_clock::now();
            window.FillWindow().StopButton().click();
        });
        run->click();
        const auto end = std::chrono::steady_clock::now();
        if (clicked == std::chrono::steady_clock::time_point{} ||
            globals.TheSolution.getState() == SolutionStateSolved) {
            return -1.0; // the Run ended before the click
        }
        return std::chrono::duration<double>(end - clicked).count();
    };
    const auto reportStop = [](const char* what, const std::vector<double>& stopSeconds) {
        if (!stopSeconds.empty()) {
            std::printf("Stop, %s: from the click to the Run's end, median %.1f ms, longest %.1f ms of %zu\n",
                        what, Median(stopSeconds) * 1000.0,
                        *std::max_element(stopSeconds.begin(), stopSeconds.end()) * 1000.0,
                        stopSeconds.size());
        }
    };

    if (only != "slowest") {
        std::printf("%-8s %12s %12s %7s  (medians of %d seeds, %d m x %d m, all sizes)\n", "family",
                    "window ms", "headless ms", "ratio", seeds, DesignSideInMM / 1000, DesignSideInMM / 1000);
        for (int32_t family = 0; family < FamilyCount; ++family) {
            if (!only.empty() && details.GetFamilyName(family) != only) {
                continue;
            }
            std::vector<double> windowSeconds;
            std::vector<double> headlessSeconds;
            for (int seed = 1; seed <= seeds; ++seed) {
                const auto [inWindow, headless] = timeBoth(family, {}, seed);
                windowSeconds.push_back(inWindow);
                headlessSeconds.push_back(headless);
            }
            const double inWindow = Median(windowSeconds) * 1000.0;
            const double headless = Median(headlessSeconds) * 1000.0;
            std::printf("%-8s %12.1f %12.1f %7.2f\n", details.GetFamilyName(family).c_str(), inWindow,
                        headless, headless > 0.0 ? inWindow / headless : 0.0);
            std::fflush(stdout);
        }
    }
    if (only.empty()) {
        std::vector<double> stopSeconds;
        for (int seed = 1; seed <= seeds; ++seed) {
            const double latency = timeStop(FamilyEssolt, {}, seed, 4);
            if (latency >= 0.0) {
                stopSeconds.push_back(latency);
            }
        }
        reportStop("Essolt 4 ms in", stopSeconds);
    }
    if (only.empty() || only == "slowest") {
        // Isbrok with only its 300 x 300 and 225 x 450: some hundred million steps, one seed.
        const support::EntryNumbers slowest{1, 2};
        const auto [inWindow, headless] = timeBoth(FamilyIsbrok, slowest, 1);
        std::printf(
            "Isbrok 300x300 + 225x450, %d m x %d m, seed 1: window %.1f s, headless %.1f s, ratio %.2f\n",
            DesignSideInMM / 1000, DesignSideInMM / 1000, inWindow, headless,
            headless > 0.0 ? inWindow / headless : 0.0);
        std::vector<double> stopSeconds;
        for (int seed = 1; seed <= seeds; ++seed) {
            const double latency = timeStop(FamilyIsbrok, slowest, seed, 300);
            if (latency >= 0.0) {
                stopSeconds.push_back(latency);
            }
        }
        reportStop("Isbrok 300x300 + 225x450 300 ms in", stopSeconds);
    }
    return 0;
}
