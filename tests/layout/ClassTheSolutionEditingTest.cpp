// Editing the highlighted pavers: nudges at the grid's edges, moves, the clipboard, the swap and the
// deletes; the order of records each edit leaves behind (later records are drawn on top); undo of each
// edit; and the layout's capacity.

#include "layout/ClassTheSolution.h"

#include "support/LayoutWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::Highlighted;
using support::Moved;
using support::Paver;

// The scripted dialog below matches this text exactly, so any change to the refusal wording shown
// by a nudge has to be copied here.
const std::string NudgeRefused = "You can't nudge these pavers, because they would extend past the perimeter";
// The scripted dialog expects this text with the exclamation icon, both when a paste would
// overfill the layout and when CheckRoomForPavers finds too little room.
const std::string LayoutFull = "The design holds too many pavers to add more.";

// Each test gets a fresh LayoutWorld, and SetUp defines the grid before any test body runs. The
// nudge and move limits checked below all depend on that grid's edges.
class ClassTheSolutionEditingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(World.DefineGrid()); }

    support::LayoutWorld World;
    // World is declared before this reference, so it is constructed first and the reference binds
    // to a live object. Moving this field above World would bind it to an unconstructed member.
    ClassTheSolution& Solution = World.Solution;
    platform::headless::ScriptedDialogs& Dialogs = World.Headless.Dialogs;
};

// ---- nudges -------------------------------------------------------------------------------------

TEST_F(ClassTheSolutionEditingTest, NudgeMovesTheBlockOneStepToTheFrontUnlessItWouldLeaveTheGrid)
{
    using Nudge = std::function<void(ClassTheSolution&)>;
    // Each nudge is wrapped in the same std::function type, so one table of cases can drive all
    // four directions through the same checks.
    const Nudge right = [](ClassTheSolution& s) { s.NudgeHighlightedPaversRight(); };
    const Nudge left = [](ClassTheSolution& s) { s.NudgeHighlightedPaversLeft(); };
    const Nudge up = [](ClassTheSolution& s) { s.NudgeHighlightedPaversUp(); };
    const Nudge down = [](ClassTheSolution& s) { s.NudgeHighlightedPaversDown(); };
    struct Case
    {
        std::string Name;
        Nudge Member;
        int32_t Dx, Dy;
        PaverRecord Block; // the block's outermost paver in the direction of the nudge
        bool Moves;
    };
    // The cases fit only a 3000 mm square grid with its origin at (0, 0) and a step of 150. Going
    // right, 2550 + 300 + 150 ends on 3000; going left, 150 - 150 starts on 0; going down, 2400 +
    // 450 + 150 ends on 3000.
    constexpr int32_t step = support::LayoutWorld::Step;
    // Each direction has a pair of cases. In the first, the far side of the block lands exactly on
    // the edge and the nudge is accepted. In the second, it would pass the edge by 1 or 10 mm, and
    // the whole nudge is refused, including the paver that would still fit.
    const std::vector<Case> cases = {
        {"right, to end exactly on the edge", right, step, 0, Paver(2550, 1200, 300, 300), true},
        {"right, 10 mm too far", right, step, 0, Paver(2560, 1200, 300, 300), false},
        {"left, to start exactly on the edge", left, -step, 0, Paver(150, 1200, 300, 300), true},
        {"left, 1 mm too far", left, -step, 0, Paver(149, 1200, 300, 300), false},
        {"up, to the top edge", up, 0, -step, Paver(1200, 150, 300, 300), true},
        {"up, 1 mm too far", up, 0, -step, Paver(1200, 149, 300, 300), false},
        {"down, to the bottom edge", down, 0, step, Paver(1200, 2400, 300, 450), true},
        {"down, 1 mm too far", down, 0, step, Paver(1200, 2401, 300, 450), false},
    };
    // The layout is laid again on each pass, so no case sees the records a previous case moved or
    // compacted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two highlighted pavers between three others; a highlighted cell, which no nudge moves; and a
        // removed paver from a design file, which every nudge compacts away.
        const PaverRecord first = Highlighted(Paver(1200, 1200, 300, 300));
        // The case's paver is the second of the two highlighted ones, so it decides how far the
        // block reaches in the direction of the nudge.
        const PaverRecord second = Highlighted(c.Block);
        const PaverRecord cell = Highlighted(Paver(0, 0, 300, 300, 0, PaverKindUserDefinedPerimeter));
        // The final 0 marks this record as removed. The same field is what the undelete test sets
        // back to 1.
        const PaverRecord removed = Paver(600, 0, 300, 300, 0, PaverKindField, 0);
        // The order is deliberate. The two highlighted pavers sit apart, with the cell and the
        // removed record between them, so the expected result shows how each kind is reordered.
        const std::vector<PaverRecord> layout = {Paver(0, 300, 300, 300),  first, cell, removed, second,
                                                 Paver(300, 300, 300, 300)};
        World.Lay(layout);
        // The expectation is set before the nudge runs, because the refusal shows its dialog
        // during the call.
        if (!c.Moves) {
            Dialogs.Expect(NudgeRefused, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
        }
        c.Member(Solution);
        // The first mismatch, if there is one, is streamed into the failure message so that a
        // wrong text or icon is named directly.
        EXPECT_TRUE(Dialogs.AllMet()) << (Dialogs.Mismatches().empty() ? "" : Dialogs.Mismatches().front());
        if (c.Moves) {
            // On success the removed record is gone, the unmoved records keep their relative order
            // with the cell among them, and the two nudged pavers go to the end in their original
            // order. Being last, they are drawn on top.
            EXPECT_EQ(World.Records(),
                      (std::vector<PaverRecord>{layout[0], cell, layout[5], Moved(first, c.Dx, c.Dy),
                                                Moved(second, c.Dx, c.Dy)}));
        } else {
            // A refused nudge changes nothing at all: the removed record stays too, so a refusal
            // does no compaction either.
            EXPECT_EQ(World.Records(), layout);
        }
    }
}

