#pragma once

#include "core/items/ItemDraggable.h"

class ActionAreaAttach;
class ActionAreaAttachSlot;

/// A wooden chest: with its lid on, what is inside is hidden, and it comes back when the lid is lifted off.
class HolidayDesertWoodChest : public ItemDraggable {
public:
    static void Describe(Type<HolidayDesertWoodChest>& type);

    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    bool IsShut() const;

private:
    Ref<ActionAreaAttachSlot> coverSlot;
    Ref<ActionAreaAttach> itemArea;
};
