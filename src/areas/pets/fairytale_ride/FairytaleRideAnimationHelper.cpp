/*
 * Cross-fades two sets of sprites and runs animators while the first set shows. PlayAnimation and
 * Disappear only set the direction and restart the progress; OnFrame then carries the fade on
 * until ChangeSVGState reports its end. PlayAnimation also schedules the later Disappear, and
 * playAnimationInvoke holds that call so that it can be cancelled.
 */
#include "areas/pets/fairytale_ride/FairytaleRideAnimationHelper.h"

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

void FairytaleRideAnimationHelper::Describe(Type<FairytaleRideAnimationHelper>& type) {
    type.Base<Component>()
        .Optional("SVGAnimation", &FairytaleRideAnimationHelper::SVGAnimation)
        .Required("animationRoot", &FairytaleRideAnimationHelper::animationRoot)
        .Optional("appearSVG", &FairytaleRideAnimationHelper::appearSVG)
        .Optional("disappearSVG", &FairytaleRideAnimationHelper::disappearSVG);
}

void FairytaleRideAnimationHelper::PlayAnimation(const Callback<>& callback) {
    isFinish = false;
    isAppear = true;
    addAlpha = 0;
    animationRoot->SetActive(true);
    for (const auto& animator : SVGAnimation) animator->Restart();
    // A replay within the four seconds drops the earlier call, so the new showing gets its full
    // time.
    playAnimationInvoke.Cancel();
    playAnimationInvoke = CallLater("EndFace", ShowSeconds, {this, [this, callback] {
                                                                 // The callback runs as the fade out begins, not when
                                                                 // it is over.
                                                                 Disappear();
                                                                 callback();
                                                             }});
    PropSound::ScenePlayer()->Play("FairyTailRide_Mirror_Appear"_sound, Self());
}

void FairytaleRideAnimationHelper::HideAnimation() {
    // Cuts the face off at once, without a fade; the callback of a showing still pending never
    // runs.
    for (const auto& animator : SVGAnimation) animator->Stop();
    animationRoot->SetActive(false);
    playAnimationInvoke.Cancel();
}

void FairytaleRideAnimationHelper::Disappear() {
    // Matters when this is called before the time is up: the scheduled call, and the callback with
    // it, is dropped.
    playAnimationInvoke.Cancel();
    isFinish = false;
    isAppear = false;
    addAlpha = 0;
    PropSound::ScenePlayer()->Play("FairyTailRide_Mirror_Disappear"_sound, Self());
}

void FairytaleRideAnimationHelper::OnFrame() {
    if (isFinish) return;
    // A fade takes a quarter of a second, since progress grows by 4 a second.
    addAlpha += 4 * Time::Delta();
    isFinish = ChangeSVGState(isAppear, addAlpha);
}

bool FairytaleRideAnimationHelper::ChangeSVGState(bool bAppear, float alpha) {
    const float clamped = std::clamp(alpha, 0.f, 1.f);
    // The two sets mirror each other: at 0.25 while appearing, the first has alpha 0.25 and the
    // second 0.75.
    normalColor.a = bAppear ? clamped : 1 - clamped;
    disappearColor.a = bAppear ? 1 - clamped : clamped;
    for (const auto& picture : appearSVG) picture->SetTint(normalColor);
    for (const auto& picture : disappearSVG) picture->SetTint(disappearColor);
    return alpha >= 1;
}
