/*
 * Registers the area under its base and adds no fields.
 */
#include "areas/pets/resort/PetResortHotelRoomArea.h"

void PetResortHotelRoomArea::Describe(Type<PetResortHotelRoomArea>& type) {
    type.Base<ActionAreaAttach>();
}
