/*
 * Keeps a drink's liquid: whether there is any, its colour and the effect it gives. Fill and
 * Consume lead from empty to full and back; each refuses when there is nothing to change, and
 * otherwise redraws through ShowLiquid. Saving adds the three values to the base's record, and
 * loading goes through the same two methods.
 */
#include "content/items/drinks/ItemFillableDrinkable.h"

#include "core/items/ItemSoundManager.h"
#include "core/saving/records/ItemRecords.h"
#include "engine/drawing/VectorSprite.h"

void ItemFillableDrinkable::Describe(Type<ItemFillableDrinkable>& type) {
    type.Base<ItemGeneralDrinkable>()
        .RecordBase<DrinkableSaveData>()
        .Optional("isConsumable", &ItemFillableDrinkable::isConsumable)
        .Optional("isEmpty", &ItemFillableDrinkable::isEmpty)
        .Derived("liquidSVG", &ItemFillableDrinkable::liquidSVG)
        .Optional("liquidColor", &ItemFillableDrinkable::liquidColor)
        .Optional("defaultDrinkEffect", &ItemFillableDrinkable::defaultDrinkEffect);
}

void ItemFillableDrinkable::Initialize() {
    ItemGeneralDrinkable::Initialize();
    effectType = defaultDrinkEffect;
    ShowLiquid();
}

void ItemFillableDrinkable::Reset() {
    ItemGeneralDrinkable::Reset();
    isEmpty = true;
}

// Wrapping and hiding switch all of an item's pictures by another flag, so this one need only follow the liquid.
void ItemFillableDrinkable::ShowLiquid() {
    if (!liquidSVG) return;
    liquidSVG->SetEnabled(!isEmpty);
    liquidSVG->SetTint(isEmpty ? Color::Clear() : liquidColor);
}

// Tells whether anything was drunk; a drink that is not consumable stays full. The effect returns
// to the default, since the one that was set went with the liquid.
bool ItemFillableDrinkable::Consume() {
    if (!isConsumable || isEmpty) return false;
    isEmpty = true;
    effectType = defaultDrinkEffect;
    ShowLiquid();
    return true;
}

// Works only on an empty drink, so a full one keeps its colour and the caller gets false.
bool ItemFillableDrinkable::Fill(Color color, bool playSound) {
    if (!isEmpty) return false;
    isEmpty = false;
    liquidColor = color;
    ShowLiquid();
    if (playSound) ItemSoundManager::Instance()->PlayGeneralFillDrinkable(Self());
    return true;
}

std::shared_ptr<SaveData> ItemFillableDrinkable::GetSaveData() {
    const auto record = Extend<DrinkableSaveData, ItemSaveData>(ItemGeneralDrinkable::GetSaveData());
    record->isEmpty = isEmpty;
    record->liquidColor = liquidColor;
    record->DrinkEffectType = effectType;
    return record;
}

void ItemFillableDrinkable::ApplySaveData(std::shared_ptr<SaveData> data) {
    const auto& record = RecordAs<DrinkableSaveData>(data);
    // The data is passed on without a move, because record still refers to it.
    ItemGeneralDrinkable::ApplySaveData(data);
    if (record.isEmpty) {
        Consume();
        return;
    }
    // Fill refuses a drink that is not empty, and this one may be full already, so it is marked
    // empty first. Loading makes no filling sound.
    isEmpty = true;
    Fill(record.liquidColor, false);
    effectType = record.DrinkEffectType;
}
