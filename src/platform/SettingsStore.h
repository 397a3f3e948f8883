#pragma once

#include <string>

namespace platform {

// The per-user settings kept between runs: named text values, grouped by the program's application
// name and a section. A section can be deleted as a whole.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or Default when the value is not there.
    virtual std::string GetSetting(const std::string& AppName, const std::string& Section,
                                   const std::string& Key, const std::string& Default) const = 0;
    virtual void SaveSetting(const std::string& AppName, const std::string& Section, const std::string& Key,
                             const std::string& Value) = 0;
    // Removes every value of the section. False when the store could not do it; a section that is
    // not there is removed already.
    virtual bool DeleteSection(const std::string& AppName, const std::string& Section) = 0;
};

} // namespace platform
