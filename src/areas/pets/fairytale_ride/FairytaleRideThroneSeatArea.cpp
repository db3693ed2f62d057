/*
 * Starts the throne's reactions when an item is seated and undoes them when its action is
 * interrupted. The base slot runs first in both cases; then the item's type picks the mirror or
 * the guards. soundId carries the running sound from one call to the other.
 */
#include "areas/pets/fairytale_ride/FairytaleRideThroneSeatArea.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/pets/fairytale_ride/FairytaleRideGuard.h"
#include "areas/pets/fairytale_ride/FairytaleRideMagicMirror.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"

void FairytaleRideThroneSeatArea::Describe(Type<FairytaleRideThroneSeatArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Optional("magicMirror", &FairytaleRideThroneSeatArea::magicMirror)
        .Optional("sunrayEffect", &FairytaleRideThroneSeatArea::sunrayEffect)
        .Optional("guardsAnimation", &FairytaleRideThroneSeatArea::guardsAnimation);
}

void FairytaleRideThroneSeatArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (item.Is<ItemPet>()) {
        if (magicMirror) magicMirror->ShowFace();
    } else if (item.Is<Animal>()) {
        for (const auto& guard : guardsAnimation)
            if (guard) guard->GuardMove(false);
    }
    // Outside the type test, so an item that is neither pet nor animal gets the sound and the rays
    // too.
    soundId = PropSound::ScenePlayer()->Play("FairyTailRide_Throne_GloriousRejoice"_sound, Self());
    if (sunrayEffect) sunrayEffect->Play();
}

void FairytaleRideThroneSeatArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    if (item.Is<ItemPet>()) {
        if (magicMirror) magicMirror->HideFace();
    } else if (item.Is<Animal>()) {
        for (const auto& guard : guardsAnimation)
            if (guard) guard->GuardBack(false);
    }
    if (sunrayEffect) sunrayEffect->Stop();
    // The id starts at -1, so an interruption before the first sound stops nothing.
    if (soundId >= 0) PropSound::ScenePlayer()->Stop(soundId);
}
