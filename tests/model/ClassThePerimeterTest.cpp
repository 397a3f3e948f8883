// The perimeter grid: the frame, the estimates, lookups by position, the box and circle toggles with
// their turns of the event loop, giving cells back, the 16-bit capacity and the undo slots.

#include "model/ClassThePerimeter.h"

#include "draw/ClassPaverColour.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassFlagHandler.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "support/Redraws.h"
#include "ui/ClassDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// A record as the design file reads it back.
struct Entry
{
    // The fields follow the order of GetNextPaver's outputs; Kind holds a paver kind constant such
    // as PaverKindPerimeter.
    int32_t X = 0;
    int32_t Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int32_t Kind = 0;

    // The defaulted comparison lets whole record lists be compared, and the PrintTo below shows a
    // mismatch as coordinates and sizes.
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "(" << e.X << ", " << e.Y << ", " << e.Width << " x " << e.Height << ", kind " << e.Kind << ")";
}

// A record of the frame kind that NewPerimeter and Build4BlockPerimeter write.
Entry Frame(int32_t x, int32_t y, int16_t w, int16_t h)
{
    return {x, y, w, h, PaverKindPerimeter};
}

// An excluded cell; the default size is one 750 mm cell of the Essolt grids used below.
Entry Cell(int32_t x, int32_t y, int16_t w = 750, int16_t h = 750)
{
    return {x, y, w, h, PaverKindUserDefinedPerimeter};
}

// Rewinds the cursor first, so it reads the whole list whatever an earlier walk left, and stops at
// the first failed read.
std::vector<Entry> ReadAll(ClassThePerimeter& perimeter)
{
    std::vector<Entry> entries;
    perimeter.GotoFirstPaver();
    Entry e;
    while (perimeter.GetNextPaver(e.X, e.Y, e.Width, e.Height, e.Kind)) {
        entries.push_back(e);
    }
    return entries;
}

