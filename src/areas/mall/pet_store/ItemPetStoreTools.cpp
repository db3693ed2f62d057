/*
 * Brushes a pet when the dragged tool comes onto it, and keeps a sound and an effect going until
 * it leaves. Each step of a drag casts a ray at the tool's position, and isDraggingOverPet carries
 * the answer to the next step, so that staying on a pet does not brush it again.
 */
#include "areas/mall/pet_store/ItemPetStoreTools.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "content/items/effects/EffectController.h"
#include "core/sorting/SortedRaycaster.h"

void ItemPetStoreTools::Describe(Type<ItemPetStoreTools>& type) {
    type.Base<ItemDraggable>()
        .Optional("itemUseSound", &ItemPetStoreTools::itemUseSound)
        .Optional("effect", &ItemPetStoreTools::effect);
}

void ItemPetStoreTools::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    CheckBehaviour();
}

void ItemPetStoreTools::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    TryStop();
}

void ItemPetStoreTools::OnDeactivated() {
    ItemDraggable::OnDeactivated();
    TryStop();
}

void ItemPetStoreTools::CheckBehaviour() {
    Ref<ItemPet> pet;
    // A wrapped tool looks for no pet and so ends up in TryStop below.
    if (!IsWrapped()) {
        const auto pets = SortedRaycaster::RaycastForwardUnsorted<ItemPet>(Vec2(Self()->Position()), LayerMask::All());
        if (!pets.empty()) pet = pets.front().target;
    }
    if (pet) {
        if (isDraggingOverPet || pet->IsWrapped()) return;
        pet->Brush();
        isDraggingOverPet = true;
        return StartState();
    }
    TryStop();
}

void ItemPetStoreTools::TryStop() {
    // Reads and clears the flag at once, so a drag end followed by a deactivation stops the sound
    // and effect only once.
    if (!std::exchange(isDraggingOverPet, false)) return;
    StopState();
}

void ItemPetStoreTools::StartState() {
    if (!sound.IsTracked()) sound.PlayAsItem(itemUseSound, Self());
    if (effect) effect->Play();
}

void ItemPetStoreTools::StopState() {
    sound.StopAsItem();
    if (effect) effect->Stop();
}
