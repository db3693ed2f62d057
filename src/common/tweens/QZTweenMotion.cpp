/*
 * Plays one motion as a coroutine that writes a single property of the object in each frame. The
 * property and its start value are picked once, before the first step. Progress then runs from 0
 * to 1 with frame time, and each step writes either a blend towards the target or a random offset
 * from the start.
 */
#include "common/tweens/QZTweenMotion.h"

#include "engine/ui/UIRect.h"

namespace {

/// The value that a motion changes.
struct Property {
    Vec3 start;
    std::function<void(Vec3)> write;
};

Property PropertyOf(Ref<Object> object, const QZTweenMotionParams& motion) {
    const bool isRect = motion.transformType == QZTweenMotionTransformType::RECT;
    const Ref<UIRect> rect = object->Get<UIRect>();
    if (motion.motionType == QZTweenMotionType::ROTATE)
        return {object->LocalEuler(), [=](Vec3 value) { object->SetLocalEuler(value); }};
    if (motion.motionType == QZTweenMotionType::SCALE) {
        if (isRect) return {Vec3(rect->SizeDelta(), 0), [=](Vec3 value) { rect->SetSizeDelta(value); }};
        return {object->LocalScale(), [=](Vec3 value) { object->SetLocalScale(value); }};
    }
    // NONE counts as world space here, so a local move or a shake has to ask for LOCAL.
    if (motion.motionSpace != QZTweenMotionSpace::LOCAL)
        return {object->Position(), [=](Vec3 value) { object->SetPosition(value); }};
    if (isRect) return {Vec3(rect->AnchoredPosition(), 0), [=](Vec3 value) { rect->SetAnchoredPosition(value); }};
    return {object->LocalPosition(), [=](Vec3 value) { object->SetLocalPosition(value); }};
}

/// It swells with the ease and dies away over the last quarter.
Vec3 ShakeOffset(const QZTweenMotionParams& motion, float swell, float progress) {
    // The fading factor is 1 up to progress 0.75, 0.5 at 0.875 and 0 at 1, so the last write puts
    // the object back at its start.
    const float offset = Random::Range(-1.f, 1.f) * swell * (1 - Clamp01(4 * progress - 3)) * motion.magnitude;
    return motion.axis == QZTweenAxis::Horizontal ? Vec3(offset, 0, 0) : Vec3(0, offset, 0);
}

} // namespace

Routine QZTweenMotion(Ref<Object> object, QZTweenMotionParams motion) {
    const Property property = PropertyOf(object, motion);
    const auto eased = [&](float progress) {
        return QZTweenEasing::GetEasingFactor(motion.easeType, progress, 0, 1, 1);
    };
    for (float progress = 0; progress < 1;) {
        const float before = progress;
        // A frame of 0.1 s in a motion of 0.5 s adds 0.2. A duration of 0 or less reaches the end
        // in one step.
        progress = motion.duration > 0 ? Clamp01(progress + Time::Delta() / motion.duration) : 1;
        // A shake swells by the progress before this step, so a linear one begins at rest. The
        // blend is unclamped to let an ease overshoot the target.
        if (motion.motionType == QZTweenMotionType::SHAKE)
            property.write(property.start + ShakeOffset(motion, eased(before), progress));
        else
            property.write(LerpUnclamped(property.start, motion.targetVector, eased(progress)));
        co_await NextFrame{};
    }
}
