/*
 * Keeps the stick's latest positions so that a hit can be as strong as the sweep. Positions are
 * recorded both when the stick itself is dragged and when the animal holding it is, the latter
 * through events bound while it is in the hand. GetStrength reads the path on demand.
 */
#include "areas/holiday/mountain/ItemHolidayMountainIceHockeyStick.h"

#include "content/characters/Animal.h"

namespace {
constexpr int PathLength = 4;
}

void ItemHolidayMountainIceHockeyStick::Describe(Type<ItemHolidayMountainIceHockeyStick>& type) {
    type.Base<ItemDraggable>();
}

void ItemHolidayMountainIceHockeyStick::Initialize() {
    ItemDraggable::Initialize();
    positionList.clear();
}

Vec2 ItemHolidayMountainIceHockeyStick::GetStrength() const {
    if (Count(positionList) < 2) return Vec2(0);
    // Twice the way from the oldest kept position to the newest: from (0, 0) to (0.3, 0) gives
    // (0.6, 0). With fewer than two positions there is no movement, hence zero.
    return (positionList.back() - positionList.front()) * 2.f;
}

void ItemHolidayMountainIceHockeyStick::RecordPath() {
    const Vec3 position = Self()->Position();
    positionList.emplace_back(position.x, position.y);
    // At most four positions stay, so the strength follows the latest movement and not the whole
    // drag.
    if (Count(positionList) > PathLength) positionList.erase(positionList.begin());
}

void ItemHolidayMountainIceHockeyStick::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    RecordPath();
}

void ItemHolidayMountainIceHockeyStick::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    ClearPath();
}

void ItemHolidayMountainIceHockeyStick::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    parentAnimal = animal;
    // These bindings are undone on detaching, or the stick would go on recording the drags of an
    // animal that no longer holds it.
    animal->OnItemDragging.Bind(this, &ItemHolidayMountainIceHockeyStick::OnAnimalDragging);
    animal->OnItemDragEnd.Bind(this, &ItemHolidayMountainIceHockeyStick::OnAnimalDragEnd);
}

void ItemHolidayMountainIceHockeyStick::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    if (parentAnimal) {
        parentAnimal->OnItemDragging.Remove(this, &ItemHolidayMountainIceHockeyStick::OnAnimalDragging);
        parentAnimal->OnItemDragEnd.Remove(this, &ItemHolidayMountainIceHockeyStick::OnAnimalDragEnd);
    }
    parentAnimal = {};
}

void ItemHolidayMountainIceHockeyStick::OnAnimalDragging() {
    // Carried by a character who is being dragged, it sweeps as if the child held it.
    RecordPath();
    // Comes after recording, so a strength read during this call includes the newest position.
    TriggerHooverAreas();
}

void ItemHolidayMountainIceHockeyStick::OnAnimalDragEnd() {
    ClearPath();
}
