// Draws a freeform boundary on a grid in the real program on a (virtual) X display with real pointer
// and key events, clears the grid outside it, runs the layout and checks that the layout stays inside
// the boundary. The road a person takes: a right click on the grid opens the perimeter popup, Boundary
// tools > Add a line boundary > Freeform, OK on the instructions, four clicks for the corners and a
// fifth on the first corner to close the figure; a right click outside it and "Clear this group of
// connected active paver positions"; Run, and OK on what it says at the end; File > Save.
//
// Each step is awaited on the screen. The proof is the saved file, read back with the core: the
// boundary has the corners that were clicked, every cell not wholly inside it is taken out of the
// paved area, and every paver of the layout lies inside it. The screen adds that no paver shows
// outside the boundary.
//
// Usage: BoundaryCheck <path of the tessaly program>
// With TESSALY_CHECK_SHOTS set to a folder, the screen of every step is saved there as a PNG.
// Exit 0 when every step showed as it should and the layout stayed inside, 1 when not, 2 when the
// check itself could not be set up.

#include "desktop/DesktopCheckSupport.h"
#include "draw/ClassPaverColour.h"
#include "model/ClassBoundary.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace desktopcheck {
const char* const CheckName = "BoundaryCheck";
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
using desktopcheck::ProgramWindow;
using desktopcheck::SameColour;
using desktopcheck::Say;
using desktopcheck::Session;
using desktopcheck::ShareChanged;
using desktopcheck::ShareOfColour;
using desktopcheck::SurfaceView;
using desktopcheck::WaitForDesign;
using desktopcheck::Xdotool;

constexpr int SecondsForTheRun = 60;
// How long the end of a Run is given to show its advice before another box is taken for its end.
constexpr int SecondsForAnotherBox = 5;
// The title of the program's message boxes.
const QString BoxTitle = QStringLiteral("Quarnel Tessaly 2005");

// ---- the boundary -----------------------------------------------------------------------------

struct Point
{
    double X = 0.0;
    double Y = 0.0;
};

// A convex figure given by its corners in order.
class Figure
{
public:
    explicit Figure(std::vector<Point> corners) : Corners(std::move(corners))
    {
        double twiceArea = 0.0;
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            const Point& a = Corners[i];
            const Point& b = Corners[(i + 1) % Corners.size()];
            twiceArea += a.X * b.Y - b.X * a.Y;
        }
        Turn = twiceArea < 0.0 ? -1.0 : 1.0;
    }

    // How far the point lies inside the figure: its distance from the nearest side when inside; when
    // outside, a negative figure at least as near zero as the true distance.
    double Depth(Point p) const
    {
        double depth = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            const Point& a = Corners[i];
            const Point& b = Corners[(i + 1) % Corners.size()];
            const double length = std::hypot(b.X - a.X, b.Y - a.Y);
            const double inward = Turn * ((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / length;
            depth = std::min(depth, inward);
        }
        return depth;
    }

    // The block lies inside, up to `tolerance` millimetres beyond a side.
    bool Holds(const Block& block, double tolerance) const
    {
        for (const Point& corner :
             {Point{block.X, block.Y}, Point{block.X + block.Width, block.Y},
              Point{block.X, block.Y + block.Height}, Point{block.X + block.Width, block.Y + block.Height}}) {
            if (Depth(corner) < -tolerance) {
                return false;
            }
        }
        return true;
    }

    // No part of the block reaches inside.
    bool Misses(const Block& block) const
    {
        const double halfDiagonal = std::hypot(block.Width, block.Height) / 2.0;
        return Depth({block.X + block.Width / 2.0, block.Y + block.Height / 2.0}) < -halfDiagonal;
    }

    std::vector<Point> Corners;

private:
    double Turn = 1.0;
};

// Essolt 300 x 300, 300 x 450 and 450 x 450 on 6 x 4.5 m: a grid of 300 mm cells, 19 across and 14
// down.
constexpr int32_t DesignWidth = 6000;
constexpr int32_t DesignHeight = 4500;

// The boundary to draw, clockwise on the screen, with slanted sides and three cells or more from the
// grid's edges. No side's middle lies near a grid line, so the cell it cuts is plain to see.
const Figure Drawn({{1650.0, 1050.0}, {4450.0, 1250.0}, {4750.0, 3350.0}, {1150.0, 3050.0}});

