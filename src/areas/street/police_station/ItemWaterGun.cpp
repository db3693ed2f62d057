/*
 * Adds a squirt sound and a lasting jet sound to an effect that depends on the holder, and turns
 * the item in a right hand through its facing helper. TryPlayEffect starts effect and sounds
 * together once CanPlay agrees, and StopEffect ends the effect and the jet.
 */
#include "areas/street/police_station/ItemWaterGun.h"

#include "content/items/effects/EffectController.h"
#include "core/items/ItemSoundManager.h"

void ItemWaterGun::Describe(Type<ItemWaterGun>& type) {
    type.Base<ItemHeldEffect>();
}

Vec3 ItemWaterGun::GetRotationByType(ItemRotationType type) const {
    return facing.Rotation(*this, ItemHeldEffect::GetRotationByType(type), type);
}

void ItemWaterGun::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemHeldEffect::OnItemTriggeredArea(area);
    facing.OnTriggeredArea(*this, area);
}

void ItemWaterGun::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemHeldEffect::OnDetachedFromArea(area);
    facing.OnDetachedFromArea(area);
}

void ItemWaterGun::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemHeldEffect::OnWrapEffectToggled(wrapped, bySaveData);
    // The turn about y is undone on wrapping and on unwrapping alike, and the holder is forgotten
    // with it.
    RightHandFacing::Straighten(*this);
    ItemHeldEffect::ForgetHolder();
}

void ItemWaterGun::TryPlayEffect() {
    if (!CanPlay()) return;
    effect->Play();
    const auto sounds = ItemSoundManager::Instance();
    sounds->PlayCustomItemSound("WaterGun"_sound, Self());
    // The jet starts only if it is not tracked already, so repeated calls do not stack it. The
    // squirt sound has no such check and plays on each call.
    if (!jet.IsTracked()) jet.PlayAsItem("WateringCan"_sound, Self());
}

void ItemWaterGun::StopEffect() {
    effect->Stop();
    jet.StopAsItem();
}
