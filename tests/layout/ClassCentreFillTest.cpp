// The centre-fill engine: the section frame, the copy from the grid, normalising and handing over,
// the clash test, the corner scanners, dead ends and returns to the frame, the stop flag, and the
// progress drawing.

#include "layout/ClassCentreFill.h"
#include "layout/ClassCentreFillDisplay.h"
#include "model/ClassFamilyDetails.h"
#include "support/CentreFillWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::headless::DrawCall;
using platform::headless::Figure;
using support::Block;
using support::FillWorld;
using support::ReadLayout;
using support::ReadPatch;
using support::RecordingFillWindow;

// A frame 100 mm thick round an open rectangle of w x h whose top-left corner is (100, 100).
void FrameOpenRectangle(ClassCentreFill& engine, int32_t w, int32_t h)
{
    // Top and bottom strips run the full width, w + 200, so that they cover both 100 mm side
    // strips; the side strips fill only the h between them. For example, w = 750 and h = 450 gives
    // strips 950 × 100 at y = 0 and y = 550, and 100 × 450 strips at x = 0 and x = 850. Both spans
    // are narrowed to int16_t, so w + 200 and h must fit 16 bits.
    const auto across = static_cast<int16_t>(w + 200);
    const auto down = static_cast<int16_t>(h);
    engine.AddNewUserDefinedPaver(0, 0, across, 100, 1, PaverKindPerimeter);
    engine.AddNewUserDefinedPaver(0, h + 100, across, 100, 1, PaverKindPerimeter);
    engine.AddNewUserDefinedPaver(0, 100, 100, down, 1, PaverKindPerimeter);
    engine.AddNewUserDefinedPaver(w + 100, 100, 100, down, 1, PaverKindPerimeter);
}

// Vertex order matters to the tests, so the list is read from its first entry in the order the
// engine holds it.
std::vector<VerticeRecord> VerticesOf(ClassCentreFill& engine)
{
    engine.FindVertices();
    ClassVertice& list = engine.GetVerticeList();
    std::vector<VerticeRecord> seen;
    list.GotoFirstVertice();
    VerticeRecord v;
    // Each call overwrites all three fields of the one reused record, and a copy is pushed. The
    // loop ends on the first false, which leaves `seen` empty when the scan found no vertex.
    while (list.GetNextVertice(v.X, v.Y, v.VerticeType)) {
        seen.push_back(v);
    }
    return seen;
}

// ---- the frame and the copy from the grid --------------------------------------------------------

struct FrameCase
{
    // Shown by SCOPED_TRACE so that a failing case can be told apart.
    std::string Name;
    int32_t Family;
    // Counts of open cells across and down, not millimetres.
    int16_t Across;
    int16_t Down;
    // The four strips expected from ReadPatch, in their order in the list. Each one's last field
    // is 0, the kind the frame reads back with.
    std::vector<Block> Strips;
    // Width and height of the whole patch: the open cells plus one frame cell on each side.
    int32_t PatchWidth;
    int32_t PatchHeight;
};

// With 300 mm cells and 5 × 5 open, the top strip is (5 + 1) × 300 = 1800 wide and the patch is (5
// + 2) × 300 = 2100. Each strip is one cell longer than its side of the open area, so the strips
// take one corner cell each, going round clockwise. With 225 × 450 cells and 3 × 2 open, the
// widths become 900 and 1125 and the height 1800.
TEST(ClassCentreFillTest, FrameIsFourStripsEachTakingOneCornerCell)
{
    const std::vector<FrameCase> cases = {
        {"square cells",
         FamilyEssolt,
         5,
         5,
         {{0, 0, 1800, 300, 0}, {1800, 0, 300, 1800, 0}, {300, 1800, 1800, 300, 0}, {0, 300, 300, 1800, 0}},
         2100,
         2100},
        {"oblong cells, short side across",
         FamilyHathel,
         3,
         2,
         {{0, 0, 900, 450, 0}, {900, 0, 225, 1350, 0}, {225, 1350, 900, 450, 0}, {0, 450, 225, 1350, 0}},
         1125,
         1800},
        {"cells in patch measure, not as sold",
         FamilyDunmarl,
         1,
         1,
         {{0, 0, 450, 450, 0}, {450, 0, 225, 900, 0}, {225, 900, 450, 450, 0}, {0, 450, 225, 900, 0}},
         675,
         1350},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillWorld world;
        // Each case gets a fresh world, so the engine starts from an empty patch.
        ASSERT_TRUE(world.Define(c.Family, {1}, 3000, 3000));
        auto engine = world.MakeEngine();
        EXPECT_TRUE(engine->BuildRegularPerimeter(c.Across, c.Down));
        EXPECT_EQ(ReadPatch(*engine), c.Strips);
        EXPECT_EQ(engine->GetPatchWidth(), c.PatchWidth);
        EXPECT_EQ(engine->GetPatchHeight(), c.PatchHeight);
    }
}

// Strips longer than int16_t can hold are refused before any strip is added, so the count stays 0
// rather than holding a partial frame.
TEST(ClassCentreFillTest, FrameTooLongForSixteenBitsIsRefusedWhole)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    EXPECT_FALSE(engine->BuildRegularPerimeter(200, 2)); // 201 x 300 = 60300 mm
    EXPECT_EQ(engine->GetPaverCount(), 0);
}

