#pragma once

#include "platform/AnimationPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::headless {

// Remembers every request in order as a short line ("Open /x/PROGRESS.avi", "PlayRepeatedly",
// "Play 1", "Stop", "Show", "Hide") and the state they leave, so a test can read back both the
// sequence and the outcome. Every file opens unless the test says otherwise.
class RecordingAnimationPlayer final : public platform::AnimationPlayer
{
public:
    std::vector<std::string> Calls;
    bool OpensFiles = true;
    std::string OpenFile;
    bool Visible = false;
    bool Playing = false;

    bool Open(const std::string& path) override
    {
        Calls.push_back("Open " + path);
        Playing = false;
        OpenFile = OpensFiles ? path : std::string();
        return OpensFiles;
    }
    void PlayRepeatedly() override
    {
        Calls.push_back("PlayRepeatedly");
        Playing = !OpenFile.empty();
    }
    void Play(int32_t Runs) override
    {
        Calls.push_back("Play " + std::to_string(Runs));
        // A finite run ends by itself; what matters to a test is that it was asked for.
        Playing = false;
    }
    void Stop() override
    {
        Calls.push_back("Stop");
        Playing = false;
    }
    void SetVisible(bool visible) override
    {
        Calls.push_back(visible ? "Show" : "Hide");
        Visible = visible;
    }
};

} // namespace platform::headless
