#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace common {

// The title every message box of the program carries.
inline constexpr std::string_view ProgramTitle = "Quarnel Tessaly 2005";

// Line break inside message texts and text files.
inline constexpr std::string_view CrLf = "\r\n";

// Lines joined by CR LF, with no break after the last one.
std::string JoinLines(std::initializer_list<std::string_view> lines);

// The shortest decimal text that reads back as the same double ("2", "20", "0.5").
std::string ShortestDecimal(double value);

} // namespace common
