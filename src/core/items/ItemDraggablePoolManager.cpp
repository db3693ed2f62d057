/*
 * Hands out items by id, reusing parked ones before asking ItemFactory for a new one, and takes
 * them back when they are no longer needed. An item moves between itemsInScene, which feeds the
 * sound list, and a queue per id in itemPool. The set pooled mirrors those queues, so that
 * IsPooled needs no search. GetItem and ReturnItem have to keep all three in step.
 */
#include "core/items/ItemDraggablePoolManager.h"

#include "common/drag/QZDrag2D.h"
#include "content/items/ItemFactory.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"

ItemDraggablePoolManager& ItemDraggablePoolManager::Instance() {
    return RunValue<ItemDraggablePoolManager>();
}

void ItemDraggablePoolManager::DestroyInstance() {
    if (const Ref<Object> parked = Instance().itemPoolTransform) parked->Destroy();
    Instance() = {};
}

void ItemDraggablePoolManager::Initialize() {
    RefreshItemSoundList();
}

Ref<Object> ItemDraggablePoolManager::PoolObject() {
    if (!itemPoolTransform) {
        itemPoolTransform = Object::Create("ItemDraggablePool");
        itemPoolTransform->KeepAcrossScenes();
    }
    return itemPoolTransform;
}

Ref<ItemDraggable> ItemDraggablePoolManager::GetItem(int id) {
    Ref<ItemDraggable> item = TakePooled(id);
    if (!item) item = ItemFactory::InstantiateItem(id);
    if (!item) return nullptr;
    // A pooled item is inactive already; this brings a newly made one to the same state.
    item->Self()->SetActive(false);
    item->LeaveParentObject();
    item->SetOwnRecord(nullptr);
    itemsInScene.insert(item);
    return item;
}

Ref<ItemDraggable> ItemDraggablePoolManager::TakePooled(int id) {
    auto& waiting = itemPool[id];
    // Oldest first; entries whose item no longer exists are dropped on the way.
    while (!waiting.empty()) {
        const Ref<ItemDraggable> item = waiting.front();
        waiting.pop_front();
        pooled.erase(item);
        if (item) return item;
    }
    return nullptr;
}

void ItemDraggablePoolManager::ReturnItem(Ref<ItemDraggable> item) {
    if (!item || IsPooled(item)) return;
    // The drop that ends a drag may itself return the item.
    if (item->Drag() && item->Drag()->IsDragging()) item->ReleaseImmidiately();
    // The release above may have come back here and parked the item already; a failed insert then
    // prevents a second queue entry. Inserting before the reset also turns away a nested return.
    if (!pooled.insert(item).second) return;
    ResetItem(item);
    itemPool[item->ItemId()].push_back(item);
    itemsInScene.erase(item);
}

void ItemDraggablePoolManager::ResetItem(Ref<ItemDraggable> item) {
    if (const Ref<ActionArea> holder = item->Holder()) holder->InterruptAction(item);

    const Ref<Object> object = item->Self();
    // Collected before the areas let go, while they still hold these items.
    const auto carried = ItemsHeldBy(item);
    for (const auto& area : item->GetSaveableAreas()) area->ReleaseAllItems();
    // They stay in the scene, or they would come out of the pool again with their carrier.
    for (const auto& held : carried)
        if (held->Self()->IsInside(object)) held->LeaveParentObject();

    // The pose is reset after the change of parent, since it is local to the pool object.
    object->SetParent(PoolObject(), Keep::Local);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(1.f);
    object->SetLocalEuler(Vec3(0));
    item->ResetChecked();
    object->SetActive(false);
}

void ItemDraggablePoolManager::RefreshItemSoundList() {
    // InitializeSoundList dereferences each item, so empty references have to go first.
    std::erase_if(itemsInScene, [](const auto& item) { return !item; });
    ItemSoundManager::Instance()->InitializeSoundList({itemsInScene.begin(), itemsInScene.end()});
}
