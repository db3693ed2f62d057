#pragma once

#include "areas/pets/resort/PetResortHotelRoomSpecial.h"

class ActionAreaDiving;
class PetResortHotelRoomAreaSlot;

/// The wide room with a bath. It hangs by one of its two halves, whichever fits, and rooms hang under each half.
class PetResortHotelRoomRectangle : public PetResortHotelRoomSpecial {
public:
    static void Describe(Type<PetResortHotelRoomRectangle>& type);

    void Initialize() override;
    void TriggerAreaState(Ref<ActionArea> area) override;

    void RectangleRoom(Ref<PetResortHotelRoomAreaSlot> slot);
    /// Drops what the area holds elsewhere, and hides the area.
    void InterruptItemByBottomArea(Ref<ActionAreaAttach> area);

private:
    void OnBathInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<Object> rectangleAttachLeftPoint;
    Ref<Object> rectangleAttachRightPoint;
    Ref<PetResortHotelRoomAreaSlot> rectangleAttachLeftArea;
    Ref<PetResortHotelRoomAreaSlot> rectangleAttachRightArea;
    Ref<ActionAreaDiving> waterArea;
};
