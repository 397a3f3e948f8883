#pragma once

#include <cstdint>

namespace platform {
class ClickTimer;
}

// The pointer as the gesture recogniser last saw it.
struct MouseSnapshot
{
    int16_t Button = 0; // 1 left, 2 right, 4 middle, added together; 0 none
    int16_t Shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
    float DownX = 0.0F; // the last press or release
    float DownY = 0.0F;
    float MoveX = 0.0F; // the last move
    float MoveY = 0.0F;
    bool IsDown = false;
    bool IsUp = false;
    bool HasMoved = false; // since the last press
};

// What the gesture recogniser raises. Every argument is a copy. A receiver overrides what it
// wants; the rest do nothing.
class MouseStateEvents
{
public:
    virtual ~MouseStateEvents() = default;

    virtual void RightSingleClick(int16_t Shift, float X, float Y);
    virtual void MiddleSingleClick(int16_t Shift, float X, float Y);
    virtual void LeftSingleClick(int16_t Shift, float X, float Y);
    virtual void RightDoubleClick(int16_t Shift, float X, float Y);
    virtual void MiddleDoubleClick(int16_t Shift, float X, float Y);
    virtual void LeftDoubleClick(int16_t Shift, float X, float Y);
    virtual void LeftDoubleClickWithCharacter(int16_t Shift, float X, float Y, int16_t KeyAscii);
    virtual void OLEInitiate(int16_t Shift, float X, float Y);
    virtual void LeftClickDrag(int16_t Shift, float X, float Y, bool MouseReleased);
    virtual void ClearOLEInitiateLockout();
    virtual void KeyPress(int16_t KeyAscii);
    virtual void KeyDown(int16_t KeyCode);
    virtual void KeyUp(int16_t KeyCode);
};

// Turns the drawing surface's raw pointer and key events into gestures: single and double clicks of
// each button, a left drag with its end, and keys. A click only starts the click timer, and its
// single click is raised when the timer fires, so that the first click of a double click can still
// be told apart. Only a press of exactly one button makes a click or a drag.
class ClassMouseState
{
public:
    // The receiver must outlive the recogniser.
    explicit ClassMouseState(MouseStateEvents& receiver);

    void Click(platform::ClickTimer& TimerObj);
    void Tick(platform::ClickTimer& TimerObj);
    void DblClick(platform::ClickTimer& TimerObj);
    void MouseDown(platform::ClickTimer& TimerObj, int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(platform::ClickTimer& TimerObj, int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(platform::ClickTimer& TimerObj, int16_t Button, int16_t Shift, float X, float Y);
    void KeyDown(int16_t KeyCode, int16_t Shift);
    void KeyPress(int16_t KeyAscii);
    void KeyUp(int16_t KeyCode, int16_t Shift);
    // While on, a left drag is offered for dragging elsewhere instead of being a drag here. It is on
    // until switched off.
    void EnableOLE();
    void DisableOLE();

    // The click timer's interval while a click waits to be known as a single click.
    static constexpr int32_t ClickWaitMilliseconds = 20;

    const MouseSnapshot& GetCurrentSnapshot() const { return CurrentSnapshot; }
    const MouseSnapshot& GetClickSnapshot() const { return ClickSnapshot; }

private:
    MouseStateEvents& Receiver;
    MouseSnapshot CurrentSnapshot;
    MouseSnapshot ClickSnapshot;
    bool KeyIsDown = false;
    bool KeyIsUp = false;
    int16_t HeldKeyCode = 0;
    int16_t HeldKeyShift = 0;
    bool OLEEnabled = true;
};
