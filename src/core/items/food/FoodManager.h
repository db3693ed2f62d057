#pragma once

#include "core/items/food/FoodItemTypes.h"
#include "engine/drawing/Picture.h"
#include "engine/objects/Component.h"

/// One look of a food.
struct BaseFoodSVGData {
    /// Its place among the food's pictures; -1 for none.
    int id = -1;
    Picture foodSVG;
    /// The colour of its blots.
    Color foodColor = Color::White();
};

struct FoodItemData {
    FoodItemTypes foodType{};
    std::vector<BaseFoodSVGData> foodSVGs;
    bool isCombination = false;
};

/// Two foods, in either order, and the dish that they make.
struct FoodCombinationData {
    FoodItemTypes foodType1{};
    FoodItemTypes foodType2{};
    FoodItemTypes resultType{};
};

/// The catalogue of foods and recipes (assets/kits/food.yaml).
class FoodManager : public Component {
public:
    static void Describe(Type<FoodManager>& type);
    static Ref<FoodManager> Instance();

    static const std::vector<FoodItemData>& FoodItemDataList();
    static const std::vector<FoodCombinationData>& FoodCombinationDataList();
    /// Without pictures when the catalogue lacks the kind.
    static const FoodItemData& GetFoodItemData(FoodItemTypes type);

    static bool IsFoodCombination(FoodItemTypes a, FoodItemTypes b);
    /// One of the dish's pictures at random; its id is -1 when the two make no dish.
    static BaseFoodSVGData GetCombinedFoodSVG(FoodItemTypes a, FoodItemTypes b);
    static std::vector<BaseFoodSVGData> GetCombinedFoodSVGList(FoodItemTypes a, FoodItemTypes b);

    void OnLoaded() override;

private:
    /// A kind as it is authored. Its first picture is `food#Kind`, and each variant adds `food#Kind-variant`.
    struct Entry {
        static void Describe(Type<Entry>& type);

        Color color;
        OrderedMap<std::string, Color> variants;
        std::vector<FoodItemTypes> recipe;
    };

    static const FoodCombinationData* FindCombination(FoodItemTypes a, FoodItemTypes b);

    std::map<FoodItemTypes, Entry> foods;
    std::vector<FoodItemData> foodItemData;
    std::vector<FoodCombinationData> foodCombinationData;
};