// Appends second to first, for lists made of the frame followed by cells.
std::vector<Entry> Join(std::vector<Entry> first, const std::vector<Entry>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The frame of a grid of 750 mm cells.
std::vector<Entry> FrameOf750Grid(int columns, int rows)
{
    // A 3 x 3 grid gives a 2250 mm square: top and bottom blocks of 2250 by 100 at (0, -100) and
    // (0, 2250), and side blocks at x = -100 and x = 2250 that start at y = -100 and run 2450
    // tall, so the sides cover the corners. The sizes are cast to int16_t, the record's width
    // type.
    const auto w = static_cast<int16_t>(750 * columns);
    const auto h = static_cast<int16_t>(750 * rows);
    return {Frame(0, -100, w, 100), Frame(0, h, w, 100),
            Frame(-100, -100, 100, static_cast<int16_t>(h + 200)),
            Frame(w, -100, 100, static_cast<int16_t>(h + 200))};
}

class ClassThePerimeterTest : public ::testing::Test
{
protected:
    // Wires the display and the perimeter to each other and to the perimeter's boundary, so
    // toggles and clears can redraw.
    ClassThePerimeterTest()
    {
        Perimeter.AttachDisplay(&Display, &Colours);
        Display.AttachPerimeter(&Perimeter);
        Display.AttachBoundary(&Perimeter.Boundary);
    }

    // Counts the full redraws seen on the headless surface; tests compare the count before and
    // after a call.
    int Redraws() const { return support::CountFullRedraws(Headless.Surface); }

    // Essolt's 750 x 750 stone: a module of 770 mm per cell, so 2310 mm give 3 cells, 3850 give 5.
    void DefineEssoltGrid(int32_t widthInMM, int32_t heightInMM)
    {
        // An ASSERT in a void helper only leaves the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(support::DefineDesign(Problem, FamilyEssolt, {9}, widthInMM, heightInMM));
    }

    void BuildEssoltGrid(int32_t widthInMM, int32_t heightInMM)
    {
        ASSERT_NO_FATAL_FAILURE(DefineEssoltGrid(widthInMM, heightInMM));
        // NewPerimeter frames the defined grid; the state check matters because lookups find
        // nothing until the perimeter is built.
        Perimeter.NewPerimeter();
        ASSERT_EQ(Perimeter.getState(), PerimeterBuilt);
    }

    // Members are built in declaration order, and later ones take references to earlier ones:
    // Problem needs Bundle and Sibling, Display needs the surface, Problem and Colours, and
    // Perimeter needs Bundle, Problem, Flags and ThinClient, so this order must be kept.
    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    // The sibling operation is fixed to SiblingOperationNew in every test.
    FixedSiblingOperation Sibling{SiblingOperationNew};
    ClassTheProblem Problem{Bundle, Sibling};
    // Counts the starts and stops of the busy indicator.
    platform::headless::CountingBusyIndicator& Busy = Headless.Busy;
    ClassFlagHandler Flags;
    bool ThinClient = false;
    ClassPaverColour Colours;
    ClassDisplay Display{Headless.Surface, Problem, Colours};
    ClassThePerimeter Perimeter{Bundle, Problem, Flags, ThinClient};
};

// ---- the frame ----------------------------------------------------------------------------------

struct FrameCase
{
    // The corners of the inner rectangle; Expected is the four-block frame around it.
    int32_t Xs, Ys, Xe, Ye;
    std::vector<Entry> Expected;
};

TEST_F(ClassThePerimeterTest, FourBlockFrameSurroundsTheRectangleWithTheSidesCoveringTheCorners)
{
    const FrameCase cases[] = {
        // A grid of 3 x 2 cells of 300 x 600.
        {0,
         0,
         900,
         1200,
         {Frame(0, -100, 900, 100), Frame(0, 1200, 900, 100), Frame(-100, -100, 100, 1400),
          Frame(900, -100, 100, 1400)}},
        {50,
         70,
         350,
         170,
         {Frame(50, -30, 300, 100), Frame(50, 170, 300, 100), Frame(-50, -30, 100, 300),
          Frame(350, -30, 100, 300)}},
    };
    // For (50, 70) to (350, 170) the blocks are 100 mm thick: the top one at y = 70 - 100 = -30,
    // the bottom one at y = 170, and the sides at x = -50 and x = 350, each 100 + 200 = 300 tall
    // from y = -30.
    for (const FrameCase& c : cases) {
        ClassThePerimeter perimeter(Bundle, Problem, Flags, ThinClient);
        // Build4BlockPerimeter answers false here although the frame is built; the maximum sizes
        // are the inner rectangle's width and height.
        EXPECT_FALSE(perimeter.Build4BlockPerimeter(c.Xs, c.Ys, c.Xe, c.Ye));
        EXPECT_EQ(ReadAll(perimeter), c.Expected);
        EXPECT_EQ(perimeter.GetMaxWidth(), c.Xe - c.Xs);
        EXPECT_EQ(perimeter.GetMaxHeight(), c.Ye - c.Ys);
    }
}

TEST_F(ClassThePerimeterTest, FrameTooLargeForItsSixteenBitSizesIsNotBuilt)
{
    // A valid frame is built first, so the refused builds can be seen to leave it as it was.
    Perimeter.Build4BlockPerimeter(0, 0, 900, 1200);
    // 32,700 mm tall: the side blocks would be 32,900 mm.
    Perimeter.Build4BlockPerimeter(0, 0, 900, 32700);
    // 40,000 mm already exceeds 32,767 for the width of the top and bottom blocks.
    Perimeter.Build4BlockPerimeter(0, 0, 40000, 100);
    // After both refusals, the first frame's four records and its maximum sizes remain.
    EXPECT_EQ(Perimeter.GetPaverCount(), 4);
    EXPECT_EQ(Perimeter.GetMaxWidth(), 900);
    EXPECT_EQ(Perimeter.GetMaxHeight(), 1200);
}

TEST_F(ClassThePerimeterTest, NewPerimeterFramesTheDefinedGridAfresh)
{
    struct Case
    {
        int32_t Family;
        support::EntryNumbers Used;
        int32_t Width, Height;
        std::vector<Entry> Expected;
        int32_t MaxWidth, MaxHeight;
    };
    // 2310 / 770 = 3 and 3850 / 770 = 5 whole cells of 750, so the grids measure 2250 and 3750 mm,
    // not the defined 2310 and 3850.
    const Case cases[] = {
        {FamilyEssolt, {9}, 2310, 2310, FrameOf750Grid(3, 3), 2250, 2250},
        {FamilyEssolt, {9}, 3850, 2310, FrameOf750Grid(5, 3), 3750, 2250},
        // 300 x 600 cells, 6 across and 3 down.
        {FamilyEssolt,
         {4},
         2000,
         2000,
         {Frame(0, -100, 1800, 100), Frame(0, 1800, 1800, 100), Frame(-100, -100, 100, 2000),
          Frame(1800, -100, 100, 2000)},
         1800,
         1800},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(support::DefineDesign(Problem, c.Family, c.Used, c.Width, c.Height));
        // The cell added and both display options hidden before each rebuild must all be undone by
        // NewPerimeter, which starts again from the frame alone and shows excluded cells and grid
        // lines again.
        Perimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750);
        Colours.SetShowUserDefinedPerimeterPavers(false);
        Colours.SetShowPerimeterGridLines(false);
        EXPECT_FALSE(Perimeter.NewPerimeter());
        EXPECT_EQ(ReadAll(Perimeter), c.Expected);
        EXPECT_EQ(Perimeter.getState(), PerimeterBuilt);
        EXPECT_EQ(Perimeter.GetMaxWidth(), c.MaxWidth);
        EXPECT_EQ(Perimeter.GetMaxHeight(), c.MaxHeight);
        EXPECT_TRUE(Colours.DoWeShowUserDefinedPerimeterPavers());
        EXPECT_TRUE(Colours.DoWeShowPerimeterGridLines());
    }
    // Rebuilding shows no busy indicator and no dialog.
    EXPECT_EQ(Busy.Starts, 0);
    EXPECT_TRUE(Headless.Dialogs.Shown().empty());
}

TEST_F(ClassThePerimeterTest, NewPerimeterWithoutADefinitionFramesAnEmptyGrid)
{
    Perimeter.NewPerimeter();
    // With no definition the grid has zero size: top and bottom blocks of width 0, and side blocks
    // 200 tall.
    EXPECT_EQ(ReadAll(Perimeter),
              (std::vector<Entry>{Frame(0, -100, 0, 100), Frame(0, 0, 0, 100), Frame(-100, -100, 100, 200),
                                  Frame(0, -100, 100, 200)}));
    EXPECT_EQ(Perimeter.getState(), PerimeterBuilt);
    // No grid: nothing to snap to, nothing to toggle and nothing to estimate.
    EXPECT_FALSE(Perimeter.isCoordinateOnBorderOfPerimeterGrid(0, 0));
    EXPECT_FALSE(Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 1000, 1000));
    EXPECT_FALSE(Perimeter.AddUserDefinedPerimeterPaversInCircle(0, 0, 1000, 1000));
    EXPECT_EQ(Perimeter.GetPaverCount(), 4);
    EXPECT_EQ(Perimeter.GetEstimatedWidth(), 0);
    EXPECT_EQ(Perimeter.GetEstimatedHeight(), 0);
}

