#pragma once

#include "layout/CentreFillRecord.h"
#include "layout/ClassVertice.h"
#include "layout/StepDivider.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A corner of a record: top-left (X, Y), top-right (X + Width, Y), bottom-left (X, Y + Height),
// bottom-right (X + Width, Y + Height).
enum class RecordCorner
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

int32_t CornerX(const CentreFillPaverRecord& r, RecordCorner corner);
int32_t CornerY(const CentreFillPaverRecord& r, RecordCorner corner);

// A row of lattice cells, one bit per cell: the cells in the top (bottom) row or the left (right)
// column of their record.
struct EdgeCells
{
    uint64_t Top = 0;
    uint64_t Bottom = 0;
    uint64_t Left = 0;
    uint64_t Right = 0;
};

// The vertices along a row of lattice points, per vertex type from 1 (v[type - 1]), one bit per point:
// `corners` per RecordCorner, the records' corners at the points; `above` and `below`, the edge cells of
// the rows of cells either side (cell c lies right of point c); `inside`, the points strictly inside the
// patch. A vertex of a scanner is at a record's scanned corner whose cell beyond is another record's
// edge cell in the scanner's way (its edge row when it lies across the first record's edge line, its
// edge column when it stands against its side), with no record's corner of the open quadrant's kind
// at the point.
inline void FindVertexMasks(const std::array<uint64_t, 4>& corners, const EdgeCells& above,
                            const EdgeCells& below, uint64_t inside, std::array<uint64_t, 8>& v)
{
    constexpr auto TL = static_cast<std::size_t>(RecordCorner::TopLeft);
    constexpr auto TR = static_cast<std::size_t>(RecordCorner::TopRight);
    constexpr auto BL = static_cast<std::size_t>(RecordCorner::BottomLeft);
    constexpr auto BR = static_cast<std::size_t>(RecordCorner::BottomRight);
    const std::array<uint64_t, 4>& c = corners;
    v[0] = c[TR] & above.Bottom & ~c[TL] & inside;
    v[1] = c[BR] & below.Top & ~c[BL] & inside;
    v[2] = c[BL] & (below.Right << 1) & ~c[TL] & inside;
    v[3] = c[TL] & (above.Right << 1) & ~c[BL] & inside;
    v[4] = c[TL] & (above.Bottom << 1) & ~c[TR] & inside;
    v[5] = c[BL] & (below.Top << 1) & ~c[BR] & inside;
    v[6] = c[BR] & below.Left & ~c[TR] & inside;
    v[7] = c[TR] & above.Left & ~c[BR] & inside;
}

// The bits of a word from first to last, clipped to the word; none when first lies past last.
inline uint64_t ClippedWordMask(int32_t first, int32_t last)
{
    first = std::max(first, 0);
    last = std::min(last, 63);
    return first > last ? uint64_t{0} : ((~uint64_t{0} << first) & (~uint64_t{0} >> (63 - last)));
}

// The cells taken in any of `count` rows of cells from `rows` on, four rows at a time: a block is
// most often a few rows tall, and its rows were read one by one with a branch each.
inline uint64_t TakenInRows(const uint64_t* rows, int32_t count)
{
    uint64_t any = 0;
    int32_t k = 0;
    for (; k + 4 <= count; k += 4) {
        any |= rows[k] | rows[k + 1] | rows[k + 2] | rows[k + 3];
    }
    for (; k < count; ++k) {
        any |= rows[k];
    }
    return any;
}

// Whether a block of cells, columns [left, right) and rows [top, bottom), is free on a lattice of
// `columns` x `rows` cells held one word per row in `occupied`. Cells past the lattice are free.
inline bool IsBlockFree(const uint64_t* occupied, int32_t columns, int32_t rows, int32_t left, int32_t right,
                        int32_t top, int32_t bottom)
{
    left = std::max(left, 0);
    right = std::min(right, columns);
    top = std::max(top, 0);
    bottom = std::min(bottom, rows);
    if (left >= right || top >= bottom) {
        return true;
    }
    return (TakenInRows(occupied + top, bottom - top) & ClippedWordMask(left, right - 1)) == 0;
}

