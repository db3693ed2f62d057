/*
 * Plays a packing sound whenever an item is put into the area, but not while the game loads, so
 * that filling a bag then stays silent.
 */
#include "areas/mall/pet_store/ItemPetShopToggleableBag.h"

#include "common/sound/SoundName.h"
#include "core/items/ItemSoundManager.h"
#include "shell/game/loading/OddmereLoader.h"

void ItemPetShopToggleableBag::Describe(Type<ItemPetShopToggleableBag>& type) {
    type.Base<ActionAreaAttach>();
}

void ItemPetShopToggleableBag::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionTriggered(item);
    if (!OddmereLoader::IsLoading()) ItemSoundManager::Instance()->PlayCustomItemSound("Item_Bag_Pack"_sound, Self());
}
