/*
 * Lets the slot place the item first, then makes it poop if it is a pet; for other items nothing
 * more happens.
 */
#include "areas/pets/resort/PetResortLitterBoxArea.h"

#include "areas/mall/pet_model/ItemPet.h"

void PetResortLitterBoxArea::Describe(Type<PetResortLitterBoxArea>& type) {
    type.Base<ActionAreaAttachSlot>();
}

void PetResortLitterBoxArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (const auto pet = item.As<ItemPet>()) pet->Poop();
}
