#pragma once

#include "areas/pets/resort/PetResortHotelRoomSpecial.h"

class ClipPlayer;
class PetResortHotelRoomAreaSlot;

/// A basket that hangs from above or from the side of another room, and swings while a pet sits in it.
class PetResortHotelRoomHang : public PetResortHotelRoomSpecial {
public:
    static void Describe(Type<PetResortHotelRoomHang>& type);

    void Initialize() override;
    void Reset() override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void TriggerAreaState(Ref<ActionArea> area) override;

    void RestState();
    void PlayAnimation();
    void HangTopRoom(Ref<PetResortHotelRoomAreaSlot> slot);
    void HangSideRoom(Ref<PetResortHotelRoomAreaSlot> slot);
    bool IsSwinging() const;

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    void OnPetInPosition(Ref<ActionAreaAttach> slot, Ref<ItemDraggable> item);
    void OnPetDetached(Ref<ActionAreaAttach> slot, Ref<ItemDraggable> item);
    void StopSwing();

    Ref<Object> specialSVG;
    Ref<ClipPlayer> roomAnimation;
    Ref<ActionAreaAttach> petSlotArea;
    std::string aniamtionName;
    bool isAttachOtherRooom = false;
};
