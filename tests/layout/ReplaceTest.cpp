// Replacing the highlighted pavers by a fresh fill: what each answer to its questions leaves behind,
// that an accepted fill lies exactly on the ground the old pavers freed, the groups it refuses, the
// undo step every ending leaves, and how it opens and closes the progress window.

#include "layout/ClassTheSolution.h"

#include "model/ClassFamilyDetails.h"
#include "support/Designs.h"
#include "support/ReplaceWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using support::Highlighted;
using support::Paver;
using support::ReplaceWorld;

const std::string NothingToReplace = "You haven't highlighted any pavers to replace?";
const std::string SolutionOk = "Is this solution Ok?";
const std::string LargeArea =
    "You are trying to solve a large area and so the solution could take some time.\r\n"
    "\r\n"
    "Do you want to continue?";
const std::string CannotReplace = "The pavers you selected can't be replaced.\r\n"
                                  "\r\n"
                                  "There are certain combinations of pavers that the software simply cannot "
                                  "replace.\r\n"
                                  "In general, if the software fails it will be because...\r\n"
                                  "  (1) The highlighted pavers are not clustered together\r\n"
                                  "  (2) The highlighted pavers touch a cleared (deleted) area\r\n"
                                  "\r\n"
                                  "Try selecting a different group of pavers.";
const std::string LayoutFull = "The design holds too many pavers to add more.";

// Every size of the design is a whole number of these, so a raster of them sees every edge.
constexpr int32_t Raster = 150;

// How many present records cover each raster square of the area the records reach. An exact tiling
// reads 1 everywhere it is paved and 0 where it is bare; an overlap reads 2.
std::vector<int32_t> Coverage(const std::vector<PaverRecord>& records, int32_t side)
{
    const int32_t squares = side / Raster;
    std::vector<int32_t> coverage(static_cast<std::size_t>(squares * squares), 0);
    for (const PaverRecord& r : records) {
        if (r.DeleState != 1) {
            continue;
        }
        for (int32_t y = r.Y; y < r.Y + r.Height; y += Raster) {
            for (int32_t x = r.X; x < r.X + r.Width; x += Raster) {
                ++coverage[static_cast<std::size_t>((y / Raster) * squares + x / Raster)];
            }
        }
    }
    return coverage;
}

std::vector<PaverRecord> NotHighlighted(const std::vector<PaverRecord>& records)
{
    std::vector<PaverRecord> kept;
    std::copy_if(records.begin(), records.end(), std::back_inserter(kept),
                 [](const PaverRecord& r) { return r.DispState != 1; });
    return kept;
}

class ReplaceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(World.DefineGrid()); }

    void ExpectBox(const std::string& text, MessageButtons buttons, MessageAnswer answer)
    {
        Dialogs.Expect(text, MessageIcon::Exclamation, buttons, answer);
    }

    // The scripted boxes keep everything shown since the world was built; a case of a table reads
    // only its own.
    void StartCase()
    {
        MismatchesBefore = Dialogs.Mismatches().size();
        ShownBefore = Dialogs.Shown().size();
    }

    ::testing::AssertionResult ScriptMet() const
    {
        if (Dialogs.Mismatches().size() > MismatchesBefore) {
            return ::testing::AssertionFailure() << Dialogs.Mismatches()[MismatchesBefore];
        }
        if (Dialogs.Pending() != 0) {
            return ::testing::AssertionFailure() << Dialogs.Pending() << " scripted boxes never shown";
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<std::string> TextsShownInCase() const
    {
        std::vector<std::string> texts;
        for (std::size_t i = ShownBefore; i < Dialogs.Shown().size(); ++i) {
            texts.push_back(Dialogs.Shown()[i].Text);
        }
        return texts;
    }

    ReplaceWorld World;
    ClassTheSolution& Solution = World.Solution;
    platform::headless::ScriptedDialogs& Dialogs = World.Headless.Dialogs;
    std::size_t MismatchesBefore = 0;
    std::size_t ShownBefore = 0;
};

using Cells = std::function<bool(int32_t, int32_t)>;

// Six by six stones of 300 mm: 1800 mm square.
constexpr int32_t Side = 1800;
constexpr int16_t Stone = 300;

std::vector<PaverRecord> SixBySix(const Cells& highlighted, const Cells& bare = nullptr)
{
    return ReplaceWorld::Tiling(Side / Stone, Side / Stone, Stone, highlighted, bare);
}

TEST_F(ReplaceTest, WithNothingHighlightedTheUserIsToldAndNothingHappens)
{
    const std::vector<PaverRecord> layout = SixBySix([](int32_t, int32_t) { return false; });
    World.Lay(layout);
    ExpectBox(NothingToReplace, MessageButtons::OK, MessageAnswer::OK);
    EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceDone);
    EXPECT_TRUE(ScriptMet());
    EXPECT_EQ(World.Records(), layout);
    EXPECT_TRUE(World.Problem.isUndoEmpty());
    EXPECT_FALSE(Solution.FlagHandler.IsDataChanged());
    EXPECT_TRUE(World.Window.Log.empty());
}

