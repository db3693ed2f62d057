/*
 * Turns a touch on its object into a generated item and, with autoStartDrag, into a drag of that
 * item. The base's Initialize calls DoInitialize, which needs a QZRaycastReceiver on or under the
 * object, active or not.
 */
#include "content/items/generators/ItemTapGenerator.h"

#include "common/drag/QZDrag2D.h"
#include "common/input/QZRaycastReceiver.h"
#include "core/items/ItemDraggable.h"

void ItemTapGenerator::Describe(Type<ItemTapGenerator>& type) {
    type.Base<ItemGenerator>().Optional("autoStartDrag", &ItemTapGenerator::autoStartDrag);
}

void ItemTapGenerator::DoInitialize() {
    GetInChildren<QZRaycastReceiver>(Inactive::Include)->OnTouch.Bind(this, &ItemTapGenerator::HandleOnTouch);
}

void ItemTapGenerator::HandleOnTouch(const QZRaycastHit& hit) {
    const Ref<ItemDraggable> item = DoGenerate();
    // Handing on the same hit lets the touch that brought the item out go on to drag it. With
    // generation off or no stock, the touch does nothing.
    if (item && autoStartDrag) item->Drag()->ForceStartDragging(hit);
}
