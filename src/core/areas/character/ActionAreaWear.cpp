/*
 * Trades costumes instead of keeping the item: the animal's visual takes the costume of a dropped
 * wearable, and the wearable takes the old one. TriggerAction calls OnItemPositioned directly,
 * which plays the effect, swaps and then finds the item a new place. Initialize has to run first,
 * since the later steps rely on parentAnimal.
 */
#include "core/areas/character/ActionAreaWear.h"

#include "common/sound/SoundName.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/items/wearables/ItemWearable.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/items/ItemSoundManager.h"

void ActionAreaWear::Describe(Type<ActionAreaWear>& type) {
    type.Base<ActionArea>()
        .Optional("parentAnimal", &ActionAreaWear::parentAnimal)
        .Required("changeClothEffect", &ActionAreaWear::changeClothEffect)
        .Optional("fallDownPosition", &ActionAreaWear::fallDownPosition)
        .Optional("autoRedirectOldCloth", &ActionAreaWear::autoRedirectOldCloth);
}

void ActionAreaWear::Initialize() {
    ActionArea::Initialize();
    // An animal must be set in the data or found among the parents, because the lines below read
    // from it.
    if (!parentAnimal) parentAnimal = GetInParents<Animal>();
    if (!fallDownPosition) fallDownPosition = parentAnimal->Self();
    changeClothEffect->SetSortingRendererController(parentAnimal->GetSortedRendererController());
}

bool ActionAreaWear::TriggerAction(Ref<ItemDraggable> item, bool, std::optional<Vec2>) {
    if (!item.Is<ItemWearable>()) return false;
    OnItemPositioned(item);
    return true;
}

void ActionAreaWear::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionArea::OnItemPositioned(item);
    changeClothEffect->Play();
    if (const auto effects = item->ExistingEffectManager()) {
        effects->StopDrippingEffect();
        effects->StopSteamingEffect();
    }
    ChangeOutfit(item.Cast<ItemWearable>());
    if (autoRedirectOldCloth) TryPlaceOldOutfit(item);
}

void ActionAreaWear::ChangeOutfit(Ref<ItemWearable> wearable) {
    const auto visual = parentAnimal->GetAnimalVisual();
    // Saved before the visual changes, or the item would get its own costume back. An animal in A
    // and an item with B end as B and A.
    const AnimalCostumeType oldCostume = visual->GetAnimalCostumeType();
    visual->SetCostumeType(wearable->CostumeType());
    wearable->SetCostumeType(oldCostume);
    ItemSoundManager::Instance()->PlayCustomItemSound("SwitchingCostume"_sound, Self());
}

void ActionAreaWear::TryPlaceOldOutfit(Ref<ItemDraggable> item) {
    for (const auto& hand : {parentAnimal->LeftHandArea(), parentAnimal->RightHandArea()})
        if (hand && hand->CanAttach() && hand->TriggerAction(item, false)) return;
    // Reached when neither hand took the item. Wear areas are ruled out, so the old costume is not
    // put straight back on.
    item->TryToAttach({&TypeOf<ActionAreaSwap>(), &TypeOf<ActionAreaWear>()}, Vec2(fallDownPosition->Position()), true);
}
