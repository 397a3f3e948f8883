// The lattice index of the centre fill: following the paver list, the clash and dead-end tests and the
// corner scanners, on the lattice and on row masks. It stays one file because the search's every step
// runs through it: the small helpers each query calls are inlined within this unit, which a split
// across files would turn into calls.

#include "layout/CentreFillLattice.h"

#include "common/Rounding.h"
#include "layout/ClassVertice.h"
#include "model/PaverRecord.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

using common::FitsInt32;

namespace {

// Far more cells than a section or a replace patch needs (a 1.5 m section framed is under 10000 cells
// even on a 25 mm lattice): a list spread wider than this is walked instead.
constexpr int64_t MaxCells = int64_t{1} << 16;

constexpr int32_t WordBits = 64;

constexpr uint8_t AllScans = 0xF;

// The bits of a word from column first to column last, both counted within the word.
uint64_t WordMask(uint32_t first, uint32_t last)
{
    return (~uint64_t{0} << first) & (~uint64_t{0} >> (WordBits - 1 - last));
}

bool IsDummy(const CentreFillPaverRecord& r)
{
    return r.PerimState == PaverKindDummyPerimeter;
}

std::size_t ScanIndex(const CornerScan& scan)
{
    if (scan.Right) {
        return scan.Below ? 1 : 0;
    }
    return scan.Below ? 2 : 3;
}

} // namespace

int32_t CornerX(const CentreFillPaverRecord& r, RecordCorner corner)
{
    const bool right = corner == RecordCorner::TopRight || corner == RecordCorner::BottomRight;
    return right ? r.X + r.Width : r.X;
}

int32_t CornerY(const CentreFillPaverRecord& r, RecordCorner corner)
{
    const bool bottom = corner == RecordCorner::BottomLeft || corner == RecordCorner::BottomRight;
    return bottom ? r.Y + r.Height : r.Y;
}

int32_t CornerScanX(const CornerScan& scan, const CentreFillPaverRecord& a)
{
    return scan.Right ? a.X + a.Width : a.X;
}

int32_t CornerScanY(const CornerScan& scan, const CentreFillPaverRecord& a)
{
    return scan.Below ? a.Y + a.Height : a.Y;
}

// Reaching past P towards the scanner's side takes in P itself on that side's near edge and stops
// short of it on the far one: B spans [X, X + Width) when the cell is right of P, (X, X + Width]
// when it is left, and likewise down the page.
bool LiesAcross(const CornerScan& scan, const CentreFillPaverRecord& b, int32_t px, int32_t py)
{
    const int32_t right = b.X + b.Width;
    const int32_t edge = scan.Below ? b.Y : b.Y + b.Height;
    const bool reaches = scan.Right ? (b.X <= px && px < right) : (b.X < px && px <= right);
    return edge == py && reaches;
}

bool StandsAgainst(const CornerScan& scan, const CentreFillPaverRecord& b, int32_t px, int32_t py)
{
    const int32_t bottom = b.Y + b.Height;
    const int32_t edge = scan.Right ? b.X : b.X + b.Width;
    const bool reaches = scan.Below ? (b.Y <= py && py < bottom) : (b.Y < py && py <= bottom);
    return edge == px && reaches;
}

// ---- following the list --------------------------------------------------------------------------

void CentreFillLattice::Forget()
{
    Status = State::Stale;
}

void CentreFillLattice::Appended(const CentreFillPaverRecord& record)
{
    // Off the lattice or beyond it, the record needs a finer or larger one; over another record,
    // none will do. Laying the list out afresh finds out which.
    if (Status == State::Current && !Add(record)) {
        Status = State::Stale;
    }
}

void CentreFillLattice::Replacing(const PaverList& list)
{
    if (Status != State::Current) {
        // Taking records back may have removed what made the list unusable.
        Status = State::Stale;
        return;
    }
    std::size_t shared = 0;
    while (shared < Entries.size() && shared < list.size() && Entries[shared].Record == list[shared]) {
        ++shared;
    }
    while (Entries.size() > shared) {
        RemoveLast();
    }
    for (std::size_t i = shared; i < list.size(); ++i) {
        if (!Add(list[i])) {
            Status = State::Stale;
            return;
        }
    }
}

void CentreFillLattice::TakingBackTo(std::size_t count)
{
    if (Status != State::Current || Entries.size() < count) {
        Status = State::Stale;
        return;
    }
    while (Entries.size() > count) {
        RemoveLast();
    }
}

// A Version names one list: a fresh number is given at every change, and only a take-back gives an
// old one back, with the very list it named.
bool CentreFillLattice::CanReturnTo(const CentreFillLattice& mark, std::size_t count) const
{
    if (Status != State::Current || mark.Status != State::Current || mark.Entries.size() != count) {
        return false;
    }
    if (Entries.size() == count) {
        return Version == mark.Version;
    }
    return Entries.size() > count && Entries[count].VersionBefore == mark.Version;
}

bool CentreFillLattice::LayOutFrame(const CentreFillLattice& follower, const PaverList& frame, int32_t PW,
                                    int32_t PH)
{
    LastVersion = follower.LastVersion;
    Status = State::Stale;
    if (!Ready(frame) || !OnRows) {
        return false;
    }
    CountVertices(PW, PH);
    return true;
}

void CentreFillLattice::StartFrom(const CentreFillLattice& other, bool findAfterwards)
{
    // The other's numbers came from this index's own, and its list keeps its number: it is the same
    // list wherever it is started from. The numbers given since must not be given again.
    const uint64_t lastVersion = std::max(LastVersion, other.LastVersion);
    *this = other;
    LastVersion = lastVersion;
    if (findAfterwards) {
        // Many records to come are added as a list laid out afresh adds them, and the findings are
        // made again once, for all of them.
        FoundForWidth = -1;
        FoundForHeight = -1;
    }
}

bool CentreFillLattice::Prepare(const PaverList& list)
{
    if (Status == State::Unusable) {
        return false;
    }
    return LayOut(list);
}

bool CentreFillLattice::LayOut(const PaverList& list)
{
    Entries.clear();
    Undo.clear();
    RowUndo.clear();
    Version = ++LastVersion;
    ToRefresh.clear();
    EmittedVertices.clear();
    for (std::vector<uint64_t>& finders : Finders) {
        finders.clear();
    }
    VertexCounts = {};
    FoundForWidth = -1;
    FoundForHeight = -1;
    Status = State::Unusable;

    bool any = false;
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
    for (const CentreFillPaverRecord& r : list) {
        if (IsDummy(r)) {
            continue;
        }
        if (r.Width <= 0 || r.Height <= 0) {
            return false;
        }
        left = any ? std::min<int64_t>(left, r.X) : r.X;
        top = any ? std::min<int64_t>(top, r.Y) : r.Y;
        right = any ? std::max<int64_t>(right, int64_t{r.X} + r.Width) : int64_t{r.X} + r.Width;
        bottom = any ? std::max<int64_t>(bottom, int64_t{r.Y} + r.Height) : int64_t{r.Y} + r.Height;
        any = true;
    }
    OriginX = left;
    OriginY = top;
    Step = 0;
    for (const CentreFillPaverRecord& r : list) {
        if (!IsDummy(r)) {
            Step = std::gcd(Step, std::gcd(int64_t{r.X} - left, int64_t{r.Y} - top));
            Step = std::gcd(Step, std::gcd(int64_t{r.Width}, int64_t{r.Height}));
        }
    }
    if (Step == 0) {
        Step = 1; // only dummies, or nothing: an empty lattice
    }
    Divider = StepDivider(Step);
    const int64_t columns = (right - left) / Step;
    const int64_t rows = (bottom - top) / Step;
    if (columns > MaxCells || rows > MaxCells || columns * rows > MaxCells) {
        return false;
    }
    Columns = static_cast<int32_t>(columns);
    Rows = static_cast<int32_t>(rows);
    WordsPerRow = (Columns + WordBits - 1) / WordBits;
    Owner.assign(static_cast<std::size_t>(columns * rows), -1);
    Occupied.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(WordsPerRow), 0);
    // A word holds a row's points as well as its cells up to 63 cells across, and a column's points
    // up to 63 cells down.
    OnRows = columns < WordBits && rows < WordBits && std::none_of(list.begin(), list.end(), IsDummy);
    EdgeRows.assign(OnRows ? static_cast<std::size_t>(rows) : 0, EdgeCells{});
    CornerRows.assign(OnRows ? static_cast<std::size_t>(rows + 1) : 0, std::array<uint64_t, 4>{});
    VertexRows.assign(OnRows ? static_cast<std::size_t>(rows + 1) : 0, std::array<uint64_t, 8>{});
    VertexRowsAny.assign(OnRows ? static_cast<std::size_t>(rows + 1) : 0, 0);
    RowsWithVertices = 0;
    CornerColumns.assign(OnRows ? static_cast<std::size_t>(columns + 1) : 0, std::array<uint64_t, 4>{});
    // The row masks hold the corners too.
    Corners.assign(OnRows ? 0 : static_cast<std::size_t>((columns + 1) * (rows + 1)),
                   std::array<int32_t, 4>{});

    Status = State::Current;
    for (const CentreFillPaverRecord& r : list) {
        // Every record is on this lattice, so only an overlap can refuse one.
        if (!Add(r)) {
            Status = State::Unusable;
            return false;
        }
    }
    return true;
}

