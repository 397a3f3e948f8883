/*
 * Checks that the program's remembered screen state goes to plain-text settings and comes back on
 * the next run. That state covers two tool-window positions, the printer job number and device,
 * the recent-files list, and the main window's rectangle and state. Each test saves through one
 * SettingsRun into a MemorySettingsStore and may then overwrite single keys with SaveSetting. It
 * then restores through a second SettingsRun on the same store and compares snapshots. A version
 * mismatch deletes the whole section and starts as on a first run. A single unreadable value falls
 * back only for itself. The restored main window is moved and shrunk to fit the screen it lands
 * on.
 */
#include "io/ClassStateMaintenance.h"

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/MemoryWindowPlacement.h"
#include "support/SettingsRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using platform::WindowRectangle;
using platform::headless::MemorySettingsStore;

namespace {

// Every key the code under test writes lives under this application and section, so the tests read
// whole sections and overwrite single keys here directly.
const std::string App = "QuarnelKVXV8";
const std::string Section = "StateFlags";

using Snapshot = support::SettingsSnapshot;
using ProgramRun = support::SettingsRun;

// A user's settings after a working session: both windows moved, a printer chosen, two designs.
const Snapshot Worked = {1500,
                         2400,
                         300,
                         450,
                         1234567.0,
                         "Office, 2nd floor",
                         {"/home/ann/Plots/Smith.kvx", "/home/ann/Jones.kvx"},
                         {1215.0, 915.0, 9600.0, 7215.0},
                         platform::WindowStateNormal};

// What a fresh run that finds no settings of its own version starts with.
Snapshot FirstRun(double jobNumber)
{
    // Every field not set below keeps the Snapshot default, so a stale value such as the printer
    // name from an earlier session must not survive a first run.
    Snapshot s;
    // The job number is the caller's because a first run draws it from the headless random queue:
    // the tests pair 0.5 with 5000000 and 0.25 with 2500000.
    s.JobNumber = jobNumber;
    // A first run takes the default rectangle of a fresh MemoryWindowPlacement and opens
    // maximised, whatever the earlier settings said.
    s.Window = platform::headless::MemoryWindowPlacement().Normal;
    s.WindowState = platform::WindowStateMaximised;
    return s;
}

// The expected map shows the stored shape of a snapshot, including the version keys 8, 3 and 9
// that later tests overwrite.
TEST(ClassStateMaintenance, SavesEveryValueAsPlainTextWithAPoint)
{
    MemorySettingsStore store;
    ProgramRun run(store);
    Snapshot s = Worked;
    // A whole job number must be written as "9999999", with no ".0" and no exponent.
    s.JobNumber = 9999999.0;
    // A negative left and fractional sizes keep their sign and their digits after the point
    // ("-1500", "9600.5", "7200.25").
    s.Window = {-1500.0, 0.0, 9600.5, 7200.25};
    s.WindowState = platform::WindowStateMaximised;
    run.Set(s);
    run.Save();

    // The comparison covers the whole section, so a missing or extra key fails. The two unused
    // recent-file places hold "BLANK" and the count is the number of real names, here 2.
    const std::map<std::string, std::string> expected = {
        {"KVXAppRoot", "/opt/tessaly/"},
        {"KVXAppExeFilename", "tessaly"},
        {"VersionMajor", "8"},
        {"VersionMinor", "3"},
        {"VersionRevision", "9"},
        {"CentreFillWindowCoordLeft", "2400"},
        {"CentreFillWindowCoordTop", "1500"},
        {"ColorKeyWindowCoordLeft", "450"},
        {"ColorKeyWindowCoordTop", "300"},
        {"PrinterJobNumber", "9999999"},
        {"PrinterDeviceName", "Office, 2nd floor"},
        {"FormWidth", "9600.5"},
        {"FormHeight", "7200.25"},
        {"FormTop", "0"},
        {"FormLeft", "-1500"},
        {"FormWindowState", "2"},
        {"FileMenuFilenameList_1", "/home/ann/Plots/Smith.kvx"},
        {"FileMenuFilenameList_2", "/home/ann/Jones.kvx"},
        {"FileMenuFilenameList_3", "BLANK"},
        {"FileMenuFilenameList_4", "BLANK"},
        {"FileMenuFilenameListCount", "2"},
    };
    EXPECT_EQ(store.SectionValues(App, Section), expected);
}

// The second run shares only the store with the first, so everything it gets back comes from saved
// text.
TEST(ClassStateMaintenance, TheNextRunGetsEverythingBack)
{
    MemorySettingsStore store;
    ProgramRun first(store);
    first.Set(Worked);
    first.Save();

    ProgramRun next(store);
    next.Restore();
    EXPECT_EQ(next.Get(), Worked);
    // Settings of the program's own version must never delete the section.
    EXPECT_EQ(store.SectionDeletions(), 0);

    // A full list, and an empty one, come back as they were too.
    Snapshot full = Worked;
    // Four names fill every place; an empty list leaves all four at "BLANK" with a count of 0.
    full.RecentFiles = {"/d/4.kvx", "/d/3.kvx", "/d/2.kvx", "/d/1.kvx"};
    Snapshot none = Worked;
    none.RecentFiles.clear();
    // Both cases save into the same store in turn, so the empty list also checks that a short save
    // overwrites the four names left by the full one.
    for (const Snapshot& s : {full, none}) {
        ProgramRun saving(store);
        saving.Set(s);
        saving.Save();
        ProgramRun restoring(store);
        restoring.Restore();
        EXPECT_EQ(restoring.Get(), s);
    }
}

TEST(ClassStateMaintenance, NoSettingsMeansAFirstRun)
{
    MemorySettingsStore store;
    ProgramRun run(store);
    // One random value is queued because a first run draws the job number from it.
    run.Headless.Random.Queue = {0.5F};
    // A printer name already in the run's world must be replaced by the first-run default, not
    // kept.
    run.World.PrinterDeviceName = "left over";
    run.Restore();
    EXPECT_EQ(run.Get(), FirstRun(5000000.0));
    // An empty store has nothing to delete, so a first run without settings leaves the deletion
    // count at zero.
    EXPECT_EQ(store.SectionDeletions(), 0);
}

// Major, Minor and Revision are written over the saved version keys. Deleted says whether Restore
// must then delete the section.
struct VersionCase
{
    const char* Name;
    std::string Major;
    std::string Minor;
    std::string Revision;
    bool Deleted;
};

class VersionGate : public ::testing::TestWithParam<VersionCase>
{
};

// Settings of any other version, or whose version cannot be read, are thrown away whole and the
// program starts as on its first run.
TEST_P(VersionGate, AnotherVersionsSettingsAreDroppedWhole)
{
    const VersionCase& c = GetParam();
    MemorySettingsStore store;
    ProgramRun earlier(store);
    earlier.Set(Worked);
    earlier.Save();
    // The full save comes first, so every other key is valid and only the version decides the
    // outcome.
    store.SaveSetting(App, Section, "VersionMajor", c.Major);
    store.SaveSetting(App, Section, "VersionMinor", c.Minor);
    store.SaveSetting(App, Section, "VersionRevision", c.Revision);
    // A key in another section shows that a deletion removes only the state section.
    store.SaveSetting(App, "OtherSection", "Kept", "yes");

    ProgramRun run(store);
    run.Headless.Random.Queue = {0.25F};
    run.Restore();
    // Every case, deleted or not, must restore exactly the first-run snapshot.
    EXPECT_EQ(run.Get(), FirstRun(2500000.0));
    EXPECT_EQ(store.SectionDeletions(), c.Deleted ? 1 : 0);
    EXPECT_EQ(store.SectionValues(App, Section).empty(), c.Deleted);
    EXPECT_EQ(store.GetSetting(App, "OtherSection", "Kept", ""), "yes");
}

// The saved version is 8.3.9. Any other number, text or empty revision deletes the section. "-1"
// in all three keys is read as no version at all, which still gives a first run but deletes
// nothing.
const VersionCase VersionCases[] = {
    {"EarlierRevision", "8", "3", "8", true}, {"LaterMinor", "8", "4", "9", true},
    {"EarlierMajor", "7", "3", "9", true},    {"RevisionNotANumber", "8", "3", "nine", true},
    {"RevisionEmpty", "8", "3", "", true},    {"AllMarkedAbsent", "-1", "-1", "-1", false},
};

INSTANTIATE_TEST_SUITE_P(Versions, VersionGate, ::testing::ValuesIn(VersionCases),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.Name; });

