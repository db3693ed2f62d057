/*
 * Keeps the pallet's slot and its loading surface from being used together. Whatever attaches to
 * one switches the other off, and detaching switches it on again once the first is free.
 * Activating the pallet applies the same rule anew from what it holds.
 */
#include "areas/mall/shops/ItemPallet.h"

#include "core/areas/ActionAreaAttachSlot.h"
#include "core/areas/links/ActionAreaLink.h"

void ItemPallet::Describe(Type<ItemPallet>& type) {
    type.Base<ItemDraggable>()
        .Required("palletSlot", &ItemPallet::palletSlot)
        .Required("itemArea", &ItemPallet::itemArea)
        .Required("itemAreaLinker", &ItemPallet::itemAreaLinker);
}

void ItemPallet::ToggleItemArea(bool isEnable) {
    const ObjectState state = isEnable ? ObjectState::Active : ObjectState::InActive;
    itemArea->ToggleArea(state, true);
    // The linker goes with the surface, so that it does not draw things to a surface that is off.
    itemAreaLinker->ToggleArea(state, true);
}

void ItemPallet::TogglePalletSlot(bool isEnable) {
    palletSlot->ToggleArea(isEnable ? ObjectState::Active : ObjectState::InActive, true);
}

void ItemPallet::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (area == palletSlot)
        ToggleItemArea(false);
    else
        TogglePalletSlot(false);
}

void ItemPallet::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (area == palletSlot)
        ToggleItemArea(true);
    else if (itemArea->IsEmpty())
        TogglePalletSlot(true);
}

void ItemPallet::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    if (state != ObjectState::Active) return;
    // Activating with children can switch both places on, so the one that must stay closed is shut
    // again. With both empty, both remain open.
    if (palletSlot->IsSlotTaken())
        ToggleItemArea(false);
    else if (!itemArea->IsEmpty())
        TogglePalletSlot(false);
}
