/*
 * Holds the state of one gesture at a time, beside the clip names and scene links it works with.
 * The clip names can be replaced from the data.
 */
#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ClipPlayer;
class FairytaleRideRotateDoor;
class QZRaycastReceiver;
struct QZTouch;
struct QZRaycastHit;

/// The bell rope beside the revolving door: a pull down turns the door, a tap only rings it.
class FairytaleRideRope : public SaveableObjectStatic {
public:
    NESTED_ENUM(RopeStateEnum, Idle, Tap, Pull);

    static void Describe(Type<FairytaleRideRope>& type);

    void Initialize() override;
    void OnDestroyed() override;

    RopeStateEnum State() const { return ropeState; }
    // Returns the clip's length, or 0 if there is no such clip, and unlocks the rope for touch.
    float PlayAnimation(const std::string& name);
    // Plays a clip with touch locked, then goes back to idle after the clip's length.
    void PlayInteractAnimation(const std::string& name);

private:
    void OnTouch(const QZRaycastHit& hit);
    void OnTouching(const QZRaycastHit& hit);
    void OnTouchAndRelease(const QZRaycastHit& hit);
    void OnTouchUp(Ref<QZTouch> touch);
    void Release();
    void PlayIdle() { PlayAnimation(ropeIdleName); }

    Ref<ClipPlayer> ropeAnimation;
    std::string ropeIdleName = "idle";
    std::string ropePullName = "pull";
    std::string ropeTapName = "tap";
    Ref<QZRaycastReceiver> ropeTouch;
    Ref<FairytaleRideRotateDoor> rotateDoor;
    // The touch receiver's own object, so the touch zone moves with the finger.
    Ref<Object> moveTarget;
    float originalY = 16.9f;
    float touchOriginalY = 0;
    float tapTime = 0;
    // -1 while no finger holds the rope.
    int fingerId = -1;
    bool bPull = false;
    bool isPlayingAnimation = false;
    RopeStateEnum ropeState = RopeStateEnum::Idle;
    Vec3 tempPosition{0};
};
