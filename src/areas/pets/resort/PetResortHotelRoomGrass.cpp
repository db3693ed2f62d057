/*
 * Closes the place for another room when a pet settles on the lawn, and opens it when one leaves.
 * The pet slots share two handlers that toggle attachOtherRoomArea. No pets are counted: the
 * latest event decides, whichever slot it came from.
 */
#include "areas/pets/resort/PetResortHotelRoomGrass.h"

#include "core/areas/ActionAreaAttachSlot.h"

void PetResortHotelRoomGrass::Describe(Type<PetResortHotelRoomGrass>& type) {
    type.Base<PetResortHotelRoomSpecial>()
        .Required("petSlotArea", &PetResortHotelRoomGrass::petSlotArea)
        .Required("attachOtherRoomArea", &PetResortHotelRoomGrass::attachOtherRoomArea);
}

void PetResortHotelRoomGrass::Initialize() {
    PetResortHotelRoomSpecial::Initialize();
    for (const auto& slot : petSlotArea) {
        slot->OnItemInPosition.Bind(this, &PetResortHotelRoomGrass::OnPetInPosition);
        slot->OnItemDetached.Bind(this, &PetResortHotelRoomGrass::OnPetDetached);
    }
}

void PetResortHotelRoomGrass::OnPetInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    attachOtherRoomArea->ToggleArea(ObjectState::InActive, true);
}

// Any pet that leaves opens the lawn again, even while another still plays on it.
void PetResortHotelRoomGrass::OnPetDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    attachOtherRoomArea->ToggleArea(ObjectState::Active, true);
}
