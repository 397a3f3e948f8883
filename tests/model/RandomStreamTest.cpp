#include "common/Rounding.h"
#include "model/ClassRandom.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/RandomSource.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/PlainRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// The quick draws must hand out exactly what the first, plain draws did, and use up the stream by
// exactly as much, or every stored design's seed would lay a different floor. The plain draws are
// kept word for word in the test support (the plain search draws with them too) and the two are run
// side by side.

namespace {

using platform::ClockMixedRandomSource;
using platform::headless::FixedClock;
using platform::headless::HeadlessPlatform;
using support::PlainRandom;

// Passes a stream on through the interface alone, counting the values taken; it offers no plain
// stream, so whatever draws from it takes the general way.
class CountingSource final : public platform::RandomSource
{
public:
    explicit CountingSource(ClockMixedRandomSource& inner) : Inner(inner) {}

    int64_t Draws = 0;
    int Reseeds = 0;

    float NextSingle() override
    {
        ++Draws;
        return static_cast<platform::RandomSource&>(Inner).NextSingle();
    }
    void Reseed() override
    {
        ++Reseeds;
        Inner.Reseed();
    }

private:
    ClockMixedRandomSource& Inner;
};

// Every index of a permutation as read out, the closing zero and one read past it included, then
// once more from the start.
template <class Random> std::vector<int16_t> ReadOut(Random& random)
{
    std::vector<int16_t> out;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= ClassRandom::IndexListSize + 1; ++i) {
            out.push_back(random.GetNextRandomIndex());
        }
        random.GotoFirstRandomIndex();
    }
    return out;
}

// Three copies of one seeded stream: the plain draws through the interface (counted), the quick
// draws on the stream itself (the way the program's sources go), and the quick draws through the
// interface (counted), so both of their ways are held to the plain one.
struct ThreeStreams
{
    explicit ThreeStreams(uint64_t seed)
        : PlainStream(Clock, seed), QuickStream(Clock, seed), GeneralStream(Clock, seed)
    {
        Clock.Ticks = seed * 7919 + 13;
    }

    // Stream positions agree when the next values do; two 32-bit values from SplitMix states that
    // differ cannot both coincide by chance.
    void ExpectSamePosition()
    {
        for (int i = 0; i < 2; ++i) {
            const uint32_t plain = PlainStream.Next32();
            EXPECT_EQ(QuickStream.Next32(), plain);
            EXPECT_EQ(GeneralStream.Next32(), plain);
        }
    }

    FixedClock Clock;
    ClockMixedRandomSource PlainStream;
    ClockMixedRandomSource QuickStream;
    ClockMixedRandomSource GeneralStream;
    CountingSource PlainCounted{PlainStream};
    CountingSource GeneralCounted{GeneralStream};
};

constexpr uint64_t SeedCount = 300;

// Ranges and shuffles may be drawn in the vector unit or in plain code, whichever the processor
// allows; both ways must hand out the same values and leave the stream at the same draw. Where only
// one way exists the two runs agree trivially.
class NarrowDrawsForced
{
public:
    NarrowDrawsForced() { ClassRandom::ForceNarrowDraws(true); }
    NarrowDrawsForced(const NarrowDrawsForced&) = delete;
    NarrowDrawsForced& operator=(const NarrowDrawsForced&) = delete;
    ~NarrowDrawsForced() { ClassRandom::ForceNarrowDraws(false); }
};

