/*
 * Forwards each AnimationPlayer call unchanged to the referenced control; SetVisible shows or
 * hides the widget itself.
 */
#include "platform/qt/QtAnimationPlayer.h"

#include "platform/qt/QtAnimationControl.h"

namespace platform::qt {

bool QtAnimationPlayer::Open(const std::string& path)
{
    return Control.Open(path);
}

void QtAnimationPlayer::PlayRepeatedly()
{
    Control.PlayRepeatedly();
}

void QtAnimationPlayer::Play(int32_t Runs)
{
    Control.Play(Runs);
}

void QtAnimationPlayer::Stop()
{
    Control.Stop();
}

void QtAnimationPlayer::SetVisible(bool visible)
{
    Control.setVisible(visible);
}

} // namespace platform::qt
