/*
 * Colours an egg dropped into the flower and reports it a second later. Setup stores the callback
 * and arranges a look at the default egg holder once the scene is ready. A dropped egg passes
 * through DoInteract, which swaps the petals for the attach animator, and leaves through
 * OnActionInterrupted, which closes the flower again. While defaultEggHolderHasEgg is set, the
 * flower counts as taken by an egg that sits in another slot, and accepts nothing.
 */
#include "areas/pets/flowers/PetsHatchColorPoolArea.h"

#include "areas/pets/cafe/HatchableEgg.h"
#include "content/items/effects/EffectController.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void PetsHatchColorPoolArea::Describe(Type<PetsHatchColorPoolArea>& type) {
    type.Base<PetsInteractFlowerSlot>()
        .Required("color", &PetsHatchColorPoolArea::color)
        .Required("attachAnimator", &PetsHatchColorPoolArea::attachAnimator)
        .Required("glowEffet", &PetsHatchColorPoolArea::glowEffet)
        .Required("attachEffect", &PetsHatchColorPoolArea::attachEffect)
        .Optional("defaultEggHolder", &PetsHatchColorPoolArea::defaultEggHolder);
}

// Has to run before the scene reports that it is initialized, or the default egg goes unnoticed.
void PetsHatchColorPoolArea::Setup(Callback<> eggReadyCallback) {
    EggReadyDelegate = std::move(eggReadyCallback);
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &PetsHatchColorPoolArea::CheckDefaultEggHolder);
}

bool PetsHatchColorPoolArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !defaultEggHolderHasEgg && PetsInteractFlowerSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool PetsHatchColorPoolArea::CanItemTriggerHooverArea(Ref<ItemDraggable> item) {
    return !defaultEggHolderHasEgg && PetsInteractFlowerSlot::CanItemTriggerHooverArea(item);
}

void PetsHatchColorPoolArea::OnOpenAnimatorToggle(bool) {
    attachAnimator->SvgRender()->SetEnabled(false);
}

void PetsHatchColorPoolArea::DoInteract(Ref<ItemDraggable> item) {
    if (!item.Is<HatchableEgg>() || !EggReadyDelegate) return;
    // A progress of -1 hides the petals without rewinding them, so CloseFlower can later show them
    // and play them shut from where they stand.
    ToggleOpenAnimatorRenders(false, -1);
    attachAnimator->SvgRender()->SetEnabled(true);
    attachAnimator->Restart();
    TrySetEggColor();
    ToggleEffect(true);
    // With hover checks off, OnFrame runs no countdown, so the flower does not close by itself
    // while it holds the egg.
    checkHovering = false;
}

void PetsHatchColorPoolArea::TrySetEggColor() {
    if (const auto egg = FirstItem().As<HatchableEgg>()) egg->SetColor(color);
    CallLater("ReportEggReady", ColouringSeconds, {this, &PetsHatchColorPoolArea::ReportEggReady});
}

void PetsHatchColorPoolArea::ReportEggReady() {
    if (EggReadyDelegate) EggReadyDelegate();
}

void PetsHatchColorPoolArea::ToggleEffect(bool on) {
    if (on) {
        glowEffet->Self()->SetActive(true);
        glowEffet->Play();
        attachEffect->Play();
    } else {
        glowEffet->Stop();
        glowEffet->Self()->SetActive(false);
    }
}

void PetsHatchColorPoolArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    PetsInteractFlowerSlot::OnActionInterrupted(item);
    ToggleEffect(false);
    CloseFlower();
}

void PetsHatchColorPoolArea::CheckDefaultEggHolder() {
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &PetsHatchColorPoolArea::CheckDefaultEggHolder);
    const auto egg = defaultEggHolder ? defaultEggHolder->FirstItem().As<HatchableEgg>() : nullptr;
    if (!egg || !egg->HasPet()) return;
    defaultEggHolderHasEgg = true;
    // `open` is left false on purpose of the countdown: OnFrame skips a flower that is not marked
    // open, so these petals stay open while the default egg waits.
    ToggleAnimation(true, {});
    ToggleEffect(true);
    defaultEgg = egg;
    egg->OnItemDragStart.Bind(this, &PetsHatchColorPoolArea::OnDefaultEggTaken);
}

// The start of the drag is enough to free the flower for other eggs; the handler unbinds itself,
// so later drags of the same egg change nothing here.
void PetsHatchColorPoolArea::OnDefaultEggTaken() {
    if (defaultEgg) defaultEgg->OnItemDragStart.Remove(this, &PetsHatchColorPoolArea::OnDefaultEggTaken);
    defaultEgg = nullptr;
    ToggleEffect(false);
    defaultEggHolderHasEgg = false;
}
