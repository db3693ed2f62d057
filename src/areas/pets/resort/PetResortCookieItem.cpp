/*
 * Draws the item from its own list of shapes when the picture index falls within it, and leaves
 * any other index to the base class.
 */
#include "areas/pets/resort/PetResortCookieItem.h"

#include "engine/drawing/VectorSprite.h"

void PetResortCookieItem::Describe(Type<PetResortCookieItem>& type) {
    type.Base<ItemConsumable>().Optional("shapes", &PetResortCookieItem::shapes);
}

std::string PetResortCookieItem::MissingLook() const {
    // An empty string reports that nothing is missing.
    return HasIndex(shapes, foodSVGIndex) ? std::string() : ItemConsumable::MissingLook();
}

void PetResortCookieItem::UpdateVisual() {
    if (!HasIndex(shapes, foodSVGIndex) || !visual) return ItemConsumable::UpdateVisual();
    visual->SetPicture(shapes[foodSVGIndex]);
    // The shapes differ in size, so the colliders follow the chosen one.
    UpdateColliders(shapes[foodSVGIndex].Size());
}