bool CentreFillLattice::Add(const CentreFillPaverRecord& record)
{
    Entry e;
    e.Record = record;
    e.Column = {LatticeColumn(record.X), LatticeColumn(int64_t{record.X} + record.Width)};
    e.Row = {LatticeRow(record.Y), LatticeRow(int64_t{record.Y} + record.Height)};
    // The row masks need neither the corners' slots nor the cells beyond them.
    if (!OnRows) {
        Place(e);
    }
    if (IsDummy(record)) {
        // The row masks know no dummy: the list is laid out afresh, the other way.
        if (OnRows) {
            return false;
        }
        for (int32_t column : e.Column) {
            for (int32_t row : e.Row) {
                if (column >= 0 && row >= 0) {
                    MarkAround(column, row);
                }
            }
        }
    } else {
        const bool onLattice = e.Column[0] >= 0 && e.Column[1] >= 0 && e.Row[0] >= 0 && e.Row[1] >= 0;
        if (record.Width <= 0 || record.Height <= 0 || !onLattice) {
            return false;
        }
        // The search places a paver just after finding its cells free.
        const FreeBox box{Version, e.Column[0], e.Column[1], e.Row[0], e.Row[1]};
        if (!(LastFreeBox == box) && IsTaken(e.Column[0], e.Column[1], e.Row[0], e.Row[1])) {
            return false;
        }
        Occupy(e, static_cast<int32_t>(Entries.size()));
        if (OnRows) {
            MarkEdges(e);
        } else {
            // Findings can be kept for restoring only when every one of them is up to date.
            Logging = ToRefresh.empty() && FoundForWidth >= 0;
            if (Logging) {
                e.UndoFrom = static_cast<int32_t>(Undo.size());
            }
            MarkNeighbours(e);
            Logging = false;
        }
    }
    CountCorners(e, 1);
    e.VersionBefore = Version;
    Version = ++LastVersion;
    if (!OnRows) {
        e.StaleScans = AllScans;
        ToRefresh.push_back(static_cast<int32_t>(Entries.size()));
    }
    Entries.push_back(e);
    if (Finders[0].size() * WordBits < Entries.size()) {
        for (std::vector<uint64_t>& finders : Finders) {
            finders.push_back(0);
        }
    }
    if (OnRows && FoundForWidth >= 0) {
        // What the masks and findings were before, for taking the entry back without finding
        // again: a take-back always undoes the last entry, so the logs are stacks.
        Entry& added = Entries.back();
        added.UndoFrom = static_cast<int32_t>(Undo.size());
        added.RowUndoFrom = static_cast<int32_t>(RowUndo.size());
        added.RowsWithVerticesBefore = RowsWithVertices;
        LoggingRows = true;
        FindInRows(e.Row[0], e.Row[1], &e);
        LoggingRows = false;
    }
    return true;
}

void CentreFillLattice::RemoveLast()
{
    // Read in place and dropped at the end: nothing below adds or removes an entry, and no cell
    // or neighbour finding refers to the last entry once its cells are cleared.
    const std::size_t index = Entries.size() - 1;
    const Entry& e = Entries[index];
    // The entry stops finding anything; its number may be given to the next entry.
    for (std::size_t s = 0; s < Finders.size(); ++s) {
        if (e.Found[s] != 0) {
            SetFound(static_cast<int32_t>(index), s, 0);
        }
    }
    if (IsDummy(e.Record)) {
        for (int32_t column : e.Column) {
            for (int32_t row : e.Row) {
                if (column >= 0 && row >= 0) {
                    MarkAround(column, row);
                }
            }
        }
    } else if (OnRows) {
        Occupy(e, -1);
        MarkEdges(e);
        if (e.RowUndoFrom >= 0) {
            for (auto item = RowUndo.rbegin(); item != RowUndo.rend() - e.RowUndoFrom; ++item) {
                VertexRows[static_cast<std::size_t>(item->Row)] = item->Vertices;
                VertexRowsAny[static_cast<std::size_t>(item->Row)] = item->Any;
            }
            RowsWithVertices = e.RowsWithVerticesBefore;
            RowUndo.resize(static_cast<std::size_t>(e.RowUndoFrom));
            for (auto item = Undo.rbegin(); item != Undo.rend() - e.UndoFrom; ++item) {
                RestoreFound(*item);
            }
            Undo.resize(static_cast<std::size_t>(e.UndoFrom));
        }
    } else {
        Occupy(e, -1);
        if (e.UndoFrom >= 0) {
            for (auto item = Undo.begin() + e.UndoFrom; item != Undo.end(); ++item) {
                RestoreFound(*item);
            }
            Undo.resize(static_cast<std::size_t>(e.UndoFrom));
        } else {
            MarkNeighbours(e);
        }
    }
    CountCorners(e, -1);
    Version = e.VersionBefore;
    const Entry removed = e;
    Entries.pop_back();
    if (OnRows && FoundForWidth >= 0 && removed.RowUndoFrom < 0) {
        FindInRows(removed.Row[0], removed.Row[1], &removed);
    }
}

// ---- the lattice -----------------------------------------------------------------------------------

// The lattice line at an offset from the origin, or -1 when it lies on none up to `most`.
int32_t CentreFillLattice::LatticeLine(int64_t offset, int32_t most) const
{
    if (offset < 0) {
        return -1;
    }
    const int64_t line = Divider.Divide(offset);
    if (line * Step != offset || line > most) {
        return -1;
    }
    return static_cast<int32_t>(line);
}

int32_t CentreFillLattice::LatticeColumn(int64_t x) const
{
    return LatticeLine(x - OriginX, Columns);
}

int32_t CentreFillLattice::LatticeRow(int64_t y) const
{
    return LatticeLine(y - OriginY, Rows);
}

std::size_t CentreFillLattice::PointSlot(int32_t column, int32_t row) const
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns + 1) +
           static_cast<std::size_t>(column);
}

