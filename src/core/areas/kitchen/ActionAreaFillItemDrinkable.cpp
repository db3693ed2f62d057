/*
 * Acts while a drinkable hovers and never takes a drop. Depending on fillItself, liquid goes
 * either into the hovering item or out of it into the area's own cup.
 */
#include "core/areas/kitchen/ActionAreaFillItemDrinkable.h"

#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/drinks/ItemGeneralDrinkable.h"

void ActionAreaFillItemDrinkable::Describe(Type<ActionAreaFillItemDrinkable>& type) {
    type.Base<ActionArea>()
        .Optional("fillItself", &ActionAreaFillItemDrinkable::fillItself)
        .Optional("ownDrinkable", &ActionAreaFillItemDrinkable::ownDrinkable)
        .Optional("ownOtherDrinkable", &ActionAreaFillItemDrinkable::ownOtherDrinkable)
        .Optional("liquidColor", &ActionAreaFillItemDrinkable::liquidColor);
}

void ActionAreaFillItemDrinkable::OnItemHovering(Ref<ItemDraggable> item) {
    ActionArea::OnItemHovering(item);
    const auto drinkable = item->Get<ItemDrinkable>();
    if (!drinkable) return;
    if (!fillItself && drinkable->IsCanFiilOther()) drinkable->Fill(liquidColor, true);
    // The two modes want opposite answers from IsCanFiilOther. An empty jug is passed over, so it
    // neither colours the cup nor rotates.
    if (fillItself && !drinkable->IsCanFiilOther() && !drinkable->IsEmpty()) PourFrom(drinkable);
}

void ActionAreaFillItemDrinkable::PourFrom(Ref<ItemDrinkable> jug) {
    // When set, ownDrinkable wins; if it is not an ItemGeneralDrinkable, nothing is poured and
    // ownOtherDrinkable is not tried.
    const auto cup =
        ownDrinkable ? ownDrinkable.As<ItemGeneralDrinkable>() : ownOtherDrinkable.As<ItemGeneralDrinkable>();
    if (!cup) return;
    cup->Fill(jug->LiquidColor(), true);
    jug->Rotate();
}
