// The layout store: appending and reading back in drawing order, the state word, the window
// positions, the backups, the undo slots, the 16-bit capacity and the box of perimeter cells.

#include "layout/ClassTheSolution.h"

#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Extremes of the 32-bit range. They show that appends store such values untouched and that window
// positions at the very edge still fit. They also show that slot numbers far outside the ring are
// ignored, and that corner ordering and the box member neither overflow nor run forever.
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Builds a record field by field so that expectations can name every field. Its arguments run
// dele, disp, move, perim, the same order AddNewUserDefinedPaver takes. GetNextPaver hands back
// move before disp, so callers reading through GetNextPaver must swap those two when building a
// Record.
PaverRecord Record(int32_t x, int32_t y, int16_t w, int16_t h, int32_t dele, int32_t disp, int32_t move,
                   int32_t perim)
{
    PaverRecord r;
    r.X = x;
    r.Y = y;
    r.Width = w;
    r.Height = h;
    r.DeleState = dele;
    r.DispState = disp;
    r.MoveState = move;
    r.PerimState = perim;
    return r;
}

// A cell of the box members: present, not highlighted, user-defined perimeter.
PaverRecord Cell(int32_t x, int32_t y, int16_t size = 300)
{
    // DeleState 1, DispState 0, MoveState 0 and the user-defined perimeter kind are the values the
    // box member is expected to write. The default size of 300 matches the Essolt grid cell, so
    // box results compare directly against Cell(x, y).
    return Record(x, y, size, size, 1, 0, 0, PaverKindUserDefinedPerimeter);
}

// Appends through AddNewUserDefinedPaver because it is the one append member that stores every
// field as given. An ASSERT_TRUE failure inside this void helper ends only the helper, not the
// calling test, which then goes on with a shorter list.
void AppendAll(ClassTheSolution& solution, const std::vector<PaverRecord>& records)
{
    for (const PaverRecord& r : records) {
        ASSERT_TRUE(solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                                    r.MoveState, r.PerimState));
    }
}

class ClassTheSolutionTest : public ::testing::Test
{
protected:
    // Essolt with all nine sizes on 6 m by 6 m: the grid cell is the 300 x 300 stone.
    void DefineEssoltProblem()
    {
        // NewProblem comes first so any earlier definition is dropped. The family, the nine sizes
        // marked for use and the 6 m square dimensions are what let GetPerimeterPaverDescription
        // succeed below.
        Problem.NewProblem();
        Problem.SetFamily(3);
        const int16_t sizes[][2] = {{300, 300}, {300, 450}, {450, 450}, {300, 600}, {450, 600},
                                    {600, 600}, {600, 750}, {600, 900}, {750, 750}};
        for (const auto& size : sizes) {
            ASSERT_TRUE(Problem.AddNewPaver(size[0], size[1], PaverStatusUse));
        }
        ASSERT_TRUE(Problem.SetDimensions(6000, 6000));
        int16_t w = 0;
        int16_t h = 0;
        int16_t hCount = 0;
        int16_t vCount = 0;
        // The 300 x 300 answer is the grid step every box test snaps to; if it changed, every
        // expected cell corner in those tests would shift.
        ASSERT_TRUE(Problem.GetPerimeterPaverDescription(w, h, hCount, vCount));
        ASSERT_EQ(w, 300);
        ASSERT_EQ(h, 300);
    }

    // Appends ListCapacity minus leaveFree field pavers of 300 x 600, each at (i, -i). Every
    // record is therefore distinct, and the last one shows how many were written; leaveFree 2
    // leaves room for exactly two more appends.
    void FillToCapacity(int32_t leaveFree = 0)
    {
        for (int32_t i = 0; i < ClassTheSolution::ListCapacity - leaveFree; ++i) {
            ASSERT_TRUE(Solution.AddNewPaver(i, -i, 300, 600));
        }
    }

    // Members are built in declaration order. The bundle needs the headless platform, the problem
    // needs the bundle and the sibling operation, and the solution needs the problem, so
    // reordering these lines would use an object before it exists.
    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation NoSibling;
    ClassTheProblem Problem{Bundle, NoSibling};
    ClassTheSolution Solution{Problem};
};

// ---- a new layout -----------------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, NewLayoutIsEmptyAndReadsNothing)
{
    // A freshly built solution starts empty and in the empty state, with no solution backup, no
    // field pavers, zeroed window positions and both handler flags clear.
    EXPECT_EQ(Solution.GetPaverCount(), 0);
    EXPECT_EQ(Solution.getState(), SolutionStateEmpty);
    EXPECT_TRUE(Solution.IsBackupListEmpty());
    EXPECT_EQ(Solution.GetNotPerimeterPaverCount(), 0);
    EXPECT_EQ(Solution.GetCentreFillWindowCoordTop(), 0);
    EXPECT_EQ(Solution.GetCentreFillWindowCoordleft(), 0);
    EXPECT_EQ(Solution.GetColorKeyWindowCoordTop(), 0);
    EXPECT_EQ(Solution.GetColorKeyWindowCoordleft(), 0);
    EXPECT_FALSE(Solution.FlagHandler.IsDataChanged());
    EXPECT_FALSE(Solution.FlagHandler.GetAsyncStopFlagState());

    // Reading before and after rewinding finds nothing and leaves the outputs as they were.
    for (int pass = 0; pass < 2; ++pass) {
        // Distinct sentinel values in every output show that a failed read writes none of them.
        // The Record call passes disp before move to mirror GetNextPaver's output order.
        int32_t x = 11, y = 12, dele = 13, move = 14, disp = 15, perim = 16;
        int16_t w = 17, h = 18;
        EXPECT_FALSE(Solution.GetNextPaver(x, y, w, h, dele, move, disp, perim));
        EXPECT_EQ(Record(x, y, w, h, dele, disp, move, perim), Record(11, 12, 17, 18, 13, 15, 14, 16));
        Solution.GotoFirstPaver();
    }
}

