/*
 * Picks the picture of a dumpling part from FoodManager: the food's own first look while its
 * combination slot holds no food, otherwise one of the looks listed for the pair. OnItemAdded
 * notes whether the food was forced in, and UpdateVisual reads that flag to choose between a
 * random index and the stored one.
 */
#include "areas/street/new_year/StreetDumplingFood.h"

#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "core/items/food/FoodManager.h"
#include "engine/drawing/VectorSprite.h"

void StreetDumplingFood::Describe(Type<StreetDumplingFood>& type) {
    type.Base<ItemConsumable>();
}

bool StreetDumplingFood::IsCombineSlotTaken() const {
    return combinationHolder && combinationHolder->FirstItem().Is<ItemConsumable>();
}

void StreetDumplingFood::UpdateVisual() {
    std::optional<BaseFoodSVGData> look;
    if (const auto added = combinationHolder ? combinationHolder->FirstItem().As<ItemConsumable>() : nullptr) {
        const auto looks = FoodManager::GetCombinedFoodSVGList(foodType, added->FoodType());
        if (!looks.empty()) {
            if (!isForcedAddItem) {
                foodSVGIndex = Random::Range(0, Count(looks));
            } else if (!HasIndex(looks, foodSVGIndex)) {
                // A stored index of 3 with only three looks falls back to the first one instead of
                // reading past the list.
                Log::Warning("{} has no dumpling picture {}", EnumName(foodType), foodSVGIndex);
                foodSVGIndex = 0;
            }
            look = looks[foodSVGIndex];
        }
    } else {
        const FoodItemData& data = FoodManager::GetFoodItemData(foodType);
        if (data.foodSVGs.empty())
            Log::Warning("Cannot find data of {}", EnumName(foodType));
        else
            look = data.foodSVGs.front();
    }
    // Without a look or a picture, the present picture, colour and colliders all stay.
    if (!look || !look->foodSVG) return;
    foodColor = look->foodColor;
    visual->SetPicture(look->foodSVG);
    UpdateColliders(look->foodSVG.Size());
}

void StreetDumplingFood::OnItemAdded(Ref<ItemConsumable> item, bool forced) {
    // Set before the base call, so that an update made during that call already sees it.
    isForcedAddItem = forced;
    ItemConsumable::OnItemAdded(item, forced);
}
