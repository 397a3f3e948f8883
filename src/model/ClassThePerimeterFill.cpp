// The grid cells the boundaries take out of the area to pave, and the flood fill that takes out a
// connected region of cells, from a point or from the grid's outer edge, up to the cells taken out
// already.

#include "model/ClassThePerimeter.h"

#include "common/Rounding.h"
#include "model/BoundaryLineCells.h"
#include "model/ClassCartesian.h"
#include "model/ClassFlagHandler.h"
#include "model/ClassTheProblem.h"
#include "model/PerimeterCells.h"
#include "platform/BusyIndicator.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using common::FitsInt16;
using model::CellIndexOf;
using model::RunningGuard;

namespace {

// Fill map values: what the cell's last record in list order is.
constexpr int32_t FillMapDummyFrame = 1;
constexpr int32_t FillMapExcluded = 2;
constexpr int32_t FillMapOpen = 3;

const char* const FillFromBoundaryText = "Sorry - you can't fill outward from the boundary itself.";
const char* const NoOuterSectionText = "No additional outer sections were cleared";
const char* const OneOuterSectionText = "Just one additional outer section was cleared";

// The flood fill's neighbours in the order it tries them: east, then clockwise (y grows downwards).
constexpr std::array<std::array<int32_t, 2>, 8> FillDirections = {
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

} // namespace

// ---- boundary cells ---------------------------------------------------------------------------------

void ClassThePerimeter::PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine()
{
    std::vector<float> xs;
    std::vector<float> ys;
    Boundary.GetPolyBoundaryVerticeList(xs, ys);
    if (xs.empty()) {
        return;
    }
    const GridDescription grid = ReadGrid();
    const GridShape shape{grid.CellWidth, grid.CellHeight, grid.HCount, grid.VCount};
    const auto take = [&](const GridCell& cell) {
        Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(cell.X, cell.Y, grid.CellWidth, grid.CellHeight);
    };
    // Edge i runs from vertex i to the next; the last edge closes the polygon back to vertex 1.
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        for (const GridCell& cell : CellsTakenBySegment(xs[i], ys[i], xs[next], ys[next], shape)) {
            take(cell);
        }
    }
    // A polygon drawn inside one cell takes nothing along its edges, yet the cell is cut all the same.
    if (Boundary.getPolyBoundaryState() == BoundaryFinished) {
        if (const auto single = CellHoldingAllPoints(xs, ys, shape)) {
            take(*single);
        }
    }
    Redraw();
    // Nothing was started; this gives the normal pointer back after the user's last click.
    ThePlatform.Busy.StopBusy();
    Flags.ChangedSolution();
}

void ClassThePerimeter::PlaceUserDefinedPerimeterPaversOnAllCirclesBoundary()
{
    const int32_t count = Boundary.getLastCircleBoundaryIndex();
    for (int32_t index = 1; index <= count; ++index) {
        PlaceUserDefinedPerimeterPaversOnCircleBoundary(index);
    }
}

void ClassThePerimeter::PlaceUserDefinedPerimeterPaversOnCircleBoundary(int32_t CircleIndex)
{
    if (CircleIndex < 1 || CircleIndex > Boundary.getLastCircleBoundaryIndex()) {
        return;
    }
    ThePlatform.Busy.StartBusy();
    const GridDescription grid = ReadGrid();
    int32_t xc = 0;
    int32_t yc = 0;
    int32_t diameter = 0;
    Boundary.GetCircleBoundary(CircleIndex, xc, yc, diameter);
    const int32_t radius = common::ToInt32Saturated(diameter / 2.0);

    if (HasCells(grid)) {
        // Every cell that can have a corner within the radius. A cell that touches the line at just one
        // corner has that corner at exactly the radius; it is taken above and to the left of the
        // centre as much as below and to the right.
        const auto firstOf = [radius](int32_t centre, int32_t cell) {
            return std::max<int64_t>(CellIndexOf(static_cast<double>(centre) - radius, cell) - 1, 0);
        };
        const auto lastOf = [radius](int32_t centre, int32_t cell, int32_t count) {
            return std::min<int64_t>(CellIndexOf(static_cast<double>(centre) + radius, cell), count - 1);
        };
        const int64_t firstColumn = firstOf(xc, grid.CellWidth);
        const int64_t lastColumn = lastOf(xc, grid.CellWidth, grid.HCount);
        const int64_t firstRow = firstOf(yc, grid.CellHeight);
        const int64_t lastRow = lastOf(yc, grid.CellHeight, grid.VCount);

        const ClassCartesian geometry;
        const auto cx = static_cast<float>(xc);
        const auto cy = static_cast<float>(yc);
        const auto within = [&](int64_t x, int64_t y) {
            const float distance =
                geometry.DetermineLength(static_cast<float>(x), static_cast<float>(y), cx, cy);
            return static_cast<double>(distance) <= radius;
        };
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            for (int64_t column = firstColumn; column <= lastColumn; ++column) {
                const int64_t x = column * grid.CellWidth;
                const int64_t y = row * grid.CellHeight;
                const int64_t right = x + grid.CellWidth;
                const int64_t bottom = y + grid.CellHeight;
                const int corners = static_cast<int>(within(x, y)) + static_cast<int>(within(right, y)) +
                                    static_cast<int>(within(right, bottom)) +
                                    static_cast<int>(within(x, bottom));
                if (corners >= 1 && corners <= 3) {
                    Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(
                        CircleIndex, static_cast<int32_t>(x), static_cast<int32_t>(y), grid.CellWidth,
                        grid.CellHeight);
                }
            }
        }
    }
    Redraw();
    ThePlatform.Busy.StopBusy();
    Flags.ChangedSolution();
}

