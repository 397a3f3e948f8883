#pragma once

#include <cstdint>

// The pointer buttons as the mouse handler counts them. A press or release names the one button that
// changed; a move carries every button held, added together.
enum SurfaceButton : int16_t
{
    SurfaceButtonLeft = 1,
    SurfaceButtonRight = 2,
    SurfaceButtonMiddle = 4
};

// The modifier keys held during a pointer or key event, added together.
enum SurfaceShift : int16_t
{
    SurfaceShiftShift = 1,
    SurfaceShiftCtrl = 2,
    SurfaceShiftAlt = 4
};

// Key codes of the keys the editing code reacts to, with the numbers the mouse handler has always
// compared with. Letters and digits are their upper-case character codes ('A' is 65, '0' is 48).
enum SurfaceKey : int16_t
{
    SurfaceKeyBackspace = 8,
    SurfaceKeyTab = 9,
    SurfaceKeyReturn = 13,
    SurfaceKeyShift = 16,
    SurfaceKeyControl = 17,
    SurfaceKeyAlt = 18,
    SurfaceKeyEscape = 27,
    SurfaceKeySpace = 32,
    SurfaceKeyPageUp = 33,
    SurfaceKeyPageDown = 34,
    SurfaceKeyEnd = 35,
    SurfaceKeyHome = 36,
    SurfaceKeyLeft = 37,
    SurfaceKeyUp = 38,
    SurfaceKeyRight = 39,
    SurfaceKeyDown = 40,
    SurfaceKeyInsert = 45,
    SurfaceKeyDelete = 46,
    SurfaceKeyF1 = 112
};

// What happens on the drawing surface, as the mouse handler takes it: positions in surface pixels
// from the top-left corner, kept fractional because the pointer may report them so. The window hands
// every event on unchanged; interpreting clicks, drags and keys is the handler's business.
//
// The order is the one the handler's click recogniser was built for: a click gives MouseDown,
// MouseUp, Click; a double click gives MouseDown, MouseUp, Click, DblClick, MouseUp (the second press
// is the double click itself); a key gives KeyDown, then KeyPress when it types a character, then
// KeyUp when it is let go.
class DrawingSurfaceEvents
{
public:
    virtual ~DrawingSurfaceEvents() = default;

    virtual void MouseDown(int16_t Button, int16_t Shift, float X, float Y) = 0;
    virtual void MouseMove(int16_t Button, int16_t Shift, float X, float Y) = 0;
    virtual void MouseUp(int16_t Button, int16_t Shift, float X, float Y) = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
    virtual void KeyDown(int16_t KeyCode, int16_t Shift) = 0;
    // The character typed, 1 to 255; only keys that type one raise it.
    virtual void KeyPress(int16_t KeyAscii) = 0;
    virtual void KeyUp(int16_t KeyCode, int16_t Shift) = 0;
};