// Whether a paver of across x down cells fits at a lattice point in neither orientation (only the one
// when square), in the quadrant given: bit 0, left of the point; bit 1, above it.
inline bool IsDeadAtPoint(const uint64_t* occupied, int32_t columns, int32_t rows, int32_t column,
                          int32_t row, uint32_t quadrant, int32_t across, int32_t down, bool square)
{
    const auto fits = [&](int32_t a, int32_t d) {
        const int32_t left = (quadrant & 1) != 0 ? column - a : column;
        const int32_t top = (quadrant & 2) != 0 ? row - d : row;
        return IsBlockFree(occupied, columns, rows, left, left + a, top, top + d);
    };
    return !fits(across, down) && (square || !fits(down, across));
}

// The vertices a dead-end test on row masks looks at. With a record added to a list with no dead end,
// only the vertices found anew, which lie on the record's rows from its left side to its right, and
// those whose reach on the side their type opens to meets the record can have become dead ends.
struct VerticesToTest
{
    std::array<uint64_t, 2> Columns{}; // per row, the vertices opening rightwards and leftwards looked at
    uint64_t DownRows = 0;             // one bit per row: its vertices opening down the page are looked at
    uint64_t UpRows = 0;
    uint64_t RecordRows = 0; // the added record's rows, where NewColumns are looked at too
    uint64_t NewColumns = 0;

    // Every vertex.
    static VerticesToTest All();
    // Those of a record of cells [left, right) x [top, bottom) added to a list with no dead end, for a
    // dead-end size reaching `reach` cells.
    static VerticesToTest Near(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t reach);
    // The same, the ranges made by `span(first, last)`: a caller that knows the record lies within
    // one word of columns and rows can make them without ClippedWordMask's tests.
    template <class Span>
    static VerticesToTest NearBy(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t reach,
                                 Span span)
    {
        return NearBy(left, right, top, bottom, reach, span, span, span);
    }
    // The same, with a way to make each kind of range: `before` the ranges that start up to `reach`
    // before the record, `past` those that end up to `reach` past it, and `within` the record's own.
    // Within one word, each needs clipping at one end at most.
    template <class Before, class Past, class Within>
    static VerticesToTest NearBy(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t reach,
                                 Before before, Past past, Within within);
    uint64_t Rows() const { return DownRows | UpRows | RecordRows; }
    uint64_t AnyColumn() const { return Columns[0] | Columns[1] | NewColumns; }
    // Per quadrant, as IsDeadAtPoint numbers them, the vertices of a row of points (by type, from 1) to
    // test.
    std::array<uint64_t, 4> InRow(const std::array<uint64_t, 8>& vertices, int32_t row) const;
};

inline VerticesToTest VerticesToTest::All()
{
    return VerticesToTest{{~uint64_t{0}, ~uint64_t{0}}, ~uint64_t{0}, ~uint64_t{0}, 0, 0};
}

template <class Before, class Past, class Within>
VerticesToTest VerticesToTest::NearBy(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t reach,
                                      Before before, Past past, Within within)
{
    // A vertex opening rightwards reaches the record from columns left - reach + 1 to right - 1, one
    // opening leftwards from left + 1 to right + reach - 1; likewise down the page.
    return VerticesToTest{{before(left - reach + 1, right - 1), past(left + 1, right + reach - 1)},
                          before(top - reach + 1, bottom - 1),
                          past(top + 1, bottom + reach - 1),
                          within(top, bottom),
                          within(left, right)};
}

inline VerticesToTest VerticesToTest::Near(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                           int32_t reach)
{
    return NearBy(left, right, top, bottom, reach, ClippedWordMask);
}

inline std::array<uint64_t, 4> VerticesToTest::InRow(const std::array<uint64_t, 8>& v, int32_t row) const
{
    // Worked out without a branch: which rows hold a vertex to look at could not be foreseen. Two
    // types open into each quadrant, and the test is the quadrant's.
    const uint64_t onRecordRows = NewColumns & (uint64_t{0} - ((RecordRows >> row) & 1));
    const uint64_t down = uint64_t{0} - ((DownRows >> row) & 1);
    const uint64_t up = uint64_t{0} - ((UpRows >> row) & 1);
    return {(v[0] | v[2]) & ((down & Columns[0]) | onRecordRows),
            (v[4] | v[6]) & ((down & Columns[1]) | onRecordRows),
            (v[1] | v[3]) & ((up & Columns[0]) | onRecordRows),
            (v[5] | v[7]) & ((up & Columns[1]) | onRecordRows)};
}

