/*
 * Fits a room that can be held at either of two points, and cleans what gets into its water. In a
 * room slot, RectangleRoom picks the point, shifts the slot's attach point to it and leaves one of
 * the two attach areas active. On any other area both are relieved of their first item and
 * switched off.
 */
#include "areas/pets/resort/PetResortHotelRoomRectangle.h"

#include "areas/pets/resort/PetResortHotelRoomAreaSlot.h"
#include "core/areas/water/ActionAreaDiving.h"
#include "core/items/IMudVisual.h"

void PetResortHotelRoomRectangle::Describe(Type<PetResortHotelRoomRectangle>& type) {
    type.Base<PetResortHotelRoomSpecial>()
        .Required("rectangleAttachLeftPoint", &PetResortHotelRoomRectangle::rectangleAttachLeftPoint)
        .Required("rectangleAttachRightPoint", &PetResortHotelRoomRectangle::rectangleAttachRightPoint)
        .Required("rectangleAttachLeftArea", &PetResortHotelRoomRectangle::rectangleAttachLeftArea)
        .Required("rectangleAttachRightArea", &PetResortHotelRoomRectangle::rectangleAttachRightArea)
        .Required("waterArea", &PetResortHotelRoomRectangle::waterArea);
}

void PetResortHotelRoomRectangle::Initialize() {
    PetResortHotelRoomSpecial::Initialize();
    waterArea->OnItemInPosition.Bind(this, &PetResortHotelRoomRectangle::OnBathInPosition);
}

void PetResortHotelRoomRectangle::OnBathInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto muddy = item.As<IMudVisual>()) muddy->CleanItemMud();
}

void PetResortHotelRoomRectangle::TriggerAreaState(Ref<ActionArea> area) {
    // Returns before the interrupts below, so that hanging in a slot does not throw out what the
    // room carries.
    if (const auto slot = area.As<PetResortHotelRoomAreaSlot>()) return RectangleRoom(slot);
    InterruptItemByBottomArea(rectangleAttachLeftArea);
    InterruptItemByBottomArea(rectangleAttachRightArea);
}

void PetResortHotelRoomRectangle::RectangleRoom(Ref<PetResortHotelRoomAreaSlot> slot) {
    // An item in the left area settles it for the left point, whatever the position. With the left
    // empty, an item in the right area settles it for the right. With both empty, x decides: a
    // room at 5 beside a slot at 3 is held by the right point.
    const bool byRight = (Self()->Position().x > slot->Self()->Position().x || !rectangleAttachRightArea->IsEmpty()) &&
                         rectangleAttachLeftArea->IsEmpty();
    if (byRight) {
        // The slot keeps this shifted point until its own OnActionInterrupted restores the
        // original.
        slot->SetSlotAttachPoint(rectangleAttachRightPoint->LocalPosition());
        rectangleAttachLeftArea->Self()->SetActive(false);
        rectangleAttachRightArea->Self()->SetActive(true);
    } else {
        slot->SetSlotAttachPoint(rectangleAttachLeftPoint->LocalPosition());
        rectangleAttachRightArea->Self()->SetActive(false);
        rectangleAttachLeftArea->Self()->SetActive(true);
    }
}

void PetResortHotelRoomRectangle::InterruptItemByBottomArea(Ref<ActionAreaAttach> area) {
    if (const auto item = area->FirstItem()) {
        // Released and attached elsewhere before the area is switched off, so that the item is not
        // left held by an inactive area. With ignoreArea, a room cannot go back into a room slot.
        area->InterruptAction(item);
        item->TryToAttach(ignoreArea, {}, true);
    }
    area->Self()->SetActive(false);
}