struct Grid
{
    int16_t CellWidth = 0;
    int16_t CellHeight = 0;
    int16_t Across = 0;
    int16_t Down = 0;

    Block Cell(int column, int row) const
    {
        return Block{static_cast<double>(column * CellWidth), static_cast<double>(row * CellHeight),
                     static_cast<double>(CellWidth), static_cast<double>(CellHeight)};
    }
    Block CellAt(Point p) const
    {
        return Cell(static_cast<int>(p.X) / CellWidth, static_cast<int>(p.Y) / CellHeight);
    }
};

Grid GridOf(Design& design)
{
    Grid grid;
    design.World->CurrentProblem.GetPerimeterPaverDescription(grid.CellWidth, grid.CellHeight, grid.Across,
                                                              grid.Down);
    return grid;
}

Point MiddleOf(const Point& a, const Point& b)
{
    return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0};
}

// ---- the program's windows ---------------------------------------------------------------------

std::optional<ProgramWindow> MainWindow(const SurfaceView& view)
{
    std::vector<ProgramWindow> windows;
    if (!desktopcheck::ProgramWindows(windows)) {
        return std::nullopt;
    }
    for (const ProgramWindow& window : windows) {
        if (window.Place.contains(view.Rect)) {
            return window;
        }
    }
    return std::nullopt;
}

// The program's message boxes that are on the screen.
std::vector<ProgramWindow> ShownBoxes()
{
    std::vector<ProgramWindow> windows;
    std::vector<ProgramWindow> boxes;
    if (desktopcheck::ProgramWindows(windows)) {
        std::copy_if(windows.begin(), windows.end(), std::back_inserter(boxes),
                     [](const ProgramWindow& window) { return window.Title == BoxTitle; });
    }
    return boxes;
}

// A message box as the program shows it, drawn here off the screen: the same toolkit draws it alike,
// so the box on the screen must look the same, text, icon and buttons.
QImage ExpectedBox(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box;
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(BoxTitle);
    box.setText(text);
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    box.show();
    const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    box.hide();
    return image;
}

// A shown box looks like `expected`: the same size, and the same pixels but for a very few.
bool LooksLike(const QImage& screen, const QRect& place, const QImage& expected)
{
    if (place.size() != expected.size()) {
        return false;
    }
    const long differing = Count(screen, place, [&place, &expected](int x, int y, QRgb pixel) {
        return !SameColour(pixel, expected.pixel(x - place.x(), y - place.y()));
    });
    return differing <= place.width() * place.height() / 1000;
}

// The Run button: where a button with that caption, drawn here off the screen at the program's size,
// matches the screen best in `area`; an empty place when nothing there is near enough.
QRect FindRunButton(const QImage& screen, const QRect& area)
{
    QPushButton run(QStringLiteral("Run"));
    run.setAttribute(Qt::WA_DontShowOnScreen);
    run.resize(56, 30);
    run.show();
    const QImage button = run.grab().toImage().convertToFormat(QImage::Format_RGB32);
    run.hide();

    const QRect inside = area.intersected(screen.rect());
    // The other buttons of the row differ from it in their captions only: some two hundred pixels.
    const long allowed = static_cast<long>(button.width()) * button.height() / 25;
    QRect best;
    long fewest = allowed + 1;
    for (int top = inside.top(); top + button.height() <= inside.bottom() + 1; ++top) {
        for (int left = inside.left(); left + button.width() <= inside.right() + 1; ++left) {
            long differing = 0;
            for (int y = 0; y < button.height() && differing < fewest; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(top + y));
                const auto* wanted = reinterpret_cast<const QRgb*>(button.constScanLine(y));
                for (int x = 0; x < button.width(); ++x) {
                    differing += SameColour(line[left + x], wanted[x]) ? 0 : 1;
                }
            }
            if (differing < fewest) {
                fewest = differing;
                best = QRect(QPoint(left, top), button.size());
            }
        }
    }
    return best;
}

// ---- the check --------------------------------------------------------------------------------

class BoundaryRoad
{
public:
    BoundaryRoad(QScreen& screen, const CheckedProgram& program, const QString& shots)
        : Program(program), Steps(screen, program, shots)
    {
    }