// One of the four corner scanners as data. The scanner looks at the corner P of each record A that
// lies on the named sides, and at the neighbour B that reaches the lattice cell diagonally beyond P
// (right of P and above it for the top-right scanner). B either lies across the line of A's top or
// bottom edge and reaches past P along it, or stands against A's side and reaches past P across it;
// each finds its own vertex type, unless some record already has at P the corner a paver placed in
// that vertex's open quadrant would have.
struct CornerScan
{
    bool Right; // P is A's right corner and B's cell lies right of P
    bool Below; // P is A's bottom corner and B's cell lies below P
    int32_t AcrossType;
    RecordCorner AcrossCorner;
    int32_t AgainstType;
    RecordCorner AgainstCorner;
};

// In the order FindVertices runs them: top-right, bottom-right, bottom-left, top-left.
inline constexpr std::array<CornerScan, 4> CornerScans = {{
    {true, false, 1, RecordCorner::TopLeft, 8, RecordCorner::BottomRight},
    {true, true, 2, RecordCorner::BottomLeft, 7, RecordCorner::TopRight},
    {false, true, 6, RecordCorner::BottomRight, 3, RecordCorner::TopLeft},
    {false, false, 5, RecordCorner::TopRight, 4, RecordCorner::BottomLeft},
}};

int32_t CornerScanX(const CornerScan& scan, const CentreFillPaverRecord& a);
int32_t CornerScanY(const CornerScan& scan, const CentreFillPaverRecord& a);
// B lies across the line of A's top (or bottom) edge at P and reaches past P beyond A's side.
bool LiesAcross(const CornerScan& scan, const CentreFillPaverRecord& b, int32_t px, int32_t py);
// B stands against A's side at P and reaches past P beyond A's top (or bottom).
bool StandsAgainst(const CornerScan& scan, const CentreFillPaverRecord& b, int32_t px, int32_t py);

// The centre fill's records laid on the lattice of their common measure: which record covers each
// lattice cell, how many records have each kind of corner at each lattice point, and what each
// corner scanner finds at each record. It follows the paver list change by change, so that a step
// of the search costs what the step changed rather than the square of the list.
//
// In a section of a Run every record lies on the lattice of the highest common factor of the cell
// and paver sizes and no two records overlap. On such a lattice the one neighbour that can give a
// record a vertex is the record covering the cell diagonally beyond its corner, and a placement
// clashes exactly when it covers some occupied cell. Records that overlap, or lie on no lattice
// small enough to keep, make the index unusable until the list is replaced; the engine then walks
// the list pair by pair. Dummy frame blocks (kind 1) neither block nor form corners, so only their
// corners are counted, and only those that fall on the lattice: nothing else is ever looked up.
class CentreFillLattice
{
public:
    using PaverList = std::vector<CentreFillPaverRecord>;

    // The list changed in a way not worth following: the next Ready lays it out afresh.
    void Forget();
    // The record was appended to the list.
    void Appended(const CentreFillPaverRecord& record);
    // The list is about to become `list`, a snapshot: takes back the records past the part the two
    // share and adds the rest, which for the search is one record or none.
    void Replacing(const PaverList& list);
    // The list is about to be cut back to its first `count` records.
    void TakingBackTo(std::size_t count);
    // Whether `mark`, a copy of this index made when the list was some earlier list, holds the index
    // of the list's first `count` records; it then stands for it, however much has changed since,
    // and cutting the list back to them is starting from it.
    bool CanReturnTo(const CentreFillLattice& mark, std::size_t count) const;
    // Lays out `frame` on its own, its findings made for the patch PW x PH, numbering its changes
    // on from `follower`'s; false when it is not laid out on row masks, where starting from it is
    // not worth it.
    bool LayOutFrame(const CentreFillLattice& follower, const PaverList& frame, int32_t PW, int32_t PH);
    // The list is about to become the list `other` holds: a copy of this index made earlier, or a
    // frame laid out by LayOutFrame for this one, whose following records are then appended one by
    // one (every section of a Run starts from the same frame). With findAfterwards, the findings
    // are made again when next needed rather than record by record.
    void StartFrom(const CentreFillLattice& other, bool findAfterwards);
    // Brings the index up to date with `list`, the current paver list. False when the records
    // overlap, have no area or lie on no usable lattice: the caller must walk the list.
    bool Ready(const PaverList& list) { return Follows(list) || Prepare(list); }
    // Whether the index follows `list` now, without laying it out.
    bool Follows(const PaverList& list) const
    {
        return Status == State::Current && Entries.size() == list.size();
    }

