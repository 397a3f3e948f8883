/*
 * Exercises ClassTheProblem through a headless platform and a fixed sibling operation. It covers
 * the empty state, the paver size list and the selected list built from it, the limits and swap
 * question on dimensions, the perimeter grid and common factor of a design, the random order of
 * selected entries, and the undo ring. Fixture tests share one problem per test, while the two
 * table suites build their own platform and problem for each case so dialog scripts and sibling
 * operations stay separate. Most reading methods are cursors, so tests rewind with GotoStartPaver
 * or GotoStartRandomSelectedPaver before walking a list.
 */
#include "model/ClassTheProblem.h"
#include "model/ClassRandom.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::headless::HeadlessPlatform;
using support::DefineDesign;

// This is the exact text the headless dialogs must be shown; Expect matches on it, so any change
// to the model's wording breaks the dimension table.
const std::string SwapQuestion =
    "The width should always be greater than (or equal to) the length in order to "
    "best match the display width / height.\r\n\r\nYou could simply reverse the two "
    "values. Do you want to do this?";

class ProblemTest : public ::testing::Test
{
protected:
    HeadlessPlatform Hp;
    // The fixture's problem keeps this operation for its whole life; tests that need another
    // operation build their own problem.
    FixedSiblingOperation Sibling{SiblingOperationNone};
    // Declared after Hp and Sibling because members initialise in declaration order, and the
    // problem is built from both.
    ClassTheProblem Problem{Hp.Bundle(), Sibling};
};

