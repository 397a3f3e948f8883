#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ClassFileHandler;
class ClassTheSolution;

namespace platform {
class Files;
class RandomSource;
class SettingsStore;
class WindowPlacement;
} // namespace platform

// Keeps the program's settings between runs: the main window's place and state, the fill window's
// and the colour key's positions, the printer and the running print job number, and the recent
// files. Made for one call: RestoreState once at start-up, SaveState once on the way out.
//
// Every number is stored as plain decimal text with "." as the separator, whatever the locale.
// A stored value that does not read back as a number falls back to its own default and the others
// are still read, so one damaged value never costs the user the rest of the settings.
class ClassStateMaintenance
{
public:
    static constexpr std::string_view ApplicationName = "QuarnelKVXV8";
    static constexpr std::string_view SectionName = "StateFlags";

    // The file name of the program as started, kept for the sibling program beside the folder.
#ifdef _WIN32
    static constexpr std::string_view ProgramFileName = "tessaly.exe";
#else
    static constexpr std::string_view ProgramFileName = "tessaly";
#endif

    ClassStateMaintenance(platform::SettingsStore& store, platform::WindowPlacement& mainWindow,
                          const platform::Files& files, platform::RandomSource& random,
                          ClassTheSolution& theSolution, ClassFileHandler& fileHandler,
                          double& printerJobNumber, std::string& printerDeviceName);
    ClassStateMaintenance(const ClassStateMaintenance&) = delete;
    ClassStateMaintenance& operator=(const ClassStateMaintenance&) = delete;

    void SaveState();
    void RestoreState();

private:
    bool DeleteSavedState();
    void SetFirstRunDefaults();
    void RestoreRecentFiles();
    void RestoreMainWindow();

    std::string Read(std::string_view key, std::string_view defaultValue) const;
    void Write(std::string_view key, const std::string& value);

    platform::SettingsStore& Store;
    platform::WindowPlacement& MainWindow;
    const platform::Files& TheFiles;
    platform::RandomSource& Random;
    ClassTheSolution& TheSolution;
    ClassFileHandler& FileHandler;
    double& PrinterJobNumber;
    std::string& PrinterDeviceName;
};
