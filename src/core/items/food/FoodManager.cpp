/*
 * Builds the lists of foods and recipes from the authored entries when the catalogue loads, and
 * answers lookups from them. The static queries reach the lists through Instance, which takes the
 * manager from its template when none exists yet. A dish is found by its two ingredients, and its
 * pictures come from the dish's own entry in the food list.
 */
#include "core/items/food/FoodManager.h"

#include "engine/Prelude.h"

void FoodManager::Entry::Describe(Type<Entry>& type) {
    type.Required("color", &Entry::color).Optional("variants", &Entry::variants).Optional("recipe", &Entry::recipe);
}

void FoodManager::Describe(Type<FoodManager>& type) {
    type.Base<Component>().Required("foods", &FoodManager::foods);
}

Ref<FoodManager> FoodManager::Instance() {
    Ref<FoodManager>& instance = ExistingSingleton<FoodManager>();
    if (!instance) instance = Template::Get("Managers/FoodManager").Peek<FoodManager>();
    return instance;
}

void FoodManager::OnLoaded() {
    for (const auto& [type, entry] : foods) {
        const std::string name = "food#" + EnumName(type);
        std::vector<BaseFoodSVGData> looks{{0, Picture::Get(name), entry.color}};
        // Count(looks) is read before the push, so an id equals its position: 0 for the base
        // picture, 1 for the first variant. Saved foods hold this index, so a change in the order
        // of the variants changes their look.
        for (const auto& [variant, color] : entry.variants)
            looks.push_back({Count(looks), Picture::Get(fmt::format("{}-{}", name, variant)), color});
        foodItemData.push_back({type, std::move(looks), !entry.recipe.empty()});

        if (entry.recipe.empty()) continue;
        if (entry.recipe.size() != 2) Fail("the recipe of {} is not two foods", EnumName(type));
        foodCombinationData.push_back({entry.recipe[0], entry.recipe[1], type});
    }
}

const std::vector<FoodItemData>& FoodManager::FoodItemDataList() {
    return Instance()->foodItemData;
}

const std::vector<FoodCombinationData>& FoodManager::FoodCombinationDataList() {
    return Instance()->foodCombinationData;
}

const FoodItemData& FoodManager::GetFoodItemData(FoodItemTypes type) {
    // A shared empty entry, so that a reference can be returned even for a kind that is not
    // listed.
    static const FoodItemData none;
    const auto found = std::ranges::find(FoodItemDataList(), type, &FoodItemData::foodType);
    return found != FoodItemDataList().end() ? *found : none;
}

const FoodCombinationData* FoodManager::FindCombination(FoodItemTypes a, FoodItemTypes b) {
    // Both pairs are sorted before they are compared, so Tomato with Pasta finds a recipe written
    // as Pasta, Tomato. The first match wins.
    for (const FoodCombinationData& recipe : FoodCombinationDataList())
        if (std::minmax(recipe.foodType1, recipe.foodType2) == std::minmax(a, b)) return &recipe;
    return nullptr;
}

bool FoodManager::IsFoodCombination(FoodItemTypes a, FoodItemTypes b) {
    return FindCombination(a, b) != nullptr;
}

BaseFoodSVGData FoodManager::GetCombinedFoodSVG(FoodItemTypes a, FoodItemTypes b) {
    const auto looks = GetCombinedFoodSVGList(a, b);
    return looks.empty() ? BaseFoodSVGData{} : Random::Pick(looks);
}

std::vector<BaseFoodSVGData> FoodManager::GetCombinedFoodSVGList(FoodItemTypes a, FoodItemTypes b) {
    const FoodCombinationData* recipe = FindCombination(a, b);
    return recipe ? GetFoodItemData(recipe->resultType).foodSVGs : std::vector<BaseFoodSVGData>{};
}
