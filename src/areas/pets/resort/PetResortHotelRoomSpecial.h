#pragma once

#include "areas/pets/resort/PetResortHotelRoomNormal.h"

/// A room with a behaviour of its own once it is put somewhere.
class PetResortHotelRoomSpecial : public PetResortHotelRoomNormal {
public:
    static void Describe(Type<PetResortHotelRoomSpecial>& type);

    void OnAttachedToArea(Ref<ActionArea> area) override;
    /// What the room does on the area that it was just attached to.
    virtual void TriggerAreaState([[maybe_unused]] Ref<ActionArea> area) {}
    SpecialRoomTypeEnum RoomType() const { return roomType; }

protected:
    SpecialRoomTypeEnum roomType = SpecialRoomTypeEnum::Rectangle;
};
