/*
 * Opens the petals while a usable item hovers, closes them after a delay, and sorts what is
 * dropped in. Hovering refills a countdown that OnFrame runs down to CloseFlower. All petal
 * movement goes through ToggleAnimation, which holds one callback for the end of the movement.
 * checkHovering pauses both opening and countdown from the moment an item lands until 1.5 seconds
 * after it has left.
 */
#include "areas/pets/flowers/PetsInteractFlowerSlot.h"

#include "areas/pets/cafe/HatchableEgg.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

void PetsInteractFlowerSlot::Describe(Type<PetsInteractFlowerSlot>& type) {
    type.Base<OddmereBounceSlot>()
        .Required("openAnimators", &PetsInteractFlowerSlot::openAnimators)
        .Optional("autoCloseDelay", &PetsInteractFlowerSlot::autoCloseDelay)
        .Action("EnableCheckHovering", &PetsInteractFlowerSlot::EnableCheckHovering)
        .Action("CloseFlower", &PetsInteractFlowerSlot::CloseFlower);
}

bool PetsInteractFlowerSlot::IsInteractable(Ref<ItemDraggable> item) const {
    return item.Is<HatchableEgg>();
}

void PetsInteractFlowerSlot::OnItemHovering(Ref<ItemDraggable> item) {
    OddmereBounceSlot::OnItemHovering(item);
    if (!checkHovering || !IsInteractable(item)) return;
    closeFlowerCountdown = autoCloseDelay;
    if (!open) {
        // Set before ToggleAnimation, because a subclass may read `open` in OnOpenAnimatorToggle,
        // as PetsEggFlowerSlot does to choose its idle effect.
        open = true;
        ToggleAnimation(true, {});
    }
}

// With a delay of 2 and frames of 0.5 seconds, the flower closes on the fourth frame after the
// last hover. A delay of 0 closes it on the next frame.
void PetsInteractFlowerSlot::OnFrame() {
    if (!checkHovering || !open || !closeFlowerCountdown) return;
    if (*closeFlowerCountdown > 0) *closeFlowerCountdown -= Time::Delta();
    if (*closeFlowerCountdown <= 0) CloseFlower();
}

void PetsInteractFlowerSlot::CloseFlower() {
    closeFlowerCountdown.reset();
    open = false;
    ToggleAnimation(false, {this, &PetsInteractFlowerSlot::OnCloseAnimationFinish});
}

void PetsInteractFlowerSlot::ToggleAnimation(bool opens, Callback<> callback) {
    // The old callback is finished before the hook runs and the new one is stored; stored earlier,
    // the new one would run at once and the old one would be lost.
    RunAnimationCallback();
    OnOpenAnimatorToggle(opens);
    AnimationCallback = std::move(callback);
    if (!openAnimators.empty())
        openAnimators.front()->OnComplete.Bind(this, &PetsInteractFlowerSlot::OnOpenAnimationEnd);
    for (const Ref<StreetSVGAnimator>& animator : openAnimators) {
        animator->SvgRender()->SetEnabled(true);
        animator->SetDirection(opens);
        animator->Play();
    }
    PropSound::ScenePlayer()->Play(opens ? "EnchantedCafe_Flower_Open"_sound : "EnchantedCafe_Flower_Close"_sound,
                                   Self());
}

void PetsInteractFlowerSlot::OnOpenAnimationEnd() {
    openAnimators.front()->OnComplete.Remove(this, &PetsInteractFlowerSlot::OnOpenAnimationEnd);
    RunAnimationCallback();
}

void PetsInteractFlowerSlot::RunAnimationCallback() {
    // Emptied before the call, so a callback that starts another animation can store its own
    // without having it wiped.
    if (const Callback<> pending = std::exchange(AnimationCallback, {})) pending();
}

void PetsInteractFlowerSlot::ToggleOpenAnimatorRenders(bool on, float normalizedProgress) {
    for (const Ref<StreetSVGAnimator>& animator : openAnimators) {
        animator->SvgRender()->SetEnabled(on);
        if (normalizedProgress < 0) continue;
        animator->Stop();
        // Progress is a share of the duration: 0.5 of a 2 second animation stops at 1 second.
        animator->SetProgress(normalizedProgress * animator->Duration());
        animator->UpdateMesh();
    }
}

void PetsInteractFlowerSlot::OnActionTriggered(Ref<ItemDraggable> item) {
    OddmereBounceSlot::OnActionTriggered(item);
    // An item landing within 1.5 seconds of the last one leaving would otherwise have hover checks
    // switched back on while it sits in the flower. The name must match the one given to
    // CallLater.
    CancelCalls("EnableCheckHovering");
    checkHovering = false;
    PropSound::ScenePlayer()->Play("EnchantedCafe_Flower_Spit"_sound, Self());
}

void PetsInteractFlowerSlot::TriggerBounce(Ref<ItemDraggable> item) {
    IsInteractable(item) ? DoInteract(item) : DoBounce(item);
}

void PetsInteractFlowerSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    OddmereBounceSlot::OnActionInterrupted(item);
    // The pause keeps the item that has just left from opening the flower again right away.
    CallLater("EnableCheckHovering", RecheckHoveringSeconds, {this, &PetsInteractFlowerSlot::EnableCheckHovering});
}