// ---- appending and reading --------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, EachAppendMemberWritesItsRecordAtTheEnd)
{
    struct AppendCase
    {
        std::string Name;
        std::function<bool(ClassTheSolution&)> Append;
        PaverRecord Expected;
    };
    // Each case appends one more record, and the whole list is compared after each step, so an
    // append that disturbed earlier records or wrote anywhere but the end would fail. The
    // expectations pin the defaults each member writes: DeleState 1, MoveState 0, DispState 1 only
    // for the highlighted member, and the kind fixed by the member.
    const std::vector<AppendCase> cases = {
        {"field paver", [](ClassTheSolution& s) { return s.AddNewPaver(100, 200, 300, 450); },
         Record(100, 200, 300, 450, 1, 0, 0, PaverKindField)},
        {"highlighted field paver",
         [](ClassTheSolution& s) { return s.AddNewHighlightedPaver(-300, 0, 450, 300); },
         Record(-300, 0, 450, 300, 1, 1, 0, PaverKindField)},
        {"user-defined perimeter",
         [](ClassTheSolution& s) { return s.AddNewUserDefinedPerimeterPaver(0, 0, 300, 300); },
         Record(0, 0, 300, 300, 1, 0, 0, PaverKindUserDefinedPerimeter)},
        {"perimeter", [](ClassTheSolution& s) { return s.AddNewPerimeterPaver(9000, -9000, 600, 900); },
         Record(9000, -9000, 600, 900, 1, 0, 0, PaverKindPerimeter)},
        {"all fields as given, display before move",
         [](ClassTheSolution& s) { return s.AddNewUserDefinedPaver(7, 8, 750, 600, 0, 5, 9, 1); },
         Record(7, 8, 750, 600, 0, 5, 9, PaverKindDummyPerimeter)},
        {"values no other member writes are kept",
         [](ClassTheSolution& s) {
             // A negative width, a zero height, negative states and a kind of 99 are all stored
             // unchecked, alongside the extreme coordinates.
             return s.AddNewUserDefinedPaver(Int32Min, Int32Max, -1, 0, -7, 42, -42, 99);
         },
         Record(Int32Min, Int32Max, -1, 0, -7, 42, -42, 99)},
    };

    std::vector<PaverRecord> expected;
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(c.Append(Solution));
        expected.push_back(c.Expected);
        EXPECT_EQ(support::ReadRecords(Solution), expected);
        EXPECT_EQ(Solution.GetPaverCount(), static_cast<int16_t>(expected.size()));
    }
}

TEST_F(ClassTheSolutionTest, GetNextPaverGivesMoveStateBeforeDispState)
{
    // DeleState 2, DispState 3, MoveState 4, PerimState 5: four values that cannot be confused.
    ASSERT_TRUE(Solution.AddNewUserDefinedPaver(10, 20, 30, 40, 2, 3, 4, 5));
    // Rewinding before the read keeps the test independent of where the append left the cursor.
    Solution.GotoFirstPaver();
    int32_t x = 0, y = 0, deleted = 0, moveable = 0, display = 0, perimeter = 0;
    int16_t width = 0, height = 0;
    // The outputs come back as x, y, width, height, deleted, moveable, display, perimeter, while
    // the append took deleted, display, moveable, perimeter. The values 3 and 4 therefore land
    // swapped relative to the call, as the expectations below pin down.
    ASSERT_TRUE(Solution.GetNextPaver(x, y, width, height, deleted, moveable, display, perimeter));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 40);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(moveable, 4);
    EXPECT_EQ(display, 3);
    EXPECT_EQ(perimeter, 5);
}

TEST_F(ClassTheSolutionTest, ReaderPassingDisplayBeforeMoveableCopiesALayoutExactly)
{
    const std::vector<PaverRecord> original = {
        Record(0, 0, 300, 300, 1, 1, 0, PaverKindField),
        Record(300, 0, 450, 300, 0, 0, 1, PaverKindField),
        Record(0, 300, 300, 300, 1, 0, 0, PaverKindUserDefinedPerimeter),
    };
    AppendAll(Solution, original);

    ClassTheSolution copy(Problem);
    Solution.GotoFirstPaver();
    int32_t x = 0, y = 0, deleted = 0, moveable = 0, display = 0, perimeter = 0;
    int16_t width = 0, height = 0;
    while (Solution.GetNextPaver(x, y, width, height, deleted, moveable, display, perimeter)) {
        // The copy works only because display and moveable are passed back in the append's order.
        // Passing them as read would exchange DispState and MoveState, and the comparison would
        // catch it, since the second record has MoveState 1 and DispState 0.
        ASSERT_TRUE(copy.AddNewUserDefinedPaver(x, y, width, height, deleted, display, moveable, perimeter));
    }
    EXPECT_EQ(support::ReadRecords(copy), original);
}

