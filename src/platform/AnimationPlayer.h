#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The status panel's animation player as the status display drives it: the busy and printing
// animations. The desktop plays real animation files; tests record what was asked.
class AnimationPlayer
{
public:
    virtual ~AnimationPlayer() = default;

    // Loads the animation and rests on its first frame; false when the file cannot be played, which
    // leaves the player empty.
    virtual bool Open(const std::string& path) = 0;
    // From the first frame, round and round until stopped.
    virtual void PlayRepeatedly() = 0;
    // From the first frame, Runs times through, then rests; no runs play nothing.
    virtual void Play(int32_t Runs) = 0;
    // Rests on the frame on show.
    virtual void Stop() = 0;
    virtual void SetVisible(bool visible) = 0;
};

} // namespace platform
