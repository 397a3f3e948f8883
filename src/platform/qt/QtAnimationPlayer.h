#pragma once

#include "platform/AnimationPlayer.h"

namespace platform::qt {

class QtAnimationControl;

// Lets the status display drive the main window's animation control without knowing it is a widget.
// The control belongs to the window and must outlive the adapter.
class QtAnimationPlayer final : public platform::AnimationPlayer
{
public:
    explicit QtAnimationPlayer(QtAnimationControl& control) : Control(control) {}

    bool Open(const std::string& path) override;
    void PlayRepeatedly() override;
    void Play(int32_t Runs) override;
    void Stop() override;
    void SetVisible(bool visible) override;

private:
    QtAnimationControl& Control;
};

} // namespace platform::qt
