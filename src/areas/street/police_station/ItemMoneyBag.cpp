/*
 * Runs an effect from the start of a drag to its end, on top of the money behaviour. A wrapped bag
 * starts none, but the stop is unconditional, so wrapping during a drag cannot leave it running.
 */
#include "areas/street/police_station/ItemMoneyBag.h"

#include "content/items/effects/EffectController.h"

void ItemMoneyBag::Describe(Type<ItemMoneyBag>& type) {
    type.Base<ItemGeneralMoney>().Required("effect", &ItemMoneyBag::effect);
}

void ItemMoneyBag::HandleOnDragStartSpecificActions() {
    ItemGeneralMoney::HandleOnDragStartSpecificActions();
    if (!IsWrapped()) effect->Play();
}

void ItemMoneyBag::HandleOnDragEndSpecificActions() {
    ItemGeneralMoney::HandleOnDragEndSpecificActions();
    effect->Stop();
}
