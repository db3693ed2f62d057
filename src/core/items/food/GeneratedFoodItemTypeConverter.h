#pragma once

#include "core/items/food/FoodItemTypes.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"

class ItemDraggable;
class ItemGenerator;

/// Turns whatever food a generator hands out into one chosen food.
class GeneratedFoodItemTypeConverter : public Component, public IInitializeable {
public:
    static void Describe(Type<GeneratedFoodItemTypeConverter>& type);

    void Initialize() override;
    void Convert(Ref<ItemDraggable> item);

private:
    Ref<ItemGenerator> generator;
    FoodItemTypes type = FoodItemTypes::Apple;
    int svgIndex = 0;
};