TEST_F(ProblemTest, NewDefinitionIsIncomplete)
{
    EXPECT_EQ(Problem.GetFamily(), -1);
    EXPECT_FALSE(Problem.FamilyDefinedOk());
    EXPECT_FALSE(Problem.PaverListDefinedOk());
    EXPECT_FALSE(Problem.DimensionsDefinedOk());
    EXPECT_FALSE(Problem.AllParametersDefinedOk());
    // Seeded with nonzero values to show that GetDimensions writes zeros when it fails rather than
    // leaving the outputs alone.
    int32_t w = 7;
    int32_t h = 7;
    EXPECT_FALSE(Problem.GetDimensions(w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(Problem.GetFamilyThumbnailImageFilename(), "");
    EXPECT_TRUE(Problem.isUndoEmpty());
    // A fresh problem has no pending error report.
    EXPECT_EQ(Problem.GetErrorReport(), "");
}

TEST_F(ProblemTest, AddNewPaverEntersBothOrientationsOfAnOblongSize)
{
    // An oblong used size gives two selected entries, 300 x 600 then 600 x 300, and a square gives
    // one. An unused size gives none, so these three sizes make 2 + 1 + 0 = 3 selected entries.
    Problem.AddNewPaver(300, 600, PaverStatusUse);
    Problem.AddNewPaver(450, 450, PaverStatusUse);
    Problem.AddNewPaver(300, 450, PaverStatusDontUse);
    EXPECT_EQ(Problem.GetNumberOfSelectedPavers(), 3);
    EXPECT_EQ(Problem.GetPaverCount(), 3);

    std::vector<std::pair<int16_t, int16_t>> selected;
    int16_t w = 0;
    int16_t h = 0;
    // On a fresh problem the selected cursor starts at the first entry, and GetNextSelectedPaver
    // returns false at the end.
    while (Problem.GetNextSelectedPaver(w, h)) {
        selected.emplace_back(w, h);
    }
    EXPECT_EQ(selected, (std::vector<std::pair<int16_t, int16_t>>{{300, 600}, {600, 300}, {450, 450}}));

    // The size list has its own cursor, which must be rewound before walking.
    Problem.GotoStartPaver();
    int32_t status = 99;
    std::vector<int32_t> statuses;
    while (Problem.GetNextPaverSize(w, h, status)) {
        statuses.push_back(status);
    }
    // Statuses come back as stored, in insertion order; the two used sizes read 0 and the unused
    // one reads 1.
    EXPECT_EQ(statuses, (std::vector<int32_t>{0, 0, 1}));
    // At the end the width and height are zeroed, but the status output is left untouched.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(status, 1); // left as it was
    // Reading past the end leaves a report prefixed with the method's name. GetErrorReport hands
    // it out once and then clears it, as the second call shows.
    EXPECT_EQ(Problem.GetErrorReport(), "GetNextPaverSize reports: There are no more pavers to be read");
    EXPECT_EQ(Problem.GetErrorReport(), "");
}

TEST_F(ProblemTest, TheThirtyFirstSizeIsRefused)
{
    // Thirty unused sizes fill the size list and leave the selected list empty.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Problem.AddNewPaver(static_cast<int16_t>(100 + i), 100, PaverStatusDontUse));
    }
    // The thirty-first size is refused with a report and is not stored, as the walk below confirms
    // by never meeting 999.
    EXPECT_FALSE(Problem.AddNewPaver(999, 999, PaverStatusUse));
    EXPECT_EQ(Problem.GetErrorReport(),
              "AddNewPaver reports: Too many elements written to paver / selected paver storage array");
    EXPECT_EQ(Problem.GetNumberOfSelectedPavers(), 0);
    Problem.GotoStartPaver();
    int16_t w = 0;
    int16_t h = 0;
    int32_t s = 0;
    int count = 0;
    while (Problem.GetNextPaverSize(w, h, s)) {
        ++count;
        EXPECT_NE(w, 999);
    }
    EXPECT_EQ(count, 30);
}

TEST_F(ProblemTest, SelectedListOverflowKeepsWhatWasWrittenBeforeIt)
{
    // 15 oblong sizes fill the 30 selected entries; the 16th oblong size fits the size list but not
    // the selected list.
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(Problem.AddNewPaver(static_cast<int16_t>(100 + i), 200, PaverStatusUse));
    }
    // This is the sixteenth oblong size. The size list takes it (16 of 30), but its two selected
    // entries would make 32. AddNewPaver returns false, yet the size entry stays and the 30
    // earlier selected entries survive.
    EXPECT_FALSE(Problem.AddNewPaver(500, 600, PaverStatusUse));
    EXPECT_EQ(Problem.GetNumberOfSelectedPavers(), 30);
    Problem.GotoStartPaver();
    int16_t w = 0;
    int16_t h = 0;
    int32_t s = 0;
    int count = 0;
    while (Problem.GetNextPaverSize(w, h, s)) {
        ++count;
    }
    EXPECT_EQ(count, 16);
}

// One row of the dimension table: the sibling operation, the values offered to SetDimensions, the
// scripted swap answers, and the expected result, stored dimensions and error report.
struct DimensionCase
{
    const char* Name;
    int32_t Operation;
    int32_t Width;
    int32_t Height;
    std::vector<MessageAnswer> Answers; // one per question expected
    bool Ok;
    // These are what GetDimensions must return afterwards; on a refusal they are the earlier 9000
    // x 8000.
    int32_t StoredWidth;
    int32_t StoredHeight;
    std::string Report;
};

// gtest prints a failing case through this, by its name rather than as raw bytes.
void PrintTo(const DimensionCase& c, std::ostream* os)
{
    *os << c.Name;
}

class DimensionTable : public ::testing::TestWithParam<DimensionCase>
{
};

