#pragma once

#include "core/items/ItemDraggable.h"

/// A sand castle; areas know it by its kind.
class BeachSandCastlesItem : public ItemDraggable {
public:
    static void Describe(Type<BeachSandCastlesItem>& type);
};
