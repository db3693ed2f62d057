/*
 * Shows the plush animal of the saved kind and fits its touch area to that picture. The look is
 * refreshed on loading and again after a record is applied, since the record may change the kind.
 */
#include "areas/mall/shops/ItemPlucheToy.h"

#include "engine/drawing/VectorSprite.h"

PlucheSVG PlucheToyManager::GetVisual(PlucheToyType type) {
    return {type, Picture::Find("mall-toys#PlucheToy-" + EnumName(type))};
}

void ItemPlucheToy::Describe(Type<ItemPlucheToy>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Mall.PlucheToySaveData")
        .Saved("plucheType", &ItemPlucheToy::plucheType)
        .Optional("plucheType", &ItemPlucheToy::plucheType)
        .Required("visual", &ItemPlucheToy::visual);
}

void ItemPlucheToy::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void ItemPlucheToy::UpdateVisual() {
    visual->SetPicture(PlucheToyManager::GetVisual(plucheType).svg);
    // Must follow the picture change, because the box is measured from the picture now shown;
    // kinds differ in size.
    FitInputCollider(StandingBox(visual->GetPicture().Size()));
}

void ItemPlucheToy::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    actionArea = area;
}

void ItemPlucheToy::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    UpdateVisual();
}
