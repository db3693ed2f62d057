/*
 * Reacts to what is put into the snowman's two slots. A scarf is switched to its worn look at
 * once, while a head plays an effect if the scene has already finished initializing. Initialize
 * learns that from the scene directly or waits for its event.
 */
#include "areas/holiday/mountain/ItemHolidayMountainSnowManBody.h"

#include "areas/holiday/mountain/ItemHolidayMountainSnowManHead.h"
#include "areas/holiday/mountain/ItemHolidayMountainSnowManScarf.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/scenes/LocalSceneManager.h"

void ItemHolidayMountainSnowManBody::Describe(Type<ItemHolidayMountainSnowManBody>& type) {
    type.Base<ItemDraggable>()
        .Required("scarfSlot", &ItemHolidayMountainSnowManBody::scarfSlot)
        .Required("headSlot", &ItemHolidayMountainSnowManBody::headSlot)
        .Optional("effect", &ItemHolidayMountainSnowManBody::effect);
}

void ItemHolidayMountainSnowManBody::Initialize() {
    ItemDraggable::Initialize();
    const auto scene = LocalSceneManager::Find();
    if (!scene) return;
    // A body made after the scene is ready would wait for an event that has already passed, so the
    // state is asked first.
    if (scene->IsInitialized())
        isInited = true;
    else
        scene->OnSceneInitialized.Bind(this, &ItemHolidayMountainSnowManBody::OnSceneInitialized);
}

void ItemHolidayMountainSnowManBody::OnSceneInitialized() {
    isInited = true;
    // The handler has done its work after one call and unbinds itself.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &ItemHolidayMountainSnowManBody::OnSceneInitialized);
}

void ItemHolidayMountainSnowManBody::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    // Each slot may also be given a food stain, which is neither a scarf nor a head.
    if (area == scarfSlot) {
        if (const auto scarf = item.As<ItemHolidayMountainSnowManScarf>()) scarf->SwitchState(true);
    } else if (area == headSlot && isInited && item.Is<ItemHolidayMountainSnowManHead>() && effect) {
        // A head attached while the scene is still setting up, such as one put back on loading,
        // stays quiet because isInited is false.
        effect->Play();
    }
}