void ExpectRangesToDrawAsThePlainDraws()
{
    const std::vector<int16_t> ranges = {-7, 0,  1,  2,  3,  4,  5,  6,  7,  8,    9,    10,    11,   12,
                                         13, 14, 15, 16, 17, 18, 19, 20, 99, 1000, 4097, 32766, 32767};
    for (uint64_t seed = 1; seed <= SeedCount; ++seed) {
        SCOPED_TRACE(seed);
        ThreeStreams streams(seed);
        PlainRandom plain(streams.PlainCounted);
        ClassRandom quick(streams.QuickStream);
        ClassRandom general(streams.GeneralCounted);
        for (int round = 0; round < 3; ++round) {
            for (int16_t n : ranges) {
                const int16_t expected = plain.GetRnd(n);
                ASSERT_EQ(quick.GetRnd(n), expected) << "n = " << n;
                ASSERT_EQ(general.GetRnd(n), expected) << "n = " << n;
                ASSERT_EQ(streams.GeneralCounted.Draws, streams.PlainCounted.Draws) << "n = " << n;
            }
            // Between rounds the clock moves and fresh generators stir it in, as the program does.
            ++streams.Clock.Ticks;
            streams.PlainStream.Reseed();
            streams.QuickStream.Reseed();
            streams.GeneralStream.Reseed();
        }
        streams.ExpectSamePosition();
    }
}

TEST(RandomStream, RangesDrawTheSameValuesFromTheSameStreamForEverySeed)
{
    ExpectRangesToDrawAsThePlainDraws();
}

TEST(RandomStream, RangesDrawnInPlainCodeDrawTheSameValues)
{
    const NarrowDrawsForced narrow;
    ExpectRangesToDrawAsThePlainDraws();
}

TEST(RandomStream, PermutationsMatchEntryForEntryForEverySeedAndLength)
{
    // Lengths longer, shorter and out of range in turn, so a list is also rebuilt over a longer
    // one's tail and a refused length leaves the last list as it was.
    const std::vector<int16_t> lengths = {14, 3, 0,  20, 1,  21, -2, 7,  2,  19, 5,  18, 4,
                                          13, 6, 17, 8,  16, 9,  15, 10, 12, 11, 30, 20, 0};
    for (uint64_t seed = 1; seed <= SeedCount; ++seed) {
        SCOPED_TRACE(seed);
        ThreeStreams streams(seed);
        PlainRandom plain(streams.PlainCounted);
        ClassRandom quick(streams.QuickStream);
        ClassRandom general(streams.GeneralCounted);
        for (int16_t n : lengths) {
            const bool built = plain.BuildCompleteRandomList(n);
            ASSERT_EQ(quick.BuildCompleteRandomList(n), built) << "n = " << n;
            ASSERT_EQ(general.BuildCompleteRandomList(n), built) << "n = " << n;
            ASSERT_EQ(streams.GeneralCounted.Draws, streams.PlainCounted.Draws) << "n = " << n;
            const std::vector<int16_t> expected = ReadOut(plain);
            ASSERT_EQ(ReadOut(quick), expected) << "n = " << n;
            ASSERT_EQ(ReadOut(general), expected) << "n = " << n;
        }
        // One generator per shuffle, as the fill makes them, for every length the list takes.
        for (int16_t n = 0; n <= ClassRandom::IndexListSize; ++n) {
            ++streams.Clock.Ticks;
            PlainRandom plainOnce(streams.PlainCounted);
            ClassRandom quickOnce(streams.QuickStream);
            ClassRandom generalOnce(streams.GeneralCounted);
            ASSERT_TRUE(plainOnce.BuildCompleteRandomList(n));
            ASSERT_TRUE(quickOnce.BuildCompleteRandomList(n));
            ASSERT_TRUE(generalOnce.BuildCompleteRandomList(n));
            ASSERT_EQ(streams.GeneralCounted.Draws, streams.PlainCounted.Draws) << "n = " << n;
            const std::vector<int16_t> expected = ReadOut(plainOnce);
            ASSERT_EQ(ReadOut(quickOnce), expected) << "n = " << n;
            ASSERT_EQ(ReadOut(generalOnce), expected) << "n = " << n;
        }
        EXPECT_EQ(streams.GeneralCounted.Reseeds, streams.PlainCounted.Reseeds);
        streams.ExpectSamePosition();
    }
}

