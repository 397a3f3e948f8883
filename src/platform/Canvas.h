#pragma once

#include <cstdint>

namespace platform {

// A colour as the program stores it: 0x00BBGGRR, red in the low byte. A value with the top bit set
// names a system colour (0x8000000F is the face of a button).
using Colour = uint32_t;

constexpr Colour Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

// The numbers are the ones the drawing state is saved and compared with elsewhere.
enum FillStyle : int32_t
{
    FillStyleSolid = 0,
    FillStyleTransparent = 1
};

enum DrawMode : int32_t
{
    DrawModeNotXorPen = 10, // drawing the same figure twice gives the surface back unchanged
    DrawModeCopyPen = 13
};

enum PenStyle : int32_t
{
    PenStyleSolid = 0,
    PenStyleDash = 1,
    PenStyleDot = 2,
    PenStyleDashDot = 3,
    PenStyleDashDotDot = 4
};

// Everything a figure is drawn with. The figures read it; callers set it before they draw.
struct DrawingState
{
    Colour PenColour = 0;
    Colour FillColour = 0;
    FillStyle Fill = FillStyleSolid;
    DrawMode Mode = DrawModeCopyPen;
    int32_t PenWidth = 1;
    PenStyle Style = PenStyleSolid;

    bool operator==(const DrawingState&) const = default;
};

// The picture the design is drawn on, in pixels, origin top-left, y downwards. It keeps what is drawn
// until it is drawn over, so the window can repaint from it at any time.
//
// Figures take pixel corners in either order and cover both of them. Box outlines are one pixel wide;
// the pen width and the pen style shape lines, and the pen width shapes circles (a style is honoured
// only at width 1, as wider pens are always solid). Every figure touches each of its pixels exactly
// once, so in not-XOR mode a second identical call restores the picture.
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    const DrawingState& GetDrawingState() const { return State; }
    void SetDrawingState(const DrawingState& state) { State = state; }
    Colour GetPenColour() const { return State.PenColour; }
    void SetPenColour(Colour colour) { State.PenColour = colour; }
    Colour GetFillColour() const { return State.FillColour; }
    void SetFillColour(Colour colour) { State.FillColour = colour; }
    FillStyle GetFillStyle() const { return State.Fill; }
    void SetFillStyle(FillStyle style) { State.Fill = style; }
    DrawMode GetDrawMode() const { return State.Mode; }
    void SetDrawMode(DrawMode mode) { State.Mode = mode; }
    int32_t GetPenWidth() const { return State.PenWidth; }
    void SetPenWidth(int32_t width) { State.PenWidth = width; }
    PenStyle GetPenStyle() const { return State.Style; }
    void SetPenStyle(PenStyle style) { State.Style = style; }

    // The whole picture in one colour, whatever the drawing mode.
    virtual void Clear(Colour background) = 0;
    // In the pen colour, pen width and pen style.
    virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Outline in the pen colour; the inside in the fill colour when the fill style is solid.
    virtual void Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Outline and inside in the pen colour, whatever the fill style.
    virtual void FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // A ring in the pen colour and width; the radius keeps its fraction. A negative radius draws nothing.
    virtual void Circle(int32_t centreX, int32_t centreY, double radius) = 0;

    // A copy of the whole picture and the drawing state, kept aside for a layer that is drawn often
    // and changes seldom. A canvas that keeps none does nothing here and its RestoreLayer answers
    // false, so the caller draws the layer itself.
    virtual void KeepLayer() {}
    // Puts the kept picture and drawing state back, as if the layer had just been drawn again; false
    // when nothing is kept or the picture's size changed since.
    virtual bool RestoreLayer() { return false; }

private:
    DrawingState State;
};

} // namespace platform
