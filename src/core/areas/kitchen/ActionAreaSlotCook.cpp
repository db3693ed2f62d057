/*
 * Arrivals, removals and switching all pass through ToggleCookingOnItem, which sets the effects on
 * an item and on all it holds. Only ToggleCanCook changes canCook and the burner sound. A boil pot
 * gets a sound of its own instead of the burner's.
 */
#include "core/areas/kitchen/ActionAreaSlotCook.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/PropSound.h"
#include "core/areas/kitchen/ActionAreaCook.h"
#include "core/items/ItemDraggable.h"

namespace {
/// The restaurant's big pot.
constexpr int BoilPotItemId = 10307;
constexpr float SteamSeconds = 3;
} // namespace

void ActionAreaSlotCook::Describe(Type<ActionAreaSlotCook>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Optional("canCook", &ActionAreaSlotCook::canCook)
        .Optional("cookingSound", &ActionAreaSlotCook::cookingSound)
        .Action("ToggleCanCook", &ActionAreaSlotCook::ToggleCanCook);
}

bool ActionAreaSlotCook::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !ContainsNonCookables(item) && ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaSlotCook::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (Holds(item)) ToggleCookingOnItem(item, canCook, false);
}

void ActionAreaSlotCook::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    ToggleCookingOnItem(item, false, false);
}

void ActionAreaSlotCook::ToggleCanCook(bool on) {
    const auto items = PossessedItems();
    // Leaves before canCook changes, so a refused switch keeps the old state, effects and sounds.
    if (std::ranges::any_of(items, ContainsNonCookables)) return;
    // Has to be set before TogglePotBoilSound runs, which starts nothing while canCook is false.
    canCook = on;
    for (const auto& item : items) ToggleCookingOnItem(item, on, true);
    burnerSound.Stop();
    TogglePotBoilSound(on);
    // An empty slot is no boil pot, so a bare hob is heard burning too.
    if (on && !IsBoilPot()) burnerSound.Play(cookingSound, Self());
}

void ActionAreaSlotCook::ToggleCookingOnItem(Ref<ItemDraggable> item, bool on, bool showSteamAfterCook) {
    if (ContainsNonCookables(item)) return;
    TogglePotBoilSound(on);
    if (const auto effects = on ? item->EffectManager() : item->ExistingEffectManager()) {
        // IsBoilPot asks about the slot's first item, not this one, so what lies in the pot gets
        // the same false flag as the pot.
        on ? effects->StartCookingEffect(!IsBoilPot()) : effects->StopCookingEffect();
        if (!on && showSteamAfterCook) effects->StartSteamingEffect(SteamSeconds);
    }
    // Held items are stopped without steam; it rises just from the item that lies directly in the
    // slot.
    for (const auto& held : ItemsHeldBy(item)) ToggleCookingOnItem(held, on, false);
}

bool ActionAreaSlotCook::IsBoilPot() const {
    const auto item = FirstItem();
    return item && item->ItemId() == BoilPotItemId;
}

void ActionAreaSlotCook::TogglePotBoilSound(bool on) {
    // Stopping does not ask for the pot: on a removal the base has already run, and the pot may no
    // longer be the first item.
    if (!on)
        boilSound.Stop();
    else if (canCook && !boilSound.IsTracked() && IsBoilPot())
        boilSound.Play(SoundInfo::Find("CookingFirePotBoil"_sound), Self());
}