// Values a script may queue that no seeded stream gives: the edges of acceptance, where the single
// precision product rounds, and values outside [0, 1). Each is followed by the seeded stream, so a
// rejected one falls through to it the same way for both.
std::vector<float> EdgeValues(int16_t n)
{
    const float scale = static_cast<float>(5 * n);
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 -1.0f,
                                 1.0f,
                                 2.0f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    for (float edge : {1.0f / scale, static_cast<float>(n + 1) / scale, static_cast<float>(n) / scale}) {
        float below = edge;
        float above = edge;
        values.push_back(edge);
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, 2.0f);
            values.push_back(below);
            values.push_back(above);
        }
    }
    return values;
}

TEST(RandomStream, ScriptedEdgeValuesAreTakenAndRejectedAlike)
{
    std::vector<int16_t> ranges;
    for (int16_t n = 1; n <= 20; ++n) {
        ranges.push_back(n);
    }
    for (int16_t n : {255, 1000, 4097, 32767}) {
        ranges.push_back(n);
    }
    for (int16_t n : ranges) {
        SCOPED_TRACE(n);
        HeadlessPlatform plainPlatform;
        HeadlessPlatform quickPlatform;
        PlainRandom plain(plainPlatform.Random);
        ClassRandom quick(quickPlatform.Random);
        for (float u : EdgeValues(n)) {
            plainPlatform.Random.Queue.push_back(u);
            quickPlatform.Random.Queue.push_back(u);
        }
        while (!plainPlatform.Random.Queue.empty()) {
            ASSERT_EQ(quick.GetRnd(n), plain.GetRnd(n));
            ASSERT_EQ(quickPlatform.Random.Queue.size(), plainPlatform.Random.Queue.size());
        }
        // The same scripted values once more, now shuffled into a list where the length allows.
        if (n <= ClassRandom::IndexListSize) {
            for (float u : EdgeValues(n)) {
                plainPlatform.Random.Queue.push_back(u);
                quickPlatform.Random.Queue.push_back(u);
            }
            ASSERT_TRUE(plain.BuildCompleteRandomList(n));
            ASSERT_TRUE(quick.BuildCompleteRandomList(n));
            EXPECT_EQ(ReadOut(quick), ReadOut(plain));
            EXPECT_EQ(quickPlatform.Random.Queue.size(), plainPlatform.Random.Queue.size());
        }
        EXPECT_EQ(quickPlatform.Random.NextSingle(), plainPlatform.Random.NextSingle());
    }
}

// Whether the plain draws keep the value with these 24 bits, by their own floor and comparisons.
bool PlainDrawAccepts(uint32_t bits, int16_t n)
{
    const float u = ClockMixedRandomSource::SingleOf(bits);
    const double r = common::IntFloor(static_cast<double>(u * static_cast<float>(5 * n)));
    return r >= 1.0 && r <= static_cast<double>(n);
}

TEST(RandomStream, TheWindowOfAcceptedBitsIsExactlyWhatTheFloorAccepts)
{
    constexpr uint32_t AllBits = uint32_t{1} << 24;
    constexpr uint32_t Near = 4096;
    std::vector<int16_t> ranges;
    for (int16_t n = 1; n <= 20; ++n) {
        ranges.push_back(n);
    }
    for (int16_t n : {99, 1000, 4097, 32767}) {
        ranges.push_back(n);
    }
    for (int16_t n : ranges) {
        SCOPED_TRACE(n);
        const ClassRandom::DrawWindow window = ClassRandom::AcceptedDraws(n);
        ASSERT_LT(window.First, window.PastLast);
        // Every value around both ends, where rounding of the product decides, and a spread between.
        std::vector<uint32_t> probes;
        for (uint32_t edge : {uint32_t{0}, window.First, window.PastLast, AllBits - 1}) {
            const uint32_t from = edge > Near ? edge - Near : 0;
            const uint32_t to = std::min(AllBits - 1, edge + Near);
            for (uint32_t bits = from; bits <= to; ++bits) {
                probes.push_back(bits);
            }
        }
        for (uint32_t bits = 0; bits < AllBits; bits += 251) {
            probes.push_back(bits);
        }
        for (uint32_t bits : probes) {
            const bool inWindow = bits >= window.First && bits < window.PastLast;
            ASSERT_EQ(inWindow, PlainDrawAccepts(bits, n)) << "bits = " << bits;
        }
    }
}

