// The drawing surface's raw pointer and key events as the gestures they make.

#include "ui/ClassMouseState.h"

#include "platform/headless/ManualClickTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::headless::ManualClickTimer;

// Logs every raised event as one line of text: its name, then its arguments.
class RecordingReceiver final : public MouseStateEvents
{
public:
    // One line per raised event, in the order raised; each test compares the whole list.
    std::vector<std::string> Raised;

    void RightSingleClick(int16_t Shift, float X, float Y) override { Log("RightSingleClick", Shift, X, Y); }
    void MiddleSingleClick(int16_t Shift, float X, float Y) override
    {
        Log("MiddleSingleClick", Shift, X, Y);
    }
    void LeftSingleClick(int16_t Shift, float X, float Y) override { Log("LeftSingleClick", Shift, X, Y); }
    void RightDoubleClick(int16_t Shift, float X, float Y) override { Log("RightDoubleClick", Shift, X, Y); }
    void MiddleDoubleClick(int16_t Shift, float X, float Y) override
    {
        Log("MiddleDoubleClick", Shift, X, Y);
    }
    void LeftDoubleClick(int16_t Shift, float X, float Y) override { Log("LeftDoubleClick", Shift, X, Y); }
    void LeftDoubleClickWithCharacter(int16_t Shift, float X, float Y, int16_t KeyAscii) override
    {
        Log("LeftDoubleClickWithCharacter", Shift, X, Y, KeyAscii);
    }
    void OLEInitiate(int16_t Shift, float X, float Y) override { Log("OLEInitiate", Shift, X, Y); }
    // A drag's final event is told apart by a trailing released.
    void LeftClickDrag(int16_t Shift, float X, float Y, bool MouseReleased) override
    {
        if (MouseReleased) {
            Log("LeftClickDrag", Shift, X, Y, "released");
        } else {
            Log("LeftClickDrag", Shift, X, Y);
        }
    }
    // Raised by each move with no button held, including moves after a drag's release.
    void ClearOLEInitiateLockout() override { Log("ClearOLEInitiateLockout"); }
    void KeyPress(int16_t KeyAscii) override { Log("KeyPress", KeyAscii); }
    void KeyDown(int16_t KeyCode) override { Log("KeyDown", KeyCode); }
    void KeyUp(int16_t KeyCode) override { Log("KeyUp", KeyCode); }

private:
    // Writes the name and each argument after a space with the stream's default formatting, so a
    // float of 10 prints as 10 and 7.5 as 7.5, which is how the expected lines read.
    template <typename... Args> void Log(const char* name, const Args&... args)
    {
        std::ostringstream line;
        line << name;
        ((line << ' ' << args), ...);
        Raised.push_back(line.str());
    }
};

// One event reaching the recogniser from the drawing surface or its timer.
using Step = std::function<void(ClassMouseState&, ManualClickTimer&)>;

// Each step maker captures its arguments by value, so the steps can be built into the case table
// and run later against a fresh recogniser and timer.
Step Down(int16_t button, int16_t shift, float x, float y)
{
    return [=](ClassMouseState& m, ManualClickTimer& t) { m.MouseDown(t, button, shift, x, y); };
}

Step Move(int16_t button, int16_t shift, float x, float y)
{
    return [=](ClassMouseState& m, ManualClickTimer& t) { m.MouseMove(t, button, shift, x, y); };
}

Step Up(int16_t button, int16_t shift, float x, float y)
{
    return [=](ClassMouseState& m, ManualClickTimer& t) { m.MouseUp(t, button, shift, x, y); };
}

// The timer is passed to every mouse event; the OLE switches and the key steps ignore it.
const Step Click = [](ClassMouseState& m, ManualClickTimer& t) { m.Click(t); };
const Step DblClick = [](ClassMouseState& m, ManualClickTimer& t) { m.DblClick(t); };
const Step Tick = [](ClassMouseState& m, ManualClickTimer& t) { m.Tick(t); };
const Step NoOLE = [](ClassMouseState& m, ManualClickTimer&) { m.DisableOLE(); };
const Step OLE = [](ClassMouseState& m, ManualClickTimer&) { m.EnableOLE(); };

Step KeyDown(int16_t code, int16_t shift)
{
    return [=](ClassMouseState& m, ManualClickTimer&) { m.KeyDown(code, shift); };
}

Step KeyPress(int16_t ascii)
{
    return [=](ClassMouseState& m, ManualClickTimer&) { m.KeyPress(ascii); };
}

Step KeyUp(int16_t code, int16_t shift)
{
    return [=](ClassMouseState& m, ManualClickTimer&) { m.KeyUp(code, shift); };
}

