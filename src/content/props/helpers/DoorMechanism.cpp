/*
 * Keeps one open or shut state and brings the animation, areas, sound and events in line with it.
 * A toggle changes the state and raises its event at once, while the flip-book has only begun to
 * play. OnAnimationComplete later frees the door for the next toggle and, if it is shut, raises
 * OnDoorCloseComplete and hides the items. SetOpenAtOnce jumps straight to the end of that path.
 */
#include "content/props/helpers/DoorMechanism.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionArea.h"
#include "core/scenes/LocalSceneManager.h"

void DoorMechanism::Describe(Type<DoorMechanism>& type) {
    type.Base<Component>()
        .Optional("isOpen", &DoorMechanism::isOpen)
        .Optional("disabledAreasWhenClosed", &DoorMechanism::disabledAreasWhenClosed)
        .Derived("animation", &DoorMechanism::animation)
        .Optional("openSound", &DoorMechanism::openSound)
        .Optional("closeSound", &DoorMechanism::closeSound)
        .Optional("isHideItemsWhenClosed", &DoorMechanism::isHideItemsWhenClosed)
        .Action("ToggleDoor", static_cast<void (DoorMechanism::*)()>(&DoorMechanism::ToggleDoor))
        .Action("Open", &DoorMechanism::Open)
        .Action("Close", &DoorMechanism::Close)
        .Raises("OnDoorOpen", &DoorMechanism::OnDoorOpen)
        .Raises("OnDoorClose", &DoorMechanism::OnDoorClose)
        .Raises("OnDoorCloseComplete", &DoorMechanism::OnDoorCloseComplete);
}

void DoorMechanism::Initialize() {
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &DoorMechanism::InitializeVisualAndAreas);
}

void DoorMechanism::InitializeVisualAndAreas() {
    ToggleVisual();
    ToggleAreas();
    // ToggleVisual has just set this flag, so it is cleared afterwards: the run at scene start
    // does not hold up a first toggle.
    isAnimating = false;
    HideShutItems();
}

void DoorMechanism::ToggleDoor(bool open, bool forceToggle) {
    // Forcing lifts only the busy check. A request for the state that the door already has still
    // ends at the test below.
    if (forceToggle) {
        isAnimating = false;
        if (animation) animation->OnComplete.Remove(this, &DoorMechanism::OnAnimationComplete);
    }
    if (isAnimating || open == isOpen) return;
    // Set before the calls below, since each of them reads it to choose its side.
    isOpen = open;
    ToggleVisual();
    ToggleAreas();
    ToggleSound();
    (isOpen ? OnDoorOpen : OnDoorClose).Raise();
}

void DoorMechanism::SetOpenAtOnce(bool open) {
    isOpen = open;
    isAnimating = false;
    if (animation) {
        // Unbound first, so that the jump does not count as a finished movement.
        animation->OnComplete.Remove(this, &DoorMechanism::OnAnimationComplete);
        animation->Pause();
        animation->SetDirection(isOpen);
        // The shut door is the start of the flip-book and the open door its end.
        animation->SetProgress(isOpen ? animation->Duration() : 0);
        animation->UpdateMesh();
    }
    ToggleAreas();
    (isOpen ? OnDoorOpen : OnDoorClose).Raise();
    // Comes after ToggleAreas, which would otherwise put the plain inactive state over the hiding
    // one.
    HideShutItems();
}

void DoorMechanism::ToggleVisual() {
    // Without an animation the busy flag is not set here, so toggles are not held up.
    if (!animation) return;
    animation->SetDirection(isOpen);
    animation->Play();
    animation->OnComplete.Bind(this, &DoorMechanism::OnAnimationComplete);
    isAnimating = true;
}

void DoorMechanism::ToggleAreas() {
    for (const auto& area : disabledAreasWhenClosed)
        area->ToggleArea(isOpen ? ObjectState::Active : ObjectState::InActive, true);
}

void DoorMechanism::ToggleSound() {
    sound.Replace(isOpen ? openSound : closeSound, Self());
}

void DoorMechanism::OnAnimationComplete() {
    // ToggleVisual binds this for each run, so it is taken off again when the run ends.
    animation->OnComplete.Remove(this, &DoorMechanism::OnAnimationComplete);
    isAnimating = false;
    if (!isOpen) OnDoorCloseComplete.Raise();
    HideShutItems();
}

void DoorMechanism::HideShutItems() {
    if (isOpen || !isHideItemsWhenClosed) return;
    // On an animated close this waits for the last frame, so the items stay in view while the door
    // is still moving.
    for (const auto& area : disabledAreasWhenClosed) area->ToggleArea(ObjectState::InActiveAndHiding, true);
}
