/*
 * Moves or turns a dragged object towards the target its drag found, by writing either its
 * transform or the velocities of its body. Create picks the class for a mode type; the drag then
 * brackets a series of Step calls with StartDragging and StopDragging. The move modes ease with
 * the base class's velocity helpers, while the rotate modes keep a Knob that turns finger movement
 * into a rotation to aim for. The helpers divide by the frame time, so a step needs a time above
 * zero.
 */
#include "common/drag/QZDragMode.h"

#include "common/math/Vector3Extensions.h"
#include "common/math/Vector3Helper.h"
#include "engine/physics/PhysicsBody.h"

namespace {

/// The straight blend of two rotations, the shorter way round.
Quat Blend(Quat from, Quat to, float fraction) {
    // A quaternion and its negative are the same rotation. A dot product of -0.9 means the long
    // way round, and the flip makes it 0.9.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, Clamp01(fraction)));
}

/// Follows a finger that circles an object, as round a knob.
class Knob {
public:
    /// The rotation to head for, once the finger has been seen twice in a row.
    std::optional<Quat> Follow(const QZDrag& drag, const std::optional<DragTarget>& target) {
        // An empty target is stored too, so after a gap the finger needs two new sightings and the
        // object makes no leap.
        const auto last = std::exchange(lastTarget, target);
        if (!last || !target) return std::nullopt;
        const Vec3 center = drag.Self()->Position();
        const float angle =
            Vector3Helper::GetAngleInPlane(last->position - center, target->position - center, target->normal);
        const Vec3 turn = Normalized(target->normal) * angle * drag.GetSettings().rotationSpeed;
        // Turns add up on the aimed rotation, not on the object's own, which lags behind: two
        // turns of 10 degrees aim 20 degrees from the start even if the object has made only 5.
        return targetRotation = targetRotation.value_or(drag.Self()->Rotation()) * FromEuler(turn);
    }

private:
    std::optional<DragTarget> lastTarget;
    std::optional<Quat> targetRotation;
};

class QZDragModeMoveTransform : public QZDragMode {
public:
    using QZDragMode::QZDragMode;

    void Step(const std::optional<DragTarget>& target) override {
        if (!target) return;
        const Ref<Object> object = drag.Self();
        object->SetPosition(object->Position() + GetTargetVelocity(target->position) * Time::Delta());
        if (const auto spin = GetAligningVelocity(*target)) object->Rotate(*spin * DegreesPerRadian * Time::Delta());
    }
};

class QZDragModeRotate : public QZDragMode {
public:
    using QZDragMode::QZDragMode;

    void Step(const std::optional<DragTarget>& target) override {
        const float fraction = drag.GetSettings().moveSpeed * QZDragSettings::constSpeedMultiplier * Time::Delta();
        if (const auto rotation = knob.Follow(drag, target))
            drag.Self()->SetRotation(Blend(drag.Self()->Rotation(), *rotation, fraction));
    }
    void StopDragging() override { knob = {}; }

private:
    Knob knob;
};

/// The body is weightless while it is held, and is thrown with a capped speed.
class QZDragModePhysics : public QZDragMode {
public:
    QZDragModePhysics(QZDragModeType type, QZDrag& drag) : QZDragMode(type, drag), body(drag.Body()) {}

    // Starts and stops have to alternate: a second start in a row would store the 0 set here, and
    // the stop would leave the body without gravity.
    void StartDragging() override { gravityScaleBeforeDrag = std::exchange(body->gravityScale, 0.f); }
    void StopDragging() override {
        const QZDragSettings& settings = drag.GetSettings();
        body->velocity = CopyClampMagnitude(body->velocity, 0, settings.maxReleaseSpeed);
        body->angularVelocity = CopyClampMagnitude(body->angularVelocity, 0, settings.maxReleaseAngularSpeed);
        body->gravityScale = gravityScaleBeforeDrag;
    }

protected:
    Ref<PhysicsBody> body;

private:
    float gravityScaleBeforeDrag = 1;
};

class QZDragModeMovePhysics : public QZDragModePhysics {
public:
    using QZDragModePhysics::QZDragModePhysics;

