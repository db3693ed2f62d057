/*
 * Sends the player to another scene from a park train, alone or with passengers. A tap on the door
 * switches at once with no passenger, while an item settling on a train seat starts the depart
 * clip and a delayed TrySwitchScene. The seats are read when that call fires, so passengers who
 * sit down during the clip travel as well. The playing clip itself serves as the departing state
 * that blocks taps and a second departure.
 */
#include "areas/pets/amusement_park/PetsParkTrainDoor.h"

#include "content/props/PropSound.h"
#include "content/props/animation/OddmereVehicle.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {
constexpr std::string_view SwitchCall = "TrySwitchScene";
} // namespace

void PetsParkTrainDoor::Describe(Type<PetsParkTrainDoor>& type) {
    type.Base<ScenePortal>()
        .Required("trainAnimation", &PetsParkTrainDoor::trainAnimation)
        .Optional("trainSeats", &PetsParkTrainDoor::trainSeats)
        .Required("doorCollider", &PetsParkTrainDoor::doorCollider)
        .Optional("train", &PetsParkTrainDoor::train);
}

void PetsParkTrainDoor::Initialize() {
    ScenePortal::Initialize();
    if (!LocalSceneManager::Find()) return;
    doorCollider->OnTap.Bind({this, &PetsParkTrainDoor::HandleOnTap});
}

bool PetsParkTrainDoor::IsDeparting() const {
    return trainAnimation->IsPlaying(std::string(DepartClip));
}

void PetsParkTrainDoor::HandleOnTap(TapInfo) {
    if (IsDeparting()) return;
    SwitchScene(std::vector{GetPortalData(nullptr)});
}

void PetsParkTrainDoor::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ScenePortal::OnItemInPositionInOwnedArea(area, item);
    const bool isSeat = std::ranges::any_of(trainSeats, [&](const auto& seat) { return seat == area; });
    // Depart starts the clip right away, so the check below already sees a departing train and
    // also holds the passenger who set it off.
    if (isSeat && !IsDeparting() && !OddmereLoader::IsLoading()) Depart();
    // Nobody gets off a moving train.
    if (IsDeparting()) item->ToggleObjectChecked(ObjectState::InActive, true);
}

void PetsParkTrainDoor::Depart() {
    trainAnimation->Play(std::string(DepartClip));
    if (train) {
        train->Initialize();
        train->ToggleDrive(true);
    }
    PropSound::ScenePlayer()->Play("AmusementPark_Train_In"_sound, Self());
    // The delay is the clip's own length, so a 4 s clip switches the scene after 4 s.
    const float seconds = trainAnimation->GetClip(std::string(DepartClip)).length;
    // Keeps a single switch pending.
    CancelCalls(SwitchCall);
    CallLater(SwitchCall, seconds, {this, &PetsParkTrainDoor::TrySwitchScene});
}

void PetsParkTrainDoor::TrySwitchScene() {
    std::vector<PortalData> travellers;
    // Null and empty seats are skipped, and a taken one contributes its first item. If everyone
    // has gone by now, the scene stays.
    for (const Ref<ActionAreaAttachSlot>& seat : trainSeats)
        if (seat && seat->IsSlotTaken())
            if (const auto passenger = seat->FirstItem()) travellers.push_back(GetPortalData(passenger));
    if (!travellers.empty()) SwitchScene(travellers);
}