TEST_F(ReplaceTest, AnAcceptedFillLiesExactlyOnTheFreedGroundAndArrivesHighlightedAtTheEnd)
{
    struct Case
    {
        std::string Name;
        Cells IsHighlighted;
        Cells IsBare;
    };
    const std::vector<Case> cases = {
        {"a 2 x 2 block in the middle",
         [](int32_t c, int32_t r) { return c >= 2 && c <= 3 && r >= 2 && r <= 3; }, nullptr},
        {"one stone with a neighbour on every side", [](int32_t c, int32_t r) { return c == 2 && r == 3; },
         nullptr},
        {"a 2 x 2 block in the corner, closed by the frame",
         [](int32_t c, int32_t r) { return c <= 1 && r <= 1; }, nullptr},
        {"a 2 x 2 block at the right edge", [](int32_t c, int32_t r) { return c >= 4 && r >= 1 && r <= 2; },
         nullptr},
        {"an L of three",
         [](int32_t c, int32_t r) { return (c == 2 && r == 2) || (c == 3 && r == 2) || (c == 2 && r == 3); },
         nullptr},
        {"a 2 x 2 block beside a cleared cell, which stays bare",
         [](int32_t c, int32_t r) { return c >= 2 && c <= 3 && r >= 2 && r <= 3; },
         [](int32_t c, int32_t r) { return c == 4 && r == 2; }},
        {"a 2 x 2 block below a cleared cell",
         [](int32_t c, int32_t r) { return c >= 2 && c <= 3 && r >= 2 && r <= 3; },
         [](int32_t c, int32_t r) { return c == 2 && r == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        const std::vector<PaverRecord> layout = SixBySix(c.IsHighlighted, c.IsBare);
        World.Lay(layout);
        Solution.FlagHandler.DataHasBeenSaved();
        ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Yes);

        EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceDone);
        EXPECT_TRUE(ScriptMet());

        const std::vector<PaverRecord> after = World.Records();
        EXPECT_EQ(Coverage(after, Side), Coverage(layout, Side));
        // The pavers that stay keep their order at the front; the new ones follow, highlighted.
        const std::vector<PaverRecord> staying = NotHighlighted(layout);
        ASSERT_GE(after.size(), staying.size());
        EXPECT_EQ(std::vector<PaverRecord>(after.begin(),
                                           after.begin() + static_cast<std::ptrdiff_t>(staying.size())),
                  staying);
        for (auto it = after.begin() + static_cast<std::ptrdiff_t>(staying.size()); it != after.end(); ++it) {
            EXPECT_EQ(it->DispState, 1);
            EXPECT_EQ(it->DeleState, 1);
            EXPECT_EQ(it->PerimState, PaverKindField);
        }
        EXPECT_TRUE(Solution.FlagHandler.IsDataChanged());
        EXPECT_FALSE(World.Window.Visible);
    }
}

TEST_F(ReplaceTest, NoAsksAgainWithANewFillOfTheSameGround)
{
    const std::vector<PaverRecord> layout =
        SixBySix([](int32_t c, int32_t r) { return c >= 1 && c <= 3 && r >= 1 && r <= 3; });
    World.Lay(layout);
    ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::No);
    ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::No);
    ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Yes);

    EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceDone);
    EXPECT_TRUE(ScriptMet());
    EXPECT_EQ(Coverage(World.Records(), Side), Coverage(layout, Side));
    // The busy signal stops for each question and starts again for each new fill.
    EXPECT_EQ(World.Headless.Busy.Stops, 3);
    EXPECT_EQ(World.Headless.Busy.Starts, 2);
    // The window stays open across the fills and closes once.
    EXPECT_EQ(World.Window.Log, (std::vector<std::string>{"show beside 50 800", "hide"}));
}