    // The queries below hold only after Ready answered true.

    // Whether a box of positive size shares area with a record other than a dummy frame block.
    bool Clash(int32_t X, int32_t Y, int32_t W, int32_t H) const;
    // Whether some record has that corner at (x, y); none when the point is off the lattice, where
    // only an uncounted dummy corner could lie.
    std::optional<bool> HasCorner(RecordCorner corner, int32_t x, int32_t y) const;
    // Adds the scanner's vertices in list order, as the pairwise scan would find them.
    void Scan(const CornerScan& scan, int32_t PW, int32_t PH, ClassVertice& vertices);
    // The four scanners one after the other, in the order of CornerScans, into an empty list.
    void ScanAll(int32_t PW, int32_t PH, ClassVertice& vertices);
    // Whether some vertex of the list cannot take a W x H paver (nor an H x W one unless square)
    // where its type puts it; W and H positive.
    bool IsDeadEnd(ClassVertice& vertices, int16_t W, int16_t H);

    // The search's own way through a step, with no vertex list built: the list ScanAll would build is
    // counted, asked whether it holds a dead end and read at one place straight from the findings.
    int32_t CountVertices(int32_t PW, int32_t PH);
    // As IsDeadEnd on the list ScanAll would build.
    bool AnyDeadVertex(int16_t W, int16_t H);
    // Where IsDeadEnd's reading of that list would stop.
    std::size_t DeadEndRead(int16_t W, int16_t H);
    // The vertices of that list.
    int32_t VertexCount() const;
    // The vertex at a place of that list, from 0; the list must be as CountVertices last found it.
    VerticeRecord VertexAt(int32_t index) const;
    // Builds that list, as ScanAll would, into an empty list.
    void EmitAll(ClassVertice& vertices);

private:
    enum class State
    {
        Stale,   // not following the list: lay it out afresh when next needed
        Current, // follows the list record by record
        Unusable // the list as it stands cannot be laid on a lattice
    };

    // A record as the index holds it: its lattice edges (-1 where a dummy's edge is off the
    // lattice) and what each scanner found at it, bit 0 the across vertex and bit 1 the against one.
    struct Entry
    {
        CentreFillPaverRecord Record;
        std::array<int32_t, 2> Column{}; // left, right
        std::array<int32_t, 2> Row{};    // top, bottom
        std::array<uint8_t, 4> Found{};
        std::array<int32_t, 4> CornerSlot{};   // per RecordCorner: its lattice point, or -1
        std::array<int32_t, 4> DiagonalCell{}; // per scanner: the cell beyond its corner, or -1
        uint8_t StaleScans = 0;                // one bit per scanner whose finding must be made again
        // Where this entry's part of Undo starts, or -1 when taking it back must mark its
        // neighbours to be scanned again.
        int32_t UndoFrom = -1;
        uint64_t VersionBefore = 0; // the lattice's Version before the entry was added
        uint64_t RefreshedIn = 0;   // the Version its findings were last made in
        // On row masks: where this entry's part of RowUndo starts, or -1 when taking it back must
        // find again; and the rows holding vertices before it came.
        int32_t RowUndoFrom = -1;
        uint64_t RowsWithVerticesBefore = 0;
    };

    // A dead-end answer for one lattice and vertex list. A take-back brings the search to the very
    // lattice and list it asked about two steps before, so the last two answers are kept.
    struct DeadEndAnswer
    {
        uint64_t Version = 0; // 0: none
        int16_t Width = 0;
        int16_t Height = 0;
        bool Dead = false;
        std::size_t Read = 0; // the vertices read before the answer was known
        std::vector<VerticeRecord> Vertices;
    };

