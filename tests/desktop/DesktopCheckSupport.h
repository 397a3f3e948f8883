#pragma once

// What the checks that run the real program on a (virtual) X display share: their messages, the
// program folder they start it from, designs made and saved with the core, starting and stopping the
// program, finding colours on grabs of the screen, where the design is drawn on it, and driving the
// pointer and the keys with xdotool.

#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "ui/Globals.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// Reads the design file at `path` into the design's world, as the program opens a file.
bool ReadDesign(Design& design, const QString& path);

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

double ShareOfColour(const QImage& screen, const QRect& area, QRgb colour);

// The share of the pixels of `area` that differ between the two pictures.
double ShareChanged(const QImage& before, const QImage& after, const QRect& area);

// ---- where the design is on the screen --------------------------------------------------------

// A block of the design in millimetres of the grid.
struct Block
{
    double X = 0.0;
    double Y = 0.0;
    double Width = 0.0;
    double Height = 0.0;
};

// Where the drawing surface is on the screen and how the program scales the design onto it, taken
// from the core's display for a surface of that size.
struct SurfaceView
{
    QRect Rect;
    double Scale = 0.0;

    // The display's margins: a block starts 7 pixels on from its place and ends 5 pixels on.
    int Near(double millimetres) const { return static_cast<int>(std::floor(millimetres * Scale + 7.0)); }
    int Far(double millimetres) const { return static_cast<int>(std::floor(millimetres * Scale + 5.0)); }
    QPoint At(double x, double y) const { return Rect.topLeft() + QPoint(Near(x), Near(y)); }
    QPoint Middle(const Block& block) const
    {
        return At(block.X + block.Width / 2.0, block.Y + block.Height / 2.0);
    }
    // The block on the screen, a few pixels in from its edges, clear of its outline.
    QRect Inside(const Block& block) const
    {
        return QRect(Rect.topLeft() + QPoint(Near(block.X) + 3, Near(block.Y) + 3),
                     Rect.topLeft() +
                         QPoint(Far(block.X + block.Width) - 3, Far(block.Y + block.Height) - 3));
    }
};

// The whole surface has the margin's colour in its outer pixels.
SurfaceView Locate(const QImage& screen, Design& design);

// ---- the pointer and the keys -----------------------------------------------------------------

bool Xdotool(const QStringList& arguments);

QStringList MoveTo(const QPoint& at);

// A window of the program on the screen.
struct ProgramWindow
{
    QString Id;
    QString Title;
    QRect Place;
};

// The program's windows that are on the screen, its popups included; false when that cannot be told.
bool ProgramWindows(std::vector<ProgramWindow>& windows);

// How many of them there are; -1 when that cannot be told.
int VisibleProgramWindows();

// ---- one run of the program -------------------------------------------------------------------

constexpr int SecondsToShow = 40;
constexpr int SecondsPerStep = 10;
// The grab is taken again after this long while a step's result is not on the screen yet.
constexpr unsigned long PollMilliseconds = 100;

// One run of the program on a design, with the screen it shows.
class Session
{
public:
    Session(QScreen& screen, const CheckedProgram& program, QString shots)
        : Screen(screen), Program(program), Shots(std::move(shots))
    {
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { Stop(); }

    bool Start(const QString& designPath) { return StartProgram(Running, Program, designPath); }

    void Stop() { StopProgram(Running); }

    // Grabs the screen until `shows` holds for it; false when it never did in time or the program
    // ended. The last grab stays in Last.
    bool WaitFor(const std::function<bool(const QImage&)>& shows, int seconds = SecondsPerStep);

    // What a step showed holds a moment later too: a stray click acts only when the click timer fires.
    bool StillShows(const std::function<bool(const QImage&)>& shows);

    void Shot(const QString& name) const;

    // Says what was missing and keeps the screen that showed it.
    int Fail(const QString& what) const;

    QImage Last;

private:
    QScreen& Screen;
    const CheckedProgram& Program;
    QString Shots;
    QProcess Running;
};

// Waits until the drawing surface shows the design and has stopped changing: the window may still
// be finding its size after it first shows.
bool WaitForDesign(Session& session, Design& design,
                   const std::function<bool(const QImage&, const QRect&)>& drawn);

// What a check driving the pointer needs before it starts: the program folder, the screen, xdotool,
// and the folder named by TESSALY_CHECK_SHOTS for the screen of every step (none when it is not set).
// False, having said why, when one is missing.
bool PrepareDesktop(int argc, char** argv, CheckedProgram& program, QScreen*& screen, QString& shots);

} // namespace desktopcheck