TEST_F(ClassThePerimeterTest, BeforeTheFirstPerimeterLookupsFindNothingThoughRecordsExist)
{
    DefineEssoltGrid(2310, 2310);
    // Records can be appended before the first build, but until then every lookup misses and
    // leaves its outputs alone, deletion is refused and the estimates are 0; the record itself
    // stays in the list.
    ASSERT_TRUE(Perimeter.AddNewUserDefinedPerimeterPaver(750, 750, 750, 750));
    EXPECT_EQ(Perimeter.getState(), PerimeterNotBuilt);
    int32_t kind = -7;
    EXPECT_FALSE(Perimeter.IsPaverPresent(750, 750, kind));
    EXPECT_EQ(kind, -7);
    int16_t w = -1;
    int16_t h = -1;
    EXPECT_FALSE(Perimeter.GetPaverSize(1000, 1000, w, h));
    EXPECT_FALSE(Perimeter.isCoordinateOnBorderOfPerimeterGrid(0, 0));
    EXPECT_FALSE(Perimeter.DeleteUserDefinedPerimeterPaver(750, 750));
    EXPECT_EQ(Perimeter.GetEstimatedWidth(), 0);
    EXPECT_EQ(Perimeter.GetEstimatedHeight(), 0);
    EXPECT_EQ(ReadAll(Perimeter), std::vector<Entry>{Cell(750, 750)});
}

// ---- the estimates ------------------------------------------------------------------------------

TEST_F(ClassThePerimeterTest, EstimatesCountStonesAsSoldWithTheirJoints)
{
    struct Case
    {
        int32_t Family;
        support::EntryNumbers Used;
        int32_t Width, Height;
        int32_t EstimatedWidth, EstimatedHeight;
    };
    // 5390 / 770 gives 7 columns and 3850 / 770 gives 5 rows, so the width estimate is 7 stones of
    // 750 with 6 joints of 20, 5370 mm. The 300 x 600 entry gives 6 columns and 3 rows. The 7 by 7
    // Ambrel grid is estimated from the 290 mm stone: 7 * 290 + 6 * 20 = 2150.
    const Case cases[] = {
        {FamilyEssolt, {9}, 5390, 3850, 7 * 750 + 6 * 20, 5 * 750 + 4 * 20},
        {FamilyEssolt, {4}, 2000, 2000, 6 * 300 + 5 * 20, 3 * 600 + 2 * 20},
        // Ambrel's 290 mm stone lies on a 300 mm module; the estimate goes back to the stone.
        {FamilyAmbrel, {1}, 2170, 2170, 7 * 290 + 6 * 20, 7 * 290 + 6 * 20},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(support::DefineDesign(Problem, c.Family, c.Used, c.Width, c.Height));
        Perimeter.NewPerimeter();
        EXPECT_EQ(Perimeter.GetEstimatedWidth(), c.EstimatedWidth) << c.Family;
        EXPECT_EQ(Perimeter.GetEstimatedHeight(), c.EstimatedHeight) << c.Family;
    }
    // The joint allowance is the same 20 mm that the catalogue gives as the gap between pavers.
    EXPECT_EQ(Perimeter.GetAllowancePerPaverGap(), 20);
}

// ---- lookups by position ------------------------------------------------------------------------

TEST_F(ClassThePerimeterTest, IsPaverPresentMatchesTheCornerExactlyAndAnswersTheFirstRecordsKind)
{
    BuildEssoltGrid(2310, 2310);
    // Two records now share the corner (750, 0); the cell was appended first, so its kind is the
    // one the lookup answers.
    Perimeter.AddNewUserDefinedPerimeterPaver(750, 0, 750, 750);
    Perimeter.AddNewPerimeterPaver(750, 0, 750, 750);
    struct Case
    {
        int32_t X, Y;
        bool Found;
        int32_t Kind;
    };
    // (0, -100) and (2250, -100) are the top-left corners of the top and right frame blocks; a
    // miss leaves kind at -7.
    const Case cases[] = {
        {750, 0, true, PaverKindUserDefinedPerimeter},
        {0, -100, true, PaverKindPerimeter},
        {2250, -100, true, PaverKindPerimeter},
        {751, 0, false, -7},
        {750, 1, false, -7},
        {1000, 300, false, -7}, // inside the cell, but not its corner
    };
    for (const Case& c : cases) {
        int32_t kind = -7;
        EXPECT_EQ(Perimeter.IsPaverPresent(c.X, c.Y, kind), c.Found) << c.X << ", " << c.Y;
        EXPECT_EQ(kind, c.Kind) << c.X << ", " << c.Y;
    }
}

