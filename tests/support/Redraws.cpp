/*
 * Counts the recorded calls that fill a box from 0,0 to exactly the surface's width and height;
 * smaller filled boxes are not counted.
 */
#include "support/Redraws.h"

#include <algorithm>

namespace support {

int CountFullRedraws(const platform::headless::RecordingCanvas& surface)
{
    return static_cast<int>(std::count_if(
        surface.Calls.begin(), surface.Calls.end(), [&surface](const platform::headless::DrawCall& call) {
            return call.Kind == platform::headless::Figure::FilledBox && call.X1 == 0 && call.Y1 == 0 &&
                   call.X2 == surface.Width() && call.Y2 == surface.Height();
        }));
}

} // namespace support
