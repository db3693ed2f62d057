/*
 * Decides what a side of a room takes, and holds the point where it is put. A room must allow this
 * side in its AttachDirectionType; other items need only a spot that no room covers.
 * SetSlotAttachPoint may shift the point for one occupant, and OnActionInterrupted puts it back
 * for the next.
 */
#include "areas/pets/resort/PetResortHotelRoomAreaSlot.h"

#include "areas/pets/resort/PetResortHotelRoomNormal.h"
#include "core/items/ItemDraggable.h"

#include <algorithm>

void PetResortHotelRoomAreaSlot::Describe(Type<PetResortHotelRoomAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("directionType", &PetResortHotelRoomAreaSlot::directionType);
}

void PetResortHotelRoomAreaSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // Must be read before a room shifts the point, or the shifted place would be the one restored.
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
    // A toy or a pet is not put where a neighbouring room already stands: it would be lost behind that room. A room
    // dropped there is pushed out once it is in place.
    if (!room) return !IsCoveredByRoom();
    // A room that allows Top and Left, for example, is refused by a Right slot.
    if (!HasFlag(room->AttachDirectionType(), directionType)) return false;
    const auto normal = item.As<PetResortHotelRoomNormal>();
    if (!normal) return true;
    // A room put on the right turns its left side to this one, so its left slot must be empty.
    if (directionType == DirectionTypeEnum::Right) return !normal->GetLeftAreaHaveChild();
    if (directionType == DirectionTypeEnum::Left) return !normal->GetRightAreaHaveChild();
    return true;
}

bool PetResortHotelRoomAreaSlot::IsCoveredByRoom() const {
    const Vec3 spot = SlotAttachPoint()->Position();
    const Ref<ItemDraggable> own = Owner().As<ItemDraggable>();
    return std::ranges::any_of(
        Object::FindAll<PetResortHotelRoomBase>(), [&](const Ref<PetResortHotelRoomBase>& other) {
            // The slot's own room is left out, as it may well stand this near.
            return other != own && other->Self()->IsActiveInScene() &&
                   glm::distance(Vec3(other->Self()->Position()), spot) < PetResortHotelRoomBase::MinRoomDistance;
        });
}
