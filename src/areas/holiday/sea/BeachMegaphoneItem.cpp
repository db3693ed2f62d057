/*
 * Switches an effect on and off by tapping and keeps the item turned half round in a left hand.
 * The flag isOn holds the switch state: a tap flips it, while leaving the active state or a change
 * of wrapping clears it and stops the effect. The left-hand turn is made in two places, once in
 * the rotation the item reports and once directly on the object when it triggers a hand.
 */
#include "areas/holiday/sea/BeachMegaphoneItem.h"

#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/items/ItemSoundManager.h"

namespace {

constexpr float FacingOut = 180;

// An area that is not an animal's hand slot counts as not left.
bool IsLeftHand(Ref<ActionArea> area) {
    const auto hand = area.As<ActionAreaAnimalHandSlot>();
    return hand && hand->HandSide() == AnimalHandSide::Left;
}

} // namespace

void BeachMegaphoneItem::Describe(Type<BeachMegaphoneItem>& type) {
    type.Base<ItemDraggable>().Required("effect", &BeachMegaphoneItem::effect);
}

// Only y is replaced; x and z stay as the base gives them.
Vec3 BeachMegaphoneItem::GetRotationByType(ItemRotationType type) const {
    Vec3 rotation = ItemDraggable::GetRotationByType(type);
    // The hands turn what they take to the rotation of their own kind; a left one is told by its side.
    if ((type == ItemRotationType::LeftHand || IsLeftHand(Holder())) && !IsWrapped()) rotation.y = FacingOut;
    return rotation;
}

void BeachMegaphoneItem::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    if (IsWrapped()) return;
    if (!IsLeftHand(area)) return;
    Vec3 euler = Self()->LocalEuler();
    euler.y = FacingOut;
    Self()->SetLocalEuler(euler);
}

void BeachMegaphoneItem::OnItemTap() {
    ItemDraggable::OnItemTap();
    if (IsWrapped()) return;
    const auto& sounds = CustomSounds();
    const auto sounding = [](const SoundInfo& sound) {
        return ItemSoundManager::Instance()->IsSoundPlaying(sound.Name());
    };
    // A tap during a custom sound is dropped whole, so switch and effect keep their state. With no
    // custom sounds nothing can be playing, and each tap toggles.
    if (std::ranges::any_of(sounds, sounding)) return;
    isOn = !isOn;
    ToggleEffect(isOn);
    // Sounds for switching off as well as on.
    if (!sounds.empty()) ItemSoundManager::Instance()->PlayCustomItemSound(sounds.front().Name(), Self(), true);
}

// Leaves isOn alone, so a caller that wants IsOn to agree must set it too.
void BeachMegaphoneItem::ToggleEffect(bool on) {
    if (on)
        effect->Play();
    else
        effect->Stop();
}

void BeachMegaphoneItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    if (state == ObjectState::Active) return;
    isOn = false;
    effect->Stop();
}

// Runs for wrapping and unwrapping alike, so neither leaves the effect on.
void BeachMegaphoneItem::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    isOn = false;
    effect->Stop();
}
