#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The place in a hotel room where another room stands: rooms tell it by its class alone.
class PetResortHotelRoomArea : public ActionAreaAttach {
public:
    static void Describe(Type<PetResortHotelRoomArea>& type);
};
