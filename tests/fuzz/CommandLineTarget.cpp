// The program's arguments as the sibling program, or anyone, may pass them. The request is read the
// same from main's argv as from the list of arguments, and it is either a whole request (switched on,
// new or edit, a path that is more than blanks) or nothing at all.

#include "fuzz/FuzzTargets.h"

#include "io/ClassCommandLine.h"
#include "model/SiblingOperation.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace fuzz {

Verdict ReadCommandLine(Input input)
{
    std::vector<std::string> arguments(1);
    for (const uint8_t byte : input) {
        if (byte == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(byte);
        }
    }
    if (input.empty()) {
        arguments.clear();
    }

    std::vector<const char*> argv = {"tessaly"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    const ClassCommandLine fromMain(static_cast<int>(argv.size() - 1), argv.data());
    const ClassCommandLine fromList(arguments);

    if (fromMain.isHWZ6Active() != fromList.isHWZ6Active() ||
        fromMain.getHWZ6Operation() != fromList.getHWZ6Operation() ||
        fromMain.getHWZ6FullPathAndFilename() != fromList.getHWZ6FullPathAndFilename()) {
        return "argv and the list of arguments give different requests";
    }
    const std::string& path = fromList.getHWZ6FullPathAndFilename();
    if (!fromList.isHWZ6Active()) {
        if (fromList.getHWZ6Operation() != SiblingOperationNone || !path.empty()) {
            return "a request that is not switched on still has an operation or a path";
        }
        return {};
    }
    if (fromList.getHWZ6Operation() != SiblingOperationNew &&
        fromList.getHWZ6Operation() != SiblingOperationEdit) {
        return "a request switched on with operation " + std::to_string(fromList.getHWZ6Operation());
    }
    if (std::all_of(path.begin(), path.end(), [](char c) { return c == ' ' || c == '\t'; })) {
        return "a request switched on without a path";
    }
    // The path is what followed the switch, and the switches themselves must have been there.
    const auto named = [&arguments](const std::string& name) {
        return std::any_of(arguments.begin(), arguments.end(), [&name](const std::string& argument) {
            return std::equal(argument.begin(), argument.end(), name.begin(), name.end(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            });
        });
    };
    const std::string operation = fromList.getHWZ6Operation() == SiblingOperationNew ? "/NEW" : "/EDIT";
    if (!named("/ACTIVATE") || !named(operation)) {
        return "a request switched on without its switches";
    }
    return {};
}

} // namespace fuzz
