#pragma once

#include "content/items/drinks/DrinkSpecialEffectType.h"
#include "core/items/ItemDraggable.h"

/// What mouths and taps know of a drink.
class ItemGeneralDrinkable : public ItemDraggable {
public:
    static void Describe(Type<ItemGeneralDrinkable>& type);

    DrinkSpecialEffectType EffectType() const { return effectType; }
    void SetEffectType(DrinkSpecialEffectType type) { effectType = type; }

    virtual bool IsConsumable() const { return true; }
    virtual Color LiquidColor() const { return Color::White(); }
    virtual bool IsEmpty() const { return true; }
    /// False when nothing was drunk.
    virtual bool Consume() { return true; }
    /// False when it is full already.
    virtual bool Fill([[maybe_unused]] Color color, [[maybe_unused]] bool playSound) { return true; }
    virtual bool IsCanFiilOther() const { return true; }

protected:
    DrinkSpecialEffectType effectType = DrinkSpecialEffectType::None;
};
