#pragma once

#include "platform/Files.h"

namespace platform::qt {

// The program folder is the executable's folder, unless TESSALY_PROGRAM_FOLDER names another
// (tests, read-only installs).
class QtFiles final : public Files
{
public:
    std::string ProgramFolder() const override;
    std::string HomeFolder() const override;
    std::string DocumentsFolder() const override;
};

} // namespace platform::qt
