/*
 * Shared helpers for the fuzz targets: one scratch folder for the whole process, byte reading and
 * writing through it, the listing of message-box texts that verdicts quote, the table of targets
 * that the replay test walks, and the libFuzzer wrapper that turns a verdict into an abort.
 */
#include "fuzz/FuzzTargets.h"

#include "common/ScratchFolder.h"
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::filesystem::path& Scratch()
{
    // A function-local static, so the folder is made on the first call only and every later call
    // gets the same path.
    static const support::ScratchFolder folder;
    return folder.Path();
}

void WriteBytes(const std::filesystem::path& path, Input bytes)
{
    support::ScratchFolder::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

std::string ReadBytes(const std::filesystem::path& path)
{
    return support::ScratchFolder::ReadBytes(path);
}

std::string Listed(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts) {
        // Two texts "a" and "b" give "[a] [b]"; no texts give "nothing", so a verdict never ends
        // in an empty list.
        list += (list.empty() ? "[" : " [") + text + "]";
    }
    return list.empty() ? "nothing" : list;
}

const std::vector<Target>& Targets()
{
    // Each Name is also the folder of that target's kept inputs and part of a replay test's name.
    static const std::vector<Target> targets = {
        {"design_file", OpenDesignFile}, {"boundary_file", StartFromBoundaryFile},
        {"settings", RestoreSettings},   {"command_line", ReadCommandLine},
        {"animation", ReadAnimation},    {"text_fields", ReadTextFields},
    };
    return targets;
}

int RunOrAbort(Body body, const uint8_t* data, std::size_t size)
{
    const Verdict verdict = body(Input(data, size));
    if (!verdict.empty()) {
        std::fprintf(stderr, "\n==== %s\n", verdict.c_str());
        std::abort();
    }
    return 0;
}

} // namespace fuzz