TEST(RandomStream, ShufflesDrawnManyAtATimeMatchThoseDrawnOneAtATime)
{
    // Every length, over and over: the list is finished at every place in a batch of draws, and
    // each length is rebuilt over longer and shorter lists alike.
    for (uint64_t seed = 1; seed <= SeedCount; ++seed) {
        SCOPED_TRACE(seed);
        FixedClock clock;
        clock.Ticks = seed * 104729 + 7;
        ClockMixedRandomSource wideStream(clock, seed);
        ClockMixedRandomSource narrowStream(clock, seed);
        ClassRandom wide(wideStream);
        ClassRandom narrow(narrowStream);
        for (int round = 0; round < 4; ++round) {
            for (int16_t n = 0; n <= ClassRandom::IndexListSize; ++n) {
                const int16_t length =
                    (round % 2 == 0) ? n : static_cast<int16_t>(ClassRandom::IndexListSize - n);
                ASSERT_TRUE(wide.BuildCompleteRandomList(length));
                {
                    const NarrowDrawsForced forced;
                    ASSERT_TRUE(narrow.BuildCompleteRandomList(length));
                }
                ASSERT_EQ(ReadOut(wide), ReadOut(narrow)) << "n = " << length;
                ASSERT_EQ(wideStream.Peek24(0), narrowStream.Peek24(0)) << "n = " << length;
            }
        }
        // Both stream positions agree when the next draws do.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(wideStream.Next32(), narrowStream.Next32());
        }
    }
}

// The definition's random order of its selected sizes, read back entry by entry, against the plain
// way: the plain shuffle's places written beside each entry, and each next place looked for through
// the whole list. Lists of every length up to the definition's thirty entries (past twenty no order
// can be drawn and nothing is read), a draw followed by more sizes before the reading goes on (the
// new entries carry no place), and readings that run past the end.
class PlainSizeOrder
{
public:
    explicit PlainSizeOrder(platform::RandomSource& source) : Source(source) {}

    std::size_t Count() const { return Entries.size(); }
    void Clear() { Entries.clear(); }
    void Add(int16_t width, int16_t height)
    {
        Entries.push_back({width, height, 0});
        if (width != height) {
            Entries.push_back({height, width, 0});
        }
    }
    void Draw()
    {
        const auto n = static_cast<int16_t>(Entries.size());
        PlainRandom random(Source);
        random.BuildCompleteRandomList(n);
        for (Entry& entry : Entries) {
            entry.Order = random.GetNextRandomIndex();
        }
        ReadIndex = 1;
    }
    std::pair<int16_t, int16_t> Next()
    {
        for (const Entry& entry : Entries) {
            if (entry.Order == ReadIndex) {
                ++ReadIndex;
                return {entry.Width, entry.Height};
            }
        }
        return {0, 0};
    }

private:
    struct Entry
    {
        int16_t Width;
        int16_t Height;
        int16_t Order;
    };
    platform::RandomSource& Source;
    std::vector<Entry> Entries;
    int16_t ReadIndex = 1;
};

// A definition and the plain way, each on a stream from the same seed.
struct SizeOrdersFromOneSeed
{
    explicit SizeOrdersFromOneSeed(uint64_t seed) : Quick(seed), PlainPlatform(seed) { Problem.NewProblem(); }

