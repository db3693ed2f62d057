#pragma once

#include "core/items/ItemDraggable.h"

/// Coins, notes, gold bars and rings: one class for areas to name.
class ItemGeneralMoney : public ItemDraggable {
public:
    static void Describe(Type<ItemGeneralMoney>& type);
};

/// Pretend money that remembers where it was last put.
class ItemMoney : public ItemGeneralMoney {
public:
    static void Describe(Type<ItemMoney>& type);

    void OnAttachedToArea(Ref<ActionArea> area) override;
    Ref<ActionArea> GetActionArea() const { return actionArea; }

private:
    Ref<ActionArea> actionArea;
};
