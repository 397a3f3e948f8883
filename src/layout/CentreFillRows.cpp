#include "layout/CentreFillRows.h"

#include "common/Processor.h"
#include "layout/CentreFillLattice.h"
#include "model/PaverRecord.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

#if TESSALY_X86_64
#include <immintrin.h>
#endif

namespace {

constexpr int32_t WordBits = 64;

constexpr auto TL = static_cast<std::size_t>(RecordCorner::TopLeft);
constexpr auto TR = static_cast<std::size_t>(RecordCorner::TopRight);
constexpr auto BL = static_cast<std::size_t>(RecordCorner::BottomLeft);
constexpr auto BR = static_cast<std::size_t>(RecordCorner::BottomRight);

// The corner each scanner looks at, as the scanners run.
constexpr std::array<std::size_t, 4> ScannedCorner = {TR, BR, BL, TL};

// Of words read as one run of bits, word 0 lowest, the word holding the nth set bit (from 0) and the
// bit's place among that word's set bits; n is less than the bits set. Every word is counted and the
// one holding the bit picked without a branch: a loop that stopped at it ended at a place drawn at
// random, which could not be foreseen. Past that word n falls below zero, and no later word is taken.
[[gnu::always_inline]] inline std::pair<std::size_t, int32_t> WordOfNthBit(const uint64_t* words,
                                                                           std::size_t count, int32_t n)
{
    std::size_t found = count - 1;
    int32_t within = n;
    for (std::size_t w = 0; w < count; ++w) {
        const int32_t here = std::popcount(words[w]);
        const bool inHere = static_cast<uint32_t>(n) < static_cast<uint32_t>(here);
        found = inHere ? w : found;
        within = inHere ? n : within;
        n -= here;
    }
    return {found, within};
}

// The place of the nth set bit (from 0) among words read as one run of bits, word 0 lowest; n is less
// than the bits set.
std::size_t NthBitPlain(const uint64_t* words, std::size_t count, int32_t n)
{
    const auto [w, within] = WordOfNthBit(words, count, n);
    uint64_t bits = words[w];
    for (int32_t k = within; k > 0; --k) {
        bits &= bits - 1;
    }
    return w * WordBits + static_cast<std::size_t>(std::countr_zero(bits));
}

#if TESSALY_X86_64
// With the processor's own population count and bit deposit: the plain way counts a word's bits with
// a dozen instructions and clears them one by one.
__attribute__((target("popcnt,bmi,bmi2"))) std::size_t NthBitDeposited(const uint64_t* words,
                                                                       std::size_t count, int32_t n)
{
    const auto [w, within] = WordOfNthBit(words, count, n);
    return w * WordBits +
           static_cast<std::size_t>(std::countr_zero(_pdep_u64(uint64_t{1} << within, words[w])));
}
#endif

std::size_t NthBit(const std::vector<uint64_t>& words, int32_t n)
{
#if TESSALY_X86_64
    static const bool deposit = common::HasBitInstructions();
    if (deposit) {
        return NthBitDeposited(words.data(), words.size(), n);
    }
#endif
    return NthBitPlain(words.data(), words.size(), n);
}

uint64_t AnyOf(const std::array<uint64_t, 8>& v)
{
    return v[0] | v[1] | v[2] | v[3] | v[4] | v[5] | v[6] | v[7];
}

// Per vertex type, from 1: the scanner that finds it, and whether it is the scanner's against type.
constexpr std::array<std::size_t, 9> ScannerOfType = {0, 0, 1, 2, 3, 3, 2, 1, 0};
constexpr std::array<uint32_t, 9> IsAgainstType = {0, 0, 0, 1, 1, 0, 0, 1, 1};

// Bit 0: a paver at a vertex of the type lies left of it; bit 1: above it. By type, from 1.
constexpr std::array<uint32_t, 9> Quadrant = {0, 0, 2, 0, 2, 1, 3, 1, 3};

// The lowest n bits of a word, n from 0 to 63.
uint64_t LowBits(int32_t n)
{
    return (uint64_t{1} << n) - 1;
}

// Bits first to last of a word, for last from 0 and first up to 63, either end past the word clipped
// to it. A record's box lies within the lattice, so its ranges and its reach meet these bounds and
// need no branch, where ClippedWordMask takes any range.
uint64_t SpanMask(int32_t first, int32_t last)
{
    return (~uint64_t{0} >> (63 - std::min(last, 63))) & ~LowBits(std::max(first, 0));
}

// Whether the cells of a row of cells `taken` from column left to left + across - 1 are free, those
// past the lattice's sides being free; across is at most 63.
bool ColumnsFree(uint64_t taken, int32_t left, int32_t across)
{
    return ((taken >> std::max(left, 0)) & (LowBits(across) >> std::max(-left, 0))) == 0;
}

// Rows of points are at most 64, so a point's slot in a per-point table is row * 64 + column.
std::size_t PointSlot(int32_t column, int32_t row)
{
    return static_cast<std::size_t>(row) * WordBits + static_cast<std::size_t>(column);
}

} // namespace

