#pragma once

#include <cstdint>
#include <string_view>

// Who the program is, as its version information says and as its design files repeat in their
// header; a design file is accepted only when it names the same company and legal notice.
namespace common {

inline constexpr int16_t ProgramMajorVersion = 8;
inline constexpr int16_t ProgramMinorVersion = 3;
inline constexpr int16_t ProgramRevision = 9;

inline constexpr std::string_view ProgramCompanyName = "Quarnel Paving Systems";
inline constexpr std::string_view ProgramLegalNotice =
    "Copyright 2005 Quarnel Paving Systems. All rights reserved.";

} // namespace common
