#pragma once

#include "areas/pets/resort/PetResortHotelRoomSpecial.h"

class ActionAreaAttachSlot;

/// A room with a lawn on top: while a pet plays there, no room can be stood on it.
class PetResortHotelRoomGrass : public PetResortHotelRoomSpecial {
public:
    static void Describe(Type<PetResortHotelRoomGrass>& type);

    void Initialize() override;

private:
    void OnPetInPosition(Ref<ActionAreaAttach> slot, Ref<ItemDraggable> item);
    void OnPetDetached(Ref<ActionAreaAttach> slot, Ref<ItemDraggable> item);

    std::vector<Ref<ActionAreaAttachSlot>> petSlotArea;
    Ref<ActionAreaAttach> attachOtherRoomArea;
};