TEST_F(ClassTheSolutionTest, CursorWalksOnceAndRewinds)
{
    AppendAll(Solution, {Cell(0, 0), Cell(300, 0), Cell(600, 0)});
    // ReadRecords walks the cursor to the end, so the read that follows finds nothing until
    // GotoFirstPaver is called.
    EXPECT_EQ(support::ReadRecords(Solution).size(), 3u);
    PaverRecord r;
    EXPECT_FALSE(Solution.GetNextPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.MoveState, r.DispState,
                                       r.PerimState));

    // A list that shrinks under the cursor reads nothing more rather than reading past its end.
    Solution.GotoFirstPaver();
    ASSERT_TRUE(Solution.GetNextPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.MoveState, r.DispState,
                                      r.PerimState));
    ASSERT_TRUE(Solution.GetNextPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.MoveState, r.DispState,
                                      r.PerimState));
    // After two reads the cursor stands at 2. NewSolution and one append leave a single record, so
    // the cursor is already past the end and the next read fails instead of returning stale data.
    Solution.NewSolution();
    Solution.AddNewPaver(1, 1, 300, 300);
    EXPECT_FALSE(Solution.GetNextPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.MoveState, r.DispState,
                                       r.PerimState));
    // ReadRecords still finds the one record, so it rewinds before reading.
    EXPECT_EQ(support::ReadRecords(Solution),
              std::vector<PaverRecord>{Record(1, 1, 300, 300, 1, 0, 0, PaverKindField)});
}

// ---- counts -----------------------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, SizeCountTakesBothOrientationsOfFieldPaversOnly)
{
    // Only field pavers count, whatever their DispState or DeleState. For 300 x 600 the first four
    // records match (one turned, one highlighted, one removed), while the three perimeter kinds of
    // the same size are left out. For 300 x 300 only the eighth record matches, and 600 x 600
    // matches only a user-defined cell, which gives 0.
    AppendAll(Solution, {
                            Record(0, 0, 300, 600, 1, 0, 0, PaverKindField),
                            Record(0, 0, 600, 300, 1, 0, 0, PaverKindField),
                            Record(0, 0, 300, 600, 1, 1, 0, PaverKindField),
                            Record(0, 0, 300, 600, 0, 0, 0, PaverKindField), // read from a file, removed
                            Record(0, 0, 300, 600, 1, 0, 0, PaverKindUserDefinedPerimeter),
                            Record(0, 0, 600, 300, 1, 0, 0, PaverKindPerimeter),
                            Record(0, 0, 300, 600, 1, 0, 0, PaverKindDummyPerimeter),
                            Record(0, 0, 300, 300, 1, 0, 0, PaverKindField),
                            Record(0, 0, 600, 600, 1, 0, 0, PaverKindUserDefinedPerimeter),
                        });
    struct SizeCase
    {
        int16_t W;
        int16_t H;
        int32_t Count;
    };
    const SizeCase cases[] = {{300, 600, 4}, {600, 300, 4}, {300, 300, 1},
                              {600, 600, 0}, {450, 450, 0}, {0, 0, 0}};
    // Running the same cases in states 0 and 1 shows that this count does not depend on the state
    // word.
    for (int32_t state : {0, 1}) {
        Solution.setState(state);
        for (const SizeCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " state " + std::to_string(state));
            EXPECT_EQ(Solution.getWHPaverCount(c.W, c.H), c.Count);
        }
    }
}

TEST_F(ClassTheSolutionTest, FieldPaverCountAnswersOnlyForASolvedLayout)
{
    AppendAll(Solution, {Record(0, 0, 300, 300, 1, 0, 0, PaverKindField), Cell(300, 0),
                         Record(600, 0, 300, 300, 1, 1, 0, PaverKindField),
                         Record(0, 0, 300, 300, 1, 0, 0, PaverKindPerimeter)});
    EXPECT_EQ(Solution.GetPaverCount(), 4);
    // Only state 1 gives an answer: 2, for the two field pavers, one of them highlighted; the cell
    // and the perimeter record are left out. States 0, 2 and -1 all give 0.
    const std::pair<int32_t, int16_t> cases[] = {{0, 0}, {1, 2}, {2, 0}, {-1, 0}};
    for (const auto& [state, count] : cases) {
        SCOPED_TRACE("state " + std::to_string(state));
        Solution.setState(state);
        EXPECT_EQ(Solution.getState(), state); // stored unchecked
        EXPECT_EQ(Solution.GetNotPerimeterPaverCount(), count);
    }
}