// The record's cells are free when it comes and its own when it goes: their bits are toggled.
void CentreFillLattice::Occupy(const Entry& e, int32_t owner)
{
    const auto first = static_cast<uint32_t>(e.Column[0]);
    const auto last = static_cast<uint32_t>(e.Column[1] - 1);
    if (OnRows) {
        // Only the cells at a record's corners are ever asked for their owner here.
        const uint64_t mask = WordMask(first, last);
        uint64_t* words = RowWords(e.Row[0]);
        for (int32_t row = e.Row[0]; row < e.Row[1]; ++row) {
            *words++ ^= mask;
        }
        for (int32_t row : {e.Row[0], e.Row[1] - 1}) {
            for (int32_t column : {e.Column[0], e.Column[1] - 1}) {
                Owner[static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns) +
                      static_cast<std::size_t>(column)] = owner;
            }
        }
        return;
    }
    if (WordsPerRow == 1) {
        // A section is narrower than a word: one mask for every row.
        const uint64_t mask = WordMask(first, last);
        auto cells = Owner.begin() + static_cast<std::ptrdiff_t>(e.Row[0]) * Columns;
        uint64_t* words = RowWords(e.Row[0]);
        for (int32_t row = e.Row[0]; row < e.Row[1]; ++row, cells += Columns, ++words) {
            std::fill(cells + e.Column[0], cells + e.Column[1], owner);
            *words ^= mask;
        }
        return;
    }
    for (int32_t row = e.Row[0]; row < e.Row[1]; ++row) {
        const auto cells = Owner.begin() + static_cast<std::ptrdiff_t>(row) * Columns;
        std::fill(cells + e.Column[0], cells + e.Column[1], owner);
        uint64_t* words = RowWords(row);
        for (uint32_t w = first / WordBits; w <= last / WordBits; ++w) {
            const uint64_t mask = WordMask(w == first / WordBits ? first % WordBits : 0,
                                           w == last / WordBits ? last % WordBits : WordBits - 1);
            words[w] ^= mask;
        }
    }
}

uint64_t* CentreFillLattice::RowWords(int32_t row)
{
    return Occupied.data() + static_cast<std::ptrdiff_t>(row) * WordsPerRow;
}

const uint64_t* CentreFillLattice::RowWords(int32_t row) const
{
    return Occupied.data() + static_cast<std::ptrdiff_t>(row) * WordsPerRow;
}

// The first occupied cell of the row from column to lastColumn, or lastColumn + 1.
int32_t CentreFillLattice::NextTaken(int32_t row, int32_t column, int32_t lastColumn) const
{
    const uint64_t* words = RowWords(row);
    for (int32_t w = column / WordBits; w <= lastColumn / WordBits; ++w) {
        uint64_t bits = words[w];
        if (w == column / WordBits) {
            bits &= ~uint64_t{0} << (column % WordBits);
        }
        if (bits != 0) {
            return std::min(lastColumn + 1, w * WordBits + std::countr_zero(bits));
        }
    }
    return lastColumn + 1;
}

bool CentreFillLattice::IsCellTaken(int32_t column, int32_t row) const
{
    const uint64_t word = RowWords(row)[column / WordBits];
    return ((word >> (column % WordBits)) & 1) != 0;
}

void CentreFillLattice::CountCorners(const Entry& e, int32_t by)
{
    if (OnRows) {
        return;
    }
    for (std::size_t corner = 0; corner < e.CornerSlot.size(); ++corner) {
        if (e.CornerSlot[corner] >= 0) {
            Corners[static_cast<std::size_t>(e.CornerSlot[corner])][corner] += by;
        }
    }
}

// Where the entry's corners lie among the lattice points, and which cell lies diagonally beyond
// each scanned corner: worked out once, as every later look at the entry needs them.
void CentreFillLattice::Place(Entry& e) const
{
    const int32_t left = e.Column[0];
    const int32_t right = e.Column[1];
    const int32_t top = e.Row[0];
    const int32_t bottom = e.Row[1];
    const auto point = [this](int32_t column, int32_t row) {
        return column >= 0 && row >= 0 ? static_cast<int32_t>(PointSlot(column, row)) : -1;
    };
    // In RecordCorner order.
    e.CornerSlot = {point(left, top), point(right, top), point(left, bottom), point(right, bottom)};
    // An edge off the lattice (-1) puts the cell beyond it off the lattice too.
    const auto cell = [this](int32_t column, int32_t row) {
        return column >= 0 && row >= 0 && column < Columns && row < Rows ? row * Columns + column : -1;
    };
    if (IsDummy(e.Record)) {
        e.DiagonalCell = {-1, -1, -1, -1};
    } else {
        // In CornerScans order: up and right of the top-right corner, down and right of the
        // bottom-right one, down and left of the bottom-left one, up and left of the top-left one.
        e.DiagonalCell = {cell(right, top - 1), cell(right, bottom), cell(left - 1, bottom),
                          cell(left - 1, top - 1)};
    }
}

// A record's finding for a scanner depends on the cell diagonally beyond the scanned corner and on
// the corners counted at it. A record coming or going changes either only where that corner lies on
// the record's edge, and only for records with a cell in the ring round it. The walk along the ring
// steps over each neighbour's cells at once.
void CentreFillLattice::MarkNeighbours(const Entry& e)
{
    const PointBox touched{e.Column[0], e.Row[0], e.Column[1], e.Row[1]};
    const int32_t left = std::max(e.Column[0] - 1, 0);
    const int32_t right = std::min(e.Column[1], Columns - 1);
    const int32_t top = std::max(e.Row[0] - 1, 0);
    const int32_t bottom = std::min(e.Row[1], Rows - 1);
    for (int32_t row : {e.Row[0] - 1, e.Row[1]}) {
        if (row < 0 || row >= Rows) {
            continue;
        }
        for (int32_t column = NextTaken(row, left, right); column <= right;
             column = NextTaken(row, column, right)) {
            const int32_t owner = MarkOwner(column, row, touched);
            column = Entries[static_cast<std::size_t>(owner)].Column[1];
            if (column > right) {
                break;
            }
        }
    }
    for (int32_t column : {e.Column[0] - 1, e.Column[1]}) {
        if (column < 0 || column >= Columns) {
            continue;
        }
        for (int32_t row = top; row <= bottom; ++row) {
            if (IsCellTaken(column, row)) {
                row = Entries[static_cast<std::size_t>(MarkOwner(column, row, touched))].Row[1] - 1;
            }
        }
    }
}

// A dummy only changes the corners counted at its own corners.
void CentreFillLattice::MarkAround(int32_t column, int32_t row)
{
    const PointBox touched{column, row, column, row};
    MarkOwner(column - 1, row - 1, touched);
    MarkOwner(column, row - 1, touched);
    MarkOwner(column - 1, row, touched);
    MarkOwner(column, row, touched);
}

// Marks the scanners of the cell's owner whose corner lies in the box; answers the owner.
inline int32_t CentreFillLattice::MarkOwner(int32_t column, int32_t row, const PointBox& touched)
{
    if (column < 0 || row < 0 || column >= Columns || row >= Rows) {
        return -1;
    }
    const int32_t owner = Owner[static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns) +
                                static_cast<std::size_t>(column)];
    if (owner < 0) {
        return -1;
    }
    Entry& a = Entries[static_cast<std::size_t>(owner)];
    const bool left = a.Column[0] >= touched.Left && a.Column[0] <= touched.Right;
    const bool right = a.Column[1] >= touched.Left && a.Column[1] <= touched.Right;
    const bool top = a.Row[0] >= touched.Top && a.Row[0] <= touched.Bottom;
    const bool bottom = a.Row[1] >= touched.Top && a.Row[1] <= touched.Bottom;
    // In the order of CornerScans: top-right, bottom-right, bottom-left, top-left.
    const auto scans = static_cast<uint8_t>((right && top ? 1U : 0U) | (right && bottom ? 2U : 0U) |
                                            (left && bottom ? 4U : 0U) | (left && top ? 8U : 0U));
    // A neighbour met again on another side of the ring (or at a corner, where two sides meet) has
    // only its scanners not yet marked to mark. While logging, nothing was stale when the adding
    // began, so a stale scanner was marked, and logged, by this very adding.
    const auto fresh = static_cast<uint8_t>(scans & ~a.StaleScans);
    if (fresh != 0) {
        if (Logging) {
            Undo.push_back(UndoItem{owner, fresh, a.Found});
        }
        if (a.StaleScans == 0) {
            ToRefresh.push_back(owner);
        }
        a.StaleScans |= fresh;
    }
    return owner;
}

