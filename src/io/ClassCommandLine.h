#pragma once

#include "io/SiblingSession.h"

#include <cstdint>
#include <string>
#include <vector>

// What the sibling landscape program asked for when it started this one. It passes
// "/ACTIVATE", then "/New" (make a new design from its boundary file, saved at the path) or "/Edit"
// (open the design file at the path), then the path. Read once at start-up and never changed.
//
// The command line is taken as the program's arguments: a switch is a whole argument, so a path
// that merely contains "/new" or "/edit" is never mistaken for one. Without a usable request the
// program runs as if the user had started it: inactive, no operation, no path.
class ClassCommandLine final : public SiblingSession
{
public:
    // Started by the user: nothing asked for.
    ClassCommandLine() = default;
    // The program's arguments, without the program's own name.
    explicit ClassCommandLine(const std::vector<std::string>& arguments);
    // Straight from main: argv[0] (the program) is skipped.
    ClassCommandLine(int argc, const char* const* argv);

    bool isHWZ6Active() const override { return Active; }
    int32_t getHWZ6Operation() const override { return Operation; }
    const std::string& getHWZ6FullPathAndFilename() const override { return FullPathAndFilename; }

private:
    void Parse(const std::vector<std::string>& arguments);

    bool Active = false;
    int32_t Operation = SiblingOperationNone;
    std::string FullPathAndFilename;
};