TEST(ClassCentreFillTest, OlderFramesCellByCellClockwiseAndFourBlocksRoundABox)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    // The ring uses one 300 mm block per cell, clockwise from the top-left. For 2 × 1 open it is 4
    // × 3 cells less the 2 open ones, which is 10 blocks.
    EXPECT_TRUE(engine->BuildRegularPerimeter1(2, 1));
    std::vector<Block> ring;
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{0, 0},
                                                                       {300, 0},
                                                                       {600, 0},
                                                                       {900, 0},
                                                                       {900, 300},
                                                                       {900, 600},
                                                                       {600, 600},
                                                                       {300, 600},
                                                                       {0, 600},
                                                                       {0, 300}}) {
        ring.push_back(Block{x, y, 300, 300, 0});
    }
    EXPECT_EQ(ReadPatch(*engine), ring);

    // Empties the patch so that only the four blocks below are read back.
    engine->NewCentreFill();
    // The call returns false here even though its four 100 mm blocks are added, as the read-back
    // that follows shows.
    EXPECT_FALSE(engine->Build4BlockPerimeter(100, 200, 700, 500));
    const std::vector<Block> blocks = {
        {100, 100, 600, 100, 0}, {100, 500, 600, 100, 0}, {0, 100, 100, 500, 0}, {700, 100, 100, 500, 0}};
    EXPECT_EQ(ReadPatch(*engine), blocks);
}

struct CopyCase
{
    // Shown by SCOPED_TRACE.
    std::string Name;
    // X and Y are the section's top-left corner in grid millimetres.
    int32_t X;
    int32_t Y;
    int16_t Across;
    int16_t Down;
    // Excluded cells expected after the frame, in patch places: the grid place less the section
    // corner, plus one frame cell.
    std::vector<Block> Cells;
    // What CopyPerimeterSection is expected to return: true only when every cell of the section is
    // excluded.
    bool WholeSectionExcluded;
};

TEST(ClassCentreFillTest, CopyTakesTheSectionsExcludedCellsRowByRowInPatchPlaces)
{
    // 300 mm cells; the box takes out the four cells (600..1200) x (300..900).
    const std::vector<CopyCase> cases = {
        {"section reaching past the cells",
         600,
         300,
         3,
         2,
         {{300, 300, 300, 300, 2}, {600, 300, 300, 300, 2}, {300, 600, 300, 300, 2}, {600, 600, 300, 300, 2}},
         false},
        {"section of the excluded cells alone",
         600,
         300,
         2,
         2,
         {{300, 300, 300, 300, 2}, {600, 300, 300, 300, 2}, {300, 600, 300, 300, 2}, {600, 600, 300, 300, 2}},
         true},
        {"section without excluded cells", 0, 0, 2, 1, {}, false},
        {"one excluded cell", 900, 600, 1, 1, {{300, 300, 300, 300, 2}}, true},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillWorld world;
        ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
        // Takes out the cells whose corners lie from (600, 300) to (900, 600), the 2 × 2 block
        // named above.
        world.World.ThePerimeter.AddUserDefinedPerimeterPaversInBox(600, 300, 900, 600);
        auto engine = world.MakeEngine();
        // The frame goes in first, so the copied cells are expected after its four strips.
        engine->BuildRegularPerimeter(c.Across, c.Down);
        const std::vector<Block> frame = ReadPatch(*engine);
        // For the 3 × 2 section at (600, 300), 4 of its 6 cells are excluded, so the call returns
        // false. Grid cell (600, 300) lands at patch (300, 300). For the 1 × 1 section at (900,
        // 600), the only cell is excluded, so the call returns true.
        EXPECT_EQ(engine->CopyPerimeterSection(c.X, c.Y, c.Across, c.Down, 300, 300), c.WholeSectionExcluded);
        std::vector<Block> expected = frame;
        expected.insert(expected.end(), c.Cells.begin(), c.Cells.end());
        EXPECT_EQ(ReadPatch(*engine), expected);
    }
}

// Every open cell is excluded, so the fill returns CentreFillNothingToFill and runs no step: the
// turn count stays 0.
TEST(ClassCentreFillTest, WhollyExcludedSectionHasNothingToFillAndHandsOverOnlyItsCells)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    world.World.ThePerimeter.AddUserDefinedPerimeterPaversInBox(600, 300, 900, 600);
    auto engine = world.MakeEngine();
    engine->BuildRegularPerimeter(2, 2);
    ASSERT_TRUE(engine->CopyPerimeterSection(600, 300, 2, 2, 300, 300));
    EXPECT_EQ(engine->CentreFill(), CentreFillNothingToFill);
    EXPECT_EQ(world.Headless.Events.Turns, 0);
    // Normalising drops the frame and shifts the cells from (300, 300) to the origin. The transfer
    // at (600, 300) then puts them back at their grid places, and those cells are all that reach
    // the solution.
    engine->DeletePerimeterAndNormalise();
    engine->TransferPatchToSolution(600, 300);
    const std::vector<Block> expected = {
        {600, 300, 300, 300, 2}, {900, 300, 300, 300, 2}, {600, 600, 300, 300, 2}, {900, 600, 300, 300, 2}};
    EXPECT_EQ(ReadLayout(world.World.TheSolution), expected);
}

// ---- the list, normalising and handing over -----------------------------------------------------

TEST(ClassCentreFillTest, RecordsKeepTheirFieldsWhateverTheArgumentOrderOfTheirAppend)
{
    // The patch starts empty for a fresh engine, so the read-back holds only these four records.
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    // The size comes from the family's cell, 300 × 300 for Essolt. The kind is the one passed,
    // which reads back as 2.
    EXPECT_TRUE(engine->AddNewPerimeterPaver(600, 300, PaverKindUserDefinedPerimeter));
    EXPECT_TRUE(engine->AddNewDummyPerimeterPaver(10, 20, 30, 40));
    // Plain pavers read back as kind 3, and dummies as kind 1.
    EXPECT_TRUE(engine->AddNewPaver(50, 60, 300, 450));
    EXPECT_TRUE(engine->AddNewUserDefinedPaver(70, 80, 90, 100, 1, PaverKindUserDefinedPerimeter));
    // 40000 does not fit int16_t, so the append fails and adds nothing: four records remain.
    EXPECT_FALSE(engine->AddNewDummyPerimeterPaver(0, 0, 40000, 10)); // wider than 16 bits
    const std::vector<Block> expected = {
        {600, 300, 300, 300, 2}, {10, 20, 30, 40, 1}, {50, 60, 300, 450, 3}, {70, 80, 90, 100, 2}};
    EXPECT_EQ(ReadPatch(*engine), expected);

    // Past the last record the outputs are left alone.
    int32_t x = -1;
    int32_t y = -2;
    int16_t w = -3;
    int16_t h = -4;
    int32_t kind = -5;
    EXPECT_FALSE(engine->GetNextPaver(x, y, w, h, kind));
    EXPECT_EQ(Block(x, y, w, h, kind), (Block{-1, -2, -3, -4, -5}));

    // NewCentreFill returns false on this patch and empties it either way.
    EXPECT_FALSE(engine->NewCentreFill());
    EXPECT_EQ(engine->GetPaverCount(), 0);
}

