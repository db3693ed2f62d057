/*
 * Holds what the rides share: starting, stopping and following one finger, while subclasses supply
 * the motion through PlayFunction, StopFunction and the drag hooks. Initialize connects the button
 * and the seats; a pulled lever or a full set of seats then leads to ToggleOperation. A drag lasts
 * as long as fingerId is set, from HandleOnDrag to HandleOnTouchUp.
 */
#include "areas/pets/amusement_park/PetsParkMachine.h"

#include "areas/pets/amusement_park/PetsParkMachineButton.h"
#include "areas/pets/amusement_park/PetsParkMachineSeat.h"
#include "common/input/QZInput.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Camera.h"
#include "shell/game/loading/OddmereLoader.h"

void PetsParkMachine::Describe(Type<PetsParkMachine>& type) {
    type.Base<SaveableObjectStatic>();
}

void PetsParkMachine::Initialize() {
    SaveableObjectStatic::Initialize();
    // Without a scene nothing is connected, so button stays empty and the other methods test it.
    if (!LocalSceneManager::Find()) return;
    button = GetInChildren<PetsParkMachineButton>(Inactive::Include);
    if (button) {
        button->Setup({this, &PetsParkMachine::HandleOnTouch}, {this, &PetsParkMachine::HandleOnDrag});
        button->ToggleEnable(true);
    }
    seats = GetAllInChildren<PetsParkMachineSeat>(Inactive::Include);
    for (const Ref<ActionArea>& area : ownedAreas)
        if (const auto seat = area.As<PetsParkMachineSeat>()) seat->Setup({this, &PetsParkMachine::OnSeatInteract});
}

void PetsParkMachine::ToggleOperation(bool on) {
    operating = on;
    if (on) {
        TogglePetsHappy(true);
        // The button is locked before the ride starts and freed only after StopFunction has run.
        if (button) button->ToggleEnable(false);
        PlayFunction();
    } else {
        TogglePetsHappy(false);
        StopFunction();
        if (button) button->ToggleEnable(true);
    }
}

void PetsParkMachine::TogglePetsHappy(bool on) {
    for (const Ref<PetsParkMachineSeat>& seat : seats) seat->ToggleOperation(on);
}

void PetsParkMachine::ToggleTouchInteract(bool enable) {
    if (button) button->ToggleEnable(enable);
}

bool PetsParkMachine::CanInteract() {
    // A ride held by a finger refuses to start; PetsParkFerrisWheel overrides this and leaves the
    // finger out.
    return canInteract && !fingerId;
}

Vec3 PetsParkMachine::GetFingerPosition() {
    // A touch that is missing or over leaves the stored position alone, so callers get the last
    // place seen.
    if (fingerId)
        if (const auto touch = QZInput::GetTouch(*fingerId); touch && !touch->IsOver())
            lastFingerScreenPosition = touch->touchPosition;
    const Ref<Camera> camera = dragCamera ? dragCamera : Camera::Main();
    return camera ? camera->ScreenToWorld(Vec3(lastFingerScreenPosition, 0)) : Vec3(lastFingerScreenPosition, 0);
}

void PetsParkMachine::OnSeatInteract() {
    // Passengers that a save puts back in their seats do not start the ride.
    const auto scene = LocalSceneManager::Find();
    if (!CanInteract() || OddmereLoader::IsLoading() || !scene || !scene->IsInitialized()) return;
    // One free seat is enough to hold the ride back.
    for (const Ref<PetsParkMachineSeat>& seat : seats)
        if (!seat->IsSlotTaken()) return;
    ToggleOperation(true);
}

void PetsParkMachine::HandleOnTouch() {
    if (CanInteract()) ToggleOperation(true);
}

void PetsParkMachine::HandleOnDrag(const QZRaycastHit& hit) {
    // The first finger keeps the ride; a second one landing meanwhile is ignored.
    if (fingerId || !hit.touch) return;
    fingerId = hit.touch->fingerId;
    dragCamera = hit.camera;
    lastFingerScreenPosition = hit.touch->touchPosition;
    QZInput::Instance()->OnTouchUp.Bind({this, &PetsParkMachine::HandleOnTouchUp});
    OnDragStart();
}

void PetsParkMachine::HandleOnTouchUp(Ref<QZTouch> touch) {
    if (!fingerId || !touch || touch->fingerId != *fingerId) return;
    lastFingerScreenPosition = touch->touchPosition;
    QZInput::Instance()->OnTouchUp.Remove({this, &PetsParkMachine::HandleOnTouchUp});
    // The finger is forgotten only after the hook, so OnDragEnd still sees IsDragging as true and
    // can ask for the release position.
    OnDragEnd();
    fingerId.reset();
}

void PetsParkMachine::OnFrame() {
    SaveableObjectStatic::OnFrame();
    if (fingerId) OnDragging();
}

void PetsParkMachine::OnDestroyed() {
    SaveableObjectStatic::OnDestroyed();
    // The input object outlives a drag, so a ride destroyed in the middle of one has to take its
    // handler back.
    if (const auto input = QZInput::Instance()) input->OnTouchUp.Remove({this, &PetsParkMachine::HandleOnTouchUp});
}
