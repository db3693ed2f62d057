#pragma once

#include "core/items/ItemDraggable.h"

/// The drumstick: a plain thing for a hand, which the drums answer.
class MallPlayGroundDrumstickItem : public ItemDraggable {
public:
    static void Describe(Type<MallPlayGroundDrumstickItem>& type);
};