    int Walk();

private:
    QPoint At(Point p) const { return View.At(p.X, p.Y); }
    bool Paved(const QImage& shown, const Block& cell) const
    {
        return CountColour(shown, View.Inside(cell), GridLine) > 0;
    }
    bool Excluded(const QImage& shown, const Block& cell) const
    {
        return ShareOfColour(shown, View.Inside(cell), ExcludedColour) > 0.98;
    }
    // A popup, or a popup and its submenus, opened beside the program's window.
    bool WaitForWindows(int count, const QString& what);
    // Waits for the box to show, alone, and answers it with its default button.
    int AnswerBox(const QImage& expected, const QString& what, const QString& shot);

    int DrawBoundary();
    int ClearOutside();
    int Run();
    int SaveAndRead();
    int CheckLayout();

    const CheckedProgram& Program;
    Session Steps;
    Design Made;
    QString Path;
    SurfaceView View;
    Grid Cells;
    QRgb GridLine = 0;
    QRgb ExcludedColour = 0;
    QRgb PaverColour = 0;
    int WindowsAlone = 0;
};

bool BoundaryRoad::WaitForWindows(int count, const QString& what)
{
    if (Steps.WaitFor([count](const QImage&) { return desktopcheck::VisibleProgramWindows() == count; })) {
        return true;
    }
    Steps.Fail(QStringLiteral("%1: %2 visible program windows instead of %3")
                   .arg(what)
                   .arg(desktopcheck::VisibleProgramWindows())
                   .arg(count));
    return false;
}

int BoundaryRoad::AnswerBox(const QImage& expected, const QString& what, const QString& shot)
{
    const auto shown = [&expected](const QImage& screen) {
        const std::vector<ProgramWindow> boxes = ShownBoxes();
        return boxes.size() == 1 && LooksLike(screen, boxes.front().Place, expected);
    };
    if (!Steps.WaitFor(shown)) {
        return Steps.Fail(QStringLiteral("%1 did not show").arg(what));
    }
    Steps.Shot(shot);
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Return")})) {
        return NotSetUp;
    }
    if (!Steps.WaitFor([](const QImage&) { return ShownBoxes().empty(); })) {
        return Steps.Fail(QStringLiteral("%1 stayed after Return").arg(what));
    }
    return Passed;
}

int BoundaryRoad::Walk()
{
    Path = Program.Folder + QStringLiteral("/KVXDesigns/BoundaryCheck.kvx");
    if (!desktopcheck::SaveDesign(Made, Program.Folder, Path, {1, 2, 3}, DesignWidth, DesignHeight, false)) {
        return NotSetUp;
    }
    GridLine = Made.Colour(&ClassPaverColour::GetPerimeterGridColor);
    ExcludedColour = Made.Colour(&ClassPaverColour::GetUserDefinedPerimeterColor);
    PaverColour = Made.PaverColour();

    if (!Steps.Start(Path)) {
        return NotSetUp;
    }
    if (!WaitForDesign(Steps, Made, [this](const QImage& shown, const QRect& surface) {
            return CountColour(shown, surface, GridLine) > 1000;
        })) {
        return Steps.Fail(QStringLiteral("the grid did not show"));
    }
    View = Locate(Steps.Last, Made);
    Cells = GridOf(Made);
    if (!(View.Scale > 0.0) || Cells.CellWidth <= 0 || Cells.CellHeight <= 0) {
        return Steps.Fail(QStringLiteral("no drawing surface found"));
    }
    WindowsAlone = desktopcheck::VisibleProgramWindows();
    if (WindowsAlone < 1) {
        return Steps.Fail(QStringLiteral("the program's window is not among the visible windows"));
    }
    Say(QStringLiteral("the grid of %1 x %2 cells shows on a surface of %3 x %4 at %5, %6")
            .arg(Cells.Across)
            .arg(Cells.Down)
            .arg(View.Rect.width())
            .arg(View.Rect.height())
            .arg(View.Rect.x())
            .arg(View.Rect.y()));
    Steps.Shot(QStringLiteral("1-grid"));

    for (int (BoundaryRoad::*step)() :
         {&BoundaryRoad::DrawBoundary, &BoundaryRoad::ClearOutside, &BoundaryRoad::Run,
          &BoundaryRoad::SaveAndRead, &BoundaryRoad::CheckLayout}) {
        const int result = (this->*step)();
        if (result != Passed) {
            return result;
        }
    }
    return Passed;
}

