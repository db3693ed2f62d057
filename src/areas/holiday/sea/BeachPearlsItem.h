#pragma once

#include "core/items/ItemDraggable.h"

/// A string of pearls from the clam; areas know it by its kind.
class BeachPearlsItem : public ItemDraggable {
public:
    static void Describe(Type<BeachPearlsItem>& type);
};
