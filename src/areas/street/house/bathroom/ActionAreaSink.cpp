/*
 * Runs a faucet over an attach slot and fills drinkable items from it. Toggle owns the state and
 * switches the water effect, the sound and the optional handle picture with it. Filling can happen
 * at three moments: while an item hovers with the water on, when it settles in the basin with the
 * water on, and when the water is turned on above an item already there. All three go through
 * FillItem, which decides what can be filled.
 */
#include "areas/street/house/bathroom/ActionAreaSink.h"

#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/animation/SVGFrameAnimatorHelper.h"

namespace {

constexpr float FadeSeconds = 0.5f;

/// By name, since these are items of other areas.
bool IsCreature(Ref<ItemDraggable> item) {
    return std::ranges::any_of(std::array{"ItemPet", "ItemWildAnimal"}, [&](std::string_view name) {
        const TypeInfo* creature = TypeInfo::Find(name);
        // A name without a registered type counts as no match, so the sink also works where those
        // areas are absent.
        return creature && item->GetType().IsA(*creature);
    });
}

} // namespace

void ActionAreaSink::Describe(Type<ActionAreaSink>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("water", &ActionAreaSink::water)
        .Optional("waterSwitch", &ActionAreaSink::waterSwitch)
        .Optional("liquidColor", &ActionAreaSink::liquidColor)
        .Action("Toggle", &ActionAreaSink::Toggle);
}

void ActionAreaSink::Initialize() {
    ActionAreaAttachSlot::Initialize();
    sortAbsoluteInside = true;
}

bool ActionAreaSink::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    // Creatures are turned away before the slot's own rules are asked, whatever the active status.
    return !IsCreature(item) && ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaSink::OnItemHovering(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemHovering(item);
    if (isFaucetOn) FillItem(item);
}

void ActionAreaSink::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // Only effects that the item already has are stopped; none are created just for this.
    if (const auto effects = item->ExistingEffectManager()) {
        effects->StopDrippingEffect();
        effects->StopSteamingEffect();
    }
    // One that fell in from above was never held under the water.
    if (isFaucetOn) FillItem(item);
}

void ActionAreaSink::FillItem(Ref<ItemDraggable> item) {
    // Other items and wrapped cups are left as they are, so callers needn't check the type
    // themselves.
    if (const auto cup = item.As<ItemDrinkable>(); cup && !cup->IsWrapped()) cup->Fill(liquidColor, true);
}

void ActionAreaSink::Toggle() {
    isFaucetOn = !isFaucetOn;
    if (isFaucetOn) {
        water->Play();
        waterSound.Play(SoundInfo::Find("Tap"_sound), Self());
        // An item put in while the faucet was off has had no water yet. Only the slot's first item
        // is served.
        FillItem(FirstItem());
    } else {
        water->Stop();
        // The sound fades over half a second, though the water effect is told to stop at once.
        waterSound.Stop(FadeSeconds);
    }
    if (waterSwitch) waterSwitch->SetFrameIndex(isFaucetOn ? 1 : 0);
}
