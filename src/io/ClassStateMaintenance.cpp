/*
 * Keeps the program's settings between runs in one section of the settings store. SaveState writes
 * the version, two child windows' positions, the printer job number and device, the main window's
 * normal rectangle and state, and every recent-file place. RestoreState reads these back only when
 * the saved version matches the running one; otherwise it removes another version's settings and
 * falls back to first-run defaults. The job number and device name are references shared with the
 * rest of the program, so restoring them changes what printing uses. Recent files are restored
 * before the main window.
 */
#include "io/ClassStateMaintenance.h"

#include "common/NumberText.h"
#include "common/ProgramIdentity.h"
#include "io/ClassFileHandler.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassRandom.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Written into recent-file places that hold no file and skipped on restore.
constexpr std::string_view NoFileInPlace = "BLANK";
constexpr std::string_view RecentFileKeyStem = "FileMenuFilenameList_";

// Plain decimal text, never an exponent, with "." whatever the locale.
template <typename Number> std::string PlainText(Number value)
{
    // Infinity, NaN and a conversion that does not fit all give "0", and so does minus zero. Fixed
    // format writes 1e20 as "100000000000000000000" and 0.5 as "0.5", with no locale involved.
    if (!std::isfinite(value)) {
        return "0";
    }
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        return "0";
    }
    std::string text(buffer, result.ptr);
    return text == "-0" ? "0" : text;
}

std::string WholeText(int32_t value)
{
    return std::to_string(value);
}

// Pulls one side of the rectangle inside the screen's span: too long is cut to
// the span, and what sticks out past either end is moved back in.
void HoldToSpan(double& start, double& length, double spanStart, double spanLength)
{
    // Length is cut first so the clamp's upper bound is never below its lower one. On a span from
    // 0 of 1000, a length of 1200 at 50 becomes 1000 at 0, and a length of 400 at 800 moves back
    // to 600.
    length = std::min(length, spanLength);
    start = std::clamp(start, spanStart, spanStart + spanLength - length);
}

} // namespace

ClassStateMaintenance::ClassStateMaintenance(platform::SettingsStore& store,
                                             platform::WindowPlacement& mainWindow,
                                             const platform::Files& files, platform::RandomSource& random,
                                             ClassTheSolution& theSolution, ClassFileHandler& fileHandler,
                                             double& printerJobNumber, std::string& printerDeviceName)
    : Store(store), MainWindow(mainWindow), TheFiles(files), Random(random), TheSolution(theSolution),
      FileHandler(fileHandler), PrinterJobNumber(printerJobNumber), PrinterDeviceName(printerDeviceName)
{
}

// Every key lives under the same application and section names; defaultValue is passed to the
// store for a key it does not hold.
std::string ClassStateMaintenance::Read(std::string_view key, std::string_view defaultValue) const
{
    return Store.GetSetting(std::string(ApplicationName), std::string(SectionName), std::string(key),
                            std::string(defaultValue));
}

void ClassStateMaintenance::Write(std::string_view key, const std::string& value)
{
    Store.SaveSetting(std::string(ApplicationName), std::string(SectionName), std::string(key), value);
}

