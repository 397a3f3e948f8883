/*
 * Keeps settings in one ordered map keyed by (application, section, key) triples, so reads, writes
 * and section deletes all work on that map. GetSetting goes through Find and falls back to the
 * caller's default. SectionValues and DeleteSection walk every entry and match the first two parts
 * of the key. DeleteSection counts each call, whether or not the section held anything, so a test
 * can check how often it was asked.
 */
#include "platform/headless/MemorySettingsStore.h"

#include <iterator>

namespace platform::headless {

std::string MemorySettingsStore::GetSetting(const std::string& AppName, const std::string& Section,
                                            const std::string& Key, const std::string& Default) const
{
    return Find(AppName, Section, Key).value_or(Default);
}

void MemorySettingsStore::SaveSetting(const std::string& AppName, const std::string& Section,
                                      const std::string& Key, const std::string& Value)
{
    // Overwrites any earlier value for the same triple, so a key is never held twice.
    Values[Place{AppName, Section, Key}] = Value;
}

bool MemorySettingsStore::DeleteSection(const std::string& AppName, const std::string& Section)
{
    ++Deletions;
    // erase returns the following entry, so the loop steps on by itself only when it keeps an
    // entry.
    for (auto it = Values.begin(); it != Values.end();) {
        if (std::get<0>(it->first) == AppName && std::get<1>(it->first) == Section) {
            it = Values.erase(it);
        } else {
            ++it;
        }
    }
    // Always true: a section that holds nothing counts as removed.
    return true;
}

std::optional<std::string> MemorySettingsStore::Find(const std::string& AppName, const std::string& Section,
                                                     const std::string& Key) const
{
    const auto found = Values.find(Place{AppName, Section, Key});
    if (found == Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::map<std::string, std::string> MemorySettingsStore::SectionValues(const std::string& AppName,
                                                                      const std::string& Section) const
{
    std::map<std::string, std::string> section;
    for (const auto& [place, value] : Values) {
        if (std::get<0>(place) == AppName && std::get<1>(place) == Section) {
            section.emplace(std::get<2>(place), value);
        }
    }
    return section;
}

} // namespace platform::headless
