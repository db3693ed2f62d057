/*
 * Carries one dropping at a time from where it lies to the bin. Each step of a drag looks for
 * droppings under the shovel and moves one into the empty slot; hovering over the bin moves it on
 * from there.
 */
#include "areas/mall/pet_store/ItemPetShopShovel.h"

#include "areas/mall/pet_model/ItemPetPoop.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/sorting/SortedRaycaster.h"

void ItemPetShopShovel::Describe(Type<ItemPetShopShovel>& type) {
    type.Base<ItemDraggable>().Required("poopSlot", &ItemPetShopShovel::poopSlot);
}

Ref<ItemDraggable> ItemPetShopShovel::Load() const {
    return poopSlot->FirstItem();
}

void ItemPetShopShovel::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    for (const auto& [poop, hit] :
         SortedRaycaster::RaycastForwardUnsorted<ItemPetPoop>(Vec2(RaycastTransform()->Position()), raycastMask)) {
        // Tested on each round, since the slot fills inside the loop: of two droppings under the
        // shovel, the second stays.
        if (!poopSlot->IsEmpty()) break;
        if (!poop) continue;
        if (const auto area = poop->Holder()) area->InterruptAction(poop);
        poopSlot->TriggerAction(poop, true);
    }
}

void ItemPetShopShovel::OnHoveringOverArea(Ref<ActionArea> area) {
    ItemDraggable::OnHoveringOverArea(area);
    const Ref<ItemDraggable> poop = Load();
    // The bin is known only by its object's name, so renaming that object stops the emptying.
    if (!poop || area->Self()->Name() != BinName) return;
    // The slot lets go first, so that two areas never hold the same dropping.
    poopSlot->InterruptAction(poop);
    area->TriggerAction(poop, true);
    poop->ToggleObjectChecked(ObjectState::InActive, true);
}
