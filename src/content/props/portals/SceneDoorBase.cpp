/*
 * Adds an open or shut state to a portal and lets it decide which touch colliders are active. A
 * tap on either leaf flips the state through ToggleDoor, which updates the visual, the colliders,
 * the sound and the listeners in turn. A tap on the entrance asks ScenePortal to switch scene.
 * Subclasses supply ToggleDoorVisual and can block taps through canInteract.
 */
#include "content/props/portals/SceneDoorBase.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "engine/physics/Collider.h"

namespace {
void ToggleReceiver(Ref<QZRaycastReceiver> receiver, bool on) {
    // The helper is added to the receiver's object at first use, so none has to be authored.
    if (receiver) receiver->Self()->GetOrAdd<SceneDoorReceiverHelper>()->ToggleReceiver(on);
}
} // namespace

void SceneDoorReceiverHelper::Describe(Type<SceneDoorReceiverHelper>& type) {
    type.Base<Component>();
}

void SceneDoorReceiverHelper::ToggleReceiver(bool isEnabled) {
    for (const auto& collider : Self()->GetAll<Collider>()) collider->SetEnabled(isEnabled);
}

void SceneDoorBase::Describe(Type<SceneDoorBase>& type) {
    type.Base<ScenePortal>()
        .Optional("isOpen", &SceneDoorBase::isOpen)
        .Optional("soundOpening", &SceneDoorBase::soundOpening)
        .Optional("soundClosing", &SceneDoorBase::soundClosing)
        .Derived("receiverDoorOpen", &SceneDoorBase::receiverDoorOpen)
        .Derived("receiverDoorClosed", &SceneDoorBase::receiverDoorClosed)
        .Derived("receiverEntrance", &SceneDoorBase::receiverEntrance)
        .Optional("extraColliders", &SceneDoorBase::extraColliders)
        .Action("ToggleFunction", &SceneDoorBase::ToggleFunction)
        .Action("ToggleEntranceFunction", &SceneDoorBase::ToggleEntranceFunction)
        .Raises("OnDoorToggle", &SceneDoorBase::OnDoorToggle);
}

void SceneDoorBase::Initialize() {
    ScenePortal::Initialize();
    // All three are needed: with one missing, no touch is bound and the door's starting state is
    // not applied either.
    if (!receiverDoorOpen || !receiverDoorClosed || !receiverEntrance)
        return Log::Error("{} is missing door receiver!", Self()->Name());
    receiverDoorOpen->OnTouchAndRelease.Bind(this, &SceneDoorBase::HandleDoorOnTouch);
    receiverDoorClosed->OnTouchAndRelease.Bind(this, &SceneDoorBase::HandleDoorOnTouch);
    receiverEntrance->OnTouchAndRelease.Bind(this, &SceneDoorBase::HandleEntranceOnTouch);
    ToggleDoor(isOpen, false);
    InitializeDoorArea();
}

void SceneDoorBase::InitializeDoorArea() {
    for (const auto& area : GetSaveableAreas())
        if (area.Is<ActionAreaDoorPortal>()) area->OnItemInPosition.Bind(this, &SceneDoorBase::OnAnimalPositioned);
}

void SceneDoorBase::ToggleDoor() {
    // isOpen changes first, so a listener of OnDoorToggle that asks IsOpen gets the new state.
    isOpen = !isOpen;
    ToggleDoor(isOpen, true);
}

void SceneDoorBase::ToggleDoor(bool on, bool playSound) {
    ToggleDoorVisual(on);
    ToggleHelpers(on, !on);
    if (playSound) PlayDoorSound(on);
    OnDoorToggle.Raise(on);
}

void SceneDoorBase::ToggleFunction(bool on) {
    // For an open door, true gives (true, false) and false gives (false, false); isOpen itself
    // stays as it was.
    ToggleHelpers(on && isOpen, on && !isOpen);
}

void SceneDoorBase::ToggleEntranceFunction(bool on) {
    ToggleReceiver(receiverEntrance, on);
}

void SceneDoorBase::ToggleHelpers(bool openLeaf, bool closedLeaf) {
    ToggleReceiver(receiverDoorOpen, openLeaf);
    ToggleReceiver(receiverDoorClosed, closedLeaf);
    ToggleEntranceFunction(openLeaf);
    for (const auto& collider : extraColliders)
        if (collider) collider->SetEnabled(openLeaf);
}

void SceneDoorBase::PlayDoorSound(bool opening) {
    sound.Replace(opening ? soundOpening : soundClosing, Self());
}

void SceneDoorBase::HandleDoorOnTouch() {
    if (canInteract) ToggleDoor();
}

void SceneDoorBase::HandleEntranceOnTouch() {
    // A tap brings no character, and the empty data is enough because SwitchScene loads
    // TargetSceneID whatever the data holds.
    if (canInteract && isOpen) SwitchScene(PortalData{}, nullptr);
}