TEST_P(DimensionTable, SetDimensions)
{
    const DimensionCase c = GetParam();
    HeadlessPlatform hp;
    FixedSiblingOperation sibling(c.Operation);
    ClassTheProblem problem(hp.Bundle(), sibling);
    // A prior good value lets refused cases show that the stored dimensions are left as they were.
    ASSERT_TRUE(problem.SetDimensions(9000, 8000)); // an earlier good value
    for (MessageAnswer a : c.Answers) {
        // Each scripted answer is queued in order, and a case with no answers expects no dialog at
        // all.
        hp.Dialogs.Expect(SwapQuestion, MessageIcon::Exclamation, MessageButtons::YesNo, a);
    }
    EXPECT_EQ(problem.SetDimensions(c.Width, c.Height), c.Ok);
    // AllMet fails if a queued question was not asked or an unexpected one was; the first mismatch
    // text is printed.
    EXPECT_TRUE(hp.Dialogs.AllMet()) << (hp.Dialogs.Mismatches().empty() ? "" : hp.Dialogs.Mismatches()[0]);
    int32_t w = 0;
    int32_t h = 0;
    problem.GetDimensions(w, h);
    EXPECT_EQ(w, c.StoredWidth);
    EXPECT_EQ(h, c.StoredHeight);
    EXPECT_EQ(problem.GetErrorReport(), c.Report);
    // The title is only checked when a dialog actually appeared.
    if (!hp.Dialogs.Shown().empty()) {
        EXPECT_EQ(hp.Dialogs.Shown()[0].Title, "Quarnel Tessaly 2005");
    }
}

// Report lines end in CRLF and are concatenated when several checks fail, as BothWrong shows.
const std::string WidthTooSmall = "The selected width must be larger than or equal to 2mtrs\r\n";
const std::string WidthTooLarge = "The selected width must be smaller than or equal to 20mtrs\r\n";
const std::string HeightTooSmall = "The selected height must be larger than or equal to 2mtrs\r\n";
const std::string LengthTooLarge = "The selected length must be smaller than or equal to 20mtrs\r\n";
const std::string NotSwapped =
    "The selected width must be greater than the length in order to best match the "
    "ratio of width to height on the display screen.\r\n";

// Both bounds are inclusive, as Limits at 20000 x 2000 shows. The width's message comes before the
// height's, and 20001 x 1000 reports both. Operation 0 asks the swap question only when width <
// height with no other error. Yes stores 2000 x 20000 as 20000 x 2000, and No refuses with
// NotSwapped. Operations 1 and 2 keep a narrow area without asking.
INSTANTIATE_TEST_SUITE_P(
    Cases, DimensionTable,
    ::testing::Values(
        DimensionCase{"InRange", 0, 5000, 3000, {}, true, 5000, 3000, ""},
        DimensionCase{"Square", 0, 4000, 4000, {}, true, 4000, 4000, ""},
        DimensionCase{"Limits", 0, 20000, 2000, {}, true, 20000, 2000, ""},
        DimensionCase{"WidthTooSmall", 0, 1999, 5000, {}, false, 9000, 8000, WidthTooSmall},
        DimensionCase{"BothWrong", 0, 1999, 20001, {}, false, 9000, 8000, WidthTooSmall + LengthTooLarge},
        DimensionCase{"WidthTooLarge", 0, 20001, 1000, {}, false, 9000, 8000, WidthTooLarge + HeightTooSmall},
        DimensionCase{"HeightTooSmallNoQuestion", 0, 5000, 1000, {}, false, 9000, 8000, HeightTooSmall},
        DimensionCase{"NarrowWithErrorAsksNothing", 0, 1000, 5000, {}, false, 9000, 8000, WidthTooSmall},
        DimensionCase{"SwapYes", 0, 2000, 20000, {MessageAnswer::Yes}, true, 20000, 2000, ""},
        DimensionCase{"SwapNo", 0, 2000, 20000, {MessageAnswer::No}, false, 9000, 8000, NotSwapped},
        DimensionCase{"SiblingNewKeepsNarrow", 1, 3000, 4000, {}, true, 3000, 4000, ""},
        DimensionCase{"SiblingEditKeepsNarrow", 2, 3000, 4000, {}, true, 3000, 4000, ""}),
    [](const ::testing::TestParamInfo<DimensionCase>& info) { return std::string(info.param.Name); });

TEST_F(ProblemTest, ErrorReplacesAnEarlierReport)
{
    // This call fails on the width, and since it has an error no swap question is asked.
    Problem.SetDimensions(1000, 3000);
    Problem.SetDimensions(3000, 1000);
    // The second failing call replaced the first report rather than appending to it, so only the
    // height message for 3000 x 1000 is left.
    EXPECT_EQ(Problem.GetErrorReport(), HeightTooSmall);
}

