#include "areas/mall/shops/MallGiftWrapArea.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemSoundManager.h"
#include "shell/game/loading/OddmereLoader.h"

void MallGiftWrapArea::Describe(Type<MallGiftWrapArea>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("wrapType", &MallGiftWrapArea::wrapType);
}

void MallGiftWrapArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (item->IsWrapped() || OddmereLoader::IsLoading()) return;
    item->EffectManager()->WrapItem(wrapType, true, -1, true);
    if (!item->IsWrapped()) return;
    item->EffectManager()->PlayWrapEffect();
    ItemSoundManager::Instance()->PlayGeneralWrapping(Self());
}
