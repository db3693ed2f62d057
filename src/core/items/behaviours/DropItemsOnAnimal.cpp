/*
 * Makes an animal lose what it holds or wears in chosen areas when it is attached to one of the
 * drop areas. The areas' attach event leads to DropItems, which schedules a fall for each item and
 * then switches the chosen areas off; the detach event switches them on again. While they are off,
 * an item that gets into position in one is sent through the same delayed fall.
 * ToggleAreasOnAnimal applies either state to the animals already in the drop areas.
 */
#include "core/items/behaviours/DropItemsOnAnimal.h"

#include "content/characters/Animal.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "core/items/ItemTweener.h"

using enum DropItemsOnAnimal::AnimalAreaTypeEnum;

namespace {

constexpr float DropDelaySeconds = 0.1f;

} // namespace

void DropItemsOnAnimal::Describe(Type<DropItemsOnAnimal>& type) {
    type.Base<Component>()
        .Optional("dropItemAreaArray", &DropItemsOnAnimal::dropItemAreaArray)
        .Derived("dropItemArea", &DropItemsOnAnimal::dropItemArea)
        .Derived("desiredDropPostion", &DropItemsOnAnimal::desiredDropPostion)
        .Optional("DropItemArea", &DropItemsOnAnimal::animalAreas)
        .Optional("ignoreList", &DropItemsOnAnimal::ignoreList)
        .Action("ToggleAreasOnAnimal", &DropItemsOnAnimal::ToggleAreasOnAnimal)
        .Action("CleanAreaEvents", &DropItemsOnAnimal::CleanAreaEvents);
}

void DropItemsOnAnimal::Initialize() {
    for (const auto& area : DropAreas()) {
        area->OnItemAttached.Bind(this, &DropItemsOnAnimal::OnItemAttached);
        area->OnItemDetached.Bind(this, &DropItemsOnAnimal::OnItemDetached);
    }
}

void DropItemsOnAnimal::CleanAreaEvents() {
    for (const auto& area : DropAreas()) {
        area->OnItemAttached.RemoveAll(this);
        area->OnItemDetached.RemoveAll(this);
    }
}

void DropItemsOnAnimal::OnDestroyed() {
    // Without this, the animal last taken in would keep its areas switched off after this
    // component is gone.
    if (cacheAnimal) ToggleAreasOf(cacheAnimal, true);
}

std::vector<Ref<ActionAreaAttach>> DropItemsOnAnimal::DropAreas() const {
    auto areas = dropItemAreaArray;
    // The single area may also be in the array; listing it twice would handle its animals twice.
    if (dropItemArea) AddUnique(areas, dropItemArea);
    return areas;
}

std::vector<Ref<ActionAreaAttach>> DropItemsOnAnimal::ChosenAreasOf(Ref<Animal> animal) const {
    std::vector<Ref<ActionAreaAttach>> areas;
    const auto choose = [&](AnimalAreaTypeEnum type, Ref<ActionAreaAttach> area) {
        // An area counts only if it is both selected and present on this animal.
        if (Includes(type) && area) areas.push_back(area);
    };
    choose(LeftHandArea, animal->LeftHandArea());
    choose(RightHandArea, animal->RightHandArea());
    choose(HatArea, animal->HatArea());
    choose(GlassesArea, animal->GlassesArea());
    return areas;
}

AreaTypes DropItemsOnAnimal::IgnoreList() const {
    AreaTypes ignored = ignoreList;
    // The mouth is ruled out whatever is selected, so a falling item is not fed to an animal.
    ignored.push_back(&TypeOf<ActionAreaAnimalMouth>());
    // Either hand rules out the hand slot type as a whole, so an item dropped from the left hand
    // cannot land in the right one.
    if (Includes(LeftHandArea) || Includes(RightHandArea)) ignored.push_back(&TypeOf<ActionAreaAnimalHandSlot>());
    if (Includes(HatArea)) ignored.insert(ignored.end(), {&TypeOf<ActionAreaWear>(), &TypeOf<ActionAreaHat>()});
    if (Includes(GlassesArea)) ignored.push_back(&TypeOf<ActionAreaGlasses>());
    return ignored;
}

void DropItemsOnAnimal::OnItemAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    cacheAnimal = item.As<Animal>();
    if (cacheAnimal) DropItems(cacheAnimal);
}

void DropItemsOnAnimal::OnItemDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    const auto animal = item.As<Animal>();
    if (!animal) return;
    ToggleAreasOf(animal, true);
    // Its areas are on again, so OnDestroyed has nothing left to restore.
    cacheAnimal = nullptr;
}

void DropItemsOnAnimal::ToggleAreasOnAnimal(bool on) {
    for (const auto& area : DropAreas()) {
        // Removed before it is added, so that switching off twice does not leave two handlers.
        area->OnItemDetached.RemoveAll(this);
        if (!on) area->OnItemDetached.Add(this, &DropItemsOnAnimal::OnItemDetached);
        for (const auto& item : area->PossessedItems())
            if (const auto animal = item.As<Animal>()) on ? ToggleAreasOf(animal, true) : DropItems(animal);
    }
}

void DropItemsOnAnimal::DropItems(Ref<Animal> animal) {
    for (const auto& area : ChosenAreasOf(animal))
        for (const auto& item : area->PossessedItems()) DropItem(area, item);
    ToggleAreasOf(animal, false);
}

void DropItemsOnAnimal::DropItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    CallAfter(DropDelaySeconds, {this, [=, this] { LetFall(area, item); }});
}

void DropItemsOnAnimal::LetFall(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // In the meantime the child may have taken it, or the scene put it away.
    if (!area || !item || !area->Holds(item)) return;
    // The item has to leave its area before it looks for a new place.
    area->InterruptAction(item);
    item->ToggleObjectChecked(ObjectState::Active, true);
    // Only the height comes from the drop position: an item at x 3 with a drop height of 1 aims
    // for (3, 1).
    const float y = (desiredDropPostion ? desiredDropPostion : Self())->Position().y;
    item->TryToAttach(IgnoreList(), Vec2(item->Self()->Position().x, y));
    // Brings the item back to scale 1, whatever scale it had in the area.
    ItemTweener::ScaleDownItemDraggable(item);
}

void DropItemsOnAnimal::ToggleAreasOf(Ref<Animal> animal, bool on) {
    const ObjectState state = on ? ObjectState::Active : ObjectState::InActive;
    for (const auto& area : ChosenAreasOf(animal)) {
        area->ToggleArea(state, true);
        // Cleared in both directions: switching on ends the dropping, and switching off again does
        // not add a second handler.
        area->OnItemInPosition.RemoveAll(this);
        if (!on) area->OnItemInPosition.Add(this, &DropItemsOnAnimal::DropItem);
    }
    // Clothes are only switched, never dropped, since ChosenAreasOf leaves their area out.
    if (Includes(AreaWear) && animal->ClothesArea()) animal->ClothesArea()->ToggleArea(state, true);
}
