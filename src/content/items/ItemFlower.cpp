/*
 * Shows a flower by its type and fits the colliders to its picture. Initialize, SetFlowerType and
 * loading all go through UpdateVisual, so that picture and colliders change together.
 */
#include "content/items/ItemFlower.h"

#include "core/items/kinds/FlowerManage.h"
#include "core/saving/records/ItemRecords.h"
#include "engine/drawing/VectorSprite.h"

void ItemFlower::Describe(Type<ItemFlower>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.FlowerSaveData")
        .Saved("flowerType", &ItemFlower::flowerType)
        .Optional("flowerType", &ItemFlower::flowerType)
        .Required("visual", &ItemFlower::visual);
}

void ItemFlower::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void ItemFlower::SetFlowerType(FlowerTypeEnum type) {
    flowerType = type;
    UpdateVisual();
}

void ItemFlower::UpdateVisual() {
    const Picture picture = FlowerManage::GetFlowerItemData(flowerType).svgNormal;
    // A type without a picture leaves the former picture and colliders in place.
    if (!picture) return Log::Warning("Cannot find data of {}", EnumName(flowerType));
    visual->SetPicture(picture);
    UpdateColliders(picture.Size());
}

void ItemFlower::UpdateColliders(Vec2 svgSize) {
    // A picture of 40 by 100 gives x from -40 to 0 and y from 0 to 100.
    FitColliders({{-svgSize.x, 0}, {0, svgSize.y}});
}

void ItemFlower::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Sets the type to itself for the sake of the redraw.
    SetFlowerType(flowerType);
}
