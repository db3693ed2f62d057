#pragma once

#include "core/items/ItemDraggable.h"
#include "core/items/food/FoodItemTypes.h"

class ActionAreaCombineFood;
class VectorSprite;
struct BaseFoodSVGData;

/// Food: it can be eaten, and with a second food in its combination slot it shows the dish that the two make.
class ItemConsumable : public ItemDraggable {
public:
    static void Describe(Type<ItemConsumable>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    // The picture follows these at the next UpdateVisual.
    FoodItemTypes FoodType() const { return foodType; }
    void SetFoodType(FoodItemTypes type) { foodType = type; }
    int FoodSVGIndex() const { return foodSVGIndex; }
    void SetFoodSVGIndex(int index) { foodSVGIndex = index; }
    Color FoodColor() const { return foodColor; }
    virtual void UpdateVisual();
    std::string MissingLook() const override;

    virtual bool CanConsume() const { return true; }
    /// Hides the food and all that is on it, and hands them to the scene as orphans.
    void Consume() { DoConsumeAction(this, nullptr); }

    /// When the scene has been set up.
    Event<Ref<ItemConsumable>> OnInited;

    void OnLoaded() override;

protected:
    virtual void OnItemAdded(Ref<ItemConsumable> item, bool forced);
    virtual void UpdateColliders(Vec2 svgSize);
    void CreateBlot();
    static void DoConsumeAction(Ref<ItemDraggable> item, Ref<ActionAreaAttach> attachedArea);
    static void SetToOrphanItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    FoodItemTypes foodType = FoodItemTypes::Apple;
    int foodSVGIndex = 0;
    Color foodColor = Color::White();
    Ref<VectorSprite> visual;
    Ref<ActionAreaCombineFood> combinationHolder;

private:
    void TryListenToCombineAction();
    void OnSceneInit();
    BaseFoodSVGData ChooseLook() const;
};

/// The chocolate ball that a cannon fires; a class of its own for areas to name.
class ItemCannonConsumable : public ItemConsumable {
public:
    static void Describe(Type<ItemCannonConsumable>& type);
};
