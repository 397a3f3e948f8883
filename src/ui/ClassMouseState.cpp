/*
 * Turns raw pointer and key events into gestures raised on the receiver. MouseDown, MouseMove and
 * MouseUp keep CurrentSnapshot up to date. Click copies it into ClickSnapshot and starts the click
 * timer; then either Tick raises the single click or DblClick stops the timer and raises the
 * double click instead, both from that copy. A moving press with the left button alone becomes a
 * drag, or an OLE start while OLE is on. KeyDown and KeyUp record the held key that a left double
 * click consumes.
 */
#include "ui/ClassMouseState.h"

#include "platform/ClickTimer.h"

namespace {

// Compared for equality with the snapshot's button sum, so a press of two buttons (for example 1 +
// 2 = 3) matches none of these and makes no click.
constexpr int16_t LeftButton = 1;
constexpr int16_t RightButton = 2;
constexpr int16_t MiddleButton = 4;

// The interval is set on every start, so the timer always waits ClickWaitMilliseconds whatever it
// was set to elsewhere.
void StartClickTimer(platform::ClickTimer& timer)
{
    timer.SetInterval(ClassMouseState::ClickWaitMilliseconds);
    timer.SetEnabled(true);
}

void StopClickTimer(platform::ClickTimer& timer)
{
    timer.SetEnabled(false);
}

} // namespace