// ---- a fresh layout ---------------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, NewSolutionEmptiesLayoutAndBackupsAndClearsOnlyTheStop)
{
    // Sets up everything NewSolution might touch: records, a solved state, both backups, both
    // window positions, the data-changed flag and the stop flag.
    AppendAll(Solution, {Cell(0, 0), Cell(300, 0)});
    Solution.setState(SolutionStateSolved);
    Solution.BackupSolution();
    Solution.BackupCurrentList();
    Solution.WriteCentreFillWindowCoords(10, 20);
    Solution.WriteColorKeyWindowCoords(30, 40);
    Solution.FlagHandler.ChangedSolution();
    Solution.FlagHandler.SetAsyncStopFlagState();

    // NewSolution answers false here. The checks below show that it empties the list and both
    // backups, resets the state and the stop flag, marks the data as changed, and keeps both
    // window positions.
    EXPECT_FALSE(Solution.NewSolution());

    EXPECT_EQ(Solution.GetPaverCount(), 0);
    EXPECT_TRUE(support::ReadRecords(Solution).empty());
    EXPECT_EQ(Solution.getState(), SolutionStateEmpty);
    EXPECT_TRUE(Solution.IsBackupListEmpty());
    EXPECT_FALSE(Solution.FlagHandler.GetAsyncStopFlagState());
    EXPECT_TRUE(Solution.FlagHandler.IsDataChanged());
    EXPECT_EQ(Solution.GetCentreFillWindowCoordTop(), 10);
    EXPECT_EQ(Solution.GetColorKeyWindowCoordleft(), 40);

    // The backups taken before are gone: restoring them now empties a fresh layout.
    Solution.AddNewPaver(5, 5, 300, 300);
    // Each restore after NewSolution replaces the one new record with an empty list, which shows
    // that both backups were emptied rather than merely hidden.
    Solution.RestoreCurrentListBackup();
    EXPECT_EQ(Solution.GetPaverCount(), 0);
    Solution.AddNewPaver(5, 5, 300, 300);
    Solution.RestoreSolution();
    EXPECT_EQ(Solution.GetPaverCount(), 0);
}

// NewSolution does not clear the undo slots, so the list and solved state pushed before it can be
// popped back afterwards.
TEST_F(ClassTheSolutionTest, NewSolutionKeepsUndoSlotsSoAStoppedRunCanBeUndone)
{
    AppendAll(Solution, {Cell(0, 0), Cell(300, 0)});
    Solution.setState(SolutionStateSolved);
    const std::vector<PaverRecord> before = support::ReadRecords(Solution);
    Solution.PushUndo(1);
    Solution.NewSolution();
    Solution.PopUndo(1);
    EXPECT_EQ(support::ReadRecords(Solution), before);
    EXPECT_EQ(Solution.getState(), SolutionStateSolved);
}

// ---- window positions -------------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, WindowPositionsRoundHalvesToEvenAndKeepValuesThatDoNotFit)
{
    struct WindowPair
    {
        std::string Name;
        std::function<void(ClassTheSolution&, double, double)> Write;
        std::function<int32_t(const ClassTheSolution&)> Top;
        std::function<int32_t(const ClassTheSolution&)> Left;
    };
    // The same cases run against both window pairs through function objects, so the two pairs must
    // follow one rounding rule.
    const std::vector<WindowPair> pairs = {
        {"centre fill", [](ClassTheSolution& s, double t, double l) { s.WriteCentreFillWindowCoords(t, l); },
         [](const ClassTheSolution& s) { return s.GetCentreFillWindowCoordTop(); },
         [](const ClassTheSolution& s) { return s.GetCentreFillWindowCoordleft(); }},
        {"colour key", [](ClassTheSolution& s, double t, double l) { s.WriteColorKeyWindowCoords(t, l); },
         [](const ClassTheSolution& s) { return s.GetColorKeyWindowCoordTop(); },
         [](const ClassTheSolution& s) { return s.GetColorKeyWindowCoordleft(); }},
    };
    struct CoordCase
    {
        double Value;
        int32_t Stored; // what a previous 777 becomes
    };
    // Values are rounded half to even: 62.5 becomes 62, 63.5 becomes 64, -2.5 becomes -2 and -3.5
    // becomes -4. A value whose rounded result lies outside the 32-bit range, or that is NaN or
    // infinite, leaves the stored 777 in place.
    const CoordCase cases[] = {
        {0.0, 0},
        {62.5, 62},
        {63.5, 64},
        {-2.5, -2},
        {-3.5, -4},
        {100.49, 100},
        {-100.51, -101},
        {2147483647.0, Int32Max},
        {2147483647.4, Int32Max},
        {-2147483648.5, Int32Min}, // the even neighbour is still inside
        {2147483647.5, 777},       // rounds to 2^31, which does not fit
        {-2147483649.0, 777},
        {1e300, 777},
        {std::nan(""), 777},
        {std::numeric_limits<double>::infinity(), 777},
    };
    for (const WindowPair& pair : pairs) {
        for (const CoordCase& c : cases) {
            SCOPED_TRACE(pair.Name + " " + std::to_string(c.Value));
            // A new solution per case makes the earlier stored value a known 777 rather than
            // whatever the previous case left.
            ClassTheSolution solution(Problem);
            pair.Write(solution, 777, 777);
            // Top and left are checked independently within one call. A rejected top still lets
            // 5.5 round to the even 6 for left. A rejected left then keeps that 6 while -5.5
            // becomes -6 for top.
            pair.Write(solution, c.Value, 5.5);
            EXPECT_EQ(pair.Top(solution), c.Stored);
            EXPECT_EQ(pair.Left(solution), 6);
            pair.Write(solution, -5.5, c.Value);
            EXPECT_EQ(pair.Top(solution), -6);
            EXPECT_EQ(pair.Left(solution), c.Stored == 777 ? 6 : c.Stored);
        }
    }
}

TEST_F(ClassTheSolutionTest, TheTwoWindowsKeepSeparatePositions)
{
    Solution.WriteCentreFillWindowCoords(1, 2);
    Solution.WriteColorKeyWindowCoords(3, 4);
    EXPECT_EQ(Solution.GetCentreFillWindowCoordTop(), 1);
    EXPECT_EQ(Solution.GetCentreFillWindowCoordleft(), 2);
    EXPECT_EQ(Solution.GetColorKeyWindowCoordTop(), 3);
    EXPECT_EQ(Solution.GetColorKeyWindowCoordleft(), 4);
}

