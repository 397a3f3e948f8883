#pragma once

#include <cstdint>

// The joint allowed for between two laid pavers, in millimetres.
inline constexpr int16_t AllowancePerPaverGap = 20;
