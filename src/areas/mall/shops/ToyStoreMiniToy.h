#pragma once

#include "core/items/ItemDraggable.h"

/// A small toy of the toy store, with nothing of its own beyond what every item does.
class ToyStoreMiniToy : public ItemDraggable {
public:
    static void Describe(Type<ToyStoreMiniToy>& type);
};