    // The next `reads` readings of both, which must agree.
    void ExpectTheSameReadings(std::size_t reads)
    {
        for (std::size_t r = 0; r < reads; ++r) {
            int16_t w = -1;
            int16_t h = -1;
            const bool found = Problem.GetNextRandomSelectedPaver(w, h);
            const std::pair<int16_t, int16_t> expected = Plain.Next();
            ASSERT_EQ(std::make_pair(w, h), expected) << "entries " << Plain.Count() << ", read " << r;
            ASSERT_EQ(found, expected.first != 0);
        }
    }

    void Draw()
    {
        Problem.GotoStartRandomSelectedPaver();
        Plain.Draw();
    }

    HeadlessPlatform Quick;
    HeadlessPlatform PlainPlatform;
    FixedSiblingOperation Sibling;
    ClassTheProblem Problem{Quick.Bundle(), Sibling};
    PlainSizeOrder Plain{PlainPlatform.Random};
};

TEST(RandomStream, TheDefinitionsSizeOrderReadsAsThePlainWayFindsIt)
{
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        SizeOrdersFromOneSeed orders(seed);
        ClassTheProblem& problem = orders.Problem;
        PlainSizeOrder& plain = orders.Plain;
        // Squares add one entry and oblongs two, so every count is met on the way to thirty.
        const std::vector<std::pair<int16_t, int16_t>> sizes = {
            {300, 300}, {300, 450}, {450, 450}, {300, 600},   {600, 600}, {450, 600}, {750, 750},
            {600, 750}, {225, 450}, {600, 900}, {900, 900},   {450, 675}, {150, 300}, {150, 150},
            {675, 675}, {300, 900}, {150, 450}, {1050, 1050}, {525, 525}, {375, 750}, {825, 825}};
        for (const auto& [width, height] : sizes) {
            const bool added = problem.AddNewPaver(width, height, PaverStatusUse);
            if (!added && problem.GetNumberOfSelectedPavers() >= ClassTheProblem::ListCapacity - 1) {
                break;
            }
            plain.Add(width, height);
            ASSERT_EQ(problem.GetNumberOfSelectedPavers(), static_cast<int16_t>(plain.Count()));
            // Half the time the reading starts from the last draw, before a new one.
            for (int draw = 0; draw < 2; ++draw) {
                if (draw == 1 || (seed + static_cast<uint64_t>(width)) % 2 == 0) {
                    orders.Draw();
                }
                ASSERT_NO_FATAL_FAILURE(
                    orders.ExpectTheSameReadings((seed % 3 == 0) ? 3 : ClassTheProblem::ListCapacity + 2));
            }
        }
        // A new list after a draw: its entries carry no place until the next draw.
        for (const std::size_t length : {std::size_t{6}, std::size_t{2}, std::size_t{1}, std::size_t{4}}) {
            problem.NewPaverList();
            plain.Clear();
            for (std::size_t k = 0; k < length; ++k) {
                ASSERT_TRUE(problem.AddNewPaver(sizes[k].first, sizes[k].second, PaverStatusUse));
                plain.Add(sizes[k].first, sizes[k].second);
            }
            for (int draw = 0; draw < 2; ++draw) {
                ASSERT_NO_FATAL_FAILURE(orders.ExpectTheSameReadings(3));
                orders.Draw();
            }
        }
        EXPECT_EQ(orders.Quick.Random.NextSingle(), orders.PlainPlatform.Random.NextSingle());
    }
}