// ---- the queries -------------------------------------------------------------------------------------

bool CentreFillLattice::Clash(int32_t X, int32_t Y, int32_t W, int32_t H) const
{
    const int64_t width = int64_t{Columns} * Step;
    const int64_t height = int64_t{Rows} * Step;
    const int64_t left = int64_t{X} - OriginX;
    const int64_t top = int64_t{Y} - OriginY;
    const int64_t right = std::min(left + W, width);
    const int64_t bottom = std::min(top + H, height);
    // Beyond the lattice there is no record to clash with.
    if (right <= 0 || bottom <= 0 || left >= width || top >= height) {
        return false;
    }
    // The cells the box shares area with, the last ones exclusive; an end is one past the cell of
    // its last millimetre.
    const auto divide = [this](int64_t x) { return static_cast<int32_t>(Divider.Divide(x)); };
    const int32_t firstColumn = left <= 0 ? 0 : divide(left);
    const int32_t endColumn = divide(right - 1) + 1;
    const int32_t firstRow = top <= 0 ? 0 : divide(top);
    const int32_t endRow = divide(bottom - 1) + 1;
    const bool taken = IsTaken(firstColumn, endColumn, firstRow, endRow);
    if (!taken) {
        LastFreeBox = FreeBox{Version, firstColumn, endColumn, firstRow, endRow};
    }
    return taken;
}

// Whether any cell of the block, clipped to the lattice, is occupied; the ends are exclusive.
bool CentreFillLattice::IsTaken(int32_t firstColumn, int32_t endColumn, int32_t firstRow,
                                int32_t endRow) const
{
    firstColumn = std::max(firstColumn, 0);
    firstRow = std::max(firstRow, 0);
    endColumn = std::min(endColumn, Columns);
    endRow = std::min(endRow, Rows);
    if (firstColumn >= endColumn || firstRow >= endRow) {
        return false;
    }
    const auto first = static_cast<uint32_t>(firstColumn);
    const auto last = static_cast<uint32_t>(endColumn - 1);
    const uint32_t firstWord = first / WordBits;
    const uint32_t lastWord = last / WordBits;
    const uint64_t* words = RowWords(firstRow);
    if (firstWord == lastWord) {
        // Sections are narrower than a word: one test per row.
        const uint64_t mask = WordMask(first % WordBits, last % WordBits);
        for (int32_t row = firstRow; row < endRow; ++row, words += WordsPerRow) {
            if ((words[firstWord] & mask) != 0) {
                return true;
            }
        }
        return false;
    }
    for (int32_t row = firstRow; row < endRow; ++row, words += WordsPerRow) {
        for (uint32_t w = firstWord; w <= lastWord; ++w) {
            const uint64_t mask = WordMask(w == firstWord ? first % WordBits : 0,
                                           w == lastWord ? last % WordBits : WordBits - 1);
            if ((words[w] & mask) != 0) {
                return true;
            }
        }
    }
    return false;
}

std::optional<bool> CentreFillLattice::HasCorner(RecordCorner corner, int32_t x, int32_t y) const
{
    const int32_t column = LatticeColumn(x);
    const int32_t row = LatticeRow(y);
    if (column < 0 || row < 0) {
        return std::nullopt;
    }
    if (OnRows) {
        return ((CornerRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(corner)] >> column) &
                1) != 0;
    }
    return Corners[PointSlot(column, row)][static_cast<std::size_t>(corner)] > 0;
}

void CentreFillLattice::Scan(const CornerScan& scan, int32_t PW, int32_t PH, ClassVertice& vertices)
{
    // After the first scanner of a search step the findings are up to date.
    if (PW != FoundForWidth || PH != FoundForHeight || !ToRefresh.empty()) {
        Refresh(PW, PH);
    }
    if (vertices.GetNumberOfVertices() == 0) {
        EmittedVertices.clear();
    }
    switch (ScanIndex(scan)) {
    case 0:
        Emit<0>(vertices);
        break;
    case 1:
        Emit<1>(vertices);
        break;
    case 2:
        Emit<2>(vertices);
        break;
    default:
        Emit<3>(vertices);
        break;
    }
}

void CentreFillLattice::ScanAll(int32_t PW, int32_t PH, ClassVertice& vertices)
{
    if (PW != FoundForWidth || PH != FoundForHeight || !ToRefresh.empty()) {
        Refresh(PW, PH);
    }
    EmittedVertices.clear();
    Emit<0>(vertices);
    Emit<1>(vertices);
    Emit<2>(vertices);
    Emit<3>(vertices);
}

// One scanner's vertices, in list order. Each scanner has its own copy, with its sides and types
// known to the compiler: the list is rebuilt every step.
template <std::size_t S> void CentreFillLattice::Emit(ClassVertice& vertices)
{
    constexpr CornerScan scan = CornerScans[S];
    const std::vector<uint64_t>& finders = Finders[S];
    // Entry order is bit order.
    for (std::size_t w = 0; w < finders.size(); ++w) {
        for (uint64_t bits = finders[w]; bits != 0; bits &= bits - 1) {
            const std::size_t k = w * WordBits + static_cast<std::size_t>(std::countr_zero(bits));
            const Entry& e = Entries[k];
            const uint8_t found = e.Found[S];
            const Emitted point{CornerScanX(scan, e.Record), CornerScanY(scan, e.Record),
                                e.Column[scan.Right ? 1 : 0], e.Row[scan.Below ? 1 : 0]};
            if ((found & 1) != 0) {
                vertices.AddNewVertice(point.X, point.Y, scan.AcrossType);
                EmittedVertices.push_back(point);
            }
            if ((found & 2) != 0) {
                vertices.AddNewVertice(point.X, point.Y, scan.AgainstType);
                EmittedVertices.push_back(point);
            }
        }
    }
}

void CentreFillLattice::Refresh(int32_t PW, int32_t PH)
{
    if (OnRows) {
        // Findings follow every change as it is made; only a new patch makes them all again.
        if (PW != FoundForWidth || PH != FoundForHeight) {
            FoundForWidth = PW;
            FoundForHeight = PH;
            // What was logged belongs to the old patch.
            Undo.clear();
            RowUndo.clear();
            for (Entry& e : Entries) {
                e.UndoFrom = -1;
                e.RowUndoFrom = -1;
            }
            FindInside(PW, PH);
            FindInRows(0, Rows, nullptr);
        }
        ToRefresh.clear();
        return;
    }
    // Whether a corner is strictly inside the patch decides whether it is scanned at all.
    if (PW != FoundForWidth || PH != FoundForHeight) {
        FoundForWidth = PW;
        FoundForHeight = PH;
        ToRefresh.clear();
        // Findings kept for restoring were made for the old patch.
        Undo.clear();
        for (std::size_t k = 0; k < Entries.size(); ++k) {
            Entries[k].UndoFrom = -1;
            Entries[k].StaleScans = AllScans;
            ToRefresh.push_back(static_cast<int32_t>(k));
        }
    }
    for (int32_t k : ToRefresh) {
        // Entries taken back since they were marked are gone; a later one may have their number.
        if (static_cast<std::size_t>(k) >= Entries.size()) {
            continue;
        }
        Entry& e = Entries[static_cast<std::size_t>(k)];
        e.RefreshedIn = Version;
        if ((e.StaleScans & 1U) != 0) {
            SetFound(k, 0, Find<0>(e, PW, PH));
        }
        if ((e.StaleScans & 2U) != 0) {
            SetFound(k, 1, Find<1>(e, PW, PH));
        }
        if ((e.StaleScans & 4U) != 0) {
            SetFound(k, 2, Find<2>(e, PW, PH));
        }
        if ((e.StaleScans & 8U) != 0) {
            SetFound(k, 3, Find<3>(e, PW, PH));
        }
        e.StaleScans = 0;
    }
    ToRefresh.clear();
}

