/*
 * Handles the play button in two parts: one passes touches on while its collider is enabled, the
 * other animates the scale. The scale pops in, breathes without end, and shrinks to 0 before a
 * callback.
 */
#include "shell/game/title/StartScenePlayButton.h"

#include "common/input/QZRaycastReceiver.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float RestScale = 0.9f;

} // namespace

void StartScenePlayButton::Describe(Type<StartScenePlayButton>& type) {
    type.Base<Component>()
        .Required("buttonReceiver", &StartScenePlayButton::buttonReceiver)
        .Required("buttonCollider", &StartScenePlayButton::buttonCollider);
}

void StartScenePlayButton::Initialize() {
    buttonReceiver->OnTouch.Bind(this, &StartScenePlayButton::HandleOnTouch);
    DisableButton();
}

void StartScenePlayButton::EnableButton() {
    buttonCollider->SetEnabled(true);
}

void StartScenePlayButton::DisableButton() {
    buttonCollider->SetEnabled(false);
}

void StartSceneAnimatorPlayButton::Describe(Type<StartSceneAnimatorPlayButton>& type) {
    type.Base<Component>().Required("playButton", &StartSceneAnimatorPlayButton::playButton);
}

void StartSceneAnimatorPlayButton::StopAt(float scale) {
    tween.Kill();
    playButton->SetLocalScale(scale);
}

void StartSceneAnimatorPlayButton::AnimateIn() {
    StopAt(0);
    // Grows from 0 to 1.3 in 0.3 seconds and settles at 0.9 in another 0.45, just where
    // AnimateIdle starts, so nothing jumps.
    tween = Tweens::Sequence(this)
                .Append(Tweens::Scale(playButton, 1.3f, 0.3f))
                .Append(Tweens::Scale(playButton, RestScale, 0.45f))
                .OnComplete({this, &StartSceneAnimatorPlayButton::AnimateIdle});
}

void StartSceneAnimatorPlayButton::AnimateIdle() {
    StopAt(RestScale);
    // Swings between 0.9 and 1, 0.8 seconds each way.
    tween = Tweens::Scale(playButton, 1.f, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void StartSceneAnimatorPlayButton::AnimateOut(Callback<> onAnimatedOut, float duration) {
    // StopAt is not used here: the button shrinks from whatever scale its breathing had reached.
    tween.Kill();
    tween = Tweens::Scale(playButton, 0.f, duration).SetEase(Ease::InBack).OnComplete(std::move(onAnimatedOut));
}
