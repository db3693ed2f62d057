/*
 * Hides the carrier's door while the carrier is wrapped, and shows it again once it is unwrapped.
 */
#include "areas/mall/pet_store/ItemPetCarrier.h"

void ItemPetCarrier::Describe(Type<ItemPetCarrier>& type) {
    type.Base<ItemDraggable>().Required("door", &ItemPetCarrier::door);
}

void ItemPetCarrier::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    door->SetActive(!wrapped);
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
}
