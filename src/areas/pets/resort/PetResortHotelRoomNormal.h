#pragma once

#include "areas/pets/resort/PetResortHotelRoomBase.h"

/// A room with a slot on its left and on its right. A room hung beside it closes the slot that would face back.
class PetResortHotelRoomNormal : public PetResortHotelRoomBase {
public:
    static void Describe(Type<PetResortHotelRoomNormal>& type);

    void Initialize() override;

    bool GetLeftAreaHaveChild() const;
    bool GetRightAreaHaveChild() const;
    void SetLeftAreaState(bool active);
    void SetRightAreaState(bool active);

private:
    void OnLeftAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnLeftDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnRightAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnRightDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<ActionAreaAttach> roomLeftSlotArea;
    Ref<ActionAreaAttach> roomRightSlotArea;
};
