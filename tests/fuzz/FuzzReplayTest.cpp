// Every input a fuzz target was seeded with or ever found, run through the target again: each must
// still be handled soundly.

#include "fuzz/FuzzTargets.h"

#include "common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fuzz {

// Lets googletest print a Target parameter by its Name in test output instead of as raw bytes.
void PrintTo(const Target& target, std::ostream* os)
{
    *os << target.Name;
}

} // namespace fuzz

namespace {

namespace fs = std::filesystem;

// The files kept under TESSALY_FUZZ_FOLDER/kind/target. A missing folder gives an empty list
// rather than an error.
std::vector<fs::path> KeptInputs(const std::string& kind, std::string_view target)
{
    const fs::path folder = fs::path(TESSALY_FUZZ_FOLDER) / kind / target;
    std::vector<fs::path> inputs;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            // Files whose names begin with a dot are skipped.
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') {
                inputs.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified, so the list is sorted to replay inputs in the same order
    // every run.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target>
{
};

TEST_P(FuzzReplay, EveryKeptInputIsHandledSoundly)
{
    const fuzz::Target& target = GetParam();
    std::vector<fs::path> inputs = KeptInputs("corpus", target.Name);
    // EXPECT rather than ASSERT, so that a target with no seeds still replays any findings it has.
    EXPECT_FALSE(inputs.empty()) << "no seeds for " << target.Name;
    // Findings may be absent; they run after the seeds.
    const std::vector<fs::path> findings = KeptInputs("findings", target.Name);
    inputs.insert(inputs.end(), findings.begin(), findings.end());
    for (const fs::path& path : inputs) {
        const std::string bytes = support::ScratchFolder::ReadBytes(path);
        const fuzz::Input input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        // An empty verdict means the input was handled soundly; the path is streamed so that a
        // failure names the file that caused it.
        EXPECT_EQ(target.Run(input), "") << path.string();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const ::testing::TestParamInfo<fuzz::Target>& info) {
                             // The target's Name becomes the test's suffix, so a target's tests
                             // read as, for example,
                             // Targets/FuzzReplay.EveryKeptInputIsHandledSoundly/design_file.
                             return std::string(info.param.Name);
                         });

} // namespace