// Logged from one scanner at a time on row masks: the scanners are read from the bits, not tried in
// turn, which the processor could not foresee.
void CentreFillLattice::RestoreFound(const UndoItem& item)
{
    for (unsigned scans = item.Scans; scans != 0; scans &= scans - 1) {
        const auto s = static_cast<std::size_t>(std::countr_zero(scans));
        SetFound(item.Owner, s, item.Found[s]);
    }
}

void CentreFillLattice::SetFound(int32_t index, std::size_t scan, uint8_t found)
{
    Entry& e = Entries[static_cast<std::size_t>(index)];
    const uint8_t before = e.Found[scan];
    if (found == before) {
        return;
    }
    const auto k = static_cast<std::size_t>(index);
    if (found != 0) {
        // Add made room for every entry.
        Finders[scan][k / WordBits] |= uint64_t{1} << (k % WordBits);
    } else {
        Finders[scan][k / WordBits] &= ~(uint64_t{1} << (k % WordBits));
    }
    // A finding is two bits, one per vertex.
    VertexCounts[scan] += ((found & 1) + (found >> 1)) - ((before & 1) + (before >> 1));
    e.Found[scan] = found;
    e.RefreshedIn = Version;
}

// The vertices the scans added sit on lattice points the index already knows, so each test is a
// block of cells; a vertex not added by them (the list is open to all) is placed by its millimetres.
bool CentreFillLattice::IsDeadEnd(ClassVertice& vertices, int16_t W, int16_t H)
{
    const std::vector<VerticeRecord>& list = vertices.GetVertices();
    for (const DeadEndAnswer& answer : DeadEndAnswers) {
        if (answer.Version == Version && answer.Width == W && answer.Height == H && answer.Vertices == list) {
            vertices.GotoAfterVertices(answer.Read);
            return answer.Dead;
        }
    }
    DeadEndAnswer& answer = DeadEndAnswers[NextDeadEndAnswer];
    NextDeadEndAnswer = (NextDeadEndAnswer + 1) % DeadEndAnswers.size();
    answer.Dead = FindDeadEnd(vertices, W, H, answer.Read);
    answer.Version = Version;
    answer.Width = W;
    answer.Height = H;
    answer.Vertices = list;
    return answer.Dead;
}

bool CentreFillLattice::FindDeadEnd(ClassVertice& vertices, int16_t W, int16_t H, std::size_t& read) const
{
    const int32_t across = (W + static_cast<int32_t>(Step) - 1) / static_cast<int32_t>(Step);
    const int32_t down = (H + static_cast<int32_t>(Step) - 1) / static_cast<int32_t>(Step);
    // Read straight from the list, the cursor left at the end where reading one by one leaves it.
    const std::vector<VerticeRecord>& list = vertices.GetVertices();
    std::size_t i = 0;
    bool dead = false;
    if (WordsPerRow == 1) {
        // A section narrower than a word, as most are: each vertex the scans found is tested here,
        // one mask per row, until one that they did not find is met; the general way goes on.
        const std::size_t emittedCount = std::min(list.size(), EmittedVertices.size());
        const auto fitsInWord = [this](const VerticeRecord& v, const Emitted& at, int32_t w, int32_t h,
                                       int32_t columns, int32_t rows) {
            // Bit 0: the paver lies left of the vertex; bit 1: above it. By type, from 1.
            constexpr std::array<uint8_t, 9> Quadrant = {0, 0, 2, 0, 2, 1, 3, 1, 3};
            const uint8_t quadrant = Quadrant[static_cast<std::size_t>(v.VerticeType)];
            int32_t firstColumn = at.Column;
            int32_t firstRow = at.Row;
            if ((quadrant & 1) != 0) {
                if (int64_t{v.X} - w < std::numeric_limits<int32_t>::min()) {
                    return false;
                }
                firstColumn -= columns;
            }
            if ((quadrant & 2) != 0) {
                if (int64_t{v.Y} - h < std::numeric_limits<int32_t>::min()) {
                    return false;
                }
                firstRow -= rows;
            }
            const int32_t endColumn = std::min(firstColumn + columns, Columns);
            const int32_t endRow = std::min(firstRow + rows, Rows);
            firstColumn = std::max(firstColumn, 0);
            firstRow = std::max(firstRow, 0);
            if (firstColumn >= endColumn || firstRow >= endRow) {
                return true;
            }
            const uint64_t mask =
                WordMask(static_cast<uint32_t>(firstColumn), static_cast<uint32_t>(endColumn - 1));
            for (int32_t r = firstRow; r < endRow; ++r) {
                if ((Occupied[static_cast<std::size_t>(r)] & mask) != 0) {
                    return false;
                }
            }
            return true;
        };
        while (!dead && i < emittedCount) {
            const VerticeRecord& v = list[i];
            const Emitted& at = EmittedVertices[i];
            if (at.X != v.X || at.Y != v.Y || v.VerticeType < 1 || v.VerticeType > 8 || at.Column < 0 ||
                at.Row < 0) {
                break;
            }
            dead =
                !fitsInWord(v, at, W, H, across, down) && (W == H || !fitsInWord(v, at, H, W, down, across));
            ++i;
        }
    }
    while (!dead && i < list.size()) {
        const VerticeRecord& v = list[i];
        const bool emitted =
            i < EmittedVertices.size() && EmittedVertices[i].X == v.X && EmittedVertices[i].Y == v.Y;
        if (emitted && v.VerticeType >= 1 && v.VerticeType <= 8 && EmittedVertices[i].Column >= 0 &&
            EmittedVertices[i].Row >= 0) {
            // The common case, worked out here: a vertex of the scans, on the lattice.
            dead = !FitsAtPoint(v, EmittedVertices[i].Column, EmittedVertices[i].Row, W, H, across, down);
            if (dead && W != H) {
                dead = !FitsAtPoint(v, EmittedVertices[i].Column, EmittedVertices[i].Row, H, W, down, across);
            }
        } else {
            const int32_t column = emitted ? EmittedVertices[i].Column : LatticeColumn(v.X);
            const int32_t row = emitted ? EmittedVertices[i].Row : LatticeRow(v.Y);
            dead = !Fits(v.X, v.Y, column, row, v.VerticeType, W, H, across, down);
            if (dead && W != H) {
                dead = !Fits(v.X, v.Y, column, row, v.VerticeType, H, W, down, across);
            }
        }
        ++i;
    }
    read = i;
    vertices.GotoAfterVertices(read);
    return dead;
}

// Fits for a vertex of type 1 to 8 at a lattice point, inline: the dead-end test asks it of every
// vertex of most steps.
bool CentreFillLattice::FitsAtPoint(const VerticeRecord& v, int32_t column, int32_t row, int16_t W, int16_t H,
                                    int32_t across, int32_t down) const
{
    // Bit 0: the paver lies left of the vertex; bit 1: above it. By type, from 1.
    constexpr std::array<uint8_t, 9> Quadrant = {0, 0, 2, 0, 2, 1, 3, 1, 3};
    const uint8_t quadrant = Quadrant[static_cast<std::size_t>(v.VerticeType)];
    const bool leftwards = (quadrant & 1) != 0;
    const bool upwards = (quadrant & 2) != 0;
    if ((leftwards && !FitsInt32(int64_t{v.X} - W)) || (upwards && !FitsInt32(int64_t{v.Y} - H))) {
        return false;
    }
    return FitsAtCell(leftwards ? column - across : column, upwards ? row - down : row, across, down);
}

