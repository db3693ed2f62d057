#pragma once

#include "core/items/ItemDraggable.h"

/// A pet carrier with a small door: a pet put in goes through the door, which shuts behind it.
class ItemPetCarrier : public ItemDraggable {
public:
    static void Describe(Type<ItemPetCarrier>& type);

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<Object> door;
};