// Do-nothing defaults, so a receiver only overrides the gestures it handles.
void MouseStateEvents::RightSingleClick(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::MiddleSingleClick(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::LeftSingleClick(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::RightDoubleClick(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::MiddleDoubleClick(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::LeftDoubleClick(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::LeftDoubleClickWithCharacter(int16_t /*Shift*/, float /*X*/, float /*Y*/,
                                                    int16_t /*KeyAscii*/)
{
}
void MouseStateEvents::OLEInitiate(int16_t /*Shift*/, float /*X*/, float /*Y*/) {}
void MouseStateEvents::LeftClickDrag(int16_t /*Shift*/, float /*X*/, float /*Y*/, bool /*MouseReleased*/) {}
void MouseStateEvents::ClearOLEInitiateLockout() {}
void MouseStateEvents::KeyPress(int16_t /*KeyAscii*/) {}
void MouseStateEvents::KeyDown(int16_t /*KeyCode*/) {}
void MouseStateEvents::KeyUp(int16_t /*KeyCode*/) {}

ClassMouseState::ClassMouseState(MouseStateEvents& receiver) : Receiver(receiver) {}

// ClickSnapshot holds whatever the last press or release wrote, so Tick and DblClick report that
// place and button, not the pointer's later position.
void ClassMouseState::Click(platform::ClickTimer& TimerObj)
{
    // The single click is only raised when the timer fires, so that a double click can still
    // claim this click.
    ClickSnapshot = CurrentSnapshot;
    StartClickTimer(TimerObj);
}

void ClassMouseState::Tick(platform::ClickTimer& TimerObj)
{
    // Stopping first makes each started timer raise at most one single click.
    StopClickTimer(TimerObj);
    const float x = ClickSnapshot.DownX;
    const float y = ClickSnapshot.DownY;
    switch (ClickSnapshot.Button) {
    case LeftButton:
        Receiver.LeftSingleClick(ClickSnapshot.Shift, x, y);
        break;
    case RightButton:
        Receiver.RightSingleClick(ClickSnapshot.Shift, x, y);
        break;
    case MiddleButton:
        Receiver.MiddleSingleClick(ClickSnapshot.Shift, x, y);
        break;
    default:
        break;
    }
}

void ClassMouseState::DblClick(platform::ClickTimer& TimerObj)
{
    // Stopping the timer here means the single click that Click scheduled is never raised; the
    // double click takes its place.
    StopClickTimer(TimerObj);
    const float x = ClickSnapshot.DownX;
    const float y = ClickSnapshot.DownY;
    switch (ClickSnapshot.Button) {
    case LeftButton:
        if (KeyIsDown) {
            // The key is used up by this double click; the next one is plain.
            KeyIsDown = false;
            KeyIsUp = true;
            // The held key's code goes out in the KeyAscii argument.
            Receiver.LeftDoubleClickWithCharacter(ClickSnapshot.Shift, x, y, HeldKeyCode);
        } else {
            Receiver.LeftDoubleClick(ClickSnapshot.Shift, x, y);
        }
        break;
    case RightButton:
        Receiver.RightDoubleClick(ClickSnapshot.Shift, x, y);
        break;
    case MiddleButton:
        Receiver.MiddleDoubleClick(ClickSnapshot.Shift, x, y);
        break;
    default:
        break;
    }
}

void ClassMouseState::MouseDown(platform::ClickTimer& /*TimerObj*/, int16_t Button, int16_t Shift, float X,
                                float Y)
{
    CurrentSnapshot.Button = Button;
    CurrentSnapshot.Shift = Shift;
    CurrentSnapshot.DownX = X;
    CurrentSnapshot.DownY = Y;
    // A fresh press clears the last move, so HasMoved only covers movement since this press.
    CurrentSnapshot.MoveX = 0.0F;
    CurrentSnapshot.MoveY = 0.0F;
    CurrentSnapshot.IsDown = true;
    CurrentSnapshot.HasMoved = false;
    CurrentSnapshot.IsUp = false;
}

void ClassMouseState::MouseMove(platform::ClickTimer& TimerObj, int16_t Button, int16_t Shift, float X,
                                float Y)
{
    CurrentSnapshot.Button = Button;
    CurrentSnapshot.Shift = Shift;
    CurrentSnapshot.MoveX = X;
    CurrentSnapshot.MoveY = Y;
    // Set even with no button down; MouseUp only looks at it together with IsDown.
    CurrentSnapshot.HasMoved = true;
    if (CurrentSnapshot.IsDown) {
        // A press that moves is no click.
        StopClickTimer(TimerObj);
        if (Button == LeftButton) {
            if (OLEEnabled) {
                Receiver.OLEInitiate(Shift, X, Y);
            } else {
                // MouseReleased false marks an intermediate drag step; the final one comes from
                // MouseUp.
                Receiver.LeftClickDrag(Shift, X, Y, false);
            }
        }
    }
    // Any move with no button down lifts the receiver's OLE start lockout.
    if (Button == 0) {
        Receiver.ClearOLEInitiateLockout();
    }
}

void ClassMouseState::MouseUp(platform::ClickTimer& /*TimerObj*/, int16_t Button, int16_t Shift, float X,
                              float Y)
{
    // The last press or move tells whether the left button alone was dragging; the release only
    // reports the button let go.
    if (!OLEEnabled && CurrentSnapshot.Button == LeftButton && CurrentSnapshot.IsDown &&
        CurrentSnapshot.HasMoved) {
        Receiver.LeftClickDrag(Shift, X, Y, true);
    }
    CurrentSnapshot.Button = Button;
    CurrentSnapshot.Shift = Shift;
    CurrentSnapshot.DownX = X;
    CurrentSnapshot.DownY = Y;
    CurrentSnapshot.IsDown = false;
    CurrentSnapshot.IsUp = true;
}

void ClassMouseState::KeyDown(int16_t KeyCode, int16_t Shift)
{
    // Remembered so a following left double click can be raised with this key.
    HeldKeyCode = KeyCode;
    HeldKeyShift = Shift;
    KeyIsUp = false;
    KeyIsDown = true;
    Receiver.KeyDown(KeyCode);
}

void ClassMouseState::KeyPress(int16_t KeyAscii)
{
    Receiver.KeyPress(KeyAscii);
}

void ClassMouseState::KeyUp(int16_t KeyCode, int16_t Shift)
{
    HeldKeyCode = KeyCode;
    HeldKeyShift = Shift;
    KeyIsUp = true;
    KeyIsDown = false;
    Receiver.KeyUp(KeyCode);
}

void ClassMouseState::EnableOLE()
{
    // OLEEnabled starts true, so drags are offered as OLE starts until DisableOLE is called.
    OLEEnabled = true;
}

void ClassMouseState::DisableOLE()
{
    OLEEnabled = false;
}
