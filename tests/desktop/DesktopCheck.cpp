// Starts the real program on a (virtual) X display and checks that its window shows and draws a
// design: a design with a finished layout is made and saved with the core, the program is started
// as the sibling program would start it to edit that file, and the screen is grabbed until the main
// drawing surface shows the pavers.
//
// Usage: DesktopCheck <path of the tessaly program>
// Exit 0 when the design was seen, 1 when not, 2 when the check itself could not be set up.

#include "app/Globals.h"
#include "io/ClassFileHandler.h"
#include "io/SiblingSession.h"
#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int SecondsToWait = 40;
// Pavers of the layout must cover at least this share of the drawing surface's area.
constexpr double LeastPaverShare = 0.05;

void Say(const QString& text)
{
    std::fprintf(stderr, "DesktopCheck: %s\n", text.toLocal8Bit().constData());
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDir source(from);
    if (!source.exists()) {
        return false;
    }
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

// A 6 x 4 m design of every Essolt size with a finished layout, saved at `path`.
bool SaveDesignWithLayout(const QString& programFolder, const QString& path, platform::Colour& paverColour,
                          platform::Colour& backgroundColour, platform::Colour& marginColour)
{
    platform::headless::HeadlessPlatform headless;
    headless.TheFiles.Folder = programFolder.toStdString();
    headless.TheFiles.Home = programFolder.toStdString();
    Globals world(headless.Bundle());
    if (!support::DefineDesign(world.CurrentProblem, FamilyEssolt, {}, 6000, 4000)) {
        Say(QStringLiteral("the design was refused"));
        return false;
    }
    world.ThePerimeter.NewPerimeter();
    world.TheSolution.NewSolution();
    ClassCentreFill engine(world.ThePlatform, world.CurrentProblem, world.ThePerimeter, world.TheSolution,
                           world.PaverColour, nullptr);
    const RunFillResult result =
        FillLayoutSectionBySection(engine, world.CurrentProblem, world.TheSolution, true, nullptr);
    if (result != RunFillResult::Completed) {
        Say(QStringLiteral("the fill did not complete"));
        return false;
    }
    world.TheSolution.setState(SolutionStateSolved);

    FixedSiblingSession noSibling;
    ClassFileHandler files(world.ThePlatform, world.CurrentProblem, world.ThePerimeter, world.TheSolution,
                           noSibling, noSibling);
    headless.Dialogs.ChooseFile(path.toStdString());
    if (files.FileSaveAs() != FileResultSaved) {
        Say(QStringLiteral("the design could not be saved"));
        return false;
    }
    paverColour = world.PaverColour.GetNormalPaverColor(FamilyEssolt);
    backgroundColour = world.PaverColour.GetClearPaverDisplayColor();
    marginColour = world.PaverColour.GetOuterEdgeColor();
    return true;
}

QRgb ToRgb(platform::Colour colour)
{
    return qRgb(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                static_cast<int>((colour >> 16) & 0xFFu));
}

struct ScreenFindings
{
    QRect Surface;   // where the drawing surface's background colour is
    long Pavers = 0; // pixels of the paver colour inside it
    QRect Margin;    // where the colour of the margin round the design is
    // The design lies wholly inside the drawing surface, with the margin beyond its right and bottom
    // edges: a picture scaled for another size than the surface's would run off it.
    bool Whole() const
    {
        return !Margin.isEmpty() && Surface.right() < Margin.right() - 1 &&
               Surface.bottom() < Margin.bottom() - 1;
    }
    bool Seen() const
    {
        return !Surface.isEmpty() && Whole() &&
               static_cast<double>(Pavers) >= LeastPaverShare * Surface.width() * Surface.height();
    }
};

// The bounding box of the pixels of one colour; empty when there are none.
QRect Extent(const QImage& screen, QRgb colour)
{
    int left = screen.width();
    int top = screen.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xFFFFFFu) == (colour & 0xFFFFFFu)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

ScreenFindings Look(const QImage& screen, QRgb paver, QRgb background, QRgb margin)
{
    ScreenFindings found;
    found.Margin = Extent(screen, margin);
    found.Surface = Extent(screen, background);
    if (found.Surface.isEmpty()) {
        return found;
    }
    for (int y = found.Surface.top(); y <= found.Surface.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = found.Surface.left(); x <= found.Surface.right(); ++x) {
            if ((line[x] & 0xFFFFFFu) == (paver & 0xFFFFFFu)) {
                ++found.Pavers;
            }
        }
    }
    return found;
}