// ---- backups ----------------------------------------------------------------------------------

struct BackupPair
{
    // One row per backup kind; the member pointers let a single loop run the same expectations for
    // both pairs.
    std::string Name;
    void (ClassTheSolution::*Backup)();
    void (ClassTheSolution::*Restore)();
};

const BackupPair BackupPairs[] = {
    {"current list", &ClassTheSolution::BackupCurrentList, &ClassTheSolution::RestoreCurrentListBackup},
    {"solution", &ClassTheSolution::BackupSolution, &ClassTheSolution::RestoreSolution},
};

TEST_F(ClassTheSolutionTest, RestoreGivesBackTheListAsBackedUpAndLeavesTheStateAndBackupAlone)
{
    const std::vector<PaverRecord> saved = {Cell(600, 0), Record(0, 0, 300, 450, 1, 1, 0, PaverKindField),
                                            Record(0, 0, 450, 300, 0, 0, 3, PaverKindField)};
    // Each pair gets its own solution, so the other pair's backup cannot satisfy the check.
    for (const BackupPair& pair : BackupPairs) {
        SCOPED_TRACE(pair.Name);
        ClassTheSolution solution(Problem);
        AppendAll(solution, saved);
        (solution.*pair.Backup)();

        // The loop restores twice, adding a stray record before each restore. This shows a restore
        // does not use up its backup, and that the state set just before the restore is kept
        // rather than the state at backup time.
        for (int32_t state : {SolutionStateSolved, SolutionStateEmpty}) {
            solution.AddNewPaver(9, 9, 300, 300);
            solution.setState(state);
            (solution.*pair.Restore)();
            EXPECT_EQ(support::ReadRecords(solution), saved);
            EXPECT_EQ(solution.getState(), state);
        }
    }
}

TEST_F(ClassTheSolutionTest, TheTwoBackupsAreSeparateLists)
{
    // The solution backup takes one cell and the current-list backup two, so each restore must
    // bring back its own list.
    AppendAll(Solution, {Cell(0, 0)});
    Solution.BackupSolution();
    AppendAll(Solution, {Cell(300, 0)});
    Solution.BackupCurrentList();

    Solution.RestoreSolution();
    EXPECT_EQ(support::ReadRecords(Solution), (std::vector<PaverRecord>{Cell(0, 0)}));
    Solution.RestoreCurrentListBackup();
    EXPECT_EQ(support::ReadRecords(Solution), (std::vector<PaverRecord>{Cell(0, 0), Cell(300, 0)}));
}

// ClearCurrentListBackup leaves an empty backup. Restoring it empties the layout while the state
// stays solved.
TEST_F(ClassTheSolutionTest, EmptyBackupsRestoreAnEmptyLayout)
{
    AppendAll(Solution, {Cell(0, 0)});
    Solution.BackupCurrentList();
    Solution.ClearCurrentListBackup();
    Solution.setState(SolutionStateSolved);
    Solution.RestoreCurrentListBackup();
    EXPECT_EQ(Solution.GetPaverCount(), 0);
    EXPECT_EQ(Solution.getState(), SolutionStateSolved);

    AppendAll(Solution, {Cell(0, 0)});
    Solution.RestoreSolution(); // never backed up
    EXPECT_EQ(Solution.GetPaverCount(), 0);
}

TEST_F(ClassTheSolutionTest, BackupListEmptinessFollowsTheSolutionBackupOnly)
{
    // A current-list backup alone leaves IsBackupListEmpty true; only the solution backup changes
    // the answer. A solution backup of an empty layout counts as empty.
    AppendAll(Solution, {Cell(0, 0)});
    Solution.BackupCurrentList();
    EXPECT_TRUE(Solution.IsBackupListEmpty());
    Solution.BackupSolution();
    EXPECT_FALSE(Solution.IsBackupListEmpty());
    Solution.NewSolution();
    Solution.BackupSolution(); // of an empty layout
    EXPECT_TRUE(Solution.IsBackupListEmpty());
}

// ---- undo slots -------------------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, EachUndoSlotGivesBackItsOwnListAndState)
{
    // Each slot holds a list one record longer than the one before, with states alternating 0 and
    // 1, so a pop from the wrong slot shows up in the record count or the state.
    std::vector<std::vector<PaverRecord>> lists;
    for (int32_t slot = 0; slot < UndoDepth; ++slot) {
        Solution.AddNewPaver(slot * 300, 0, 300, 600);
        Solution.setState(slot % 2);
        Solution.PushUndo(slot);
        lists.push_back(support::ReadRecords(Solution));
    }
    // The layout is replaced with a record that no slot holds, so a pop that changed nothing would
    // be caught.
    Solution.NewSolution();
    Solution.AddNewHighlightedPaver(-1, -1, 1, 1);

    // Out of order, and each twice: popping does not use a slot up.
    for (int32_t slot : {2, 0, 3, 1, 2, 0}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        Solution.PopUndo(slot);
        EXPECT_EQ(support::ReadRecords(Solution), lists[static_cast<size_t>(slot)]);
        EXPECT_EQ(Solution.getState(), slot % 2);
    }
}