// A press and release that does not move, with the platform's click after it. The release is a
// little away from the press, so that a click reported at the press would show.
std::vector<Step> ClickOf(int16_t button, int16_t shift, float x, float y)
{
    // No tick follows, so the click is left waiting for the timer.
    return {Down(button, shift, x - 1, y - 1), Up(button, shift, x, y), Click};
}

// The platform's double click: a click, then the second press's double click and its release.
std::vector<Step> DoubleClickOf(int16_t button, int16_t shift, float x, float y, bool tickBetween)
{
    // With tickBetween the timer fires between the two presses, which the table uses for a double
    // click slower than the timer.
    std::vector<Step> steps = ClickOf(button, shift, x, y);
    if (tickBetween) {
        steps.push_back(Tick);
    }
    steps.insert(steps.end(), {Down(button, shift, x, y), DblClick, Up(button, shift, x, y)});
    return steps;
}

// Takes the first list by value and appends the second, so calls can nest to join three sequences.
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// One sequence of steps with the lines it must raise and whether the timer is left running.
struct Case
{
    std::string Name;
    std::vector<Step> Steps;
    std::vector<std::string> Raised;
    bool TimerRunning = false; // at the end
};

using Lines = std::vector<std::string>;

} // namespace

// Buttons are bit flags as the cases use them: 1 left, 2 right, 4 middle, and 3 for two at once,
// which raises nothing. Shift values such as 6 pass through to the raised event untouched.
TEST(ClassMouseState, RaisesTheGesturesOfEachEventSequence)
{
    // Worked from the table: a held key is taken up by the next left double click as its
    // character, the last key down winning; it is kept across a right double click and dropped by
    // its key up. With dragging elsewhere off, a left drag raises LeftClickDrag at each move and
    // at the release; with it on, each move raises OLEInitiate and the release raises nothing.
    const std::vector<Case> cases = {
        // Single clicks, raised only when the timer fires and reported at the release.
        {"left click", Then(ClickOf(1, 0, 10, 20), {Tick}), {"LeftSingleClick 0 10 20"}},
        {"right click", Then(ClickOf(2, 0, 30, 5), {Tick}), {"RightSingleClick 0 30 5"}},
        {"middle click", Then(ClickOf(4, 0, 7.5F, 8.25F), {Tick}), {"MiddleSingleClick 0 7.5 8.25"}},
        {"shift-click", Then(ClickOf(1, 1, 10, 20), {Tick}), {"LeftSingleClick 1 10 20"}},
        {"ctrl+alt right click", Then(ClickOf(2, 6, 10, 20), {Tick}), {"RightSingleClick 6 10 20"}},
        {"a click waiting for the timer", ClickOf(1, 0, 10, 20), {}, true},
        {"a press before the timer fires leaves the waiting click as it was",
         Then(ClickOf(1, 0, 10, 20), {Down(2, 1, 50, 60), Tick}),
         {"LeftSingleClick 0 10 20"}},
        {"moving with no button held leaves the click waiting",
         Then(ClickOf(1, 0, 10, 20), {Move(0, 0, 15, 25)}),
         {"ClearOLEInitiateLockout"},
         true},
        {"the timer ticking with no click (its first tick from start-up)", {Tick}, {}},

        // Double clicks.
        {"left double click", DoubleClickOf(1, 0, 10, 20, false), {"LeftDoubleClick 0 10 20"}},
        {"right double click", DoubleClickOf(2, 2, 10, 20, false), {"RightDoubleClick 2 10 20"}},
        {"middle double click", DoubleClickOf(4, 0, 10, 20, false), {"MiddleDoubleClick 0 10 20"}},
        {"a double click slower than the timer",
         DoubleClickOf(1, 0, 10, 20, true),
         {"LeftSingleClick 0 10 20", "LeftDoubleClick 0 10 20"}},
        {"a double click with no click before it", {DblClick}, {}},
        {"a double click while a key is held",
         Then({KeyDown(65, 0)}, DoubleClickOf(1, 0, 10, 20, false)),
         {"KeyDown 65", "LeftDoubleClickWithCharacter 0 10 20 65"}},
        {"a double click uses up the held key",
         Then(Then({KeyDown(65, 0)}, DoubleClickOf(1, 0, 10, 20, false)), DoubleClickOf(1, 0, 11, 21, false)),
         {"KeyDown 65", "LeftDoubleClickWithCharacter 0 10 20 65", "LeftDoubleClick 0 11 21"}},
        {"a double click after the key is let go",
         Then({KeyDown(65, 0), KeyUp(65, 0)}, DoubleClickOf(1, 0, 10, 20, false)),
         {"KeyDown 65", "KeyUp 65", "LeftDoubleClick 0 10 20"}},
        {"a right double click keeps the held key for a left one",
         Then(Then({KeyDown(66, 0)}, DoubleClickOf(2, 0, 10, 20, false)), DoubleClickOf(1, 0, 11, 21, false)),
         {"KeyDown 66", "RightDoubleClick 0 10 20", "LeftDoubleClickWithCharacter 0 11 21 66"}},
        {"the last of several keys held is the character",
         Then({KeyDown(65, 0), KeyDown(66, 1)}, DoubleClickOf(1, 0, 10, 20, false)),
         {"KeyDown 65", "KeyDown 66", "LeftDoubleClickWithCharacter 0 10 20 66"}},

        // Left drags, with dragging elsewhere switched off as the program runs it.
        {"left drag",
         {NoOLE, Down(1, 0, 10, 20), Move(1, 0, 12, 20), Move(1, 0, 15, 22), Up(1, 0, 16, 23)},
         {"LeftClickDrag 0 12 20", "LeftClickDrag 0 15 22", "LeftClickDrag 0 16 23 released"}},
        {"a drag ends with the shift of its release",
         {NoOLE, Down(1, 0, 10, 20), Move(1, 1, 12, 20), Up(1, 2, 14, 20)},
         {"LeftClickDrag 1 12 20", "LeftClickDrag 2 14 20 released"}},
        {"a press and release without moving is no drag", {NoOLE, Down(1, 0, 10, 20), Up(1, 0, 10, 20)}, {}},
        {"a drag whose last move held a second button ends without a release",
         {NoOLE, Down(1, 0, 10, 20), Move(1, 0, 12, 20), Move(3, 0, 13, 20), Up(2, 0, 14, 20)},
         {"LeftClickDrag 0 12 20"}},
        {"a drag followed by the platform's click still makes the click",
         {NoOLE, Down(1, 0, 10, 20), Move(1, 0, 12, 20), Up(1, 0, 14, 20), Click, Tick},
         {"LeftClickDrag 0 12 20", "LeftClickDrag 0 14 20 released", "LeftSingleClick 0 14 20"}},
        {"a drag after a fresh click cancels the waiting click",
         Then(Then({NoOLE}, ClickOf(1, 0, 10, 20)), {Down(1, 0, 10, 20), Move(1, 0, 12, 20)}),
         {"LeftClickDrag 0 12 20"}},
        {"moving after the release",
         {NoOLE, Down(1, 0, 10, 20), Move(1, 0, 12, 20), Up(1, 0, 14, 20), Move(0, 0, 15, 20),
          Move(0, 0, 16, 20)},
         {"LeftClickDrag 0 12 20", "LeftClickDrag 0 14 20 released", "ClearOLEInitiateLockout",
          "ClearOLEInitiateLockout"}},
        {"right-button drag", {NoOLE, Down(2, 0, 10, 20), Move(2, 0, 12, 20), Up(2, 0, 14, 20)}, {}},
        {"middle-button drag", {NoOLE, Down(4, 0, 10, 20), Move(4, 0, 12, 20), Up(4, 0, 14, 20)}, {}},

        // Dragging elsewhere, on until switched off.
        {"left drag offered elsewhere",
         {Down(1, 0, 10, 20), Move(1, 0, 12, 20), Move(1, 1, 15, 22), Up(1, 0, 16, 23)},
         {"OLEInitiate 0 12 20", "OLEInitiate 1 15 22"}},
        {"dragging elsewhere switched back on",
         {NoOLE, OLE, Down(1, 0, 10, 20), Move(1, 0, 12, 20), Up(1, 0, 16, 23)},
         {"OLEInitiate 0 12 20"}},
        {"right-button drag with dragging elsewhere",
         {Down(2, 0, 10, 20), Move(2, 0, 12, 20), Up(2, 0, 14, 20)},
         {}},

        // Two buttons at once make nothing.
        {"click of two buttons", Then(ClickOf(3, 0, 10, 20), {Tick}), {}},
        {"double click of two buttons", DoubleClickOf(3, 0, 10, 20, true), {}},
        {"drag of two buttons", {NoOLE, Down(3, 0, 10, 20), Move(3, 0, 12, 20), Up(3, 0, 14, 20)}, {}},

        {"moves with no button",
         {Move(0, 0, 1, 2), Move(0, 1, 3, 4)},
         {"ClearOLEInitiateLockout", "ClearOLEInitiateLockout"}},

        // Keys, in the platform's order.
        {"a key", {KeyDown(65, 1), KeyPress(97), KeyUp(65, 1)}, {"KeyDown 65", "KeyPress 97", "KeyUp 65"}},
        {"a key repeating",
         {KeyDown(65, 0), KeyPress(97), KeyDown(65, 0), KeyPress(97), KeyDown(65, 0), KeyPress(97),
          KeyUp(65, 0)},
         {"KeyDown 65", "KeyPress 97", "KeyDown 65", "KeyPress 97", "KeyDown 65", "KeyPress 97", "KeyUp 65"}},
    };
    // Each case runs against a new receiver, recogniser and timer, so no waiting click or held key
    // carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingReceiver receiver;
        ClassMouseState mouse(receiver);
        ManualClickTimer timer;
        for (const Step& step : c.Steps) {
            step(mouse, timer);
        }
        // Both the raised lines and the timer's final state are checked; a click still waiting
        // shows as a running timer.
        EXPECT_EQ(receiver.Raised, c.Raised);
        EXPECT_EQ(timer.Enabled, c.TimerRunning);
    }
}