// ---- the fill map -----------------------------------------------------------------------------------

void ClassThePerimeter::BuildFillMap()
{
    FillGrid = ReadGrid();
    FillMap.clear();
    if (HasCells(FillGrid)) {
        FillMap.assign(static_cast<std::size_t>(FillGrid.HCount) * static_cast<std::size_t>(FillGrid.VCount),
                       FillMapOpen);
    }
    FillMapValid = true;
    // The last record on a cell decides; frame blocks are no cells, and records off the grid have no
    // element.
    for (const PaverRecord& record : PaverList) {
        if (record.PerimState < PaverKindDummyPerimeter || record.PerimState > PaverKindField) {
            continue;
        }
        if (int32_t* cell = FillMapCell(FillGrid.CellWidth, FillGrid.CellHeight, record.X, record.Y)) {
            *cell = record.PerimState == PaverKindDummyPerimeter ? FillMapDummyFrame
                    : record.PerimState == PaverKindField        ? FillMapOpen
                                                                 : FillMapExcluded;
        }
    }
}

void ClassThePerimeter::DiscardFillMap()
{
    FillMapValid = false;
}

bool ClassThePerimeter::IsFillMapCurrent() const
{
    return FillMapValid && ReadGrid() == FillGrid;
}

const int32_t* ClassThePerimeter::FillMapCell(int32_t W, int32_t H, int32_t X, int32_t Y) const
{
    if (!FillMapValid || W < 1 || H < 1) {
        return nullptr;
    }
    const auto column = common::ToInt32(static_cast<double>(X) / W);
    const auto row = common::ToInt32(static_cast<double>(Y) / H);
    if (!column || !row || *column < 0 || *row < 0 || *column >= FillGrid.HCount || *row >= FillGrid.VCount) {
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(*row) * static_cast<std::size_t>(FillGrid.HCount) +
                              static_cast<std::size_t>(*column);
    return index < FillMap.size() ? &FillMap[index] : nullptr;
}

int32_t* ClassThePerimeter::FillMapCell(int32_t W, int32_t H, int32_t X, int32_t Y)
{
    return const_cast<int32_t*>(std::as_const(*this).FillMapCell(W, H, X, Y));
}

bool ClassThePerimeter::IsFillMapCellExcluded(int32_t W, int32_t H, int32_t X, int32_t Y) const
{
    const int32_t* cell = FillMapCell(W, H, X, Y);
    return cell != nullptr && *cell == FillMapExcluded;
}

void ClassThePerimeter::SetFillMapCellExcluded(int32_t W, int32_t H, int32_t X, int32_t Y)
{
    if (int32_t* cell = FillMapCell(W, H, X, Y)) {
        *cell = FillMapExcluded;
    }
}

// ---- flood fill -------------------------------------------------------------------------------------

void ClassThePerimeter::PrepareForBoundaryFill()
{
    if (LongEditRunning) {
        return;
    }
    OpenFillBracket();
}

void ClassThePerimeter::EndOfBoundaryFill()
{
    if (LongEditRunning) {
        return;
    }
    CloseFillBracket();
}

void ClassThePerimeter::OpenFillBracket()
{
    ThePlatform.Busy.StartBusy();
    BuildFillMap();
}

void ClassThePerimeter::CloseFillBracket()
{
    DiscardFillMap();
    Redraw();
    ThePlatform.Busy.StopBusy();
}

bool ClassThePerimeter::BoundaryFillUserDefinedPerimeterPaversFromXY(int32_t Xs, int32_t Ys)
{
    if (LongEditRunning) {
        return false;
    }
    FillStart start = FillStart::OffTheGrid;
    {
        RunningGuard guard(LongEditRunning);
        // Called outside a bracket, the fill makes a map for itself alone.
        const bool ownMap = !IsFillMapCurrent();
        if (ownMap) {
            BuildFillMap();
        }
        start = FillFromPoint(Xs, Ys);
        if (ownMap) {
            DiscardFillMap();
        }
    }
    if (start == FillStart::OnRecord) {
        platform::ShowProgramMessage(ThePlatform.TheDialogs, FillFromBoundaryText,
                                     platform::MessageIcon::Exclamation, platform::MessageButtons::OK);
    }
    return start == FillStart::Filled;
}

ClassThePerimeter::FillStart ClassThePerimeter::FillFromPoint(int32_t Xs, int32_t Ys)
{
    const GridDescription grid = ReadGrid();
    if (!HasCells(grid)) {
        return FillStart::OffTheGrid;
    }
    const int64_t column = CellIndexOf(Xs, grid.CellWidth);
    const int64_t row = CellIndexOf(Ys, grid.CellHeight);
    if (column < 0 || row < 0 || column >= grid.HCount || row >= grid.VCount) {
        return FillStart::OffTheGrid;
    }
    const auto x = static_cast<int32_t>(column * grid.CellWidth);
    const auto y = static_cast<int32_t>(row * grid.CellHeight);
    int32_t kind = 0;
    if (IsPaverPresent(x, y, kind)) {
        return FillStart::OnRecord;
    }
    CurrentProblem.PushUndo();
    BoundaryFillFromCell(x, y);
    Redraw();
    Flags.ChangedSolution();
    return FillStart::Filled;
}

void ClassThePerimeter::BoundaryFillFromCell(int32_t X, int32_t Y)
{
    // The visits waiting on a cell's later neighbours, deepest last: the recursion's call stack laid
    // out by hand, since a whole grid can be one region thousands of cells deep.
    struct PendingVisit
    {
        int32_t X;
        int32_t Y;
        int32_t NextDirection;
    };
    const GridDescription grid = FillGrid;
    if (!FillMapValid || !HasCells(grid)) {
        return;
    }
    const int64_t gridWidth = static_cast<int64_t>(grid.CellWidth) * grid.HCount;
    const int64_t gridHeight = static_cast<int64_t>(grid.CellHeight) * grid.VCount;
    const auto w = static_cast<int16_t>(grid.CellWidth);
    const auto h = static_cast<int16_t>(grid.CellHeight);
    std::vector<PendingVisit> pending;
    FillDepth = 0;

    // False when the fill has to stop: the turn of the event loop left the map invalid.
    const auto enter = [&](int32_t x, int32_t y) {
        if (FillDepth % FillDepthPerYield == FillDepthPerYield - 1) {
            ThePlatform.Events.DoEvents();
            // Anything may have happened meanwhile; only the plain values above are carried across.
            if (!IsFillMapCurrent()) {
                return false;
            }
            if (!ThinClientMode) {
                Redraw();
            }
            if (IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, x, y)) {
                return true;
            }
        }
        AddNewUserDefinedPerimeterPaver(x, y, w, h);
        SetFillMapCellExcluded(grid.CellWidth, grid.CellHeight, x, y);
        pending.push_back({x, y, 0});
        FillDepth = static_cast<int32_t>(pending.size());
        return true;
    };

    if (!enter(X, Y)) {
        pending.clear();
    }
    // Without a map the fill could not tell where it has been; it only ever loses it on a turn.
    while (!pending.empty() && FillMapValid) {
        const PendingVisit visit = pending.back();
        int32_t direction = visit.NextDirection;
        bool descended = false;
        while (direction < static_cast<int32_t>(FillDirections.size()) && !descended) {
            const auto& step = FillDirections[static_cast<std::size_t>(direction)];
            ++direction;
            const int64_t nx = static_cast<int64_t>(visit.X) + step[0] * grid.CellWidth;
            const int64_t ny = static_cast<int64_t>(visit.Y) + step[1] * grid.CellHeight;
            if (nx < 0 || ny < 0 || nx >= gridWidth || ny >= gridHeight ||
                IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, static_cast<int32_t>(nx),
                                      static_cast<int32_t>(ny))) {
                continue;
            }
            pending.back().NextDirection = direction;
            if (!enter(static_cast<int32_t>(nx), static_cast<int32_t>(ny))) {
                pending.clear();
                break;
            }
            descended = true;
        }
        if (!descended && !pending.empty()) {
            pending.pop_back();
            FillDepth = static_cast<int32_t>(pending.size());
        }
    }
    FillDepth = 0;
}