// Pushing slot 3 a second time, with two cells and a solved state, replaces the first push;
// popping gives back the later list and state.
TEST_F(ClassTheSolutionTest, PushingASlotAgainReplacesIt)
{
    AppendAll(Solution, {Cell(0, 0)});
    Solution.PushUndo(3);
    AppendAll(Solution, {Cell(300, 0)});
    Solution.setState(SolutionStateSolved);
    Solution.PushUndo(3);
    Solution.NewSolution();
    Solution.PopUndo(3);
    EXPECT_EQ(support::ReadRecords(Solution), (std::vector<PaverRecord>{Cell(0, 0), Cell(300, 0)}));
    EXPECT_EQ(Solution.getState(), SolutionStateSolved);
}

TEST_F(ClassTheSolutionTest, AnUnpushedSlotPopsAnEmptyLayoutInStateZero)
{
    // Slot 0 is pushed while the layout is empty, and slots 1 to 3 never are. A stray record and a
    // solved state are set before each pop, so the reset to an empty list in the empty state is
    // visible.
    Solution.PushUndo(0);
    AppendAll(Solution, {Cell(0, 0), Cell(300, 0)});
    Solution.setState(SolutionStateSolved);
    for (int32_t slot : {1, 2, 3}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        Solution.AddNewPaver(0, 0, 300, 300);
        Solution.setState(SolutionStateSolved);
        Solution.PopUndo(slot);
        EXPECT_EQ(Solution.GetPaverCount(), 0);
        EXPECT_EQ(Solution.getState(), SolutionStateEmpty);
    }
}

TEST_F(ClassTheSolutionTest, SlotNumbersOutsideTheRingAreIgnored)
{
    const std::vector<PaverRecord> pushed = {Cell(0, 0)};
    AppendAll(Solution, pushed);
    // Every valid slot is pushed with one cell in the empty state; the current layout then grows
    // to three cells in the solved state.
    for (int32_t slot = 0; slot < UndoDepth; ++slot) {
        Solution.PushUndo(slot);
    }
    const std::vector<PaverRecord> current = {Cell(0, 0), Cell(300, 0), Cell(600, 0)};
    AppendAll(Solution, {Cell(300, 0), Cell(600, 0)});
    Solution.setState(SolutionStateSolved);

    // Push and pop both ignore slot numbers below 0 and at or above UndoDepth, including the
    // extremes, so the layout is unchanged after each pair. The loop that follows shows the bad
    // pushes wrote into no valid slot.
    for (int32_t bad : {-1, UndoDepth, 5, 100, Int32Min, Int32Max}) {
        SCOPED_TRACE("slot " + std::to_string(bad));
        Solution.PushUndo(bad);
        Solution.PopUndo(bad);
        EXPECT_EQ(support::ReadRecords(Solution), current);
        EXPECT_EQ(Solution.getState(), SolutionStateSolved);
    }
    for (int32_t slot = 0; slot < UndoDepth; ++slot) {
        Solution.PopUndo(slot);
        EXPECT_EQ(support::ReadRecords(Solution), pushed);
        EXPECT_EQ(Solution.getState(), SolutionStateEmpty);
    }
}

TEST_F(ClassTheSolutionTest, PopUndoLeavesBackupsAndWindowPositionsAlone)
{
    Solution.PushUndo(2);
    AppendAll(Solution, {Cell(0, 0)});
    Solution.BackupCurrentList();
    Solution.BackupSolution();
    Solution.WriteCentreFillWindowCoords(50, 60);

    // Slot 2 was pushed empty, so this pop empties the list. The solution backup, the window
    // position and the current-list backup, all taken after the push, survive it.
    Solution.PopUndo(2);
    EXPECT_EQ(Solution.GetPaverCount(), 0);
    EXPECT_FALSE(Solution.IsBackupListEmpty());
    EXPECT_EQ(Solution.GetCentreFillWindowCoordTop(), 50);
    Solution.RestoreCurrentListBackup();
    EXPECT_EQ(support::ReadRecords(Solution), std::vector<PaverRecord>{Cell(0, 0)});
}

// ---- capacity ---------------------------------------------------------------------------------

TEST_F(ClassTheSolutionTest, AFullListRefusesEveryAppendAndChangesNothing)
{
    // The list then holds 32767 records, the int16_t maximum, so ListCapacity equals that bound.
    FillToCapacity();
    ASSERT_EQ(Solution.GetPaverCount(), std::numeric_limits<int16_t>::max());

    // Each append kind is refused once the list is full, and the count stays at the bound after
    // every refusal.
    const std::vector<std::function<bool(ClassTheSolution&)>> appends = {
        [](ClassTheSolution& s) { return s.AddNewPaver(1, 1, 300, 300); },
        [](ClassTheSolution& s) { return s.AddNewHighlightedPaver(1, 1, 300, 300); },
        [](ClassTheSolution& s) { return s.AddNewUserDefinedPerimeterPaver(1, 1, 300, 300); },
        [](ClassTheSolution& s) { return s.AddNewPerimeterPaver(1, 1, 300, 300); },
        [](ClassTheSolution& s) { return s.AddNewUserDefinedPaver(1, 1, 300, 300, 1, 0, 0, 3); },
    };
    for (size_t i = 0; i < appends.size(); ++i) {
        SCOPED_TRACE("append member " + std::to_string(i));
        EXPECT_FALSE(appends[i](Solution));
        EXPECT_EQ(Solution.GetPaverCount(), std::numeric_limits<int16_t>::max());
    }

    // The whole list still reads back, the last record being the last one appended, and the cursor
    // steps past the end of a full list cleanly.
    const std::vector<PaverRecord> all = support::ReadRecords(Solution);
    ASSERT_EQ(all.size(), static_cast<size_t>(ClassTheSolution::ListCapacity));
    // The last append had i = ListCapacity - 1 = 32766, which placed it at (32766, -32766).
    EXPECT_EQ(all.back(), Record(32766, -32766, 300, 600, 1, 0, 0, PaverKindField));
    Solution.setState(SolutionStateSolved);
    // Every record is 300 x 600, so asking for 600 x 300 counts them all in the turned
    // orientation. The not-perimeter count relies on the solved state set just before.
    EXPECT_EQ(Solution.getWHPaverCount(600, 300), ClassTheSolution::ListCapacity);
    EXPECT_EQ(Solution.GetNotPerimeterPaverCount(), std::numeric_limits<int16_t>::max());
}

