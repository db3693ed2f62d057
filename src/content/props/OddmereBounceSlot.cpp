/*
 * Throws an item that settles in the slot along an arc to a random point on a landing edge, then
 * lets it attach wherever it came down. The item does not fly by itself: it hangs under
 * tweenTransform, which is moved and turned. When the flight ends or is interrupted, the item is
 * taken out of that carrier and the carrier returns to the attach point for the next throw.
 */
#include "content/props/OddmereBounceSlot.h"

#include "content/props/StreetUtils.h"
#include "core/items/ItemDraggable.h"
#include "engine/physics/Collider.h"

void OddmereBounceSlot::Describe(Type<OddmereBounceSlot>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Optional("bounceHeight", &OddmereBounceSlot::bounceHeight)
        .Optional("bounceDuration", &OddmereBounceSlot::bounceDuration)
        .Optional("secondBounceFactor", &OddmereBounceSlot::secondBounceFactor)
        .Optional("rotateWhenBoucing", &OddmereBounceSlot::rotateWhenBoucing)
        .Optional("landingAreas", &OddmereBounceSlot::landingAreas)
        .Optional("jumpCurve", &OddmereBounceSlot::jumpCurve)
        .Raises("OnBounce", &OddmereBounceSlot::OnBounce);
}

void OddmereBounceSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // Without an item parent from the base class, an object of its own is created to carry the
    // items.
    if (!tweenTransform) tweenTransform = itemParent ? itemParent : Object::Create("RotateParent", Self());
    SettleAtEverySave();
}

void OddmereBounceSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // The base call may leave the item outside the slot, and only an item that is held is thrown.
    if (Holds(item)) TriggerBounce(item);
}

void OddmereBounceSlot::TriggerBounce(Ref<ItemDraggable> item) {
    Throw(item);
    OnBounce.Raise();
}

void OddmereBounceSlot::Throw(Ref<ItemDraggable> item) {
    const auto spot =
        landingAreas.empty() ? std::nullopt : StreetUtils::GetRandomPointFromEdgeCollider2d(Random::Pick(landingAreas));
    // With no landing areas, or no point found on the one picked, there is no flight: the item is
    // released and looks for a place at once.
    if (!spot) {
        InterruptAction(item);
        return item->TryToAttach({&TypeOf<OddmereBounceSlot>()}, std::nullopt, true);
    }

    const Vec3 landing(*spot, 0);
    const Vec3 way = landing - item->Self()->Position();
    SetTweenParent(item);
    const Tween flight =
        Tweens::Sequence(this).Append(Arc(tweenTransform->Position(), landing, bounceHeight, bounceDuration));
    if (secondBounceFactor > 0) {
        // With a factor of 0.3, a first arc 10 long and 5 high is followed by one 3 long and 1.5
        // high, in half the time. The y of the way is left out so that the second arc ends at the
        // height of the first landing.
        const Vec3 end = landing + Vec3(way.x, 0, way.z) * secondBounceFactor;
        flight.Append(Arc(landing, end, bounceHeight * secondBounceFactor, bounceDuration / 2));
    }
    // Inserted at time 0, the turn runs alongside the first arc and ends after 80% of it. Flying
    // to the right gives -360 degrees, to the left 360.
    if (rotateWhenBoucing)
        flight.Insert(
            0, Tweens::Rotate(tweenTransform, {0, 0, -360 * Sign(way.x)}, 0.8f * bounceDuration, Turn::Additive));
    SetPositionSequence(item, flight.OnComplete({this, [this, item] { OnMoveFinish(item); }}));
}

void OddmereBounceSlot::SetTweenParent(Ref<ItemDraggable> item) {
    const Ref<Object> object = item->Self();
    const auto box = object->GetInChildren<BoxCollider>();
    // The item leaves the carrier before the carrier moves to the middle of its box; still
    // attached, it would be moved along. Only then is it hung under the carrier again.
    object->SetParent(Self());
    tweenTransform->SetPosition(object->Position() + Vec3(box ? box->Offset() : Vec2(0), 0));
    object->SetParent(tweenTransform);
}

Tween OddmereBounceSlot::Arc(Vec3 from, Vec3 to, float height, float seconds) const {
    auto points = StreetUtils::Get3PointPathFrom2Point(from, to, height);
    // The start is dropped, because the carrier already stands there when the arc begins.
    points.erase(points.begin());
    return Tweens::Path(tweenTransform, std::move(points), seconds).SetEase(jumpCurve);
}

void OddmereBounceSlot::OnMoveFinish(Ref<ItemDraggable> item) {
    // Released first, so that the slot no longer holds the item when it looks for its new place.
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
}

void OddmereBounceSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    // The carrier is left alone while the slot still holds something, or when the slot itself is
    // about to be destroyed.
    if (!IsEmpty() || Self()->IsDoomed()) return;
    // Must come before the carrier is reset, or the item would be carried back to the slot with
    // it.
    if (item->Self()->Parent() == tweenTransform) item->Self()->SetParent(Self());
    tweenTransform->SetPosition(SlotAttachPoint()->Position());
    tweenTransform->SetRotation(SlotAttachPoint()->Rotation());
}
