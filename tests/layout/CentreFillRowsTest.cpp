// The search on row masks beside the lattice index, which the equivalence tests hold to the plain
// pairwise search: random walks of placements, take-backs and returns to the frame, on sections with
// and without excluded cells and with square and oblong dead-end sizes, must give the same vertices
// in the same order, the same count, the same dead-end answer and reading, and the same clashes,
// whatever order the questions come in.

#include "layout/CentreFillRows.h"
#include "layout/CentreFillLattice.h"
#include "layout/ClassVertice.h"
#include "model/PaverRecord.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/RowsPlainCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

using PaverList = std::vector<CentreFillPaverRecord>;
using Sizes = std::vector<std::pair<int16_t, int16_t>>;

CentreFillPaverRecord Record(int32_t x, int32_t y, int32_t w, int32_t h, int32_t kind = PaverKindPerimeter)
{
    return CentreFillPaverRecord{x, y, static_cast<int16_t>(w), static_cast<int16_t>(h), kind, 1};
}

// The four strips a section is framed with, round hc x vc cells of cw x ch, and `excluded` cells
// (column, row, from 1) copied into it.
PaverList Section(int32_t hc, int32_t vc, int32_t cw, int32_t ch,
                  const std::vector<std::pair<int, int>>& excluded)
{
    const int32_t across = (hc + 1) * cw;
    const int32_t down = (vc + 1) * ch;
    PaverList list = {Record(0, 0, across, ch), Record(across, 0, cw, down), Record(cw, down, across, ch),
                      Record(0, ch, cw, down)};
    for (const auto& [column, row] : excluded) {
        list.push_back(Record(column * cw, row * ch, cw, ch, PaverKindUserDefinedPerimeter));
    }
    return list;
}

struct Case
{
    const char* Name;
    PaverList Frame;
    Sizes Placed;
    std::pair<int16_t, int16_t> DeadEnd;
};

class Walk
{
public:
    explicit Walk(const Case& c) : Frame(c.Frame), Placed(c.Placed), DeadEnd(c.DeadEnd), List(c.Frame)
    {
        for (const CentreFillPaverRecord& r : Frame) {
            PW = std::max(PW, r.X + r.Width);
            PH = std::max(PH, r.Y + r.Height);
        }
    }

    const PaverList Frame;
    const Sizes Placed;
    const std::pair<int16_t, int16_t> DeadEnd;
    PaverList List;
    int32_t PW = 0;
    int32_t PH = 0;
    CentreFillRows Rows;
    CentreFillLattice Lattice;
    platform::headless::HeadlessPlatform Platform;

    // The index laid out afresh for the list as it stands.
    CentreFillLattice& Reference()
    {
        Lattice.Forget();
        EXPECT_TRUE(Lattice.Ready(List));
        Lattice.CountVertices(PW, PH);
        return Lattice;
    }

    std::vector<VerticeRecord> ReferenceList()
    {
        ClassVertice vertices(Platform.Random);
        Reference().EmitAll(vertices);
        return vertices.GetVertices();
    }

    void Compare(std::mt19937& random)
    {
        const std::vector<VerticeRecord> expected = ReferenceList();
        const bool expectedDead = Reference().AnyDeadVertex(DeadEnd.first, DeadEnd.second);
        const std::size_t expectedRead = Reference().DeadEndRead(DeadEnd.first, DeadEnd.second);
        // The masks count lazily: ask in a different order each time.
        switch (random() % 3) {
        case 0:
            ASSERT_EQ(Rows.AnyDeadVertex(), expectedDead);
            ASSERT_EQ(Rows.AnyVertex(), !expected.empty());
            ASSERT_EQ(Rows.VertexCount(), static_cast<int32_t>(expected.size()));
            break;
        case 1:
            ASSERT_EQ(Rows.AnyVertex(), !expected.empty());
            ASSERT_EQ(Rows.VertexCount(), static_cast<int32_t>(expected.size()));
            ASSERT_EQ(Rows.AnyDeadVertex(), expectedDead);
            break;
        default:
            ASSERT_EQ(Rows.DeadEndRead(), expectedRead);
            ASSERT_EQ(Rows.AnyDeadVertex(), expectedDead);
            break;
        }
        ClassVertice vertices(Platform.Random);
        Rows.EmitAll(vertices);
        ASSERT_EQ(vertices.GetVertices(), expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(Rows.RecordOf(Rows.PointVertexAt(static_cast<int32_t>(i))), expected[i])
                << "vertex " << i;
        }
        ASSERT_EQ(Rows.DeadEndRead(), expectedRead);
    }

