/*
 * Checks that the settings store keeps text values by application and section in an INI file,
 * returns them unchanged to a fresh store, gives the default for anything missing, and deletes
 * whole sections. The fixture turns on QStandardPaths test mode and points QSettings' user-scope
 * INI path at a temporary folder before each test body creates its stores, so nothing is written
 * to the user's real settings.
 */
#include "platform/qt/QtSettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using platform::qt::QtSettingsStore;

namespace {

const std::string App = "QuarnelKVXV8";
const std::string Section = "StateFlags";

// Every test keeps its settings in its own folder, never in the user's own.
class QtSettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(Folder.isValid());
        // This must run before any store is created, since each store is built in the test body
        // after SetUp.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path());
    }

    QTemporaryDir Folder;
};

TEST_F(QtSettingsStoreTest, KeepsTheFileInTheUsersFolderForTheOrganisationAndApplication)
{
    QtSettingsStore store;
    store.SaveSetting(App, Section, "VersionMajor", "8");
    const QFileInfo file(store.FileName(App));
    EXPECT_TRUE(file.exists());
    // The file sits in an organisation folder, Quarnel, named after the application:
    // Quarnel/QuarnelKVXV8.ini.
    EXPECT_EQ(file.absoluteFilePath(), Folder.filePath(QStringLiteral("Quarnel/QuarnelKVXV8.ini")));
}

TEST_F(QtSettingsStoreTest, TextComesBackExactlyAsWritten)
{
    // The values cover text an INI file could alter: numbers, an empty value, commas, blanks
    // either side, backslashes, an @Variant prefix, = ; and #, quotes, and non-ASCII UTF-8 bytes.
    const std::string values[] = {
        "8",
        "15360.5",
        "",
        "BLANK",
        "/home/ann/Plots, old/Smith.kvx",
        "  blanks either side  ",
        "C:\\Plots\\Smith.kvx",
        "@Variant(not really)",
        "key = value; # not a comment",
        "\"quoted\"",
        "Z\xC3\xBCrich",
    };
    {
        // The writer lives in its own block and is destroyed before the reader is created, so the
        // reader starts from the file.
        QtSettingsStore writer;
        int i = 0;
        for (const std::string& value : values) {
            writer.SaveSetting(App, Section, "Value" + std::to_string(++i), value);
        }
    }
    // A fresh store, as on the next run.
    const QtSettingsStore reader;
    int i = 0;
    for (const std::string& value : values) {
        EXPECT_EQ(reader.GetSetting(App, Section, "Value" + std::to_string(++i), "missing"), value);
    }
}

TEST_F(QtSettingsStoreTest, MissingValuesGiveTheDefault)
{
    QtSettingsStore store;
    EXPECT_EQ(store.GetSetting(App, Section, "VersionMajor", "-1"), "-1");
    store.SaveSetting(App, "OtherSection", "VersionMajor", "8");
    // A value in another section, or under another application, must not answer for this one.
    EXPECT_EQ(store.GetSetting(App, Section, "VersionMajor", "-1"), "-1");
    EXPECT_EQ(store.GetSetting("OtherApplication", "OtherSection", "VersionMajor", "-1"), "-1");
}

TEST_F(QtSettingsStoreTest, DeletingASectionTakesAllOfItAndNothingElse)
{
    QtSettingsStore store;
    store.SaveSetting(App, Section, "VersionMajor", "8");
    store.SaveSetting(App, Section, "FileMenuFilenameList_1", "/srv/a.kvx");
    store.SaveSetting(App, "Kept", "Value", "stays");

    EXPECT_TRUE(store.DeleteSection(App, Section));
    EXPECT_TRUE(store.DeleteSection(App, Section)); // already gone is not a failure

    const QtSettingsStore nextRun;
    EXPECT_EQ(nextRun.GetSetting(App, Section, "VersionMajor", "-1"), "-1");
    EXPECT_EQ(nextRun.GetSetting(App, Section, "FileMenuFilenameList_1", ""), "");
    EXPECT_EQ(nextRun.GetSetting(App, "Kept", "Value", ""), "stays");
}

TEST_F(QtSettingsStoreTest, SlashesInNamesDoNotMakeNestedGroups)
{
    QtSettingsStore store;
    // QSettings treats a slash in a key as a group separator; here the value must still come back,
    // and go with its section when deleted.
    store.SaveSetting(App, "A/B", "C/D", "flat");
    EXPECT_EQ(store.GetSetting(App, "A/B", "C/D", ""), "flat");
    EXPECT_TRUE(store.DeleteSection(App, "A/B"));
    EXPECT_EQ(store.GetSetting(App, "A/B", "C/D", "gone"), "gone");
}

} // namespace
