#include "areas/holiday/sea/SwimmingPoolShakeCup.h"

#include "core/saving/records/areas/HolidayRecords.h"
#include "engine/drawing/VectorSprite.h"

void ShakeSVG::Describe(Type<ShakeSVG>& type) {
    type.Optional("Category", &ShakeSVG::Category).Optional("Asset", &ShakeSVG::Asset);
}

void SwimmingPoolShakeCup::Describe(Type<SwimmingPoolShakeCup>& type) {
    type.Base<ItemDrinkable>()
        .Required("shakeSVG", &SwimmingPoolShakeCup::shakeSVG)
        .Action("FillShake", &SwimmingPoolShakeCup::FillShake);
}

void SwimmingPoolShakeCup::FillShake() {
    ToggleIsShake(true);
    shakeSVG->SetTint(liquidColor);
}

void SwimmingPoolShakeCup::ToggleIsShake(bool shake) {
    if (liquidSVG) {
        liquidSVG->SetEnabled(!shake);
        liquidSVG->SetVisible(!shake);
    }
    shakeSVG->SetEnabled(shake);
    shakeSVG->SetVisible(shake);
    isShake = shake;
}

bool SwimmingPoolShakeCup::Fill(Color color, bool playSound) {
    ToggleIsShake(false);
    return ItemDrinkable::Fill(color, playSound);
}

bool SwimmingPoolShakeCup::Consume() {
    ToggleIsShake(false);
    return ItemDrinkable::Consume();
}

void SwimmingPoolShakeCup::ToggleObject(ObjectState state, bool withChildren) {
    ItemDrinkable::ToggleObject(state, withChildren);
    if (state != ObjectState::InActiveAndHiding) ToggleIsShake(isShake);
}

std::shared_ptr<SaveData> SwimmingPoolShakeCup::GetSaveData() {
    const auto record = Extend<ShakeCupSaveData>(ItemDrinkable::GetSaveData());
    record->IsShake = isShake;
    return record;
}

void SwimmingPoolShakeCup::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDrinkable::ApplySaveData(data);
    // A record of another kind restores only what every drink has.
    const auto* record = dynamic_cast<const ShakeCupSaveData*>(data.get());
    isShake = record && record->IsShake;
    if (isShake) FillShake();
}
