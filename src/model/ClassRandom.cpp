#include "model/ClassRandom.h"

#include "common/Rounding.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if TESSALY_WIDE_DRAWS
#include <immintrin.h>

// The vector unit the wide draws are built for, and the bit instructions every processor with it also
// has, which their masks' shifts and counts use; checked by WideDrawsInUse before any is called.
#define TESSALY_WIDE_TARGET __attribute__((target("avx512f,avx512dq,avx512vl,avx512bw,bmi,bmi2,popcnt")))
#endif

namespace {

// Drawing over five times the range and rejecting what falls outside 1..n keeps every answer equally
// likely. The product is taken in single precision, as it always has been, so large ranges cannot
// overflow; and since n + 1 is exact as a float, "the floor of the product lies in 1..n" is the same
// as "the product lies in [1, n + 1)", which spares a floor per draw, four in five of them rejected.
// A NaN or an infinity fails both comparisons and is drawn again, as before.
template <class Stream> int16_t DrawInRange(Stream& stream, int32_t n)
{
    const float scale = static_cast<float>(5 * n);
    const float pastEnd = static_cast<float>(n + 1);
    for (;;) {
        const float product = stream.NextSingle() * scale;
        if (product >= 1.0f && product < pastEnd) {
            return static_cast<int16_t>(static_cast<int32_t>(product));
        }
    }
}

using DrawBatch = std::array<uint32_t, 8>;

// The next draws' bits, the stream left where it is, and one bit each for those in the window. The
// draws are read from a copy of the stream stepped one draw at a time, which the compiler spreads over
// the vector unit where it has one, turning it into a sum per lane where reading each draw's distance
// ahead would cost a multiplication.
uint32_t PeekBatch(const platform::ClockMixedRandomSource& plain, ClassRandom::DrawWindow window,
                   DrawBatch& bits)
{
    const uint32_t width = window.PastLast - window.First;
    platform::ClockMixedRandomSource probe = plain;
    uint32_t kept = 0;
    for (uint32_t j = 0; j < bits.size(); ++j) {
        bits[j] = probe.Peek24(0);
        probe.Skip(1);
        kept |= static_cast<uint32_t>(bits[j] - window.First < width) << j;
    }
    return kept;
}

#if TESSALY_WIDE_DRAWS
// The mix inputs of the next eight draws, one per lane, the next draw's lowest.
TESSALY_WIDE_TARGET inline __m512i EightMixInputs(const platform::ClockMixedRandomSource& plain)
{
    constexpr uint64_t Gamma = platform::ClockMixedRandomSource::GoldenGamma;
    alignas(64) static constexpr std::array<uint64_t, 8> Ahead = {0,         Gamma,     2 * Gamma, 3 * Gamma,
                                                                  4 * Gamma, 5 * Gamma, 6 * Gamma, 7 * Gamma};
    return _mm512_add_epi64(_mm512_set1_epi64(static_cast<int64_t>(plain.MixInput(0))),
                            _mm512_load_si512(Ahead.data()));
}

// The 24 bits of the draws whose mix inputs are the lanes, as Bits24Of makes them, one per lane.
TESSALY_WIDE_TARGET inline __m512i EightDraws(__m512i z)
{
    using Stream = platform::ClockMixedRandomSource;
    const __m512i first = _mm512_set1_epi64(static_cast<int64_t>(Stream::FirstMultiplier));
    const __m512i second = _mm512_set1_epi64(static_cast<int64_t>(Stream::SecondMultiplier));
    // The zero-masked forms: the plain ones start from an undefined vector, which some compilers
    // warn of.
    z = _mm512_mullo_epi64(_mm512_xor_si512(z, _mm512_maskz_srli_epi64(0xFF, z, 30)), first);
    z = _mm512_mullo_epi64(_mm512_xor_si512(z, _mm512_maskz_srli_epi64(0xFF, z, 27)), second);
    return _mm512_maskz_srli_epi64(0xFF, z, 40);
}

// The 24 bits of the sixteen draws whose first eight have the mix inputs `inputs`, in order; the
// inputs move on to the next sixteen.
TESSALY_WIDE_TARGET inline __m512i NextSixteenDraws(__m512i& inputs)
{
    const __m512i eight =
        _mm512_set1_epi64(static_cast<int64_t>(platform::ClockMixedRandomSource::GoldenGamma * 8));
    const __m512i low = inputs;
    const __m512i high = _mm512_add_epi64(low, eight);
    inputs = _mm512_add_epi64(high, eight);
    // The low half of every lane, the first eight draws before the second.
    const __m512i halves = _mm512_set_epi32(30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0);
    return _mm512_permutex2var_epi32(EightDraws(low), halves, EightDraws(high));
}

// Sixteen draws, as NextSixteenDraws gives them, against a range's window: which of them the range
// keeps, and the value each gives, as GetRnd works it out.
class SixteenInRange
{
public:
    TESSALY_WIDE_TARGET SixteenInRange(ClassRandom::DrawWindow window, float scale)
        : First(_mm512_set1_epi32(static_cast<int32_t>(window.First))),
          Width(_mm512_set1_epi32(static_cast<int32_t>(window.PastLast - window.First))),
          Scale(_mm512_set1_ps(scale * (1.0f / 16777216.0f)))
    {
    }
    TESSALY_WIDE_TARGET __mmask16 Kept(__m512i bits) const
    {
        return _mm512_cmplt_epu32_mask(_mm512_sub_epi32(bits, First), Width);
    }
    // SingleOf's scaling by 2^-24 is exact, and so is the scale's (a power of two, every value far
    // from the ends of the floats), so one product of the bits by the scale over 2^24, rounded once,
    // is the very float GetRnd forms with two: a multiplication fewer between a draw and its value.
    // The zero-masked forms: the plain ones start from an undefined vector, which some compilers warn of.
    TESSALY_WIDE_TARGET __m512i Values(__m512i bits) const
    {
        return _mm512_maskz_cvttps_epi32(0xFFFF,
                                         _mm512_mul_ps(_mm512_maskz_cvtepi32_ps(0xFFFF, bits), Scale));
    }

private:
    __m512i First;
    __m512i Width;
    __m512 Scale; // the range's scale over 2^24
};

// DrawInRangeBatched's draws in the vector unit, sixteen at a time: one comparison gives the mask of
// those in the window, and every draw's value is worked out beside it. A range keeps one draw in five,
// so eight draws held none about one time in six, and the loop's branch was as often wrong; sixteen
// hold none about one time in thirty-six, and the eight more are worked out beside the first.
TESSALY_WIDE_TARGET int16_t DrawInRangeWide(platform::ClockMixedRandomSource& plain,
                                            ClassRandom::DrawWindow window, float scale)
{
    const SixteenInRange range(window, scale);
    for (;;) {
        __m512i inputs = EightMixInputs(plain);
        const __m512i bits = NextSixteenDraws(inputs);
        const __mmask16 kept = range.Kept(bits);
        if (kept != 0) {
            const __m512i values = range.Values(bits);
            const auto j = static_cast<uint32_t>(std::countr_zero(static_cast<uint32_t>(kept)));
            plain.Skip(j + 1);
            return static_cast<int16_t>(_mm512_cvtsi512_si32(
                _mm512_maskz_permutexvar_epi32(0xFFFF, _mm512_set1_epi32(static_cast<int32_t>(j)), values)));
        }
        plain.Skip(16);
    }
}
#endif

} // namespace

