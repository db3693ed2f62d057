/*
 * A touch on the head moves a separate drag target under the finger and hands the touch over to
 * it. That target's drag events then come back here, where each position is tested before it
 * becomes the new goal, and the head moves part of the way towards the goal. The release of the
 * same finger ends the hold.
 */
#include "areas/pets/first_aid/FirstAidCenterRopeHead.h"

#include "areas/pets/first_aid/FirstAidCenterDraggableTarget.h"
#include "content/items/effects/EffectController.h"
#include "core/scenes/touch/ObjectTappable.h"

namespace {

constexpr float FollowFactor = 0.2f;
/// How near a check point the head may come.
constexpr float CheckPointClearance = 0.5f;
constexpr float OrthogonalEpsilon = 1e-6f;

// The direction must not be zero, since normalizing divides by its length; IsIntersecting rules
// that out before calling.
Vec2 QuarterTurn(Vec2 direction) {
    const Vec2 unit = glm::normalize(direction);
    return {-unit.y, unit.x};
}

// Expects c to lie on the line through a and b. The start a is excluded and the end b included, so
// a path that begins exactly on an edge does not count as crossing it there.
bool IsBetween(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 ab = b - a, ac = c - a;
    return glm::dot(ab, ac) > 0 && glm::dot(ab, ab) >= glm::dot(ac, ac);
}

} // namespace

void FirstAidCenterRopeHead::Describe(Type<FirstAidCenterRopeHead>& type) {
    type.Base<Component>()
        .Required("root", &FirstAidCenterRopeHead::root)
        .Optional("topLimitPoint", &FirstAidCenterRopeHead::topLimitPoint)
        .Optional("checkPoints", &FirstAidCenterRopeHead::checkPoints)
        .Optional("maxDistance", &FirstAidCenterRopeHead::maxDistance)
        .Required("draggableTarget", &FirstAidCenterRopeHead::draggableTarget)
        .Optional("dragEffect", &FirstAidCenterRopeHead::dragEffect)
        .Derived("tappable", &FirstAidCenterRopeHead::tappable);
}

void FirstAidCenterRopeHead::Initialize() {
    draggableTarget->OnItemDragging.Bind(this, &FirstAidCenterRopeHead::OnDragging);
    tappable->TouchAction.Bind(this, &FirstAidCenterRopeHead::OnTouch);
    tappable->TouchUpAction.Bind(this, &FirstAidCenterRopeHead::OnRelease);
    targetPosition = Self()->Position();
}

void FirstAidCenterRopeHead::OnTouch(const QZRaycastHit& hit) {
    if (draggableTarget->IsDragging() || !hit.touch) return;
    currentHit = hit;
    fingerID = hit.touch->fingerId;
    targetPosition = hit.worldPosition;
    draggableTarget->Self()->SetPosition(Vec2(hit.worldPosition));
    draggableTarget->TakeOver(hit);
    PlayTouchSound();
    ToggleDragEffect(true);
}

void FirstAidCenterRopeHead::OnDragging(Ref<Object> targetItem) {
    FollowTarget(targetItem);
}

void FirstAidCenterRopeHead::FollowTarget(Ref<Object> targetItem) {
    // A refused position leaves the earlier goal standing, and the head still closes in on that.
    // Each drag event covers 0.2 of the remaining gap: from 1 unit away it leaves 0.8, then 0.64.
    TryToUpdateTargetPosition(targetItem->Position());
    const Vec3 position = Self()->Position();
    Self()->SetPosition(glm::mix(Vec2(position), Vec2(targetPosition), FollowFactor));
}

void FirstAidCenterRopeHead::OnRelease(Ref<QZTouch> touch) {
    // Other fingers may lift without ending the hold. Resetting the id to -1 is what makes IsHeld
    // false.
    if (!touch || touch->fingerId != fingerID) return;
    fingerID = -1;
    PlayReleaseSound();
    ToggleDragEffect(false);
}

bool FirstAidCenterRopeHead::IsWithinReach(Vec3 point) const {
    return glm::distance(Vec2(root->Position()), Vec2(point)) <= maxDistance;
}

void FirstAidCenterRopeHead::TryToUpdateTargetPosition(Vec3 newTargetPosition) {
    if (Vec2(newTargetPosition) == Vec2(targetPosition)) return;
    if (!IsWithinReach(newTargetPosition)) return;
    if (topLimitPoint && newTargetPosition.y > topLimitPoint->Position().y) return;
    const Vec2 to = newTargetPosition;
    for (int i = 0; i + 1 < Count(checkPoints); ++i)
        if (glm::distance(Vec2(checkPoints[i]->Position()), to) <= CheckPointClearance) return;
    // The whole path from the old goal is tested, not just its end, so a fast finger cannot jump
    // the goal across the outline between two events.
    for (int i = 0; i + 1 < Count(checkPoints); ++i)
        if (IsIntersecting(targetPosition, to, checkPoints[i]->Position(), checkPoints[i + 1]->Position())) return;
    targetPosition = Vec3(to, targetPosition.z);
}

bool FirstAidCenterRopeHead::IsIntersecting(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    if (p1 == p2 || q1 == q2) return false;
    const Vec2 u = QuarterTurn(p2 - p1);
    const Vec2 v = QuarterTurn(q2 - q1);
    // u and v are unit normals of the two lines, so d is the sine of the angle between them and is
    // 0 for parallel lines.
    const float d = u.x * v.y - u.y * v.x;
    if (d == 0) return false;
    if (std::abs(glm::dot(p1 - q1, u)) < OrthogonalEpsilon) return false;
    const float g = glm::dot(p1, u);
    const float h = glm::dot(q1, v);
    // Solves dot(x, u) = g and dot(x, v) = h for the point on both lines. For (0,0)-(2,0) and
    // (1,-1)-(1,1), u is (0,1), v is (-1,0), d is 1, g is 0 and h is -1, which gives (1,0); it
    // lies within both segments, so they cross.
    const Vec2 crossing{(v.y * g - u.y * h) / d, (u.x * h - v.x * g) / d};
    return IsBetween(p1, p2, crossing) && IsBetween(q1, q2, crossing);
}
