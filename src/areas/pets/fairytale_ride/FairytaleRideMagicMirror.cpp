/*
 * Runs two separate things. A tap picks one face helper at random, plays it and shuts the tap
 * collider off until the face ends. A hovering pet with a free hat area takes a crown out of the
 * pool, at a limited pace that OnFrame times. Crowns in the pool are kept hidden, both those that
 * arrive and those a save restored.
 */
#include "areas/pets/fairytale_ride/FairytaleRideMagicMirror.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetAccessoryAreas.h"
#include "areas/pets/fairytale_ride/FairytaleRideAnimationHelper.h"
#include "core/areas/ActionAreaAttachHover.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float CrownEvery = 0.5f;
constexpr float CrownDrop = 5;

} // namespace

void FairytaleRideMagicMirror::Describe(Type<FairytaleRideMagicMirror>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("petHover", &FairytaleRideMagicMirror::petHover)
        .Required("crownPool", &FairytaleRideMagicMirror::crownPool)
        .Optional("randomAnimation", &FairytaleRideMagicMirror::randomAnimation)
        .Required("tapChecker", &FairytaleRideMagicMirror::tapChecker)
        .Optional("effect", &FairytaleRideMagicMirror::effect)
        .Action("ShowFace", &FairytaleRideMagicMirror::ShowFace)
        .Action("HideFace", &FairytaleRideMagicMirror::HideFace);
}

void FairytaleRideMagicMirror::Initialize() {
    SaveableObjectStatic::Initialize();
    petHover->OnItemIsHovering.Bind(this, &FairytaleRideMagicMirror::OnItemIsHovering);
    tapChecker->OnTap.Bind(this, &FairytaleRideMagicMirror::OnTap);
    tapCollider2D = Get<BoxCollider>();
    crownPool->OnItemAttached.Bind(this, &FairytaleRideMagicMirror::HideCrown);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideMagicMirror::OnSceneInitialized);
}

// The crowns that the save put back into the mirror are out of sight, like those that arrive in play.
void FairytaleRideMagicMirror::OnSceneInitialized() {
    LocalSceneManager::Find()->OnSceneInitialized.Remove(this, &FairytaleRideMagicMirror::OnSceneInitialized);
    for (const auto& held : crownPool->PossessedObjects())
        if (const auto crown = held.As<ItemDraggable>()) HideCrown(crownPool, crown);
}

void FairytaleRideMagicMirror::HideCrown(Ref<ActionAreaAttach>, Ref<ItemDraggable> crown) {
    crown->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}

void FairytaleRideMagicMirror::OnDestroyed() {
    if (petHover) petHover->OnItemIsHovering.Remove(this, &FairytaleRideMagicMirror::OnItemIsHovering);
    if (tapChecker) tapChecker->OnTap.Remove(this, &FairytaleRideMagicMirror::OnTap);
    if (crownPool) crownPool->OnItemAttached.Remove(this, &FairytaleRideMagicMirror::HideCrown);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideMagicMirror::OnSceneInitialized);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideMagicMirror::OnFrame() {
    // Time since the last crown, or since the start while none has been given.
    addTime += Time::Delta();
}

void FairytaleRideMagicMirror::OnTap(TapInfo) {
    ShowFace();
}

void FairytaleRideMagicMirror::ShowFace() {
    if (effect) effect->SetActive(true);
    if (randomAnimation.empty()) return;
    const int shown = Random::Range(0, int(randomAnimation.size()));
    // The disabled collider also serves as the sign that a face is showing: HideFace reads it, and
    // OnFaceEnded or HideFace turns it back on.
    if (tapCollider2D) tapCollider2D->SetEnabled(false);
    // The others are hidden on each call, as ShowFace is also an action and may run while an
    // earlier face is still up.
    for (int i = 0; i < int(randomAnimation.size()); ++i) {
        if (i == shown)
            randomAnimation[i]->PlayAnimation({this, &FairytaleRideMagicMirror::OnFaceEnded});
        else
            randomAnimation[i]->HideAnimation();
    }
}

void FairytaleRideMagicMirror::OnFaceEnded() {
    if (tapCollider2D) tapCollider2D->SetEnabled(true);
    if (effect) effect->SetActive(false);
}

void FairytaleRideMagicMirror::HideFace() {
    // With no face showing, or no collider to tell by, the call does nothing.
    if (!tapCollider2D || tapCollider2D->IsEnabled()) return;
    for (const auto& face : randomAnimation) face->Disappear();
    tapCollider2D->SetEnabled(true);
}

void FairytaleRideMagicMirror::OnItemIsHovering(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (addTime < CrownEvery || item->IsWrapped()) return;
    const auto pet = item.As<ItemPet>();
    // A pet that already has something in its hat area, or has no such area, gets nothing.
    if (!pet || !pet->HatArea() || !pet->HatArea()->PossessedObjects().empty()) return;
    const auto held = crownPool->PossessedObjects();
    const Ref<ItemDraggable> crown = held.empty() ? nullptr : held.front().As<ItemDraggable>();
    if (!crown) return;
    // Reset only when a crown is really given, so that refused hovers cost no wait: after one at
    // 10.0 seconds the next can come from 10.5.
    addTime = 0;
    crownPool->InterruptAction(crown);
    crown->ToggleObjectChecked(ObjectState::Active, true);
    const Vec3 at = pet->Self()->Position();
    // Starts at the pet's x with CrownDrop added to its y: a pet at (3, 2) gives (3, 7).
    crown->TryToAttach({}, Vec2(at.x, at.y + CrownDrop), true);
}
