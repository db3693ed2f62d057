/*
 * Rolls the ball out by playing one clip forwards and, after a delay, home again by playing the
 * same clip backwards. A touch and the PlayAppearAnimation action share one entry point. isPlaying
 * shuts out a second start while the ball is out.
 */
#include "areas/pets/fairytale_ride/FairytaleRideSmallBlackBall.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "engine/animation/ClipPlayer.h"

namespace {

constexpr float OutFor = 5;

} // namespace

void FairytaleRideSmallBlackBall::Describe(Type<FairytaleRideSmallBlackBall>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("touch", &FairytaleRideSmallBlackBall::touch)
        .Required("moveAnimation", &FairytaleRideSmallBlackBall::moveAnimation)
        .Optional("animationName", &FairytaleRideSmallBlackBall::animationName)
        .Action("PlayAppearAnimation", &FairytaleRideSmallBlackBall::PlayAppearAnimation);
}

void FairytaleRideSmallBlackBall::Initialize() {
    SaveableObjectStatic::Initialize();
    touch->OnTouch.Bind(this, &FairytaleRideSmallBlackBall::OnTouch);
}

void FairytaleRideSmallBlackBall::OnDestroyed() {
    if (touch) touch->OnTouch.Remove(this, &FairytaleRideSmallBlackBall::OnTouch);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideSmallBlackBall::OnTouch(const QZRaycastHit&) {
    PlayAppearAnimation();
}

void FairytaleRideSmallBlackBall::PlayAppearAnimation() {
    // A missing clip ends here with isPlaying still false, so no return is scheduled for it.
    if (isPlaying || !moveAnimation->Has(animationName)) return;
    isPlaying = true;
    Clip& clip = moveAnimation->GetClip(animationName);
    clip.speed = 1;
    clip.time = 0;
    moveAnimation->Play(animationName);
    PropSound::ScenePlayer()->Play("FairyTailRide_Ball_Roll"_sound, Self());
    CallLater("RollBack", OutFor, {this, &FairytaleRideSmallBlackBall::RollBack});
}

void FairytaleRideSmallBlackBall::RollBack() {
    // Cleared as the return begins, so a touch during the return starts the clip again from time
    // 0.
    isPlaying = false;
    Clip& clip = moveAnimation->GetClip(animationName);
    clip.speed = -1;
    // Backwards play has to begin at the end: a clip of 2 seconds runs from 2 down to 0.
    clip.time = clip.length;
    moveAnimation->Play(animationName);
    PropSound::ScenePlayer()->Play("FairyTailRide_Ball_Roll"_sound, Self());
}
