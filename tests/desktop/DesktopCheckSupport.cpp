/*
 * Sets up and runs the checks that start the real program: a scratch program folder is filled from
 * the resources beside the installed program, designs are made and saved with the headless core,
 * the program is started and stopped as a child process, and the screen is grabbed and measured by
 * colour. Call PrepareProgram (or PrepareDesktop) first, then SaveDesign, which creates
 * Design::World, the world that Colour, PaverColour, ReadDesign and Locate all use. Then start the
 * program and poll grabs with WaitForScreen or a Session, and stop it at the end. Every message
 * goes through Say, prefixed with the CheckName that each check program defines.
 */
#include "desktop/DesktopCheckSupport.h"

#include "draw/ClassPaverColour.h"
#include "io/ClassFileHandler.h"
#include "io/SiblingSession.h"
#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace desktopcheck {

namespace {

// Copies every file below `from`, keeping its path relative to `from` and making the folders it
// needs. It answers false when `from` is missing or at the first copy that fails; QFile::copy does
// not overwrite, so a file already at the target fails too.
bool CopyFolder(const QString& from, const QString& to)
{
    QDir source(from);
    if (!source.exists()) {
        return false;
    }
    // Made before the loop, so an empty source still leaves the target folder.
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

// The design files as the program reads and writes them when no sibling program is in charge.
ClassFileHandler FilesOf(Globals& world, FixedSiblingSession& noSibling)
{
    // The one FixedSiblingSession fills both session parameters of the handler.
    return ClassFileHandler(world.ThePlatform, world.CurrentProblem, world.ThePerimeter, world.TheSolution,
                            noSibling, noSibling);
}

// The platform colour keeps red in its lowest byte, then green, then blue: 0x00336699 gives red
// 0x99, green 0x66 and blue 0x33, with qRgb adding full alpha.
QRgb ToRgb(platform::Colour colour)
{
    return qRgb(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                static_cast<int>((colour >> 16) & 0xFFu));
}

} // namespace

void Say(const QString& text)
{
    // Goes to standard error, for example "DesktopCheck: no screen", alongside the program's
    // forwarded output.
    std::fprintf(stderr, "%s: %s\n", CheckName, text.toLocal8Bit().constData());
}

bool PrepareProgram(int argc, char** argv, CheckedProgram& program)
{
    if (argc < 2) {
        Say(QStringLiteral("usage: %1 <tessaly program>").arg(QLatin1String(CheckName)));
        return false;
    }
    // Made absolute so that the resource folders are found beside the program whatever the working
    // folder is.
    program.Path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString installedFolder = QFileInfo(program.Path).path();
    // The QTemporaryDir is created along with CheckedProgram and is not valid when it could not be
    // made.
    if (!program.Scratch.isValid()) {
        Say(QStringLiteral("no scratch folder"));
        return false;
    }
    program.Folder = program.Scratch.filePath(QStringLiteral("program"));
    // The pictures and animations beside the program; help pages too once there are any.
    for (const char* resources : {"Images", "AVIs", "help"}) {
        const QString name = QString::fromLatin1(resources);
        const QString from = installedFolder + QLatin1Char('/') + name;
        // Images and AVIs must exist and copy. Help is copied only when the installed folder has
        // it.
        const bool required = name != QStringLiteral("help");
        if ((required || QDir(from).exists()) &&
            !CopyFolder(from, program.Folder + QLatin1Char('/') + name)) {
            Say(QStringLiteral("the program folder has no %1").arg(name));
            return false;
        }
    }
    // The checks save their design files in this folder.
    QDir(program.Folder).mkpath(QStringLiteral("KVXDesigns"));
    return true;
}

QRgb Design::Colour(platform::Colour (ClassPaverColour::*colour)() const) const
{
    // Calls the given ClassPaverColour getter through the member pointer; World must already have
    // been made by SaveDesign.
    return ToRgb((World->PaverColour.*colour)());
}

QRgb Design::PaverColour() const
{
    return ToRgb(World->PaverColour.GetNormalPaverColor(FamilyEssolt));
}

bool SaveDesign(Design& design, const QString& programFolder, const QString& path,
                const support::EntryNumbers& used, int32_t widthInMM, int32_t heightInMM, bool withLayout)
{
    // The core's files point at the same scratch folder that StartProgram hands the program.
    design.Headless.TheFiles.Folder = programFolder.toStdString();
    design.Headless.TheFiles.Home = programFolder.toStdString();
    // A fresh world replaces any earlier one, so one Design can be saved again.
    design.World = std::make_unique<Globals>(design.Headless.Bundle());
    Globals& world = *design.World;
    if (!support::DefineDesign(world.CurrentProblem, FamilyEssolt, used, widthInMM, heightInMM)) {
        Say(QStringLiteral("the design was refused"));
        return false;
    }
    // Perimeter and solution start empty before any fill.
    world.ThePerimeter.NewPerimeter();
    world.TheSolution.NewSolution();
    if (withLayout) {
        ClassCentreFill engine(world.ThePlatform, world.CurrentProblem, world.ThePerimeter, world.TheSolution,
                               world.PaverColour, nullptr);
        // Anything short of a completed fill counts as failure, so a saved layout is always
        // finished.
        if (FillLayoutSectionBySection(engine, world.CurrentProblem, world.TheSolution, true, nullptr) !=
            RunFillResult::Completed) {
            Say(QStringLiteral("the fill did not complete"));
            return false;
        }
        // Marked solved so that the file saved below holds a finished layout.
        world.TheSolution.setState(SolutionStateSolved);
    }

    FixedSiblingSession noSibling;
    ClassFileHandler files = FilesOf(world, noSibling);
    // The headless dialogs are given the name first, so FileSaveAs uses `path` without asking.
    design.Headless.Dialogs.ChooseFile(path.toStdString());
    if (files.FileSaveAs() != FileResultSaved) {
        Say(QStringLiteral("the design could not be saved"));
        return false;
    }
    return true;
}

bool ReadDesign(Design& design, const QString& path)
{
    FixedSiblingSession noSibling;
    // Needs the world that SaveDesign made; it reads into that world.
    ClassFileHandler files = FilesOf(*design.World, noSibling);
    if (files.FileOpenWithGivenFilename(path.toStdString()) != FileResultOpened) {
        Say(QStringLiteral("the design file %1 could not be read").arg(path));
        return false;
    }
    return true;
}

bool SameColour(QRgb a, QRgb b)
{
    // Only the low 24 bits count, so alpha is ignored: 0xFF336699 matches 0x00336699.
    return (a & 0xFFFFFFu) == (b & 0xFFFFFFu);
}

QRect Extent(const QImage& screen, QRgb colour)
{
    // The box starts inverted, with left and top at the far edge and right and bottom at -1, so
    // the first match sets all four; if right is still -1, nothing matched.
    int left = screen.width();
    int top = screen.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        // Reading a line as QRgb values needs a 32-bit image; GrabScreen converts to RGB32.
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (SameColour(line[x], colour)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A QRect built from two points includes both, so a single match at (3, 4) gives a 1 x 1 box.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

long Count(const QImage& screen, const QRect& area, const std::function<bool(int x, int y, QRgb pixel)>& test)
{
    // Clipped to the image so scan lines stay in bounds; an area wholly outside counts 0.
    const QRect inside = area.intersected(screen.rect());
    long found = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            found += test(x, y, line[x]) ? 1 : 0;
        }
    }
    return found;
}

long CountColour(const QImage& screen, const QRect& area, QRgb colour)
{
    return Count(screen, area, [colour](int, int, QRgb pixel) { return SameColour(pixel, colour); });
}

QImage GrabScreen(QScreen& screen)
{
    // Window id 0 grabs the whole screen on X. RGB32 suits the scan-line reading above.
    return screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool StartProgram(QProcess& running, const CheckedProgram& program, const QString& designPath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TESSALY_PROGRAM_FOLDER"), program.Folder);
    // HOME and XDG_CONFIG_HOME point into the scratch folder, so the program's settings stay
    // there.
    environment.insert(QStringLiteral("HOME"), program.Scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), program.Scratch.filePath(QStringLiteral("config")));
    running.setProcessEnvironment(environment);
    // The program's output appears in the check's own output.
    running.setProcessChannelMode(QProcess::ForwardedChannels);
    running.start(program.Path, {QStringLiteral("/ACTIVATE"), QStringLiteral("/Edit"), designPath});
    // Waits up to 10 s for the process to start, not for its window.
    if (!running.waitForStarted(10000)) {
        Say(QStringLiteral("the program did not start: %1").arg(running.errorString()));
        return false;
    }
    return true;
}

void StopProgram(QProcess& running)
{
    if (running.state() == QProcess::NotRunning) {
        return;
    }
    // Asks the program to end first and kills it only after 5 s without an exit.
    running.terminate();
    if (!running.waitForFinished(5000)) {
        running.kill();
        running.waitForFinished(5000);
    }
}

Shown WaitForScreen(QProcess& running, QScreen& screen, const std::function<bool(const QImage&)>& shows,
                    int seconds, unsigned long pollMilliseconds, QImage& last)
{
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // Lets QProcess notice that the child ended, so the state test below is current.
        QCoreApplication::processEvents();
        // Tested before each grab, so a program that crashed ends the wait at once instead of
        // after the timeout.
        if (running.state() == QProcess::NotRunning) {
            Say(QStringLiteral("the program ended early, exit code %1").arg(running.exitCode()));
            return Shown::ProgramEnded;
        }
        last = GrabScreen(screen);
        if (shows(last)) {
            return Shown::Yes;
        }
        // Tested after the grab, so the last grab can fall just past the limit: with 40 s and 250
        // ms polls, the final grab comes at a little over 40000 ms.
        if (clock.elapsed() > seconds * 1000) {
            return Shown::NotInTime;
        }
        QThread::msleep(pollMilliseconds);
    }
}

