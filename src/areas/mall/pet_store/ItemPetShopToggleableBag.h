#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The inside of a bag, which rustles when something is packed into it.
class ItemPetShopToggleableBag : public ActionAreaAttach {
public:
    static void Describe(Type<ItemPetShopToggleableBag>& type);

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
};