bool CentreFillRows::LayOut(const PaverList& frame, const std::vector<std::pair<int16_t, int16_t>>& sizes,
                            int32_t PW, int32_t PH, std::pair<int16_t, int16_t> deadEnd)
{
    Records.clear();
    Now = Masks{};
    ++Toggles;
    Uncounted = false;
    PendingRows = 0;
    if (frame.empty() || deadEnd.first <= 0 || deadEnd.second <= 0) {
        return false;
    }
    int64_t left = frame.front().X;
    int64_t top = frame.front().Y;
    int64_t right = left;
    int64_t bottom = top;
    for (const CentreFillPaverRecord& r : frame) {
        if (r.PerimState == PaverKindDummyPerimeter || r.Width <= 0 || r.Height <= 0) {
            return false;
        }
        left = std::min<int64_t>(left, r.X);
        top = std::min<int64_t>(top, r.Y);
        right = std::max<int64_t>(right, int64_t{r.X} + r.Width);
        bottom = std::max<int64_t>(bottom, int64_t{r.Y} + r.Height);
    }
    int64_t step = 0;
    for (const CentreFillPaverRecord& r : frame) {
        step = std::gcd(step, std::gcd(int64_t{r.X} - left, int64_t{r.Y} - top));
        step = std::gcd(step, std::gcd(int64_t{r.Width}, int64_t{r.Height}));
    }
    // A paver is placed at a point of the lattice and must end on one.
    for (const auto& [width, height] : sizes) {
        if (width > 0 && height > 0) {
            step = std::gcd(step, std::gcd(int64_t{width}, int64_t{height}));
        }
    }
    const int64_t columns = (right - left) / step;
    const int64_t rows = (bottom - top) / step;
    // A placement reaches at most a 16-bit size beyond a point of the lattice: none may pass the
    // 32-bit rim, which the other way refuses.
    constexpr int64_t Reach = int64_t{1} << 15;
    if (columns > MaxLines || rows > MaxLines || left - Reach < std::numeric_limits<int32_t>::min() ||
        top - Reach < std::numeric_limits<int32_t>::min() ||
        right + Reach > std::numeric_limits<int32_t>::max() ||
        bottom + Reach > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    OriginX = left;
    OriginY = top;
    Step = step;
    Divider = StepDivider(step);
    BiasLines = (Reach + step - 1) / step;
    Columns = static_cast<int32_t>(columns);
    RowCount = static_cast<int32_t>(rows);
    DeadAcross = static_cast<int32_t>((deadEnd.first + step - 1) / step);
    DeadDown = static_cast<int32_t>((deadEnd.second + step - 1) / step);
    DeadSquare = deadEnd.first == deadEnd.second;
    if (DeadAcross > MaxLines || DeadDown > MaxLines) {
        return false;
    }
    TallestSize = 0;
    for (const auto& [width, height] : sizes) {
        if (width > 0 && height > 0) {
            TallestSize =
                std::max(TallestSize, static_cast<int32_t>(std::min<int64_t>(height / step, MaxLines)));
        }
    }

    Now.Rows.assign(static_cast<std::size_t>(RowCount) + 2, Row{});
    Now.Occupied.assign(static_cast<std::size_t>(RowCount) + 2 * Margin, 0);
    Now.CornerColumns.assign(static_cast<std::size_t>(Columns) + 1, std::array<uint64_t, 4>{});
    uint64_t insideColumns = 0;
    for (int32_t column = 0; column <= Columns; ++column) {
        const int64_t x = OriginX + int64_t{column} * Step;
        if (0 < x && x < PW) {
            insideColumns |= uint64_t{1} << column;
        }
    }
    for (int32_t row = 0; row <= RowCount; ++row) {
        const int64_t y = OriginY + int64_t{row} * Step;
        Now.Rows[static_cast<std::size_t>(row) + 1].Inside = 0 < y && y < PH ? insideColumns : 0;
    }
    // Made once and never cleared: an owner is read only where a corner bit is set, and the record
    // that set it wrote it. A Run lays out a hundred sections or more.
    for (std::vector<uint16_t>& owners : CornerOwner) {
        owners.resize(std::size_t{WordBits} * WordBits);
    }
    FrameList.clear();
    Answers.assign(1, Answer::Unknown);
    for (const CentreFillPaverRecord& r : frame) {
        const std::optional<Box> box = BoxOf(r.X, r.Y, r.Width, r.Height);
        if (!box || !Add(*box)) {
            Records.clear();
            return false;
        }
    }
    Commit();
    FrameList = frame;
    FrameAnswer = AnyDeadVertexNear(nullptr) ? Answer::Dead : Answer::Live;
    Answers.assign(1, FrameAnswer);
    Frame = Now;
    ChangedRows = 0;
    ChangedColumns = 0;
    return true;
}

// The lattice line at an offset from the origin, or none when the offset lies on no line. Offsets
// reach at most a 16-bit size past the lattice on either side, so the bias keeps them positive.
std::optional<int32_t> CentreFillRows::LineOf(int64_t offset) const
{
    const auto biased = static_cast<uint64_t>(offset + BiasLines * Step);
    if (biased >= (uint64_t{1} << 31)) {
        return std::nullopt;
    }
    const uint32_t line = Divider.DivideSmall(static_cast<uint32_t>(biased));
    if (uint64_t{line} * static_cast<uint64_t>(Step) != biased) {
        return std::nullopt;
    }
    return static_cast<int32_t>(line - BiasLines);
}

std::optional<CentreFillRows::Box> CentreFillRows::BoxOf(int64_t X, int64_t Y, int64_t W, int64_t H) const
{
    const std::optional<int32_t> left = LineOf(X - OriginX);
    const std::optional<int32_t> top = LineOf(Y - OriginY);
    const std::optional<int32_t> across = LineOf(W);
    const std::optional<int32_t> down = LineOf(H);
    if (!left || !top || !across || !down) {
        return std::nullopt;
    }
    return Box{*left, *left + *across, *top, *top + *down};
}

bool CentreFillRows::IsFree(int32_t left, int32_t right, int32_t top, int32_t bottom) const
{
    return IsBlockFree(Taken(), Columns, RowCount, left, right, top, bottom);
}

bool CentreFillRows::WithinLattice(const Box& box) const
{
    return box.Left >= 0 && box.Top >= 0 && box.Right <= Columns && box.Bottom <= RowCount;
}

// A box of positive size: over a record, on free cells of the lattice, or free but reaching past it.
CentreFillRows::Fit CentreFillRows::FitOf(const Box& box, bool free) const
{
    if (!free) {
        return Fit::Clash;
    }
    return WithinLattice(box) ? Fit::Free : Fit::Beyond;
}

bool CentreFillRows::Add(const Box& box)
{
    if (!WithinLattice(box) || box.Left >= box.Right || box.Top >= box.Bottom ||
        !IsFree(box.Left, box.Right, box.Top, box.Bottom)) {
        return false;
    }
    AddFree(box);
    return true;
}

void CentreFillRows::AddFree(Box box)
{
    Commit();
    const auto index = static_cast<uint16_t>(Records.size());
    CornerOwner[TL][PointSlot(box.Left, box.Top)] = index;
    CornerOwner[TR][PointSlot(box.Right, box.Top)] = index;
    CornerOwner[BL][PointSlot(box.Left, box.Bottom)] = index;
    CornerOwner[BR][PointSlot(box.Right, box.Bottom)] = index;
    Records.push_back(box);
    Answers.push_back(Answer::Unknown);
    const std::size_t words = (Records.size() * 2 + WordBits - 1) / WordBits;
    if (Now.Finders[0].size() < words) {
        for (std::vector<uint64_t>& finders : Now.Finders) {
            finders.resize(words, 0);
        }
    }
    Toggle(box);
    Row* rows = Now.Rows.data() + 1;
    Pending.clear();
    PendingRows = RowsAround(box);
    for (uint64_t bits = PendingRows; bits != 0; bits &= bits - 1) {
        const int32_t row = std::countr_zero(bits);
        Pending.push_back(PendingRow{row, rows[row].Vertices});
        VerticesOfRow(rows[row - 1], rows[row], rows[row].Vertices);
    }
    Uncounted = true;
}

// Records never overlap, so each of a record's cells, edge cells and corners has its bit to itself:
// set when it comes and cleared when it goes, by the same toggle.
void CentreFillRows::Toggle(Box box)
{
    ++Toggles;
    // A record changes its rows of points from top to bottom, every row between reading only those,
    // and the corner columns of its sides.
    ChangedRows |= SpanMask(box.Top, box.Bottom);
    ChangedColumns |= (uint64_t{1} << box.Left) | (uint64_t{1} << box.Right);
    const uint64_t across = SpanMask(box.Left, box.Right - 1);
    const uint64_t leftBit = uint64_t{1} << box.Left;
    const uint64_t lastBit = uint64_t{1} << (box.Right - 1);
    const uint64_t rightPoint = uint64_t{1} << box.Right;
    Row* rows = Now.Rows.data() + 1;
    rows[box.Top].Edges.Top ^= across;
    rows[box.Bottom - 1].Edges.Bottom ^= across;
    for (int32_t row = box.Top; row < box.Bottom; ++row) {
        Taken()[row] ^= across;
        rows[row].Edges.Left ^= leftBit;
        rows[row].Edges.Right ^= lastBit;
    }
    rows[box.Top].Corners[TL] ^= leftBit;
    rows[box.Top].Corners[TR] ^= rightPoint;
    rows[box.Bottom].Corners[BL] ^= leftBit;
    rows[box.Bottom].Corners[BR] ^= rightPoint;
    const uint64_t topPoint = uint64_t{1} << box.Top;
    const uint64_t bottomPoint = uint64_t{1} << box.Bottom;
    std::array<uint64_t, 4>& leftPoints = Now.CornerColumns[static_cast<std::size_t>(box.Left)];
    std::array<uint64_t, 4>& rightPoints = Now.CornerColumns[static_cast<std::size_t>(box.Right)];
    leftPoints[TL] ^= topPoint;
    rightPoints[TR] ^= topPoint;
    leftPoints[BL] ^= bottomPoint;
    rightPoints[BR] ^= bottomPoint;
}

// A record that comes or goes changes cells, edges and corners only on its own rows, and a row of points
// reads just the rows of cells on either side of it. Between its top and bottom rows only the cells of
// its sides change, and with them only the against vertices of a record with a corner on either side.
uint64_t CentreFillRows::RowsAround(Box box) const
{
    const std::array<uint64_t, 4>& left = Now.CornerColumns[static_cast<std::size_t>(box.Left)];
    const std::array<uint64_t, 4>& right = Now.CornerColumns[static_cast<std::size_t>(box.Right)];
    const uint64_t ends = (uint64_t{1} << box.Top) | (uint64_t{1} << box.Bottom);
    const uint64_t between = SpanMask(box.Top + 1, box.Bottom - 1);
    return ends | (between & (left[TR] | left[BR] | right[TL] | right[BL]));
}

void CentreFillRows::FindAround(const Box& box)
{
    for (uint64_t rows = RowsAround(box); rows != 0; rows &= rows - 1) {
        FindInRow(std::countr_zero(rows));
    }
}

// Written word by word where they are kept: handed back as a whole, they were read back before the
// words were stored.
void CentreFillRows::VerticesOfRow(const Row& above, const Row& here, std::array<uint64_t, 8>& v)
{
    FindVertexMasks(here.Corners, above.Edges, here.Edges, here.Inside, v);
}

// Makes a row's vertex masks again and counts what changed: a vertex that comes or goes is the finding
// of the record with the scanned corner at its point.
void CentreFillRows::FindInRow(int32_t row)
{
    Row* rows = Now.Rows.data() + 1;
    Row& here = rows[row];
    std::array<uint64_t, 8> v;
    VerticesOfRow(rows[row - 1], here, v);
    CountChanges(row, here.Vertices, v);
    here.Vertices = v;
}

// Counts the vertices that came or went on a row, from its masks before and after.
void CentreFillRows::CountChanges(int32_t row, const std::array<uint64_t, 8>& was,
                                  const std::array<uint64_t, 8>& v)
{
    uint32_t typesChanged = 0;
#pragma GCC unroll 8
    for (std::size_t t = 0; t < v.size(); ++t) {
        typesChanged |= static_cast<uint32_t>(v[t] != was[t]) << t;
    }
    for (; typesChanged != 0; typesChanged &= typesChanged - 1) {
        const auto t = static_cast<std::size_t>(std::countr_zero(typesChanged));
        const std::size_t scanner = ScannerOfType[t + 1];
        const std::vector<uint16_t>& owners = CornerOwner[ScannedCorner[scanner]];
        std::vector<uint64_t>& finders = Now.Finders[scanner];
        for (uint64_t bits = v[t] ^ was[t]; bits != 0; bits &= bits - 1) {
            const int32_t column = std::countr_zero(bits);
            const std::size_t key = std::size_t{owners[PointSlot(column, row)]} * 2 + IsAgainstType[t + 1];
            finders[key / WordBits] ^= uint64_t{1} << (key % WordBits);
            const int32_t change = ((v[t] >> column) & 1) != 0 ? 1 : -1;
            Now.Counts[scanner] += change;
            Now.Total += change;
        }
    }
    const uint64_t rowBit = uint64_t{1} << row;
    const auto keep = [rowBit](uint64_t& rows, bool any) { rows = any ? (rows | rowBit) : (rows & ~rowBit); };
    // Types 1, 3, 5 and 7 open down the page, the others up.
    keep(Now.RowsOpeningDown, (v[0] | v[2] | v[4] | v[6]) != 0);
    keep(Now.RowsOpeningUp, (v[1] | v[3] | v[5] | v[7]) != 0);
}

// Counts what the last record's masks changed, as FindInRow would have.
void CentreFillRows::Commit()
{
    if (!Uncounted) {
        return;
    }
    Uncounted = false;
    Row* rows = Now.Rows.data() + 1;
    for (const PendingRow& pending : Pending) {
        CountChanges(pending.Row, pending.Was, rows[pending.Row].Vertices);
    }
    PendingRows = 0;
}

bool CentreFillRows::Appended(const CentreFillPaverRecord& record)
{
    if (record.PerimState == PaverKindDummyPerimeter || record.Width <= 0 || record.Height <= 0) {
        return false;
    }
    if (LastFree.X == record.X && LastFree.Y == record.Y && LastFree.Width == record.Width &&
        LastFree.Height == record.Height && LastFree.Toggles == Toggles) {
        AddFree(LastFree.Cells);
        return true;
    }
    const std::optional<Box> box = BoxOf(record.X, record.Y, record.Width, record.Height);
    return box && Add(*box);
}

bool CentreFillRows::TakingBackTo(std::size_t count)
{
    if (count < FrameList.size() || count > Records.size()) {
        return false;
    }
    while (Records.size() > count) {
        const Box box = Records.back();
        Records.pop_back();
        if (Uncounted) {
            // The last record, its changes not yet counted: its rows' masks go back as they were.
            Row* rows = Now.Rows.data() + 1;
            for (const PendingRow& pending : Pending) {
                rows[pending.Row].Vertices = pending.Was;
            }
            Uncounted = false;
            PendingRows = 0;
            Toggle(box);
        } else {
            Toggle(box);
            FindAround(box);
        }
    }
    Answers.resize(count - FrameList.size() + 1);
    return true;
}

void CentreFillRows::StartFromFrame()
{
    ++Toggles;
    Uncounted = false;
    PendingRows = 0;
    // Copied rather than taken back record by record, a dozen take-backs costing more; and only the
    // rows and columns changed since the frame, most of a wide section being as it was.
    const std::size_t frameTaken = Margin;
    for (uint64_t rows = ChangedRows; rows != 0; rows &= rows - 1) {
        const auto row = static_cast<std::size_t>(std::countr_zero(rows));
        Now.Rows[row + 1] = Frame.Rows[row + 1];
        Now.Occupied[frameTaken + row] = Frame.Occupied[frameTaken + row];
    }
    for (uint64_t columns = ChangedColumns; columns != 0; columns &= columns - 1) {
        const auto column = static_cast<std::size_t>(std::countr_zero(columns));
        Now.CornerColumns[column] = Frame.CornerColumns[column];
    }
    ChangedRows = 0;
    ChangedColumns = 0;
    // The records past the frame are gone, and with them their findings.
    for (std::size_t s = 0; s < Now.Finders.size(); ++s) {
        const std::vector<uint64_t>& frame = Frame.Finders[s];
        std::vector<uint64_t>& now = Now.Finders[s];
        std::copy(frame.begin(), frame.end(), now.begin());
        std::fill(now.begin() + static_cast<std::ptrdiff_t>(frame.size()), now.end(), 0);
    }
    Now.Counts = Frame.Counts;
    Now.Total = Frame.Total;
    Now.RowsOpeningDown = Frame.RowsOpeningDown;
    Now.RowsOpeningUp = Frame.RowsOpeningUp;
    Records.resize(FrameList.size());
    Answers.assign(1, FrameAnswer);
}

bool CentreFillRows::Replacing(const PaverList& list)
{
    if (list.size() < FrameList.size() || !std::equal(FrameList.begin(), FrameList.end(), list.begin())) {
        return false;
    }
    StartFromFrame();
    return std::all_of(list.begin() + static_cast<std::ptrdiff_t>(FrameList.size()), list.end(),
                       [this](const CentreFillPaverRecord& r) { return Appended(r); });
}

std::optional<bool> CentreFillRows::Clash(int32_t X, int32_t Y, int32_t W, int32_t H) const
{
    const std::optional<Box> box = BoxOf(X, Y, W, H);
    if (!box) {
        return std::nullopt;
    }
    const Fit fit = FitOf(*box, IsFree(box->Left, box->Right, box->Top, box->Bottom));
    if (fit == Fit::Free) {
        // The search places a paver just after finding its cells free.
        LastFree = FreeBox{X, Y, W, H, Toggles, *box};
    }
    // Past the lattice, only a clash is certain: a paver placed there could not be held.
    return fit == Fit::Beyond ? std::nullopt : std::optional<bool>{fit == Fit::Clash};
}

bool CentreFillRows::AnyVertex() const
{
    if (((Now.RowsOpeningDown | Now.RowsOpeningUp) & ~PendingRows) != 0) {
        return true;
    }
    const Row* rows = Now.Rows.data() + 1;
    for (uint64_t bits = PendingRows; bits != 0; bits &= bits - 1) {
        if (AnyOf(rows[std::countr_zero(bits)].Vertices) != 0) {
            return true;
        }
    }
    return false;
}

int32_t CentreFillRows::VertexCount()
{
    Commit();
    return Now.Total;
}

bool CentreFillRows::AnyDeadVertex()
{
    const std::size_t depth = Records.size() - FrameList.size();
    Answer& answer = Answers[depth];
    if (answer == Answer::Unknown) {
        // A list one record longer than a list with no dead end can have one only among the vertices
        // found anew or whose reach meets the record.
        const Box* added = depth >= 1 && Answers[depth - 1] == Answer::Live ? &Records.back() : nullptr;
        answer = AnyDeadVertexNear(added) ? Answer::Dead : Answer::Live;
    }
    return answer == Answer::Dead;
}

// IsDeadAtPoint on the rows' own layout: the free rows around the lattice spare clipping the block's
// rows, and its columns are read by shifting, cells past the lattice's sides being free.
inline bool CentreFillRows::IsDeadAt(int32_t column, int32_t row, uint32_t quadrant) const
{
    const auto fits = [this, column, row, quadrant](int32_t across, int32_t down) {
        const uint64_t* taken = Taken() + ((quadrant & 2) != 0 ? row - down : row);
        return ColumnsFree(TakenInRows(taken, down), column - ((quadrant & 1) != 0 ? across : 0), across);
    };
    return !fits(DeadAcross, DeadDown) && (DeadSquare || !fits(DeadDown, DeadAcross));
}

bool CentreFillRows::AnyDeadVertexNear(const Box* added) const
{
    const VerticesToTest test =
        added != nullptr ? VerticesToTest::NearBy(added->Left, added->Right, added->Top, added->Bottom,
                                                  std::max(DeadAcross, DeadDown), SpanMask)
                         : VerticesToTest::All();
    const Row* rows = Now.Rows.data() + 1;
    // The rows of the last record, its changes not yet counted, may hold vertices of any kind.
    uint64_t rowsToLook =
        ((Now.RowsOpeningDown & test.DownRows) | (Now.RowsOpeningUp & test.UpRows) |
         ((Now.RowsOpeningDown | Now.RowsOpeningUp) & test.RecordRows) | (PendingRows & test.Rows())) &
        SpanMask(0, RowCount);
    for (; rowsToLook != 0; rowsToLook &= rowsToLook - 1) {
        const int32_t row = std::countr_zero(rowsToLook);
        const std::array<uint64_t, 4> looked = test.InRow(rows[row].Vertices, row);
        if ((looked[0] | looked[1] | looked[2] | looked[3]) == 0) {
            continue;
        }
#pragma GCC unroll 4
        for (uint32_t quadrant = 0; quadrant < 4; ++quadrant) {
            for (uint64_t bits = looked[quadrant]; bits != 0; bits &= bits - 1) {
                if (IsDeadAt(std::countr_zero(bits), row, quadrant)) {
                    return true;
                }
            }
        }
    }
    return false;
}

CentreFillRows::PointVertex CentreFillRows::VertexOf(std::size_t scanner, std::size_t key) const
{
    const CornerScan& scan = CornerScans[scanner];
    const Box& box = Records[key / 2];
    const std::array<int32_t, 2> columns = {box.Left, box.Right};
    const std::array<int32_t, 2> rows = {box.Top, box.Bottom};
    const std::array<int32_t, 2> types = {scan.AcrossType, scan.AgainstType};
    return PointVertex{columns[scan.Right ? 1 : 0], rows[scan.Below ? 1 : 0], types[key & 1]};
}

VerticeRecord CentreFillRows::RecordOf(const PointVertex& vertex) const
{
    if (vertex.Type == 0) {
        return VerticeRecord{};
    }
    return VerticeRecord{static_cast<int32_t>(XOf(vertex.Column)), static_cast<int32_t>(YOf(vertex.Row)),
                         vertex.Type};
}

CentreFillRows::PointVertex CentreFillRows::PointVertexAt(int32_t index)
{
    Commit();
    if (index < 0 || index >= Now.Total) {
        return PointVertex{};
    }
    // Worked out rather than searched for: the place is drawn at random, and which way a search's
    // branches go could not be foreseen.
    const std::array<int32_t, 4> before = {0, Now.Counts[0], Now.Counts[0] + Now.Counts[1],
                                           Now.Counts[0] + Now.Counts[1] + Now.Counts[2]};
    const auto s =
        static_cast<std::size_t>((index >= before[1]) + (index >= before[2]) + (index >= before[3]));
    index -= before[s];
    return VertexOf(s, NthBit(Now.Finders[s], index));
}

std::optional<std::pair<int32_t, int32_t>> CentreFillRows::CellsOf(int32_t W, int32_t H) const
{
    const std::optional<int32_t> across = LineOf(W);
    const std::optional<int32_t> down = LineOf(H);
    if (!across || !down) {
        return std::nullopt;
    }
    return std::pair<int32_t, int32_t>{*across, *down};
}

CentreFillRows::Fit CentreFillRows::FitAt(const PointVertex& vertex, int32_t across, int32_t down,
                                          Box& box) const
{
    if (vertex.Type < 1 || vertex.Type > 8 || across <= 0 || down <= 0) {
        return Fit::Clash;
    }
    // Types 5 to 8 put the paver left of the vertex, the even types above it.
    const uint32_t quadrant = Quadrant[static_cast<std::size_t>(vertex.Type)];
    const int32_t left = vertex.Column - ((quadrant & 1) != 0 ? across : 0);
    const int32_t top = vertex.Row - ((quadrant & 2) != 0 ? down : 0);
    box = Box{left, left + across, top, top + down};
    bool free = false;
    if (across <= MaxLines && down <= TallestSize) {
        // Over as many rows as the tallest size has, the ones past the box left out: the sizes are
        // tried in an order that could not be foreseen, and with it where a loop over the box's own
        // rows would end.
        uint64_t any = 0;
        for (int32_t k = 0; k < TallestSize; ++k) {
            any |= Taken()[top + k] & (k < down ? ~uint64_t{0} : 0);
        }
        free = ColumnsFree(any, left, across);
    } else {
        free = IsFree(box.Left, box.Right, box.Top, box.Bottom);
    }
    return FitOf(box, free);
}

// Visits the vertices in list order until the visit answers true; whether it did.
template <class Visit> bool CentreFillRows::ForEachVertex(Visit visit) const
{
    for (std::size_t s = 0; s < Now.Finders.size(); ++s) {
        const std::vector<uint64_t>& finders = Now.Finders[s];
        for (std::size_t w = 0; w < finders.size(); ++w) {
            for (uint64_t bits = finders[w]; bits != 0; bits &= bits - 1) {
                if (visit(VertexOf(s, w * WordBits + static_cast<std::size_t>(std::countr_zero(bits))))) {
                    return true;
                }
            }
        }
    }
    return false;
}

void CentreFillRows::EmitAll(ClassVertice& vertices)
{
    Commit();
    ForEachVertex([this, &vertices](const PointVertex& vertex) {
        const VerticeRecord v = RecordOf(vertex);
        vertices.AddNewVertice(v.X, v.Y, v.VerticeType);
        return false;
    });
}

std::size_t CentreFillRows::DeadEndRead()
{
    Commit();
    std::size_t read = 0;
    ForEachVertex([this, &read](const PointVertex& v) {
        ++read;
        return IsDeadAt(v.Column, v.Row, Quadrant[static_cast<std::size_t>(v.Type)]);
    });
    return read;
}