// Two selected sizes, {1, 2}, and one excluded cell at grid (300, 0). A whole fill then runs, so
// the patch holds frame, excluded cell, dummy and pavers before it is normalised.
TEST(ClassCentreFillTest, NormaliseDropsTheFramesAndBringsThePatchToTheOrigin)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1, 2}, 3000, 3000));
    // A box with both corners at (300, 0) still takes out that one cell, which becomes patch (600,
    // 300) and, after the shift, the first record (300, 0).
    world.World.ThePerimeter.AddUserDefinedPerimeterPaversInBox(300, 0, 300, 0);
    auto engine = world.MakeEngine();
    // Thin-client operation does no drawing, which keeps this test to the list alone.
    engine->ThinClientOperation(true);
    engine->BuildRegularPerimeter(3, 2);
    engine->CopyPerimeterSection(0, 0, 3, 2, 300, 300);
    // The dummy overlaps the frame's corner; normalising must drop it as well as the frame.
    engine->AddNewDummyPerimeterPaver(0, 0, 50, 50);
    ASSERT_EQ(engine->CentreFill(), CentreFillComplete);
    const std::vector<Block> before = ReadPatch(*engine);

    engine->DeletePerimeterAndNormalise();
    const std::vector<Block> after = ReadPatch(*engine);
    // The frame's four strips and the dummy go; the rest keep their order, moved by one cell.
    std::vector<Block> expected;
    // Only excluded cells (kind 2) and field pavers (kind 3) survive. The frame's one-cell border
    // is gone, so each of them moves back 300 mm both ways, and the smallest x and y come to 0.
    for (const Block& b : before) {
        if (b.Kind == PaverKindUserDefinedPerimeter || b.Kind == PaverKindField) {
            expected.push_back(Block{b.X - 300, b.Y - 300, b.Width, b.Height, b.Kind});
        }
    }
    EXPECT_EQ(after, expected);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), (Block{300, 0, 300, 300, 2}));
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = std::numeric_limits<int32_t>::max();
    for (const Block& b : after) {
        minX = std::min(minX, b.X);
        minY = std::min(minY, b.Y);
    }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
}

TEST(ClassCentreFillTest, NormaliseOfAnEmptyOrFarAwayPatch)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    // Normalising an empty patch must leave it empty rather than fail.
    engine->DeletePerimeterAndNormalise();
    EXPECT_EQ(engine->GetPaverCount(), 0);

    // A patch lying wholly beyond 32000 mm still comes back to the origin.
    engine->AddNewPaver(40000, 50000, 300, 300);
    engine->AddNewPaver(40300, 50000, 300, 300);
    engine->DeletePerimeterAndNormalise();
    const std::vector<Block> expected = {{0, 0, 300, 300, 3}, {300, 0, 300, 300, 3}};
    EXPECT_EQ(ReadPatch(*engine), expected);
}

TEST(ClassCentreFillTest, TransferHandsOverExcludedCellsAndPaversOnlyAtTheOffset)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    // A frame strip (kind 0) and a dummy (kind 1) are put in only to show that the transfer skips
    // them.
    engine->AddNewUserDefinedPaver(0, 0, 900, 300, 1, PaverKindPerimeter);
    // This paver lies over the strip, which the transfer does not check: it is handed over all the
    // same.
    engine->AddNewPaver(0, 0, 300, 450);
    engine->AddNewDummyPerimeterPaver(0, 0, 100, 100);
    engine->AddNewPerimeterPaver(300, 0, PaverKindUserDefinedPerimeter);
    engine->AddNewPaver(300, 300, 450, 300);
    engine->AddNewPaver(std::numeric_limits<int32_t>::max() - 500, 0, 300, 300); // lands beyond 32 bits
    // Each handed-over record moves by (+1200, +600): (300, 0) becomes (1500, 600). The paver near
    // the int32_t limit has no entry in the expected solution.
    engine->TransferPatchToSolution(1200, 600);
    const std::vector<Block> expected = {
        {1200, 600, 300, 450, 3}, {1500, 600, 300, 300, 2}, {1500, 900, 450, 300, 3}};
    EXPECT_EQ(ReadLayout(world.World.TheSolution), expected);
}

// ---- the clash test and the placement ------------------------------------------------------------

struct ClashCase
{
    // Shown by SCOPED_TRACE.
    std::string Name;
    // Width and height are narrowed to int16_t when passed, so test sizes must fit 16 bits.
    Block Candidate;
    bool Clash;
};

