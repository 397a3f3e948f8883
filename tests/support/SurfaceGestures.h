#pragma once

// The user's hand on the main window's drawing surface: clicks, double clicks, drags, pointer moves
// and typing, aimed at grid millimetres and delivered through the window's event handlers in the
// order the platform delivers them, the click timer's tick included.

#include "support/MainWindowWorld.h"
#include "ui/DrawingSurfaceEvents.h"

#include <cctype>
#include <cstdint>
#include <string_view>

namespace support {

// A point of the grid in millimetres.
struct GridPoint
{
    int32_t X = 0;
    int32_t Y = 0;
};

class SurfaceGestures
{
public:
    explicit SurfaceGestures(MainWindowWorld& world) : W(world) {}

    // Left of and above the grid's margin: no grid point is there.
    static constexpr float OffGrid = 1.0F;

    // The surface pixel (fractional) in the middle of the millimetre, which the display maps back to
    // exactly that millimetre at the scale of its last drawing.
    float Pixel(int32_t millimetres) const
    {
        return static_cast<float>(7.0 + (millimetres + 0.5) * W.World.TheDisplay.GetDisplayScale());
    }

    void Click(GridPoint at, int16_t shift = 0) { ClickWith(SurfaceButtonLeft, at, shift); }
    void RightClick(GridPoint at, int16_t shift = 0) { ClickWith(SurfaceButtonRight, at, shift); }

    // The second press of a double click is the double click itself; its release follows.
    void DoubleClick(GridPoint at, int16_t shift = 0)
    {
        ClickWith(SurfaceButtonLeft, at, shift);
        W.Commands.FrameStore_DblClick();
        W.Commands.FrameStore_MouseUp(SurfaceButtonLeft, shift, Pixel(at.X), Pixel(at.Y));
    }

    // Press, a first move where the press was, a move half way, a move to the end, release there,
    // and the click the platform reports after it, with the tick that would make it a single click.
    void Drag(GridPoint from, GridPoint to, int16_t shift = 0)
    {
        BeginDrag(from, shift);
        Move(SurfaceButtonLeft, shift, Pixel((from.X + to.X) / 2), Pixel((from.Y + to.Y) / 2));
        Move(SurfaceButtonLeft, shift, Pixel(to.X), Pixel(to.Y));
        Release(SurfaceButtonLeft, shift, Pixel(to.X), Pixel(to.Y));
    }

    // Press and the first move where the press was, which starts a drag there.
    void BeginDrag(GridPoint from, int16_t shift = 0)
    {
        Press(from, shift);
        Move(SurfaceButtonLeft, shift, Pixel(from.X), Pixel(from.Y));
    }

    // The pointer leaves the grid with the button held and is released there.
    void ReleaseOffTheGrid(int16_t shift = 0)
    {
        Move(SurfaceButtonLeft, shift, OffGrid, OffGrid);
        Release(SurfaceButtonLeft, shift, OffGrid, OffGrid);
    }

    // As Drag, but the pointer goes on from `via` off the grid and is released there.
    void DragOffTheGrid(GridPoint from, GridPoint via, int16_t shift = 0)
    {
        BeginDrag(from, shift);
        Move(SurfaceButtonLeft, shift, Pixel(via.X), Pixel(via.Y));
        ReleaseOffTheGrid(shift);
    }

    // The pointer passes over the point with no button held.
    void MoveTo(GridPoint at) { Move(0, 0, Pixel(at.X), Pixel(at.Y)); }

    // A key that types nothing, such as an arrow or Delete.
    void PressKey(int16_t keyCode)
    {
        W.Commands.FrameStore_KeyDown(keyCode, 0);
        W.Commands.FrameStore_KeyUp(keyCode, 0);
    }

    // Each character as its key goes down, types it and comes up; a letter's key code is its capital.
    // Esc is "\x1b".
    void Type(std::string_view typed)
    {
        for (const char c : typed) {
            const auto keyCode = static_cast<int16_t>(std::toupper(static_cast<unsigned char>(c)));
            W.Commands.FrameStore_KeyDown(keyCode, 0);
            W.Commands.FrameStore_KeyPress(static_cast<int16_t>(static_cast<unsigned char>(c)));
            W.Commands.FrameStore_KeyUp(keyCode, 0);
        }
    }

private:
    void Press(GridPoint at, int16_t shift)
    {
        W.Commands.FrameStore_MouseDown(SurfaceButtonLeft, shift, Pixel(at.X), Pixel(at.Y));
    }

    void Move(int16_t buttons, int16_t shift, float x, float y)
    {
        W.Commands.FrameStore_MouseMove(buttons, shift, x, y);
    }

    void Release(int16_t button, int16_t shift, float x, float y)
    {
        W.Commands.FrameStore_MouseUp(button, shift, x, y);
        W.Commands.FrameStore_Click();
        W.Commands.tmrMouse_Timer();
    }

    void ClickWith(int16_t button, GridPoint at, int16_t shift)
    {
        W.Commands.FrameStore_MouseDown(button, shift, Pixel(at.X), Pixel(at.Y));
        Release(button, shift, Pixel(at.X), Pixel(at.Y));
    }

    MainWindowWorld& W;
};

} // namespace support
