/*
 * Builds the shared item motions as tween sequences on the item's object: a hop in place, a flight
 * with an optional bounce, and scaling. Durations come from the distance through TimeFor, and a
 * flight's duration in turn sets the strength of its bounce. Landing sounds hang on single steps,
 * while the caller's callback hangs on the whole sequence and so comes after any bounce.
 */
#include "core/items/ItemTweener.h"

#include "core/items/ItemDraggable.h"
#include "core/items/ItemSoundManager.h"

namespace {

// A motion takes the square root of its distance over its speed, in seconds.
constexpr float MoveSpeed = 30;
constexpr float FloatUpSpeed = 10;
constexpr float SinkSpeed = 10;
constexpr float ScaleSpeed = 7;

constexpr float JumpDistance = 0.8f;
constexpr float JumpUpSeconds = 0.15f;
constexpr float JumpDownSeconds = 0.1f;

/// The seconds of falling that give a full bounce, and the height of that.
constexpr float BounceFactor = 0.35f;
constexpr float BounceDistance = 1.2f;
constexpr float WeakestBounce = 0.35f;
constexpr float BounceUpSeconds = 0.3f;
constexpr float BounceDownSeconds = 0.7f;

float TimeFor(Vec2 from, Vec2 to, float speed) {
    // The root keeps long ways short: at speed 30, 7.5 units take 0.5 s and 30 units take 1 s, so
    // four times the distance takes twice the time.
    return std::sqrt(glm::distance(from, to) / speed);
}

Callback<> LandingSound(Ref<ItemDraggable> item, bool bounces) {
    return {item, [item, bounces] {
                const auto sounds = ItemSoundManager::Instance();
                // Looked up when the sound is due, not when the motion is built. The item's own
                // sound takes precedence over both general ones.
                if (item->OnDragEndSound())
                    sounds->PlayCustomItemSound(item->OnDragEndSound(), item->Self());
                else if (bounces)
                    sounds->PlayGeneralDropBounce(item->Self());
                else
                    sounds->PlayGeneralDrop(item->Self());
            }};
}

Tween SequenceOf(Ref<ItemDraggable> item, const ItemTweenerCallback& callback) {
    const Tween sequence = Tweens::Sequence(item->Self());
    if (callback) sequence.OnComplete({item, [item, callback] { callback(item); }});
    return sequence;
}

} // namespace

namespace ItemTweener {

Tween PlaceItemDraggable(Ref<ItemDraggable> item, const ItemTweenerCallback& callback) {
    const Ref<Object> object = item->Self();
    // The resting height is read once, before the hop, so that the way down ends exactly where it
    // began.
    const float y = object->LocalPosition().y;
    // The sound belongs to the rise, so it starts at the top of the hop, 0.1 s before the item is
    // down again.
    return SequenceOf(item, callback)
        .Append(Tweens::Move(object, Axis::Y, y + JumpDistance, JumpUpSeconds, Space::Local)
                    .SetEase(Ease::OutCubic)
                    .OnComplete(LandingSound(item, false)))
        .Append(Tweens::Move(object, Axis::Y, y, JumpDownSeconds, Space::Local).SetEase(Ease::OutBack));
}

Tween MoveItemDraggable(Ref<ItemDraggable> item, Vec2 targetLocalPosition, bool moveSmoothly,
                        const ItemTweenerCallback& callback, std::optional<float> desiredTime) {
    const Ref<Object> object = item->Self();
    const Vec3 target(targetLocalPosition, 0);
    // A desired time replaces the computed one and thereby also decides the bounce below.
    const float seconds = desiredTime.value_or(GetMoveTime(object->LocalPosition(), target));
    // The sound plays on arrival at the target, before the bounce starts.
    const Tween sequence = SequenceOf(item, callback)
                               .Append(Tweens::Move(object, target, seconds, Space::Local)
                                           .SetEase(moveSmoothly ? Ease::InOutSine : Ease::InCubic)
                                           .OnComplete(LandingSound(item, !moveSmoothly)));
    if (moveSmoothly) return sequence;

    // A flight of 0.175 s gives strength 0.5: up 0.6 units in 0.15 s, then back down in 0.35 s.
    const float strength = GetBounceStrength(seconds);
    const Vec3 top = target + Vec3(0, BounceDistance * strength, 0);
    return sequence.Append(Tweens::Move(object, top, BounceUpSeconds * strength, Space::Local).SetEase(Ease::OutCubic))
        .Append(Tweens::Move(object, target, BounceDownSeconds * strength, Space::Local).SetEase(Ease::OutBounce));
}

Tween ScaleDraggable(Ref<ItemDraggable> item, Vec3 targetScale, const ItemTweenerCallback& callback) {
    const Vec3 scale = item->Self()->LocalScale();
    // Growing overshoots a little and settles, shrinking just eases out; x alone decides which it
    // is.
    return SequenceOf(item, callback)
        .Append(Tweens::Scale(item->Self(), targetScale, GetScaleTime(scale, targetScale))
                    .SetEase(scale.x < targetScale.x ? Ease::OutBack : Ease::OutSine));
}

Tween ScaleUpItemDraggable(Ref<ItemDraggable> item, const ItemTweenerCallback& callback) {
    // An absolute scale, not a factor on the present one, so repeated calls do not add up. From
    // scale 1 it takes about 0.18 s.
    return ScaleDraggable(item, Vec3(ScaleUpValue), callback);
}

Tween ScaleDownItemDraggable(Ref<ItemDraggable> item, const ItemTweenerCallback& callback) {
    return ScaleDraggable(item, Vec3(1), callback);
}

float GetMoveTime(Vec2 from, Vec2 to) {
    return TimeFor(from, to, MoveSpeed);
}

float GetMoveTime(ItemDraggableDensity density, Vec2 from, Vec2 to) {
    // Both water speeds are a third of the usual one, so the same way takes about 1.7 times as
    // long; any other density moves as in air.
    if (density == ItemDraggableDensity::LowerThanWater) return TimeFor(from, to, FloatUpSpeed);
    if (density == ItemDraggableDensity::HigherThanWater) return TimeFor(from, to, SinkSpeed);
    return GetMoveTime(from, to);
}

float GetBounceStrength(float fallTime) {
    // Falls of 0.35 s or more bounce fully; those under about 0.12 s still get 0.35 of it, a
    // height of 0.42 units.
    return Clamp(fallTime / BounceFactor, WeakestBounce, 1.f);
}

float GetScaleTime(Vec2 from, Vec2 to) {
    return TimeFor(from, to, ScaleSpeed);
}

} // namespace ItemTweener
