// The wall time of a whole Run as the user waits for it, beside the fill's own work: for the largest
// design of every family (20 m x 20 m, all sizes) and a few seeds, the Run in the real main window,
// offscreen, with the fill drawn into the progress window, the main picture drawn after every section
// and the event loop given its turns, until the window shows the last picture and the status panel;
// and the headless section-by-section fill of the same design from the same random stream. It prints
// both and their ratio.
//
// Then the slowest selection there is: Isbrok with only its 300 x 300 and 225 x 450, a Run of some
// hundred million steps, in the window and headless from one seed; and Stop, clicked a few
// milliseconds into such a Run and a while into it.
//
// Usage: tessaly_qt_bench [seeds [family | slowest | stop]]   (3 seeds and everything when not given;
// a family's name times that family alone, "slowest" the slowest selection and Stop alone, "stop"
// Stop alone)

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
#include "ui/Globals.h"
#include "ui/forms/FrameStore.h"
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
#include <optional>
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
    auto* picture = window.findChild<FrameStore*>(QStringLiteral("FrameStore"));
    if (picture == nullptr) {
        std::fprintf(stderr, "no picture\n");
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
        // The last picture reaches the screen too. The picture's repaint waits for a frame's timer
        // after its first change; painted at once here, its work counts with the Run's.
        picture->PaintWaitingChanges();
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
    // person's click would come. The person waits from the moment of the click: the loop sees it only
    // at its next turn, and the Run ends at the step after. Both that whole wait and the part after the
    // loop delivered the click, in seconds; nothing when the Run ended before the click.
    struct StopTimes
    {
        double FromClick = 0.0;
        double FromDelivery = 0.0;
    };
    const auto timeStop = [&](int32_t family, const support::EntryNumbers& used, int seed,
                              int afterMs) -> std::optional<StopTimes> {
        defineDesign(family, used);
        bench.Random.Seed(static_cast<uint64_t>(seed));
        std::chrono::steady_clock::time_point delivered{};
        QTimer::singleShot(afterMs, Qt::PreciseTimer, &window, [&window, &delivered] {
            delivered = std::chrono::steady_clock::now();
            window.FillWindow().StopButton().click();
        });
        const auto clicked = std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMs);
        run->click();
        const auto end = std::chrono::steady_clock::now();
        if (delivered == std::chrono::steady_clock::time_point{} ||
            globals.TheSolution.getState() == SolutionStateSolved) {
            return std::nullopt;
        }
        return StopTimes{std::chrono::duration<double>(end - clicked).count(),
                         std::chrono::duration<double>(end - delivered).count()};
    };
    const auto timeStops = [&](const char* what, int32_t family, const support::EntryNumbers& used,
                               int afterMs) {
        std::vector<double> fromClick;
        std::vector<double> fromDelivery;
        for (int seed = 1; seed <= seeds; ++seed) {
            if (const auto times = timeStop(family, used, seed, afterMs)) {
                fromClick.push_back(times->FromClick);
                fromDelivery.push_back(times->FromDelivery);
            }
        }
        if (fromClick.empty()) {
            std::printf("Stop, %s: every Run ended before the click\n", what);
            return;
        }
        std::printf(
            "Stop, %s: from the click to the Run's end, median %.1f ms, longest %.1f ms; from the "
            "loop's delivery of it, median %.1f ms, longest %.1f ms; %zu of %d Runs\n",
            what, Median(fromClick) * 1000.0, *std::max_element(fromClick.begin(), fromClick.end()) * 1000.0,
            Median(fromDelivery) * 1000.0,
            *std::max_element(fromDelivery.begin(), fromDelivery.end()) * 1000.0, fromClick.size(), seeds);
        std::fflush(stdout);
    };

    if (only != "slowest" && only != "stop") {
        std::printf("%-8s %12s %12s %7s  (medians of %d seeds, %d m x %d m, all sizes)\n", "family",
                    "window ms", "headless ms", "ratio", seeds, DesignSideInMM / 1000, DesignSideInMM / 1000);
        bool firstTimed = true;
        for (int32_t family = 0; family < FamilyCount; ++family) {
            if (!only.empty() && details.GetFamilyName(family) != only) {
                continue;
            }
            // Runs first that are not timed: the first Runs of a process, and the first of a family, pay
            // for what the program and the toolkit set up on first use.
            for (int warmUp = firstTimed ? 3 : 1; warmUp > 0; --warmUp) {
                timeBoth(family, {}, seeds + warmUp);
            }
            firstTimed = false;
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
    // Isbrok with only its 300 x 300 and 225 x 450: some hundred million steps, one seed.
    const support::EntryNumbers slowest{1, 2};
    if (only.empty() || only == "slowest") {
        const auto [inWindow, headless] = timeBoth(FamilyIsbrok, slowest, 1);
        std::printf(
            "Isbrok 300x300 + 225x450, %d m x %d m, seed 1: window %.1f s, headless %.1f s, ratio %.2f\n",
            DesignSideInMM / 1000, DesignSideInMM / 1000, inWindow, headless,
            headless > 0.0 ? inWindow / headless : 0.0);
        std::fflush(stdout);
    }
    if (only.empty() || only == "slowest" || only == "stop") {
        // Clicked before the Run's first turn of the event loop, and well into it.
        timeStops("Isbrok 300x300 + 225x450 4 ms in", FamilyIsbrok, slowest, 4);
        timeStops("Isbrok 300x300 + 225x450 300 ms in", FamilyIsbrok, slowest, 300);
    }
    return 0;
}
