/*
 * Runs the room's own behaviour, through the virtual TriggerAreaState, after the normal room has
 * dealt with being attached.
 */
#include "areas/pets/resort/PetResortHotelRoomSpecial.h"

void PetResortHotelRoomSpecial::Describe(Type<PetResortHotelRoomSpecial>& type) {
    type.Base<PetResortHotelRoomNormal>().Optional("roomType", &PetResortHotelRoomSpecial::roomType);
}

void PetResortHotelRoomSpecial::OnAttachedToArea(Ref<ActionArea> area) {
    PetResortHotelRoomNormal::OnAttachedToArea(area);
    TriggerAreaState(area);
}
