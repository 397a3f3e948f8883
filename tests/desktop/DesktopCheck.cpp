// Starts the real program on a (virtual) X display and checks that its window shows and draws a
// design: a design with a finished layout is made and saved with the core, the program is started
// as the sibling program would start it to edit that file, and the screen is grabbed until the main
// drawing surface shows the pavers.
//
// Usage: DesktopCheck <path of the tessaly program>
// Exit 0 when the design was seen, 1 when not, 2 when the check itself could not be set up.

#include "desktop/DesktopCheckSupport.h"
#include "draw/ClassPaverColour.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>

namespace desktopcheck {
const char* const CheckName = "DesktopCheck";
} // namespace desktopcheck

namespace {

using desktopcheck::CountColour;
using desktopcheck::Design;
using desktopcheck::Extent;
using desktopcheck::Failed;
using desktopcheck::NotSetUp;
using desktopcheck::Passed;
using desktopcheck::Say;
using desktopcheck::StopProgram;

constexpr int SecondsToWait = 40;
constexpr unsigned long PollMilliseconds = 250;
// Pavers of the layout must cover at least this share of the drawing surface's area.
constexpr double LeastPaverShare = 0.05;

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

ScreenFindings Look(const QImage& screen, QRgb paver, QRgb background, QRgb margin)
{
    ScreenFindings found;
    found.Margin = Extent(screen, margin);
    found.Surface = Extent(screen, background);
    if (found.Surface.isEmpty()) {
        return found;
    }
    found.Pavers = CountColour(screen, found.Surface, paver);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    // The screen is grabbed from the X server the program draws on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    desktopcheck::CheckedProgram checked;
    if (!desktopcheck::PrepareProgram(argc, argv, checked)) {
        return NotSetUp;
    }
    const QString designPath = checked.Folder + QStringLiteral("/KVXDesigns/DesktopCheck.kvx");

    // 6 x 4 m of every Essolt size with a finished layout.
    Design design;
    if (!desktopcheck::SaveDesign(design, checked.Folder, designPath, {}, 6000, 4000, true)) {
        return NotSetUp;
    }

    QProcess program;
    if (!desktopcheck::StartProgram(program, checked, designPath)) {
        return NotSetUp;
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        Say(QStringLiteral("no screen"));
        StopProgram(program);
        return NotSetUp;
    }
    const QRgb paver = design.PaverColour();
    const QRgb background = design.Colour(&ClassPaverColour::GetClearPaverDisplayColor);
    const QRgb margin = design.Colour(&ClassPaverColour::GetOuterEdgeColor);
    QImage last;
    ScreenFindings found;
    const desktopcheck::Shown shown = desktopcheck::WaitForScreen(
        program, *screen,
        [&](const QImage& grab) {
            found = Look(grab, paver, background, margin);
            return found.Seen();
        },
        SecondsToWait, PollMilliseconds, last);
    if (shown == desktopcheck::Shown::ProgramEnded) {
        return Failed;
    }
    StopProgram(program);

    const QString saved = desktopcheck::KeepScreen(last);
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
        return Failed;
    }
    Say(QStringLiteral(
            "the layout is on the screen: surface %1 x %2 at %3, %4, %5 paver pixels; screen in %6")
            .arg(found.Surface.width())
            .arg(found.Surface.height())
            .arg(found.Surface.x())
            .arg(found.Surface.y())
            .arg(found.Pavers)
            .arg(saved));
    return Passed;
}
