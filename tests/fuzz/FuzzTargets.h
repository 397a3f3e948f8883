#pragma once

// The fuzz targets: one for each reader of what comes into the program from outside. Each body takes
// one input and answers what it found wrong with the program's handling of it, or nothing; a crash,
// a leak or a hang is left for the sanitizers and libFuzzer to catch. libFuzzer calls the bodies
// through the entry points in libfuzzer/, the replay test over the kept inputs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Input = std::span<const uint8_t>;
// Empty when the input was handled soundly.
using Verdict = std::string;
using Body = Verdict (*)(Input);

// A design file opened with File > Open over a design already there; one that opens is saved with
// Save As, opened again and saved again.
Verdict OpenDesignFile(Input input);
// The sibling program's boundary file at start-up, and the new design the wizard then makes from it.
Verdict StartFromBoundaryFile(Input input);
// Saved settings restored at start-up, saved on leaving and restored by the next run. The input is a
// settings store as lines "key=value"; a line "[section]" moves on to another section.
Verdict RestoreSettings(Input input);
// The program's arguments, separated by NUL bytes.
Verdict ReadCommandLine(Input input);
// A busy or printing animation.
Verdict ReadAnimation(Input input);
// Any text file of the program, read field by field.
Verdict ReadTextFields(Input input);

struct Target
{
    std::string_view Name; // the folder of its corpus and findings
    Body Run;
};

const std::vector<Target>& Targets();

// For libFuzzer: a verdict is reported and the process aborted, so that the input is kept.
int RunOrAbort(Body body, const uint8_t* data, std::size_t size);

} // namespace fuzz