// Whether a W x H paver fits at the vertex, across x down cells when the vertex is a lattice point.
bool CentreFillLattice::Fits(int64_t x, int64_t y, int32_t column, int32_t row, int32_t type, int16_t W,
                             int16_t H, int32_t across, int32_t down) const
{
    bool leftwards = false;
    bool upwards = false;
    switch (type) {
    case 1:
    case 3:
        break;
    case 2:
    case 4:
        upwards = true;
        break;
    case 5:
    case 7:
        leftwards = true;
        break;
    case 6:
    case 8:
        leftwards = true;
        upwards = true;
        break;
    default:
        return false;
    }
    const int64_t left = leftwards ? x - W : x;
    const int64_t top = upwards ? y - H : y;
    if (!FitsInt32(left) || !FitsInt32(top)) {
        return false;
    }
    if (column < 0 || row < 0) {
        return !Clash(static_cast<int32_t>(left), static_cast<int32_t>(top), W, H);
    }
    const int32_t firstColumn = leftwards ? column - across : column;
    const int32_t firstRow = upwards ? row - down : row;
    return !IsTaken(firstColumn, firstColumn + across, firstRow, firstRow + down);
}

// The pairwise scan walks every B for A's corner P and stops after the first that adds a vertex.
// Both of a scanner's tests make B cover the lattice cell diagonally beyond P, and records do not
// overlap, so that cell's owner is the only B that can pass either test.
template <std::size_t S> uint8_t CentreFillLattice::Find(const Entry& a, int32_t PW, int32_t PH) const
{
    // No cell beyond: a dummy, or a corner on the lattice's rim.
    const int32_t cell = a.DiagonalCell[S];
    if (cell < 0) {
        return 0;
    }
    constexpr CornerScan scan = CornerScans[S];
    const int32_t px = CornerScanX(scan, a.Record);
    const int32_t py = CornerScanY(scan, a.Record);
    if (!(0 < px && px < PW && 0 < py && py < PH)) {
        return 0;
    }
    const int32_t owner = Owner[static_cast<std::size_t>(cell)];
    if (owner < 0) {
        return 0;
    }
    const CentreFillPaverRecord& b = Entries[static_cast<std::size_t>(owner)].Record;
    // The scanned corner is the entry's corner of the scanner's sides.
    constexpr std::size_t corner = (scan.Right ? 1U : 0U) | (scan.Below ? 2U : 0U);
    const std::array<int32_t, 4>& counts = Corners[static_cast<std::size_t>(a.CornerSlot[corner])];
    uint8_t found = 0;
    if (LiesAcross(scan, b, px, py) && counts[static_cast<std::size_t>(scan.AcrossCorner)] == 0) {
        found |= 1;
    }
    if (StandsAgainst(scan, b, px, py) && counts[static_cast<std::size_t>(scan.AgainstCorner)] == 0) {
        found |= 2;
    }
    return found;
}

// ---- findings from row masks -------------------------------------------------------------------------

// Records do not overlap, so each of a record's edge cells and corners has its bit to itself: set
// when it comes and cleared when it goes, by the same toggle.
void CentreFillLattice::MarkEdges(const Entry& e)
{
    const auto first = static_cast<uint32_t>(e.Column[0]);
    const auto last = static_cast<uint32_t>(e.Column[1] - 1);
    const uint64_t across = WordMask(first, last);
    const uint64_t leftBit = uint64_t{1} << first;
    const uint64_t rightBit = uint64_t{1} << last;
    EdgeCells* edges = EdgeRows.data();
    edges[e.Row[0]].Top ^= across;
    edges[e.Row[1] - 1].Bottom ^= across;
    for (int32_t row = e.Row[0]; row < e.Row[1]; ++row) {
        edges[row].Left ^= leftBit;
        edges[row].Right ^= rightBit;
    }
    const uint64_t leftPoint = uint64_t{1} << e.Column[0];
    const uint64_t rightPoint = uint64_t{1} << e.Column[1];
    std::array<uint64_t, 4>& top = CornerRows[static_cast<std::size_t>(e.Row[0])];
    std::array<uint64_t, 4>& bottom = CornerRows[static_cast<std::size_t>(e.Row[1])];
    top[static_cast<std::size_t>(RecordCorner::TopLeft)] ^= leftPoint;
    top[static_cast<std::size_t>(RecordCorner::TopRight)] ^= rightPoint;
    bottom[static_cast<std::size_t>(RecordCorner::BottomLeft)] ^= leftPoint;
    bottom[static_cast<std::size_t>(RecordCorner::BottomRight)] ^= rightPoint;
    const uint64_t topPoint = uint64_t{1} << e.Row[0];
    const uint64_t bottomPoint = uint64_t{1} << e.Row[1];
    std::array<uint64_t, 4>& left = CornerColumns[static_cast<std::size_t>(e.Column[0])];
    std::array<uint64_t, 4>& right = CornerColumns[static_cast<std::size_t>(e.Column[1])];
    left[static_cast<std::size_t>(RecordCorner::TopLeft)] ^= topPoint;
    right[static_cast<std::size_t>(RecordCorner::TopRight)] ^= topPoint;
    left[static_cast<std::size_t>(RecordCorner::BottomLeft)] ^= bottomPoint;
    right[static_cast<std::size_t>(RecordCorner::BottomRight)] ^= bottomPoint;
}

// The lattice points strictly inside the patch, where alone the scanners look.
void CentreFillLattice::FindInside(int32_t PW, int32_t PH)
{
    InsideColumns = 0;
    for (int32_t column = 0; column <= Columns; ++column) {
        const int64_t x = OriginX + int64_t{column} * Step;
        if (0 < x && x < PW) {
            InsideColumns |= uint64_t{1} << column;
        }
    }
    InsideTop = Rows + 1;
    InsideBottom = -1;
    for (int32_t row = 0; row <= Rows; ++row) {
        const int64_t y = OriginY + int64_t{row} * Step;
        if (0 < y && y < PH) {
            InsideTop = std::min(InsideTop, row);
            InsideBottom = row;
        }
    }
}

