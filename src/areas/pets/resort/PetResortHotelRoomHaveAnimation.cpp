/*
 * Opens and shuts a door by tap, together with the areas behind it. OnTap flips isOpenedDoor and
 * hands it to DoorState, which restarts the door animators in the new direction and toggles the
 * areas at once, without waiting for the movement. From that restart until an animator reports
 * OnComplete, isFinishAnimation is false and taps are ignored.
 */
#include "areas/pets/resort/PetResortHotelRoomHaveAnimation.h"

#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/QZTapChecker.h"

void PetResortHotelRoomHaveAnimation::Describe(Type<PetResortHotelRoomHaveAnimation>& type) {
    type.Base<PetResortHotelRoomNormal>()
        .Required("doorAnimation", &PetResortHotelRoomHaveAnimation::doorAnimation)
        .Optional("area", &PetResortHotelRoomHaveAnimation::area)
        .Optional("isOpenedDoor", &PetResortHotelRoomHaveAnimation::isOpenedDoor)
        .Derived("doorTapChecker", &PetResortHotelRoomHaveAnimation::doorTapChecker)
        .Optional("openDoorSound", &PetResortHotelRoomHaveAnimation::openDoorSound)
        .Optional("closeDoorSound", &PetResortHotelRoomHaveAnimation::closeDoorSound);
}

void PetResortHotelRoomHaveAnimation::Initialize() {
    PetResortHotelRoomNormal::Initialize();
    // Brings the areas in line with the configured door state; no door animation is played for it.
    for (const auto& inside : area)
        inside->ToggleArea(isOpenedDoor ? ObjectState::Active : ObjectState::InActive, true);
    isFinishAnimation = true;
    if (doorTapChecker) doorTapChecker->OnTap.Bind(this, &PetResortHotelRoomHaveAnimation::OnTap);
    for (const auto& door : doorAnimation) door->OnComplete.Bind(this, &PetResortHotelRoomHaveAnimation::OnComplete);
}

void PetResortHotelRoomHaveAnimation::Reset() {
    PetResortHotelRoomNormal::Reset();
    if (doorTapChecker) doorTapChecker->OnTap.Remove(this, &PetResortHotelRoomHaveAnimation::OnTap);
    for (const auto& door : doorAnimation) door->OnComplete.Remove(this, &PetResortHotelRoomHaveAnimation::OnComplete);
}

void PetResortHotelRoomHaveAnimation::OnTap(TapInfo) {
    // A tap during the movement is dropped, not kept for later.
    if (!isFinishAnimation || IsWrapped()) return;
    isOpenedDoor = !isOpenedDoor;
    DoorState(isOpenedDoor);
    PlaySound(isOpenedDoor ? openDoorSound.Name() : closeDoorSound.Name());
}

void PetResortHotelRoomHaveAnimation::DoorState(bool isOpen) {
    for (const auto& door : doorAnimation) {
        // Set inside the loop on purpose of the empty case: with no animators no OnComplete would
        // come, and a flag cleared outside would block the door after one tap.
        isFinishAnimation = false;
        door->SetDirection(isOpen);
        door->Restart();
    }
    for (const auto& inside : area) inside->ToggleArea(isOpen ? ObjectState::Active : ObjectState::InActive, true);
}

void PetResortHotelRoomHaveAnimation::OnComplete(Ref<StreetSVGAnimator>) {
    isFinishAnimation = true;
}

void PetResortHotelRoomHaveAnimation::PlaySound(const std::string& soundName) {
    const auto player = LocalSceneManager::Instance()->GetSoundPlayer();
    // Cuts off the previous door sound, so that opening and shutting do not sound over each other.
    sound.Stop();
    sound.Play(player, std::string_view(soundName), Self());
}