// A clash needs shared area of more than zero. Touching along an edge or at a corner, or a
// candidate of zero size, is no clash.
TEST(ClassCentreFillTest, ClashMeansSharedAreaWithAnyRecordButADummy)
{
    // Interior (300..1200) x (300..900) of 300 mm cells: a paver in the top-left cell, a dummy in
    // the top-right one and an excluded cell marked for removal in the bottom-left one.
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    // A 3 × 2 frame puts the right strip at x = 1200 and the bottom strip at y = 900, the edges
    // the 1 mm cases cross.
    engine->BuildRegularPerimeter(3, 2);
    engine->AddNewPaver(300, 300, 300, 300);
    engine->AddNewDummyPerimeterPaver(900, 300, 300, 300);
    // A fifth argument of 0 marks the record for removal. The "over a record marked for removal"
    // case shows that it still blocks placement.
    engine->AddNewUserDefinedPaver(300, 600, 300, 300, 0, PaverKindUserDefinedPerimeter);

    // For the 1 mm cases: 600 + 301 > 900 (bottom strip), 900 + 301 > 1200 (right strip) and 599 +
    // 300 > 600 (paver).
    const std::vector<ClashCase> cases = {
        {"touching the paver, the frame and the dummy along edges", {600, 300, 300, 300}, false},
        {"touching the paver at a corner", {600, 600, 300, 300}, false},
        {"a point at a corner", {600, 600, 0, 0}, false},
        {"1 mm into the paver", {599, 300, 300, 300}, true},
        {"1 mm into the top strip", {600, 299, 300, 300}, true},
        {"1 mm into the bottom strip", {600, 601, 300, 300}, true},
        {"1 mm into the right strip", {900, 600, 301, 300}, true},
        {"over the dummy", {900, 300, 300, 300}, false},
        {"over a record marked for removal", {300, 600, 300, 300}, true},
    };
    for (const ClashCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(engine->IsPaverSpaceClash(c.Candidate.X, c.Candidate.Y,
                                            static_cast<int16_t>(c.Candidate.Width),
                                            static_cast<int16_t>(c.Candidate.Height)),
                  c.Clash);
    }
}

TEST(ClassCentreFillTest, VertexTypeSaysWhereThePaverGoes)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    // Type selects the corner the paver hangs from. Types 5–8 put it to the left, x = 1000 − 300 =
    // 700. Even types put it above, y = 1000 − 450 = 550. Types 1–4 put it to the right, odd types
    // below. Types 0 and 9 are refused.
    struct PlaceCase
    {
        int32_t Type;
        bool Placed;
        int32_t X;
        int32_t Y;
    };
    // A 300 x 450 paver at (1000, 1000).
    const std::vector<PlaceCase> cases = {{1, true, 1000, 1000}, {3, true, 1000, 1000}, {2, true, 1000, 550},
                                          {4, true, 1000, 550},  {5, true, 700, 1000},  {7, true, 700, 1000},
                                          {6, true, 700, 550},   {8, true, 700, 550},   {0, false, 0, 0},
                                          {9, false, 0, 0}};
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.Type);
        // Empties the patch, so each case places onto nothing and cannot clash with the previous
        // case.
        engine->NewCentreFill();
        // A last argument of 2 only tests whether the paver fits, as the count of 0 that follows
        // shows; 1 also appends it as kind 3.
        EXPECT_EQ(engine->TryPaverAtVertice(1000, 1000, c.Type, 300, 450, 2), c.Placed);
        EXPECT_EQ(engine->GetPaverCount(), 0); // testing places nothing
        EXPECT_EQ(engine->TryPaverAtVertice(1000, 1000, c.Type, 300, 450, 1), c.Placed);
        if (c.Placed) {
            EXPECT_EQ(ReadPatch(*engine), (std::vector<Block>{{c.X, c.Y, 300, 450, 3}}));
        } else {
            EXPECT_EQ(engine->GetPaverCount(), 0);
        }
    }
}

// ---- the corner scanners -------------------------------------------------------------------------

struct ScanCase
{
    // Shown by SCOPED_TRACE.
    std::string Name;
    int16_t Across;
    int16_t Down;
    // Added with AddNewDummyPerimeterPaver when the kind is 1, otherwise with AddNewPaver, so no
    // other kind can be set up.
    std::vector<Block> Extra; // kinds 1 and 3 only
    // Expected vertices in the engine's own order, which the comparison checks entry by entry.
    std::vector<VerticeRecord> Vertices;
};

// In these lists, type 1 is a top-left corner, 7 top-right, 6 bottom-right and 4 bottom-left;
// pavers give types such as 2 as well. A dummy hides whatever its area covers but adds no corner
// of its own. Where two pavers meet at one point, (600, 600) appears four times with different
// types.
TEST(ClassCentreFillTest, ScannersFindTheOpenCornersInScannerAndListOrder)
{
    const std::vector<ScanCase> cases = {
        {"one open cell: its four corners, none on the patch's outer edge",
         1,
         1,
         {},
         {{300, 300, 1}, {600, 300, 7}, {600, 600, 6}, {300, 600, 4}}},
        {"two open cells", 2, 1, {}, {{300, 300, 1}, {900, 300, 7}, {900, 600, 6}, {300, 600, 4}}},
        {"the left cell paved",
         2,
         1,
         {{300, 300, 300, 300, 3}},
         {{600, 300, 1}, {900, 300, 7}, {600, 600, 2}, {900, 600, 6}}},
        {"a dummy inside the open area forms no corner",
         2,
         1,
         {{400, 350, 100, 100, 1}},
         {{300, 300, 1}, {900, 300, 7}, {900, 600, 6}, {300, 600, 4}}},
        {"a dummy's corners still hide the frame's",
         2,
         1,
         {{300, 300, 300, 300, 1}},
         {{900, 300, 7}, {900, 600, 6}}},
        {"a covered patch has none", 1, 1, {{300, 300, 300, 300, 3}}, {}},
        {"pavers meeting at one point: one neighbour gives two vertices there",
         2,
         2,
         {{300, 600, 300, 300, 3}, {600, 300, 300, 300, 3}},
         {{300, 300, 1},
          {600, 600, 1},
          {600, 600, 8},
          {600, 900, 2},
          {900, 600, 7},
          {900, 900, 6},
          {600, 600, 6},
          {600, 600, 3},
          {300, 600, 4},
          {600, 300, 5}}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillWorld world;
        ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
        auto engine = world.MakeEngine();
        engine->BuildRegularPerimeter(c.Across, c.Down);
        for (const Block& b : c.Extra) {
            if (b.Kind == PaverKindDummyPerimeter) {
                engine->AddNewDummyPerimeterPaver(b.X, b.Y, b.Width, b.Height);
            } else {
                engine->AddNewPaver(b.X, b.Y, static_cast<int16_t>(b.Width), static_cast<int16_t>(b.Height));
            }
        }
        // Vertex positions and types only, and the list order.
        EXPECT_EQ(VerticesOf(*engine), c.Vertices);
    }
}

TEST(ClassCentreFillTest, VertexListDiagnosticShowsEveryVertexInOneUntitledBox)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
    auto engine = world.MakeEngine();
    engine->BuildRegularPerimeter(1, 1);
    engine->FindVertices();
    // Scripts the one dialog expected, text exact with CRLF between lines, no icon and an OK
    // button, answered OK. AllMet then confirms it was shown.
    world.Headless.Dialogs.Expect("Start of vertice list display\r\n"
                                  "X,Y=300,300 - Type=1\r\n"
                                  "X,Y=600,300 - Type=7\r\n"
                                  "X,Y=600,600 - Type=6\r\n"
                                  "X,Y=300,600 - Type=4\r\n"
                                  "End of vertice list display",
                                  platform::MessageIcon::None, platform::MessageButtons::OK,
                                  platform::MessageAnswer::OK);
    // The list must already be filled by FindVertices, or there would be no vertex lines.
    engine->DisplayVerticeList();
    EXPECT_TRUE(world.Headless.Dialogs.AllMet());
    ASSERT_EQ(world.Headless.Dialogs.Shown().size(), 1u);
    // The dialog has an empty title.
    EXPECT_EQ(world.Headless.Dialogs.Shown()[0].Title, "");
}

