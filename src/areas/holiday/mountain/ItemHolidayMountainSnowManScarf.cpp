/*
 * Keeps a scarf's worn flag and its picture in step by changing both in SwitchState. The body
 * switches it on when the scarf is attached, a drag start switches it off, and loading applies the
 * saved flag.
 */
#include "areas/holiday/mountain/ItemHolidayMountainSnowManScarf.h"

#include "engine/drawing/VectorSprite.h"

void ItemHolidayMountainSnowManScarf::Describe(Type<ItemHolidayMountainSnowManScarf>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.SnowManScarfSaveData")
        .Saved("isWeared", &ItemHolidayMountainSnowManScarf::m_IsWeared)
        .Required("render", &ItemHolidayMountainSnowManScarf::render)
        .Required("svgNormal", &ItemHolidayMountainSnowManScarf::svgNormal)
        .Required("svgWeared", &ItemHolidayMountainSnowManScarf::svgWeared);
}

void ItemHolidayMountainSnowManScarf::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The base call restores just the flag, so it is passed back through SwitchState to bring the
    // picture into line.
    SwitchState(m_IsWeared);
}

void ItemHolidayMountainSnowManScarf::SwitchState(bool isWeared) {
    m_IsWeared = isWeared;
    render->SetPicture(isWeared ? svgWeared : svgNormal);
}

void ItemHolidayMountainSnowManScarf::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    SwitchState(false);
}