TEST_F(ReplaceTest, EveryEndingLeavesOneUndoStepBackToTheLayoutAsItWas)
{
    struct Case
    {
        std::string Name;
        std::vector<PaverRecord> Layout;
        std::function<void(platform::headless::ScriptedDialogs&)> Script;
        int StopTurn;
        ReplaceResult Result;
        bool LayoutKept;
        bool Changed;
    };
    const auto twoByTwo = SixBySix([](int32_t c, int32_t r) { return c >= 2 && c <= 3 && r >= 2 && r <= 3; });
    // A stone half the smallest size wide leaves a hole no selected size fits.
    const std::vector<PaverRecord> narrow = {Paver(0, 0, 300, 300), Highlighted(Paver(300, 0, 150, 300)),
                                             Paver(450, 0, 300, 300)};
    const std::vector<PaverRecord> large = {Highlighted(Paver(0, 0, 1500, 3000))};
    const auto answer = [](const std::string& text, MessageButtons buttons, MessageAnswer a) {
        return [=](platform::headless::ScriptedDialogs& d) {
            d.Expect(text, MessageIcon::Exclamation, buttons, a);
        };
    };
    const std::vector<Case> cases = {
        {"accepted", twoByTwo, answer(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Yes),
         ReplaceWorld::SafetyStopTurn, ReplaceDone, false, true},
        {"cancelled at the question", twoByTwo,
         answer(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Cancel), ReplaceWorld::SafetyStopTurn,
         ReplaceDone, true, true},
        {"stopped from the progress window", twoByTwo, [](platform::headless::ScriptedDialogs&) {}, 1,
         ReplaceStopped, true, false},
        {"refused", narrow, answer(CannotReplace, MessageButtons::OKCancel, MessageAnswer::OK),
         ReplaceWorld::SafetyStopTurn, ReplaceRefused, true, false},
        {"large area declined", large, answer(LargeArea, MessageButtons::YesNoCancel, MessageAnswer::No),
         ReplaceWorld::SafetyStopTurn, ReplaceRefused, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        World.Problem.ClearUndo();
        World.Lay(c.Layout);
        Solution.FlagHandler.DataHasBeenSaved();
        Solution.FlagHandler.ResetAsyncStopFlagState();
        World.StopAtTurn(c.StopTurn);
        c.Script(Dialogs);

        EXPECT_EQ(Solution.ReplaceHighlightedPavers(), c.Result);
        EXPECT_TRUE(ScriptMet());
        if (c.LayoutKept) {
            EXPECT_EQ(World.Records(), c.Layout);
        } else {
            EXPECT_NE(World.Records(), c.Layout);
        }
        EXPECT_EQ(Solution.FlagHandler.IsDataChanged(), c.Changed);
        EXPECT_FALSE(World.Window.Visible);

        ASSERT_FALSE(World.Problem.isUndoEmpty());
        World.Problem.PopUndo();
        EXPECT_EQ(World.Records(), c.Layout);
        EXPECT_TRUE(World.Problem.isUndoEmpty());
    }
}

TEST_F(ReplaceTest, AStopEndsTheFillWithoutAMessage)
{
    const std::vector<PaverRecord> layout =
        SixBySix([](int32_t c, int32_t r) { return c >= 1 && c <= 4 && r >= 1 && r <= 4; });
    World.Lay(layout);
    World.StopAtTurn(3);
    EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceStopped);
    EXPECT_TRUE(Dialogs.Shown().empty());
    EXPECT_EQ(World.Headless.Events.Turns, 3);
    EXPECT_EQ(World.Records(), layout);
}

