/*
 * Switches the particles of the pet in the bed off on wrapping and on again on unwrapping.
 */
#include "areas/mall/pet_store/PetBed.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "core/areas/ActionAreaAttach.h"

void PetBed::Describe(Type<PetBed>& type) {
    type.Base<ItemDraggable>();
}

void PetBed::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    const auto areas = GetSaveableAreas();
    // Only the first item of the first saveable area is looked at, and anything but an ItemPet is
    // ignored.
    if (areas.empty()) return;
    if (const auto pet = areas.front()->FirstItem().As<ItemPet>()) pet->GetPetVisual()->ToggleParticle(!wrapped);
}
