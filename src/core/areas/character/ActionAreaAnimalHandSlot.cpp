#include "core/areas/character/ActionAreaAnimalHandSlot.h"

#include "core/areas/character/IAnimalCarrier.h"
#include "core/items/ItemDraggable.h"

void ActionAreaAnimalHandSlot::Describe(Type<ActionAreaAnimalHandSlot>& type) {
    type.Base<ActionAreaSwap>()
        .Optional("handSide", &ActionAreaAnimalHandSlot::handSide)
        .Optional("CanBeForceAttachItem", &ActionAreaAnimalHandSlot::CanBeForceAttachItem);
}

void ActionAreaAnimalHandSlot::Initialize() {
    ActionAreaSwap::Initialize();
    // A character from the pool is set up again, perhaps with the sizes that some prop gave it.
    ResetAcceptedItemSize();
    originalSizeAccept = acceptedItemSizes;
}

bool ActionAreaAnimalHandSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (const auto carrier = item.As<IAnimalCarrier>(); carrier && carrier->IsAnimalInside()) return false;
    return CanBeForceAttachItem && ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaAnimalHandSlot::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    const Ref<Object> object = item->Self();
    ParentItem(item, ItemParent());
    Tweens::Kill(object);

    // The grip point is measured as the item will lie in the hand.
    const Quat rotation = object->LocalRotation();
    object->SetLocalEuler(item->GetRotationByType(itemRotationType));
    const Vec2 target = item->GetAnimalAttachOffset(handSide);
    object->SetLocalRotation(rotation);
    PlaceItemAt(item, useTween, target);
}