TEST_F(ClassTheSolutionEditingTest, NudgeWithNothingHighlightedMovesNothingButCompactsTheList)
{
    const PaverRecord a = Paver(0, 0, 300, 300);
    const PaverRecord b = Paver(2700, 0, 300, 300);
    // b ends on the right edge at 2700 + 300 = 3000. A right nudge would push it past the edge,
    // but b is not highlighted, so no refusal is shown.
    World.Lay({a, Paver(300, 0, 300, 300, 0, PaverKindField, 0), b});
    Solution.NudgeHighlightedPaversRight();
    EXPECT_EQ(World.Records(), (std::vector<PaverRecord>{a, b}));
    EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(ClassTheSolutionEditingTest, NudgedPaversComeBackPresentAndFreshWhateverAFileGaveThem)
{
    // A highlighted paver read from a design file with a move state of 7: the nudged copy is the
    // program's own, present and highlighted with move state 0.
    PaverRecord fromFile = Highlighted(Paver(300, 300, 300, 300));
    // A move state other than 0 stands for a value read from a design file. The nudged copy must
    // not carry it over.
    fromFile.MoveState = 7;
    World.Lay({fromFile, Paver(0, 0, 300, 300)});
    Solution.NudgeHighlightedPaversDown();
    // The expected record is moved one step down and has its move state reset to 0. It ends up
    // after the unhighlighted paver because nudged pavers go to the back.
    PaverRecord expected = Moved(fromFile, 0, support::LayoutWorld::Step);
    expected.MoveState = 0;
    EXPECT_EQ(World.Records(), (std::vector<PaverRecord>{Paver(0, 0, 300, 300), expected}));
}

// ---- moving -------------------------------------------------------------------------------------

TEST_F(ClassTheSolutionEditingTest, MovePlacesTheBlockByItsCornerOrRefusesAndLeavesItAllAsItWas)
{
    // The block: two field pavers and a highlighted cell, corner (300, 300). The cell moves in place;
    // the field pavers come to the front.
    const PaverRecord p = Highlighted(Paver(300, 600, 300, 300));
    const PaverRecord cell = Highlighted(Paver(600, 300, 300, 300, 0, PaverKindUserDefinedPerimeter));
    const PaverRecord q = Highlighted(Paver(900, 600, 600, 300));
    const PaverRecord other = Paver(0, 0, 300, 300);
    // Expected after a move: other first, then the cell, which keeps its place ahead of the field
    // pavers, then p and q, which come to the end in their original order.
    const std::vector<PaverRecord> layout = {p, other, cell, q};

    struct Case
    {
        std::string Name;
        int32_t X, Y;
        bool Moves;
    };
    // The block spans x 300 to 1500 and y 300 to 900. Placing its corner at (1800, 2400) shifts it
    // by (1500, 2100), so it ends exactly at 3000 on both axes; one more millimetre on either axis
    // is refused.
    const std::vector<Case> cases = {
        {"to the origin", 0, 0, true},
        {"to end exactly on the bottom and right edges", 1800, 2400, true},
        {"1 mm past the bottom", 1800, 2401, false},
        {"1 mm past the right", 1801, 0, false},
        {"past the left", -1, 0, false},
        // Only the cell would leave: records of every kind count for the test.
        {"the cell 1 mm above the top", 300, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World.Lay(layout);
        EXPECT_EQ(Solution.MoveAllHighlightedPavers(c.X, c.Y), c.Moves);
        // The shift is measured from the block's corner (300, 300), which is the smallest x (from
        // p) and the smallest y (from the cell) among the highlighted records.
        const int32_t dx = c.X - 300;
        const int32_t dy = c.Y - 300;
        if (c.Moves) {
            EXPECT_EQ(World.Records(), (std::vector<PaverRecord>{other, Moved(cell, dx, dy), Moved(p, dx, dy),
                                                                 Moved(q, dx, dy)}));
            // The list as it was before the move stays in the backup.
            Solution.RestoreCurrentListBackup();
            EXPECT_EQ(World.Records(), layout);
        } else {
            EXPECT_EQ(World.Records(), layout);
            // A refused move keeps no backup: restoring it empties the layout.
            Solution.RestoreCurrentListBackup();
            EXPECT_TRUE(World.Records().empty());
        }
    }
    // Neither an accepted move nor a refused one shows a dialog. A refused move only returns
    // false, unlike a refused nudge.
    EXPECT_TRUE(Dialogs.Shown().empty());
}

// ---- clipboard ----------------------------------------------------------------------------------

TEST_F(ClassTheSolutionEditingTest, CopyHoldsTheBlockByItsCornerAndPasteAddsItHighlightedAtTheEnd)
{
    const PaverRecord a = Highlighted(Paver(1000, 500, 300, 450));
    const PaverRecord b = Highlighted(Paver(1300, 500, 600, 300));
    const PaverRecord other = Paver(0, 0, 300, 300);
    const PaverRecord cell = Highlighted(Paver(100, 100, 300, 300, 0, PaverKindUserDefinedPerimeter));
    World.Lay({a, other, cell, b});

    // CopyOperation returns true here because highlighted field pavers were found. Copying does
    // not touch the layout.
    ASSERT_TRUE(Solution.CopyOperation());
    int32_t maxW = -1;
    int32_t maxH = -1;
    // The width 900 is a's left side at 1000 up to b's right side at 1300 + 600 = 1900, and the
    // height is a's 450. If the cell at (100, 100) were on the clipboard, the width would be 1800,
    // so the cell is left out.
    Solution.GetCopyPasteListDimensions(maxW, maxH);
    EXPECT_EQ(maxW, 300 + 600);
    EXPECT_EQ(maxH, 450);
    EXPECT_EQ(World.Records(), (std::vector<PaverRecord>{a, other, cell, b}));

    // Pasted twice: the clipboard stays, the copied pavers stay highlighted too.
    EXPECT_FALSE(Solution.PasteOperation(200, 200));
    EXPECT_FALSE(Solution.PasteOperation(0, 2000));
    // The pasted records are appended highlighted, after all existing records. The originals keep
    // their highlight and their places.
    EXPECT_EQ(World.Records(),
              (std::vector<PaverRecord>{a, other, cell, b, Highlighted(Paver(200, 200, 300, 450)),
                                        Highlighted(Paver(500, 200, 600, 300)),
                                        Highlighted(Paver(0, 2000, 300, 450)),
                                        Highlighted(Paver(300, 2000, 600, 300))}));
    // Pasting does not consume the clipboard, so the same block can be pasted again and again.
    EXPECT_FALSE(Solution.IsCutCopyPasteListEmpty());
}

TEST_F(ClassTheSolutionEditingTest, CutAndPasteAtTheSameCornerGivesBackThePlacesAtTheFront)
{
    const PaverRecord a = Highlighted(Paver(600, 900, 300, 300));
    const PaverRecord b = Highlighted(Paver(900, 600, 300, 600));
    const PaverRecord other = Paver(0, 0, 300, 300);
    const PaverRecord cell = Highlighted(Paver(300, 0, 300, 300, 0, PaverKindUserDefinedPerimeter));
    World.Lay({a, other, b, cell});

    ASSERT_TRUE(Solution.CutOperation());
    // A cut removes only the highlighted field pavers. The highlighted cell stays in the layout,
    // just as it is never copied.
    EXPECT_EQ(World.Records(), (std::vector<PaverRecord>{other, cell}));
    // The block's corner was (600, 600), with x from a and y from b, so pasting there puts both
    // pavers back in their old places. Pasted pavers are highlighted, so they equal the cut ones,
    // now at the end of the list.
    Solution.PasteOperation(600, 600);
    EXPECT_EQ(World.Records(), (std::vector<PaverRecord>{other, cell, a, b}));
}

TEST_F(ClassTheSolutionEditingTest, CopyOrCutWithNothingHighlightedEmptiesTheClipboard)
{
    const std::vector<std::function<bool(ClassTheSolution&)>> members = {
        [](ClassTheSolution& s) { return s.CopyOperation(); },
        [](ClassTheSolution& s) { return s.CutOperation(); },
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        // Something on the clipboard; then only a cell stays highlighted, and cells are never copied.
        World.Lay({Highlighted(Paver(0, 0, 300, 300)),
                   Highlighted(Paver(300, 0, 300, 300, 0, PaverKindUserDefinedPerimeter))});
        // The clipboard is filled first, so the check below shows that an empty copy or cut clears
        // the old contents instead of leaving them.
        ASSERT_TRUE(Solution.CopyOperation());
        Solution.HighlightPaversMatching(1, 1);
        // After the highlight call only the cell is highlighted, so the copy or the cut finds
        // nothing and returns false.
        EXPECT_FALSE(members[i](Solution));
        EXPECT_TRUE(Solution.IsCutCopyPasteListEmpty());
        int32_t maxW = -1;
        int32_t maxH = -1;
        Solution.GetCopyPasteListDimensions(maxW, maxH);
        // An empty clipboard reports its dimensions as 0 by 0.
        EXPECT_EQ(maxW, 0);
        EXPECT_EQ(maxH, 0);
        const std::size_t before = World.Records().size();
        // Pasting an empty clipboard adds no records.
        Solution.PasteOperation(0, 0);
        EXPECT_EQ(World.Records().size(), before);
    }
}

TEST_F(ClassTheSolutionEditingTest, PasteMakesNoBoundsTest)
{
    World.Lay({Highlighted(Paver(0, 0, 600, 300))});
    ASSERT_TRUE(Solution.CopyOperation());
    // The pasted paver reaches x 3300, past the 3000 mm right edge, and starts 150 mm above the
    // top, yet the paste is accepted as given.
    Solution.PasteOperation(2700, -150);
    EXPECT_EQ(World.Records().back(), Highlighted(Paver(2700, -150, 600, 300)));
}

// ---- swap ---------------------------------------------------------------------------------------

TEST_F(ClassTheSolutionEditingTest, SwapExchangesAnAlignedPairInPlace)
{
    // SwapOperation answers 0 when it swaps, 1 when the number of highlighted records is not
    // exactly two, and 2 when the pair is not aligned: a column of different widths, a row of
    // different heights, stacked, or diagonal. On any non-zero answer the layout is left as it
    // was.
    struct Case
    {
        std::string Name;
        std::vector<PaverRecord> Layout;
        int32_t Answer;
        std::vector<PaverRecord> After; // the layout unchanged when empty
    };
    // This unhighlighted paver sits between the pair in one case, to show that a swap never
    // reorders the list; each record keeps its slot.
    const PaverRecord other = Paver(1500, 1500, 300, 300);
    // Example from the first case: the upper paver is 100 tall at y 0 and the lower one 300 tall
    // at y 100. After the swap the taller one starts at 0 and the shorter at 0 + 300 = 300. In the
    // row case, 600 + 450 gives 1050.
    const std::vector<Case> cases = {
        {"a column of unequal heights, the upper one first",
         {Highlighted(Paver(0, 0, 200, 100)), other, Highlighted(Paver(0, 100, 200, 300))},
         0,
         {Highlighted(Paver(0, 300, 200, 100)), other, Highlighted(Paver(0, 0, 200, 300))}},
        {"a column, the lower one first",
         {Highlighted(Paver(0, 100, 200, 300)), Highlighted(Paver(0, 0, 200, 100))},
         0,
         {Highlighted(Paver(0, 0, 200, 300)), Highlighted(Paver(0, 300, 200, 100))}},
        {"a row of unequal widths",
         {Highlighted(Paver(900, 600, 450, 300)), Highlighted(Paver(600, 600, 300, 300))},
         0,
         {Highlighted(Paver(600, 600, 450, 300)), Highlighted(Paver(1050, 600, 300, 300))}},
        // No contact is needed: the gap ends up after the pair.
        {"a column with a gap",
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(0, 600, 300, 600))},
         0,
         {Highlighted(Paver(0, 600, 300, 300)), Highlighted(Paver(0, 0, 300, 600))}},
        // Any kind takes part.
        {"a cell and a paver",
         {Highlighted(Paver(0, 0, 300, 300, 0, PaverKindUserDefinedPerimeter)),
          Highlighted(Paver(300, 0, 600, 300))},
         0,
         {Highlighted(Paver(600, 0, 300, 300, 0, PaverKindUserDefinedPerimeter)),
          Highlighted(Paver(0, 0, 600, 300))}},
        {"one highlighted", {Highlighted(Paver(0, 0, 300, 300)), Paver(0, 300, 300, 300)}, 1, {}},
        {"three highlighted",
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(0, 300, 300, 300)),
          Highlighted(Paver(0, 600, 300, 300))},
         1,
         {}},
        {"a column of different widths",
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(0, 300, 600, 300))},
         2,
         {}},
        {"a row of different heights",
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(300, 0, 300, 600))},
         2,
         {}},
        {"on top of each other",
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(0, 0, 300, 300))},
         2,
         {}},
        {"diagonal neighbours",
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(300, 300, 300, 300))},
         2,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World.Lay(c.Layout);
        EXPECT_EQ(Solution.SwapOperation(), c.Answer);
        // An empty After stands for the layout being unchanged.
        EXPECT_EQ(World.Records(), c.After.empty() ? c.Layout : c.After);
    }
}