    // A neighbour's findings as they stood before an entry was added, for the scanners the adding
    // made stale. Taking the entry back restores the lattice exactly as it was, so it restores these
    // findings too, without scanning again.
    struct UndoItem
    {
        int32_t Owner;
        uint8_t Scans;
        std::array<uint8_t, 4> Found;
    };

    // A vertex the index added to the list, with its lattice point.
    struct Emitted
    {
        int32_t X;
        int32_t Y;
        int32_t Column;
        int32_t Row;
    };

    // A closed box of lattice points: a record's, or a single corner's.
    struct PointBox
    {
        int32_t Left;
        int32_t Top;
        int32_t Right;
        int32_t Bottom;
    };

    bool Prepare(const PaverList& list);
    bool LayOut(const PaverList& list);
    bool Add(const CentreFillPaverRecord& record);
    void RemoveLast();
    int32_t LatticeLine(int64_t offset, int32_t most) const;
    int32_t LatticeColumn(int64_t x) const;
    int32_t LatticeRow(int64_t y) const;
    std::size_t PointSlot(int32_t column, int32_t row) const;
    void Occupy(const Entry& e, int32_t owner);
    int32_t NextTaken(int32_t row, int32_t column, int32_t lastColumn) const;
    bool IsCellTaken(int32_t column, int32_t row) const;
    void SetFound(int32_t index, std::size_t scan, uint8_t found);
    void RestoreFound(const UndoItem& item);
    void CountCorners(const Entry& e, int32_t by);
    void MarkNeighbours(const Entry& e);
    void MarkAround(int32_t column, int32_t row);
    int32_t MarkOwner(int32_t column, int32_t row, const PointBox& touched);
    void Refresh(int32_t PW, int32_t PH);
    template <std::size_t S> uint8_t Find(const Entry& a, int32_t PW, int32_t PH) const;
    template <std::size_t S> void Emit(ClassVertice& vertices);
    void Place(Entry& e) const;
    bool IsTaken(int32_t firstColumn, int32_t endColumn, int32_t firstRow, int32_t endRow) const;
    uint64_t* RowWords(int32_t row);
    const uint64_t* RowWords(int32_t row) const;
    bool FindDeadEnd(ClassVertice& vertices, int16_t W, int16_t H, std::size_t& read) const;
    bool Fits(int64_t x, int64_t y, int32_t column, int32_t row, int32_t type, int16_t W, int16_t H,
              int32_t across, int32_t down) const;
    bool FitsAtPoint(const VerticeRecord& v, int32_t column, int32_t row, int16_t W, int16_t H,
                     int32_t across, int32_t down) const;
    bool FitsAtCell(int32_t firstColumn, int32_t firstRow, int32_t across, int32_t down) const;
    void MarkEdges(const Entry& e);
    void FindInRows(int32_t firstRow, int32_t lastRow, const Entry* record);
    template <std::size_t S>
    void FindChanged(int32_t row, uint64_t changed, const std::array<uint64_t, 8>& now);
    void FindInside(int32_t PW, int32_t PH);
    template <std::size_t S>
    bool ReadToDeadVertex(int16_t W, int16_t H, int32_t across, int32_t down, const Entry* added,
                          std::size_t& read) const;
    const Entry* AddedToLiveList(int16_t W, int16_t H) const;
    bool AnyDeadVertexOnRows(const Entry* added, int16_t W, int16_t H, int32_t across, int32_t down) const;
    void ReadyForDeadEnds(int16_t W, int16_t H, int32_t& across, int32_t& down);

