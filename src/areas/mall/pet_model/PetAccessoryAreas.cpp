/*
 * Decides what each place on a pet accepts and where the worn thing goes. The base class refuses
 * wrapped items, parents an accepted one to the area and puts it at TargetPoint. Each place names
 * its own kind through IsAccessory, and the glasses also shift the target.
 */
#include "areas/mall/pet_model/PetAccessoryAreas.h"

#include "areas/mall/pet_model/ItemPetNecklace.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/items/wearables/ItemGlasses.h"
#include "content/items/wearables/ItemHat.h"

void ActionAreaPetAccessory::Describe(Type<ActionAreaPetAccessory>& type) {
    type.Base<ActionAreaSwap>();
}

bool ActionAreaPetAccessory::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return IsAccessory(item) && !item->IsWrapped() && ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

Vec2 ActionAreaPetAccessory::TargetPoint(Ref<ItemDraggable>) const {
    return SlotAttachPoint()->Position();
}

void ActionAreaPetAccessory::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    // Parenting makes the item follow the pet. The target handed on below is in world space, not
    // in the area's own.
    ParentItem(item, Self());
    PlaceItemAt(item, useTween, TargetPoint(item));
}

void ActionAreaPetAccessory::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnItemPositioned(item);
    // Only an item that the area holds at this point is locked, since it is OnActionInterrupted
    // that takes the lock off again.
    if (LocksWrap() && Holds(item)) item->EffectManager()->SetCanWrap(false);
}

void ActionAreaPetAccessory::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnActionInterrupted(item);
    if (LocksWrap()) item->EffectManager()->SetCanWrap(true);
}

void ActionAreaPetHat::Describe(Type<ActionAreaPetHat>& type) {
    type.Base<ActionAreaPetAccessory>();
}

bool ActionAreaPetHat::IsAccessory(Ref<ItemDraggable> item) const {
    return item.Is<ItemHat>();
}

void ActionAreaPetGlasses::Describe(Type<ActionAreaPetGlasses>& type) {
    type.Base<ActionAreaPetAccessory>();
}

bool ActionAreaPetGlasses::IsAccessory(Ref<ItemDraggable> item) const {
    return item.Is<ItemGlasses>();
}

Vec2 ActionAreaPetGlasses::TargetPoint(Ref<ItemDraggable> item) const {
    const Ref<Object> point = SlotAttachPoint();
    // The cast relies on IsAccessory having let only glasses in.
    const Vec2 middle = point->LocalToWorld(Vec2(0, item.Cast<ItemGlasses>()->GetGlassCenterPoint()));
    // Mirrors the middle about the point, so the origin goes as far below as the middle lies
    // above. With the point at height 5 and the middle 0.3 above the origin, unscaled, the origin
    // goes to 4.7 and the middle lands on 5.
    return Vec2(point->Position()) * 2.f - middle;
}

void ActionAreaPetNecklace::Describe(Type<ActionAreaPetNecklace>& type) {
    type.Base<ActionAreaPetAccessory>();
}

bool ActionAreaPetNecklace::IsAccessory(Ref<ItemDraggable> item) const {
    return item.Is<ItemPetNecklace>();
}
