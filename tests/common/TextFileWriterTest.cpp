// Writing the program's text files: the exact lines, and a file that is either replaced whole or
// left exactly as it was.

#include "common/TextFileWriter.h"
#include "common/DateText.h"

#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <limits>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using common::TextFileWriter;
using support::ScratchFolder;

TEST(TextFileWriter, WritesOneValuePerLineEndingInCrLf)
{
    TextFileWriter file;
    file.WriteInteger(200);
    file.WriteInteger(-1);
    file.WriteText("Problem Object Data");
    file.WriteText("");
    file.WriteSingle(0.5F);
    file.WriteSingle(12345678.0F);
    file.WriteText("Circle 1 static data");
    // Integers take a leading space when not negative and a trailing space, so 200 becomes " 200 "
    // and -1 becomes "-1 "; singles drop the leading zero (" .5 ") and switch to seven-digit
    // exponent form for large values (12345678 becomes " 1.234568E+07 "); text lines, even empty
    // ones, get only the CR LF.
    EXPECT_EQ(file.Contents(), " 200 \r\n"
                               "-1 \r\n"
                               "Problem Object Data\r\n"
                               "\r\n"
                               " .5 \r\n"
                               " 1.234568E+07 \r\n"
                               "Circle 1 static data\r\n");
}

// Whatever the user's locale, a point: Qt sets the process locale from the environment, and a
// German one must not turn " .5 " into " ,5 ".
TEST(TextFileWriter, WritesAPointWhateverTheLocale)
{
    // Copied into a std::string because the pointer setlocale returns can be overwritten by the
    // next setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // The German locale is tried first, then the French one; when neither is installed, switched
    // stays false and the test still runs, in the C locale.
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                          std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    TextFileWriter file;
    file.WriteSingle(1.5F);
    file.WriteSingle(1.5e10F);
    // The whole locale is restored from the saved copy so that later tests run in the locale the
    // process started with.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(file.Contents(), " 1.5 \r\n 1.5E+10 \r\n");
    if (!switched) {
        GTEST_LOG_(INFO) << "no comma locale installed; checked in the C locale only";
    }
}

TEST(TextFileWriter, SavesTheExactBytesAndReplacesAnOldFile)
{
    ScratchFolder folder;
    // The old file is longer than the new text, so any tail left over from the old bytes would
    // break the exact comparison below.
    ScratchFolder::WriteBytes(folder / "design.kvx", "an older and much longer file\r\n...\r\n");
    TextFileWriter file;
    file.WriteText("new");
    ASSERT_TRUE(file.SaveTo(folder / "design.kvx"));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / "design.kvx"), "new\r\n");
    // Only the one name is listed, so no temporary file is left beside the saved one.
    EXPECT_EQ(folder.Listing(), "design.kvx");
}

TEST(TextFileWriter, AReplacedFileKeepsItsPermissions)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder / "shared.kvx", "old\r\n");
    // Mode 0640 has to survive the replacement, not be reset to whatever a newly created file
    // would get.
    std::filesystem::permissions(folder / "shared.kvx", std::filesystem::perms(0640));
    TextFileWriter file;
    file.WriteText("new");
    ASSERT_TRUE(file.SaveTo(folder / "shared.kvx"));
    EXPECT_EQ(std::filesystem::status(folder / "shared.kvx").permissions(), std::filesystem::perms(0640));
}

TEST(TextFileWriter, AReadOnlyFileIsNotReplaced)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder / "kept.kvx", "old\r\n");
    std::filesystem::permissions(folder / "kept.kvx", std::filesystem::perms(0444));
    TextFileWriter file;
    file.WriteText("new");
    // The save reports failure on a read-only file, and both its bytes and the folder listing stay
    // as they were.
    EXPECT_FALSE(file.SaveTo(folder / "kept.kvx"));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / "kept.kvx"), "old\r\n");
    EXPECT_EQ(folder.Listing(), "kept.kvx");
}

TEST(TextFileWriter, ALongNameStillSaves)
{
    ScratchFolder folder;
    const std::string name = std::string(245, 'p') + ".kvx"; // 249 bytes, within the limit of 255
    TextFileWriter file;
    file.WriteText("new");
    ASSERT_TRUE(file.SaveTo(folder / name));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / name), "new\r\n");
    EXPECT_EQ(folder.Listing(), name);
}

