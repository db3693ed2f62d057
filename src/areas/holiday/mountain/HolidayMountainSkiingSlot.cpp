/*
 * Narrows what a slot accepts and adjusts how it places and toggles what it holds. The base's
 * checks come first, then a ski with an animal inside is refused, and animals too unless
 * acceptAnimal is set. The two derived slots change only the attach point and the sorting inside.
 */
#include "areas/holiday/mountain/HolidayMountainSkiingSlot.h"

#include "areas/holiday/mountain/ItemHolidayMountainCircleSki.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "content/characters/Animal.h"
#include "core/items/food/ItemBlot.h"

void HolidayMountainSkiingSlot::Describe(Type<HolidayMountainSkiingSlot>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("acceptAnimal", &HolidayMountainSkiingSlot::acceptAnimal);
}

bool HolidayMountainSkiingSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    if (const auto ski = item.As<ItemHolidayMountainRectangleSki>(); ski && ski->IsAnimalInside()) return false;
    return acceptAnimal || !item.Is<Animal>();
}

void HolidayMountainSkiingSlot::ToggleArea(ObjectState state, bool withChildren) {
    const auto held = PossessedObjects();
    // For a held pet the caller's choice is overruled: switching to InActive leaves the children
    // alone, and any other state includes them.
    if (IsSlotTaken() && !held.empty() && held.front().Is<ItemPet>()) withChildren = state != ObjectState::InActive;
    ActionAreaAttachSlot::ToggleArea(state, withChildren);
}

void CircleSkiSlotArea::Describe(Type<CircleSkiSlotArea>& type) {
    type.Base<HolidayMountainSkiingSlot>().Required("circleSkiAttachPoint", &CircleSkiSlotArea::circleSkiAttachPoint);
}

void CircleSkiSlotArea::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    // The slot's placing, from the point that suits the item.
    const Ref<Object> point = slotAttachPoint;
    if (item.Is<ItemBlot>()) {
        // A blot keeps the position it was given, whereas other items drop it and go to the attach
        // point.
        ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
        return;
    }
    if (item.Is<ItemHolidayMountainCircleSki>()) slotAttachPoint = circleSkiAttachPoint;
    ActionAreaAttachSlot::PositionItem(item, useTween, {});
    // The base places from slotAttachPoint, so the point is swapped only for that call and put
    // back, or the next item would land at the round ski's point.
    slotAttachPoint = point;
}

void SnowmobileSlot::Describe(Type<SnowmobileSlot>& type) {
    type.Base<HolidayMountainSkiingSlot>();
}

void SnowmobileSlot::Initialize() {
    HolidayMountainSkiingSlot::Initialize();
    sortAbsoluteInside = true;
}