// Makes the vertex masks of the rows of points from firstRow to lastRow again and the findings that
// changed. A vertex of a scanner is at the scanned corner P of a record A: the record owning the cell
// beyond P (up and right of P for the top-right scanner) has that cell in its edge row when it lies
// across A's edge line, and in its edge column when it stands against A's side; and no record may
// have the corner a paver in the open quadrant would have at P.
// With a record, the rows are those of the record that came or went: between its top and bottom rows
// only the cells of its sides changed, and with them only the against vertices of a record with a
// corner at the foot of either side.
void CentreFillLattice::FindInRows(int32_t firstRow, int32_t lastRow, const Entry* record)
{
    constexpr auto TL = static_cast<std::size_t>(RecordCorner::TopLeft);
    constexpr auto TR = static_cast<std::size_t>(RecordCorner::TopRight);
    constexpr auto BL = static_cast<std::size_t>(RecordCorner::BottomLeft);
    constexpr auto BR = static_cast<std::size_t>(RecordCorner::BottomRight);
    firstRow = std::max(firstRow, InsideTop);
    lastRow = std::min(lastRow, InsideBottom);
    if (firstRow > lastRow) {
        return;
    }
    // The rows to look at, one bit each.
    uint64_t rowsToFind = WordMask(static_cast<uint32_t>(firstRow), static_cast<uint32_t>(lastRow));
    if (record != nullptr) {
        const std::array<uint64_t, 4>& left = CornerColumns[static_cast<std::size_t>(record->Column[0])];
        const std::array<uint64_t, 4>& right = CornerColumns[static_cast<std::size_t>(record->Column[1])];
        const uint64_t ends = (uint64_t{1} << record->Row[0]) | (uint64_t{1} << record->Row[1]);
        rowsToFind &= ends | left[TR] | left[BR] | right[TL] | right[BL];
    }
    // Read once into locals: the stores below could otherwise be taken to change them.
    const uint64_t inside = InsideColumns;
    const int32_t rows = Rows;
    const EdgeCells* edges = EdgeRows.data();
    const std::array<uint64_t, 4>* cornerRows = CornerRows.data();
    std::array<uint64_t, 8>* vertexRows = VertexRows.data();
    uint64_t* vertexRowsAny = VertexRowsAny.data();
    uint64_t rowsWithVertices = RowsWithVertices;
    for (; rowsToFind != 0; rowsToFind &= rowsToFind - 1) {
        const int32_t row = std::countr_zero(rowsToFind);
        const std::array<uint64_t, 4> corners = cornerRows[row];
        // Cell c of a row lies right of point c, so the cells left of the points are shifted up one.
        const EdgeCells above = row > 0 ? edges[row - 1] : EdgeCells{};
        const EdgeCells below = row < rows ? edges[row] : EdgeCells{};
        std::array<uint64_t, 8>& was = vertexRows[row];
        // By type, from 1, as CornerScans gives each scanner its across and against types.
        std::array<uint64_t, 8> now{};
        FindVertexMasks(corners, above, below, inside, now);
        const std::array<uint64_t, 4> changed = {
            (now[0] ^ was[0]) | (now[7] ^ was[7]), (now[1] ^ was[1]) | (now[6] ^ was[6]),
            (now[5] ^ was[5]) | (now[2] ^ was[2]), (now[4] ^ was[4]) | (now[3] ^ was[3])};
        if ((changed[0] | changed[1] | changed[2] | changed[3]) == 0) {
            continue;
        }
        if (LoggingRows) {
            RowUndo.push_back(RowUndoItem{row, was, vertexRowsAny[row]});
        }
        was = now;
        vertexRowsAny[row] = now[0] | now[1] | now[2] | now[3] | now[4] | now[5] | now[6] | now[7];
        const uint64_t rowBit = uint64_t{1} << row;
        rowsWithVertices =
            vertexRowsAny[row] != 0 ? (rowsWithVertices | rowBit) : (rowsWithVertices & ~rowBit);
        FindChanged<0>(row, changed[0], now);
        FindChanged<1>(row, changed[1], now);
        FindChanged<2>(row, changed[2], now);
        FindChanged<3>(row, changed[3], now);
    }
    RowsWithVertices = rowsWithVertices;
}

// The findings of the records whose scanned corner lies where the scanner's vertices changed.
template <std::size_t S>
void CentreFillLattice::FindChanged(int32_t row, uint64_t changed, const std::array<uint64_t, 8>& now)
{
    constexpr CornerScan scan = CornerScans[S];
    const uint64_t across = now[static_cast<std::size_t>(scan.AcrossType - 1)];
    const uint64_t against = now[static_cast<std::size_t>(scan.AgainstType - 1)];
    for (uint64_t bits = changed; bits != 0; bits &= bits - 1) {
        const int32_t column = std::countr_zero(bits);
        // A is the record with the scanned corner at the point: it owns the cell on the corner's
        // inner side. Gone, it has found nothing since it was taken back.
        const int32_t ownerColumn = scan.Right ? column - 1 : column;
        const int32_t ownerRow = scan.Below ? row - 1 : row;
        if (ownerColumn < 0 || ownerRow < 0 || ownerColumn >= Columns || ownerRow >= Rows) {
            continue;
        }
        const int32_t owner = Owner[static_cast<std::size_t>(ownerRow) * static_cast<std::size_t>(Columns) +
                                    static_cast<std::size_t>(ownerColumn)];
        if (owner >= 0) {
            // The entry being added had found nothing before.
            if (LoggingRows && static_cast<std::size_t>(owner) + 1 != Entries.size()) {
                Undo.push_back(UndoItem{owner, static_cast<uint8_t>(1U << S),
                                        Entries[static_cast<std::size_t>(owner)].Found});
            }
            SetFound(owner, S,
                     static_cast<uint8_t>(((across >> column) & 1) | (((against >> column) & 1) << 1)));
        }
    }
}

// ---- the search's step without a vertex list ----------------------------------------------------------

int32_t CentreFillLattice::CountVertices(int32_t PW, int32_t PH)
{
    if (PW != FoundForWidth || PH != FoundForHeight || !ToRefresh.empty()) {
        Refresh(PW, PH);
    }
    return VertexCount();
}

void CentreFillLattice::EmitAll(ClassVertice& vertices)
{
    EmittedVertices.clear();
    Emit<0>(vertices);
    Emit<1>(vertices);
    Emit<2>(vertices);
    Emit<3>(vertices);
}

// Whether the block of cells from (firstColumn, firstRow), across x down of them and clipped to the
// lattice, is free.
bool CentreFillLattice::FitsAtCell(int32_t firstColumn, int32_t firstRow, int32_t across, int32_t down) const
{
    if (WordsPerRow == 1) {
        return IsBlockFree(Occupied.data(), Columns, Rows, firstColumn, firstColumn + across, firstRow,
                           firstRow + down);
    }
    return !IsTaken(firstColumn, firstColumn + across, firstRow, firstRow + down);
}

