/*
 * Wraps an unwrapped thing once it has settled on the slot, with an effect and a sound. A present
 * lifted from here is remembered until the next placement, so that it is not wrapped again if it
 * comes back opened.
 */
#include "areas/mall/shops/MallGiftWrapArea.h"

#include "common/sound/SoundPlayer.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "shell/game/loading/OddmereLoader.h"

void MallGiftWrapArea::Describe(Type<MallGiftWrapArea>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("wrapType", &MallGiftWrapArea::wrapType);
}

void MallGiftWrapArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    liftedPresent = item->IsWrapped() ? item : nullptr;
}

void MallGiftWrapArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // The exchange comes first so that every placement clears the memory, whichever thing arrives.
    // Things put here while loading stay as they are.
    if (std::exchange(liftedPresent, nullptr) == item || item->IsWrapped() || OddmereLoader::IsLoading()) return;
    item->EffectManager()->WrapItem(wrapType, true, -1, true);
    // Effect and sound are left out if the wrapping did not take.
    if (!item->IsWrapped()) return;
    item->EffectManager()->PlayWrapEffect();
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("Mall_Gift_Bow"_sound, Self());
}
