/*
 * Sets the look and the swing of a hanging room from two things: where it is attached and whether
 * something sits in it. TriggerAreaState notes in isAttachOtherRooom that it hangs on a room,
 * adjusts specialSVG and starts the clip if the basket is filled; a pet that comes later starts it
 * only if that flag is set. Drag start and detaching both pass through RestState, which clears the
 * flag and stills the basket.
 */
#include "areas/pets/resort/PetResortHotelRoomHang.h"

#include "areas/pets/resort/PetResortHotelRoomArea.h"
#include "areas/pets/resort/PetResortHotelRoomAreaSlot.h"
#include "engine/animation/ClipPlayer.h"

void PetResortHotelRoomHang::Describe(Type<PetResortHotelRoomHang>& type) {
    type.Base<PetResortHotelRoomSpecial>()
        .Required("specialSVG", &PetResortHotelRoomHang::specialSVG)
        .Derived("roomAnimation", &PetResortHotelRoomHang::roomAnimation)
        .Required("petSlotArea", &PetResortHotelRoomHang::petSlotArea);
}

void PetResortHotelRoomHang::Initialize() {
    PetResortHotelRoomSpecial::Initialize();
    isAttachOtherRooom = false;
    petSlotArea->OnItemInPosition.Bind(this, &PetResortHotelRoomHang::OnPetInPosition);
    petSlotArea->OnItemDetached.Bind(this, &PetResortHotelRoomHang::OnPetDetached);
    // The first clip by key is the one used. Without clips the name stays empty, and PlayAnimation
    // and StopSwing return at once.
    if (roomAnimation && !roomAnimation->Clips().empty()) aniamtionName = roomAnimation->Clips().begin()->first;
}

void PetResortHotelRoomHang::Reset() {
    PetResortHotelRoomSpecial::Reset();
    petSlotArea->OnItemInPosition.Remove(this, &PetResortHotelRoomHang::OnPetInPosition);
    petSlotArea->OnItemDetached.Remove(this, &PetResortHotelRoomHang::OnPetDetached);
}

void PetResortHotelRoomHang::StopSwing() {
    if (!roomAnimation || aniamtionName.empty()) return;
    // Rewound and sampled before Stop, so that the basket comes to rest in the clip's first pose
    // and not in mid-swing.
    roomAnimation->GetClip(aniamtionName).time = 0;
    roomAnimation->Sample(aniamtionName);
    roomAnimation->Stop();
}

void PetResortHotelRoomHang::RestState() {
    // Undoes the hiding done by TriggerAreaState when the room was last set down away from other
    // rooms.
    if (roomType == SpecialRoomTypeEnum::HangTop) specialSVG->SetActive(true);
    StopSwing();
    isAttachOtherRooom = false;
}

void PetResortHotelRoomHang::HandleOnDragStartSpecificActions() {
    PetResortHotelRoomSpecial::HandleOnDragStartSpecificActions();
    RestState();
}

void PetResortHotelRoomHang::OnDetachedFromArea(Ref<ActionArea> area) {
    PetResortHotelRoomSpecial::OnDetachedFromArea(area);
    RestState();
}

void PetResortHotelRoomHang::TriggerAreaState(Ref<ActionArea> area) {
    const auto slot = area.As<PetResortHotelRoomAreaSlot>();
    // In a PetResortHotelRoomArea slot is null. A side basket then keeps its scale, since it takes
    // its facing from the slot's direction.
    if (slot || area.Is<PetResortHotelRoomArea>()) {
        isAttachOtherRooom = true;
        if (roomType == SpecialRoomTypeEnum::HangSide && slot) HangSideRoom(slot);
        if (roomType == SpecialRoomTypeEnum::HangTop) HangTopRoom(slot);
        PlayAnimation();
        return;
    }
    if (roomAnimation) roomAnimation->Stop();
    // Set down on anything else, a top basket has nothing to hang from, so this part is hidden
    // until RestState or HangTopRoom shows it.
    if (roomType == SpecialRoomTypeEnum::HangTop) specialSVG->SetActive(false);
}

void PetResortHotelRoomHang::HangTopRoom(Ref<PetResortHotelRoomAreaSlot>) {
    specialSVG->SetActive(true);
}

void PetResortHotelRoomHang::HangSideRoom(Ref<PetResortHotelRoomAreaSlot> slot) {
    // The negative x scale mirrors the picture for a right slot; a slot of another direction
    // leaves the scale as it was.
    if (slot->DirectionType() == DirectionTypeEnum::Right)
        specialSVG->SetLocalScale({-1, 1, 1});
    else if (slot->DirectionType() == DirectionTypeEnum::Left)
        specialSVG->SetLocalScale({1, 1, 1});
}

void PetResortHotelRoomHang::PlayAnimation() {
    if (!roomAnimation || aniamtionName.empty()) return;
    // One filled area is enough, and with none the basket hangs still.
    for (const auto& owned : GetSaveableAreas())
        if (!owned->IsEmpty()) return roomAnimation->Play(aniamtionName);
}

bool PetResortHotelRoomHang::IsSwinging() const {
    return roomAnimation && roomAnimation->IsPlaying();
}

void PetResortHotelRoomHang::OnPetInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    if (isAttachOtherRooom) PlayAnimation();
}

void PetResortHotelRoomHang::OnPetDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    // The flag stays set, so the next pet starts the swing again.
    StopSwing();
}
