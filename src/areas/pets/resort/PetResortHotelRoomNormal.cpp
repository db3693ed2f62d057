/*
 * Keeps two rooms side by side from offering slots that face each other. The handlers bound in
 * Initialize act on the room that arrives or leaves, not on this one: its facing slot is closed on
 * attaching and opened on detaching. PetResortHotelRoomAreaSlot relies on the two HaveChild
 * queries to refuse a room whose facing side is already taken.
 */
#include "areas/pets/resort/PetResortHotelRoomNormal.h"

#include "core/areas/ActionAreaAttach.h"

void PetResortHotelRoomNormal::Describe(Type<PetResortHotelRoomNormal>& type) {
    type.Base<PetResortHotelRoomBase>()
        .Optional("roomLeftSlotArea", &PetResortHotelRoomNormal::roomLeftSlotArea)
        .Optional("roomRightSlotArea", &PetResortHotelRoomNormal::roomRightSlotArea);
}

void PetResortHotelRoomNormal::Initialize() {
    PetResortHotelRoomBase::Initialize();
    // Both slots are optional, so each is checked before use, here and in the methods below.
    if (roomLeftSlotArea) {
        roomLeftSlotArea->OnItemAttached.Bind(this, &PetResortHotelRoomNormal::OnLeftAttached);
        roomLeftSlotArea->OnItemDetached.Bind(this, &PetResortHotelRoomNormal::OnLeftDetached);
    }
    if (roomRightSlotArea) {
        roomRightSlotArea->OnItemAttached.Bind(this, &PetResortHotelRoomNormal::OnRightAttached);
        roomRightSlotArea->OnItemDetached.Bind(this, &PetResortHotelRoomNormal::OnRightDetached);
    }
}

bool PetResortHotelRoomNormal::GetLeftAreaHaveChild() const {
    // A missing slot counts as empty, so it does not keep the room from being attached by that
    // side.
    return roomLeftSlotArea && !roomLeftSlotArea->IsEmpty();
}

bool PetResortHotelRoomNormal::GetRightAreaHaveChild() const {
    return roomRightSlotArea && !roomRightSlotArea->IsEmpty();
}

void PetResortHotelRoomNormal::SetLeftAreaState(bool active) {
    if (roomLeftSlotArea) roomLeftSlotArea->ToggleArea(active ? ObjectState::Active : ObjectState::InActive, false);
}

void PetResortHotelRoomNormal::SetRightAreaState(bool active) {
    if (roomRightSlotArea) roomRightSlotArea->ToggleArea(active ? ObjectState::Active : ObjectState::InActive, false);
}

void PetResortHotelRoomNormal::OnLeftAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // A room put in the left slot stands to the left, so its right side is the one that faces
    // back. Items that are not of this class are passed over.
    if (const auto room = item.As<PetResortHotelRoomNormal>()) room->SetRightAreaState(false);
}

void PetResortHotelRoomNormal::OnLeftDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // Must open the same slot that OnLeftAttached closed, or the room would be carried off with a
    // side that takes nothing.
    if (const auto room = item.As<PetResortHotelRoomNormal>()) room->SetRightAreaState(true);
}

void PetResortHotelRoomNormal::OnRightAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // The mirror case: a room on the right faces back with its left side.
    if (const auto room = item.As<PetResortHotelRoomNormal>()) room->SetLeftAreaState(false);
}

void PetResortHotelRoomNormal::OnRightDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto room = item.As<PetResortHotelRoomNormal>()) room->SetLeftAreaState(true);
}
