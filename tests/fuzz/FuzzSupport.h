#pragma once

#include "fuzz/FuzzTargets.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

// A folder of the process's own for the files the targets write, removed when the process ends.
// Inputs pass through it many thousand times a second, so it should lie on a memory file system
// (TMPDIR).
const std::filesystem::path& Scratch();

void WriteBytes(const std::filesystem::path& path, Input bytes);
std::string ReadBytes(const std::filesystem::path& path);

// The texts of message boxes as a verdict names them: "[first] [second]".
std::string Listed(const std::vector<std::string>& texts);

} // namespace fuzz
