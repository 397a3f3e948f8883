#pragma once

// What the checks that run the real program on a (virtual) X display share: their messages, the
// program folder they start it from, designs made and saved with the core, starting and stopping the
// program, and finding colours on grabs of the screen.

#include "app/Globals.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

class QScreen;

namespace desktopcheck {

enum ExitCode
{
    Passed = 0,
    Failed = 1,
    NotSetUp = 2
};

// What every message of a check starts with; each check program defines it.
extern const char* const CheckName;

void Say(const QString& text);

// The program to check, named by the first argument, and a program folder made for it in a scratch
// folder: the resources installed beside the program and a folder for designs.
struct CheckedProgram
{
    QString Path;
    QTemporaryDir Scratch;
    QString Folder;
};

// False, having said why, when no program is named or its folder could not be made.
bool PrepareProgram(int argc, char** argv, CheckedProgram& program);

// An Essolt design made with the core and kept, so that it can say where and in which colours the
// program draws it.
struct Design
{
    platform::headless::HeadlessPlatform Headless;
    std::unique_ptr<Globals> World;

    QRgb Colour(platform::Colour (ClassPaverColour::*colour)() const) const;
    QRgb PaverColour() const;
};

// Makes the design of the `used` sizes (all when empty), fills it with a finished layout when
// `withLayout`, and saves it at `path`.
bool SaveDesign(Design& design, const QString& programFolder, const QString& path,
                const support::EntryNumbers& used, int32_t widthInMM, int32_t heightInMM, bool withLayout);

bool SameColour(QRgb a, QRgb b);

// The bounding box of the pixels of one colour; empty when there are none.
QRect Extent(const QImage& screen, QRgb colour);

// How many pixels inside `area` satisfy `test`.
long Count(const QImage& screen, const QRect& area,
           const std::function<bool(int x, int y, QRgb pixel)>& test);

long CountColour(const QImage& screen, const QRect& area, QRgb colour);

QImage GrabScreen(QScreen& screen);

// Starts the program as the sibling program does to have a design file edited, its settings kept in
// the scratch folder.
bool StartProgram(QProcess& running, const CheckedProgram& program, const QString& designPath);

void StopProgram(QProcess& running);

enum class Shown
{
    Yes,
    NotInTime,
    ProgramEnded
};

// Grabs the screen every `pollMilliseconds` until `shows` holds for it, `seconds` at the most. The
// last grab stays in `last`.
Shown WaitForScreen(QProcess& running, QScreen& screen, const std::function<bool(const QImage&)>& shows,
                    int seconds, unsigned long pollMilliseconds, QImage& last);

// Keeps the screen in the working folder, to look at when the check fails or its figures seem odd;
// answers where.
QString KeepScreen(const QImage& screen);

} // namespace desktopcheck