QString KeepScreen(const QImage& screen)
{
    // A fixed name in the working folder, for example "DesktopCheck-screen.png", so each call
    // overwrites the one before.
    const QString path =
        QDir::current().filePath(QStringLiteral("%1-screen.png").arg(QLatin1String(CheckName)));
    screen.save(path);
    return path;
}

double ShareOfColour(const QImage& screen, const QRect& area, QRgb colour)
{
    const QRect inside = area.intersected(screen.rect());
    if (inside.isEmpty()) {
        return 0.0;
    }
    // Matching pixels over the clipped area: 500 matches in 100 x 50 give 0.1.
    return static_cast<double>(CountColour(screen, inside, colour)) / (inside.width() * inside.height());
}

double ShareChanged(const QImage& before, const QImage& after, const QRect& area)
{
    // Clipped to both pictures so that both can be read at every point.
    const QRect inside = area.intersected(before.rect()).intersected(after.rect());
    if (inside.isEmpty()) {
        return 0.0;
    }
    const long changed = Count(after, inside, [&before](int x, int y, QRgb pixel) {
        return !SameColour(pixel, before.pixel(x, y));
    });
    return static_cast<double>(changed) / (inside.width() * inside.height());
}

SurfaceView Locate(const QImage& screen, Design& design)
{
    SurfaceView view;
    // The surface is the box of the margin colour. The core's headless surface is resized to it
    // and redrawn, so its scale is the one the program uses for that size.
    view.Rect = Extent(screen, design.Colour(&ClassPaverColour::GetOuterEdgeColor));
    if (view.Rect.isEmpty()) {
        return view;
    }
    design.Headless.Surface.Resize(view.Rect.width(), view.Rect.height());
    design.World->TheDisplay.MasterDisplayDraw(true, true, true, true, false);
    view.Scale = design.World->TheDisplay.GetDisplayScale();
    return view;
}

