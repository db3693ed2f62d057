#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionAreaAttachSlot;

/// One arm or leg. It trails behind the moving body, reaches for what hovers over its hand, or holds a pose.
/// Angles are degrees anticlockwise from +x, in the body's space.
class AnimalLimpMovement : public Component, public IInitializeable {
public:
    struct MovementLimits {
        static void Describe(Type<MovementLimits>& type);

        /// Where the limb points when the body has just moved by `delta`.
        float TrailingAngle(Vec2 delta) const;

        float defaultAngle = 0;
        /// The range in which it swings freely.
        float lowerBoundAngle = 0, upperBoundAngle = 0;
        /// Outside that range, by the main direction of the body's motion.
        float moveLeftLimit = 0, moveRightLimit = 0, moveUpLimit = 0, moveDownLimit = 0;
    };

    static void Describe(Type<AnimalLimpMovement>& type);

    void Initialize() override;

    void Unlock();
    void Lock() { locked = true; }
    void LockToNormal() { LockAt(dragLimits.defaultAngle); }
    void LockToStand() { LockAt(dragLimits.moveUpLimit); }
    void LockToSwim();
    // A limb that has no angle for one of these three stays as it is.
    void LockToSit() { LockIfAuthored(lockedSitRotation); }
    void LockToSleep() { LockIfAuthored(lockedSleepRotation); }
    void LockToSwimRing() { LockIfAuthored(swimRotation); }
    /// The angle at which it lies in a bed, or the one at rest when it has none.
    float SleepAngle() const { return lockedSleepRotation > NoAngle ? lockedSleepRotation : dragLimits.defaultAngle; }
    /// With -1 it is locked where it is heading.
    void LockToAngle(float angle) { LockAt(angle > NoAngle ? angle : targetAngle); }

    /// Reaches out for half a second.
    void ReachItem();
    void LockToHold();
    void UnlockHold() { holdingItem = false; }
    void SetMoveSensitivity(float distance) {
        moveSensitivity = distance;
        rest.reset();
    }

    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    static constexpr float NoAngle = -1;

    void LockAt(float angle);
    void LockIfAuthored(float angle);
    void StopReaching() { reachingToItem = false; }

    Ref<Object> referenceBody;
    Ref<ActionAreaAttachSlot> attachSlot;
    MovementLimits dragLimits;
    float moveSpeedFactor = 1;
    float lockedSitRotation = NoAngle;
    float lockedSleepRotation = NoAngle;
    float lockedReachItemRotation = NoAngle;
    float swimRotation = 1;
    /// Seconds before the first swimming stroke.
    float startDelay = 0;
    /// The limb rests while the body moves no more than this in a frame.
    float moveSensitivity = 0.1f;
    /// The share of the way to its target that it covers in a frame.
    float sensitivity = 0.2f;

    /// What the last frame found once the limb had reached its target: while it is all as it was, the limb stays.
    struct Rest {
        Vec2 bodyPosition;
        Quat rotation;
        float targetAngle = 0;
        bool follows = false;
        bool operator==(const Rest&) const = default;
    };

    bool Follows() const { return !locked && !holdingItem && !reachingToItem; }

    std::optional<Vec2> lastPos;
    std::optional<Rest> rest;
    float targetAngle = 0;
    bool reachingToItem = false;
    bool holdingItem = false;
    bool locked = false;
    Tween moveTweener;
    Pending stopReaching;
};
