/*
 * Switches a map between rolled-up and open on each tap. The isOpen flag sets the animation's
 * direction, the size of the input box and the sound, so it is flipped before any of them is used.
 * The slot in the bottle reads the same flag to refuse an open map.
 */
#include "areas/holiday/sea/BeachDriftBottleMap.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/physics/Collider.h"

void BeachDriftBottleMap::Describe(Type<BeachDriftBottleMap>& type) {
    type.Base<ItemDraggable>()
        .Required("mapAnimation", &BeachDriftBottleMap::mapAnimation)
        .Optional("effect", &BeachDriftBottleMap::effect)
        .Optional("openSoundName", &BeachDriftBottleMap::openSoundName)
        .Optional("closeSoundName", &BeachDriftBottleMap::closeSoundName);
}

void BeachDriftBottleMap::Initialize() {
    ItemDraggable::Initialize();
    // Plays the closing direction once, so that the picture agrees with a map that starts closed.
    if (!isOpen) PlayAnimation();
    currentColliser = Get<BoxCollider>();
    colliderOpenSize = {2.4f, 1.8f};
    colliderCloseSize = {1, 1.2f};
    if (const auto receiver = Self()->GetInChildren<QZRaycastReceiver>(Inactive::Include)) receiver->SetEnabled(true);
}

void BeachDriftBottleMap::PlayAnimation() {
    mapAnimation->SetDirection(isOpen);
    mapAnimation->Restart();
}

void BeachDriftBottleMap::OnItemTap() {
    ItemDraggable::OnItemTap();
    isOpen = !isOpen;
    PlayAnimation();
    if (isOpen) {
        // Without a box collider the map still opens and closes, but its input box is not
        // refitted.
        if (currentColliser) FitInputCollider(StandingBox(colliderOpenSize));
        if (effect) effect->Play();
        PlaySound(openSoundName);
    } else {
        if (currentColliser) FitInputCollider(StandingBox(colliderCloseSize));
        PlaySound(closeSoundName);
    }
}

void BeachDriftBottleMap::PlaySound(const SoundInfo& sound) {
    // One player serves both sounds, so a quick second tap cuts off the first sound.
    playing.StopAsItem();
    playing.PlayAsItem(sound, Self());
}
