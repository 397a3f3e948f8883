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

// `wide`: the caller is built for processors that have the bit instructions.
[[gnu::always_inline]] inline std::size_t NthBit(const std::vector<uint64_t>& words, int32_t n, bool wide)
{
#if TESSALY_X86_64
    static const bool deposit = common::HasBitInstructions();
    if (wide || deposit) {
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

// Bits first to last of a word, both within it; none when first lies past last.
uint64_t SpanWithin(int32_t first, int32_t last)
{
    return (~uint64_t{0} >> (63 - last)) & (~uint64_t{0} << first);
}

// The same, for last from 0 and first up to 63, either end past the word clipped to it. A record's box
// lies within the lattice, so its ranges and its reach meet these bounds and need no branch, where
// ClippedWordMask takes any range.
uint64_t SpanMask(int32_t first, int32_t last)
{
    return SpanWithin(std::max(first, 0), std::min(last, 63));
}

// The same, for ranges known to need clipping at one end at most: `first` may lie before the word
// (SpanBefore) or `last` past it (SpanPast). The dead-end test makes six ranges per record added,
// before it can look at any row.
uint64_t SpanBefore(int32_t first, int32_t last)
{
    return SpanWithin(std::max(first, 0), last);
}

uint64_t SpanPast(int32_t first, int32_t last)
{
    return SpanWithin(first, std::min(last, 63));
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

bool CentreFillRows::PlainCodeForced = false;

// Visits the vertices in list order until the visit answers true; whether it did.
template <bool Wide, class Visit> bool CentreFillRows::ForEachVertex(Visit visit) const
{
    for (std::size_t s = 0; s < Now.Finders.size(); ++s) {
        const std::vector<uint64_t>& finders = Now.Finders[s];
        for (std::size_t w = 0; w < finders.size(); ++w) {
            for (uint64_t bits = finders[w]; bits != 0; bits &= bits - 1) {
                if (visit(
                        VertexOf<Wide>(s, w * WordBits + static_cast<std::size_t>(std::countr_zero(bits))))) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The busy work on the masks, built for any 64-bit processor and again for those with the vector unit
// and the bit instructions, where it measured about 3 % of a fill step quicker: shifts by a register,
// bit scans and copies of a row's masks take fewer instructions there.
#define ROWS_WIDE false
#define ROWS_TARGET
#include "layout/CentreFillRowsSteps.inc"
#undef ROWS_TARGET
#undef ROWS_WIDE

#define ROWS_WIDE true
#if TESSALY_X86_64
#define ROWS_TARGET __attribute__((target("avx2,bmi,bmi2,popcnt")))
#else
#define ROWS_TARGET
#endif
#include "layout/CentreFillRowsSteps.inc"
#undef ROWS_TARGET
#undef ROWS_WIDE

bool CentreFillRows::TakingBackTo(std::size_t count)
{
    return WideBuild ? TakingBackTo<true>(count) : TakingBackTo<false>(count);
}

void CentreFillRows::StartFromFrame()
{
    WideBuild ? StartFromFrame<true>() : StartFromFrame<false>();
}

bool CentreFillRows::AnyVertex() const
{
    return WideBuild ? AnyVertex<true>() : AnyVertex<false>();
}

int32_t CentreFillRows::VertexCount()
{
    return WideBuild ? VertexCount<true>() : VertexCount<false>();
}

bool CentreFillRows::AnyDeadVertex()
{
    return WideBuild ? AnyDeadVertex<true>() : AnyDeadVertex<false>();
}

std::size_t CentreFillRows::DeadEndRead()
{
    return WideBuild ? DeadEndRead<true>() : DeadEndRead<false>();
}

CentreFillRows::PointVertex CentreFillRows::PointVertexAt(int32_t index)
{
    return WideBuild ? PointVertexAt<true>(index) : PointVertexAt<false>(index);
}

CentreFillRows::Fit CentreFillRows::FitAt(PointVertex vertex, int32_t across, int32_t down, Box& box) const
{
    return WideBuild ? FitAt<true>(vertex, across, down, box) : FitAt<false>(vertex, across, down, box);
}

void CentreFillRows::PlaceFree(Box box)
{
    WideBuild ? AddFree<true>(box) : AddFree<false>(box);
}

void CentreFillRows::EmitAll(ClassVertice& vertices)
{
    WideBuild ? EmitAll<true>(vertices) : EmitAll<false>(vertices);
}

bool CentreFillRows::LayOut(const PaverList& frame, const std::vector<std::pair<int16_t, int16_t>>& sizes,
                            int32_t PW, int32_t PH, std::pair<int16_t, int16_t> deadEnd)
{
    // Chosen once per section: a section's every call is then one well-foreseen branch away from
    // its build.
    WideBuild = !PlainCodeForced && common::HasVectorInstructions();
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
    if (WideBuild) {
        Commit<true>();
    } else {
        Commit<false>();
    }
    FrameList = frame;
    FrameAnswer = AnyDeadVertex() ? Answer::Dead : Answer::Live;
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
    PlaceFree(box);
    return true;
}

bool CentreFillRows::Appended(const CentreFillPaverRecord& record)
{
    if (record.PerimState == PaverKindDummyPerimeter || record.Width <= 0 || record.Height <= 0) {
        return false;
    }
    if (LastFree.X == record.X && LastFree.Y == record.Y && LastFree.Width == record.Width &&
        LastFree.Height == record.Height && LastFree.Toggles == Toggles) {
        PlaceFree(LastFree.Cells);
        return true;
    }
    const std::optional<Box> box = BoxOf(record.X, record.Y, record.Width, record.Height);
    return box && Add(*box);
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

VerticeRecord CentreFillRows::RecordOf(const PointVertex& vertex) const
{
    if (vertex.Type == 0) {
        return VerticeRecord{};
    }
    return VerticeRecord{static_cast<int32_t>(XOf(vertex.Column)), static_cast<int32_t>(YOf(vertex.Row)),
                         vertex.Type};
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