TEST(TextFileWriter, SavingThroughALinkReplacesTheFileItNamesAndKeepsTheLink)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "real");
    ScratchFolder::WriteBytes(folder / "real" / "plan.kvx", "old\r\n");
    // The link is created after the real file, so it names a file that exists; the save must write
    // through it rather than put a plain file in the link's place.
    std::filesystem::create_symlink(folder / "real" / "plan.kvx", folder / "link.kvx");
    TextFileWriter file;
    file.WriteText("new");
    ASSERT_TRUE(file.SaveTo(folder / "link.kvx"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.kvx"));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / "real" / "plan.kvx"), "new\r\n");
}

// The ways a save can fail, each leaving what was there (if anything) as it was and no temporary
// file behind.
TEST(TextFileWriter, AFailedSaveLeavesNoTrace)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "a folder.kvx");
    TextFileWriter file;
    file.WriteText("new");
    // Three failures: a parent folder that does not exist, a path that is a directory, and an
    // empty path.
    EXPECT_FALSE(file.SaveTo(folder / "no such folder" / "x.kvx"));
    EXPECT_FALSE(file.SaveTo(folder / "a folder.kvx"));
    EXPECT_FALSE(file.SaveTo(""));
    EXPECT_EQ(folder.Listing(), "a folder.kvx");
    // The directory standing at the target path must come out of the failed save with nothing
    // created inside it.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder.kvx"));
}

TEST(TextFileWriter, AValueWithoutTextStopsTheWholeFile)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder / "design.kvx", "old\r\n");
    TextFileWriter file;
    file.WriteText("before");
    // A NaN has no text form here, so the save fails as a whole, and neither "before" nor "after"
    // reaches the old file.
    file.WriteSingle(std::numeric_limits<float>::quiet_NaN());
    file.WriteText("after");
    EXPECT_FALSE(file.SaveTo(folder / "design.kvx"));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / "design.kvx"), "old\r\n");
    EXPECT_EQ(folder.Listing(), "design.kvx");
}

// A disk that fills up half way: the file size limit makes the writes fail part way through, as
// they would on a full disk, even for a user whom permissions do not stop.
TEST(TextFileWriter, ADiskThatFillsUpHalfWayLeavesTheOldFileWhole)
{
    ScratchFolder folder;
    const std::string old = "the last good design\r\n";
    ScratchFolder::WriteBytes(folder / "design.kvx", old);
    TextFileWriter file;
    // The lines come to 78890 bytes (10 of 5 bytes, 90 of 6, 900 of 7 and 9000 of 8), far past the
    // 4096-byte limit set below.
    for (int i = 0; i < 10000; ++i) {
        file.WriteInteger(i);
    }

    struct rlimit saved
    {
    };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the size limit; while it is ignored,
    // the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard limit is left as it was, so setting the saved soft
    // limit back is allowed.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are put back straight after the save, before any expectation runs,
    // so the small limit applies to nothing but the save.
    const bool savedOk = file.SaveTo(folder / "design.kvx");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(savedOk);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / "design.kvx"), old);
    EXPECT_EQ(folder.Listing(), "design.kvx");
}

TEST(ReplaceFileContents, CreatesANewFile)
{
    ScratchFolder folder;
    // No file exists at this path beforehand, so the free function has to create it.
    ASSERT_TRUE(common::ReplaceFileContents(folder / "AppStart.spr", "one line\r\n"));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder / "AppStart.spr"), "one line\r\n");
}

struct DateCase
{
    common::LocalDateTime Moment;
    const char* Date;
    const char* Time;
};

TEST(DateText, FixedFormsWithoutCommas)
{
    // The cases cover the last second of a year, a leap day, and zero padding of single-digit
    // months, hours and seconds.
    for (const DateCase& c : {DateCase{{2005, 6, 1, 12, 0, 0}, "2005-06-01", "12:00:00"},
                              DateCase{{1999, 12, 31, 23, 59, 59}, "1999-12-31", "23:59:59"},
                              DateCase{{2024, 2, 29, 0, 0, 7}, "2024-02-29", "00:00:07"}}) {
        EXPECT_EQ(common::DateText(c.Moment), c.Date);
        EXPECT_EQ(common::TimeText(c.Moment), c.Time);
        // The general form is the date, one space, then the time.
        EXPECT_EQ(common::GeneralDateText(c.Moment), std::string(c.Date) + " " + c.Time);
    }
}

} // namespace