// ---- dead ends ------------------------------------------------------------------------------------

struct DeadEndCase
{
    // Shown by SCOPED_TRACE.
    std::string Name;
    int32_t Family;
    // Size of the open rectangle inside a 100 mm frame, in millimetres.
    int32_t OpenWidth;
    int32_t OpenHeight;
    bool DeadEnd;
};

// The check uses the smallest stone's size as sold, not its laying module. A corner is a dead end
// only when that size fits neither as listed nor turned: Hathel's 225 × 450 fits a 450 × 225
// opening turned, but not a 225 × 225 one.
TEST(ClassCentreFillTest, DeadEndIsACornerThatCannotTakeTheSmallestSizeAsSoldEitherWay)
{
    const std::vector<DeadEndCase> cases = {
        // Ambrel's smallest stone is sold at 290 mm and laid on a 300 mm module.
        {"room for the stone as sold but not for its module", FamilyAmbrel, 295, 600, false},
        {"no room for the stone as sold", FamilyAmbrel, 289, 600, true},
        {"oblong smallest size fits as listed", FamilyHathel, 225, 450, false},
        {"oblong smallest size fits only turned", FamilyHathel, 450, 225, false},
        {"oblong smallest size fits neither way", FamilyHathel, 225, 225, true},
    };
    for (const DeadEndCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillWorld world;
        ASSERT_TRUE(world.Define(c.Family, {1}, 3000, 3000));
        auto engine = world.MakeEngine();
        FrameOpenRectangle(*engine, c.OpenWidth, c.OpenHeight);
        // A plain framed rectangle must give exactly its four inner corners before dead ends are
        // judged.
        ASSERT_EQ(engine->FindVertices(), 4);
        EXPECT_EQ(engine->IsDeadEnd(), c.DeadEnd);
    }
}

// ---- whole fills -----------------------------------------------------------------------------------

TEST(ClassCentreFillTest, SingleOpenCellTakesOnePaverOfTheSmallestSize)
{
    // The same fill is run with and without drawing. Only the canvas may differ between the two
    // runs.
    for (bool thin : {false, true}) {
        SCOPED_TRACE(thin ? "thin client" : "drawing");
        FillWorld world;
        ASSERT_TRUE(world.Define(FamilyEssolt, {1, 2}, 3000, 3000));
        RecordingFillWindow window(244, 300);
        auto engine = world.MakeEngine(&window);
        engine->ThinClientOperation(thin);
        engine->BuildRegularPerimeter(1, 1);
        const std::vector<Block> frame = ReadPatch(*engine);
        EXPECT_EQ(engine->CentreFill(), CentreFillComplete);
        std::vector<Block> expected = frame;
        expected.push_back(Block{300, 300, 300, 300, 3});
        EXPECT_EQ(ReadPatch(*engine), expected);
        // One turn is one search step; a single open cell is filled in one.
        EXPECT_EQ(world.Headless.Events.Turns, 1);
        EXPECT_EQ(window.Canvas.Calls.empty(), thin);
        if (!thin) {
            // The last drawing shows the section finished: a clear, then the one paver.
            const std::vector<DrawCall>& calls = window.Canvas.Calls;
            ASSERT_GE(calls.size(), 2u);
            EXPECT_EQ(calls.back().State.FillColour,
                      world.World.PaverColour.GetNormalPaverColor(FamilyEssolt));
            // The second-to-last call is the clear that starts the final picture; the last is the
            // paver in its family colour.
            EXPECT_EQ(calls[calls.size() - 2].State.FillColour,
                      world.World.PaverColour.GetClearPaverDisplayColor());
        }
    }
}

// The clear-colour calls are counted as a tally of pictures drawn. With frames always due, every
// step's picture is drawn; with none due, only the preparation clears the window.
TEST(ClassCentreFillTest, EveryPictureOfTheSearchIsDrawnOnlyWhenTheWindowIsReadyForAFrame)
{
    // The number of drawings a fill makes with every frame due, then with none due.
    std::vector<std::size_t> clears;
    for (const bool due : {true, false}) {
        FillWorld world;
        ASSERT_TRUE(world.Define(FamilyEssolt, {1, 2}, 3000, 3000));
        RecordingFillWindow window(244, 300);
        window.FramesDue = due;
        auto engine = world.MakeEngine(&window);
        engine->BuildRegularPerimeter(4, 4);
        EXPECT_EQ(engine->CentreFill(), CentreFillComplete);
        // The window is asked at every step, whatever it answers.
        EXPECT_GT(window.FramesAsked, 1) << "every step asks";
        const platform::Colour clear = world.World.PaverColour.GetClearPaverDisplayColor();
        std::size_t count = 0;
        for (const DrawCall& call : window.Canvas.Calls) {
            count += call.State.FillColour == clear ? 1 : 0;
        }
        clears.push_back(count);
        if (due) {
            // The last picture is the finished section: its pavers after a clear.
            EXPECT_EQ(window.Canvas.Calls.back().State.FillColour,
                      world.World.PaverColour.GetNormalPaverColor(FamilyEssolt));
        }
    }
    ASSERT_EQ(clears.size(), 2U);
    // Drawing every picture must clear the window more often than drawing none.
    EXPECT_GT(clears[0], clears[1]);
    // Without frames only the preparation clears the window.
    EXPECT_EQ(clears[1], 1U);
}

