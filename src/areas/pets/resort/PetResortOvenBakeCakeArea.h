#pragma once

#include "core/areas/kitchen/ActionAreaCook.h"

/// The oven's rack. A cup takes no place on it while it holds a cupcake or another cup.
class PetResortOvenBakeCakeArea : public ActionAreaCook {
public:
    static void Describe(Type<PetResortOvenBakeCakeArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
