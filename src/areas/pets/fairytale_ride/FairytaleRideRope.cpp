/*
 * Turns a finger on the rope into a tap or a pull. OnTouch records where and when the finger came
 * down, OnTouching drags the rope and starts the door on the first downward move, and Release
 * picks the clip that ends the gesture. ropeState is Idle between gestures, and isPlayingAnimation
 * blocks new ones while a tap or pull clip runs. That block is lifted by PlayIdle, called later by
 * timer.
 */
#include "areas/pets/fairytale_ride/FairytaleRideRope.h"

#include "areas/pets/fairytale_ride/FairytaleRideRotateDoor.h"
#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float RestY = 16.9f;
// The rope can go down from 16.9 to 4.9 and no further.
constexpr float PullReach = 12;
constexpr float TapSeconds = 0.2f;
constexpr float BackSeconds = 0.15f;
constexpr float FadeSeconds = 0.2f;
constexpr std::string_view BackToIdle = "RopeBackToIdle";

} // namespace

void FairytaleRideRope::Describe(Type<FairytaleRideRope>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("ropeAnimation", &FairytaleRideRope::ropeAnimation)
        .Optional("ropeIdleName", &FairytaleRideRope::ropeIdleName)
        .Optional("ropePullName", &FairytaleRideRope::ropePullName)
        .Optional("ropeTapName", &FairytaleRideRope::ropeTapName)
        .Required("ropeTouch", &FairytaleRideRope::ropeTouch)
        .Required("rotateDoor", &FairytaleRideRope::rotateDoor);
}

void FairytaleRideRope::Initialize() {
    SaveableObjectStatic::Initialize();
    moveTarget = ropeTouch->Self();
    originalY = RestY;
    ropeState = RopeStateEnum::Idle;
    ropeTouch->OnTouch.Bind(this, &FairytaleRideRope::OnTouch);
    ropeTouch->OnTouching.Bind(this, &FairytaleRideRope::OnTouching);
    ropeTouch->OnTouchAndRelease.Bind(this, &FairytaleRideRope::OnTouchAndRelease);
    // The global event catches a finger lifted away from the rope, which the receiver's own
    // release event may not report.
    QZInput::Instance()->OnTouchUp.Bind({this, &FairytaleRideRope::OnTouchUp});
    PlayIdle();
}

void FairytaleRideRope::OnDestroyed() {
    if (ropeTouch) {
        ropeTouch->OnTouch.Remove(this, &FairytaleRideRope::OnTouch);
        ropeTouch->OnTouching.Remove(this, &FairytaleRideRope::OnTouching);
        ropeTouch->OnTouchAndRelease.Remove(this, &FairytaleRideRope::OnTouchAndRelease);
    }
    if (const auto input = QZInput::Instance()) input->OnTouchUp.Remove({this, &FairytaleRideRope::OnTouchUp});
    // The return slide would otherwise go on to call back into a destroyed rope.
    if (moveTarget) Tweens::Kill(moveTarget);
    SaveableObjectStatic::OnDestroyed();
}

// Clips

float FairytaleRideRope::PlayAnimation(const std::string& name) {
    // Starting any clip lifts the block; this is how the delayed PlayIdle makes the rope usable
    // again.
    isPlayingAnimation = false;
    // A missing clip gives length 0, so an interaction falls back to idle with no wait.
    if (!ropeAnimation->Has(name)) return 0;
    ropeAnimation->CrossFade(name, FadeSeconds);
    return ropeAnimation->GetClip(name).length;
}

void FairytaleRideRope::PlayInteractAnimation(const std::string& name) {
    const float length = PlayAnimation(name);
    // Must come after PlayAnimation, which clears this flag.
    isPlayingAnimation = true;
    // A return to idle left from an earlier clip would cut this one short.
    CancelCalls(BackToIdle);
    CallLater(BackToIdle, length, {this, &FairytaleRideRope::PlayIdle});
}

// The finger

void FairytaleRideRope::OnTouch(const QZRaycastHit& hit) {
    if (isPlayingAnimation || !hit.touch) return;
    ropeState = RopeStateEnum::Tap;
    tapTime = Time::Now();
    // The clip and any return slide are stopped so that the finger alone moves the rope.
    ropeAnimation->Stop();
    Tweens::Kill(moveTarget);
    touchOriginalY = hit.worldPosition.y;
    bPull = false;
    // Remembered so that OnTouchUp can ignore the other fingers on the screen.
    fingerId = hit.touch->fingerId;
    PropSound::ScenePlayer()->Play("AmusementPark_Slingshot_Tension"_sound, Self());
}

void FairytaleRideRope::OnTouching(const QZRaycastHit& hit) {
    // Only positions below the starting point count, so moving up neither drags the rope nor turns
    // the door.
    if (isPlayingAnimation || ropeState == RopeStateEnum::Idle || hit.worldPosition.y >= touchOriginalY) return;
    tempPosition = moveTarget->LocalPosition();
    // A finger 5 below its start puts the rope at 11.9; one 20 below is held at 4.9.
    tempPosition.y = std::clamp(originalY + (hit.worldPosition.y - touchOriginalY), originalY - PullReach, originalY);
    moveTarget->SetLocalPosition(tempPosition);
    // The door is triggered once per gesture, however many touching events follow.
    if (!bPull) {
        bPull = true;
        ropeState = RopeStateEnum::Pull;
        rotateDoor->TouchEvent_OnTouch(hit);
    }
}

void FairytaleRideRope::OnTouchAndRelease(const QZRaycastHit&) {
    Release();
}

void FairytaleRideRope::OnTouchUp(Ref<QZTouch> touch) {
    if (touch && touch->fingerId == fingerId) Release();
}

void FairytaleRideRope::Release() {
    // Both release events can arrive for one finger; the first sets Idle, so the second does
    // nothing.
    if (ropeState == RopeStateEnum::Idle) return;
    fingerId = -1;
    // Time is tested before bPull: a touch of 0.15 seconds plays the tap clip, while one of 0.5
    // plays the pull clip if the rope was drawn, or else goes back to idle.
    if (Time::Now() - tapTime < TapSeconds) {
        PlayInteractAnimation(ropeTapName);
    } else if (bPull) {
        // The rope slides home first, and the pull clip waits for that. A new touch in between
        // kills the slide.
        Tweens::Move(moveTarget, Axis::Y, originalY, BackSeconds, Space::Local).OnComplete({this, [this] {
                                                                                                PlayInteractAnimation(
                                                                                                    ropePullName);
                                                                                            }});
    } else {
        PlayIdle();
    }
    PropSound::ScenePlayer()->Stop("AmusementPark_Slingshot_Tension"_sound);
    ropeState = RopeStateEnum::Idle;
    bPull = false;
}
