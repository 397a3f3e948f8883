#include "io/ClassCommandLine.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

bool IsSwitch(const std::string& argument, const std::string& name)
{
    const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return argument.size() == name.size() &&
           std::equal(argument.begin(), argument.end(), name.begin(),
                      [&upper](char a, char b) { return upper(a) == upper(b); });
}

std::optional<std::size_t> FindSwitch(const std::vector<std::string>& arguments, const std::string& name)
{
    const auto found = std::find_if(arguments.begin(), arguments.end(), [&name](const std::string& argument) {
        return IsSwitch(argument, name);
    });
    if (found == arguments.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - arguments.begin());
}

// Everything after the switch is the path, as the sibling wrote it: a path with blanks in it may
// arrive split over several arguments, so they are joined again with one blank each.
std::string PathAfter(const std::vector<std::string>& arguments, std::size_t switchIndex)
{
    std::string path;
    for (std::size_t i = switchIndex + 1; i < arguments.size(); ++i) {
        if (i > switchIndex + 1) {
            path += ' ';
        }
        path += arguments[i];
    }
    return path;
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

ClassCommandLine::ClassCommandLine(const std::vector<std::string>& arguments)
{
    Parse(arguments);
}

ClassCommandLine::ClassCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr) {
            arguments.emplace_back(argv[i]);
        }
    }
    Parse(arguments);
}

void ClassCommandLine::Parse(const std::vector<std::string>& arguments)
{
    if (!FindSwitch(arguments, "/ACTIVATE")) {
        return;
    }
    int32_t operation = SiblingOperationNone;
    std::string path;
    if (const auto at = FindSwitch(arguments, "/NEW")) {
        operation = SiblingOperationNew;
        path = PathAfter(arguments, *at);
    }
    // Checked second, so that an edit request wins over a new-design request.
    if (const auto at = FindSwitch(arguments, "/EDIT")) {
        operation = SiblingOperationEdit;
        path = PathAfter(arguments, *at);
    }
    // A request without a path cannot be carried out; the rest of the program must then see no
    // operation at all, not a new or edit request that is somehow not active.
    if (operation == SiblingOperationNone || IsBlank(path)) {
        return;
    }
    Active = true;
    Operation = operation;
    FullPathAndFilename = path;
}
