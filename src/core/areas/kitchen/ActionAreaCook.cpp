/*
 * Ties the cooking effect to two things, lying here and canCook. An arrival takes on the current
 * state, a removal ends cooking, and ToggleCanCook updates everything held. The two toggle methods
 * call each other to reach items carried by other items, while one sound serves the whole area.
 */
#include "core/areas/kitchen/ActionAreaCook.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

bool ContainsNonCookables(Ref<ItemDraggable> parent) {
    // One item that cannot cook spoils the whole stack: a plate that may cook is refused if
    // something on it may not.
    return std::ranges::any_of(StackOf(parent), [](const auto& item) { return !item->CanCook(); });
}

void ActionAreaCook::Describe(Type<ActionAreaCook>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("canCook", &ActionAreaCook::canCook)
        .Action("ToggleCanCook", &ActionAreaCook::ToggleCanCook);
}

bool ActionAreaCook::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !ContainsNonCookables(item) && ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaCook::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (!Holds(item)) return;
    ToggleCookingOnItem(item, canCook);
    TryPlayCookingSound();
}

void ActionAreaCook::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    ToggleCookingOnItem(item, false);
    // Asked after the base has handled the removal; while anything else still lies here, the sound
    // goes on.
    if (IsEmpty()) sound.Stop();
}

void ActionAreaCook::ToggleCanCook(bool on) {
    canCook = on;
    for (const auto& item : PossessedItems()) ToggleCookingOnItem(item, on);
    if (!on) sound.Stop();
}

void ActionAreaCook::ToggleCookingOnItem(Ref<ItemDraggable> item, bool on) {
    if (on) item->EffectManager()->StartCookingEffect(true);
    if (const auto effects = item->ExistingEffectManager(); effects && !on) effects->StopCookingEffect();
    ToggleCookingAttachedItemChildren(item, on);
}

void ActionAreaCook::ToggleCookingAttachedItemChildren(Ref<ItemDraggable> item, bool on) {
    // Goes down level by level and ends at items that hold nothing.
    for (const auto& held : ItemsHeldBy(item)) ToggleCookingOnItem(held, on);
}

void ActionAreaCook::TryPlayCookingSound() {
    // The tracking check keeps a second arrival from starting the sound over the first.
    if (canCook && !sound.IsTracked()) sound.Play(SoundInfo::Find("BBQ"_sound), Self());
}
