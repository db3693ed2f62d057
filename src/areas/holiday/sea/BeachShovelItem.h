#pragma once

#include "core/items/ItemDraggable.h"

/// A spade for the sand; areas know it by its kind.
class BeachShovelItem : public ItemDraggable {
public:
    static void Describe(Type<BeachShovelItem>& type);
};