// The flag is set before the fill starts, so the fill ends at its first step: no turn runs and the
// patch is still the bare frame.
TEST(ClassCentreFillTest, StopFlagSetBeforeAStepEndsTheFillThereWithoutDrawing)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {1, 2}, 3000, 3000));
    RecordingFillWindow window(244, 300);
    auto engine = world.MakeEngine(&window);
    engine->BuildRegularPerimeter(2, 2);
    const std::vector<Block> frame = ReadPatch(*engine);
    world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
    EXPECT_EQ(engine->CentreFill(), CentreFillStopped);
    EXPECT_EQ(world.Headless.Events.Turns, 0);
    EXPECT_EQ(ReadPatch(*engine), frame);
    // Only the first drawing: the clear of the preparation and the clear of the drawing itself
    // (the frame is not shown by default).
    EXPECT_EQ(window.Canvas.Calls.size(), 2u);

    // The flag is not cleared before this second fill, which now returns CentreFillStoppedPartial
    // because partial solutions are allowed.
    engine->SetAllowPartialSolutions();
    EXPECT_EQ(engine->CentreFill(), CentreFillStoppedPartial);
}

TEST(ClassCentreFillTest, StopFlagSetDuringStepKEndsTheFillAtStepKPlusOneWithThePatchAsItStood)
{
    // The same seed, 77, in both runs makes the two fills take identical steps until the stop. The
    // first run records the patch and the draw-call count at the start of turn k + 1.
    for (int k : {1, 4, 9}) {
        SCOPED_TRACE(k);
        // The same seed twice: once stopped during step k, once watched at the start of step k + 1.
        std::vector<Block> watched;
        std::size_t watchedCalls = 0;
        {
            FillWorld world(77);
            ASSERT_TRUE(world.Define(FamilyEssolt, {1, 2}, 3000, 3000));
            RecordingFillWindow window(244, 300);
            auto engine = world.MakeEngine(&window);
            engine->BuildRegularPerimeter(5, 5);
            world.Headless.Events.OnTurn = [&](int turn) {
                if (turn == k + 1) {
                    watched = ReadPatch(*engine);
                    watchedCalls = window.Canvas.Calls.size();
                    world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
                }
            };
            engine->CentreFill();
            // The patch always holds the frame, so an empty `watched` can only mean turn k + 1 was
            // never reached.
            ASSERT_FALSE(watched.empty()) << "the fill ended before step " << k + 1;
        }
        FillWorld world(77);
        ASSERT_TRUE(world.Define(FamilyEssolt, {1, 2}, 3000, 3000));
        RecordingFillWindow window(244, 300);
        auto engine = world.MakeEngine(&window);
        engine->BuildRegularPerimeter(5, 5);
        world.Headless.Events.OnTurn = [&](int turn) {
            if (turn == k) {
                world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
            }
        };
        EXPECT_EQ(engine->CentreFill(), CentreFillStopped);
        // A stop set during step k is noticed at the start of step k + 1. The fill has then run k
        // turns, and the patch and drawings are as they stood there.
        EXPECT_EQ(world.Headless.Events.Turns, k);
        EXPECT_EQ(ReadPatch(*engine), watched);
        EXPECT_EQ(window.Canvas.Calls.size(), watchedCalls);
    }
}

// Essolt's 300 x 450 stone alone (both orientations: two entries, so the fill goes back to its
// frame at every sixth dead end), in an open area of 750 x 450. Scripted draws put the 300 x 450
// at the last corner first, leaving a 450 x 450 square: any paver there leaves a 150 mm strip that
// nothing fits, so from then on every other step is a dead end.
TEST(ClassCentreFillTest, ReturnsToTheFrameAtThe3nThDeadEndAndAfter3nMinus1MoreWithoutResetOnPlacing)
{
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {2}, 3000, 3000));
    // Two entries for the one stone, one per orientation.
    ASSERT_EQ(world.World.CurrentProblem.GetNumberOfSelectedPavers(), 2);
    auto engine = world.MakeEngine();
    engine->ThinClientOperation(true);
    FrameOpenRectangle(*engine, 750, 450);
    // (850, 100) is the top-right inner corner, 100 + 750, and type 5 hangs the paver to the left
    // of it.
    ASSERT_EQ(VerticesOf(*engine).back(), (VerticeRecord{850, 100, 5}));

    // Last of four vertices (Int(0.21 * 20) = 4), then the order: 300 x 450 first, 450 x 300 second.
    const std::deque<float> placeTallAtLastCorner = {0.21f, 0.15f, 0.25f};
    std::vector<int32_t> counts;
    // The scripted draws are used up by the first placement.
    world.Headless.Random.Queue = placeTallAtLastCorner;
    // The count is taken at the start of each turn. Whenever the patch is back to the frame's four
    // records after turn 1, the draws are scripted again, so the same square is recreated.
    world.Headless.Events.OnTurn = [&](int turn) {
        counts.push_back(engine->GetPaverCount());
        if (turn > 1 && engine->GetPaverCount() == 4) {
            world.Headless.Random.Queue = placeTallAtLastCorner;
        }
        // Stopping at turn 25 makes the last recorded count 4: the second return to the frame.
        if (turn == 25) {
            world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
        }
    };
    EXPECT_EQ(engine->CentreFill(), CentreFillStopped);

    // 4: the frame; 5: the square left; 6: a dead end. Dead ends at turns 3, 5, ..., 13 (the sixth
    // goes back to the frame), then, counting that one as the first, at 16, ..., 24.
    const std::vector<int32_t> expected = {4, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6,
                                           4, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 4};
    EXPECT_EQ(counts, expected);
}