// The version keys are compared as numbers: " 8 " and "9.0" match 8 and 9, and the minor key keeps
// its saved "3".
TEST(ClassStateMaintenance, TheSameVersionWrittenDifferentlyStillPasses)
{
    MemorySettingsStore store;
    ProgramRun earlier(store);
    earlier.Set(Worked);
    earlier.Save();
    store.SaveSetting(App, Section, "VersionMajor", " 8 ");
    store.SaveSetting(App, Section, "VersionRevision", "9.0");
    ProgramRun run(store);
    run.Restore();
    EXPECT_EQ(run.Get(), Worked);
}

// Expect edits a copy of the saved snapshot into the result Restore must give after Key holds
// Text.
struct DamagedValueCase
{
    const char* Name;
    const char* Key;
    std::string Text;
    std::function<void(Snapshot&)> Expect; // what changes from the saved snapshot
};

class DamagedValue : public ::testing::TestWithParam<DamagedValueCase>
{
};

// One value that does not read as a number takes its own default; every other value still comes
// back.
TEST_P(DamagedValue, FallsBackAloneToItsOwnDefault)
{
    const DamagedValueCase& c = GetParam();
    MemorySettingsStore store;
    ProgramRun earlier(store);
    earlier.Set(Worked);
    earlier.Save();
    // Only this one key is overwritten, so every other difference in the result would be a
    // fallback that spread.
    store.SaveSetting(App, Section, c.Key, c.Text);

    ProgramRun run(store);
    Snapshot expected = Worked;
    c.Expect(expected);
    run.Restore();
    EXPECT_EQ(run.Get(), expected);
}

