/*
 * Adds a two-layer picture and engine sounds to the ski. The drag, detach and destroy callbacks
 * run the ski's version first and then deal with sound, so riding and seat rules stay in the base
 * class. The start and end sounds have a player each, and one is stopped before the other begins.
 */
#include "areas/holiday/mountain/ItemHolidayMountainSnowmobile.h"

#include "content/characters/Animal.h"
#include "core/items/ItemSoundManager.h"
#include "engine/drawing/VectorSprite.h"

void ItemHolidayMountainSnowmobile::Describe(Type<ItemHolidayMountainSnowmobile>& type) {
    // The saved svgIndex comes with the base type, so it has no entry here.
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
    // Both layers need a picture at the index. With three fronts and two backs, index 2 is logged
    // and neither layer changes, so the halves cannot show different variants.
    if (svgIndex < 0 || svgIndex >= Count(frontSvgList) || svgIndex >= Count(backSvgList)) {
        Log::Error("Can not find SVGAsset at {}", svgIndex);
        return;
    }
    frontSvgRender->SetPicture(frontSvgList[svgIndex]);
    backSvgRender->SetPicture(backSvgList[svgIndex]);
}

void ItemHolidayMountainSnowmobile::StopAllSound() {
    dragStartPlay.StopAsItem();
    dragEndPlay.StopAsItem();
}

void ItemHolidayMountainSnowmobile::HandleOnDragStartSpecificActions() {
    ItemHolidayMountainRectangleSki::HandleOnDragStartSpecificActions();
    // A quick new drag may come while the end sound is still playing, and the two would overlap
    // without this stop.
    dragEndPlay.StopAsItem();
    dragStartPlay.PlayAsItem(dragStartSound, Self());
}

void ItemHolidayMountainSnowmobile::HandleOnDragEndSpecificActions() {
    ItemHolidayMountainRectangleSki::HandleOnDragEndSpecificActions();
    dragStartPlay.StopAsItem();
    dragEndPlay.PlayAsItem(dragEndSound, Self());
}

void ItemHolidayMountainSnowmobile::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemHolidayMountainRectangleSki::OnItemDetachedFromOwnedArea(area, item);
    // Other items leave the seat silently, and so does an animal when no sound is set.
    if (item.Is<Animal>() && dragAnimalOutSound)
        ItemSoundManager::Instance()->PlayCustomItemSound(dragAnimalOutSound.Name(), Self(), false);
}

void ItemHolidayMountainSnowmobile::OnObjectDestroyed() {
    ItemHolidayMountainRectangleSki::OnObjectDestroyed();
    // Stops both players, so that neither goes on sounding for a snowmobile that is gone.
    StopAllSound();
}