// ---- deleting -----------------------------------------------------------------------------------

TEST_F(ClassTheSolutionEditingTest, DeletesRemoveOnlyWhatTheyNameAndKeepTheOrderOfTheRest)
{
    const PaverRecord a = Highlighted(Paver(0, 0, 300, 300));
    const PaverRecord b = Paver(300, 0, 300, 300);
    const PaverRecord cell = Highlighted(Paver(600, 0, 300, 300, 0, PaverKindUserDefinedPerimeter));
    const PaverRecord c = Highlighted(Paver(900, 0, 300, 300));
    const PaverRecord d = Paver(1200, 0, 300, 300);
    const PaverRecord removed = Highlighted(Paver(1500, 0, 300, 300, 0, PaverKindField, 0));
    // The highlighted removed record checks that deletes count and keep only present records,
    // whatever their highlight.
    const std::vector<PaverRecord> layout = {a, b, cell, c, removed, d};

    struct Case
    {
        std::string Name;
        std::function<int32_t(ClassTheSolution&)> Act;
        int32_t Answer;
        std::vector<PaverRecord> After;
    };
    // DeletePaver matches a record of any kind by its exact corner, and 1 mm off matches nothing.
    // Every delete, even one that removes nothing, compacts the removed record away.
    const std::vector<Case> cases = {
        // Only present field pavers count; the removed one goes with the compaction all the same.
        {"delete highlighted",
         [](ClassTheSolution& s) { return s.DeleteHighlightedPavers(); },
         2,
         {b, cell, d}},
        {"delete by corner, any kind",
         [](ClassTheSolution& s) { return int32_t{s.DeletePaver(600, 0)}; },
         1,
         {a, b, c, d}},
        {"delete by a corner that is nobody's",
         [](ClassTheSolution& s) { return int32_t{s.DeletePaver(601, 0)}; },
         0,
         {a, b, cell, c, d}},
    };
    // The loop variable is k because c already names a paver in this test.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        World.Lay(layout);
        EXPECT_EQ(k.Act(Solution), k.Answer);
        EXPECT_EQ(World.Records(), k.After);
    }
}

