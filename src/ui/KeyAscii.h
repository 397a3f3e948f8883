#pragma once

#include <cstdint>

// The character codes a key press handler is given for the two keys the dialogs act on.
inline constexpr int16_t KeyAsciiEnter = 13;
inline constexpr int16_t KeyAsciiEscape = 27;
