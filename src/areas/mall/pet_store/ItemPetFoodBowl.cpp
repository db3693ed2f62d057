/*
 * Swaps real food for the bowl's own heap. Food that arrives turns the heap on and hides the food
 * area with what lies in it; food that leaves does the reverse and takes on the heap's picture.
 * The area's contents are the only record of whether the bowl is full, so the other methods ask
 * HasFood.
 */
#include "areas/mall/pet_store/ItemPetFoodBowl.h"

#include "core/areas/ActionAreaAttach.h"
#include "engine/drawing/VectorSprite.h"

void ItemPetFoodBowl::Describe(Type<ItemPetFoodBowl>& type) {
    type.Base<ItemDraggable>()
        .Required("foodSVG", &ItemPetFoodBowl::foodSVG)
        .Required("foodArea", &ItemPetFoodBowl::foodArea);
}

void ItemPetFoodBowl::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (!customSounds.empty()) PlayOwnSound(customSounds.front());
    ToggleFoodSVG(true);
    foodArea->ToggleArea(ObjectState::InActiveAndHiding, true);
}

void ItemPetFoodBowl::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    ToggleFoodSVG(false);
    foodArea->ToggleArea(ObjectState::Active, true);
    ForceChangeItemGraphic(item);
}

void ItemPetFoodBowl::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Comes after the base call, so that the heap follows the food and not whatever was done to
    // the children.
    ToggleFoodSVG(HasFood() && state != ObjectState::InActiveAndHiding);
    CheckFoodArea();
}

void ItemPetFoodBowl::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    CheckFoodArea();
}

void ItemPetFoodBowl::ToggleFoodSVG(bool on) {
    foodSVG->Self()->SetActive(on);
}

void ItemPetFoodBowl::ToggleFoodArea(bool enabled) {
    foodArea->ToggleArea(enabled ? ObjectState::Active : ObjectState::InActiveAndHiding, true);
}

bool ItemPetFoodBowl::HasFood() const {
    return !foodArea->IsEmpty();
}

void ItemPetFoodBowl::CheckFoodArea() {
    // The area is open only in a bowl that is shown and empty, so a full bowl takes no second
    // food.
    ToggleFoodArea(CurrentState() != ObjectState::InActiveAndHiding && !HasFood());
}

void ItemPetFoodBowl::ForceChangeItemGraphic(Ref<ItemDraggable> item) {
    if (!item) return;
    // Inactive sprites are searched too, because the food was hidden while it lay in the bowl.
    if (const auto sprite = item->Self()->GetInChildren<VectorSprite>(Inactive::Include))
        sprite->SetPicture(foodSVG->GetPicture());
}