TEST_F(ProblemTest, CompleteDefinition)
{
    // DefineDesign from the test support sets the family, used entries and area in one call and
    // returns false if any step fails.
    ASSERT_TRUE(DefineDesign(Problem, 3, {1, 4}, 6000, 4000));
    EXPECT_TRUE(Problem.AllParametersDefinedOk());
    EXPECT_EQ(Problem.GetFamilyThumbnailImageFilename(), "/opt/tessaly/Images/Thumb_Essolt.bmp");

    // One size missing from the family's list.
    ASSERT_TRUE(Problem.SetDimensions(6000, 4000));
    // NewPaverList starts an empty size list, so only the single size added next is checked
    // against the family.
    Problem.NewPaverList();
    Problem.AddNewPaver(300, 300, PaverStatusUse);
    EXPECT_FALSE(Problem.PaverListDefinedOk());
}

TEST_F(ProblemTest, NothingUsedIsIncomplete)
{
    ASSERT_TRUE(DefineDesign(Problem, 3, {}, 6000, 4000));
    Problem.NewPaverList();
    // Nine sizes, all unused, so the selected list stays empty.
    for (int i = 0; i < 9; ++i) {
        Problem.AddNewPaver(300, 300, PaverStatusDontUse);
    }
    EXPECT_FALSE(Problem.PaverListDefinedOk());
    int16_t w = 1;
    int16_t h = 2;
    int16_t hc = 3;
    int16_t vc = 4;
    // With nothing selected, the perimeter description fails and leaves all four outputs
    // untouched.
    EXPECT_FALSE(Problem.GetPerimeterPaverDescription(w, h, hc, vc));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(vc, 4);
    // These are the empty-selection results: common factor 0, smallest dimension 1, largest
    // dimension 0.
    EXPECT_EQ(Problem.GetSelectedPaversHightestCommonFactor(), 0);
    EXPECT_EQ(Problem.GetSmallestPaverDimension(), 1);
    EXPECT_EQ(Problem.GetLargestPaverDimension(), 0);
}

TEST_F(ProblemTest, AUsedSizeWithoutAreaIsRefused)
{
    // Only a damaged design file can carry this; it must not reach a division.
    Problem.NewProblem();
    Problem.SetFamily(4);
    Problem.AddNewPaver(300, 450, PaverStatusUse);
    // A used size with zero width makes PaverListDefinedOk fail and keeps the common factor at 0.
    Problem.AddNewPaver(0, 450, PaverStatusUse);
    Problem.AddNewPaver(450, 600, PaverStatusDontUse);
    ASSERT_TRUE(Problem.SetDimensions(5000, 5000));
    EXPECT_FALSE(Problem.PaverListDefinedOk());
    EXPECT_EQ(Problem.GetSelectedPaversHightestCommonFactor(), 0);
}

// One grid row: family, used entries, area, and the expected cell size, horizontal and vertical
// cell counts, and common factor of the selected sizes.
struct GridCase
{
    const char* Name;
    int32_t Family;
    support::EntryNumbers Used;
    int32_t Width;
    int32_t Height;
    int16_t CellWidth;
    int16_t CellHeight;
    int16_t HCount;
    int16_t VCount;
    int16_t Hcf;
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.Name;
}

