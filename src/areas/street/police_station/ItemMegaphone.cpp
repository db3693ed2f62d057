/*
 * Turns taps into an on/off switch with a sound for each way, and hands the question of which way
 * the item points to its facing helper. Areas the item enters or leaves are passed on to that
 * helper after the base class has handled them, and the rotation query adds the helper's turn to
 * the base result.
 */
#include "areas/street/police_station/ItemMegaphone.h"

#include "core/items/ItemSoundManager.h"

void ItemMegaphone::Describe(Type<ItemMegaphone>& type) {
    type.Base<ItemDraggable>();
}

Vec3 ItemMegaphone::GetRotationByType(ItemRotationType type) const {
    return facing.Rotation(*this, ItemDraggable::GetRotationByType(type), type);
}

void ItemMegaphone::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    facing.OnTriggeredArea(*this, area);
}

void ItemMegaphone::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    facing.OnDetachedFromArea(area);
}

void ItemMegaphone::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    RightHandFacing::Straighten(*this);
}

void ItemMegaphone::OnItemTap() {
    ItemDraggable::OnItemTap();
    if (IsWrapped()) return;
    const auto sounds = ItemSoundManager::Instance();
    const std::vector<SoundInfo>& own = CustomSounds();
    // A call still ringing is not cut short.
    for (const SoundInfo& sound : own)
        if (sounds->IsSoundPlaying(sound.Name())) return;
    // The flag flips before the sound is picked, so the first tap plays entry 0 and the next one
    // entry 1. Fewer than two custom sounds would make at() throw.
    isOn = !isOn;
    sounds->PlayCustomItemSound(own.at(isOn ? 0 : 1), Self());
}
