/*
 * Looks for hair under the comb during a drag and starts the effect and sound on entering it, then
 * stops them on leaving. IsDraggingOverAnimals remembers which side of that border the comb is on,
 * so neither restarts at every move.
 */
#include "areas/mall/shops/ShoppingMallHairSalonComb.h"

#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaChangeHair.h"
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
    // The colour is read on entry only: going from one head of hair straight to another, with no
    // gap between, keeps the first colour.
    if (!hair.empty() && !IsDraggingOverAnimals)
        Play(hair.front().target->GetHairColor());
    else if (hair.empty() && IsDraggingOverAnimals)
        Stop();
}

void ShoppingMallHairSalonComb::Play(Color color) {
    effect->Play(color);
    IsDraggingOverAnimals = true;
    sound.PlayAsItem(itemUseSound, Self());
}

void ShoppingMallHairSalonComb::Stop() {
    effect->Stop();
    IsDraggingOverAnimals = false;
    sound.StopAsItem();
}

void ShoppingMallHairSalonComb::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    // A drag can end over hair, where no further move would stop the effect.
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
