/*
 * Looks for creatures under catchPoint and sends them into catchArea. The check runs from the
 * hover pass and, while a character holds the net, from the physics step. CheckWildAnimalArea
 * filters the areas the ray meets, and TryToCatchWildAnimal decides on each one that is left.
 * Wrapping turns catching off.
 */
#include "areas/holiday/forest/ItemHolidayButterflyNet.h"

#include "areas/holiday/forest/ItemWildAnimal.h"
#include "areas/holiday/forest/WildAnimalCatchCheckingArea.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/sorting/SortedRaycaster.h"

void ItemHolidayButterflyNet::Describe(Type<ItemHolidayButterflyNet>& type) {
    type.Base<ItemDraggable>()
        .Required("catchPoint", &ItemHolidayButterflyNet::catchPoint)
        .Required("catchArea", &ItemHolidayButterflyNet::catchArea);
}

Vec3 ItemHolidayButterflyNet::GetRotationByType(ItemRotationType type) const {
    // A hand holds it up at the angle of its own side, the hoop beside the holder's head rather than before the face.
    const auto hand = Holder().As<ActionAreaAnimalHandSlot>();
    // Only the normal rotation is replaced by the hand's side; any other type asked for is kept.
    if (hand && type == ItemRotationType::Normal)
        type = hand->HandSide() == AnimalHandSide::Left ? ItemRotationType::LeftHand : ItemRotationType::RightHand;
    Vec3 rotation = ItemDraggable::GetRotationByType(type);
    if (type == ItemRotationType::LeftHand && !IsWrapped()) rotation.y = 180;
    return rotation;
}

// Puts the same half turn for a left hand on the object itself that GetRotationByType reports, so
// the two must be changed together.
void ItemHolidayButterflyNet::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    const auto hand = area.As<ActionAreaAnimalHandSlot>();
    if (hand && hand->HandSide() == AnimalHandSide::Left && !IsWrapped()) {
        Vec3 euler = Self()->LocalEuler();
        euler.y = 180;
        Self()->SetLocalEuler(euler);
    }
}

void ItemHolidayButterflyNet::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    isInHand = true;
}

void ItemHolidayButterflyNet::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    isInHand = false;
}

int ItemHolidayButterflyNet::Caught() const {
    return Count(catchArea->PossessedObjects());
}

void ItemHolidayButterflyNet::TriggerHooverAreas() {
    ItemDraggable::TriggerHooverAreas();
    CheckWildAnimalArea();
}

void ItemHolidayButterflyNet::OnPhysicsStep() {
    ItemDraggable::OnPhysicsStep();
    // Held by a character who is moved about, it catches too.
    if (isInHand && Caught() < BagSize) CheckWildAnimalArea();
}

void ItemHolidayButterflyNet::CheckWildAnimalArea() {
    if (IsWrapped()) return;
    for (const auto& [area, hit] :
         SortedRaycaster::RaycastForwardUnsorted<ActionArea>(catchPoint->Position(), raycastMask)) {
        // Passes over the net's own slot, areas below it in the hierarchy such as those it
        // carries, and areas that refuse it.
        if (!area || IsOwnSlot(area) || IsParentOf(area->Self()) || !area->CanItemTriggerHooverArea(this)) continue;
        TryToCatchWildAnimal(area);
    }
}

// The catch point must lie strictly to the right: at x 2.0 it takes a creature at 1.5, but not one
// at 2.0 or 2.5.
void ItemHolidayButterflyNet::TryToCatchWildAnimal(Ref<ActionArea> area) {
    // Counted again for each hit, as an earlier one in the same pass may have filled the last of
    // the three places.
    if (Caught() >= BagSize) return;
    const auto check = area.As<WildAnimalCatchCheckingArea>();
    if (!check) return;
    const auto creature = check->GetWildAnimal();
    // A creature being dragged stays with the player.
    if (!creature || creature->IsBeDragging()) return;
    // Swept from the left: the rim has passed the creature.
    if (catchPoint->Position().x > creature->Self()->Position().x) creature->BeCatched(catchArea);
}
