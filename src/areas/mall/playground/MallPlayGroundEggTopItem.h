#pragma once

#include "core/items/ItemDraggable.h"

NAMED_ENUM(PetEggTypeEnum, Egg01, Egg02, Egg03);

/// The lid of a toy egg: only its own egg takes it.
class MallPlayGroundEggTopItem : public ItemDraggable {
public:
    static void Describe(Type<MallPlayGroundEggTopItem>& type);

    PetEggTypeEnum PetEggType() const { return petEggType; }

private:
    PetEggTypeEnum petEggType{};
};
