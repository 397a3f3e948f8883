#pragma once

#include "ui/ColourKeyWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

// The colour key for tests without windows: it keeps whether the window would be open, where the last
// opening put it, and every call in order ("Show", "ShowAt 1500 3000", "Close"), so a test reads what
// the user would have seen. Like the real one, an opening while open leaves the window where it is.
class RecordingColourKeyWindow final : public ColourKeyWindow
{
public:
    struct Place
    {
        int32_t Left = 0;
        int32_t Top = 0;

        bool operator==(const Place&) const = default;
    };

    void Show() override
    {
        Calls.push_back("Show");
        if (!Open) {
            Open = true;
            ++Openings;
            OpenedAt.reset(); // where the window places itself
        }
    }
    void ShowAt(int32_t LeftTwips, int32_t TopTwips) override
    {
        Calls.push_back("ShowAt " + std::to_string(LeftTwips) + " " + std::to_string(TopTwips));
        if (!Open) {
            Open = true;
            ++Openings;
            OpenedAt = Place{LeftTwips, TopTwips};
        }
    }
    void Close() override
    {
        Calls.push_back("Close");
        Open = false;
    }
    bool IsOpen() const override { return Open; }

    std::vector<std::string> Calls;
    bool Open = false;
    // Windows made: an opening while one is open only raises it.
    int Openings = 0;
    // Where the open window was put; empty when it placed itself.
    std::optional<Place> OpenedAt;
};

} // namespace support