// Window fields that fall back take this fresh placement's default rectangle, not zero.
const platform::headless::MemoryWindowPlacement FreshWindow;

// Integer coordinates fall back to 0 on a comma, a word, empty text or 3000000000 (beyond 32
// bits). The job number needs a point, not a comma. A width of 0 or a negative height falls back
// like an unreadable one, while a fractional left is kept. The two window-state cases expect no
// change because the saved state is already normal.
const DamagedValueCase DamagedValueCases[] = {
    {"FillLeftWithComma", "CentreFillWindowCoordLeft", "2400,5", [](Snapshot& s) { s.FillLeft = 0; }},
    {"FillTopWord", "CentreFillWindowCoordTop", "top", [](Snapshot& s) { s.FillTop = 0; }},
    {"KeyLeftEmpty", "ColorKeyWindowCoordLeft", "", [](Snapshot& s) { s.KeyLeft = 0; }},
    {"KeyTopBeyond32Bits", "ColorKeyWindowCoordTop", "3000000000", [](Snapshot& s) { s.KeyTop = 0; }},
    {"JobNumberWithComma", "PrinterJobNumber", "1234567,0", [](Snapshot& s) { s.JobNumber = 0.0; }},
    {"JobNumberWithPoint", "PrinterJobNumber", "1234567.0", [](Snapshot&) {}},
    {"CountWord", "FileMenuFilenameListCount", "two", [](Snapshot& s) { s.RecentFiles.clear(); }},
    {"WidthWithComma", "FormWidth", "9600,5", [](Snapshot& s) { s.Window.Width = FreshWindow.Normal.Width; }},
    {"WidthZero", "FormWidth", "0", [](Snapshot& s) { s.Window.Width = FreshWindow.Normal.Width; }},
    {"HeightNegative", "FormHeight", "-7215",
     [](Snapshot& s) { s.Window.Height = FreshWindow.Normal.Height; }},
    {"TopWord", "FormTop", "high", [](Snapshot& s) { s.Window.Top = FreshWindow.Normal.Top; }},
    {"LeftEmpty", "FormLeft", "", [](Snapshot& s) { s.Window.Left = FreshWindow.Normal.Left; }},
    {"LeftWithPoint", "FormLeft", "1215.5", [](Snapshot& s) { s.Window.Left = 1215.5; }},
    {"StateWord", "FormWindowState", "normal", [](Snapshot&) {}},
    {"StateUnknown", "FormWindowState", "7", [](Snapshot&) {}},
};

INSTANTIATE_TEST_SUITE_P(Values, DamagedValue, ::testing::ValuesIn(DamagedValueCases),
                         [](const ::testing::TestParamInfo<DamagedValueCase>& info) {
                             return info.param.Name;
                         });