// The only corner state is the frame itself. Each dead end must restore the frame rather than take
// back frame records.
TEST(ClassCentreFillTest, DeadEndWithNothingToTakeBackGoesBackToTheFrameRatherThanEmptyingThePatch)
{
    // 200 mm is too narrow for a 300 x 450 either way: the frame itself is a dead end, before any
    // placement has given the take-back something to restore.
    FillWorld world;
    ASSERT_TRUE(world.Define(FamilyEssolt, {2}, 3000, 3000));
    auto engine = world.MakeEngine();
    FrameOpenRectangle(*engine, 200, 450);
    const std::vector<Block> frame = ReadPatch(*engine);
    // The check runs at the start of every turn, so any turn that altered the frame fails with its
    // number.
    world.Headless.Events.OnTurn = [&](int turn) {
        EXPECT_EQ(ReadPatch(*engine), frame) << "turn " << turn;
        if (turn == 8) {
            world.World.TheSolution.FlagHandler.SetAsyncStopFlagState();
        }
    };
    EXPECT_EQ(engine->CentreFill(), CentreFillStopped);
    // Eight turns ran: stopping at turn 8 ends the fill within it, with no further turn.
    EXPECT_EQ(world.Headless.Events.Turns, 8);
    EXPECT_EQ(ReadPatch(*engine), frame);
}

// ---- drawing ----------------------------------------------------------------------------------------

struct ShowCase
{
    // Shown by SCOPED_TRACE.
    std::string Name;
    bool ShowFrame;
    bool ShowExcluded;
    // Blocks expected in the frame colour: 4 strips when shown, else 0.
    int FrameBlocks;
    // Excluded cells expected in their colour: 1 when shown, else 0.
    int ExcludedBlocks;
};

// Expected order: two clears (preparation and the drawing itself), the frame strips, the excluded
// cell, then the paver. The dummy is never drawn, whatever the switches say.
TEST(ClassCentreFillTest, DrawShowsPaversAlwaysFrameAndExcludedCellsByTheirSwitchesDummiesNever)
{
    const std::vector<ShowCase> cases = {
        {"defaults", false, true, 0, 1},
        {"all shown", true, true, 4, 1},
        {"none shown", false, false, 0, 0},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FillWorld world;
        ASSERT_TRUE(world.Define(FamilyEssolt, {1}, 3000, 3000));
        ClassPaverColour& colours = world.World.PaverColour;
        colours.SetShowPerimeterPavers(c.ShowFrame);
        colours.SetShowUserDefinedPerimeterPavers(c.ShowExcluded);
        RecordingFillWindow window(244, 300);
        auto engine = world.MakeEngine(&window);
        engine->BuildRegularPerimeter(2, 1);
        // The excluded cell and the paver fill both open cells of the 2 × 1 frame, leaving nothing
        // to fill.
        engine->AddNewPerimeterPaver(300, 300, PaverKindUserDefinedPerimeter);
        engine->AddNewPaver(600, 300, 300, 300);
        engine->AddNewDummyPerimeterPaver(0, 0, 100, 100);
        // Nothing open: the only drawing is the first one.
        ASSERT_EQ(engine->CentreFill(), CentreFillNothingToFill);

        const platform::Colour clear = colours.GetClearPaverDisplayColor();
        std::vector<platform::Colour> expected = {clear, clear};
        expected.insert(expected.end(), c.FrameBlocks, colours.GetPerimeterPaverColor());
        expected.insert(expected.end(), c.ExcludedBlocks, colours.GetUserDefinedPerimeterColor());
        expected.push_back(colours.GetNormalPaverColor(FamilyEssolt));
        std::vector<platform::Colour> fills;
        for (const DrawCall& call : window.Canvas.Calls) {
            EXPECT_EQ(call.Kind, Figure::Box);
            fills.push_back(call.State.FillColour);
        }
        EXPECT_EQ(fills, expected);

        // A hidden window is neither cleared nor drawn on.
        window.Canvas.Calls.clear();
        // A hidden window gets no calls at all, not even a clear.
        window.Visible = false;
        engine->Draw();
        EXPECT_TRUE(window.Canvas.Calls.empty());
    }
}

struct DrawerCase
{
    // Shown by SCOPED_TRACE.
    std::string Name;
    // The size the window was made with, against which its margins are set.
    int32_t CreatedWidth;
    int32_t CreatedHeight;
    // The size the window is resized to before drawing.
    int32_t Width;
    int32_t Height;
    int32_t PatchWidth;
    int32_t PatchHeight;
    // Expected draw scale in pixels per millimetre.
    double Scale;
    DrawCall Clear;
    DrawCall Block; // of (0, 0, 300, 150)
};

// Only the kind and the corners are set; the test compares the calls' state fields separately.
DrawCall BoxAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawCall call;
    call.Kind = Figure::Box;
    call.X1 = x1;
    call.Y1 = y1;
    call.X2 = x2;
    call.Y2 = y2;
    return call;
}

