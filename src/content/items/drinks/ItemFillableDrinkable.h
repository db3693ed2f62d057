/*
 * Holds the state behind a drink vessel, so that the questions ItemGeneralDrinkable answers with
 * fixed values are answered here from flags and a colour that can change and be saved.
 */
#pragma once

#include "content/items/drinks/ItemGeneralDrinkable.h"

class VectorSprite;

/// A vessel that is either empty or full of a liquid of some colour, and is saved so.
class ItemFillableDrinkable : public ItemGeneralDrinkable {
public:
    static void Describe(Type<ItemFillableDrinkable>& type);

    void Initialize() override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    bool IsConsumable() const override { return isConsumable; }
    Color LiquidColor() const override { return liquidColor; }
    bool IsEmpty() const override { return isEmpty; }
    bool Consume() override;
    bool Fill(Color color, bool playSound) override;
    // Shares its flag with IsConsumable: what cannot be drunk cannot fill another vessel either.
    bool IsCanFiilOther() const override { return isConsumable; }

protected:
    void ShowLiquid();

    bool isConsumable = true;
    // Unlike the base, which reports empty, a vessel starts out full.
    bool isEmpty = false;
    Ref<VectorSprite> liquidSVG;
    Color liquidColor = Color::White();
    DrinkSpecialEffectType defaultDrinkEffect = DrinkSpecialEffectType::None;
};