TEST(ClassStateMaintenance, OnlyRealNamesBecomeRecentFiles)
{
    struct ListCase
    {
        std::string Count;
        std::vector<std::string> Stored; // values 1, 2, ...
        std::vector<std::string> Expected;
    };
    // A count of 3 with two names meets "BLANK" in the third place and yields two files. A count
    // of 0 or below yields none.
    const ListCase cases[] = {
        // A count beyond the list's four places reads the four places.
        {"9", {"/a", "/b", "/c", "/d", "/e"}, {"/a", "/b", "/c", "/d"}},
        // Places left out are not files, whatever the count says.
        {"4", {"/a", "BLANK", "", "/d"}, {"/a", "/d"}},
        {"3", {"/a", "/b"}, {"/a", "/b"}},
        {"-2", {"/a", "/b"}, {}},
        {"0", {"/a", "/b"}, {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE("count " + c.Count);
        MemorySettingsStore store;
        ProgramRun earlier(store);
        earlier.Set(Worked);
        earlier.Save();
        // Five places are written, one past the list's four, so the "/e" case shows the fifth is
        // never read. Places without a stored name get "BLANK".
        for (int i = 1; i <= 5; ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            store.SaveSetting(App, Section, "FileMenuFilenameList_" + std::to_string(i),
                              at < c.Stored.size() ? c.Stored[at] : "BLANK");
        }
        store.SaveSetting(App, Section, "FileMenuFilenameListCount", c.Count);
        ProgramRun run(store);
        run.Restore();
        EXPECT_EQ(run.Get().RecentFiles, c.Expected);
    }
}

// Saved and SavedState are what the earlier run wrote, and StateAtStart is the window's state when
// Restore runs. Screen is the area the window must fit, and Restored and RestoredState are the
// expected result.
struct WindowCase
{
    const char* Name;
    WindowRectangle Saved;
    int32_t SavedState;
    int32_t StateAtStart;
    WindowRectangle Screen;
    WindowRectangle Restored;
    int32_t RestoredState;
};

class MainWindowPlacement : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(MainWindowPlacement, ComesBackWhereTheUserCanReachIt)
{
    const WindowCase& c = GetParam();
    MemorySettingsStore store;
    ProgramRun earlier(store);
    Snapshot s = Worked;
    s.Window = c.Saved;
    s.WindowState = c.SavedState;
    earlier.Set(s);
    earlier.Save();

    ProgramRun run(store);
    // The headless window's state and screen must be set before Restore, which reads both to place
    // the window.
    run.Window.State = c.StateAtStart;
    run.Window.Screen = c.Screen;
    run.Restore();
    EXPECT_EQ(run.Window.Normal, c.Restored);
    EXPECT_EQ(run.Window.State, c.RestoredState);
}

// The screen is 1024 x 768 pixels (15360 x 11520 twips) unless a case says otherwise.
constexpr WindowRectangle Screen{0, 0, 15360, 11520};
// All sizes are in twips, at 15 per pixel, as the screen comment shows.
constexpr WindowRectangle Window{1200, 900, 9600, 7200};
constexpr int32_t Normal = platform::WindowStateNormal;
constexpr int32_t Minimised = platform::WindowStateMinimised;
constexpr int32_t Maximised = platform::WindowStateMaximised;

// Beyond the right and bottom edges: left 15360-9600=5760, top 11520-7200=4320. Above and left:
// clamped to 0, 0. A window larger than the screen becomes the screen. For a screen at left 15360,
// the window moves to 15360 and keeps top 900. With a taskbar, the bottom is 450+10620=11070, so
// top is 11070-7200=3870. An empty screen rectangle leaves the saved rectangle unclamped.
// Minimised comes back normal.
const WindowCase WindowCases[] = {
    {"OnScreen", Window, Normal, Normal, Screen, Window, Normal},
    {"MinimisedComesBackNormal", Window, Minimised, Normal, Screen, Window, Normal},
    {"MaximisedStaysMaximised", Window, Maximised, Normal, Screen, Window, Maximised},
    // A window maximised already keeps its size; only the state is applied.
    {"MaximisedAtStartKeepsItsSize",
     {0, 0, 3000, 3000},
     Normal,
     Maximised,
     Screen,
     platform::headless::MemoryWindowPlacement().Normal,
     Normal},
    {"PastTheRightAndBottomEdges",
     {12000, 9000, 9600, 7200},
     Normal,
     Normal,
     Screen,
     {5760, 4320, 9600, 7200},
     Normal},
    {"AboveAndLeftOfTheScreen",
     {-4000, -300, 9600, 7200},
     Normal,
     Normal,
     Screen,
     {0, 0, 9600, 7200},
     Normal},
    {"LargerThanTheScreen", {-10, 20, 30000, 20000}, Normal, Normal, Screen, Screen, Normal},
    {"ScreenSinceRemoved",
     {-15000, 900, 9600, 7200},
     Normal,
     Normal,
     {15360, 0, 15360, 11520},
     {15360, 900, 9600, 7200},
     Normal},
    {"ScreenWithATaskBar",
     {1200, 9000, 9600, 7200},
     Normal,
     Normal,
     {0, 450, 15360, 10620},
     {1200, 3870, 9600, 7200},
     Normal},
    {"ScreenUnknown", {-4000, -300, 9600, 7200}, Normal, Normal, {}, {-4000, -300, 9600, 7200}, Normal},
};

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowPlacement, ::testing::ValuesIn(WindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.Name; });

} // namespace