class GridTable : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(GridTable, CellCountsAndCommonFactor)
{
    const GridCase c = GetParam();
    HeadlessPlatform hp;
    FixedSiblingOperation sibling(SiblingOperationNew); // no swap question for narrow areas
    ClassTheProblem problem(hp.Bundle(), sibling);
    ASSERT_TRUE(DefineDesign(problem, c.Family, c.Used, c.Width, c.Height));
    int16_t w = 0;
    int16_t h = 0;
    int16_t hc = 0;
    int16_t vc = 0;
    // Every row must yield a description, so a false return stops the row before its values are
    // compared.
    ASSERT_TRUE(problem.GetPerimeterPaverDescription(w, h, hc, vc));
    EXPECT_EQ(w, c.CellWidth);
    EXPECT_EQ(h, c.CellHeight);
    EXPECT_EQ(hc, c.HCount);
    EXPECT_EQ(vc, c.VCount);
    EXPECT_EQ(problem.GetSelectedPaversHightestCommonFactor(), c.Hcf);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridTable,
    ::testing::Values(
        // 4650 / 310 = 15 cells of the 300 mm module.
        GridCase{"AmbrelSmallest", 0, {1}, 4650, 4650, 300, 300, 15, 15, 300},
        GridCase{"AmbrelAll", 0, {}, 20000, 20000, 300, 300, 65, 65, 150},
        GridCase{"AmbrelOblongOnly", 0, {2}, 6000, 3000, 300, 600, 19, 5, 300},
        // 2015 / 310 = 6.5 -> 6; 2325 / 310 = 7.5 -> 8; Essolt 20000 / 320 = 62.5 -> 62 (halves to even).
        GridCase{"HalvesToEven", 0, {1}, 2015, 2015, 300, 300, 6, 6, 300},
        GridCase{"HalvesToEvenNarrow", 0, {1}, 2015, 2325, 300, 300, 6, 8, 300},
        // Counted with the stone plus joint (235 x 460), sized with the 225 x 450 module.
        GridCase{"DunmarlSmallest", 2, {1}, 4700, 4600, 225, 450, 20, 10, 225},
        GridCase{"DunmarlAll", 2, {}, 20000, 20000, 225, 450, 85, 43, 225},
        GridCase{"EssoltTwo", 3, {2, 6}, 6000, 6000, 300, 450, 19, 13, 150},
        GridCase{"EssoltAll", 3, {}, 20000, 20000, 300, 300, 62, 62, 150},
        GridCase{"EssoltLargeOnly", 3, {9}, 20000, 2000, 750, 750, 26, 3, 750},
        GridCase{"IsbrokOffLattice", 7, {1, 2}, 3000, 3000, 300, 300, 9, 9, 75},
        GridCase{"LummeryLargest", 10, {}, 20000, 20000, 200, 200, 91, 91, 200},
        // 400 x 600 alone: counted on 420 x 620.
        GridCase{"NessickOblong", 11, {4}, 5000, 5000, 400, 600, 12, 8, 200}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.Name); });

TEST_F(ProblemTest, SmallestAndLargestTakeTheFirstOfEqualAreas)
{
    Problem.NewProblem();
    Problem.SetFamily(4); // three sizes in the catalogue
    // All three sizes have area 180000 (600 x 300, 450 x 400, 900 x 200), so the first one added
    // is both smallest and largest. It comes back short side first, as 300 x 600.
    Problem.AddNewPaver(600, 300, PaverStatusUse);
    Problem.AddNewPaver(450, 400, PaverStatusUse);
    Problem.AddNewPaver(900, 200, PaverStatusUse);
    ASSERT_TRUE(Problem.SetDimensions(5000, 5000));
    int16_t w = 0;
    int16_t h = 0;
    ASSERT_TRUE(Problem.GetSmallestPaver(w, h));
    EXPECT_EQ(w, 300); // short side across
    EXPECT_EQ(h, 600);
    ASSERT_TRUE(Problem.GetLargestPaver(w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 600);
    // The single-dimension queries take the extreme sides instead, 200 and 900.
    EXPECT_EQ(Problem.GetSmallestPaverDimension(), 200);
    EXPECT_EQ(Problem.GetLargestPaverDimension(), 900);
}

TEST_F(ProblemTest, CommonFactorRewindsBothReadCursors)
{
    ASSERT_TRUE(DefineDesign(Problem, 3, {2}, 6000, 6000));
    int16_t w = 0;
    int16_t h = 0;
    int32_t s = 0;
    Problem.GotoStartPaver();
    Problem.GetNextPaverSize(w, h, s);
    Problem.GetNextPaverSize(w, h, s);
    // Two reads moved the size cursor to the third entry. Working out the factor rewinds the size
    // cursor to the start and walks the selected cursor to its end, as the next two reads show.
    EXPECT_EQ(Problem.GetSelectedPaversHightestCommonFactor(), 150);
    ASSERT_TRUE(Problem.GetNextPaverSize(w, h, s));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 300);                                // back at the first entry
    EXPECT_FALSE(Problem.GetNextSelectedPaver(w, h)); // walked to the end by the factor
}