// Lists of three and four sizes, the fill's usual ones, are shuffled and handed over by a way of their
// own. Drawn over and over, often enough that a value is now and then missing from the first batch of
// draws, they must read as the plain way finds them and leave the stream where it leaves it, whether
// the vector unit draws them or plain code does.
TEST(RandomStream, ShortSizeOrdersReadAsThePlainWayFindsThem)
{
    // Squares add one entry and oblongs two: three entries, then four.
    const std::vector<std::vector<std::pair<int16_t, int16_t>>> lists = {{{300, 300}, {300, 450}},
                                                                         {{300, 450}, {450, 600}}};
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "plain code" : "vector unit");
        std::optional<NarrowDrawsForced> forced;
        if (narrow) {
            forced.emplace();
        }
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(seed);
            SizeOrdersFromOneSeed orders(seed);
            for (const auto& list : lists) {
                orders.Problem.NewPaverList();
                orders.Plain.Clear();
                for (const auto& [width, height] : list) {
                    ASSERT_TRUE(orders.Problem.AddNewPaver(width, height, PaverStatusUse));
                    orders.Plain.Add(width, height);
                }
                ASSERT_EQ(orders.Problem.GetNumberOfSelectedPavers(),
                          static_cast<int16_t>(orders.Plain.Count()));
                for (int draw = 0; draw < 30; ++draw) {
                    orders.Draw();
                    // Every place and one past the end.
                    ASSERT_NO_FATAL_FAILURE(orders.ExpectTheSameReadings(orders.Plain.Count() + 1));
                }
            }
            EXPECT_EQ(orders.Quick.Random.NextSingle(), orders.PlainPlatform.Random.NextSingle());
        }
    }
}

// A list of three or four is drawn from the first appearances of its values among a batch of 64
// draws; when some value is missing from them the draws are looked through again, a batch at a time.
// Shuffled often enough that lists needing a second and a third batch both come up, both ways of
// drawing a short list must match the plain draws, value for value and draw for draw.
TEST(RandomStream, ShortListsFinishedPastTheFirstBatchMatchThePlainDraws)
{
    int pastOneBatch = 0;
    int pastTwoBatches = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        ThreeStreams streams(seed);
        PlainRandom plain(streams.PlainCounted);
        ClassRandom quick(streams.QuickStream);
        ClassRandom order(streams.GeneralStream);
        for (int draw = 0; draw < 200; ++draw) {
            for (const int16_t n : {int16_t{3}, int16_t{4}}) {
                const int64_t before = streams.PlainCounted.Draws;
                ASSERT_TRUE(plain.BuildCompleteRandomList(n));
                const int64_t taken = streams.PlainCounted.Draws - before;
                pastOneBatch += taken > 64 ? 1 : 0;
                pastTwoBatches += taken > 128 ? 1 : 0;
                ASSERT_TRUE(quick.BuildCompleteRandomList(n));
                ASSERT_EQ(ReadOut(quick), ReadOut(plain)) << "n = " << n;
                ClassRandom::ShortOrder shortOrder;
                if (const uint64_t places = order.BuildShortRandomList(n, shortOrder)) {
                    plain.GotoFirstRandomIndex();
                    for (int16_t i = 1; i <= n; ++i) {
                        const int16_t value = plain.GetNextRandomIndex();
                        ASSERT_EQ(shortOrder.ValueAt[static_cast<std::size_t>(i)], value) << "n = " << n;
                        ASSERT_EQ((places >> (16 * (value - 1))) & 0xFFFF, static_cast<uint64_t>(i))
                            << "n = " << n;
                    }
                } else {
                    ASSERT_TRUE(order.BuildCompleteRandomList(n));
                    ASSERT_EQ(ReadOut(order), ReadOut(plain)) << "n = " << n;
                }
                ASSERT_EQ(streams.QuickStream.Peek24(0), streams.PlainStream.Peek24(0)) << "n = " << n;
                ASSERT_EQ(streams.GeneralStream.Peek24(0), streams.PlainStream.Peek24(0)) << "n = " << n;
            }
        }
        streams.ExpectSamePosition();
    }
    // Where the vector unit is missing these lists come out of the plain shuffle; the counts hold of
    // the draws alike.
    EXPECT_GT(pastOneBatch, 0);
    EXPECT_GT(pastTwoBatches, 0);
}

} // namespace