ClassRandom::ClassRandom(platform::RandomSource& source) : Source(source)
{
    IndexList.fill(-1);
    Source.Reseed();
}

int16_t ClassRandom::GetRnd(int16_t MaximumRandomNumber)
{
    if (MaximumRandomNumber < 1) {
        return 0;
    }
    if (platform::ClockMixedRandomSource* plain = Source.PlainStream()) {
        if (MaximumRandomNumber <= BatchedRange) {
            return DrawInRangeBatched(*plain, MaximumRandomNumber);
        }
        return DrawInRange(*plain, MaximumRandomNumber);
    }
    return DrawInRange(Source, MaximumRandomNumber);
}

// The product grows with the bits (a product by a positive number, rounded to nearest, never falls as
// its factor rises), so the bits whose product reaches a bound form one run up to the top, and where it
// starts is found by halving, with the very product GetRnd forms.
uint32_t ClassRandom::FirstBitsReaching(int16_t n, float bound)
{
    const float scale = static_cast<float>(5 * static_cast<int32_t>(n));
    uint32_t low = 0;
    uint32_t high = uint32_t{1} << 24;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (platform::ClockMixedRandomSource::SingleOf(middle) * scale >= bound) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

const std::array<ClassRandom::DrawWindow, ClassRandom::BatchedRange + 1> ClassRandom::Windows = [] {
    std::array<DrawWindow, BatchedRange + 1> all{};
    for (int16_t length = 1; length <= BatchedRange; ++length) {
        all[static_cast<std::size_t>(length)] = AcceptedDraws(length);
    }
    return all;
}();

// Eight draws are worked out side by side and the first in the window taken: one at a time, the draw
// that ends the search could not be foreseen, and most of a draw's cost was the branch it missed. The
// value and the draws taken are those of drawing one at a time.
int16_t ClassRandom::DrawInRangeBatched(platform::ClockMixedRandomSource& plain, int16_t n)
{
    const DrawWindow window = KnownWindow(n);
    const float scale = static_cast<float>(5 * static_cast<int32_t>(n));
#if TESSALY_WIDE_DRAWS
    if (WideDrawsInUse()) {
        return DrawInRangeWide(plain, window, scale);
    }
#endif
    for (;;) {
        DrawBatch bits{};
        const uint32_t kept = PeekBatch(plain, window, bits);
        if (kept != 0) {
            const auto j = static_cast<uint32_t>(std::countr_zero(kept));
            plain.Skip(j + 1);
            const float product = platform::ClockMixedRandomSource::SingleOf(bits[j]) * scale;
            return static_cast<int16_t>(static_cast<int32_t>(product));
        }
        plain.Skip(static_cast<uint32_t>(bits.size()));
    }
}

ClassRandom::DrawWindow ClassRandom::AcceptedDraws(int16_t n)
{
    return DrawWindow{FirstBitsReaching(n, 1.0f), FirstBitsReaching(n, static_cast<float>(n + 1))};
}

bool ClassRandom::BuildCompleteRandomList(int16_t MaxIndexFromOne)
{
    if (MaxIndexFromOne > IndexListSize) {
        return false;
    }
    const int16_t n = MaxIndexFromOne;
    // Entries past n are left as a longer earlier list wrote them: GetNextRandomIndex reads on until
    // it meets an empty entry, and a shorter list must not change what it finds there.
    for (int16_t i = 1; i <= n; ++i) {
        IndexList[static_cast<std::size_t>(i)] = -1;
    }
    if (n >= 1) {
        // Nothing can queue values in front of the stream while the list is drawn, so the choice of
        // stream holds for the whole list.
        if (platform::ClockMixedRandomSource* plain = Source.PlainStream()) {
            // A shuffle of n rejects four draws in five and draws about n ln n times over; on the
            // seeded stream a rejection is told from the bits alone, with no float made of them.
            FillFromPlainStream(*plain, n, KnownWindow(n));
        } else {
            FillRandomList(n, [this, n]() { return DrawInRange(Source, n); });
        }
    }
    IndexCursor = 1;
    return true;
}

template <class Draw> void ClassRandom::FillRandomList(int16_t n, Draw draw)
{
    // A value drawn again is thrown away and the position drawn anew; a bit per value already placed
    // answers that at once, where looking through the placed entries took a pass per draw.
    uint32_t placed = 0;
    for (int16_t i = 1; i <= n;) {
        const int16_t r = draw();
        const uint32_t bit = uint32_t{1} << r;
        if ((placed & bit) == 0) {
            placed |= bit;
            IndexList[static_cast<std::size_t>(i)] = r;
            ++i;
        }
    }
}

void ClassRandom::FillFromPlainStream(platform::ClockMixedRandomSource& plain, int16_t n, DrawWindow window)
{
#if TESSALY_WIDE_DRAWS
    if (WideDrawsInUse()) {
        FillFromPlainStreamWide(plain, n, window);
        return;
    }
#endif
    FillFromPlainStreamNarrow(plain, n, window);
}

void ClassRandom::FillFromPlainStreamNarrow(platform::ClockMixedRandomSource& plain, int16_t n,
                                            DrawWindow window)
{
    // Draws are worked out a batch at a time and the ones in the window kept in order without a
    // branch, so the one in five kept costs no mispredicted branch per draw; then only the draws up
    // to the one that completes the list are taken from the stream.
    constexpr uint32_t Batch = 16;
    constexpr uint32_t BitsMask = (uint32_t{1} << 24) - 1;
    const uint32_t width = window.PastLast - window.First;
    const float scale = static_cast<float>(5 * n);
    std::array<uint32_t, Batch> kept{}; // the draw's place in the batch above its 24 bits
    uint32_t placed = 0;
    int16_t i = 1;
    while (i <= n) {
        uint32_t keptCount = 0;
        for (uint32_t j = 0; j < Batch; ++j) {
            const uint32_t bits = plain.Peek24(j);
            kept[keptCount] = (j << 24) | bits;
            keptCount += bits - window.First < width ? 1 : 0;
        }
        uint32_t taken = Batch;
        for (uint32_t k = 0; k < keptCount; ++k) {
            const float product = platform::ClockMixedRandomSource::SingleOf(kept[k] & BitsMask) * scale;
            const int16_t r = static_cast<int16_t>(static_cast<int32_t>(product));
            const uint32_t bit = uint32_t{1} << r;
            if ((placed & bit) == 0) {
                placed |= bit;
                IndexList[static_cast<std::size_t>(i)] = r;
                if (++i > n) {
                    taken = (kept[k] >> 24) + 1;
                    break;
                }
            }
        }
        plain.Skip(taken);
    }
}

#if TESSALY_WIDE_DRAWS

namespace {

using IndexArray = std::array<int16_t, ClassRandom::IndexListSize + 1>;

// The shuffle of the seeded stream sixteen draws at a time across the vector unit: a shuffle of the
// fill's fourteen sizes works out over two hundred draws a step, and one at a time they were most of
// the step's cost. The values, their order and the draws taken from the stream are those of the
// narrow loop.
template <uint32_t Batch>
TESSALY_WIDE_TARGET void ShuffleWide(platform::ClockMixedRandomSource& plain, int16_t n,
                                     ClassRandom::DrawWindow window, IndexArray& list)
{
    static_assert(Batch % 16 == 0 && Batch <= 64, "whole vectors, and no more draws than keptMask has bits");
    alignas(64) std::array<int32_t, Batch> values{}; // every draw's value, kept or not
    const SixteenInRange range(window, static_cast<float>(5 * n));
    uint32_t placed = 0;
    int32_t i = 1;
    while (i <= n) {
        __m512i inputs = EightMixInputs(plain);
        uint64_t keptMask = 0; // bit j: draw j of the batch is in the window
        for (uint32_t half = 0; half < Batch; half += 16) {
            const __m512i b = NextSixteenDraws(inputs);
            _mm512_store_si512(values.data() + half, range.Values(b));
            keptMask |= static_cast<uint64_t>(range.Kept(b)) << half;
        }
        // The kept draws in order, each read where it was worked out.
        uint32_t taken = Batch;
        for (uint64_t kept = keptMask; kept != 0; kept &= kept - 1) {
            const auto j = static_cast<uint32_t>(std::countr_zero(kept));
            const int32_t r = values[j];
            const uint32_t bit = uint32_t{1} << r;
            const int32_t fresh = (placed & bit) == 0 ? 1 : 0;
            placed |= bit;
            // Written whether or not the value is fresh: a repeat is overwritten by the next
            // fresh value, or lies past the list's end when none comes.
            list[static_cast<std::size_t>(i)] = static_cast<int16_t>(r);
            i += fresh;
            if (i > n) {
                taken = j + 1; // the draw that completed the list
                break;
            }
        }
        plain.Skip(taken);
    }
}

// The least bits of each value from 1 to N + 1, one per vector, for the comparisons below.
template <int N>
TESSALY_WIDE_TARGET inline __attribute__((always_inline)) void
LeastBitsOfValues(const ClassRandom::ValueBounds& bounds, __m512i (&least)[N + 1])
{
#pragma GCC unroll 8
    for (std::size_t v = 0; v <= N; ++v) {
        least[v] = _mm512_set1_epi32(static_cast<int32_t>(bounds[v + 1]));
    }
}

// Bit j of reaching[v]: draw j's value is v + 1 or more (its bits at least the least bits of v + 1); a
// draw past the window reaches N + 1. Sixteen draws at a time, the first at bit `run`.
template <int N>
TESSALY_WIDE_TARGET inline __attribute__((always_inline)) void
MarkReaching(__m512i bits, const __m512i (&least)[N + 1], uint64_t (&reaching)[N + 1], uint32_t run)
{
#pragma GCC unroll 8
    for (std::size_t v = 0; v <= N; ++v) {
        reaching[v] |= static_cast<uint64_t>(_mm512_cmpge_epu32_mask(bits, least[v])) << run;
    }
}

// Takes the draws up to the last value's first appearance, the one that completed the list.
template <int N>
TESSALY_WIDE_TARGET inline __attribute__((always_inline)) void
TakeThroughLastAppearance(platform::ClockMixedRandomSource& plain, const std::array<int32_t, N>& first)
{
    int32_t last = 0;
#pragma GCC unroll 8
    for (std::size_t v = 0; v < N; ++v) {
        last = std::max(last, first[v]);
    }
    plain.Skip(static_cast<uint32_t>(last) + 1);
}

// A list of a few sizes is finished within 64 draws nearly always (a value is missing from them about
// once in thirty shuffles of three), and within 32 seven times in ten. The list is then its values in
// the order they first appear among the draws, and the draws taken are those up to the last first
// appearance. Telling each draw's value takes a comparison with the least bits of each value, with no
// product and no branch per draw. Sets first[v - 1] to the draw where value v first appears and takes
// the draws up to the last of them; false, with nothing taken from the stream, when some value does
// not appear. The masks stay in registers: kept in arrays, every one was read back just after it was
// stored, and the list waited on each of those round trips.
template <int N>
TESSALY_WIDE_TARGET inline __attribute__((always_inline)) bool
FirstAppearances(platform::ClockMixedRandomSource& plain, const ClassRandom::ValueBounds& bounds,
                 std::array<int32_t, N>& first)
{
    constexpr uint32_t Run = 16; // draws worked out side by side
    __m512i inputs = EightMixInputs(plain);
    __m512i least[N + 1];
    LeastBitsOfValues<N>(bounds, least);
    const __m512i run0 = NextSixteenDraws(inputs);
    const __m512i run1 = NextSixteenDraws(inputs);
    const __m512i run2 = NextSixteenDraws(inputs);
    // The runs' masks are put side by side where they are made, in the mask registers: moved to plain
    // registers one by one and shifted there, they took three times the instructions.
    __mmask64 reaching[N + 1];
#pragma GCC unroll 8
    for (std::size_t v = 0; v <= N; ++v) {
        reaching[v] = _mm512_kunpackd(_mm512_cmpge_epu32_mask(run2, least[v]),
                                      _mm512_kunpackw(_mm512_cmpge_epu32_mask(run1, least[v]),
                                                      _mm512_cmpge_epu32_mask(run0, least[v])));
    }
    uint64_t drawn[N] = {};
    // One test of them all, after three runs: a value missing is the rare case. Asked after 32 draws,
    // the test went the less usual way three times in ten, and its branch was as often wrong; after 48,
    // one time in ten, and the third run is worked out beside the first two for less than those misses
    // cost.
    bool all = true;
#pragma GCC unroll 8
    for (std::size_t v = 0; v < N; ++v) {
        drawn[v] = _cvtmask64_u64(_kandn_mask64(reaching[v + 1], reaching[v]));
        all &= drawn[v] != 0;
    }
    if (!all) {
        // The fourth run, for the lists the first three did not finish.
        const __m512i run3 = NextSixteenDraws(inputs);
        all = true;
#pragma GCC unroll 8
        for (std::size_t v = 0; v < N; ++v) {
            const uint64_t here =
                _mm512_cmpge_epu32_mask(run3, least[v]) & ~_mm512_cmpge_epu32_mask(run3, least[v + 1]);
            drawn[v] |= here << (3 * Run);
            all &= drawn[v] != 0;
        }
        if (!all) {
            return false;
        }
    }
#pragma GCC unroll 8
    for (std::size_t v = 0; v < N; ++v) {
        first[v] = std::countr_zero(drawn[v]);
    }
    TakeThroughLastAppearance<N>(plain, first);
    return true;
}

// FirstAppearances where some value is missing from the first batch, about once in thirty lists: the
// draws are looked through a batch at a time from the first again until every value has appeared.
// The long shuffle, which did this before, went through the kept draws one by one, a branch on each,
// and wrote them to the list to be read back.
template <int N>
TESSALY_WIDE_TARGET __attribute__((noinline)) void
FirstAppearancesBeyond(platform::ClockMixedRandomSource& plain, const ClassRandom::ValueBounds& bounds,
                       std::array<int32_t, N>& first)
{
    constexpr uint32_t Batch = 64;
    constexpr uint32_t Run = 16;
    __m512i inputs = EightMixInputs(plain);
    __m512i least[N + 1];
    LeastBitsOfValues<N>(bounds, least);
    uint32_t missing = (uint32_t{1} << N) - 1; // bit v: value v + 1 has not appeared yet
    for (int32_t batch = 0; missing != 0; batch += Batch) {
        uint64_t reaching[N + 1] = {};
#pragma GCC unroll 4
        for (uint32_t run = 0; run < Batch; run += Run) {
            MarkReaching<N>(NextSixteenDraws(inputs), least, reaching, run);
        }
#pragma GCC unroll 8
        for (std::size_t v = 0; v < N; ++v) {
            const uint64_t drawn = reaching[v] & ~reaching[v + 1];
            const bool firstHere = (missing >> v & 1) != 0 && drawn != 0;
            first[v] = firstHere ? batch + std::countr_zero(drawn) : first[v];
            missing &= firstHere ? ~(uint32_t{1} << v) : ~uint32_t{0};
        }
    }
    TakeThroughLastAppearance<N>(plain, first);
}

// Each value's place: one more than the values that appear before it. The order is as likely one way
// as another, so "appears before" is taken from the sign of the difference: as a comparison the
// compiler may make a branch of it, wrong about every other time.
template <int N>
TESSALY_WIDE_TARGET inline __attribute__((always_inline)) std::array<int32_t, N>
PlacesOf(const std::array<int32_t, N>& first)
{
    std::array<int32_t, N> place{};
#pragma GCC unroll 8
    for (std::size_t v = 0; v < N; ++v) {
        uint32_t before = 1;
#pragma GCC unroll 8
        for (std::size_t u = 0; u < N; ++u) {
            before += static_cast<uint32_t>(first[u] - first[v]) >> 31;
        }
        place[v] = static_cast<int32_t>(before);
    }
    return place;
}

// A short list drawn from the first appearances of its values: the values by place in `order`, and
// the places answered as BuildShortRandomList answers them. The values are put in their places in a
// register and stored together, not each stored where its place says: a store to a place worked out
// just before held up every read of the list behind it.
template <int N>
TESSALY_WIDE_TARGET uint64_t ShuffleShortOrderWide(platform::ClockMixedRandomSource& plain,
                                                   const ClassRandom::ValueBounds& bounds,
                                                   ClassRandom::ShortOrder& order)
{
    std::array<int32_t, N> first{};
    if (!FirstAppearances<N>(plain, bounds, first)) {
        FirstAppearancesBeyond<N>(plain, bounds, first);
    }
    const std::array<int32_t, N> place = PlacesOf<N>(first);
    // The values at places 1 to ShortList, sixteen bits each, as ValueAt holds them.
    uint64_t values = 0;
    uint64_t places = 0;
#pragma GCC unroll 8
    for (std::size_t v = 0; v < N; ++v) {
        values |= uint64_t{v + 1} << (16 * static_cast<uint32_t>(place[v] - 1));
        places |= static_cast<uint64_t>(place[v]) << (16 * v);
    }
    static_assert(sizeof(values) == sizeof(int16_t) * ClassRandom::ShortList);
    std::memcpy(&order.ValueAt[1], &values, sizeof(values));
    return places;
}

// A list of three or four.
TESSALY_WIDE_TARGET uint64_t ShuffleShort(platform::ClockMixedRandomSource& plain, int16_t n,
                                          const ClassRandom::ValueBounds& bounds,
                                          ClassRandom::ShortOrder& order)
{
    if (n == 3) {
        return ShuffleShortOrderWide<3>(plain, bounds, order);
    }
    return ShuffleShortOrderWide<4>(plain, bounds, order);
}

} // namespace

// Asked while the program starts; HasBitInstructions has the run-time library look at the processor
// first.
const bool ClassRandom::WideDrawsAvailable = [] {
    return common::HasBitInstructions() && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512bw");
}();

void ClassRandom::FillFromPlainStreamWide(platform::ClockMixedRandomSource& plain, int16_t n,
                                          DrawWindow window)
{
    // A pair is finished within fifteen draws on average, a longer list within dozens to hundreds.
    // A batch's draws are worked out side by side, so a batch of 64 takes hardly longer than one of
    // 16: for three sizes and up it is quicker than the second batch most lists would need.
    if (n <= 2) {
        ShuffleWide<16>(plain, n, window, IndexList);
    } else if (n <= ShortList) {
        ShortOrder order;
        ShuffleShort(plain, n, ShortListBounds(n), order);
        std::copy_n(order.ValueAt.begin() + 1, n, IndexList.begin() + 1);
    } else {
        ShuffleWide<64>(plain, n, window, IndexList);
    }
}

uint64_t ClassRandom::BuildShortRandomList(int16_t MaxIndexFromOne, ShortOrder& order)
{
    const int16_t n = MaxIndexFromOne;
    // A list of one or two takes a batch of sixteen draws or two, little work the ordinary way.
    if ((n != 3 && n != 4) || !WideDrawsInUse()) {
        return 0;
    }
    platform::ClockMixedRandomSource* plain = Source.PlainStream();
    if (plain == nullptr) {
        return 0;
    }
    return ShuffleShort(*plain, n, ShortListBounds(n), order);
}

const std::array<ClassRandom::ValueBounds, ClassRandom::ShortList + 1> ClassRandom::ShortBounds = [] {
    std::array<ValueBounds, ShortList + 1> bounds{};
    for (int16_t length = 1; length <= ShortList; ++length) {
        for (int16_t v = 1; v <= length + 1; ++v) {
            bounds[static_cast<std::size_t>(length)][static_cast<std::size_t>(v)] =
                FirstBitsReaching(length, static_cast<float>(v));
        }
    }
    return bounds;
}();

#else

uint64_t ClassRandom::BuildShortRandomList(int16_t, ShortOrder&)
{
    return 0;
}

#endif

bool ClassRandom::NarrowDrawsForced = false;

void ClassRandom::ForceNarrowDraws(bool force)
{
    NarrowDrawsForced = force;
}

double ClassRandom::SeedPrinterJobNumber()
{
    const float u = Source.NextSingle();
    return common::IntFloor(static_cast<double>(u) * 10000000.0);
}