void Stop(QProcess& program)
{
    if (program.state() == QProcess::NotRunning) {
        return;
    }
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The screen is grabbed from the X server the program draws on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    if (argc < 2) {
        Say(QStringLiteral("usage: DesktopCheck <tessaly program>"));
        return 2;
    }
    const QString programPath = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString installedFolder = QFileInfo(programPath).path();

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Say(QStringLiteral("no scratch folder"));
        return 2;
    }
    const QString programFolder = scratch.filePath(QStringLiteral("program"));
    // The pictures and animations beside the program; help pages too once there are any.
    for (const char* resources : {"Images", "AVIs", "help"}) {
        const QString name = QString::fromLatin1(resources);
        const QString from = installedFolder + QLatin1Char('/') + name;
        const bool required = name != QStringLiteral("help");
        if ((required || QDir(from).exists()) && !CopyFolder(from, programFolder + QLatin1Char('/') + name)) {
            Say(QStringLiteral("the program folder has no %1").arg(name));
            return 2;
        }
    }
    QDir(programFolder).mkpath(QStringLiteral("KVXDesigns"));
    const QString designPath = programFolder + QStringLiteral("/KVXDesigns/DesktopCheck.kvx");

    platform::Colour paverColour = 0;
    platform::Colour backgroundColour = 0;
    platform::Colour marginColour = 0;
    if (!SaveDesignWithLayout(programFolder, designPath, paverColour, backgroundColour, marginColour)) {
        return 2;
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TESSALY_PROGRAM_FOLDER"), programFolder);
    // The saved settings of this run stay in the scratch folder.
    environment.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // As the sibling program asks for a design file to be edited.
    program.start(programPath, {QStringLiteral("/ACTIVATE"), QStringLiteral("/Edit"), designPath});
    if (!program.waitForStarted(10000)) {
        Say(QStringLiteral("the program did not start: %1").arg(program.errorString()));
        return 2;
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        Say(QStringLiteral("no screen"));
        Stop(program);
        return 2;
    }
    const QRgb paver = ToRgb(paverColour);
    const QRgb background = ToRgb(backgroundColour);
    const QRgb margin = ToRgb(marginColour);
    QElapsedTimer clock;
    clock.start();
    QImage last;
    ScreenFindings found;
    while (clock.elapsed() < SecondsToWait * 1000) {
        QCoreApplication::processEvents();
        if (program.state() == QProcess::NotRunning) {
            Say(QStringLiteral("the program ended early, exit code %1").arg(program.exitCode()));
            return 1;
        }
        last = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        found = Look(last, paver, background, margin);
        if (found.Seen()) {
            break;
        }
        QThread::msleep(250);
    }
    Stop(program);

    // Kept in the working folder, to look at when the check fails or its figures seem odd.
    const QString saved = QDir::current().filePath(QStringLiteral("DesktopCheck-screen.png"));
    last.save(saved);
    if (!found.Seen()) {
        Say(QStringLiteral(
                "no whole layout seen on the drawing surface in %1 s (design %2 x %3 at %4, %5; %6 "
                "paver pixels; margin up to %7, %8); the last screen is in %9")
                .arg(SecondsToWait)
                .arg(found.Surface.width())
                .arg(found.Surface.height())
                .arg(found.Surface.x())
                .arg(found.Surface.y())
                .arg(found.Pavers)
                .arg(found.Margin.right())
                .arg(found.Margin.bottom())
                .arg(saved));
        return 1;
    }
    Say(QStringLiteral(
            "the layout is on the screen: surface %1 x %2 at %3, %4, %5 paver pixels; screen in %6")
            .arg(found.Surface.width())
            .arg(found.Surface.height())
            .arg(found.Surface.x())
            .arg(found.Surface.y())
            .arg(found.Pavers)
            .arg(saved));
    return 0;
}
