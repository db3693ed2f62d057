#pragma once

#include "areas/pets/resort/PetsResortCakeTools.h"
#include "core/areas/ActionAreaAttachSlot.h"

/// The inside of a cupcake cup, or a shaped place of the cookie tray that takes only its own cookie.
class PetsResortCakeToolsAreaSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PetsResortCakeToolsAreaSlot>& type);

    void ToggleArea(ObjectState state, bool withChildren) override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    CupCakeTypeEnum cupCakeType = CupCakeTypeEnum::CupCake;
};
