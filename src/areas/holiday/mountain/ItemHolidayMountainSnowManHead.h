#pragma once

#include "core/items/ItemDraggable.h"

/// The snowman's head, which its body knows by its class.
class ItemHolidayMountainSnowManHead : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayMountainSnowManHead>& type);
};
