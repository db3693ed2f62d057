#pragma once

#include "common/input/QZRaycastHit.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class EffectController;
class FirstAidCenterDraggableTarget;
class ObjectTappable;

/// The head at the end of a machine's rope. A finger that grabs it drags an invisible target, and the head trails
/// after that target as far as its rope, the ceiling and the machine's outline let it.
class FirstAidCenterRopeHead : public Component, public IInitializeable, public ICameraBlocker {
public:
    static void Describe(Type<FirstAidCenterRopeHead>& type);

    void Initialize() override;

    virtual void OnTouch(const QZRaycastHit& hit);
    virtual void PlayTouchSound() {}
    virtual void OnDragging(Ref<Object> targetItem);
    virtual void OnRelease(Ref<QZTouch> touch);
    virtual void PlayReleaseSound() {}
    virtual void TryToUpdateTargetPosition(Vec3 newTargetPosition);
    virtual void ToggleDragEffect([[maybe_unused]] bool isEnable) {}

    bool IsHeld() const { return fingerID != -1; }
    Vec3 TargetPosition() const { return targetPosition; }

    /// Whether the segment p1-p2 crosses the segment q1-q2, in the plane. Parallel segments never do, nor does a
    /// segment that only touches the other's line at its own start.
    static bool IsIntersecting(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);

protected:
    /// The step that every head takes after its target: a fifth of the way to where it is heading.
    void FollowTarget(Ref<Object> targetItem);
    bool IsWithinReach(Vec3 point) const;

    Ref<Object> root;
    Ref<Object> topLimitPoint;
    std::vector<Ref<Object>> checkPoints;
    float maxDistance = 10;
    Ref<FirstAidCenterDraggableTarget> draggableTarget;
    Ref<EffectController> dragEffect;
    /// What the finger lands on.
    Ref<ObjectTappable> tappable;
    int fingerID = -1;
    QZRaycastHit currentHit;
    Vec3 targetPosition{0};
};
