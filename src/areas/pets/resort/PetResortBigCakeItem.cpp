/*
 * Keeps the cake's icing index and candy count, and shows them by switching ready-made renderers
 * on and off. Setters, loading, activation and unwrapping all end in ShowDecoration, which derives
 * the whole look from those two fields.
 */
#include "areas/pets/resort/PetResortBigCakeItem.h"

#include "core/items/ItemSoundManager.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"

void PetResortBigCakeItem::Describe(Type<PetResortBigCakeItem>& type) {
    type.Base<ItemConsumable>()
        .Record("QZ.Oddmere.Pets.CakeDecorationSaveData")
        .Saved("DecorateIndex", &PetResortBigCakeItem::decorateIndex)
        .Saved("CandyCount", &PetResortBigCakeItem::candyCount)
        .Required("cakeDecoration", &PetResortBigCakeItem::cakeDecoration)
        .Required("candySVG", &PetResortBigCakeItem::candySVG);
}

void PetResortBigCakeItem::Initialize() {
    ItemConsumable::Initialize();
    ShowDecoration();
}

void PetResortBigCakeItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemConsumable::ApplySaveData(std::move(data));
    // An index with no matching renderer falls back to -1, so the cake counts as plain and can be
    // iced again.
    if (!HasIndex(cakeDecoration, decorateIndex)) decorateIndex = -1;
    candyCount = Clamp(candyCount, 0, MaxCandyCount);
    ShowDecoration();
}

void PetResortBigCakeItem::SetCakeDecoration(int index) {
    // Compared before the field is overwritten, so setting the same icing again is silent.
    if (index != decorateIndex)
        ItemSoundManager::Instance()->PlayCustomItemSound("PetResort_Cake_Decorate_Bag"_sound, Self());
    decorateIndex = index;
    ShowDecoration();
}

void PetResortBigCakeItem::SetCakeCandyCount(int count) {
    // Candies are never taken away here; a lower count leaves the cake as it was.
    if (count < candyCount) return;
    if (count > candyCount)
        ItemSoundManager::Instance()->PlayCustomItemSound("PetResort_Cake_Decorate_Sprinkle"_sound, Self());
    candyCount = std::min(count, MaxCandyCount);
    ShowDecoration();
}

void PetResortBigCakeItem::ShowDecoration() {
    // A wrapped cake keeps its fields but leaves the renderers alone; OnWrapEffectToggled catches
    // up once the wrap is off.
    if (IsWrapped()) return;
    // At most one icing shows, and -1 matches none. Candies add up instead: a count of 2 shows
    // renderers 0 and 1.
    for (int i = 0; i < Count(cakeDecoration); ++i) cakeDecoration[i]->SetEnabled(i == decorateIndex);
    for (int i = 0; i < Count(candySVG); ++i) candySVG[i]->SetEnabled(i < candyCount);
}

void PetResortBigCakeItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemConsumable::ToggleObject(state, withChildren);
    if (state == ObjectState::Active) ShowDecoration();
}

void PetResortBigCakeItem::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemConsumable::OnWrapEffectToggled(wrapped, bySaveData);
    if (!wrapped) ShowDecoration();
}

void PetResortBigCakeItem::UpdateVisual() {
    // Without a picture of its own the cake falls back to the base look; with one, only the
    // colliders are fitted to its size.
    if (!visual || !visual->GetPicture()) return ItemConsumable::UpdateVisual();
    UpdateColliders(visual->GetPicture().Size());
}
