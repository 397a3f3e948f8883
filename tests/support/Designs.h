#pragma once

#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class ClassThePerimeter;
class ClassTheSolution;

namespace support {

// Catalogue entries of a family, counted from 1 in catalogue order.
using EntryNumbers = std::vector<int>;

// Fills a definition the way the wizard does: the family, every catalogue size with its use flag
// (the listed entries are used, all of them when the list is empty), then the dimensions.
// Answers what SetDimensions answered.
bool DefineDesign(ClassTheProblem& problem, int32_t family, const EntryNumbers& used, int32_t widthInMM,
                  int32_t heightInMM);

// Every record of the layout, removed ones too, in list order.
std::vector<PaverRecord> ReadRecords(ClassTheSolution& solution);

// The top-left corners of the grid cells taken out of the paved area.
std::set<std::pair<int32_t, int32_t>> ExcludedCorners(ClassThePerimeter& perimeter);

} // namespace support
