#pragma once

#include "platform/Canvas.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <span>
#include <utility>
#include <vector>

class QPainter;

namespace platform::qt {

// The drawing surface kept as an image that the window paints from. Every figure is broken into
// rectangles that do not overlap, so not-XOR drawing flips each pixel once and a repeat restores it.
//
// Figures are put into the pixels when the picture is next looked at (Image), not as they are drawn:
// a long operation that clears an area and draws it again many times between two screen frames
// then costs one drawing of what is finally there, since figures that a later opaque box covers
// whole are never drawn at all. What Image shows is always exactly what drawing each figure at once
// would have given.
class QImageCanvas final : public Canvas
{
public:
    QImageCanvas(int32_t width, int32_t height, Colour background = Rgb(255, 255, 255));

    int32_t Width() const override { return Picture.width(); }
    int32_t Height() const override { return Picture.height(); }
    // The picture keeps its top-left part; new room takes the background colour.
    void Resize(int32_t width, int32_t height, Colour background);
    // The picture with every figure drawn so far.
    const QImage& Image() const;

    void Clear(Colour background) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Circle(int32_t centreX, int32_t centreY, double radius) override;
    // The kept layer shares the picture's pixels until either is drawn on: keeping and restoring
    // cost no copy, the first figure after them one copy of the pixels.
    void KeepLayer() override;
    bool RestoreLayer() override;

    // Drawing that is no figure of a Canvas (text, say) straight on the picture, in the painter's
    // own settings; the drawing state stays as it was.
    void PaintDirectly(const std::function<void(QPainter&)>& painting);

    // Whoever shows the picture hears when it changes, to repaint: of the figures kept for later, only
    // the first after the picture was last looked at, as looking draws them all. The key lets go
    // again.
    // A listener must not add or remove listeners while it is told.
    int AddChangeListener(std::function<void()> listener);
    void RemoveChangeListener(int key);

    // What a program colour looks like on the screen (system colours come from the palette).
    static QColor ToQColor(Colour colour);

private:
    struct Figure
    {
        enum Kind : uint8_t
        {
            LineFigure,
            BoxFigure,
            FilledBoxFigure,
            CircleFigure
        };
        Kind What = LineFigure;
        int32_t X1 = 0;
        int32_t Y1 = 0;
        int32_t X2 = 0;
        int32_t Y2 = 0;
        double Radius = 0.0;
        DrawingState State;
    };

    // Keeps the figure for later, dropping the kept ones that it covers whole.
    void Record(const Figure& figure, const QRect& extent, bool opaque);
    void Flush();
    void DrawNow(const Figure& figure);
    void LineNow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void BoxNow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void FilledBoxNow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void CircleNow(int32_t centreX, int32_t centreY, double radius);
    void Changed();
    // Paints the rectangles in the current drawing mode; they must not overlap.
    void Paint(std::span<const QRect> pieces, Colour colour);
    // The pixels to draw on, unshared.
    uchar* PixelsToDraw();
    static QRgb PixelOf(Colour colour);
    QRect Bounds() const { return Picture.rect(); }

    QImage Picture;
    uchar* Pixels = nullptr; // the picture's pixels while the kept figures are drawn
    QImage Layer;
    DrawingState LayerState;
    // Nothing has been drawn since the layer was kept or last restored: restoring it changes nothing.
    bool ShowsLayer = false;
    std::vector<Figure> Pending;
    QRect PendingExtent; // the pixels the kept figures may touch
    std::vector<std::pair<int, std::function<void()>>> Listeners;
    int NextListenerKey = 1;
};

} // namespace platform::qt