TEST_F(ReplaceTest, GroupsThatCannotBeReplacedAreRefusedAndTheLayoutStays)
{
    struct Case
    {
        std::string Name;
        int32_t Family;
        std::vector<PaverRecord> Layout;
        bool AskedFirst; // the fill completed and the user said Yes before the refusal
    };
    const std::vector<Case> cases = {
        // As the fill stands it is a dead end, so it would only ever go back to the start: it is not run.
        {"a hole narrower than the smallest size",
         FamilyEssolt,
         {Paver(0, 0, 300, 300), Highlighted(Paver(300, 0, 150, 300)), Paver(450, 0, 300, 300)},
         false},
        // The smallest stone as sold (215 x 440) fits the hole, so it is no dead end, but no stone with
        // its joint (225 x 450 and up) does: nothing would ever be placed.
        {"a hole the stone fits but its module does not",
         FamilyDunmarl,
         {Paver(0, 0, 225, 450), Highlighted(Paver(225, 0, 220, 450)), Paver(445, 0, 225, 450)},
         false},
        // Its frame would need pieces longer than 16 bits can measure.
        {"a group too long to frame",
         FamilyEssolt,
         {Highlighted(Paver(0, 0, 32000, 300)), Paver(32000, 0, 700, 300)},
         false},
        // The neighbour below the first stone faces a cleared cell on its right, and no single paver
        // beyond the cell spans its side to stretch it to.
        {"a neighbour facing a cleared cell it cannot be closed across",
         FamilyEssolt,
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(300, 0, 300, 300)),
          Highlighted(Paver(600, 0, 300, 600)), Paver(0, 300, 300, 300), Paver(0, 600, 600, 300),
          Paver(600, 600, 300, 300)},
         false},
        // The neighbour at the bottom has nothing against its top; the paver spanning it lies beyond a gap
        // that holds the narrower highlighted stone. Stretching it across would bury that stone, so the
        // group is refused before any fill is shown.
        {"a neighbour whose gap holds a paver that does not span it",
         FamilyEssolt,
         {Paver(0, 0, 600, 300), Highlighted(Paver(0, 300, 300, 150)), Paver(0, 600, 600, 300),
          Highlighted(Paver(600, 600, 300, 300))},
         false},
        // Two highlighted stones with bare ground between them: the fill paves the bare ground too, and
        // that is no replacement.
        {"highlighted pavers with bare ground between them",
         FamilyEssolt,
         {Highlighted(Paver(0, 0, 300, 300)), Highlighted(Paver(600, 0, 300, 300)), Paver(0, 300, 900, 300)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        ASSERT_TRUE(support::DefineDesign(World.Problem, c.Family, {}, 3100, 3100));
        World.Lay(c.Layout);
        Solution.FlagHandler.DataHasBeenSaved();
        if (c.AskedFirst) {
            ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Yes);
        }
        ExpectBox(CannotReplace, MessageButtons::OKCancel, MessageAnswer::Cancel);
        EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceRefused);
        EXPECT_TRUE(ScriptMet());
        EXPECT_EQ(World.Records(), c.Layout);
        EXPECT_FALSE(Solution.FlagHandler.IsDataChanged());
        EXPECT_FALSE(Solution.FlagHandler.GetAsyncStopFlagState()) << "the fill ran until the safety stop";
        EXPECT_FALSE(World.Window.Visible);
    }
}

TEST_F(ReplaceTest, TheLargeAreaQuestionComesFromFourAndAHalfSquareMetres)
{
    struct Case
    {
        std::string Name;
        std::vector<PaverRecord> Layout;
        bool Asked;
    };
    const std::vector<Case> cases = {
        {"exactly 4,500,000 mm2", {Highlighted(Paver(0, 0, 1500, 3000))}, true},
        {"two pavers making 4,500,000 mm2",
         {Highlighted(Paver(0, 0, 1500, 1500)), Highlighted(Paver(0, 1500, 1500, 1500))},
         true},
        {"4,499,999 mm2",
         {Highlighted(Paver(0, 0, 1500, 2999)), Highlighted(Paver(0, 2999, 1499, 1))},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        World.Lay(c.Layout);
        Solution.FlagHandler.ResetAsyncStopFlagState();
        // Once past the question, the fill is stopped at its first step.
        World.StopAtTurn(1);
        if (c.Asked) {
            ExpectBox(LargeArea, MessageButtons::YesNoCancel, MessageAnswer::Yes);
        }
        const ReplaceResult result = Solution.ReplaceHighlightedPavers();
        if (c.Asked) {
            EXPECT_EQ(result, ReplaceStopped);
            EXPECT_TRUE(ScriptMet());
        }
        const std::vector<std::string> texts = TextsShownInCase();
        const bool shown = std::find(texts.begin(), texts.end(), LargeArea) != texts.end();
        EXPECT_EQ(shown, c.Asked);
        EXPECT_EQ(World.Records(), c.Layout);
    }
}

TEST_F(ReplaceTest, DecliningTheLargeAreaRedrawsTheLayoutAsItWas)
{
    const std::vector<PaverRecord> layout = {Highlighted(Paver(0, 0, 1500, 3000)),
                                             Paver(1500, 0, 1500, 3000)};
    for (const MessageAnswer declined : {MessageAnswer::No, MessageAnswer::Cancel}) {
        World.Lay(layout);
        World.Headless.Surface.Calls.clear();
        ExpectBox(LargeArea, MessageButtons::YesNoCancel, declined);
        EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceRefused);
        EXPECT_TRUE(ScriptMet());
        EXPECT_EQ(World.Records(), layout);
        EXPECT_FALSE(World.Headless.Surface.Calls.empty());
        EXPECT_TRUE(World.Window.Log.empty());
    }
}

