#pragma once

#include "core/items/ItemDraggable.h"

class EffectController;

/// A spray bottle of water that puffs a mist when it is picked up.
class ShoppingMallBottleSpray : public ItemDraggable {
public:
    static void Describe(Type<ShoppingMallBottleSpray>& type);

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    Ref<EffectController> effect;
};
