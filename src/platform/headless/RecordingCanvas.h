#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <vector>

namespace platform::headless {

enum class Figure
{
    Clear,
    Line,
    Box,
    FilledBox,
    Circle
};

// One figure as it was asked for, with the drawing state in force at that moment. A circle keeps its
// centre in X1, Y1; a clear keeps its colour in Background.
struct DrawCall
{
    Figure Kind = Figure::Line;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    double Radius = 0.0;
    Colour Background = 0;
    DrawingState State;

    bool operator==(const DrawCall&) const = default;
};

// A picture that draws nothing and remembers every figure in order, so a test can read back what was
// drawn, where, and with which pen.
class RecordingCanvas final : public Canvas
{
public:
    RecordingCanvas(int32_t width, int32_t height) : SurfaceWidth(width), SurfaceHeight(height) {}

    int32_t Width() const override { return SurfaceWidth; }
    int32_t Height() const override { return SurfaceHeight; }
    void Resize(int32_t width, int32_t height);

    void Clear(Colour background) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Circle(int32_t centreX, int32_t centreY, double radius) override;

    std::vector<DrawCall> Calls;

private:
    void Record(Figure kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    int32_t SurfaceWidth;
    int32_t SurfaceHeight;
};

} // namespace platform::headless