int BoundaryRoad::DrawBoundary()
{
    // The popup opens at the pointer, where the middle of the boundary will be.
    const QPoint pointer = At({3000.0, 2200.0});
    const QImage before = Steps.Last;
    if (!Xdotool(MoveTo(pointer) << QStringLiteral("click") << QStringLiteral("3"))) {
        return NotSetUp;
    }
    const QRect underPopup(pointer + QPoint(6, 6), QSize(60, 40));
    if (!Steps.WaitFor([&](const QImage& shown) { return ShareChanged(before, shown, underPopup) > 0.9; })) {
        return Steps.Fail(QStringLiteral("a right click on the grid opened no popup at the pointer"));
    }
    if (!WaitForWindows(WindowsAlone + 1, QStringLiteral("the perimeter popup"))) {
        return Failed;
    }
    Steps.Shot(QStringLiteral("2-perimeter-popup"));

    // Below its header: Boundary tools, whose first item is Add a circular boundary, then Add a
    // line boundary, whose first item is Freeform.
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
                  QStringLiteral("Right")})) {
        return NotSetUp;
    }
    if (!WaitForWindows(WindowsAlone + 2, QStringLiteral("Boundary tools"))) {
        return Failed;
    }
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Right")})) {
        return NotSetUp;
    }
    if (!WaitForWindows(WindowsAlone + 3, QStringLiteral("Add a line boundary"))) {
        return Failed;
    }
    Steps.Shot(QStringLiteral("3-freeform"));
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Return")})) {
        return NotSetUp;
    }
    const QImage instructions = ExpectedBox(
        QStringLiteral("Create a new freeform boundary\n\n"
                       "Create your patio shape by clicking on a set of points to make up the boundary.\n"
                       "Don't add points in such a way that the resulting lines cross over each other.\n"
                       "To finish, click the last point directly over the first."),
        QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel);
    if (const int answered = AnswerBox(instructions, QStringLiteral("the freeform instructions"),
                                       QStringLiteral("4-instructions"));
        answered != Passed) {
        return answered;
    }

    const QRgb vertex = Made.Colour(&ClassPaverColour::GetBoundaryVerticeColor);
    for (const Point& corner : Drawn.Corners) {
        const QPoint at = At(corner);
        if (!Xdotool(MoveTo(at) << QStringLiteral("click") << QStringLiteral("1"))) {
            return NotSetUp;
        }
        const QRect mark(at - QPoint(6, 6), QSize(13, 13));
        if (!Steps.WaitFor([&](const QImage& shown) { return CountColour(shown, mark, vertex) > 4; })) {
            return Steps.Fail(QStringLiteral("a click at %1, %2 added no corner").arg(at.x()).arg(at.y()));
        }
    }
    Steps.Shot(QStringLiteral("5-corners"));

    // Closed on the first corner, the cells its sides cut are taken out; those well inside stay.
    if (!Xdotool(MoveTo(At(Drawn.Corners.front())) << QStringLiteral("click") << QStringLiteral("1"))) {
        return NotSetUp;
    }
    const auto closed = [this](const QImage& shown) {
        for (std::size_t i = 0; i < Drawn.Corners.size(); ++i) {
            const Point middle = MiddleOf(Drawn.Corners[i], Drawn.Corners[(i + 1) % Drawn.Corners.size()]);
            // Crossed by the side, a cut cell is not wholly of the background's colour.
            if (Paved(shown, Cells.CellAt(middle))) {
                return false;
            }
        }
        return Paved(shown, Cells.CellAt({3000.0, 2200.0})) && Paved(shown, Cells.Cell(0, 0));
    };
    if (!Steps.WaitFor(closed) || !Steps.StillShows(closed)) {
        return Steps.Fail(QStringLiteral("a click on the first corner did not close the boundary"));
    }
    Steps.Shot(QStringLiteral("6-closed"));
    Say(QStringLiteral("the boundary was drawn and closed"));
    return Passed;
}

