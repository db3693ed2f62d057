#include "areas/pets/resort/PetResortHotelRoomAreaSlot.h"

#include "areas/pets/resort/PetResortHotelRoomNormal.h"

void PetResortHotelRoomAreaSlot::Describe(Type<PetResortHotelRoomAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("directionType", &PetResortHotelRoomAreaSlot::directionType);
}

void PetResortHotelRoomAreaSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    originalAtttachLocalposition = SlotAttachPoint()->LocalPosition();
}

void PetResortHotelRoomAreaSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    SetSlotAttachPoint(originalAtttachLocalposition);
}

void PetResortHotelRoomAreaSlot::SetSlotAttachPoint(Vec3 localPosition) {
    SlotAttachPoint()->SetLocalPosition(localPosition);
}

bool PetResortHotelRoomAreaSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    const auto room = item.As<PetResortHotelRoomBase>();
    if (!room) return true;
    if (!HasFlag(room->AttachDirectionType(), directionType)) return false;
    const auto normal = item.As<PetResortHotelRoomNormal>();
    if (!normal) return true;
    if (directionType == DirectionTypeEnum::Right) return !normal->GetLeftAreaHaveChild();
    if (directionType == DirectionTypeEnum::Left) return !normal->GetRightAreaHaveChild();
    return true;
}