// The lookup is answered from an index of corners; whatever changes the list, it must answer as a
// search of the list from its first record would.
TEST_F(ClassThePerimeterTest, LookupsFollowEveryChangeOfTheList)
{
    ClassTheSolution solution(Problem);
    // With both registered as undo participants, Problem's PushUndo and PopUndo save and restore
    // the perimeter along with the solution.
    Problem.AttachUndoParticipants({&Perimeter, &solution});
    ASSERT_NO_FATAL_FAILURE(DefineEssoltGrid(3850, 3850)); // 5 x 5 cells of 750

    // The set only grows: every corner read from the list at any step stays in it, so later steps
    // also check that removed or undone records are no longer found.
    std::set<std::pair<int32_t, int32_t>> corners;
    for (int32_t x = -850; x <= 4600; x += 750) {
        for (int32_t y = -850; y <= 4600; y += 750) {
            corners.insert({x, y});
            corners.insert({x + 750, y + 650}); // the frame's corners lie off the lattice of cells
        }
    }
    const auto expectLookupsMatchTheList = [&](const char* step) {
        const std::vector<Entry> entries = ReadAll(Perimeter);
        for (const Entry& e : entries) {
            corners.insert({e.X, e.Y});
        }
        for (const auto& [x, y] : corners) {
            const auto first = std::find_if(entries.begin(), entries.end(),
                                            [x, y](const Entry& e) { return e.X == x && e.Y == y; });
            // Before a build nothing is found; after it, the answer is the first matching record
            // in list order, whose kind must also come back.
            const bool expected = Perimeter.getState() == PerimeterBuilt && first != entries.end();
            int32_t kind = -7;
            ASSERT_EQ(Perimeter.IsPaverPresent(x, y, kind), expected) << step << " at " << x << ", " << y;
            ASSERT_EQ(kind, expected ? first->Kind : -7) << step << " at " << x << ", " << y;
        }
    };

    struct Step
    {
        const char* Name;
        std::function<void()> Do;
    };
    // The steps cover every way the list changes: appends on shared corners, undo pushes and pops,
    // bulk appends, scattered deletions, box and circle toggles, clearing, flood fill, an empty
    // snapshot and a rebuild; the lookups are checked after each step.
    const std::vector<Step> steps = {
        {"new perimeter", [&] { Perimeter.NewPerimeter(); }},
        {"cell added", [&] { Perimeter.AddNewUserDefinedPerimeterPaver(750, 0, 750, 750); }},
        {"second record on the same corner", [&] { Perimeter.AddNewPerimeterPaver(750, 0, 750, 750); }},
        {"frame block added on a cell's corner",
         [&] { Perimeter.AddNewPerimeterPaver(1500, 750, 750, 750); }},
        {"cell after it on the same corner",
         [&] { Perimeter.AddNewUserDefinedPerimeterPaver(1500, 750, 750, 750); }},
        {"undo step taken", [&] { Problem.PushUndo(); }},
        {"many records, the index outgrown",
         [&] {
             // Cell i goes at (5000 + 7i, -3i); each frame block goes on the corner of cell i / 2,
             // so each of the first 150 cells' corners gets two frame blocks behind the cell
             // already there, 600 records in all.
             for (int32_t i = 0; i < 300; ++i) {
                 Perimeter.AddNewUserDefinedPerimeterPaver(5000 + 7 * i, -3 * i, 10, 10);
                 Perimeter.AddNewPerimeterPaver(5000 + 7 * (i / 2), -3 * (i / 2), 10, 10);
             }
         }},
        {"scattered records given back and deleted",
         [&] {
             // Cells are given back at every third corner from 299 down, and the first record is
             // deleted at every fourth corner, leaving gaps spread through the list.
             for (int32_t i = 299; i >= 0; i -= 3) {
                 Perimeter.DeleteUserDefinedPerimeterPaver(5000 + 7 * i, -3 * i);
             }
             for (int32_t i = 0; i < 300; i += 4) {
                 Perimeter.DeletePaver(5000 + 7 * i, -3 * i);
             }
         }},
        {"first of two records deleted", [&] { Perimeter.DeletePaver(750, 0); }},
        {"cell given back behind a frame block",
         [&] { Perimeter.DeleteUserDefinedPerimeterPaver(1500, 750); }},
        {"box toggled", [&] { Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 2300, 2300); }},
        {"box toggled back in part",
         [&] { Perimeter.AddUserDefinedPerimeterPaversInBox(700, 700, 3000, 1600); }},
        {"circle toggled", [&] { Perimeter.AddUserDefinedPerimeterPaversInCircle(1900, 1900, 3800, 1900); }},
        {"undone", [&] { Problem.PopUndo(); }},
        {"added after the undo", [&] { Perimeter.AddNewUserDefinedPerimeterPaver(3000, 3000, 750, 750); }},
        {"every cell cleared", [&] { Perimeter.ClearAllUserDefinedPerimeterPavers(); }},
        {"flood fill", [&] { Perimeter.BoundaryFillUserDefinedPerimeterPaversFromXY(10, 10); }},
        {"undone past the fill", [&] { Problem.PopUndo(); }},
        {"as at start-up", [&] { Perimeter.RestoreSnapshot({}); }},
        {"records added while not built", [&] { Perimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750); }},
        {"built again", [&] { Perimeter.NewPerimeter(); }},
    };
    for (const Step& step : steps) {
        step.Do();
        ASSERT_NO_FATAL_FAILURE(expectLookupsMatchTheList(step.Name));
    }
}

