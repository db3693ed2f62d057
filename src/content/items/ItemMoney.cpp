/*
 * Describes the two money classes and keeps the area of the latest attachment, each new one
 * replacing the last.
 */
#include "content/items/ItemMoney.h"

#include "core/areas/ActionArea.h"

void ItemGeneralMoney::Describe(Type<ItemGeneralMoney>& type) {
    type.Base<ItemDraggable>();
}

void ItemMoney::Describe(Type<ItemMoney>& type) {
    type.Base<ItemGeneralMoney>();
}

void ItemMoney::OnAttachedToArea(Ref<ActionArea> area) {
    ItemGeneralMoney::OnAttachedToArea(area);
    actionArea = area;
}
