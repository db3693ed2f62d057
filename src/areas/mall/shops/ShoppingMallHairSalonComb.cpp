#include "areas/mall/shops/ShoppingMallHairSalonComb.h"

#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaChangeHair.h"
#include "core/items/ItemSoundManager.h"
#include "core/sorting/SortedRaycaster.h"

void ShoppingMallHairSalonComb::Describe(Type<ShoppingMallHairSalonComb>& type) {
    type.Base<ItemDraggable>()
        .Optional("itemUseSound", &ShoppingMallHairSalonComb::itemUseSound)
        .Required("effect", &ShoppingMallHairSalonComb::effect);
}

void ShoppingMallHairSalonComb::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    const auto hair =
        SortedRaycaster::RaycastForwardUnsorted<ActionAreaChangeHair>(Vec2(Self()->Position()), LayerMask::All());
    if (!hair.empty() && !IsDraggingOverAnimals)
        Play(hair.front().target->GetHairColor());
    else if (hair.empty() && IsDraggingOverAnimals)
        Stop();
}

void ShoppingMallHairSalonComb::Play(Color color) {
    effect->Play(color);
    IsDraggingOverAnimals = true;
    soundID = ItemSoundManager::Instance()->PlayCustomItemSound(itemUseSound, Self());
}

void ShoppingMallHairSalonComb::Stop() {
    effect->Stop();
    IsDraggingOverAnimals = false;
    if (soundID != -1) ItemSoundManager::Instance()->StopCustomItemSound(std::exchange(soundID, -1));
}

void ShoppingMallHairSalonComb::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    if (IsDraggingOverAnimals) Stop();
}

void ShoppingMallHairSalonComb::OnDeactivated() {
    ItemDraggable::OnDeactivated();
    Stop();
}

void ShoppingMallHairSalonComb::Reset() {
    ItemDraggable::Reset();
    Stop();
}