bool Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // A timeout, a crash or a nonzero exit code all count as failure.
    if (!xdotool.waitForFinished(10000) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0) {
        Say(QStringLiteral("xdotool %1 failed: %2")
                .arg(arguments.join(QLatin1Char(' ')), xdotool.errorString()));
        return false;
    }
    return true;
}

QStringList MoveTo(const QPoint& at)
{
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
}

bool ProgramWindows(std::vector<ProgramWindow>& windows)
{
    windows.clear();
    QProcess xdotool;
    // Finds the visible windows of class name "tessaly" and prints the geometry of all of them
    // (%@) as shell lines.
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                   QStringLiteral("tessaly"), QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                   QStringLiteral("%@")});
    // It answers 1 when it finds none.
    if (!xdotool.waitForFinished(10000) || xdotool.exitStatus() != QProcess::NormalExit) {
        return false;
    }
    // Each window as WINDOW=, X=, Y=, WIDTH=, HEIGHT= and SCREEN= lines.
    const QStringList lines =
        QString::fromLocal8Bit(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Splits at the first '='; the WINDOW value is kept as text, the id used later.
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (name == QStringLiteral("WINDOW")) {
            windows.push_back({line.section(QLatin1Char('='), 1), QString(), QRect()});
        } else if (windows.empty()) {
            return false;
        } else if (name == QStringLiteral("X")) {
            // moveLeft and moveTop keep the size, and setWidth and setHeight keep the corner, so
            // the lines can come in any order.
            windows.back().Place.moveLeft(value);
        } else if (name == QStringLiteral("Y")) {
            windows.back().Place.moveTop(value);
        } else if (name == QStringLiteral("WIDTH")) {
            windows.back().Place.setWidth(value);
        } else if (name == QStringLiteral("HEIGHT")) {
            windows.back().Place.setHeight(value);
        }
    }
    for (ProgramWindow& window : windows) {
        QProcess title;
        // One more xdotool run for each window reads its title.
        title.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window.Id});
        if (!title.waitForFinished(10000) || title.exitStatus() != QProcess::NormalExit) {
            return false;
        }
        window.Title = QString::fromLocal8Bit(title.readAllStandardOutput()).trimmed();
    }
    return true;
}