    // A paver of a placed size at a vertex, where it fits; false when none was placed.
    bool Place(std::mt19937& random)
    {
        const std::vector<VerticeRecord> vertices = ReferenceList();
        if (vertices.empty()) {
            return false;
        }
        const std::size_t place = random() % vertices.size();
        const VerticeRecord& v = vertices[place];
        const auto [w, h] = Placed[random() % Placed.size()];
        const auto type = static_cast<uint32_t>(v.VerticeType);
        const int32_t x = type >= 5 ? v.X - w : v.X;
        const int32_t y = (type & 1) == 0 ? v.Y - h : v.Y;
        const bool clash = Reference().Clash(x, y, w, h);
        const CentreFillPaverRecord paver = Record(x, y, w, h, PaverKindField);
        if (random() % 2 == 0) {
            // As the engine's search places: the vertex read by its place, the size in cells.
            const CentreFillRows::PointVertex point = Rows.PointVertexAt(static_cast<int32_t>(place));
            EXPECT_EQ(Rows.RecordOf(point), v);
            const std::optional<std::pair<int32_t, int32_t>> cells = Rows.CellsOf(w, h);
            EXPECT_TRUE(cells.has_value());
            CentreFillRows::Box box{};
            const CentreFillRows::Fit fit = Rows.FitAt(point, cells.value_or(std::pair{0, 0}).first,
                                                       cells.value_or(std::pair{0, 0}).second, box);
            EXPECT_EQ(fit, clash ? CentreFillRows::Fit::Clash : CentreFillRows::Fit::Free);
            if (fit != CentreFillRows::Fit::Free) {
                return false;
            }
            EXPECT_EQ(Rows.XOf(box.Left), x);
            EXPECT_EQ(Rows.YOf(box.Top), y);
            List.push_back(paver);
            Rows.PlaceFree(box);
            return true;
        }
        const std::optional<bool> rowsClash = Rows.Clash(x, y, w, h);
        EXPECT_TRUE(rowsClash.has_value());
        EXPECT_EQ(rowsClash.value_or(!clash), clash);
        if (clash) {
            return false;
        }
        List.push_back(paver);
        EXPECT_TRUE(Rows.Appended(paver));
        return true;
    }
};

