/*
 * Registers the syringe with nothing beyond what ItemDraggable describes.
 */
#include "areas/mall/pet_store/ItemPetSyringe.h"

void ItemPetSyringe::Describe(Type<ItemPetSyringe>& type) {
    type.Base<ItemDraggable>();
}
