#pragma once

#include "common/LocalDateTime.h"

#include <string>

// Dates and times as the program writes them into its files. The forms are fixed rather than taken
// from the regional settings, so they never hold a comma (which would split a field when read back)
// and a file reads the same on every machine.
namespace common {

// "2005-06-01"
std::string DateText(const LocalDateTime& moment);

// "12:00:00", 24-hour clock
std::string TimeText(const LocalDateTime& moment);

// The date, one blank and the time: "2005-06-01 12:00:00".
std::string GeneralDateText(const LocalDateTime& moment);

} // namespace common
