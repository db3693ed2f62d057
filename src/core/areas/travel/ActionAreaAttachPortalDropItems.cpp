/*
 * Strips an arriving animal of what it holds or wears in the chosen slots, and keeps those slots
 * off until it leaves. OnActionTriggered empties the slots, switches them off and binds DropItem
 * to them; OnActionInterrupted undoes the last two steps. What was dropped is not given back.
 */
#include "core/areas/travel/ActionAreaAttachPortalDropItems.h"

#include "content/characters/Animal.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"

void ActionAreaAttachPortalDropItems::Describe(Type<ActionAreaAttachPortalDropItems>& type) {
    type.Base<ActionAreaAttachPortalReceiver>()
        .Optional("desiredDropPostion", &ActionAreaAttachPortalDropItems::desiredDropPostion)
        .Optional("DropItemArea", &ActionAreaAttachPortalDropItems::DropItemArea)
        .Optional("ignoreList", &ActionAreaAttachPortalDropItems::ignoreList);
}

// These defaults keep a dropped item from being caught by a hand, mouth, head or nose on its way
// down; the data can name other types.
ActionAreaAttachPortalDropItems::ActionAreaAttachPortalDropItems()
    : ignoreList{&TypeOf<ActionAreaAnimalHandSlot>(), &TypeOf<ActionAreaAnimalMouth>(), &TypeOf<ActionAreaHat>(),
                 &TypeOf<ActionAreaGlasses>()} {}

std::vector<Ref<ActionAreaAttach>> ActionAreaAttachPortalDropItems::SlotsToEmpty(Ref<ItemDraggable> item) const {
    std::vector<Ref<ActionAreaAttach>> slots;
    const auto animal = item.As<Animal>();
    // Anything but an animal gives an empty list, so both callers then do no more than the base
    // class.
    if (!animal) return slots;
    const auto add = [&](AnimalAreaTypeEnum flag, Ref<ActionAreaAttach> slot) {
        if (slot && HasFlag(DropItemArea, flag)) slots.push_back(slot);
    };
    add(AnimalAreaTypeEnum::LeftHandArea, animal->LeftHandArea());
    add(AnimalAreaTypeEnum::RightHandArea, animal->RightHandArea());
    add(AnimalAreaTypeEnum::HatArea, animal->HatArea());
    add(AnimalAreaTypeEnum::GlassesArea, animal->GlassesArea());
    return slots;
}

void ActionAreaAttachPortalDropItems::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachPortalReceiver::OnActionTriggered(item);
    for (const auto& slot : SlotsToEmpty(item)) {
        for (const auto& held : slot->PossessedItems()) DropItem(slot, held);
        slot->ToggleArea(ObjectState::InActive, true);
        // Catches what still gets into position in the slot while the animal is here, and drops it
        // in the same way.
        slot->OnItemInPosition.Bind(this, &ActionAreaAttachPortalDropItems::DropItem);
    }
}

void ActionAreaAttachPortalDropItems::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachPortalReceiver::OnActionInterrupted(item);
    // The list is built anew and has to match the one from the arrival. If DropItemArea changed in
    // between, a slot could stay off with DropItem still bound.
    for (const auto& slot : SlotsToEmpty(item)) {
        slot->ToggleArea(ObjectState::Active, true);
        slot->OnItemInPosition.Remove(this, &ActionAreaAttachPortalDropItems::DropItem);
    }
}

void ActionAreaAttachPortalDropItems::DropItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // Takes the item out of the slot before a new place is sought for it.
    area->InterruptAction(item);
    // Only the height comes from the drop point, or from this area when none is set: an item at
    // (4, 9) with a drop height of 1 is tried at (4, 1).
    const float height = (desiredDropPostion ? desiredDropPostion : Self())->Position().y;
    item->TryToAttach(ignoreList, Vec2(item->Self()->Position().x, height), true);
}
