#pragma once

#include "model/ClassTheProblem.h"

#include <cstdint>
#include <vector>

namespace support {

// Catalogue entries of a family, counted from 1 in catalogue order.
using EntryNumbers = std::vector<int>;

// Fills a definition the way the wizard does: the family, every catalogue size with its use flag
// (the listed entries are used, all of them when the list is empty), then the dimensions.
// Answers what SetDimensions answered.
bool DefineDesign(ClassTheProblem& problem, int32_t family, const EntryNumbers& used, int32_t widthInMM,
                  int32_t heightInMM);

} // namespace support
