/*
 * Keeps no depth of its own: sorting layer and order are written to and read from one character,
 * resolved on load, so the two cannot disagree.
 */
#include "content/characters/AnimalDragInputCollider.h"

#include "content/characters/Animal.h"

void AnimalDragInputCollider::Describe(Type<AnimalDragInputCollider>& type) {
    type.Base<Component>().Optional("parentAnimal", &AnimalDragInputCollider::parentAnimal);
}

void AnimalDragInputCollider::OnLoaded() {
    // An already assigned character is kept; the parents are searched only without one.
    if (!parentAnimal) parentAnimal = GetInParents<Animal>();
}

void AnimalDragInputCollider::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    if (parentAnimal) parentAnimal->SetSortingLayerValueAndOrder(sortingLayerValue, sortingOrder);
}

int AnimalDragInputCollider::GetSortingLayerValue() const {
    // Without a character this reads 0, and setting does nothing.
    return parentAnimal ? parentAnimal->GetSortingLayerValue() : 0;
}

int AnimalDragInputCollider::GetOrderInLayer() const {
    return parentAnimal ? parentAnimal->GetOrderInLayer() : 0;
}