int BoundaryRoad::ClearOutside()
{
    // From the grid's top left cell, on its border.
    const QPoint pointer = View.Middle(Cells.Cell(0, 0));
    const QImage before = Steps.Last;
    if (!Xdotool(MoveTo(pointer) << QStringLiteral("click") << QStringLiteral("3"))) {
        return NotSetUp;
    }
    const QRect underPopup(pointer + QPoint(6, 6), QSize(60, 40));
    if (!Steps.WaitFor([&](const QImage& shown) { return ShareChanged(before, shown, underPopup) > 0.9; }) ||
        !WaitForWindows(WindowsAlone + 1, QStringLiteral("the perimeter popup outside the boundary"))) {
        return Steps.Fail(QStringLiteral("a right click outside the boundary opened no popup"));
    }
    // Below the header and Boundary tools.
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
                  QStringLiteral("Down"), QStringLiteral("Return")})) {
        return NotSetUp;
    }

    const auto outsideCleared = [this](const QImage& shown) {
        for (int row = 0; row < Cells.Down; ++row) {
            for (int column = 0; column < Cells.Across; ++column) {
                if (Drawn.Misses(Cells.Cell(column, row)) && !Excluded(shown, Cells.Cell(column, row))) {
                    return false;
                }
            }
        }
        return Paved(shown, Cells.CellAt({3000.0, 2200.0}));
    };
    // Started on the border, the fill asks about clearing from every outer edge only while some edge
    // cell is still open; clearing inwards is what is wanted here.
    const QImage question =
        ExpectedBox(QStringLiteral("Would you like to clear inwards from all four outer edges?"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    bool asked = false;
    const auto settled = [&](const QImage& shown) {
        if (outsideCleared(shown)) {
            return true;
        }
        const std::vector<ProgramWindow> boxes = ShownBoxes();
        asked = boxes.size() == 1 && LooksLike(shown, boxes.front().Place, question);
        return asked;
    };
    if (!Steps.WaitFor(settled, desktopcheck::SecondsToShow)) {
        return Steps.Fail(QStringLiteral("the flood fill did not clear the grid outside the boundary"));
    }
    if (asked) {
        if (const int answered = AnswerBox(question, QStringLiteral("the question about the outer edges"),
                                           QStringLiteral("7-outer-edges-question"));
            answered != Passed) {
            return answered;
        }
        if (!Steps.WaitFor(outsideCleared, desktopcheck::SecondsToShow)) {
            return Steps.Fail(
                QStringLiteral("clearing from the outer edges left cells outside the boundary"));
        }
    }
    if (!Steps.StillShows(outsideCleared) || desktopcheck::VisibleProgramWindows() != WindowsAlone) {
        return Steps.Fail(QStringLiteral("the grid outside the boundary did not stay cleared"));
    }
    Steps.Shot(QStringLiteral("8-outside-cleared"));
    Say(QStringLiteral("the grid outside the boundary was cleared%1")
            .arg(asked ? QStringLiteral(", inwards from the outer edges too") : QString()));
    return Passed;
}

int BoundaryRoad::Run()
{
    const std::optional<ProgramWindow> main = MainWindow(View);
    if (!main) {
        return Steps.Fail(QStringLiteral("the program's main window was not found"));
    }
    // The button row is above the drawing surface and to its left.
    const QRect row(main->Place.topLeft(), QPoint(View.Rect.left() - 1, View.Rect.top() - 1));
    const QRect run = FindRunButton(Steps.Last, row);
    if (run.isEmpty()) {
        return Steps.Fail(QStringLiteral("no Run button found left of and above the drawing surface"));
    }
    if (!Xdotool(MoveTo(run.center()) << QStringLiteral("click") << QStringLiteral("1"))) {
        return NotSetUp;
    }
    // The fill window shows while it works; at the end a box says how the layout came out.
    const auto ended = [this](const QImage& shown) {
        return CountColour(shown, View.Rect, PaverColour) > 0 && ShownBoxes().size() == 1 &&
               desktopcheck::VisibleProgramWindows() == WindowsAlone + 1;
    };
    if (!Steps.WaitFor(ended, SecondsForTheRun)) {
        return Steps.Fail(QStringLiteral("the Run did not end with a layout and a box"));
    }
    const QImage advice = ExpectedBox(
        QStringLiteral("We now advise you to edit your patio to improve it - see Help for details"),
        QMessageBox::Information, QMessageBox::Ok);
    // A box is mapped before it is drawn and given the keys: a Return pressed then is lost, as it
    // was once in a slow build. Wait for it drawn, as the other boxes are.
    const auto advised = [&advice](const QImage& screen) {
        const std::vector<ProgramWindow> boxes = ShownBoxes();
        return boxes.size() == 1 && LooksLike(screen, boxes.front().Place, advice);
    };
    if (!Steps.WaitFor(advised, SecondsForAnotherBox)) {
        // A warning about sizes left out of this small layout is as good an end.
        Say(QStringLiteral("the Run ended with another box than its advice"));
    }
    Steps.Shot(QStringLiteral("9-run-ended"));
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("Return")})) {
        return NotSetUp;
    }
    if (!Steps.WaitFor(
            [this](const QImage&) { return desktopcheck::VisibleProgramWindows() == WindowsAlone; })) {
        return Steps.Fail(QStringLiteral("the box at the end of the Run stayed after Return"));
    }

    // No paver shows outside the boundary, drawn in pixels of the screen: none of a paver's colour
    // lies beyond it but for the pixel or two of rounding.
    std::vector<Point> shownCorners;
    for (const Point& corner : Drawn.Corners) {
        const QPoint at = At(corner);
        shownCorners.push_back({static_cast<double>(at.x()), static_cast<double>(at.y())});
    }
    const Figure onScreen(shownCorners);
    QImage previous;
    const auto still = [&previous](const QImage& shown) {
        const bool same = shown == previous;
        previous = shown;
        return same;
    };
    if (!Steps.WaitFor(still)) {
        return Steps.Fail(QStringLiteral("the layout did not settle on the screen"));
    }
    const long stray = Count(Steps.Last, View.Rect, [this, &onScreen](int x, int y, QRgb pixel) {
        return SameColour(pixel, PaverColour) &&
               onScreen.Depth({static_cast<double>(x), static_cast<double>(y)}) < -3.0;
    });
    const long shownPaver = CountColour(Steps.Last, View.Rect, PaverColour);
    Steps.Shot(QStringLiteral("10-layout"));
    if (shownPaver == 0 || stray > 0) {
        return Steps.Fail(QStringLiteral("%1 pixels of the layout show, %2 of them outside the boundary")
                              .arg(shownPaver)
                              .arg(stray));
    }
    Say(QStringLiteral("the layout shows inside the boundary (%1 pixels)").arg(shownPaver));
    return Passed;
}

