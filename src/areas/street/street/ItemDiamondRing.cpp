#include "areas/street/street/ItemDiamondRing.h"

#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"

void DiamondRingSaveData::Describe(Type<DiamondRingSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Street.DiamondRingSaveData")
        .Optional("diamondRingType", &DiamondRingSaveData::diamondRingType);
}

DiamondRingItemData DiamondRingManager::GetDiamondRingItemData(DiamondRingType type) {
    return {type, Picture::Find("rings#" + EnumName(type))};
}

void ItemDiamondRing::Describe(Type<ItemDiamondRing>& type) {
    type.Base<ItemGeneralMoney>()
        .Optional("diamondRingType", &ItemDiamondRing::diamondRingType)
        .Required("visual", &ItemDiamondRing::visual)
        .Required("effect", &ItemDiamondRing::effect);
}

void ItemDiamondRing::OnLoaded() {
    ItemGeneralMoney::OnLoaded();
    UpdateVisual();
}

void ItemDiamondRing::HandleOnDragStartSpecificActions() {
    ItemGeneralMoney::HandleOnDragStartSpecificActions();
    if (!effect->IsPlaying() && !IsWrapped()) effect->Play();
}

void ItemDiamondRing::UpdateVisual() {
    if (const Picture picture = DiamondRingManager::GetDiamondRingItemData(diamondRingType).svg)
        visual->SetPicture(picture);
}

std::shared_ptr<SaveData> ItemDiamondRing::GetSaveData() {
    const auto record = Extend<DiamondRingSaveData>(ItemGeneralMoney::GetSaveData());
    record->diamondRingType = diamondRingType;
    return record;
}

void ItemDiamondRing::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemGeneralMoney::ApplySaveData(data);
    const auto* record = dynamic_cast<const DiamondRingSaveData*>(data.get());
    if (!record) return;
    diamondRingType = record->diamondRingType;
    UpdateVisual();
}
