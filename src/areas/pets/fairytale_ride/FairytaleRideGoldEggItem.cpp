/*
 * Keeps the renderer's tint in step with eggColor, which the scene may set and the save also
 * records, and plays an optional effect on activation.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGoldEggItem.h"

#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"

void FairytaleRideGoldEggItem::Describe(Type<FairytaleRideGoldEggItem>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.GoldEggSaveData")
        .Saved("EggColor", &FairytaleRideGoldEggItem::eggColor)
        .Required("eggRenderer", &FairytaleRideGoldEggItem::eggRenderer)
        .Optional("eggColor", &FairytaleRideGoldEggItem::eggColor)
        .Optional("effect", &FairytaleRideGoldEggItem::effect);
}

void FairytaleRideGoldEggItem::Initialize() {
    ItemDraggable::Initialize();
    eggRenderer->SetTint(eggColor);
}

void FairytaleRideGoldEggItem::OnActivated() {
    ItemDraggable::OnActivated();
    if (effect) effect->Play();
}

void FairytaleRideGoldEggItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The save may bring another colour than the one Initialize used, so the tint follows once the
    // base has taken the data.
    eggRenderer->SetTint(eggColor);
}
