/*
 * Joins a folder and a name into one path.
 */
#include "platform/Files.h"

namespace platform {

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // An empty folder gives the bare name, never a rooted "/name".
    if (folder.empty()) {
        return name;
    }
    if (folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

} // namespace platform
