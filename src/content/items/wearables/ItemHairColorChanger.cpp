/*
 * Carries a hair colour and shows it by tinting the label on the can. The tint is set after
 * initializing and again after a save is applied, since the saved colour may differ from the one
 * in the data.
 */
#include "content/items/wearables/ItemHairColorChanger.h"

#include "content/characters/catalogue/AnimalPartsManager.h"
#include "core/saving/records/ItemRecords.h"
#include "engine/drawing/VectorSprite.h"

void ItemHairColorChanger::Describe(Type<ItemHairColorChanger>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.HairSpraySaveData")
        .Saved("sprayColor", &ItemHairColorChanger::color)
        .Optional("color", &ItemHairColorChanger::color)
        .Derived("label", &ItemHairColorChanger::label);
}

void ItemHairColorChanger::Initialize() {
    ItemDraggable::Initialize();
    TintLabel();
}

void ItemHairColorChanger::TintLabel() {
    // The label may be absent; the colour still works without it.
    if (label) label->SetTint(AnimalPartsManager::GetHairColor(color));
}

void ItemHairColorChanger::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    TintLabel();
}
