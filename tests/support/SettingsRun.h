#pragma once

#include "io/ClassStateMaintenance.h"
#include "platform/WindowPlacement.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/MemoryWindowPlacement.h"
#include "ui/Globals.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace support {

// Everything the saved settings reach, as one run of the program holds it.
struct SettingsSnapshot
{
    int32_t FillTop = 0;
    int32_t FillLeft = 0;
    int32_t KeyTop = 0;
    int32_t KeyLeft = 0;
    double JobNumber = 0.0;
    std::string DeviceName;
    std::vector<std::string> RecentFiles; // newest first
    platform::WindowRectangle Window;
    int32_t WindowState = platform::WindowStateNormal;

    bool operator==(const SettingsSnapshot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SettingsSnapshot& s);

// One run of the program over a settings store that outlives it, as the user's settings do.
class SettingsRun
{
public:
    explicit SettingsRun(platform::headless::MemorySettingsStore& store) : Store(store) {}

    ClassStateMaintenance Maintenance();
    void Save() { Maintenance().SaveState(); }
    void Restore() { Maintenance().RestoreState(); }
    void Set(const SettingsSnapshot& s);
    SettingsSnapshot Get();

    platform::headless::MemorySettingsStore& Store;
    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    platform::headless::MemoryWindowPlacement Window;
};

} // namespace support
