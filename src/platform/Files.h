#pragma once

#include <string>

namespace platform {

// Where the program's own files live (Images, help, AVIs, the design folder, semaphores).
class Files
{
public:
    virtual ~Files() = default;
    // The program folder without a trailing separator.
    virtual std::string ProgramFolder() const = 0;
    // The user's home folder without a trailing separator: where the export report for the
    // sibling program goes.
    virtual std::string HomeFolder() const = 0;
    // The user's documents folder (the platform's documents location, else the home folder)
    // without a trailing separator: the user's designs live in a folder of their own under it.
    virtual std::string DocumentsFolder() const = 0;
};

// Joins a folder and a relative name with one '/'.
std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace platform