// A long random mix of appends and single removals on a few hundred corners: the index grows
// through several sizes and its probe runs wrap round the table's end, and every lookup must still
// answer as a search of the list would.
TEST_F(ClassThePerimeterTest, LookupsStayRightThroughALongMixOfAddsAndRemovals)
{
    ASSERT_NO_FATAL_FAILURE(DefineEssoltGrid(3850, 3850));
    Perimeter.NewPerimeter();
    // The fixed seed makes the mix repeatable, so any failure can be reproduced.
    std::mt19937 random(20051);
    // First a few corners with as many removals as appends, which keeps the index at its smallest
    // and about half full, then many corners, which makes it grow.
    for (const auto& [corners, rounds] : {std::pair{6, 60}, std::pair{20, 40}}) {
        std::uniform_int_distribution<int32_t> coordinate(0, corners - 1);
        // With 6 corners per axis the actions split 3 deletions to 3 appends; with 20 per axis, 3
        // to 7.
        std::uniform_int_distribution<int> action(0, corners == 6 ? 5 : 9);
        for (int round = 0; round < rounds; ++round) {
            for (int step = 0; step < 100; ++step) {
                // Corners are multiples of 10 from 0 to 190 on each axis, the same range the check
                // below scans in full.
                const int32_t x = 10 * coordinate(random);
                const int32_t y = 10 * coordinate(random);
                switch (action(random)) {
                case 0:
                case 1:
                    Perimeter.DeletePaver(x, y);
                    break;
                case 2:
                    Perimeter.DeleteUserDefinedPerimeterPaver(x, y);
                    break;
                case 3:
                case 4:
                case 5:
                    Perimeter.AddNewPerimeterPaver(x, y, 10, 10);
                    break;
                default:
                    Perimeter.AddNewUserDefinedPerimeterPaver(x, y, 10, 10);
                    break;
                }
            }
            const std::vector<Entry> entries = ReadAll(Perimeter);
            for (int32_t x = 0; x < 200; x += 10) {
                for (int32_t y = 0; y < 200; y += 10) {
                    const auto first = std::find_if(entries.begin(), entries.end(),
                                                    [x, y](const Entry& e) { return e.X == x && e.Y == y; });
                    int32_t kind = -7;
                    ASSERT_EQ(Perimeter.IsPaverPresent(x, y, kind), first != entries.end())
                        << "round " << round << " at " << x << ", " << y;
                    ASSERT_EQ(kind, first != entries.end() ? first->Kind : -7)
                        << "round " << round << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(ClassThePerimeterTest, BorderCellsAreTheFirstAndLastColumnsAndRows)
{
    BuildEssoltGrid(3850, 3850); // 5 x 5 cells of 750
    struct Case
    {
        int32_t X, Y;
        bool OnBorder;
    };
    // A point's column and row are x / 750 and y / 750 here: 749 lies in column 0 and 3749 in
    // column 4, the last, while 3750 is already past the grid.
    const Case cases[] = {
        {0, 0, true},
        {749, 1600, true},
        {3000, 1600, true},
        {3749, 1600, true},
        {1600, 0, true},
        {1600, 3749, true},
        {1500, 1500, false},
        {750, 750, false},
        {2999, 2999, false},
        // Outside the grid a point counts only when it snaps onto a border line.
        {-1, 1600, false},
        {3750, 1600, false},
        {-1, 0, true},
        {1600, -1, false},
        {1600, 3750, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Perimeter.isCoordinateOnBorderOfPerimeterGrid(c.X, c.Y), c.OnBorder) << c.X << ", " << c.Y;
    }
}

TEST_F(ClassThePerimeterTest, PaverSizeComesFromTheFirstRecordCoveringThePoint)
{
    BuildEssoltGrid(2310, 2310); // frame (0,-100,2250,100), (0,2250,2250,100), sides 2450 tall
    Perimeter.AddNewUserDefinedPerimeterPaver(750, 750, 750, 750);
    struct Case
    {
        int32_t X, Y;
        bool Found;
        int16_t Width, Height;
    };
    // A miss leaves w and h at -1.
    const Case cases[] = {
        {10, -50, true, 2250, 100},   // top block
        {0, 2300, true, 2250, 100},   // the bottom block comes before the left one
        {-50, 0, true, 100, 2450},    // left block
        {1000, 1000, true, 750, 750}, // the excluded cell
        {750, 1500, true, 750, 750},  // a record's left and bottom edges belong to it
        {0, -100, false, -1, -1},     // its top edge does not
        {300, 300, false, -1, -1},    // an open cell
    };
    for (const Case& c : cases) {
        int16_t w = -1;
        int16_t h = -1;
        EXPECT_EQ(Perimeter.GetPaverSize(c.X, c.Y, w, h), c.Found) << c.X << ", " << c.Y;
        EXPECT_EQ(w, c.Width) << c.X << ", " << c.Y;
        EXPECT_EQ(h, c.Height) << c.X << ", " << c.Y;
    }
}

TEST_F(ClassThePerimeterTest, ReadingPastTheLastRecordLeavesTheOutputsAlone)
{
    BuildEssoltGrid(2310, 2310);
    ASSERT_EQ(ReadAll(Perimeter).size(), 4U);
    // The outputs are preset to values no record holds, so any write would show.
    Entry e{11, 12, 13, 14, 15};
    EXPECT_FALSE(Perimeter.GetNextPaver(e.X, e.Y, e.Width, e.Height, e.Kind));
    EXPECT_EQ(e, (Entry{11, 12, 13, 14, 15}));
    Perimeter.GotoFirstPaver();
    EXPECT_TRUE(Perimeter.GetNextPaver(e.X, e.Y, e.Width, e.Height, e.Kind));
    EXPECT_EQ(e, Frame(0, -100, 2250, 100));
}

// ---- deleting -----------------------------------------------------------------------------------

TEST_F(ClassThePerimeterTest, DeletePaverRemovesOnlyTheFirstRecordAtTheCornerWhateverItsKind)
{
    BuildEssoltGrid(2310, 2310);
    const std::vector<Entry> frame = FrameOf750Grid(3, 3);
    // The frame-kind record at (750, 750) comes before the cell on the same corner, so DeletePaver
    // takes it first.
    Perimeter.AddNewPerimeterPaver(750, 750, 750, 750);
    Perimeter.AddNewUserDefinedPerimeterPaver(1500, 0, 750, 750);
    Perimeter.AddNewUserDefinedPerimeterPaver(750, 750, 750, 750);

    // 751 is 1 mm off the corner, so nothing is removed.
    EXPECT_FALSE(Perimeter.DeletePaver(751, 750));
    EXPECT_EQ(ReadAll(Perimeter), Join(frame, {Frame(750, 750, 750, 750), Cell(1500, 0), Cell(750, 750)}));

    EXPECT_TRUE(Perimeter.DeletePaver(750, 750));
    EXPECT_EQ(ReadAll(Perimeter), Join(frame, {Cell(1500, 0), Cell(750, 750)}));

    // Frame blocks have no protection here: deleting at (0, -100) takes the top block, and the
    // remaining records keep their order.
    EXPECT_TRUE(Perimeter.DeletePaver(0, -100));
    EXPECT_EQ(ReadAll(Perimeter), Join({frame[1], frame[2], frame[3]}, {Cell(1500, 0), Cell(750, 750)}));
}

TEST_F(ClassThePerimeterTest, GivingACellBackNeverTakesAFrameBlock)
{
    BuildEssoltGrid(2310, 2310);
    // A cell recorded on the grid's bottom line shares its corner with the bottom frame block.
    Perimeter.AddNewUserDefinedPerimeterPaver(0, 2250, 750, 750);
    // The cell goes although the bottom frame block on the same corner comes earlier in the list.
    EXPECT_TRUE(Perimeter.DeleteUserDefinedPerimeterPaver(0, 2250));
    EXPECT_EQ(ReadAll(Perimeter), FrameOf750Grid(3, 3));
    EXPECT_FALSE(Perimeter.DeleteUserDefinedPerimeterPaver(0, 2250));
    // (0, -100) holds only the top frame block, so the call refuses.
    EXPECT_FALSE(Perimeter.DeleteUserDefinedPerimeterPaver(0, -100));
    EXPECT_EQ(ReadAll(Perimeter), FrameOf750Grid(3, 3));
}

TEST_F(ClassThePerimeterTest, ClearingAllExcludedCellsKeepsTheFrameAndForgetsTheBoundaryCells)
{
    BuildEssoltGrid(2310, 2310);
    Perimeter.Boundary.AddNewSquareBoundary(1000, 1000, 1125, 1125);
    Perimeter.Boundary.AddNewUserDefinedPerimeterPaverOnBoundary(750, 750, 750, 750);
    const int16_t circle = Perimeter.Boundary.AddNewCircleBoundary(600, 375, 375);
    Perimeter.Boundary.AddNewUserDefinedPerimeterPaverOnCircleBoundary(circle, 0, 0, 750, 750);
    Perimeter.AddNewUserDefinedPerimeterPaver(0, 2250, 750, 750);
    Perimeter.AddNewUserDefinedPerimeterPaver(1500, 1500, 750, 750);
    // The same cell twice on one corner; clearing removes both.
    Perimeter.AddNewUserDefinedPerimeterPaver(1500, 1500, 750, 750);
    const int redrawsBefore = Redraws();

    // The clear runs inside one start and stop of the busy indicator and ends in a single full
    // redraw.
    Perimeter.ClearAllUserDefinedPerimeterPavers();

    EXPECT_EQ(ReadAll(Perimeter), FrameOf750Grid(3, 3));
    // Both boundary cell lists now give 0 when asked for their first entry.
    EXPECT_EQ(Perimeter.Boundary.GotoFirstPolyBoundaryUserDefinedPerimeterPaverList(), 0);
    EXPECT_EQ(Perimeter.Boundary.GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(circle), 0);
    // The boundaries themselves stay.
    EXPECT_EQ(Perimeter.Boundary.getPolyBoundaryState(), BoundaryFinished);
    EXPECT_EQ(Perimeter.Boundary.getLastCircleBoundaryIndex(), 1);
    EXPECT_EQ(Busy.Starts, 1);
    EXPECT_EQ(Busy.Stops, 1);
    EXPECT_EQ(Redraws(), redrawsBefore + 1);
}

// ---- the box and circle toggles -----------------------------------------------------------------

TEST_F(ClassThePerimeterTest, BoxTogglesTheSameCellsWhicheverWayItIsDragged)
{
    // On a 5 x 5 grid: columns 1 to 3, rows 1 and 2, taken column by column.
    const std::vector<Entry> box = {Cell(750, 750),   Cell(750, 1500), Cell(1500, 750),
                                    Cell(1500, 1500), Cell(2250, 750), Cell(2250, 1500)};
    const std::vector<Entry> row = {Cell(750, 750), Cell(1500, 750), Cell(2250, 750)};
    struct Case
    {
        int32_t Xs, Ys, Xe, Ye;
        std::vector<Entry> Cells;
    };
    // A corner falls in column x / 750 and row y / 750, so (800, 800) to (2300, 1600) spans
    // columns 1 to 3 and rows 1 to 2 from whichever corner the drag starts, while (2999, 1499) to
    // (750, 750) stays in row 1.
    const Case cases[] = {
        {800, 800, 2300, 1600, box}, {2300, 1600, 800, 800, box}, {2300, 800, 800, 1600, box},
        {800, 1600, 2300, 800, box}, {750, 750, 2999, 2249, box}, {2300, 800, 800, 800, row},
        {800, 800, 2300, 800, row},  {2999, 1499, 750, 750, row},
    };
    for (const Case& c : cases) {
        // Each case builds its own perimeter and grid, so no toggle carries over into the next
        // case.
        ClassThePerimeter perimeter(Bundle, Problem, Flags, ThinClient);
        DefineEssoltGrid(3850, 3850);
        perimeter.NewPerimeter();
        EXPECT_FALSE(perimeter.AddUserDefinedPerimeterPaversInBox(c.Xs, c.Ys, c.Xe, c.Ye));
        EXPECT_EQ(ReadAll(perimeter), Join(FrameOf750Grid(5, 5), c.Cells))
            << c.Xs << ", " << c.Ys << " - " << c.Xe << ", " << c.Ye;
    }
}

TEST_F(ClassThePerimeterTest, BoxFreesExcludedCellsAndExcludesOpenOnes)
{
    BuildEssoltGrid(3850, 3850);
    // Two cells are excluded first: (1500, 750) inside the box and (0, 0) outside it.
    Perimeter.AddNewUserDefinedPerimeterPaver(1500, 750, 750, 750);
    Perimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750);
    const std::vector<Entry> before = ReadAll(Perimeter);

    // The open cells in the box are appended column by column and the excluded one inside it is
    // removed, while (0, 0) outside the box stays first.
    Perimeter.AddUserDefinedPerimeterPaversInBox(800, 800, 2300, 1600);
    EXPECT_EQ(ReadAll(Perimeter),
              Join(FrameOf750Grid(5, 5), {Cell(0, 0), Cell(750, 750), Cell(750, 1500), Cell(1500, 1500),
                                          Cell(2250, 750), Cell(2250, 1500)}));

    // The second toggle gives back the same set of records, in a different order.
    Perimeter.AddUserDefinedPerimeterPaversInBox(2300, 1600, 800, 800);
    EXPECT_EQ(ReadAll(Perimeter), Join(FrameOf750Grid(5, 5), {Cell(0, 0), Cell(1500, 750)}));
    EXPECT_EQ(ReadAll(Perimeter).size(), before.size());
}

TEST_F(ClassThePerimeterTest, BoxIsHeldToTheGrid)
{
    struct Case
    {
        int32_t Xs, Ys, Xe, Ye;
        std::vector<Entry> Cells;
    };
    const Case cases[] = {
        // Reaching far beyond the grid on three sides: only the grid's cells of rows 0 and 1.
        {-5000,
         -5000,
         10000,
         800,
         {Cell(0, 0), Cell(0, 750), Cell(750, 0), Cell(750, 750), Cell(1500, 0), Cell(1500, 750)}},
        // x = -1 lies in column -1, left of the grid; 2250 in column 3, right of it.
        {-1, 0, -1, 2000, {}},
        {2250, 0, 2250, 2000, {}},
        {2249, 0, 2249, 0, {Cell(1500, 0)}},
        {-2000, -2000, -1, -1, {}},
        {3000, 3000, 4000, 4000, {}},
        {-1, -1, 0, 0, {Cell(0, 0)}},
    };
    for (const Case& c : cases) {
        ClassThePerimeter perimeter(Bundle, Problem, Flags, ThinClient);
        DefineEssoltGrid(2310, 2310);
        perimeter.NewPerimeter();
        // Each case starts from a fresh 3 x 3 grid, so only that case's cells follow the frame.
        perimeter.AddUserDefinedPerimeterPaversInBox(c.Xs, c.Ys, c.Xe, c.Ye);
        EXPECT_EQ(ReadAll(perimeter), Join(FrameOf750Grid(3, 3), c.Cells))
            << c.Xs << ", " << c.Ys << " - " << c.Xe << ", " << c.Ye;
    }
}

TEST_F(ClassThePerimeterTest, BoxGivesTheEventLoopATurnAndRedrawsAfterEveryTenthColumn)
{
    // Lummery's 200 x 200 stone on a 220 mm module: 21 columns by 10 rows of 200 mm cells.
    ASSERT_TRUE(support::DefineDesign(Problem, FamilyLummery, {1}, 4620, 2200));
    Perimeter.NewPerimeter();
    struct Case
    {
        int32_t Columns;
        int Turns;
    };
    // The cases straddle the tenth and twentieth columns: 1 and 9 columns give no turn, 10 to 19
    // give one, and 20 and 21 give two.
    const Case cases[] = {{1, 0}, {9, 0}, {10, 1}, {11, 1}, {19, 1}, {20, 2}, {21, 2}};
    for (const Case& c : cases) {
        std::vector<int> countsAtTurns;
        Headless.Events.Turns = 0;
        // At each turn the count must be the frame's 4 plus the 20 cells of the ten columns just
        // finished, and the toggle must still be running.
        Headless.Events.OnTurn = [&](int) {
            countsAtTurns.push_back(Perimeter.GetPaverCount());
            EXPECT_TRUE(Perimeter.isToggleRunning());
        };
        const int redrawsBefore = Redraws();
        // Two rows of the given number of columns, then back again.
        Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, c.Columns * 200 - 1, 399);
        EXPECT_EQ(Headless.Events.Turns, c.Turns) << c.Columns;
        // Each turn comes with one full redraw.
        EXPECT_EQ(Redraws(), redrawsBefore + c.Turns) << c.Columns;
        // Each turn comes once ten more columns of two cells are done.
        for (std::size_t i = 0; i < countsAtTurns.size(); ++i) {
            EXPECT_EQ(countsAtTurns[i], 4 + 20 * static_cast<int>(i + 1)) << c.Columns;
        }
        EXPECT_EQ(Perimeter.GetPaverCount(), 4 + 2 * c.Columns);
        // The second toggle frees the same cells and leaves only the frame; with OnTurn cleared,
        // its turns go unchecked.
        Headless.Events.OnTurn = nullptr;
        Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, c.Columns * 200 - 1, 399);
        EXPECT_EQ(Perimeter.GetPaverCount(), 4);
        EXPECT_FALSE(Perimeter.isToggleRunning());
    }
}

TEST_F(ClassThePerimeterTest, SecondToggleIsRefusedWhileTheFirstWaitsOnTheEventLoop)
{
    ASSERT_TRUE(support::DefineDesign(Problem, FamilyLummery, {1}, 4620, 2200));
    Perimeter.NewPerimeter();
    int turns = 0;
    Headless.Events.OnTurn = [&](int) {
        ++turns;
        // The user drags another box, and a circle, while the first box is still being toggled.
        EXPECT_FALSE(Perimeter.AddUserDefinedPerimeterPaversInBox(0, 1000, 4000, 1999));
        EXPECT_FALSE(Perimeter.AddUserDefinedPerimeterPaversInCircle(2000, 1500, 2000, 2000));
    };
    // 21 columns of one row pass the tenth and twentieth columns, so there are 2 turns, and each
    // one tries both of the other toggles.
    Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 4199, 199); // 21 columns of one row
    EXPECT_EQ(turns, 2);
    std::vector<Entry> expected;
    for (int32_t x = 0; x < 4200; x += 200) {
        expected.push_back(Cell(x, 0, 200, 200));
    }
    const std::vector<Entry> all = ReadAll(Perimeter);
    // The refused toggles changed nothing: after the 4 frame records come exactly the 21 cells of
    // row 0.
    EXPECT_EQ(std::vector<Entry>(all.begin() + 4, all.end()), expected);

    // Once the first is done, the next toggle runs.
    Headless.Events.OnTurn = nullptr;
    Perimeter.AddUserDefinedPerimeterPaversInBox(0, 1000, 199, 1199);
    // 4 frame records, the 21 cells and the one new cell.
    EXPECT_EQ(Perimeter.GetPaverCount(), 4 + 21 + 1);
}

TEST_F(ClassThePerimeterTest, CircleTogglesTheCellsLyingWhollyInsideIt)
{
    BuildEssoltGrid(3850, 3850); // 5 x 5 cells of 750; the middle cell's centre is (1875, 1875)
    struct Case
    {
        int32_t Radius;
        std::vector<Entry> Cells;
    };
    const Case cases[] = {
        {500, {}}, // the middle cell's corners lie 530 mm out
        {531, {Cell(1500, 1500)}},
        // The four side neighbours' far corners lie 1186 mm out, the diagonal ones' 1591 mm.
        {1200, {Cell(750, 1500), Cell(1500, 750), Cell(1500, 1500), Cell(1500, 2250), Cell(2250, 1500)}},
    };
    for (const Case& c : cases) {
        // The circle is given by its centre and a point on its edge; the second call puts that
        // point the same distance off along x and frees the same cells.
        Perimeter.AddUserDefinedPerimeterPaversInCircle(1875, 1875, 1875, 1875 + c.Radius);
        EXPECT_EQ(ReadAll(Perimeter), Join(FrameOf750Grid(5, 5), c.Cells)) << c.Radius;
        Perimeter.AddUserDefinedPerimeterPaversInCircle(1875, 1875, 1875 + c.Radius, 1875);
        EXPECT_EQ(ReadAll(Perimeter), FrameOf750Grid(5, 5)) << c.Radius;
    }
    // A circle reaching beyond the grid toggles only the grid's cells.
    Perimeter.AddUserDefinedPerimeterPaversInCircle(0, 0, 0, 1200);
    EXPECT_EQ(ReadAll(Perimeter), Join(FrameOf750Grid(5, 5), {Cell(0, 0)}));
}

// ---- capacity -----------------------------------------------------------------------------------

TEST_F(ClassThePerimeterTest, FullListRefusesAppendsAndStopsAToggleCleanly)
{
    BuildEssoltGrid(2310, 2310);
    // Each filler record sits on its own corner left of the grid, from -10004 down to -42766; with
    // the 4 frame records the list reaches ListCapacity, 32767 records.
    for (int32_t i = 4; i < ClassThePerimeter::ListCapacity; ++i) {
        ASSERT_TRUE(Perimeter.AddNewPerimeterPaver(-10000 - i, 0, 10, 10));
    }
    EXPECT_EQ(Perimeter.GetPaverCount(), 32767);
    EXPECT_FALSE(Perimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750));
    EXPECT_FALSE(Perimeter.AddNewPerimeterPaver(0, 0, 750, 750));
    // A rebuild and a box toggle on a full list leave the count unchanged, and the cell at (0, 0)
    // never gets in.
    Perimeter.Build4BlockPerimeter(0, 0, 100, 100);
    Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 2000, 2000);
    EXPECT_EQ(Perimeter.GetPaverCount(), 32767);
    int32_t kind = 0;
    EXPECT_FALSE(Perimeter.IsPaverPresent(0, 0, kind));

    // Freeing one place lets exactly one more in.
    EXPECT_TRUE(Perimeter.DeletePaver(-10004, 0));
    Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 2000, 2000);
    EXPECT_EQ(Perimeter.GetPaverCount(), 32767);
    EXPECT_TRUE(Perimeter.IsPaverPresent(0, 0, kind));
}

