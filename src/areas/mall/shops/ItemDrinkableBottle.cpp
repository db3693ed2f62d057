/*
 * Gives the bottle's colour to the mouth it hovers over, an animal's or else a pet's; over other
 * areas it does just what its base class does.
 */
#include "areas/mall/shops/ItemDrinkableBottle.h"

#include "areas/mall/pet_model/ActionAreaPetMouth.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"

void ItemDrinkableBottle::Describe(Type<ItemDrinkableBottle>& type) {
    type.Base<StreetHouse1DumpItem>().Optional("color", &ItemDrinkableBottle::color);
}

void ItemDrinkableBottle::OnHoveringOverArea(Ref<ActionArea> area) {
    StreetHouse1DumpItem::OnHoveringOverArea(area);
    if (const auto mouth = area.As<ActionAreaAnimalMouth>())
        mouth->Drink(color);
    else if (const auto petMouth = area.As<ActionAreaPetMouth>())
        petMouth->Drink(color);
}
