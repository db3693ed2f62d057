#include "content/items/wearables/ItemHairColorChanger.h"

#include "content/characters/catalogue/AnimalPartsManager.h"
#include "core/saving/records/ItemRecords.h"
#include "engine/drawing/VectorSprite.h"

void ItemHairColorChanger::Describe(Type<ItemHairColorChanger>& type) {
    type.Base<ItemDraggable>()
        .Optional("color", &ItemHairColorChanger::color)
        .Derived("label", &ItemHairColorChanger::label);
}

void ItemHairColorChanger::Initialize() {
    ItemDraggable::Initialize();
    TintLabel();
}

void ItemHairColorChanger::TintLabel() {
    if (label) label->SetTint(AnimalPartsManager::GetHairColor(color));
}

std::shared_ptr<SaveData> ItemHairColorChanger::GetSaveData() {
    const auto record = Extend<HairSpraySaveData>(ItemDraggable::GetSaveData());
    record->sprayColor = color;
    return record;
}

void ItemHairColorChanger::ApplySaveData(std::shared_ptr<SaveData> data) {
    color = RecordAs<HairSpraySaveData>(data).sprayColor;
    ItemDraggable::ApplySaveData(data);
    TintLabel();
}
