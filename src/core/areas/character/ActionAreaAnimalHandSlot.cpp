/*
 * Places an item in a hand by the grip offset that the item gives for that side, on top of the
 * swapping of the base slot. Trigger, interruption, removal and placement each end in ShowGrip,
 * which derives the grip's visibility from whether the slot is empty.
 */
#include "core/areas/character/ActionAreaAnimalHandSlot.h"

#include "core/areas/character/IAnimalCarrier.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/Renderer.h"

void ActionAreaAnimalHandSlot::Describe(Type<ActionAreaAnimalHandSlot>& type) {
    type.Base<ActionAreaSwap>()
        .Optional("handSide", &ActionAreaAnimalHandSlot::handSide)
        .Optional("CanBeForceAttachItem", &ActionAreaAnimalHandSlot::CanBeForceAttachItem)
        .Optional("grip", &ActionAreaAnimalHandSlot::grip);
}

void ActionAreaAnimalHandSlot::Initialize() {
    ActionAreaSwap::Initialize();
    // A character from the pool is set up again, perhaps with the sizes that some prop gave it.
    ResetAcceptedItemSize();
    // On the first run nothing is saved yet, so the reset keeps the described sizes and they are
    // saved here; a later run restores them first.
    originalSizeAccept = acceptedItemSizes;
    ShowGrip();
}

void ActionAreaAnimalHandSlot::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnActionTriggered(item);
    ShowGrip();
}

void ActionAreaAnimalHandSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnActionInterrupted(item);
    ShowGrip();
}

void ActionAreaAnimalHandSlot::RemovePossessedObject(Ref<ItemDraggable> item) {
    ActionAreaSwap::RemovePossessedObject(item);
    ShowGrip();
}

void ActionAreaAnimalHandSlot::ShowGrip() {
    if (grip) grip->SetVisible(!IsEmpty());
}

bool ActionAreaAnimalHandSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (const auto carrier = item.As<IAnimalCarrier>(); carrier && carrier->IsAnimalInside()) return false;
    return CanBeForceAttachItem && ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

// The desired position is ignored: the item's grip offset alone decides the target.
void ActionAreaAnimalHandSlot::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    const Ref<Object> object = item->Self();
    ParentItem(item, ItemParent());
    Tweens::Kill(object);

    // The grip point is measured as the item will lie in the hand.
    const Quat rotation = object->LocalRotation();
    // The old rotation is put back after the measurement, so that PlaceItemAt starts from the
    // rotation the item came with.
    object->SetLocalEuler(item->GetRotationByType(itemRotationType));
    const Vec2 target = item->GetAnimalAttachOffset(handSide);
    object->SetLocalRotation(rotation);
    PlaceItemAt(item, useTween, target);
    ShowGrip();
}
