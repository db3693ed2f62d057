/*
 * Gives two bins their own ways of taking an item in. The kitchen bin overrides TriggerAction: a
 * tweened item hops to the slot's attach point, and only its landing runs the base action and
 * flips the lid. The street can leaves that method alone and overrides MouthFor and FlyToMouth,
 * which supply a point above the rim and the move towards it.
 */
#include "areas/street/house/kitchen/WasteBins.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemDraggable.h"

namespace {

constexpr float HopHeight = 1;
constexpr float HopSeconds = 1;
constexpr Vec3 OverTheRim{0, 0.5f, 0};
constexpr float LiftSeconds = 0.3f;

} // namespace

void StreetHouse1TrashBinArea::Describe(Type<StreetHouse1TrashBinArea>& type) {
    type.Base<OddmereTrashbin>()
        .Required("animation", &StreetHouse1TrashBinArea::animator)
        .Optional("receiver", &StreetHouse1TrashBinArea::receiver);
}

void StreetHouse1TrashBinArea::Initialize() {
    OddmereTrashbin::Initialize();
    if (receiver) receiver->OnTouch.Bind(this, &StreetHouse1TrashBinArea::HandleOnTouch);
}

bool StreetHouse1TrashBinArea::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    // A null or refused item is turned away before anything about it changes.
    if (!item || !CanItemTriggerArea(item, false)) return false;
    const Vec2 mouth = SlotAttachPoint()->Position();
    // Without a tween there is no landing callback, so the base action runs at once and the lid is
    // not flipped from here.
    if (!useTween) return OddmereTrashbin::TriggerAction(item, false, mouth);

    if (const auto blocker = item.As<IAreaColliderBlocker>()) blocker->ForceToSetAreaColliderState(false);
    // This comes before the hop, so the item is already InActive when it takes off.
    item->ToggleObjectChecked(ObjectState::InActive, true);
    // It becomes an orphan when it lands, and a save lands it.
    SetPositionSequence(item, Tweens::Jump(item->Self(), Vec3(mouth, 0), HopHeight, 1, HopSeconds)
                                  .OnComplete({this, [this, item] { OnItemOnDestroyPoint(item); }}));
    // True means that the hop was set up; the base action follows on landing.
    return true;
}

void StreetHouse1TrashBinArea::OnItemOnDestroyPoint(Ref<ItemDraggable> item) {
    OddmereTrashbin::TriggerAction(item, true, SlotAttachPoint()->Position());
    FlipLid(true);
}

void StreetStreet1TrashCan::Describe(Type<StreetStreet1TrashCan>& type) {
    type.Base<OddmereTrashbin>().Required("topPoint", &StreetStreet1TrashCan::topPoint);
}

std::optional<Vec3> StreetStreet1TrashCan::MouthFor(Ref<ItemDraggable> item) const {
    // An item level with topPoint or above it gets no mouth. With topPoint at y 2, an item at 1.5
    // is sent to 2.5, and one at 2 is not lifted.
    if (item->Self()->Position().y >= topPoint->Position().y) return std::nullopt;
    return topPoint->Position() + OverTheRim;
}

Tween StreetStreet1TrashCan::FlyToMouth(Ref<ItemDraggable> item, Vec3 mouth) {
    return Tweens::Move(item->Self(), mouth, LiftSeconds);
}