// Reads one scanner's vertices on from `read`, as FindDeadEnd reads the list; true at the first that
// takes the dead-end size in neither orientation, with `read` just past it. When `added` was added to
// a list none of whose vertices was a dead end, a vertex whose finding was not made again since and
// whose reach misses the added record is as it was: it is not tested.
template <std::size_t S>
bool CentreFillLattice::ReadToDeadVertex(int16_t W, int16_t H, int32_t across, int32_t down,
                                         const Entry* added, std::size_t& read) const
{
    constexpr CornerScan scan = CornerScans[S];
    // Bit 0: the paver lies left of the vertex; bit 1: above it. By type, from 1.
    constexpr std::array<uint8_t, 9> Quadrant = {0, 0, 2, 0, 2, 1, 3, 1, 3};
    const int32_t reach = std::max(across, down);
    // With nothing added, every vertex is tested: a box no vertex's reach can miss.
    const int32_t addedLeft = added != nullptr ? added->Column[0] : std::numeric_limits<int32_t>::min() / 2;
    const int32_t addedRight = added != nullptr ? added->Column[1] : std::numeric_limits<int32_t>::max() / 2;
    const int32_t addedTop = added != nullptr ? added->Row[0] : std::numeric_limits<int32_t>::min() / 2;
    const int32_t addedBottom = added != nullptr ? added->Row[1] : std::numeric_limits<int32_t>::max() / 2;
    const auto isDead = [&](const Entry& e, int32_t column, int32_t row, int32_t type, uint8_t quadrant) {
        if (FarFromRim) {
            const auto fits = [&](int32_t a, int32_t d) {
                return FitsAtCell((quadrant & 1) != 0 ? column - a : column,
                                  (quadrant & 2) != 0 ? row - d : row, a, d);
            };
            return !fits(across, down) && (W == H || !fits(down, across));
        }
        const VerticeRecord v{CornerScanX(scan, e.Record), CornerScanY(scan, e.Record), type};
        return !FitsAtPoint(v, column, row, W, H, across, down) &&
               (W == H || !FitsAtPoint(v, column, row, H, W, down, across));
    };
    // Whether the reach of a vertex opening into the quadrant meets the added record.
    const auto meets = [&](int32_t column, int32_t row, uint8_t quadrant) {
        const int32_t left = (quadrant & 1) != 0 ? column - reach : column;
        const int32_t top = (quadrant & 2) != 0 ? row - reach : row;
        return (left < addedRight) & (left + reach > addedLeft) & (top < addedBottom) &
               (top + reach > addedTop);
    };
    constexpr uint8_t acrossQuadrant = Quadrant[scan.AcrossType];
    constexpr uint8_t againstQuadrant = Quadrant[scan.AgainstType];
    const std::vector<uint64_t>& finders = Finders[S];
    for (std::size_t w = 0; w < finders.size(); ++w) {
        for (uint64_t bits = finders[w]; bits != 0; bits &= bits - 1) {
            const Entry& e = Entries[w * WordBits + static_cast<std::size_t>(std::countr_zero(bits))];
            const int32_t column = e.Column[scan.Right ? 1 : 0];
            const int32_t row = e.Row[scan.Below ? 1 : 0];
            const uint8_t found = e.Found[S];
            const bool fresh = e.RefreshedIn == Version;
            if ((found & 1) != 0) {
                ++read;
                if ((fresh | meets(column, row, acrossQuadrant)) &&
                    isDead(e, column, row, scan.AcrossType, acrossQuadrant)) {
                    return true;
                }
            }
            if ((found & 2) != 0) {
                ++read;
                if ((fresh | meets(column, row, againstQuadrant)) &&
                    isDead(e, column, row, scan.AgainstType, againstQuadrant)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Worked out once per size and lattice: every step asks.
void CentreFillLattice::ReadyForDeadEnds(int16_t W, int16_t H, int32_t& across, int32_t& down)
{
    DeadEndCells& cells = DeadEndCellsFor;
    if (cells.Width != W || cells.Height != H || cells.Step != Step || cells.OriginX != OriginX ||
        cells.OriginY != OriginY) {
        cells.Width = W;
        cells.Height = H;
        cells.Step = Step;
        cells.OriginX = OriginX;
        cells.OriginY = OriginY;
        cells.Across = (W + static_cast<int32_t>(Step) - 1) / static_cast<int32_t>(Step);
        cells.Down = (H + static_cast<int32_t>(Step) - 1) / static_cast<int32_t>(Step);
        // Every vertex lies at or right of and below the origin, and a size is under 2^15.
        constexpr int64_t Reach = int64_t{1} << 15;
        cells.FarFromRim = OriginX - Reach >= std::numeric_limits<int32_t>::min() &&
                           OriginY - Reach >= std::numeric_limits<int32_t>::min();
    }
    across = cells.Across;
    down = cells.Down;
    FarFromRim = cells.FarFromRim;
}

bool CentreFillLattice::AnyDeadVertex(int16_t W, int16_t H)
{
    for (const LatticeDeadEndAnswer& answer : LatticeDeadEndAnswers) {
        if (answer.Version == Version && answer.PatchWidth == FoundForWidth &&
            answer.PatchHeight == FoundForHeight && answer.Width == W && answer.Height == H) {
            return answer.Dead;
        }
    }
    int32_t across = 0;
    int32_t down = 0;
    ReadyForDeadEnds(W, H, across, down);
    const Entry* added = AddedToLiveList(W, H);
    bool dead = false;
    if (OnRows && FarFromRim) {
        dead = AnyDeadVertexOnRows(added, W, H, across, down);
    } else {
        std::size_t position = 0;
        dead = ReadToDeadVertex<0>(W, H, across, down, added, position) ||
               ReadToDeadVertex<1>(W, H, across, down, added, position) ||
               ReadToDeadVertex<2>(W, H, across, down, added, position) ||
               ReadToDeadVertex<3>(W, H, across, down, added, position);
    }
    LatticeDeadEndAnswer& answer = LatticeDeadEndAnswers[NextLatticeDeadEndAnswer];
    NextLatticeDeadEndAnswer = (NextLatticeDeadEndAnswer + 1) % LatticeDeadEndAnswers.size();
    answer = LatticeDeadEndAnswer{Version, FoundForWidth, FoundForHeight, W, H, dead};
    return dead;
}

std::size_t CentreFillLattice::DeadEndRead(int16_t W, int16_t H)
{
    int32_t across = 0;
    int32_t down = 0;
    ReadyForDeadEnds(W, H, across, down);
    std::size_t position = 0;
    if (ReadToDeadVertex<0>(W, H, across, down, nullptr, position) ||
        ReadToDeadVertex<1>(W, H, across, down, nullptr, position) ||
        ReadToDeadVertex<2>(W, H, across, down, nullptr, position)) {
        return position;
    }
    ReadToDeadVertex<3>(W, H, across, down, nullptr, position);
    return position;
}

int32_t CentreFillLattice::VertexCount() const
{
    int64_t count = 0;
    for (int32_t n : VertexCounts) {
        count += n;
    }
    return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

// On the row masks the vertices are read by where they lie. With a record added to a list with no dead
// end, the vertices that can have become dead ends are those found anew and those whose reach, on the
// side their type opens to, meets the record.
bool CentreFillLattice::AnyDeadVertexOnRows(const Entry* added, int16_t W, int16_t H, int32_t across,
                                            int32_t down) const
{
    const VerticesToTest test = added != nullptr
                                    ? VerticesToTest::Near(added->Column[0], added->Column[1], added->Row[0],
                                                           added->Row[1], std::max(across, down))
                                    : VerticesToTest::All();
    const uint64_t anyColumn = test.AnyColumn();
    uint64_t rowsToLook = RowsWithVertices & test.Rows() & ClippedWordMask(InsideTop, InsideBottom);
    for (; rowsToLook != 0; rowsToLook &= rowsToLook - 1) {
        const int32_t row = std::countr_zero(rowsToLook);
        if ((VertexRowsAny[static_cast<std::size_t>(row)] & anyColumn) == 0) {
            continue;
        }
        const std::array<uint64_t, 4> looked = test.InRow(VertexRows[static_cast<std::size_t>(row)], row);
        if ((looked[0] | looked[1] | looked[2] | looked[3]) == 0) {
            continue;
        }
        for (uint32_t quadrant = 0; quadrant < 4; ++quadrant) {
            for (uint64_t bits = looked[quadrant]; bits != 0; bits &= bits - 1) {
                if (IsDeadAtPoint(Occupied.data(), Columns, Rows, std::countr_zero(bits), row, quadrant,
                                  across, down, W == H)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The last entry, when the lattice is the one before it was added with a record more, and the list
// of that one held no dead end for this size and patch. Only the cells of the added record are newly
// taken, so only a vertex found anew or reaching it can have become one.
const CentreFillLattice::Entry* CentreFillLattice::AddedToLiveList(int16_t W, int16_t H) const
{
    if (Entries.empty() || !ToRefresh.empty()) {
        return nullptr;
    }
    const Entry& last = Entries.back();
    if (IsDummy(last.Record)) {
        return nullptr;
    }
    for (const LatticeDeadEndAnswer& answer : LatticeDeadEndAnswers) {
        if (answer.Version == last.VersionBefore && !answer.Dead && answer.PatchWidth == FoundForWidth &&
            answer.PatchHeight == FoundForHeight && answer.Width == W && answer.Height == H) {
            return &last;
        }
    }
    return nullptr;
}

VerticeRecord CentreFillLattice::VertexAt(int32_t index) const
{
    for (std::size_t s = 0; s < Finders.size(); ++s) {
        if (index >= VertexCounts[s]) {
            index -= VertexCounts[s];
            continue;
        }
        const CornerScan& scan = CornerScans[s];
        for (std::size_t w = 0; w < Finders[s].size(); ++w) {
            for (uint64_t bits = Finders[s][w]; bits != 0; bits &= bits - 1) {
                const Entry& e = Entries[w * WordBits + static_cast<std::size_t>(std::countr_zero(bits))];
                const uint8_t found = e.Found[s];
                const int32_t here = (found & 1) + (found >> 1);
                if (index < here) {
                    // The across vertex comes first where the entry finds both.
                    const bool across = (found & 1) != 0 && index == 0;
                    return VerticeRecord{CornerScanX(scan, e.Record), CornerScanY(scan, e.Record),
                                         across ? scan.AcrossType : scan.AgainstType};
                }
                index -= here;
            }
        }
    }
    return VerticeRecord{};
}
