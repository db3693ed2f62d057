#pragma once

#include "core/items/ItemDraggable.h"

/// Scissors or a shaver: a character's hair area knows it by its class.
class ItemHairCutter : public ItemDraggable {
public:
    static void Describe(Type<ItemHairCutter>& type);
};
