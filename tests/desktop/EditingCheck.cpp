// Edits a design in the real program on a (virtual) X display with real pointer and key events, as
// a person would, and checks on the screen what each step shows. First on a design with a finished
// layout: a click highlights a paver, a Shift-click a second one, a right click on one of them opens
// the paver popup at the pointer, Esc closes it and a second Esc clears the highlights. Then on a
// design with a grid only, before any Run: a click takes its cell out of the paved area and a box
// drag takes out every cell in the box.
//
// The pointer and the keys are driven with xdotool. The designs are made and saved with the core,
// which also says where the program draws each paver and cell for the size its drawing surface has on
// the screen.
//
// Usage: EditingCheck <path of the tessaly program>
// With TESSALY_CHECK_SHOTS set to a folder, the screen of every step is saved there as a PNG.
// Exit 0 when every step showed as it should, 1 when one did not, 2 when the check itself could not be
// set up.

#include "desktop/DesktopCheckSupport.h"
#include "draw/ClassPaverColour.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

namespace desktopcheck {
const char* const CheckName = "EditingCheck";
} // namespace desktopcheck

namespace {

using desktopcheck::Block;
using desktopcheck::CheckedProgram;
using desktopcheck::Count;
using desktopcheck::CountColour;
using desktopcheck::Design;
using desktopcheck::Failed;
using desktopcheck::Locate;
using desktopcheck::MoveTo;
using desktopcheck::NotSetUp;
using desktopcheck::Passed;
using desktopcheck::SameColour;
using desktopcheck::Say;
using desktopcheck::Session;
using desktopcheck::ShareChanged;
using desktopcheck::ShareOfColour;
using desktopcheck::SurfaceView;
using desktopcheck::VisibleProgramWindows;
using desktopcheck::WaitForDesign;
using desktopcheck::Xdotool;

// ---- the designs ------------------------------------------------------------------------------

// Essolt 300 x 300 alone on 3.1 m: a grid of 10 x 10 cells, filled with 100 pavers when
// `withLayout`, and saved at `path`.
bool SaveSmallDesign(Design& design, const QString& programFolder, const QString& path, bool withLayout)
{
    return desktopcheck::SaveDesign(design, programFolder, path, {1}, 3100, 3100, withLayout);
}

std::vector<Block> FieldPavers(Design& design)
{
    std::vector<Block> pavers;
    for (const PaverRecord& r : support::ReadRecords(design.World->TheSolution)) {
        if (r.PerimState == PaverKindField) {
            pavers.push_back({static_cast<double>(r.X), static_cast<double>(r.Y),
                              static_cast<double>(r.Width), static_cast<double>(r.Height)});
        }
    }
    return pavers;
}

// The paver whose middle is nearest the point.
Block PaverNear(const std::vector<Block>& pavers, double x, double y)
{
    Block nearest;
    double best = -1.0;
    for (const Block& paver : pavers) {
        const double dx = paver.X + paver.Width / 2.0 - x;
        const double dy = paver.Y + paver.Height / 2.0 - y;
        if (best < 0.0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = paver;
        }
    }
    return nearest;
}

// ---- the layout -------------------------------------------------------------------------------

int CheckLayoutEditing(QScreen& screen, const CheckedProgram& program, const QString& shots)
{
    Design design;
    const QString path = program.Folder + QStringLiteral("/KVXDesigns/EditingCheckLayout.kvx");
    if (!SaveSmallDesign(design, program.Folder, path, true)) {
        return NotSetUp;
    }
    const QRgb paver = design.PaverColour();
    const QRgb highlight = design.Colour(&ClassPaverColour::GetHighlightedPaverColor);

    Session session(screen, program, shots);
    if (!session.Start(path)) {
        return NotSetUp;
    }
    if (!WaitForDesign(session, design, [paver](const QImage& shown, const QRect& surface) {
            return ShareOfColour(shown, surface, paver) > 0.3;
        })) {
        return session.Fail(QStringLiteral("the layout did not show"));
    }
    const SurfaceView view = Locate(session.Last, design);
    if (!(view.Scale > 0.0)) {
        return session.Fail(QStringLiteral("no drawing surface found"));
    }
    Say(QStringLiteral("the layout shows on a surface of %1 x %2 at %3, %4, %5 pixels a metre")
            .arg(view.Rect.width())
            .arg(view.Rect.height())
            .arg(view.Rect.x())
            .arg(view.Rect.y())
            .arg(view.Scale * 1000.0, 0, 'f', 1));
    session.Shot(QStringLiteral("1-layout"));

    // Two pavers apart in the upper half, so the popup has room below the pointer.
    const std::vector<Block> pavers = FieldPavers(design);
    const Block first = PaverNear(pavers, 700.0, 800.0);
    const Block second = PaverNear(pavers, 1900.0, 1100.0);
    for (const Block& target : {first, second}) {
        if (view.Inside(target).width() < 10 || view.Inside(target).height() < 10) {
            return session.Fail(QStringLiteral("the pavers are too small on the screen to click"));
        }
    }

    // Exactly the given pavers show highlighted, and the other one in its own colour.
    const auto highlights = [&](bool firstOn, bool secondOn) {
        return [&view, first, second, firstOn, secondOn, paver, highlight](const QImage& shown) {
            std::vector<QRect> lit;
            for (const auto& [target, on] : {std::pair{first, firstOn}, std::pair{second, secondOn}}) {
                const QRect inside = view.Inside(target);
                if (ShareOfColour(shown, inside, on ? highlight : paver) < 0.9) {
                    return false;
                }
                if (on) {
                    lit.push_back(inside.adjusted(-6, -6, 6, 6));
                }
            }
            const long elsewhere = Count(shown, view.Rect, [&lit, highlight](int x, int y, QRgb pixel) {
                return SameColour(pixel, highlight) &&
                       std::none_of(lit.begin(), lit.end(),
                                    [x, y](const QRect& r) { return r.contains(x, y); });
            });
            return elsewhere == 0;
        };
    };
    if (!highlights(false, false)(session.Last)) {
        return session.Fail(QStringLiteral("the layout shows a highlight before any click"));
    }

    if (!Xdotool(MoveTo(view.Middle(first)) << QStringLiteral("click") << QStringLiteral("1"))) {
        return NotSetUp;
    }
    if (!session.WaitFor(highlights(true, false))) {
        return session.Fail(QStringLiteral("a click on a paver did not highlight it alone"));
    }
    session.Shot(QStringLiteral("2-one-highlighted"));

    if (!Xdotool(MoveTo(view.Middle(second))
                 << QStringLiteral("keydown") << QStringLiteral("shift") << QStringLiteral("click")
                 << QStringLiteral("1") << QStringLiteral("keyup") << QStringLiteral("shift"))) {
        return NotSetUp;
    }
    if (!session.WaitFor(highlights(true, true))) {
        return session.Fail(
            QStringLiteral("a Shift-click on a second paver did not add it to the highlights"));
    }
    session.Shot(QStringLiteral("3-two-highlighted"));

    // The popup opens at the pointer, below and to the right of it.
    const QImage beforePopup = session.Last;
    const QPoint pointer = view.Middle(second);
    const QRect underPopup(pointer + QPoint(6, 6), QSize(60, 60));
    const int windowsBefore = VisibleProgramWindows();
    if (!Xdotool(MoveTo(pointer) << QStringLiteral("click") << QStringLiteral("3"))) {
        return NotSetUp;
    }
    if (!session.WaitFor(
            [&](const QImage& shown) { return ShareChanged(beforePopup, shown, underPopup) > 0.9; })) {
        return session.Fail(
            QStringLiteral("a right click on a highlighted paver opened no popup at the pointer"));
    }
    session.Shot(QStringLiteral("4-popup"));
    // One window more: the popup, and no second one of the platform's own for the same right click.
    const int windowsWithPopup = VisibleProgramWindows();
    if (windowsBefore < 1 || windowsWithPopup != windowsBefore + 1) {
        return session.Fail(
            QStringLiteral("%1 visible program windows before the right click and %2 with the popup")
                .arg(windowsBefore)
                .arg(windowsWithPopup));
    }
    Say(QStringLiteral("the popup shows at the pointer: %1 visible program windows with it, %2 before")
            .arg(windowsWithPopup)
            .arg(windowsBefore));

    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Escape")})) {
        return NotSetUp;
    }
    const auto popupGone = [&](const QImage& shown) {
        return ShareChanged(beforePopup, shown, underPopup) < 0.02 && highlights(true, true)(shown);
    };
    if (!session.WaitFor(popupGone)) {
        return session.Fail(QStringLiteral("Esc did not close the popup, or the highlights changed with it"));
    }
    // Nothing else opened behind it, such as a menu of the platform's own for the right click.
    if (!session.StillShows(popupGone) || VisibleProgramWindows() != windowsBefore) {
        return session.Fail(QStringLiteral("something opened again after the popup closed"));
    }
    session.Shot(QStringLiteral("5-popup-closed"));

    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Escape")})) {
        return NotSetUp;
    }
    if (!session.WaitFor(highlights(false, false))) {
        return session.Fail(QStringLiteral("Esc on the drawing surface did not clear the highlights"));
    }
    session.Shot(QStringLiteral("6-highlights-cleared"));
    Say(QStringLiteral(
        "the layout was highlighted, its popup opened and closed, and the highlights cleared"));
    return Passed;
}

