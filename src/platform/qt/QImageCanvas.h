#pragma once

#include "platform/Canvas.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

namespace platform::qt {

// The drawing surface kept as an image that the window paints from. Every figure is broken into
// rectangles that do not overlap, so not-XOR drawing flips each pixel once and a repeat restores it.
class QImageCanvas final : public Canvas
{
public:
    QImageCanvas(int32_t width, int32_t height, Colour background = Rgb(255, 255, 255));

    int32_t Width() const override { return Picture.width(); }
    int32_t Height() const override { return Picture.height(); }
    // The picture keeps its top-left part; new room takes the background colour.
    void Resize(int32_t width, int32_t height, Colour background);
    const QImage& Image() const { return Picture; }

    void Clear(Colour background) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Circle(int32_t centreX, int32_t centreY, double radius) override;

    // What a program colour looks like on the screen (system colours come from the palette).
    static QColor ToQColor(Colour colour);

private:
    // Paints the rectangles in the current drawing mode; they must not overlap.
    void Paint(const std::vector<QRect>& pieces, Colour colour);
    QRect Bounds() const { return Picture.rect(); }

    QImage Picture;
};

} // namespace platform::qt
