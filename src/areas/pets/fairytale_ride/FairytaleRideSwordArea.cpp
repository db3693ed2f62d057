/*
 * Lets the base slot place the sword, then turns it half round and raises it.
 */
#include "areas/pets/fairytale_ride/FairytaleRideSwordArea.h"

#include "core/items/ItemDraggable.h"

namespace {

constexpr float RaisedBy = 4;

} // namespace

void FairytaleRideSwordArea::Describe(Type<FairytaleRideSwordArea>& type) {
    type.Base<ActionAreaAttachSlot>();
}

void FairytaleRideSwordArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    const Ref<Object> sword = item->Self();
    sword->SetLocalEuler(Vec3(0, 0, 180));
    Vec3 at = sword->LocalPosition();
    // Added to the height the base call left, so 1 becomes 5.
    at.y += RaisedBy;
    sword->SetLocalPosition(at);
}
