/*
 * Ties the bottle's drink to its stopper and pours it into a cauldron it hovers over. While the
 * stopper is in, the drink is not consumable and a fill is only remembered; pulling the stopper
 * carries that fill out. Open and not empty, the bottle consumes its drink at the cauldron's hover
 * area, and the brew takes the colour a little later.
 */
#include "areas/pets/fairytale_ride/FairytaleRideMagicPotionItem.h"

#include "areas/pets/fairytale_ride/FairytaleRideCauldronArea.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"

namespace {

constexpr std::string_view CauldronHoverName = "CauldronHoverArea";
constexpr float PourSeconds = 0.5f;

} // namespace

void FairytaleRideMagicPotionItem::Describe(Type<FairytaleRideMagicPotionItem>& type) {
    type.Base<ItemDrinkable>()
        .Required("stopperArea", &FairytaleRideMagicPotionItem::stopperArea)
        .Optional("pourEffect", &FairytaleRideMagicPotionItem::pourEffect);
}

void FairytaleRideMagicPotionItem::Initialize() {
    ItemDrinkable::Initialize();
    stopperArea->OnItemInPosition.Bind(this, &FairytaleRideMagicPotionItem::StopperAreaOnItemInPosition);
    stopperArea->OnItemDetached.Bind(this, &FairytaleRideMagicPotionItem::StopperAreaOnItemDetached);
}

void FairytaleRideMagicPotionItem::OnObjectDestroyed() {
    ItemDrinkable::OnObjectDestroyed();
    if (stopperArea) {
        stopperArea->OnItemInPosition.Remove(this, &FairytaleRideMagicPotionItem::StopperAreaOnItemInPosition);
        stopperArea->OnItemDetached.Remove(this, &FairytaleRideMagicPotionItem::StopperAreaOnItemDetached);
    }
}

bool FairytaleRideMagicPotionItem::Fill(Color color, bool playSound) {
    // A stoppered bottle returns false and keeps the colour; a second fill replaces the first.
    // Red, then blue, then the stopper pulled gives blue.
    if (!hasStopper) return ItemDrinkable::Fill(color, playSound);
    fillingColor = color;
    return false;
}

// The stopper

void FairytaleRideMagicPotionItem::StopperAreaOnItemInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> stopper) {
    hasStopper = true;
    isConsumable = false;
    if (const auto effects = stopper->EffectManager()) effects->SetCanWrap(false);
}

void FairytaleRideMagicPotionItem::StopperAreaOnItemDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> stopper) {
    hasStopper = false;
    isConsumable = true;
    if (stopper)
        if (const auto effects = stopper->EffectManager()) effects->SetCanWrap(true);
    // exchange empties the memory as it reads, so one remembered fill is carried out once.
    if (const auto color = std::exchange(fillingColor, std::nullopt)) ItemDrinkable::Fill(*color, true);
}

void FairytaleRideMagicPotionItem::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDrinkable::OnDetachedFromArea(area);
    // A fill remembered in one area does not follow the bottle out of it.
    fillingColor.reset();
}

// Pouring into the cauldron

void FairytaleRideMagicPotionItem::OnHoveringOverArea(Ref<ActionArea> area) {
    ItemDrinkable::OnHoveringOverArea(area);
    if (IsWrapped() || !area || area->Self()->Name() != CauldronHoverName) return;
    if (!hasStopper && !IsEmpty()) {
        Ref<FairytaleRideCauldronArea> cauldron;
        // The cauldron is looked for among the hover area's siblings, direct children of the same
        // parent; with several, the last one counts.
        if (const Ref<Object> parent = area->Self()->Parent())
            for (const Ref<Object>& child : parent->Children())
                if (const auto found = child->Get<FairytaleRideCauldronArea>()) cauldron = found;
        // Read before Consume and copied into the call, which runs half a second later and so does
        // not depend on what the bottle holds by then.
        const Color color = LiquidColor();
        CallLater("PourIntoCauldron", PourSeconds, {this, [cauldron, color] {
                                                        if (cauldron) cauldron->SetLiquidColor(color);
                                                    }});
        Consume();
        ItemSoundManager::Instance()->PlayCustomItemSound("FairyTailRide_Potion_Pour"_sound, Self());
        if (pourEffect) pourEffect->Play();
    }
    // Runs for a stoppered or empty bottle too.
    Rotate();
}
