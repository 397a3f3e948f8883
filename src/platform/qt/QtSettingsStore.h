#pragma once

#include "platform/SettingsStore.h"

#include <QString>

namespace platform::qt {

// Settings in the user's INI file for the organisation and the application name asked for: each
// section is an INI group, each value a string under its own name.
class QtSettingsStore final : public SettingsStore
{
public:
    explicit QtSettingsStore(QString organisation = QStringLiteral("Quarnel"));

    std::string GetSetting(const std::string& AppName, const std::string& Section, const std::string& Key,
                           const std::string& Default) const override;
    void SaveSetting(const std::string& AppName, const std::string& Section, const std::string& Key,
                     const std::string& Value) override;
    bool DeleteSection(const std::string& AppName, const std::string& Section) override;

    // The file that holds the application's settings.
    QString FileName(const std::string& AppName) const;

private:
    QString Organisation;
};

} // namespace platform::qt