// ---- the grid before a Run --------------------------------------------------------------------

int CheckGridEditing(QScreen& screen, const CheckedProgram& program, const QString& shots)
{
    Design design;
    const QString path = program.Folder + QStringLiteral("/KVXDesigns/EditingCheckGrid.kvx");
    if (!SaveSmallDesign(design, program.Folder, path, false)) {
        return NotSetUp;
    }
    const QRgb gridLine = design.Colour(&ClassPaverColour::GetPerimeterGridColor);
    const QRgb excludedColour = design.Colour(&ClassPaverColour::GetUserDefinedPerimeterColor);

    Session session(screen, program, shots);
    if (!session.Start(path)) {
        return NotSetUp;
    }
    if (!WaitForDesign(session, design, [gridLine](const QImage& shown, const QRect& surface) {
            return CountColour(shown, surface, gridLine) > 1000;
        })) {
        return session.Fail(QStringLiteral("the grid did not show"));
    }
    const SurfaceView view = Locate(session.Last, design);
    if (!(view.Scale > 0.0)) {
        return session.Fail(QStringLiteral("no drawing surface found"));
    }
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t across = 0;
    int16_t down = 0;
    design.World->CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down);
    const auto cell = [cellWidth, cellHeight](int column, int row) {
        return Block{static_cast<double>(column * cellWidth), static_cast<double>(row * cellHeight),
                     static_cast<double>(cellWidth), static_cast<double>(cellHeight)};
    };
    // A paved cell shows its grid lines; an excluded one is a hole of the background's colour.
    const auto paved = [&view, cell, gridLine](const QImage& shown, int column, int row) {
        return CountColour(shown, view.Inside(cell(column, row)), gridLine) > 0;
    };
    const auto excluded = [&view, cell, excludedColour](const QImage& shown, int column, int row) {
        return ShareOfColour(shown, view.Inside(cell(column, row)), excludedColour) > 0.98;
    };
    Say(QStringLiteral("the grid shows on a surface of %1 x %2 at %3, %4")
            .arg(view.Rect.width())
            .arg(view.Rect.height())
            .arg(view.Rect.x())
            .arg(view.Rect.y()));
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            if (!paved(session.Last, column, row)) {
                return session.Fail(
                    QStringLiteral("cell %1, %2 of the new grid shows no grid lines").arg(column).arg(row));
            }
        }
    }
    session.Shot(QStringLiteral("7-grid"));

    if (!Xdotool(MoveTo(view.Middle(cell(2, 2))) << QStringLiteral("click") << QStringLiteral("1"))) {
        return NotSetUp;
    }
    const auto oneCellOut = [&](const QImage& shown) {
        return excluded(shown, 2, 2) && paved(shown, 3, 2) && paved(shown, 2, 3) && paved(shown, 1, 1);
    };
    if (!session.WaitFor(oneCellOut) || !session.StillShows(oneCellOut)) {
        return session.Fail(QStringLiteral("a click on a cell did not take out that cell alone"));
    }
    session.Shot(QStringLiteral("8-cell-excluded"));

    // A box from cell 4, 3 to cell 6, 5, dragged the way a hand does it: a press, a first small
    // move that starts the drag, then on to the far corner.
    const QPoint start = view.Middle(cell(4, 3));
    const QPoint end = view.Middle(cell(6, 5));
    const QImage beforeDrag = session.Last;
    if (!Xdotool(MoveTo(start) << QStringLiteral("mousedown") << QStringLiteral("1"))) {
        return NotSetUp;
    }
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = step == 1 ? start + QPoint(3, 3) : start + (end - start) * step / 8;
        if (!Xdotool(MoveTo(at))) {
            Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
            return NotSetUp;
        }
        // The first move must arrive on its own: it is where the box starts.
        QThread::msleep(step == 1 ? 300 : 40);
    }
    // The rubber band shows along the box's far side before the button is let go.
    const QRect farSide(QPoint(end.x() - 1, start.y() + 10), QPoint(end.x() + 1, end.y() - 10));
    const bool bandShown =
        session.WaitFor([&](const QImage& shown) { return ShareChanged(beforeDrag, shown, farSide) > 0.25; });
    if (!Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")})) {
        return NotSetUp;
    }
    if (!bandShown) {
        return session.Fail(QStringLiteral("no rubber band showed while the box was dragged"));
    }
    const auto boxOut = [&](const QImage& shown) {
        for (int row = 3; row <= 5; ++row) {
            for (int column = 4; column <= 6; ++column) {
                if (!excluded(shown, column, row)) {
                    return false;
                }
            }
        }
        return excluded(shown, 2, 2) && paved(shown, 3, 4) && paved(shown, 7, 4) && paved(shown, 5, 6) &&
               paved(shown, 5, 2);
    };
    if (!session.WaitFor(boxOut) || !session.StillShows(boxOut)) {
        return session.Fail(QStringLiteral("a box drag did not take out exactly the cells in the box"));
    }
    session.Shot(QStringLiteral("9-box-excluded"));
    Say(QStringLiteral("a click took out one cell and a box drag the nine cells of its box"));
    return Passed;
}

} // namespace

int main(int argc, char** argv)
{
    // The screen is grabbed from the X server the program draws on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    desktopcheck::CheckedProgram checked;
    QScreen* screen = nullptr;
    QString shots;
    if (!desktopcheck::PrepareDesktop(argc, argv, checked, screen, shots)) {
        return NotSetUp;
    }

    const int layout = CheckLayoutEditing(*screen, checked, shots);
    if (layout == NotSetUp) {
        return NotSetUp;
    }
    const int grid = CheckGridEditing(*screen, checked, shots);
    if (grid == NotSetUp) {
        return NotSetUp;
    }
    return layout == Passed && grid == Passed ? Passed : Failed;
}
