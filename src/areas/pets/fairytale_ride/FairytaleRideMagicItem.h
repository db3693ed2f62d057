#pragma once

#include "core/items/ItemDraggable.h"

/// A magic ingredient of the witch's corner: it dyes the cauldron's brew with its own colour.
class FairytaleRideMagicItem : public ItemDraggable {
public:
    static void Describe(Type<FairytaleRideMagicItem>& type);

    Color ItemColor() const { return itemColor; }

private:
    Color itemColor = Color::White();
};
