/*
 * Records each figure asked of the canvas as a DrawCall, holding its coordinates and the drawing
 * state at that moment, and draws nothing. Every drawing member goes through Record. Afterwards it
 * fills in the one field that only its own figure uses.
 */
#include "platform/headless/RecordingCanvas.h"

namespace platform::headless {

// Changes only the size reported; calls recorded before stay as they were.
void RecordingCanvas::Resize(int32_t width, int32_t height)
{
    SurfaceWidth = width;
    SurfaceHeight = height;
}

void RecordingCanvas::Record(Figure kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawCall call;
    call.Kind = kind;
    call.X1 = x1;
    call.Y1 = y1;
    call.X2 = x2;
    call.Y2 = y2;
    // Stored by value in the call, so later changes to the state leave earlier calls as recorded.
    call.State = GetDrawingState();
    Calls.push_back(call);
}

void RecordingCanvas::Clear(Colour background)
{
    Record(Figure::Clear, 0, 0, 0, 0);
    Calls.back().Background = background;
}

void RecordingCanvas::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Record(Figure::Line, x1, y1, x2, y2);
}

void RecordingCanvas::Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Record(Figure::Box, x1, y1, x2, y2);
}

void RecordingCanvas::FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Record(Figure::FilledBox, x1, y1, x2, y2);
}

void RecordingCanvas::Circle(int32_t centreX, int32_t centreY, double radius)
{
    // The centre goes into both corner pairs; for a circle only X1, Y1 and Radius carry meaning.
    Record(Figure::Circle, centreX, centreY, centreX, centreY);
    Calls.back().Radius = radius;
}

} // namespace platform::headless
