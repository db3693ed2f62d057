/*
 * Limits where kitchen tools may be put and gives a default answer to an offer of batter.
 */
#include "areas/pets/resort/PetsResortCakeTools.h"

#include "core/areas/ActionArea.h"

void PetsResortCakeTools::Describe(Type<PetsResortCakeTools>& type) {
    type.Base<ItemDraggable>().Optional("cakeToolType", &PetsResortCakeTools::cakeToolType);
}

bool PetsResortCakeTools::CanAttachArea(Ref<ActionArea> area) const {
    const bool itemArea = bool(area->Self()->GetInParents<ItemDraggable>());
    // Inside a draggable item these two kinds are refused; otherwise the base check decides.
    if ((cakeToolType == CakeToolTypeEnum::CookieMole || cakeToolType == CakeToolTypeEnum::CakeBowl) && itemArea)
        return false;
    return ItemDraggable::CanAttachArea(area);
}

bool PetsResortCakeTools::FillWithFlour(int& flourCost) {
    flourCost = 0;
    return false;
}