// ---- undo ---------------------------------------------------------------------------------------

TEST_F(ClassThePerimeterTest, UndoRestoresTheListAndTheStateOfEachStep)
{
    ClassTheSolution solution(Problem);
    Problem.AttachUndoParticipants({&Perimeter, &solution});
    DefineEssoltGrid(2310, 2310);

    // Three steps are saved: before any perimeter, after the frame and after the first box.
    Problem.PushUndo(); // before the first perimeter
    Perimeter.NewPerimeter();
    const std::vector<Entry> frame = ReadAll(Perimeter);
    Problem.PushUndo();
    // (0, 0) to (800, 0) toggles columns 0 and 1 of row 0.
    Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 800, 0);
    const std::vector<Entry> afterFirstBox = ReadAll(Perimeter);
    Problem.PushUndo();
    Perimeter.AddUserDefinedPerimeterPaversInBox(0, 0, 0, 800);

    Problem.PopUndo();
    EXPECT_EQ(ReadAll(Perimeter), afterFirstBox);
    Problem.PopUndo();
    EXPECT_EQ(ReadAll(Perimeter), frame);
    EXPECT_EQ(Perimeter.getState(), PerimeterBuilt);
    Problem.PopUndo();
    // The step saved before the first perimeter brings back an empty list and the not-built state.
    EXPECT_TRUE(ReadAll(Perimeter).empty());
    EXPECT_EQ(Perimeter.getState(), PerimeterNotBuilt);
    // The grid's inner size is not part of a step.
    EXPECT_EQ(Perimeter.GetMaxWidth(), 2250);
}

TEST_F(ClassThePerimeterTest, UndoSlotsOutsideTheRingAreIgnored)
{
    BuildEssoltGrid(2310, 2310);
    // Slot 0 saves the frame alone; pushes and pops on -1, 4 and 1000 neither overwrite it nor
    // change the list.
    Perimeter.PushUndo(0);
    Perimeter.AddNewUserDefinedPerimeterPaver(0, 0, 750, 750);
    const std::vector<Entry> now = ReadAll(Perimeter);
    for (int32_t index : {-1, 4, 1000}) {
        Perimeter.PushUndo(index);
        Perimeter.PopUndo(index);
        EXPECT_EQ(ReadAll(Perimeter), now) << index;
    }
    // Popping slot 0 brings back the frame without the cell added after the push.
    Perimeter.PopUndo(0);
    EXPECT_EQ(ReadAll(Perimeter), FrameOf750Grid(3, 3));
}

} // namespace