TEST_F(ReplaceTest, AnAcceptedFillThatWouldOverfillTheLayoutIsRefused)
{
    // A 300 x 750 stone is no selected size, so its hole takes at least two new pavers: one more record
    // than a full layout holds.
    std::vector<PaverRecord> layout = {Paver(0, 0, 300, 750), Highlighted(Paver(300, 0, 300, 750)),
                                       Paver(600, 0, 300, 750)};
    while (static_cast<int32_t>(layout.size()) < ClassTheSolution::ListCapacity) {
        layout.push_back(Paver(2400, 2400, 300, 300));
    }
    World.Lay(layout);
    ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Yes);
    ExpectBox(LayoutFull, MessageButtons::OK, MessageAnswer::OK);
    EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceRefused);
    EXPECT_TRUE(ScriptMet());
    EXPECT_EQ(World.Records(), layout);
    EXPECT_FALSE(Solution.FlagHandler.IsDataChanged());
}

TEST_F(ReplaceTest, TheProgressWindowOpensWhereTheUserLeftItAndClosesOnEveryEnding)
{
    struct Case
    {
        std::string Name;
        double StoredTop, StoredLeft;
        bool ThinClient;
        std::vector<MessageAnswer> Answers;
        std::vector<std::string> Log;
    };
    const std::vector<Case> cases = {
        {"never placed", 0, 0, false, {MessageAnswer::Yes}, {"show beside 50 800", "hide"}},
        {"placed by the user", 1200, 3400, false, {MessageAnswer::Cancel}, {"show at 3400 1200", "hide"}},
        {"only one coordinate stored", 0, 3400, false, {MessageAnswer::Yes}, {"show beside 50 800", "hide"}},
        {"thin client, asked again",
         0,
         0,
         true,
         {MessageAnswer::No, MessageAnswer::Yes},
         {"show beside 50 800", "clear", "message Working...", "clear", "message Working...", "hide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        World.Lay(SixBySix([](int32_t col, int32_t row) { return col == 2 && row >= 2 && row <= 3; }));
        Solution.WriteCentreFillWindowCoords(c.StoredTop, c.StoredLeft);
        World.ThinClient = c.ThinClient;
        World.Window.Log.clear();
        for (const MessageAnswer a : c.Answers) {
            ExpectBox(SolutionOk, MessageButtons::YesNoCancel, a);
        }
        EXPECT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceDone);
        EXPECT_TRUE(ScriptMet());
        EXPECT_EQ(World.Window.Log, c.Log);
    }
}

TEST_F(ReplaceTest, ThePickedFillIsShownWithoutTheGroundAroundItEvenInThinClientMode)
{
    World.ThinClient = true;
    const std::vector<PaverRecord> layout =
        SixBySix([](int32_t c, int32_t r) { return c >= 2 && c <= 3 && r >= 2 && r <= 3; });
    World.Lay(layout);
    ExpectBox(SolutionOk, MessageButtons::YesNoCancel, MessageAnswer::Yes);
    ASSERT_EQ(Solution.ReplaceHighlightedPavers(), ReplaceDone);
    const std::size_t fresh = World.Records().size() - NotHighlighted(layout).size();
    // In thin-client mode the fill draws nothing as it goes: the one picture is the clearing of the
    // drawing area and then the new pavers alone.
    const auto& calls = World.Window.Canvas.Calls;
    const auto boxes =
        std::count_if(calls.begin(), calls.end(), [](const platform::headless::DrawCall& call) {
            return call.Kind == platform::headless::Figure::Box;
        });
    EXPECT_EQ(static_cast<std::size_t>(boxes), fresh + 1);
}

TEST_F(ReplaceTest, TheHighlightedCornerClosestToTheOriginTakesEachAxisByItself)
{
    struct Case
    {
        std::string Name;
        std::vector<PaverRecord> Layout;
        int32_t X, Y;
    };
    const std::vector<Case> cases = {
        {"nothing highlighted", {Paver(300, 600, 300, 300)}, 0, 0},
        {"one paver", {Paver(0, 0, 300, 300), Highlighted(Paver(300, 600, 300, 300))}, 300, 600},
        {"smallest X and smallest Y from different pavers",
         {Highlighted(Paver(900, 300, 300, 300)), Highlighted(Paver(600, 1200, 300, 300))},
         600,
         300},
        {"a highlighted record of any kind counts",
         {Highlighted(Paver(900, 900, 300, 300)),
          Highlighted(Paver(150, 1200, 300, 300, 0, PaverKindUserDefinedPerimeter))},
         150,
         900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        World.Lay(c.Layout);
        int32_t x = -1;
        int32_t y = -1;
        Solution.GetHighlightedXYClosestToOrigin(x, y);
        EXPECT_EQ(x, c.X);
        EXPECT_EQ(y, c.Y);
    }
}

} // namespace
