#pragma once

#include "platform/headless/RecordingCanvas.h"

namespace support {

// How many full redraws with a cleared picture the surface has seen: each paints the whole surface
// in the background colour first.
int CountFullRedraws(const platform::headless::RecordingCanvas& surface);

} // namespace support
