#pragma once

#include "areas/holiday/mountain/ItemHolidayMountainRectangleSki.h"
#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"

/// A snowmobile: its driver sits between the back and the front, and its engine starts when it is picked up.
class ItemHolidayMountainSnowmobile : public ItemHolidayMountainRectangleSki {
public:
    static void Describe(Type<ItemHolidayMountainSnowmobile>& type);

    void UpdateVisual() override;
    void StopAllSound();

protected:
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnObjectDestroyed() override;

private:
    Ref<VectorSprite> frontSvgRender;
    Ref<VectorSprite> backSvgRender;
    std::vector<Picture> frontSvgList;
    std::vector<Picture> backSvgList;
    SoundInfo dragStartSound;
    SoundInfo dragEndSound;
    SoundInfo dragAnimalOutSound;
    PropSound dragStartPlay;
    PropSound dragEndPlay;
};
