/*
 * Picks a ring's picture from its type and plays an effect when the ring is dragged. The type can
 * be authored and is also saved, so the picture is set once after loading and again after a save
 * is applied.
 */
#include "areas/street/street/ItemDiamondRing.h"

#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"

DiamondRingItemData DiamondRingManager::GetDiamondRingItemData(DiamondRingType type) {
    // The picture is looked up by the enumerator's name, so renaming one breaks the link to its
    // drawing.
    return {type, Picture::Find("rings#" + EnumName(type))};
}

void ItemDiamondRing::Describe(Type<ItemDiamondRing>& type) {
    type.Base<ItemGeneralMoney>()
        .Record("QZ.Oddmere.Street.DiamondRingSaveData")
        .Saved("diamondRingType", &ItemDiamondRing::diamondRingType)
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
    // An effect still running from an earlier drag is left to go on and not started afresh.
    if (!effect->IsPlaying() && !IsWrapped()) effect->Play();
}

void ItemDiamondRing::UpdateVisual() {
    // If no picture is found, the one already shown stays.
    if (const Picture picture = DiamondRingManager::GetDiamondRingItemData(diamondRingType).svg)
        visual->SetPicture(picture);
}

void ItemDiamondRing::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemGeneralMoney::ApplySaveData(std::move(data));
    // The base call comes first, as the type may have changed with the save.
    UpdateVisual();
}
