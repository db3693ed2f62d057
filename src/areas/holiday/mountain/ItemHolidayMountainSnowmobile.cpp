#include "areas/holiday/mountain/ItemHolidayMountainSnowmobile.h"

#include "content/characters/Animal.h"
#include "core/items/ItemSoundManager.h"
#include "engine/drawing/VectorSprite.h"

void ItemHolidayMountainSnowmobile::Describe(Type<ItemHolidayMountainSnowmobile>& type) {
    type.Base<ItemHolidayMountainRectangleSki>()
        .Required("frontSvgRender", &ItemHolidayMountainSnowmobile::frontSvgRender)
        .Required("backSvgRender", &ItemHolidayMountainSnowmobile::backSvgRender)
        .Required("frontSvgList", &ItemHolidayMountainSnowmobile::frontSvgList)
        .Required("backSvgList", &ItemHolidayMountainSnowmobile::backSvgList)
        .Optional("dragStartSound", &ItemHolidayMountainSnowmobile::dragStartSound)
        .Optional("dragEndSound", &ItemHolidayMountainSnowmobile::dragEndSound)
        .Optional("dragAnimalOutSound", &ItemHolidayMountainSnowmobile::dragAnimalOutSound);
}

void ItemHolidayMountainSnowmobile::UpdateVisual() {
    if (svgIndex < 0 || svgIndex >= Count(frontSvgList) || svgIndex >= Count(backSvgList)) {
        Log::Error("Can not find SVGAsset at {}", svgIndex);
        return;
    }
    frontSvgRender->SetPicture(frontSvgList[svgIndex]);
    backSvgRender->SetPicture(backSvgList[svgIndex]);
}

void ItemHolidayMountainSnowmobile::StopAllSound() {
    for (int* id : {&dragStartSoundID, &dragEndSoundID}) {
        if (*id >= 0) ItemSoundManager::Instance()->StopCustomItemSound(*id);
        *id = -1;
    }
}

void ItemHolidayMountainSnowmobile::HandleOnDragStartSpecificActions() {
    ItemHolidayMountainRectangleSki::HandleOnDragStartSpecificActions();
    if (dragEndSoundID >= 0) ItemSoundManager::Instance()->StopCustomItemSound(dragEndSoundID);
    dragEndSoundID = -1;
    if (dragStartSound)
        dragStartSoundID = ItemSoundManager::Instance()->PlayCustomItemSound(dragStartSound.Name(), Self(), true);
}

void ItemHolidayMountainSnowmobile::HandleOnDragEndSpecificActions() {
    ItemHolidayMountainRectangleSki::HandleOnDragEndSpecificActions();
    if (dragStartSoundID >= 0) ItemSoundManager::Instance()->StopCustomItemSound(dragStartSoundID);
    dragStartSoundID = -1;
    if (dragEndSound)
        dragEndSoundID = ItemSoundManager::Instance()->PlayCustomItemSound(dragEndSound.Name(), Self(), true);
}

void ItemHolidayMountainSnowmobile::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemHolidayMountainRectangleSki::OnItemDetachedFromOwnedArea(area, item);
    if (item.Is<Animal>() && dragAnimalOutSound)
        ItemSoundManager::Instance()->PlayCustomItemSound(dragAnimalOutSound.Name(), Self(), false);
}

void ItemHolidayMountainSnowmobile::OnObjectDestroyed() {
    ItemHolidayMountainRectangleSki::OnObjectDestroyed();
    StopAllSound();
}
