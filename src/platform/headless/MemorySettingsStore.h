#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace platform::headless {

// Settings held in memory for the life of the object, so a test starts from a known store and
// can look at exactly what was written.
class MemorySettingsStore final : public SettingsStore
{
public:
    std::string GetSetting(const std::string& AppName, const std::string& Section, const std::string& Key,
                           const std::string& Default) const override;
    void SaveSetting(const std::string& AppName, const std::string& Section, const std::string& Key,
                     const std::string& Value) override;
    bool DeleteSection(const std::string& AppName, const std::string& Section) override;

    // The stored text, or nothing when the value is not there.
    std::optional<std::string> Find(const std::string& AppName, const std::string& Section,
                                    const std::string& Key) const;
    // Every value of one section, by name.
    std::map<std::string, std::string> SectionValues(const std::string& AppName,
                                                     const std::string& Section) const;
    int SectionDeletions() const { return Deletions; }

private:
    using Place = std::tuple<std::string, std::string, std::string>;

    std::map<Place, std::string> Values;
    int Deletions = 0;
};

} // namespace platform::headless