// Follows the timer through a click: the start-up tick stops it, a press and release do not start
// it, the platform's click starts it at 20, and the next tick raises the single click and stops
// it.
TEST(ClassMouseState, AClickRunsTheTimerForTwentyMillisecondsUntilItFires)
{
    RecordingReceiver receiver;
    ClassMouseState mouse(receiver);
    // The window's timer as laid out: running from start-up on at its own pace.
    ManualClickTimer timer;
    timer.Interval = 125;
    timer.Enabled = true;

    mouse.Tick(timer);
    EXPECT_FALSE(timer.Enabled) << "the start-up tick stops it";
    EXPECT_EQ(receiver.Raised, Lines{});

    mouse.MouseDown(timer, 1, 0, 10, 20);
    mouse.MouseUp(timer, 1, 0, 10, 20);
    EXPECT_FALSE(timer.Enabled) << "only the platform's click starts it";
    mouse.Click(timer);
    EXPECT_TRUE(timer.Enabled);
    EXPECT_EQ(timer.Interval, 20);
    // Starts counts each start of the timer, so the second click below brings it to 2.
    EXPECT_EQ(timer.Starts, 1);
    EXPECT_EQ(receiver.Raised, Lines{}) << "not a single click until the timer says so";

    mouse.Tick(timer);
    EXPECT_FALSE(timer.Enabled);
    EXPECT_EQ(receiver.Raised, Lines{"LeftSingleClick 0 10 20"});

    mouse.MouseDown(timer, 1, 0, 10, 20);
    mouse.MouseUp(timer, 1, 0, 10, 20);
    mouse.Click(timer);
    EXPECT_EQ(timer.Starts, 2);
    mouse.MouseDown(timer, 1, 0, 10, 20);
    // The second press's double click stops the timer that the first click started.
    mouse.DblClick(timer);
    EXPECT_FALSE(timer.Enabled) << "a double click leaves no single click to wait for";
}

