/*
 * Opens and shuts the windows by playing one clip forwards or backwards, with twinkling stars
 * while they are open. The stars wait for the opening clip to end, but vanish as soon as closing
 * starts. Taps during the clip are ignored, so each movement runs from one end to the other.
 */
#include "areas/pets/fairytale_ride/FairytaleRideWindows.h"

#include "content/props/PropSound.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr std::string_view StarsCall = "StarsOn";

} // namespace

void FairytaleRideWindows::Describe(Type<FairytaleRideWindows>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("windowsAnimation", &FairytaleRideWindows::windowsAnimation)
        .Required("tapChecker", &FairytaleRideWindows::tapChecker)
        .Optional("startList", &FairytaleRideWindows::startList)
        .Optional("animationName", &FairytaleRideWindows::animationName);
}

void FairytaleRideWindows::Initialize() {
    SaveableObjectStatic::Initialize();
    tapChecker->OnTap.Bind(this, &FairytaleRideWindows::OnTap);
    if (windowsAnimation->Has(animationName)) animationTime = windowsAnimation->GetClip(animationName).length;
    StarBlink(false);
}

void FairytaleRideWindows::OnDestroyed() {
    if (tapChecker) tapChecker->OnTap.Remove(this, &FairytaleRideWindows::OnTap);
    // The twinkling loops without end, so its tweens are killed here before the object goes.
    StarBlink(false);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideWindows::OnTap(TapInfo) {
    if (windowsAnimation->IsPlaying(animationName) || !windowsAnimation->Has(animationName)) return;
    isOpen = !isOpen;
    Clip& clip = windowsAnimation->GetClip(animationName);
    // Drops a star call still waiting from the last opening, which could otherwise light the stars
    // behind closed shutters.
    CancelCalls(StarsCall);
    if (isOpen) {
        clip.speed = 1;
        clip.time = 0;
        windowsAnimation->Play(animationName);
        CallLater(StarsCall, animationTime, {this, &FairytaleRideWindows::StarsOn});
        PropSound::ScenePlayer()->Play("FairyTailRide_Windows_Open"_sound, Self());
    } else {
        StarBlink(false);
        clip.speed = -1;
        // Playing backwards has to start from the clip's end; from 0 there would be nothing left
        // to play.
        clip.time = animationTime;
        windowsAnimation->Play(animationName);
        PropSound::ScenePlayer()->Play("FairyTailRide_Windows_Close"_sound, Self());
    }
}

void FairytaleRideWindows::StarBlink(bool active) {
    for (const Ref<Object>& star : startList) {
        if (!star) continue;
        // A running tween would go on writing the scale and undo the value set below.
        Tweens::Kill(star);
        if (!active) {
            star->SetLocalScale(0.f);
            continue;
        }
        star->SetLocalScale(1.f);
        // Random lengths and delays keep the stars from twinkling in step.
        Tweens::Scale(star, 0.f, Random::Range(1.5f, 2.5f))
            .SetLoops(-1, LoopType::Yoyo)
            .SetDelay(Random::Range(0.f, 0.5f));
    }
}
