/*
 * Cleans muddy items that come into position in its areas, and starts a routine for each item that
 * waits until it is low enough to splash. The wait has a limit, so an item that stays high ends
 * its routine without a splash.
 */
#include "areas/pets/resort/PetResortSwimmingPool.h"

#include "areas/holiday/shared/HolidaySplashEffect.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/IMudVisual.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/SortingLayer.h"

void PetResortSwimmingPool::Describe(Type<PetResortSwimmingPool>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("swimmingArea", &PetResortSwimmingPool::swimmingArea)
        .Required("effect", &PetResortSwimmingPool::effect);
}

void PetResortSwimmingPool::Initialize() {
    SaveableObjectStatic::Initialize();
    for (const auto& area : swimmingArea) area->OnItemInPosition.Bind(this, &PetResortSwimmingPool::OnItemInPosition);
}

void PetResortSwimmingPool::OnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    StartRoutine(StartCheckHeight(item, area->Self()));
    if (const auto muddy = item.As<IMudVisual>()) muddy->CleanItemMud();
}

Routine PetResortSwimmingPool::StartCheckHeight(Ref<ItemDraggable> item, Ref<Object> heightPoint) {
    // With the area at y 2 the threshold is 3.5: an item at 3 passes the loop at once, one at 5 is
    // watched for up to half a second.
    const float threshold = heightPoint->Position().y + SplashHeight;
    float countdown = SplashWaitSeconds;
    while (item && item->Self()->Position().y > threshold) {
        countdown -= Time::Delta();
        if (countdown <= 0) co_return;
        co_await NextFrame{};
    }
    // The loop also ends when the item is gone, hence the second check.
    if (item) PlayParticle(item);
}

void PetResortSwimmingPool::PlayParticle(Ref<ItemDraggable> item) {
    const SortingLayer layer = SortingLayerAt(GetSortingLayerValue());
    // One order above the pool in the pool's own layer, so the splash is drawn in front of it.
    effect->PlayEffect(item->Self()->Position() + Vec3(0, 1, 0), Self(), layer, GetOrderInLayer() + 1);
}
