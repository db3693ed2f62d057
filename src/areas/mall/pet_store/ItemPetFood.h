#pragma once

#include "core/items/food/ItemConsumable.h"

/// Pet food that comes packed in a bag or a tin; a tap opens it, and it stays open. Its state is its food type.
class ItemPetFood : public ItemConsumable {
public:
    static void Describe(Type<ItemPetFood>& type);

    bool IsPetFoodWrapped() const { return foodType == FoodItemTypes::PetFoodWrapped; }
    void TogglePetFoodWrap(bool wrapped);

protected:
    void OnItemTap() override;
};
