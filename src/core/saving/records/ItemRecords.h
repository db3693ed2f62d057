#pragma once

#include "content/characters/AnimalLooks.h"
#include "content/items/drinks/DrinkSpecialEffectType.h"
#include "core/items/food/FoodItemTypes.h"
#include "core/items/kinds/FlowerTypeEnum.h"
#include "core/saving/records/ItemSaveData.h"

// The records of the item kinds that have something of their own to save.

struct ConsumeableSaveData : ItemSaveData {
    static void Describe(Type<ConsumeableSaveData>& type);

    FoodItemTypes foodType{};
    int foodSVGIndex = 0;
};

struct DrinkableSaveData : ItemSaveData {
    static void Describe(Type<DrinkableSaveData>& type);

    bool isEmpty = false;
    Color liquidColor = Color::Clear();
    DrinkSpecialEffectType DrinkEffectType = DrinkSpecialEffectType::None;
};