// The current snapshot keeps the press point apart from the latest move; the platform's click
// copies it into the click snapshot, which a later press leaves alone.
TEST(ClassMouseState, TheSnapshotsFollowThePointer)
{
    RecordingReceiver receiver;
    ClassMouseState mouse(receiver);
    ManualClickTimer timer;

    mouse.MouseDown(timer, 1, 2, 10, 20);
    mouse.MouseMove(timer, 1, 2, 12, 22);
    // Read right after the move, before any other event changes it.
    const MouseSnapshot& pressed = mouse.GetCurrentSnapshot();
    EXPECT_TRUE(pressed.IsDown && pressed.HasMoved && !pressed.IsUp);
    EXPECT_EQ(pressed.DownX, 10.0F) << "a move is no press";
    EXPECT_EQ(pressed.MoveX, 12.0F);

    mouse.MouseUp(timer, 1, 0, 14, 24);
    mouse.Click(timer);
    mouse.MouseDown(timer, 2, 0, 30, 40);
    // Taken after the right press, yet still the left release's copy.
    const MouseSnapshot& click = mouse.GetClickSnapshot();
    EXPECT_EQ(click.Button, 1) << "the click keeps its own copy";
    EXPECT_TRUE(click.IsUp && !click.IsDown);
    // The copy's DownX is 14, the release point rather than the press at 10, which matches single
    // clicks being reported at the release.
    EXPECT_EQ(click.DownX, 14.0F);
    const MouseSnapshot& current = mouse.GetCurrentSnapshot();
    EXPECT_EQ(current.Button, 2);
    // The new press clears the move flag and move point left by the previous gesture.
    EXPECT_FALSE(current.HasMoved) << "a press starts afresh";
    EXPECT_EQ(current.MoveX, 0.0F);
}