TEST_F(ClassTheSolutionTest, AFullListSurvivesBackupAndUndoRoundTrips)
{
    // The undo slot and the current-list backup must each hold a full list without losing a
    // record, and a restored full list must still refuse appends.
    FillToCapacity();
    const std::vector<PaverRecord> full = support::ReadRecords(Solution);
    Solution.PushUndo(0);
    Solution.BackupCurrentList();

    // Slot 1 was never pushed, so popping it empties the layout without touching the backups.
    Solution.PopUndo(1);
    Solution.RestoreCurrentListBackup();
    EXPECT_EQ(support::ReadRecords(Solution), full);
    EXPECT_FALSE(Solution.AddNewPaver(0, 0, 300, 300));

    // Popping the empty slot and then the full one leaves the full list, so slot 0 kept its copy
    // through the earlier pop of slot 1 and the restore.
    Solution.PopUndo(1);
    Solution.PopUndo(0);
    EXPECT_EQ(support::ReadRecords(Solution), full);
    EXPECT_FALSE(Solution.AddNewPaver(0, 0, 300, 300));
}

// ---- corners and presence ---------------------------------------------------------------------

TEST(ClassTheSolutionCornersTest, EachAxisIsOrderedByItself)
{
    // PlaceCoordsInCorrectOrder is static and orders the x pair and the y pair separately, so the
    // first pair holds each axis's minimum. The extreme case shows it reorders values spanning the
    // whole range correctly.
    struct CornerCase
    {
        int32_t In[4];
        int32_t Out[4];
    };
    const CornerCase cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{3, 2, 1, 4}, {1, 2, 3, 4}},
        {{1, 4, 3, 2}, {1, 2, 3, 4}},
        {{3, 4, 1, 2}, {1, 2, 3, 4}},
        {{5, 5, 5, 5}, {5, 5, 5, 5}},
        {{-1, 300, -301, -300}, {-301, -300, -1, 300}},
        {{Int32Max, Int32Min, Int32Min, Int32Max}, {Int32Min, Int32Min, Int32Max, Int32Max}},
    };
    for (const CornerCase& c : cases) {
        int32_t xs = c.In[0], ys = c.In[1], xe = c.In[2], ye = c.In[3];
        ClassTheSolution::PlaceCoordsInCorrectOrder(xs, ys, xe, ye);
        EXPECT_EQ((std::vector<int32_t>{xs, ys, xe, ye}), (std::vector<int32_t>(c.Out, c.Out + 4)));
    }
}

// IsPaverPresent matches only a record whose X and Y equal the point exactly, of any kind and even
// with DeleState 0. It answers false in every state except the solved one.
TEST_F(ClassTheSolutionTest, PresenceMeansAnExactCornerOfAnyKindInASolvedLayout)
{
    AppendAll(Solution, {Record(300, 600, 300, 450, 1, 0, 0, PaverKindField), Cell(-300, -300),
                         Record(900, 0, 300, 300, 0, 0, 0, PaverKindPerimeter)});
    struct PointCase
    {
        int32_t X;
        int32_t Y;
        bool Present;
    };
    const PointCase points[] = {
        {300, 600, true},   {-300, -300, true}, {900, 0, true},
        {301, 600, false},  {300, 601, false},  {450, 800, false}, // inside a paver but not its corner
        {600, 1050, false}, {0, 0, false},
    };
    for (int32_t state : {0, 1, 2}) {
        Solution.setState(state);
        for (const PointCase& p : points) {
            SCOPED_TRACE("(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") state " +
                         std::to_string(state));
            EXPECT_EQ(Solution.IsPaverPresent(p.X, p.Y), p.Present && state == SolutionStateSolved);
        }
    }
}

// ---- a box of perimeter cells -----------------------------------------------------------------

TEST_F(ClassTheSolutionTest, BoxDoesNothingWithoutACompleteDefinition)
{
    // After the reset the problem has no perimeter description to snap to, so the box member adds
    // nothing.
    Problem.NewProblem();
    EXPECT_FALSE(Solution.AddUserDefinedPerimeterPaversInBox(0, 0, 3000, 3000));
    EXPECT_EQ(Solution.GetPaverCount(), 0);
}

