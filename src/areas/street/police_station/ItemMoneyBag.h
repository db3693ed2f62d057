#pragma once

#include "content/items/ItemMoney.h"

class EffectController;

/// A bag of money that sparkles while it is dragged.
class ItemMoneyBag : public ItemGeneralMoney {
public:
    static void Describe(Type<ItemMoneyBag>& type);

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    Ref<EffectController> effect;
};
