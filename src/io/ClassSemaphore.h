#pragma once

#include "io/SiblingSession.h"

#include <string>
#include <string_view>

namespace platform {
class Clock;
class Files;
} // namespace platform

// The marker files the sibling landscape program watches in the program folder: one when this
// program has started, one after every save of the design, one when it is left. Each holds one line
// with the moment it was posted and replaces the one before. Callers post them only while the
// sibling program is in charge; a marker that cannot be written is skipped without a word, as the
// user can do nothing about it and the design itself is safe.
class ClassSemaphore final : public SiblingDataChangeNotice
{
public:
    static constexpr std::string_view StartFileName = "AppStart.spr";
    static constexpr std::string_view DataChangeFileName = "AppChnge.spr";
    static constexpr std::string_view ExitFileName = "AppExit.spr";

    ClassSemaphore(const platform::Files& files, platform::Clock& clock);

    void ApplicationStart();
    void ApplicationDataChange() override;
    void ApplicationExit();

private:
    void WriteSemaphoreFile(std::string_view name);

    const platform::Files& TheFiles;
    platform::Clock& TheClock;
};