bool ClassThePerimeter::isAnyOuterEdgeNotUserDefinedPerimeterPavers(int16_t& HitX, int16_t& HitY) const
{
    const GridDescription grid = ReadGrid();
    if (!FillMapValid) {
        HitX = 0;
        HitY = 0;
    }
    if (!HasCells(grid)) {
        return false;
    }
    const auto isOpen = [&](int64_t x, int64_t y) {
        // A corner beyond 16 bits cannot be handed out; such a grid is larger than any design allows.
        if (!FitsInt16(x) || !FitsInt16(y)) {
            return false;
        }
        if (FillMapValid) {
            return !IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, static_cast<int32_t>(x),
                                          static_cast<int32_t>(y));
        }
        int32_t kind = 0;
        return !IsPaverPresent(static_cast<int32_t>(x), static_cast<int32_t>(y), kind);
    };
    const auto hit = [&](int64_t x, int64_t y) {
        HitX = static_cast<int16_t>(x);
        HitY = static_cast<int16_t>(y);
        return true;
    };
    const int64_t lastX = static_cast<int64_t>(grid.HCount - 1) * grid.CellWidth;
    const int64_t lastY = static_cast<int64_t>(grid.VCount - 1) * grid.CellHeight;
    for (int64_t x = 0; x <= lastX; x += grid.CellWidth) {
        if (isOpen(x, 0)) {
            return hit(x, 0);
        }
        if (isOpen(x, lastY)) {
            return hit(x, lastY);
        }
    }
    for (int64_t y = 0; y <= lastY; y += grid.CellHeight) {
        if (isOpen(0, y)) {
            return hit(0, y);
        }
        if (isOpen(lastX, y)) {
            return hit(lastX, y);
        }
    }
    return false;
}