// Scale is the smaller of (width − 13) / patch width and (height − 61) / patch height, the margins
// growing in proportion to the window. For example, (244 − 13) / 1500 = 0.154 beats 239 / 1500.
// The block starts at (7, 7) and ends at 7 + 300 × 0.154 − 2 = 51 and 7 + 23 − 2 = 28, the
// products taken as whole pixels. At scale 0 the far corner is 5.
TEST(ClassCentreFillTest, DrawerScalesTheSectionIntoTheWindowLessItsMargins)
{
    const std::vector<DrawerCase> cases = {
        {"window as created: margins 13 and 61", 244, 300, 244, 300, 1500, 1500, 0.154, BoxAt(1, 1, 242, 250),
         BoxAt(7, 7, 51, 28)},
        {"window grown since: margins grow with it", 244, 300, 488, 600, 1500, 1500, 0.308,
         BoxAt(1, 1, 484, 500), BoxAt(7, 7, 97, 51)},
        {"the tighter axis sets the scale", 244, 300, 244, 300, 900, 2390, 0.1, BoxAt(1, 1, 242, 250),
         BoxAt(7, 7, 35, 20)},
        {"empty section: nothing to scale by", 244, 300, 244, 300, 0, 0, 0.0, BoxAt(1, 1, 242, 250),
         BoxAt(7, 7, 5, 5)},
    };
    for (const DrawerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClassPaverColour colours;
        RecordingFillWindow window(c.CreatedWidth, c.CreatedHeight);
        ClassCentreFillDisplay drawer(&window, colours);
        // The resize comes after construction, so the margins scale from the created size to the
        // current one.
        window.Resize(c.Width, c.Height);
        drawer.PrepareToDraw(c.PatchWidth, c.PatchHeight, true);
        // The tight tolerance means the scale is the plain ratio, not rounded.
        EXPECT_NEAR(drawer.GetDrawScale(), c.Scale, 1e-12);
        drawer.SetNormalPaverColor(FamilyEssolt);
        drawer.DrawRawBlock(0, 0, 300, 150);

        const std::vector<DrawCall>& calls = window.Canvas.Calls;
        // Exactly two calls are expected: PrepareToDraw's clear with `true`, then the block.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].Kind, c.Clear.Kind);
        EXPECT_EQ((std::vector<int32_t>{calls[0].X1, calls[0].Y1, calls[0].X2, calls[0].Y2}),
                  (std::vector<int32_t>{c.Clear.X1, c.Clear.Y1, c.Clear.X2, c.Clear.Y2}));
        EXPECT_EQ(calls[0].State.FillColour, colours.GetClearPaverDisplayColor());
        EXPECT_EQ(calls[0].State.Fill, platform::FillStyleSolid);
        EXPECT_EQ((std::vector<int32_t>{calls[1].X1, calls[1].Y1, calls[1].X2, calls[1].Y2}),
                  (std::vector<int32_t>{c.Block.X1, c.Block.Y1, c.Block.X2, c.Block.Y2}));
        EXPECT_EQ(calls[1].State.FillColour, colours.GetNormalPaverColor(FamilyEssolt));
        EXPECT_EQ(calls[1].State.Mode, platform::DrawModeCopyPen);
    }
}

TEST(ClassCentreFillTest, DrawerWithoutAClientAreaOrAVisibleWindowDrawsNothing)
{
    struct NoDrawCase
    {
        // Shown by SCOPED_TRACE.
        std::string Name;
        int32_t CreatedWidth;
        int32_t CreatedHeight;
        bool Visible;
    };
    const std::vector<NoDrawCase> cases = {
        {"no width when created", 0, 300, true},
        {"no height when created", 244, 0, true},
        {"negative size when created", -5, -5, true},
        {"hidden", 244, 300, false},
    };
    for (const NoDrawCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClassPaverColour colours;
        RecordingFillWindow window(c.CreatedWidth, c.CreatedHeight);
        window.Visible = c.Visible;
        ClassCentreFillDisplay drawer(&window, colours);
        // A window made with no area, or hidden, must leave every drawing call a no-op, with the
        // scale kept at 0.
        window.Resize(244, 300); // growing later does not give it a design size
        drawer.PrepareToDraw(1500, 1500, true);
        drawer.ClearPaverDisplay();
        drawer.FillScreen(0);
        drawer.DrawRawBlock(0, 0, 300, 150);
        drawer.DrawGridLine(0, 0, 300, 150);
        drawer.DisplayCenteredMessage("Working...");
        EXPECT_TRUE(window.Canvas.Calls.empty());
        EXPECT_TRUE(window.Messages.empty());
        EXPECT_EQ(drawer.GetDrawScale(), 0.0);
    }

    ClassPaverColour colours;
    // With no window at all, the drawer still takes the calls and reports a design width of 0.
    ClassCentreFillDisplay unattached(nullptr, colours);
    unattached.PrepareToDraw(1500, 1500, true);
    unattached.DrawRawBlock(0, 0, 300, 150);
    EXPECT_EQ(unattached.GetDesignScaleWidth(), 0);
}

TEST(ClassCentreFillTest, DrawerHandsTheMessageToTheWindowAndKeepsThePenForTheGridLine)
{
    ClassPaverColour colours;
    RecordingFillWindow window(244, 300);
    ClassCentreFillDisplay drawer(&window, colours);
    // The text reaches the window unchanged, as one message.
    drawer.DisplayCenteredMessage("Working...");
    EXPECT_EQ(window.Messages, (std::vector<std::string>{"Working..."}));

    // This pen colour is set beforehand so the test can see that the grid line restores it
    // afterwards.
    window.Canvas.SetPenColour(platform::Rgb(1, 2, 3));
    // With `false`, PrepareToDraw does not clear the window, so the grid line is the only call.
    drawer.PrepareToDraw(1500, 1500, false);
    drawer.DrawGridLine(0, 0, 1500, 0);
    ASSERT_EQ(window.Canvas.Calls.size(), 1u);
    // The line is drawn with the perimeter grid colour and a transparent fill, and the earlier pen
    // is back on the canvas after it.
    EXPECT_EQ(window.Canvas.Calls[0].State.PenColour, colours.GetPerimeterGridColor());
    EXPECT_EQ(window.Canvas.Calls[0].State.Fill, platform::FillStyleTransparent);
    EXPECT_EQ(window.Canvas.GetPenColour(), platform::Rgb(1, 2, 3));
}

} // namespace
