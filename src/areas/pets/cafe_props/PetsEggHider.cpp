/*
 * Slides a cover between two positions on a tap and switches the areas behind it. currentState
 * guards the cycle: ToggleCover sets it to Moving, and only the tween's completion, through
 * OnOpened or OnClosed, sets it to Open or Closed, which lets the next tap through.
 */
#include "areas/pets/cafe_props/PetsEggHider.h"

#include "content/props/PropSound.h"
#include "core/areas/ActionArea.h"
#include "core/scenes/touch/QZTapChecker.h"

void PetsEggHider::Describe(Type<PetsEggHider>& type) {
    type.Base<Component>()
        .Required("tapChecker", &PetsEggHider::tapChecker)
        .Optional("areas", &PetsEggHider::areas)
        .Required("transformToMove", &PetsEggHider::transformToMove)
        .Required("openReference", &PetsEggHider::openReference)
        .Action("ToggleCover", &PetsEggHider::ToggleCover);
}

void PetsEggHider::Initialize() {
    // The cover must stand shut here, since its place at this moment becomes the closed position.
    closedPosition = transformToMove->Position();
    openPosition = openReference->Position();
    ToggleAreas(false);
    tapChecker->OnTap.Bind(this, &PetsEggHider::ToggleCover);
}

void PetsEggHider::ToggleAreas(bool on) {
    for (const Ref<ActionArea>& area : areas)
        area->ToggleArea(on ? ObjectState::Active : ObjectState::InActiveAndHiding, true);
}

void PetsEggHider::ToggleCover() {
    if (currentState == State::Open) {
        currentState = State::Moving;
        ToggleMove(false, {this, &PetsEggHider::OnClosed});
    } else if (currentState == State::Closed) {
        currentState = State::Moving;
        // The areas are active before the cover begins to open and are hidden only in OnClosed, so
        // they stay active for as long as the cover is not fully shut.
        ToggleAreas(true);
        ToggleMove(true, {this, &PetsEggHider::OnOpened});
    }
}

void PetsEggHider::OnClosed() {
    ToggleAreas(false);
    currentState = State::Closed;
}

void PetsEggHider::ToggleMove(bool open, Callback<> callback) {
    KillTween();
    PropSound::ScenePlayer()->Play(open ? "EnchantedCafe_Burrow_Open"_sound : "EnchantedCafe_Burrow_Close"_sound,
                                   Self());
    const Vec3 target = open ? openPosition : closedPosition;
    // The speed is fixed and the time follows the distance: 10 units take 2 seconds.
    const float seconds = glm::distance(transformToMove->Position(), target) / MoveSpeed;
    moveTween = Tweens::Move(transformToMove, target, seconds).SetEase(Ease::InOutQuad).OnComplete(std::move(callback));
}
