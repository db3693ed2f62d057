#pragma once

#include "content/items/drinks/DrinkSpecialEffectType.h"
#include "engine/objects/Component.h"

class EffectController;

struct DrinkableSpecialEffect {
    static void Describe(::Type<DrinkableSpecialEffect>& type);

    DrinkSpecialEffectType Type = DrinkSpecialEffectType::None;
    Ref<EffectController> Effect;
    bool CanChangeColor = false;
};

/// Plays the bubbles, fireworks, hearts or snow that a drink gives, at a mouth: `{from: drink-effects}`.
class ItemDrinkableSpecialEffectPlayer : public Component {
public:
    static void Describe(Type<ItemDrinkableSpecialEffectPlayer>& type);

    /// The colour counts only for an effect that may change it.
    void PlayEffect(DrinkSpecialEffectType type, std::optional<Color> color = {});
    void StopEffect(DrinkSpecialEffectType type);
    void StopEffects();

    /// Any but those listed, None included; None when nothing is left.
    static DrinkSpecialEffectType GetRandomType(const std::vector<DrinkSpecialEffectType>& ignoreTypes = {});
    /// Neither that one nor None.
    static DrinkSpecialEffectType GetRandomType(DrinkSpecialEffectType ignoreType);

private:
    const DrinkableSpecialEffect* Find(DrinkSpecialEffectType type) const;

    std::vector<DrinkableSpecialEffect> effects;
};
