/*
 * Takes in unwrapped things and moves an instrument of the matching type to a fixed position and
 * angle, unless another one already lies there. A thing that gets wrapped while it lies here is
 * sent off to find another place.
 */
#include "areas/mall/shops/MallFloor4VionlinBoxArea.h"

#include "content/items/instruments/ItemInstrument.h"
#include "core/items/ItemDraggable.h"

void MallFloor4VionlinBoxArea::Describe(Type<MallFloor4VionlinBoxArea>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("violinPosition", &MallFloor4VionlinBoxArea::violinPosition)
        .Optional("violinRotation", &MallFloor4VionlinBoxArea::violinRotation)
        .Optional("fits", &MallFloor4VionlinBoxArea::fits);
}

bool MallFloor4VionlinBoxArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !item->IsWrapped() && ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool MallFloor4VionlinBoxArea::Fits(Ref<ItemDraggable> item) const {
    // The cast gives null for a thing that is no instrument, which therefore never fits.
    const auto instrument = item.As<ItemInstrument>();
    return instrument && instrument->GetInstrumentType() == fits;
}

void MallFloor4VionlinBoxArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (!Fits(item)) return;
    // One lies in the hollow; a second one stays where it is put, on top, so that neither hides the other.
    for (const Ref<ItemDraggable>& other : PossessedItems())
        if (other != item && Fits(other) && glm::distance(Vec2(other->Self()->LocalPosition()), violinPosition) < 0.01f)
            return;
    // Reached only when no other fitting instrument lies within 0.01 of violinPosition; one that
    // lies 0.5 away does not count as filling the hollow.
    item->Self()->SetLocalPosition(Vec3(violinPosition, 0));
    item->Self()->SetLocalEuler({0, 0, violinRotation});
}

void MallFloor4VionlinBoxArea::OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) {
    if (!wrapped) return ActionAreaAttach::OnItemWrapped(item, wrapped, fromSaveData);
    // The item is released before it looks for a new place. Being wrapped, it is refused by
    // CanItemTriggerArea here.
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
}
