/*
 * Listens to a generator and overwrites the kind and picture index of each item that it hands out,
 * provided the item is an ItemConsumable; other items pass through unchanged.
 */
#include "core/items/food/GeneratedFoodItemTypeConverter.h"

#include "content/items/generators/ItemGenerator.h"
#include "core/items/food/ItemConsumable.h"

void GeneratedFoodItemTypeConverter::Describe(Type<GeneratedFoodItemTypeConverter>& description) {
    description.Base<Component>()
        .Derived("generator", &GeneratedFoodItemTypeConverter::generator)
        .Required("type", &GeneratedFoodItemTypeConverter::type)
        .Optional("svgIndex", &GeneratedFoodItemTypeConverter::svgIndex);
}

void GeneratedFoodItemTypeConverter::Initialize() {
    if (generator) generator->OnItemGenerated.Bind(this, &GeneratedFoodItemTypeConverter::Convert);
}

void GeneratedFoodItemTypeConverter::Convert(Ref<ItemDraggable> item) {
    const auto food = item.As<ItemConsumable>();
    if (!food) return;
    food->SetFoodType(type);
    food->SetFoodSVGIndex(svgIndex);
    // The two setters only store values; without this call the old picture and colliders would
    // stay.
    food->UpdateVisual();
}