// The version is written so RestoreState can tell whether these settings are its own. Every
// recent-file place from 1 to the list's maximum is written, an empty one as the BLANK marker, so
// places from an earlier save are overwritten; the count holds only the real entries.
void ClassStateMaintenance::SaveState()
{
    Write("KVXAppRoot", platform::JoinPath(TheFiles.ProgramFolder(), ""));
    Write("KVXAppExeFilename", std::string(ProgramFileName));
    Write("VersionMajor", WholeText(common::ProgramMajorVersion));
    Write("VersionMinor", WholeText(common::ProgramMinorVersion));
    Write("VersionRevision", WholeText(common::ProgramRevision));
    Write("CentreFillWindowCoordLeft", WholeText(TheSolution.GetCentreFillWindowCoordleft()));
    Write("CentreFillWindowCoordTop", WholeText(TheSolution.GetCentreFillWindowCoordTop()));
    Write("ColorKeyWindowCoordLeft", WholeText(TheSolution.GetColorKeyWindowCoordleft()));
    Write("ColorKeyWindowCoordTop", WholeText(TheSolution.GetColorKeyWindowCoordTop()));
    Write("PrinterJobNumber", PlainText(PrinterJobNumber));
    Write("PrinterDeviceName", PrinterDeviceName);

    // The normal rectangle, whatever the state: a window closed while minimised
    // or maximised still comes back at a size the user can work with.
    const platform::WindowRectangle normal = MainWindow.GetNormalRectangle();
    // Sizes go out as plain decimals through float, which RestoreMainWindow reads back with
    // ParseSingle.
    Write("FormWidth", PlainText(static_cast<float>(normal.Width)));
    Write("FormHeight", PlainText(static_cast<float>(normal.Height)));
    Write("FormTop", PlainText(static_cast<float>(normal.Top)));
    Write("FormLeft", PlainText(static_cast<float>(normal.Left)));
    Write("FormWindowState", WholeText(MainWindow.GetWindowState()));

    // The list is rewound first, and GetNextFileInList is asked once per place even after it runs
    // out.
    FileHandler.GotoFirstFileInList();
    int32_t count = 0;
    const int32_t places = FileHandler.GetMaxPossibleFileListEntries();
    for (int32_t i = 1; i <= places; ++i) {
        std::string fullPathAndFilename;
        std::string displayFilename;
        const std::string key = std::string(RecentFileKeyStem) + WholeText(i);
        if (FileHandler.GetNextFileInList(fullPathAndFilename, displayFilename)) {
            Write(key, fullPathAndFilename);
            ++count;
        } else {
            Write(key, std::string(NoFileInPlace));
        }
    }
    Write("FileMenuFilenameListCount", WholeText(count));
}

// An unparsable version part is empty and never equals the running one. When all three are absent
// each reads its "-1" default, which counts as a fresh start with nothing to delete; any other
// mismatch deletes the section. Both cases take first-run defaults and return, leaving recent
// files and window placement as they are.
void ClassStateMaintenance::RestoreState()
{
    const std::string major = Read("VersionMajor", "-1");
    const std::string minor = Read("VersionMinor", "-1");
    const std::string revision = Read("VersionRevision", "-1");
    const auto majorNumber = common::ParseInt32(major);
    const auto minorNumber = common::ParseInt32(minor);
    const auto revisionNumber = common::ParseInt16(revision);
    const bool sameVersion = majorNumber == common::ProgramMajorVersion &&
                             minorNumber == common::ProgramMinorVersion &&
                             revisionNumber == common::ProgramRevision;
    if (!sameVersion) {
        // Anything but three absent values is another version's settings, damaged
        // ones included.
        const bool nothingSaved = majorNumber == -1 && minorNumber == -1 && revisionNumber == -1;
        if (!nothingSaved) {
            DeleteSavedState();
        }
        SetFirstRunDefaults();
        return;
    }

    // A missing or unparsable coordinate becomes 0; the write calls take top before left.
    const auto coordinate = [this](std::string_view key) {
        return static_cast<double>(common::ParseInt32(Read(key, "0")).value_or(0));
    };
    const double fillLeft = coordinate("CentreFillWindowCoordLeft");
    const double fillTop = coordinate("CentreFillWindowCoordTop");
    TheSolution.WriteCentreFillWindowCoords(fillTop, fillLeft);
    const double keyLeft = coordinate("ColorKeyWindowCoordLeft");
    const double keyTop = coordinate("ColorKeyWindowCoordTop");
    TheSolution.WriteColorKeyWindowCoords(keyTop, keyLeft);

    // An unparsable job number becomes 0 rather than getting a fresh random seed.
    PrinterJobNumber = common::ParseNumber(Read("PrinterJobNumber", "0")).value_or(0.0);
    PrinterDeviceName = Read("PrinterDeviceName", "");

    RestoreRecentFiles();
    RestoreMainWindow();
}

