/*
 * Draws the puck from a list of pictures by a saved index and passes stick hits on to the rink.
 * The rink is remembered when the puck triggers its area and forgotten on detaching, so a hit
 * anywhere else does nothing. The rink, not the puck, decides how far the push goes.
 */
#include "areas/holiday/mountain/ItemHolidayMountainIceHockey.h"

#include "areas/holiday/mountain/HolidayMountainSkateArea.h"
#include "engine/drawing/VectorSprite.h"

void ItemHolidayMountainIceHockey::Describe(Type<ItemHolidayMountainIceHockey>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Holiday.IceHockeySaveData")
        .Saved("SVGIndex", &ItemHolidayMountainIceHockey::svgIndex)
        .Optional("svgIndex", &ItemHolidayMountainIceHockey::svgIndex)
        .Required("svgRender", &ItemHolidayMountainIceHockey::svgRender)
        .Required("svgList", &ItemHolidayMountainIceHockey::svgList);
}

void ItemHolidayMountainIceHockey::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void ItemHolidayMountainIceHockey::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The index is one of the saved fields, so the picture is chosen again after the base has
    // taken the data.
    UpdateVisual();
}

void ItemHolidayMountainIceHockey::UpdateVisual() {
    if (svgIndex < 0 || svgIndex >= Count(svgList)) {
        Log::Error("Can not find SVGAsset at {}", svgIndex);
        // An index outside the list is logged, and the picture shown before stays.
        return;
    }
    currentGraphic = svgList[svgIndex];
    svgRender->SetPicture(currentGraphic);
}

void ItemHolidayMountainIceHockey::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    // Other areas leave skateArea as it was; detaching is what clears it.
    if (const auto rink = area.As<HolidayMountainSkateArea>()) skateArea = rink;
}

void ItemHolidayMountainIceHockey::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    skateArea = {};
}

void ItemHolidayMountainIceHockey::OnStickInCheckArea(Vec2 strength) {
    if (skateArea) skateArea->OnItemBePushed(this, strength);
}

bool ItemHolidayMountainIceHockey::IsPointInOwnArea(Vec3 position) const {
    if (!currentGraphic) return false;
    const Vec3 own = Self()->Position();
    const Rect box = currentGraphic.Bounds();
    const Vec2 offset{own.x, own.y};
    // The picture's bounds are moved to the puck's position: a box from -1 to 1 on both axes, with
    // the puck at (5, 2), covers x from 4 to 6 and y from 1 to 3.
    return Rect{box.min + offset, box.max + offset}.Contains({position.x, position.y});
}