int BoundaryRoad::SaveAndRead()
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Steps.Fail(QStringLiteral("the design file %1 cannot be read").arg(Path));
    }
    const QByteArray before = file.readAll();
    file.close();

    // File > Save by its keys, with the main window holding the keyboard.
    const std::optional<ProgramWindow> main = MainWindow(View);
    if (!main) {
        return Steps.Fail(QStringLiteral("the program's main window was not found"));
    }
    if (!Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), main->Id}) ||
        !Xdotool({QStringLiteral("key"), QStringLiteral("alt+f")})) {
        return NotSetUp;
    }
    if (!WaitForWindows(WindowsAlone + 1, QStringLiteral("the File menu"))) {
        return Failed;
    }
    if (!Xdotool({QStringLiteral("key"), QStringLiteral("s")})) {
        return NotSetUp;
    }
    // Written once it reads the same twice running.
    QByteArray last;
    const auto saved = [&](const QImage&) {
        QFile now(Path);
        if (!now.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray content = now.readAll();
        const bool settled = content != before && content == last;
        last = content;
        return settled;
    };
    if (!Steps.WaitFor(saved, desktopcheck::SecondsToShow)) {
        return Steps.Fail(QStringLiteral("File > Save did not write the design file"));
    }
    if (!Steps.WaitFor(
            [this](const QImage&) { return desktopcheck::VisibleProgramWindows() == WindowsAlone; })) {
        return Steps.Fail(QStringLiteral("something stayed open after the save"));
    }
    Steps.Shot(QStringLiteral("11-saved"));
    if (!desktopcheck::ReadDesign(Made, Path)) {
        return Steps.Fail(QStringLiteral("the saved design could not be read back"));
    }
    return Passed;
}