bool ClassStateMaintenance::DeleteSavedState()
{
    return Store.DeleteSection(std::string(ApplicationName), std::string(SectionName));
}

// Sets a random starting job number, no chosen printer and a maximised main window.
void ClassStateMaintenance::SetFirstRunDefaults()
{
    PrinterJobNumber = ClassRandom(Random).SeedPrinterJobNumber();
    PrinterDeviceName.clear();
    MainWindow.SetWindowState(platform::WindowStateMaximised);
}

// A zero, negative or unreadable count keeps the current list; otherwise the list is cleared and
// refilled. A count of 12 with nine places reads places 9 down to 1. With places 3, 2 and 1 where
// 2 is BLANK, the files from 3 and then 1 are added.
void ClassStateMaintenance::RestoreRecentFiles()
{
    const int32_t count = common::ParseInt16(Read("FileMenuFilenameListCount", "0")).value_or(0);
    // A count beyond the list's places, or names left out as "BLANK", can only
    // come from a damaged store; such places must not turn into recent files.
    const int32_t places = std::min<int32_t>(count, FileHandler.GetMaxPossibleFileListEntries());
    if (places <= 0) {
        return;
    }
    FileHandler.NewFileList();
    // Oldest first, so that the value numbered 1 ends as the newest.
    for (int32_t i = places; i >= 1; --i) {
        const std::string name = Read(std::string(RecentFileKeyStem) + WholeText(i), "");
        if (!name.empty() && name != NoFileInPlace) {
            FileHandler.AddNextFileToList(name);
        }
    }
}

// A saved side replaces the current one only when it parses, and width and height must also be
// above zero; top and left may be zero or negative. The screen clamp runs only when the platform
// reports a screen of positive size. Saved normal and minimised states give a normal window and
// maximised a maximised one; any other value, or none, leaves the state as it is.
void ClassStateMaintenance::RestoreMainWindow()
{
    // A maximised window keeps its size; its normal rectangle is left for the
    // window system.
    if (MainWindow.GetWindowState() != platform::WindowStateMaximised) {
        platform::WindowRectangle rectangle = MainWindow.GetNormalRectangle();
        const auto side = [this](std::string_view key, double present, bool mustBePositive) {
            const auto value = common::ParseSingle(Read(key, ""));
            if (!value || (mustBePositive && *value <= 0.0F)) {
                return present;
            }
            return static_cast<double>(*value);
        };
        rectangle.Width = side("FormWidth", rectangle.Width, true);
        rectangle.Height = side("FormHeight", rectangle.Height, true);
        rectangle.Top = side("FormTop", rectangle.Top, false);
        rectangle.Left = side("FormLeft", rectangle.Left, false);
        // Settings from a larger screen, or a screen since removed, must not leave
        // the window out of reach.
        const platform::WindowRectangle screen = MainWindow.GetAvailableScreen();
        if (screen.Width > 0.0 && screen.Height > 0.0) {
            HoldToSpan(rectangle.Left, rectangle.Width, screen.Left, screen.Width);
            HoldToSpan(rectangle.Top, rectangle.Height, screen.Top, screen.Height);
        }
        MainWindow.SetNormalRectangle(rectangle);
    }

    // A window put away minimised comes back where the user can see it.
    const auto state = common::ParseInt16(Read("FormWindowState", ""));
    if (!state) {
        return;
    }
    if (*state == platform::WindowStateNormal || *state == platform::WindowStateMinimised) {
        MainWindow.SetWindowState(platform::WindowStateNormal);
    } else if (*state == platform::WindowStateMaximised) {
        MainWindow.SetWindowState(platform::WindowStateMaximised);
    }
}
