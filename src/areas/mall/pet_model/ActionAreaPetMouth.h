#pragma once

#include "common/sound/SoundName.h"
#include "core/areas/ActionAreaSwap.h"
#include "core/items/food/FoodItemTypes.h"

class EffectController;
class ItemConsumable;
class ItemGeneralDrinkable;
class ItemPet;
class PetVisual;

/// A pet's mouth. It eats the food and drinks the drink that it is given, on whatever they come on, lets the empty
/// bowl or glass fall, and holds a toy in its teeth. A sleeping pet's mouth takes nothing.
class ActionAreaPetMouth : public ActionAreaSwap {
public:
    static constexpr std::string_view SOUNDNAME_EATING = "Eating"_sound;
    static constexpr std::string_view SOUNDNAME_DRINKING = "Drinking"_sound;

    static void Describe(Type<ActionAreaPetMouth>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

    Ref<ItemPet> ParentPet() const { return parentPet; }
    /// Lets go of what the mouth holds, which drops below; for a pet that falls asleep.
    void ForceDropItemInMouth();
    /// For a bottle held over the mouth.
    void Drink(Color color);
    void NotifyPetAte() { OnPetAte.Raise(); }
    /// True while the pet is awake.
    bool PetSleeping() const;

    /// Something to eat or drink, or a holder whose first thing is; never when wrapped.
    static bool ContainsConsumables(Ref<ItemDraggable> item);
    static bool CanItemHoldInMouth(Ref<ItemDraggable> item);

    /// The pet has eaten or drunk.
    Event<> OnPetAte;

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    Vec2 GetAnimalTargetPositionOffset(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void SettleBeforeSaving() override;
    virtual Tween GetFallDownTween(Ref<ItemDraggable> previousItemDraggable);

private:
    void ConsumeConsumables(Ref<ItemDraggable> item, Ref<ActionArea> holdingArea);
    void DoEatAction(Ref<ItemConsumable> food);
    void DoDrinkAction(Ref<ItemGeneralDrinkable> drinkable);
    void FallDownConsumableHolder(Ref<ItemDraggable> item);
    void OnFallDownFinished(Ref<ItemDraggable> item);

    Ref<EffectController> eatEffect;
    Ref<EffectController> drinkEffect;
    Ref<PetVisual> petVisual;
    Ref<Object> floorPoint;
    Ref<ItemPet> parentPet;
    /// Holders that are falling down from the mouth.
    std::vector<Tween> fallDownSequences;
    std::map<Ref<ItemDraggable>, Tween> eatingScaleDownTweens;
    static constexpr std::array drinkItemTypes{FoodItemTypes::Fruitjuice, FoodItemTypes::Sodacan, FoodItemTypes::Water,
                                               FoodItemTypes::Milk};
};