int BoundaryRoad::CheckLayout()
{
    Globals& world = *Made.World;
    ClassBoundary& boundary = world.ThePerimeter.Boundary;
    std::vector<float> xs;
    std::vector<float> ys;
    boundary.GetPolyBoundaryVerticeList(xs, ys);
    if (boundary.getPolyBoundaryState() != BoundaryFinished || xs.size() != Drawn.Corners.size()) {
        return Steps.Fail(
            QStringLiteral("the saved boundary is not a closed figure of %1 corners (state %2, %3 "
                           "corners)")
                .arg(Drawn.Corners.size())
                .arg(boundary.getPolyBoundaryState())
                .arg(xs.size()));
    }
    // Where the clicks landed, within the millimetres of a pixel or two.
    const double nearEnough = 2.0 / View.Scale + 1.0;
    std::vector<Point> corners;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        corners.push_back({xs[i], ys[i]});
        if (std::hypot(xs[i] - Drawn.Corners[i].X, ys[i] - Drawn.Corners[i].Y) > nearEnough) {
            return Steps.Fail(QStringLiteral("corner %1 was saved at %2, %3 instead of about %4, %5")
                                  .arg(i + 1)
                                  .arg(xs[i])
                                  .arg(ys[i])
                                  .arg(Drawn.Corners[i].X)
                                  .arg(Drawn.Corners[i].Y));
        }
    }
    const Figure saved(corners);

    // Every cell the boundary does not wholly hold is out of the paved area: the fill took those
    // outside, closing the boundary those on its sides.
    const Grid grid = GridOf(Made);
    const std::set<std::pair<int32_t, int32_t>> excluded = support::ExcludedCorners(world.ThePerimeter);
    int open = 0;
    for (int row = 0; row < grid.Down; ++row) {
        for (int column = 0; column < grid.Across; ++column) {
            const Block cell = grid.Cell(column, row);
            const bool isOpen =
                excluded.count({static_cast<int32_t>(cell.X), static_cast<int32_t>(cell.Y)}) == 0;
            if (isOpen && !saved.Holds(cell, 0.0)) {
                return Steps.Fail(
                    QStringLiteral("cell %1, %2 is still open but not wholly inside the boundary")
                        .arg(column)
                        .arg(row));
            }
            open += isOpen ? 1 : 0;
        }
    }

    double paved = 0.0;
    int pavers = 0;
    for (const PaverRecord& r : support::ReadRecords(world.TheSolution)) {
        if (r.PerimState != PaverKindField || r.DeleState != 1) {
            continue;
        }
        const Block paver{static_cast<double>(r.X), static_cast<double>(r.Y), static_cast<double>(r.Width),
                          static_cast<double>(r.Height)};
        const QString where =
            QStringLiteral("the paver %1 x %2 at %3, %4").arg(r.Width).arg(r.Height).arg(r.X).arg(r.Y);
        if (!saved.Holds(paver, 0.5)) {
            return Steps.Fail(QStringLiteral("%1 lies outside the boundary").arg(where));
        }
        // Every cell it covers some of is open.
        for (int32_t row = r.Y / grid.CellHeight; row * grid.CellHeight < r.Y + r.Height; ++row) {
            for (int32_t column = r.X / grid.CellWidth; column * grid.CellWidth < r.X + r.Width; ++column) {
                if (excluded.count({column * grid.CellWidth, row * grid.CellHeight}) > 0) {
                    return Steps.Fail(
                        QStringLiteral("%1 covers the cleared cell %2, %3").arg(where).arg(column).arg(row));
                }
            }
        }
        paved += paver.Width * paver.Height;
        ++pavers;
    }
    const double openArea = static_cast<double>(open) * grid.CellWidth * grid.CellHeight;
    Say(QStringLiteral(
            "the saved layout has %1 pavers covering %2 of the %3 open cells' area, all inside the "
            "boundary")
            .arg(pavers)
            .arg(openArea > 0.0 ? paved / openArea : 0.0, 0, 'f', 2)
            .arg(open));
    if (world.TheSolution.getState() != SolutionStateSolved || pavers == 0 || paved < openArea / 2.0) {
        return Steps.Fail(QStringLiteral("the saved layout does not pave the inside of the boundary"));
    }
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
    BoundaryRoad road(*screen, checked, shots);
    return road.Walk();
}