void RunWalks(const Case& c)
{
    SCOPED_TRACE(c.Name);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Walk walk(c);
        ASSERT_TRUE(walk.Rows.LayOut(walk.Frame, walk.Placed, walk.PW, walk.PH, walk.DeadEnd));
        walk.Compare(random);
        // Mostly growing, as the search does, with take-backs of the last record, of several at once
        // and returns to the frame.
        for (int step = 0; step < 300; ++step) {
            const uint32_t choice = random() % 100;
            const std::size_t frame = walk.Frame.size();
            if (choice < 80) {
                walk.Place(random);
            } else if (choice < 99) {
                const std::size_t count = choice < 97 ? std::max(frame, walk.List.size() - 1)
                                                      : frame + random() % (walk.List.size() - frame + 1);
                walk.List.resize(count);
                ASSERT_TRUE(walk.Rows.TakingBackTo(count));
            } else {
                walk.List = walk.Frame;
                walk.Rows.StartFromFrame();
            }
            walk.Compare(random);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(CentreFillRowsTest, RandomWalksAnswerAsTheLatticeIndex)
{
    const Sizes isbrok = {{300, 300}, {225, 450}, {450, 225}};
    const std::vector<Case> cases = {
        {"open section, square dead end", Section(6, 5, 300, 300, {}), isbrok, {300, 300}},
        {"cells excluded, oblong dead end",
         Section(6, 6, 300, 300, {{2, 2}, {3, 2}, {5, 6}, {1, 4}}),
         isbrok,
         {225, 450}},
        {"oblong cells, mixed sizes",
         Section(5, 7, 200, 100, {{3, 3}, {4, 1}}),
         {{100, 100}, {200, 100}, {100, 300}},
         {100, 100}},
        // 63 cells each way: the last bit of a word is a point, and the last row of points the 64th.
        {"the widest lattice",
         Section(61, 61, 100, 100, {{60, 1}, {1, 60}, {30, 30}}),
         {{400, 100}, {100, 400}, {300, 300}},
         {100, 100}},
    };
    // Both builds of the masks' work must answer alike.
    for (const bool plainForced : RowsBuilds) {
        SCOPED_TRACE(RowsBuildName(plainForced));
        const RowsPlainCode code(plainForced);
        for (const Case& c : cases) {
            RunWalks(c);
        }
    }
}

TEST(CentreFillRowsTest, ClashPastTheLatticeIsOnlyCertainWhereItMeetsARecord)
{
    CentreFillRows rows;
    const PaverList frame = Section(4, 4, 300, 300, {});
    ASSERT_TRUE(rows.LayOut(frame, {{300, 300}}, 1800, 1800, {300, 300}));
    EXPECT_EQ(rows.Clash(300, 300, 300, 300), std::optional<bool>(false));
    EXPECT_EQ(rows.Clash(1200, 1200, 600, 300), std::optional<bool>(true)); // over the frame's right strip
    EXPECT_EQ(rows.Clash(1800, 300, 300, 300), std::nullopt);               // wholly past the lattice
    EXPECT_EQ(rows.Clash(300, 300, 150, 300), std::nullopt);                // not whole cells
    EXPECT_FALSE(rows.Appended(Record(1800, 300, 300, 300, PaverKindField)));
    EXPECT_FALSE(rows.Appended(Record(150, 300, 300, 300, PaverKindField)));
    EXPECT_FALSE(rows.Appended(Record(0, 0, 300, 300, PaverKindField))); // over the frame

    // The same questions as the search asks them, in cells of the 6 x 6 lattice.
    using Fit = CentreFillRows::Fit;
    struct FitCase
    {
        CentreFillRows::PointVertex Vertex;
        int32_t Across;
        int32_t Down;
        Fit Expected;
    };
    const std::vector<FitCase> fits = {
        {{1, 1, 1}, 1, 1, Fit::Free},   // right of the point and below it
        {{2, 2, 8}, 1, 1, Fit::Free},   // left of it and above it
        {{4, 4, 1}, 2, 1, Fit::Clash},  // over the right strip
        {{6, 1, 1}, 1, 1, Fit::Beyond}, // wholly past the lattice
        {{5, 1, 5}, 6, 1, Fit::Clash},  // past the lattice on the left, over the left strip
        {{1, 1, 0}, 1, 1, Fit::Clash},  // no vertex
    };
    for (const FitCase& c : fits) {
        CentreFillRows::Box box{};
        EXPECT_EQ(rows.FitAt(c.Vertex, c.Across, c.Down, box), c.Expected)
            << c.Vertex.Column << ", " << c.Vertex.Row << ", type " << c.Vertex.Type;
    }
}

TEST(CentreFillRowsTest, SectionsTheMasksCannotHoldAreRefused)
{
    CentreFillRows rows;
    const PaverList frame = Section(4, 4, 300, 300, {});
    // More than 63 cells across once a size is laid on the lattice.
    EXPECT_FALSE(rows.LayOut(frame, {{301, 300}}, 1800, 1800, {300, 300}));
    EXPECT_FALSE(rows.LayOut(Section(70, 4, 300, 300, {}), {{300, 300}}, 21300, 1800, {300, 300}));
    PaverList withDummy = frame;
    withDummy.push_back(Record(600, 600, 300, 300, PaverKindDummyPerimeter));
    EXPECT_FALSE(rows.LayOut(withDummy, {{300, 300}}, 1800, 1800, {300, 300}));
    PaverList overlapping = frame;
    overlapping.push_back(Record(0, 0, 300, 300, PaverKindUserDefinedPerimeter));
    EXPECT_FALSE(rows.LayOut(overlapping, {{300, 300}}, 1800, 1800, {300, 300}));
    EXPECT_FALSE(rows.LayOut({}, {{300, 300}}, 0, 0, {300, 300}));
    EXPECT_FALSE(rows.LayOut(frame, {{300, 300}}, 1800, 1800, {0, 300}));
    // A dead-end size of more than 63 cells, which no row of cells could show.
    EXPECT_FALSE(rows.LayOut(frame, {{300, 300}}, 1800, 1800, {300 * 64, 300}));
    EXPECT_TRUE(rows.LayOut(frame, {{300, 300}}, 1800, 1800, {300, 300}));
}

} // namespace
