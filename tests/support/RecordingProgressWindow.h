#pragma once

#include "layout/CentreFillWindow.h"
#include "layout/CentreFillWindowControl.h"
#include "platform/headless/RecordingCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace support {

// The fill progress window as a Run opens, draws in and closes it: every request is logged in order
// ("ShowAt 3000 2000", "ShowBesideMainWindow 50 800", "ClearPaverDisplay", "Message Working...",
// "Hide"), and the fill draws on a recording canvas. A window shown while held counts as shown to the
// fill but reaches the screen (OnScreen) only when released.
class RecordingProgressWindow final : public CentreFillWindow, public CentreFillWindowControl
{
public:
    RecordingProgressWindow(int32_t width = 300, int32_t height = 300)
        : Canvas(width, height), Width(width), Height(height)
    {
    }

    bool IsVisible() const override { return Visible; }
    platform::Canvas& Surface() override { return Canvas; }
    int32_t ClientWidth() const override { return Width; }
    int32_t ClientHeight() const override { return Height; }
    void DisplayCenteredMessage(const std::string& Text) override { Log.push_back("Message " + Text); }

    void ShowAt(int32_t Left, int32_t Top) override
    {
        Show();
        Log.push_back("ShowAt " + std::to_string(Left) + " " + std::to_string(Top));
    }
    void ShowBesideMainWindow(int32_t OffsetLeft, int32_t OffsetTop) override
    {
        Show();
        Log.push_back("ShowBesideMainWindow " + std::to_string(OffsetLeft) + " " + std::to_string(OffsetTop));
    }
    void Hide() override
    {
        Visible = false;
        OnScreen = false;
        Log.push_back("Hide");
    }
    void HoldOffScreen() override { Held = true; }
    void ReleaseToScreen() override
    {
        Held = false;
        if (Visible && !OnScreen) {
            OnScreen = true;
            ++TimesOnScreen;
        }
    }
    void ClearPaverDisplay() override { Log.push_back("ClearPaverDisplay"); }

    platform::headless::RecordingCanvas Canvas;
    int32_t Width;
    int32_t Height;
    bool Visible = false;
    bool Held = false;
    bool OnScreen = false;
    int TimesOnScreen = 0;
    std::vector<std::string> Log;

private:
    void Show()
    {
        Visible = true;
        if (!Held && !OnScreen) {
            OnScreen = true;
            ++TimesOnScreen;
        }
    }
};

} // namespace support
