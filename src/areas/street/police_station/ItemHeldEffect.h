#pragma once

#include "core/items/ItemDraggable.h"

class EffectController;

/// An item whose effect runs while a character holds it who is awake and out of the dock: a torch, a water gun.
class ItemHeldEffect : public ItemDraggable {
public:
    static void Describe(Type<ItemHeldEffect>& type);

    void Reset() override;
    Ref<Animal> HoldingAnimal() const { return parentAnimal; }

    virtual void TryPlayEffect();
    virtual void StopEffect();

protected:
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnObjectDestroyed() override;

    /// Whether the effect may start now.
    bool CanPlay() const { return parentAnimal && !IsWrapped(); }
    /// Lets go of the holder's events.
    void ForgetHolder() { CleanAnimalEvent(); }

    Ref<EffectController> effect;
    Ref<Animal> parentAnimal;

private:
    void ListenToAnimalEvent(Ref<Animal> animal);
    void CleanAnimalEvent();
    bool IsHolderDocked() const;
    bool IsHolderAwake() const;
};
