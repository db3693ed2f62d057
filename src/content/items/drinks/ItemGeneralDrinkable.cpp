/*
 * Registers a drink's effect type as optional data and Consume as an action.
 */
#include "content/items/drinks/ItemGeneralDrinkable.h"

void ItemGeneralDrinkable::Describe(Type<ItemGeneralDrinkable>& type) {
    type.Base<ItemDraggable>()
        .Optional("effectType", &ItemGeneralDrinkable::effectType)
        .Action("Consume", &ItemGeneralDrinkable::Consume);
}