    void Step(const std::optional<DragTarget>& target) override {
        if (!target) return;
        body->velocity = GetTargetVelocity(target->position);
        // The helper gives the turn about the object's own axes; the rotation carries it over to
        // world axes.
        if (const auto spin = GetAligningVelocity(*target)) body->angularVelocity = drag.Self()->Rotation() * *spin;
    }
};

class QZDragModeRotatePhysics : public QZDragModePhysics {
public:
    using QZDragModePhysics::QZDragModePhysics;

    void Step(const std::optional<DragTarget>& target) override {
        if (const auto rotation = knob.Follow(drag, target))
            body->angularVelocity =
                drag.Self()->Rotation() * GetTargetAngularVelocity(*rotation, drag.GetSettings().moveSpeed);
    }
    void StopDragging() override {
        QZDragModePhysics::StopDragging();
        knob = {};
    }

private:
    Knob knob;
};

} // namespace

std::shared_ptr<QZDragMode> QZDragMode::Create(QZDragModeType type, QZDrag& drag) {
    switch (type) {
    case QZDragModeType::MoveTransform: return std::make_shared<QZDragModeMoveTransform>(type, drag);
    case QZDragModeType::MovePhysics: return std::make_shared<QZDragModeMovePhysics>(type, drag);
    case QZDragModeType::RotateTransform: return std::make_shared<QZDragModeRotate>(type, drag);
    case QZDragModeType::RotatePhysics: return std::make_shared<QZDragModeRotatePhysics>(type, drag);
    case QZDragModeType::Idle: break;
    }
    return std::make_shared<QZDragMode>(type, drag);
}

bool QZDragMode::HasQzUpdate() const {
    return dragModeType == QZDragModeType::MoveTransform || dragModeType == QZDragModeType::RotateTransform;
}

bool QZDragMode::HasQZFixedUpdate() const {
    return dragModeType == QZDragModeType::MovePhysics || dragModeType == QZDragModeType::RotatePhysics;
}

Vec3 QZDragMode::GetTargetVelocity(Vec3 target) const {
    const Vec3 way = target - drag.Self()->Position();
    const float speed = drag.GetSettings().moveSpeed * QZDragSettings::constSpeedMultiplier;
    // The cap is the speed that arrives in just this frame. With 2 units to go in 0.02 seconds it
    // is 100: a speed of 10 gives 20 and covers 0.4, while a speed of 80 gives 160 and is cut to
    // 100.
    return CopyClampMagnitude(way * speed, 0, glm::length(way) / Time::Delta());
}

Vec3 QZDragMode::GetTargetAngularVelocity(Quat targetRotation, float fraction) const {
    const Vec3 turn =
        ToEuler(Blend(Quat(1, 0, 0, 0), glm::inverse(drag.Self()->Rotation()) * targetRotation, fraction));
    // Brings each angle to its short form, so 350 degrees becomes -10 and, at 0.02 seconds, about
    // -8.7 radians a second.
    return Vec3(DeltaAngle(0, turn.x), DeltaAngle(0, turn.y), DeltaAngle(0, turn.z)) * RadiansPerDegree / Time::Delta();
}

std::optional<Vec3> QZDragMode::GetAligningVelocity(const DragTarget& target) const {
    const Vec3 forward = Normalized(-target.normal);
    if (!drag.GetSettings().alignWithSurfaceNormals || forward == Vec3(0)) return std::nullopt;
    // Looking straight up or down, the usual up vector would be parallel to forward and define no
    // rotation. Facing a floor, forward is (0, -1, 0) and up becomes (0, 0, 1).
    const Vec3 up = Approximately(std::abs(forward.y), 1) ? Vec3(0, 0, -forward.y) : Vec3(0, 1, 0);
    return GetTargetAngularVelocity(glm::quatLookAtLH(forward, up), drag.GetSettings().rotationSpeed);
}
