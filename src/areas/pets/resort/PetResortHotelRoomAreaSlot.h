#pragma once

#include "areas/pets/resort/PetResortHotelRoomTypes.h"
#include "core/areas/ActionAreaAttachSlot.h"

/// A side of a hotel room on which another room, or a pet, may be put.
class PetResortHotelRoomAreaSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PetResortHotelRoomAreaSlot>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    DirectionTypeEnum DirectionType() const { return directionType; }
    /// Where, in the slot's space, what it holds is put.
    void SetSlotAttachPoint(Vec3 localPosition);

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    /// Whether another room stands where this slot would put what it takes.
    bool IsCoveredByRoom() const;

    DirectionTypeEnum directionType = DirectionTypeEnum::Top;
    Vec3 originalAtttachLocalposition{0};
};