TEST_F(ClassTheSolutionTest, BoxCoversEveryCellWhoseCornerSnapsInsideColumnByColumn)
{
    DefineEssoltProblem();
    struct BoxCase
    {
        std::string Name;
        int32_t Corners[4];
        std::vector<PaverRecord> Cells;
    };
    const std::vector<PaverRecord> twoByThree = {Cell(0, 0),     Cell(0, 300), Cell(300, 0),
                                                 Cell(300, 300), Cell(600, 0), Cell(600, 300)};
    // Each corner snaps down to a multiple of 300, and each axis is ordered separately. Cells are
    // written column by column: x in the outer loop, y in the inner one. For 299, 1, 899, 599, x
    // runs 0, 300, 600 and y runs 0, 300, giving six cells. Negative values snap away from zero:
    // -1 becomes -300 and -301 becomes -600, while 0 and -300 already lie on a line.
    const std::vector<BoxCase> cases = {
        {"aligned", {0, 0, 600, 300}, twoByThree},
        {"reversed across", {600, 0, 0, 300}, twoByThree},
        {"reversed down", {0, 300, 600, 0}, twoByThree},
        {"reversed both", {600, 300, 0, 0}, twoByThree},
        {"inside the cells snaps down", {299, 1, 899, 599}, twoByThree},
        {"a single point", {450, 450, 450, 450}, {Cell(300, 300)}},
        {"negatives snap away from zero",
         {-1, -301, 0, -300},
         {Cell(-300, -600), Cell(-300, -300), Cell(0, -600), Cell(0, -300)}},
        {"reversed negatives",
         {0, -300, -1, -301},
         {Cell(-300, -600), Cell(-300, -300), Cell(0, -600), Cell(0, -300)}},
        {"exactly on a negative line", {-600, -300, -600, -300}, {Cell(-600, -300)}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClassTheSolution solution(Problem);
        // The member answers false here even when it adds cells, so only the records show what it
        // did.
        EXPECT_FALSE(solution.AddUserDefinedPerimeterPaversInBox(c.Corners[0], c.Corners[1], c.Corners[2],
                                                                 c.Corners[3]));
        EXPECT_EQ(support::ReadRecords(solution), c.Cells);
    }
}

TEST_F(ClassTheSolutionTest, BoxSkipsOccupiedCornersOnlyInASolvedLayout)
{
    DefineEssoltProblem();
    // The existing paver's corner (300, 0) coincides with the middle cell of the row along y = 0.
    const PaverRecord existing = Record(300, 0, 600, 600, 1, 1, 0, PaverKindField);
    struct StateCase
    {
        int32_t State;
        std::vector<PaverRecord> After;
    };
    // In a solved layout the cell whose corner is already occupied is skipped; in the empty state
    // all three cells are appended after the existing paver.
    const StateCase cases[] = {
        {SolutionStateSolved, {existing, Cell(0, 0), Cell(600, 0)}},
        {SolutionStateEmpty, {existing, Cell(0, 0), Cell(300, 0), Cell(600, 0)}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.State));
        ClassTheSolution solution(Problem);
        AppendAll(solution, {existing});
        solution.setState(c.State);
        solution.AddUserDefinedPerimeterPaversInBox(0, 0, 600, 0);
        EXPECT_EQ(support::ReadRecords(solution), c.After);
    }

    // Going over the same box again adds nothing once the layout is solved.
    ClassTheSolution solution(Problem);
    solution.setState(SolutionStateSolved);
    // The box -300..300 snaps to three columns by three rows, nine cells. The reversed second pass
    // finds every corner already taken and adds none.
    solution.AddUserDefinedPerimeterPaversInBox(-300, -300, 300, 300);
    EXPECT_EQ(solution.GetPaverCount(), 9);
    solution.AddUserDefinedPerimeterPaversInBox(300, 300, -300, -300);
    EXPECT_EQ(solution.GetPaverCount(), 9);
}

TEST_F(ClassTheSolutionTest, BoxStopsWhenTheListIsFull)
{
    DefineEssoltProblem();
    // With two places left, the six-cell box adds only the first column's two cells, (0, 0) then
    // (0, 300), and then stops.
    FillToCapacity(2);
    Solution.AddUserDefinedPerimeterPaversInBox(0, 0, 600, 300);
    ASSERT_EQ(Solution.GetPaverCount(), std::numeric_limits<int16_t>::max());
    const std::vector<PaverRecord> all = support::ReadRecords(Solution);
    EXPECT_EQ(all[all.size() - 2], Cell(0, 0));
    EXPECT_EQ(all.back(), Cell(0, 300));
}

TEST_F(ClassTheSolutionTest, BoxOverTheWholeCoordinateRangeStaysInRangeAndEnds)
{
    DefineEssoltProblem();
    // A single column starting at firstLine holds far more than 32767 cells, so the list fills
    // within that first column: every record shares x = firstLine, and y climbs in steps of 300.
    // The call must also return, so the walk has to stop once the list is full rather than carry
    // on across the range.
    Solution.AddUserDefinedPerimeterPaversInBox(Int32Min, Int32Min, Int32Max, Int32Max);
    ASSERT_EQ(Solution.GetPaverCount(), std::numeric_limits<int16_t>::max());
    // Int(-2^31 / 300) x 300 lies below the 32-bit range; the first cell is the next one up.
    constexpr int32_t firstLine = -2147483400;
    const std::vector<PaverRecord> all = support::ReadRecords(Solution);
    EXPECT_EQ(all.front(), Cell(firstLine, firstLine));
    EXPECT_EQ(all[1], Cell(firstLine, firstLine + 300));
}

} // namespace
