#pragma once

#include "core/items/ItemDraggable.h"

/// The pet doctor's toy syringe: a class of its own, so that areas can name it.
class ItemPetSyringe : public ItemDraggable {
public:
    static void Describe(Type<ItemPetSyringe>& type);
};
