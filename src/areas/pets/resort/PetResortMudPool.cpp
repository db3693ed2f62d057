/*
 * Listens to its area and muddies an item that comes into position there, provided the item is an
 * IMudVisual; others are left as they are. The listener is bound once, in Initialize.
 */
#include "areas/pets/resort/PetResortMudPool.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/IMudVisual.h"
#include "core/items/ItemDraggable.h"

void PetResortMudPool::Describe(Type<PetResortMudPool>& type) {
    type.Base<SaveableObjectStatic>().Required("poolArea", &PetResortMudPool::poolArea);
}

void PetResortMudPool::Initialize() {
    SaveableObjectStatic::Initialize();
    poolArea->OnItemInPosition.Bind(this, &PetResortMudPool::OnItemInPosition);
}

void PetResortMudPool::OnItemInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto muddy = item.As<IMudVisual>()) muddy->LetItemMud();
}