TEST_F(ClassTheSolutionEditingTest, RemovedRecordsFromAFileCanBeBroughtBackUntilTheNextCompaction)
{
    const PaverRecord gone = Paver(0, 0, 300, 300, 0, PaverKindField, 0);
    const PaverRecord goneCell = Paver(300, 0, 300, 300, 0, PaverKindUserDefinedPerimeter, 0);
    const PaverRecord goneHighlighted = Highlighted(Paver(600, 0, 300, 300, 0, PaverKindField, 0));
    const PaverRecord present = Paver(900, 0, 300, 300);
    const std::vector<PaverRecord> layout = {gone, goneCell, goneHighlighted, present};
    // A DeleState of 1 marks a record as present again.
    const auto restored = [](PaverRecord r) {
        r.DeleState = 1;
        return r;
    };

    World.Lay(layout);
    // The box only touches the first record along its right edge; its corners may come in any order.
    EXPECT_EQ(Solution.CountPaversInBox(1200, 300, 300, 0), 3);
    // Of the three records in the box, only the two removed ones are brought back. Undeleting does
    // no compaction, so the first removed record stays in the list.
    EXPECT_EQ(Solution.UnDeletePaversInBox(1200, 300, 300, 0), 2);
    EXPECT_EQ(World.Records(),
              (std::vector<PaverRecord>{gone, restored(goneCell), restored(goneHighlighted), present}));

    World.Lay(layout);
    // Only the removed record that is also highlighted is brought back.
    EXPECT_EQ(Solution.UnDeleteHighlightedPavers(), 1);
    EXPECT_EQ(World.Records(),
              (std::vector<PaverRecord>{gone, goneCell, restored(goneHighlighted), present}));
}