void ClassThePerimeter::BoundaryFillInwardsFromOuterEdge(bool blnSuppressMessageBoxPrompt)
{
    if (LongEditRunning) {
        return;
    }
    RunningGuard guard(LongEditRunning);
    OpenFillBracket();
    int32_t count = 0;
    bool interrupted = false;
    int16_t hitX = 0;
    int16_t hitY = 0;
    while (isAnyOuterEdgeNotUserDefinedPerimeterPavers(hitX, hitY)) {
        ThePlatform.Events.DoEvents();
        if (!IsFillMapCurrent()) {
            interrupted = true;
            break;
        }
        const GridDescription grid = FillGrid;
        if (IsFillMapCellExcluded(grid.CellWidth, grid.CellHeight, hitX, hitY)) {
            continue; // excluded meanwhile
        }
        const FillStart start = FillFromPoint(hitX, hitY);
        if (start != FillStart::Filled) {
            // A record the map does not count as excluded (a frame block on the cell's corner, say):
            // the user never asked to fill from there, so step over it without a word.
            SetFillMapCellExcluded(grid.CellWidth, grid.CellHeight, hitX, hitY);
            continue;
        }
        if (!IsFillMapCurrent()) {
            interrupted = true;
            break;
        }
        ++count;
        if (!ThinClientMode) {
            Redraw();
        }
    }
    CloseFillBracket();
    if (blnSuppressMessageBoxPrompt || interrupted) {
        return;
    }
    std::string text;
    if (count == 0) {
        text = NoOuterSectionText;
    } else if (count == 1) {
        text = OneOuterSectionText;
    } else {
        text = "A total of " + std::to_string(count) + " additional outer sections were cleared";
    }
    platform::ShowProgramMessage(ThePlatform.TheDialogs, text, platform::MessageIcon::Information,
                                 platform::MessageButtons::OK);
}