    State Status = State::Stale;
    int64_t OriginX = 0;
    int64_t OriginY = 0;
    int64_t Step = 1;
    StepDivider Divider;
    int32_t Columns = 0; // cells across
    int32_t Rows = 0;    // cells down
    int32_t WordsPerRow = 0;
    std::vector<int32_t> Owner;                  // per cell: the index of the record covering it, or -1
    std::vector<uint64_t> Occupied;              // per cell, one bit, row by row
    std::vector<std::array<int32_t, 4>> Corners; // per lattice point, per RecordCorner: a count
    std::vector<Entry> Entries;                  // the paver list, record for record
    std::vector<int32_t> ToRefresh;              // entries whose findings may have changed
    std::vector<UndoItem> Undo;                  // per entry, from its UndoFrom, in entry order
    bool Logging = false;                        // MarkOwner writes what it marks to Undo
    // Names the occupied cells and the lattice they lie on: a fresh number for every change,
    // and the old one back when a record is taken back.
    uint64_t Version = 0;
    uint64_t LastVersion = 0;
    std::array<DeadEndAnswer, 2> DeadEndAnswers;
    std::size_t NextDeadEndAnswer = 0;
    // Per scanner, one bit per entry finding a vertex: read in bit order, they are in list order.
    std::array<std::vector<uint64_t>, 4> Finders;
    std::array<int32_t, 4> VertexCounts{}; // per scanner, the vertices its findings make
    // AnyDeadVertex's last answers. The findings are those of one lattice (Version) and patch, so
    // those name the list; a take-back brings back the lattice of two steps before.
    struct LatticeDeadEndAnswer
    {
        uint64_t Version = 0; // 0: none
        int32_t PatchWidth = 0;
        int32_t PatchHeight = 0;
        int16_t Width = 0;
        int16_t Height = 0;
        bool Dead = false;
    };
    std::array<LatticeDeadEndAnswer, 2> LatticeDeadEndAnswers;
    std::size_t NextLatticeDeadEndAnswer = 0;
    // The last block of cells Clash found free, and on which lattice (Version).
    struct FreeBox
    {
        uint64_t Version = 0;
        int32_t FirstColumn = 0;
        int32_t EndColumn = 0;
        int32_t FirstRow = 0;
        int32_t EndRow = 0;

        bool operator==(const FreeBox&) const = default;
    };
    mutable FreeBox LastFreeBox;
    // No vertex lies so close to the 32-bit rim that placing a paver there could pass it.
    bool FarFromRim = false;
    // The dead-end size in cells, for a size and lattice.
    struct DeadEndCells
    {
        int16_t Width = 0;
        int16_t Height = 0;
        int64_t Step = 0; // 0: none worked out
        int64_t OriginX = 0;
        int64_t OriginY = 0;
        int32_t Across = 0;
        int32_t Down = 0;
        bool FarFromRim = false;
    };
    DeadEndCells DeadEndCellsFor;

    // Where the lattice's points fit a word across and down and it holds no dummy block, as a Run's
    // sections do, the findings are made from row masks instead: a vertex is a corner of one record whose
    // cell beyond is the edge cell of another in the scanner's way, with no record's corner of the quadrant's
    // kind at it. Adding or taking back a record makes the masks of its rows again and changes just the
    // findings that differ, with nothing to mark, log or restore.
    bool OnRows = false;
    // Per lattice row.
    std::vector<EdgeCells> EdgeRows;
    // Per row of lattice points, one bit per point: per RecordCorner, a record's corner there.
    std::vector<std::array<uint64_t, 4>> CornerRows;
    // Per row of lattice points, per vertex type (from 1), the vertices the findings make there.
    std::vector<std::array<uint64_t, 8>> VertexRows;
    std::vector<uint64_t> VertexRowsAny; // per row of points, the vertices of any type
    // A row of vertex masks as it was before an entry was added. Its findings go to Undo.
    struct RowUndoItem
    {
        int32_t Row;
        std::array<uint64_t, 8> Vertices;
        uint64_t Any;
    };
    std::vector<RowUndoItem> RowUndo;
    bool LoggingRows = false;      // FindInRows writes what it changes to RowUndo and Undo
    uint64_t RowsWithVertices = 0; // one bit per row of points with a vertex in it
    // Per column of lattice points, one bit per point: per RecordCorner, a record's corner there.
    std::vector<std::array<uint64_t, 4>> CornerColumns;

    uint64_t InsideColumns = 0; // the points strictly inside the patch across, and down:
    int32_t InsideTop = 0;
    int32_t InsideBottom = -1;
    std::vector<Emitted> EmittedVertices; // the list as the scans last built it
    int32_t FoundForWidth = -1;           // the patch the findings were made for
    int32_t FoundForHeight = -1;
};