TEST_F(ProblemTest, RandomOrderYieldsEverySelectedEntryOnce)
{
    ASSERT_TRUE(DefineDesign(Problem, 3, {}, 20000, 20000));
    // Family 3 with every entry used at 20000 x 20000 gives 14 selected entries.
    ASSERT_EQ(Problem.GetNumberOfSelectedPavers(), 14);
    std::set<std::vector<std::pair<int16_t, int16_t>>> orders;
    // Five draws: each must be a permutation of the 14 entries, and at least two must differ, so
    // the order cannot be fixed.
    for (int round = 0; round < 5; ++round) {
        Problem.GotoStartRandomSelectedPaver();
        std::vector<std::pair<int16_t, int16_t>> order;
        int16_t w = 0;
        int16_t h = 0;
        while (Problem.GetNextRandomSelectedPaver(w, h)) {
            order.emplace_back(w, h);
        }
        // An exhausted reading zeroes both outputs.
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        ASSERT_EQ(order.size(), 14u);
        EXPECT_EQ(std::set(order.begin(), order.end()).size(), 14u);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
}

// The order read ahead hands out the entries the reading through the list does, for lists short
// enough to be read ahead and longer, drawn in the vector unit or in plain code, and leaves the list's
// reading where it would be: partway through, or after the list changed, the two readings go on alike.
void ExpectReadingAheadToReadAsTheList()
{
    // Lists of none to nine entries: an oblong size is two of them.
    const std::vector<std::vector<std::pair<int16_t, int16_t>>> lists = {
        {},
        {{300, 300}},
        {{300, 600}},
        {{300, 300}, {300, 600}},
        {{300, 300}, {450, 450}, {600, 600}, {150, 150}},
        {{300, 600}, {450, 450}, {600, 600}},
        {{300, 600}, {225, 450}, {450, 450}, {600, 600}},
        {{300, 600}, {225, 450}, {150, 300}, {450, 450}, {600, 600}, {300, 300}}};
    for (const std::vector<std::pair<int16_t, int16_t>>& list : lists) {
        // Both platforms are seeded with 77 so their random streams match draw for draw.
        HeadlessPlatform plainPlatform(77);
        HeadlessPlatform aheadPlatform(77);
        const FixedSiblingOperation sibling{SiblingOperationNone};
        ClassTheProblem plain{plainPlatform.Bundle(), sibling};
        ClassTheProblem ahead{aheadPlatform.Bundle(), sibling};
        for (const auto& [width, height] : list) {
            plain.AddNewPaver(width, height, PaverStatusUse);
            ahead.AddNewPaver(width, height, PaverStatusUse);
        }
        const int16_t n = plain.GetNumberOfSelectedPavers();
        SCOPED_TRACE(n);
        // readAhead runs from 0 to n + 1 and sets how many indices are read through the returned
        // order before switching to the searching reading. This covers none, all and past the end.
        for (int16_t readAhead = 0; readAhead <= n + 1; ++readAhead) {
            for (int round = 0; round < 20; ++round) {
                plain.GotoStartRandomSelectedPaver();
                // The value returned here is handed back to NextRandomSelectedIndex. Both forms
                // must advance one shared read position, so mixing them must not skip or repeat an
                // index.
                uint64_t order = ahead.GotoStartRandomSelectedPaverAhead();
                for (int16_t k = 0; k < readAhead; ++k) {
                    ASSERT_EQ(ahead.NextRandomSelectedIndex(order), plain.NextRandomSelectedIndex());
                }
                // After the switch, reading goes on from where the order left off, running two
                // past the end.
                for (int16_t k = readAhead; k <= n + 1; ++k) {
                    ASSERT_EQ(ahead.NextRandomSelectedIndex(), plain.NextRandomSelectedIndex());
                }
            }
        }
        // A change to the list stops the order's use: read ahead or not, the list is searched.
        plain.GotoStartRandomSelectedPaver();
        uint64_t order = ahead.GotoStartRandomSelectedPaverAhead();
        ASSERT_EQ(ahead.NextRandomSelectedIndex(order), plain.NextRandomSelectedIndex());
        plain.AddNewPaver(300, 300, PaverStatusUse);
        ahead.AddNewPaver(300, 300, PaverStatusUse);
        // Reading runs n + 3 times, past the enlarged list's end, and every index must match the
        // searching reading.
        for (int16_t k = 0; k <= n + 2; ++k) {
            ASSERT_EQ(ahead.NextRandomSelectedIndex(order), plain.NextRandomSelectedIndex());
        }
    }
}

TEST(ProblemRandomOrder, ReadAheadReadsAsTheList)
{
    ExpectReadingAheadToReadAsTheList();
}

TEST(ProblemRandomOrder, ReadAheadReadsAsTheListWithDrawsInPlainCode)
{
    // ForceNarrowDraws is a process-wide switch, so it is turned off again for later tests. An
    // ASSERT failing inside the helper only returns from the helper, so the reset still runs.
    ClassRandom::ForceNarrowDraws(true);
    ExpectReadingAheadToReadAsTheList();
    ClassRandom::ForceNarrowDraws(false);
}

TEST_F(ProblemTest, RandomOrderWithoutADrawAnswersNothing)
{
    ASSERT_TRUE(DefineDesign(Problem, 3, {1}, 6000, 6000));
    int16_t w = 9;
    int16_t h = 9;
    // No order has been drawn: no entry carries position 1.
    EXPECT_FALSE(Problem.GetNextRandomSelectedPaver(w, h));
    // A failed read zeroes the outputs, as an exhausted order does.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// Logs each undo call as name, action and ring index in a shared log, so the order across
// participants can be checked.
class RecordingParticipant : public UndoParticipant
{
public:
    RecordingParticipant(std::string name, std::vector<std::string>& log) : Name(std::move(name)), Log(log) {}
    void PushUndo(int32_t index) override { Log.push_back(Name + " push " + std::to_string(index)); }
    void PopUndo(int32_t index) override { Log.push_back(Name + " pop " + std::to_string(index)); }

private:
    std::string Name;
    // The log is borrowed by reference and must outlive the participant.
    std::vector<std::string>& Log;
};

TEST_F(ProblemTest, UndoCoordinatesItsParticipantsInOrder)
{
    std::vector<std::string> log;
    RecordingParticipant perimeter("perimeter", log);
    RecordingParticipant layout("layout", log);
    // Participants are called in the order they were attached, perimeter before layout, on both
    // push and pop.
    Problem.AttachUndoParticipants({&perimeter, &layout});

    Problem.PopUndo(); // empty ring: nobody is called
    EXPECT_TRUE(log.empty());

    // Each PushUndo uses the next ring index, 0 then 1, and PopUndo passes back the most recent
    // one, 1.
    Problem.PushUndo();
    Problem.PushUndo();
    EXPECT_FALSE(Problem.isUndoEmpty());
    Problem.PopUndo();
    EXPECT_EQ(log, (std::vector<std::string>{"perimeter push 0", "layout push 0", "perimeter push 1",
                                             "layout push 1", "perimeter pop 1", "layout pop 1"}));

    Problem.ClearUndo();
    EXPECT_TRUE(Problem.isUndoEmpty());
    Problem.PushUndo();
    // NewProblem also empties the ring, even right after a push.
    Problem.NewProblem();
    EXPECT_TRUE(Problem.isUndoEmpty());
}

} // namespace
