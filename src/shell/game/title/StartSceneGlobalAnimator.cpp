/*
 * Leads the title from the opening clip to its idle state. The clip calls EndAnimation for the
 * logo and CloseDoor for the play button, which comes in with OnAnimationComplete a moment later.
 * TrySkipAnimation runs the same steps at once, while ShowFinalAnimationImmediately sets the end
 * state without the cut-scene or the event.
 */
#include "shell/game/title/StartSceneGlobalAnimator.h"

#include "engine/animation/ClipPlayer.h"
#include "shell/game/title/StartSceneAnimatorLogo.h"
#include "shell/game/title/StartSceneFlash.h"
#include "shell/game/title/StartScenePlayButton.h"

namespace {

constexpr const char* OpeningClip = "Opening";
constexpr const char* IdleClip = "Idle";
constexpr float PlayButtonDelaySeconds = 0.3f;

} // namespace

void StartSceneGlobalAnimator::Describe(Type<StartSceneGlobalAnimator>& type) {
    type.Base<Component>()
        .Required("animatorLogo", &StartSceneGlobalAnimator::animatorLogo)
        .Required("animatorPlayButton", &StartSceneGlobalAnimator::animatorPlayButton)
        .Required("flash", &StartSceneGlobalAnimator::flash)
        .Derived("cutScene", &StartSceneGlobalAnimator::cutScene)
        .Action("EndAnimation", &StartSceneGlobalAnimator::EndAnimation)
        .Action("CloseDoor", &StartSceneGlobalAnimator::CloseDoor);
}

void StartSceneGlobalAnimator::Initialize() {
    animatorLogo->HideImmediately();
    animatorPlayButton->HideImmediately();
}

void StartSceneGlobalAnimator::StartAnimation() {
    isSkippable = true;
    if (cutScene) cutScene->Play(OpeningClip);
}

void StartSceneGlobalAnimator::EndAnimation() {
    isSkippable = false;
    animatorLogo->AnimateIn();
}

void StartSceneGlobalAnimator::CloseDoor() {
    CallLater("AnimateInPlayButton", PlayButtonDelaySeconds, {this, &StartSceneGlobalAnimator::AnimateInPlayButton});
}

void StartSceneGlobalAnimator::AnimateInPlayButton() {
    if (cutScene) cutScene->Play(IdleClip);
    animatorPlayButton->AnimateIn();
    // Raised as the button starts to grow, so listeners do not wait for the 0.75 seconds of its
    // pop-in.
    OnAnimationComplete.Raise();
}

bool StartSceneGlobalAnimator::TrySkipAnimation() {
    // The flag is true only between StartAnimation and EndAnimation, and taking it here makes a
    // second skip fail.
    if (!std::exchange(isSkippable, false)) return false;
    SkipAnimation();
    // Comes last, so that a delayed AnimateInPlayButton, even one started during the skip, cannot
    // bring the button in twice.
    CancelAllCalls();
    return true;
}

void StartSceneGlobalAnimator::SkipAnimation() {
    flash->Flash();
    EndAnimation();
    AnimateInPlayButton();
}

void StartSceneGlobalAnimator::ShowFinalAnimationImmediately() {
    isSkippable = false;
    CancelAllCalls();
    if (cutScene) cutScene->Play(IdleClip);
    animatorLogo->ShowImmediately();
    animatorPlayButton->AnimateIdle();
}

void StartSceneGlobalAnimator::AnimateOutPlayButton(Callback<> onAnimatedOut, float duration) {
    animatorPlayButton->AnimateOut(std::move(onAnimatedOut), duration);
}
