/*
 * Holds a table of effects by type, and plays or stops the row that matches. A type without a row
 * is ignored. The random choice draws on the whole enumeration and not on this table, so it needs
 * no player and may name a type that has no row here.
 */
#include "content/items/drinks/ItemDrinkableSpecialEffectPlayer.h"

#include "content/items/effects/EffectController.h"
#include "engine/Prelude.h"

using Player = ItemDrinkableSpecialEffectPlayer;

void DrinkableSpecialEffect::Describe(::Type<DrinkableSpecialEffect>& type) {
    type.Required("Type", &DrinkableSpecialEffect::Type)
        .Required("Effect", &DrinkableSpecialEffect::Effect)
        .Optional("CanChangeColor", &DrinkableSpecialEffect::CanChangeColor);
}

void Player::Describe(Type<Player>& type) {
    type.Base<Component>().Optional("effects", &Player::effects);
}

const DrinkableSpecialEffect* Player::Find(DrinkSpecialEffectType type) const {
    // The first row of a type wins. The pointer leads into the vector, so it holds only while the
    // vector is unchanged.
    const auto row = std::ranges::find(effects, type, &DrinkableSpecialEffect::Type);
    return row != effects.end() ? &*row : nullptr;
}

void Player::PlayEffect(DrinkSpecialEffectType type, std::optional<Color> color) {
    const DrinkableSpecialEffect* row = Find(type);
    if (!row) return;
    // The colour is set before Play, so that the effect has it from the start.
    if (color && row->CanChangeColor) row->Effect->SetColor(*color);
    row->Effect->Play();
}

void Player::StopEffect(DrinkSpecialEffectType type) {
    if (const DrinkableSpecialEffect* row = Find(type)) row->Effect->Stop();
}

void Player::StopEffects() {
    for (const DrinkableSpecialEffect& row : effects) row.Effect->Stop();
}

DrinkSpecialEffectType Player::GetRandomType(const std::vector<DrinkSpecialEffectType>& ignoreTypes) {
    auto types = EnumValues<DrinkSpecialEffectType>();
    std::erase_if(types, [&](DrinkSpecialEffectType type) { return Contains(ignoreTypes, type); });
    return types.empty() ? DrinkSpecialEffectType::None : Random::Pick(types);
}

// With Heart to ignore, the choice is among Bubble, Fireworks and Snow.
DrinkSpecialEffectType Player::GetRandomType(DrinkSpecialEffectType ignoreType) {
    return GetRandomType(std::vector{ignoreType, DrinkSpecialEffectType::None});
}