int VisibleProgramWindows()
{
    std::vector<ProgramWindow> windows;
    // Answers -1 when the windows could not be listed, else how many there are.
    return ProgramWindows(windows) ? static_cast<int>(windows.size()) : -1;
}

bool Session::WaitFor(const std::function<bool(const QImage&)>& shows, int seconds)
{
    // Polls at the shared 100 ms.
    return WaitForScreen(Running, Screen, shows, seconds, PollMilliseconds, Last) == Shown::Yes;
}

bool Session::StillShows(const std::function<bool(const QImage&)>& shows)
{
    // The pause gives a delayed action time to show before the single grab.
    QThread::msleep(400);
    QCoreApplication::processEvents();
    Last = GrabScreen(Screen);
    return shows(Last);
}

void Session::Shot(const QString& name) const
{
    // Shots is empty when TESSALY_CHECK_SHOTS is not set, and then no file is written.
    if (Shots.isEmpty()) {
        return;
    }
    const QString path =
        QDir(Shots).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(CheckName), name));
    if (Last.save(path)) {
        Say(QStringLiteral("screen saved in %1").arg(path));
    }
}

int Session::Fail(const QString& what) const
{
    // The last screen is kept in the working folder and, when shots are asked for, in the shots
    // folder too.
    const QString saved = KeepScreen(Last);
    Shot(QStringLiteral("failed"));
    Say(QStringLiteral("%1; the last screen is in %2").arg(what, saved));
    return Failed;
}

bool WaitForDesign(Session& session, Design& design,
                   const std::function<bool(const QImage&, const QRect&)>& drawn)
{
    // Both live across polls. The first grab cannot settle, since surfaceBefore is still empty, so
    // success needs two grabs in a row with the same surface box, the design drawn and identical
    // pixels inside.
    QImage before;
    QRect surfaceBefore;
    return session.WaitFor(
        [&](const QImage& screen) {
            const QRect surface = Extent(screen, design.Colour(&ClassPaverColour::GetOuterEdgeColor));
            const bool settled = !surface.isEmpty() && surface == surfaceBefore && drawn(screen, surface) &&
                                 screen.copy(surface) == before.copy(surface);
            before = screen;
            surfaceBefore = surface;
            return settled;
        },
        SecondsToShow);
}

bool PrepareDesktop(int argc, char** argv, CheckedProgram& program, QScreen*& screen, QString& shots)
{
    if (!PrepareProgram(argc, argv, program)) {
        return false;
    }
    screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        Say(QStringLiteral("no screen"));
        return false;
    }
    // A harmless xdotool call shows that xdotool is there and reaches the display.
    if (!Xdotool({QStringLiteral("getmouselocation")})) {
        return false;
    }

    shots = qEnvironmentVariable("TESSALY_CHECK_SHOTS");
    if (!shots.isEmpty()) {
        // Made absolute and created, so shots land there whatever the program's working folder.
        shots = QDir(shots).absolutePath();
        if (!QDir().mkpath(shots)) {
            Say(QStringLiteral("cannot make the folder %1 for the screens").arg(shots));
            return false;
        }
    }
    return true;
}

} // namespace desktopcheck