// ---- undo ---------------------------------------------------------------------------------------

TEST_F(ClassTheSolutionEditingTest, UndoAfterEachEditGivesBackTheLayoutAsItWas)
{
    // Two highlighted pavers one above the other, one paver overlapping the upper one, a cell and a
    // removed paver from a design file.
    const std::vector<PaverRecord> layout = {
        Paver(0, 0, 300, 300),
        Highlighted(Paver(300, 300, 300, 600)),
        Paver(400, 400, 300, 300),
        Paver(600, 300, 300, 300, 0, PaverKindUserDefinedPerimeter),
        Highlighted(Paver(300, 900, 300, 300)),
        Paver(900, 900, 300, 300, 0, PaverKindField, 0),
    };
    // Each edit changes some part of the layout: positions, order, membership, or only highlights,
    // as with the count and the highlight match.
    const std::vector<std::pair<std::string, std::function<void(ClassTheSolution&)>>> edits = {
        {"nudge right", [](ClassTheSolution& s) { s.NudgeHighlightedPaversRight(); }},
        {"nudge left", [](ClassTheSolution& s) { s.NudgeHighlightedPaversLeft(); }},
        {"nudge up", [](ClassTheSolution& s) { s.NudgeHighlightedPaversUp(); }},
        {"nudge down", [](ClassTheSolution& s) { s.NudgeHighlightedPaversDown(); }},
        {"move", [](ClassTheSolution& s) { s.MoveAllHighlightedPavers(1200, 1200); }},
        {"cut", [](ClassTheSolution& s) { s.CutOperation(); }},
        {"copy and paste",
         [](ClassTheSolution& s) {
             s.CopyOperation();
             s.PasteOperation(1500, 0);
         }},
        {"swap", [](ClassTheSolution& s) { s.SwapOperation(); }},
        {"delete", [](ClassTheSolution& s) { s.DeleteHighlightedPavers(); }},
        {"count overlaps", [](ClassTheSolution& s) { s.CountAndHighlightAllOverlappingPavers(); }},
        {"remove overlaps at the back", [](ClassTheSolution& s) { s.DeleteAllOverlappingPaversAtBack(); }},
        {"remove overlaps in front", [](ClassTheSolution& s) { s.DeleteAllOverlappingPaversInFront(); }},
        {"highlight matching", [](ClassTheSolution& s) { s.HighlightPaversMatching(300, 300); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        World.Lay(layout);
        // The snapshot is pushed before the edit, so popping it must restore the records exactly,
        // the removed one and its position included.
        World.Problem.PushUndo();
        edit(Solution);
        // This guard makes sure each edit really changed something; without it, an edit that did
        // nothing would pass the undo check.
        ASSERT_NE(World.Records(), layout);
        World.Problem.PopUndo();
        EXPECT_EQ(World.Records(), layout);
        // After an undo the solution must still be in the solved state.
        EXPECT_EQ(Solution.getState(), SolutionStateSolved);
    }
}

// ---- capacity -----------------------------------------------------------------------------------

class ClassTheSolutionCapacityTest : public ClassTheSolutionEditingTest
{
protected:
    // A layout of `count` pavers, the first two highlighted; the rest a column of 1 mm slivers.
    void LayFull(int32_t count)
    {
        // Starting from a new solution clears any earlier records, so the count below is exact.
        Solution.NewSolution();
        Solution.AddNewHighlightedPaver(0, 0, 300, 300);
        Solution.AddNewHighlightedPaver(300, 0, 300, 300);
        for (int32_t i = 2; i < count; ++i) {
            // The slivers are 1 mm squares stacked at x 600, with y cycling through 0 to 1999.
            // None of them is highlighted, so only the first two pavers are copied or moved.
            ASSERT_TRUE(Solution.AddNewPaver(600, i % 2000, 1, 1));
        }
        Solution.setState(SolutionStateSolved);
        // This asserts the layout holds exactly count records before the case runs.
        ASSERT_EQ(Solution.GetPaverCount(), count);
    }
};

TEST_F(ClassTheSolutionCapacityTest, PasteThatWouldOverfillTheLayoutIsRefusedAndChangesNothing)
{
    struct Case
    {
        int32_t Before;
        bool Refused;
    };
    // Two highlighted pavers are on the clipboard. From ListCapacity - 2 the paste fills the
    // layout exactly; from ListCapacity - 1 or more it would overfill it and is refused whole.
    const std::vector<Case> cases = {
        {ClassTheSolution::ListCapacity - 2, false}, // ends exactly full
        {ClassTheSolution::ListCapacity - 1, true},
        {ClassTheSolution::ListCapacity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Before);
        LayFull(c.Before);
        ASSERT_TRUE(Solution.CopyOperation());
        const std::vector<PaverRecord> before = World.Records();
        if (c.Refused) {
            Dialogs.Expect(LayoutFull, MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
        }
        Solution.PasteOperation(900, 900);
        EXPECT_TRUE(Dialogs.AllMet());
        if (c.Refused) {
            EXPECT_EQ(World.Records(), before);
        } else {
            EXPECT_EQ(Solution.GetPaverCount(), ClassTheSolution::ListCapacity);
            // The last pasted record is the second copy: 900 + 300 = 1200, at y 900.
            EXPECT_EQ(World.Records().back(), Highlighted(Paver(1200, 900, 300, 300)));
        }
        // A refused paste keeps the clipboard, so it can be pasted again once room is made.
        EXPECT_FALSE(Solution.IsCutCopyPasteListEmpty());
    }
}

TEST_F(ClassTheSolutionCapacityTest, AnInsertIsCheckedForRoomFirst)
{
    LayFull(ClassTheSolution::ListCapacity - 1);
    // With ListCapacity - 1 records there is room for exactly one more. That check passes without
    // a dialog, and a check for two fails with the LayoutFull message.
    EXPECT_TRUE(Solution.CheckRoomForPavers(1));
    EXPECT_TRUE(Dialogs.Shown().empty());
    Dialogs.Expect(LayoutFull, MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    EXPECT_FALSE(Solution.CheckRoomForPavers(2));
    EXPECT_TRUE(Dialogs.AllMet());
}

TEST_F(ClassTheSolutionCapacityTest, AFullLayoutCanStillBeNudgedAndMovedWithoutLosingAPaver)
{
    // The layout is at capacity, so any edit that needed to add a record before removing one would
    // be refused or would lose a paver.
    LayFull(ClassTheSolution::ListCapacity);
    const std::vector<PaverRecord> before = World.Records();
    // The two edits run one after the other on the same layout, so the move starts from the nudged
    // positions. before is captured once, for the size and the first sliver.
    const std::vector<std::function<void()>> edits = {
        [this] { Solution.NudgeHighlightedPaversDown(); },
        [this] { ASSERT_TRUE(Solution.MoveAllHighlightedPavers(2100, 2100)); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        edits[i]();
        const std::vector<PaverRecord> after = World.Records();
        ASSERT_EQ(after.size(), before.size());
        // The two highlighted pavers are now the last two records, side by side as before.
        EXPECT_EQ(after[after.size() - 2].DispState, 1);
        EXPECT_EQ(after.back().X - after[after.size() - 2].X, 300);
        // The highlighted pavers have moved from the front to the back, so the first record is now
        // the first sliver, which was third before.
        EXPECT_EQ(after.front(), before[2]);
    }
    EXPECT_TRUE(Dialogs.Shown().empty());
}

} // namespace
