#pragma once

// A layout wired for the replace: the editing world, a fill progress window that remembers how it was
// opened and closed, and a tiled layout to replace pavers in.

#include "layout/CentreFillWindow.h"
#include "layout/CentreFillWindowControl.h"
#include "platform/headless/RecordingCanvas.h"
#include "support/LayoutWorld.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace support {

// The progress window as the replace sees it: it draws into a recording surface and writes each
// opening, clearing, message and closing into a log.
class RecordingReplaceWindow final : public CentreFillWindow, public CentreFillWindowControl
{
public:
    bool IsVisible() const override { return Visible; }
    platform::Canvas& Surface() override { return Canvas; }
    int32_t ClientWidth() const override { return 244; }
    int32_t ClientHeight() const override { return 300; }
    void DisplayCenteredMessage(const std::string& Text) override { Log.push_back("message " + Text); }

    void ShowAt(int32_t Left, int32_t Top) override
    {
        Visible = true;
        Log.push_back("show at " + std::to_string(Left) + " " + std::to_string(Top));
    }
    void ShowBesideMainWindow(int32_t OffsetLeft, int32_t OffsetTop) override
    {
        Visible = true;
        Log.push_back("show beside " + std::to_string(OffsetLeft) + " " + std::to_string(OffsetTop));
    }
    void Hide() override
    {
        Visible = false;
        Log.push_back("hide");
    }
    void ClearPaverDisplay() override { Log.push_back("clear"); }

    platform::headless::RecordingCanvas Canvas{244, 300};
    bool Visible = false;
    std::vector<std::string> Log;
};

class ReplaceWorld : public LayoutWorld
{
public:
    // A fill that never ends would hang a test; past this many turns of the event loop the stop flag is
    // set, as a user would press Stop.
    static constexpr int SafetyStopTurn = 20000;

    ReplaceWorld()
    {
        Solution.AttachCentreFillWindow(&Window, &Window);
        Solution.AttachThinClientMode(&ThinClient);
        StopAtTurn(SafetyStopTurn);
    }

    // The stop flag is set at this turn of the event loop, as the progress window's Stop button does.
    void StopAtTurn(int stopTurn)
    {
        Headless.Events.OnTurn = [this, stopTurn](int turn) {
            if (turn >= stopTurn) {
                Solution.FlagHandler.SetAsyncStopFlagState();
            }
        };
    }

    // Pavers of one size laid edge to edge over columns x rows, row by row; those the test names (by
    // column and row) are highlighted, and those it leaves out are not laid at all.
    static std::vector<PaverRecord> Tiling(int32_t columns, int32_t rows, int16_t size,
                                           const std::function<bool(int32_t, int32_t)>& highlighted,
                                           const std::function<bool(int32_t, int32_t)>& bare = nullptr)
    {
        std::vector<PaverRecord> records;
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t column = 0; column < columns; ++column) {
                if (bare && bare(column, row)) {
                    continue;
                }
                PaverRecord r = Paver(column * size, row * size, size, size);
                r.DispState = highlighted(column, row) ? 1 : 0;
                records.push_back(r);
            }
        }
        return records;
    }

    RecordingReplaceWindow Window;
};

} // namespace support
