/*
 * Keeps the area's state, the door's animation and the two colliders in step. Once the scene is
 * initialized the door is set to its authored state at once; later touches run the animation.
 */
#include "areas/pets/shell/ActionAreaWithDoor.h"

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"

void ActionAreaWithDoor::Describe(Type<ActionAreaWithDoor>& type) {
    type.Base<ActionAreaAttach>()
        .Required("doorAnimator", &ActionAreaWithDoor::doorAnimator)
        .Optional("isOpen", &ActionAreaWithDoor::isOpen)
        .Optional("openedCollider", &ActionAreaWithDoor::openedCollider)
        .Optional("closedCollider", &ActionAreaWithDoor::closedCollider)
        .Action("OnTouch", &ActionAreaWithDoor::OnTouch);
}

void ActionAreaWithDoor::Initialize() {
    ActionAreaAttach::Initialize();
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &ActionAreaWithDoor::OnSceneInited);
    doorAnimator->OnComplete.Bind(this, &ActionAreaWithDoor::OnDoorAnimatorEnd);
}

void ActionAreaWithDoor::Toggle(bool open, bool isImmediately) {
    if (isImmediately) {
        ToggleArea(open ? ObjectState::Active : ObjectState::InActive, true);
        // The reverse of the animated case: the door is put on the frame where a run would begin,
        // and a backward run begins open.
        doorAnimator->SetDirection(!open);
        doorAnimator->ResetFrame();
    } else {
        // A touch while the door moves changes nothing, so isOpen keeps matching the run under
        // way.
        if (open == isOpen || doorAnimator->IsPlaying()) return;
        ToggleArea(open ? ObjectState::Active : ObjectState::InActive, true);
        doorAnimator->SetDirection(open);
        doorAnimator->Restart();
    }
    isOpen = open;
    SwitchColliders();
    if (!isImmediately)
        PropSound::ScenePlayer()->Play(open ? "General_Cupboard_Open"_sound : "General_Cupboard_Close"_sound, Self());
}

void ActionAreaWithDoor::SwitchColliders() {
    if (openedCollider) openedCollider->SetActive(isOpen);
    if (closedCollider) closedCollider->SetActive(!isOpen);
}

void ActionAreaWithDoor::OnDoorAnimatorEnd() {
    // A backward run was a shutting one. The contents are hidden only now, so they stay in view
    // until the door has closed.
    if (!doorAnimator->Direction()) ToggleArea(ObjectState::InActiveAndHiding, true);
}
