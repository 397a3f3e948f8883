// The wall time of a whole Run as the user waits for it: the real main window, offscreen, with the
// fill drawn section by section into the progress window, the main picture redrawn after every
// section and the event loop given its turns. A 20 m x 20 m Essolt design with all nine sizes.
//
// Usage: tessaly_qt_bench [repetitions]   (5 when not given)

#include "app/Globals.h"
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
#include "ui/forms/frmKVX8.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t DesignSideInMM = 20000;

// The desktop's drawing, event loop and pointer; scripted boxes so nothing waits on a user (the advice
// after a Run is answered as Enter would), the resources beside the bench for the animations,
// settings in memory.
struct BenchWorld
{
    platform::headless::ScriptedDialogs Dialogs;
    platform::qt::QtEventPump Events;
    platform::SystemClock Time;
    platform::ClockMixedRandomSource Random{Time, 20050601};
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

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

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

    std::vector<double> seconds;
    for (int i = 0; i < repetitions; ++i) {
        // A fresh design each time, so the Run asks no overwrite question.
        if (!support::DefineDesign(globals.CurrentProblem, FamilyEssolt, {}, DesignSideInMM,
                                   DesignSideInMM)) {
            std::fprintf(stderr, "the design was refused\n");
            return 1;
        }
        window.ProblemDefined();
        QCoreApplication::processEvents();
        if (!run->isEnabled()) {
            std::fprintf(stderr, "Run is not enabled after the design was defined\n");
            return 1;
        }

        const auto start = std::chrono::steady_clock::now();
        run->click();
        // The last picture reaches the screen too.
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();

        if (globals.TheSolution.getState() != SolutionStateSolved) {
            std::fprintf(stderr, "the Run did not complete\n");
            return 1;
        }
        seconds.push_back(std::chrono::duration<double>(end - start).count());
        std::printf("Run %d: %.3f s, %d pavers\n", i + 1, seconds.back(),
                    static_cast<int>(globals.TheSolution.GetNotPerimeterPaverCount()));
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    std::printf("Run with drawing, %d m x %d m Essolt, all nine sizes: median %.3f s of %zu\n",
                DesignSideInMM / 1000, DesignSideInMM / 1000, median, n);
    return 0;
}
