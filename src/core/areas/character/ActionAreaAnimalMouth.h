#pragma once

#include "content/characters/AnimalLooks.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"

class Animal;
class EffectController;
class ItemConsumable;
class ItemDrinkableSpecialEffectPlayer;
class ItemGeneralDrinkable;

/// A character's mouth. It eats and drinks all that is on what it is given, and lets the empty plate or cup
/// fall into a free hand.
class ActionAreaAnimalMouth : public ActionArea {
public:
    static void Describe(Type<ActionAreaAnimalMouth>& type);

    /// A wrapped thing is caught and dropped again, uneaten.
    ActionAreaAnimalMouth() { allowWrappedItem = true; }

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

    Ref<Animal> ParentAnimal() const { return parentAnimal; }

    // For the items that hover over the mouth.
    void Drink(Color color);
    /// Switches itself off after a second.
    void ToggleToothBrushEffect(bool enabled);
    /// For `time` seconds, or for good with 0. A sleeper's face stays as it is.
    void ToggleAnimalFace(bool isHappy, float time);

protected:
    Tween DoPlaceSequence(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void SettleBeforeSaving() override;
    virtual Tween GetFallDownTween(Ref<ItemDraggable> previousItemDraggable);

private:
    static bool ContainsConsumables(Ref<ItemDraggable> parent);
    void ConsumeConsumables(Ref<ItemDraggable> consumable, Ref<ActionArea> parentArea);
    void DoEatAction(Ref<ItemConsumable> food);
    void DoDrinkAction(Ref<ItemGeneralDrinkable> drinkable);
    Routine Chew();
    void FallDownConsumableHolder(Ref<ItemDraggable> item);
    void OnFallDownFinished(Ref<ItemDraggable> item);
    void TrackMealTween(Tween tween);
    void OnFaceTypeChanged(AnimalFaceType face);

    Ref<Animal> parentAnimal;
    /// In the order in which they are offered an empty holder.
    std::vector<Ref<ActionAreaAttach>> animalHandSlots;
    Ref<EffectController> eatEffect;
    Ref<EffectController> drinkEffect;
    Ref<EffectController> toothBrushEffect;
    Ref<ItemDrinkableSpecialEffectPlayer> drinkableEffect;
    float fallDownDuration = 0.75f;

    Pending chewing;
    Pending toothBrushOff;
    /// Shrinking food and falling holders.
    std::vector<Tween> mealTweens;
    PropSound eatingSound;
};
