#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Object.h"

#include <set>
#include <unordered_map>

class ItemDraggable;

/// Keeps the items that no scene uses at present, so that the next scene need not make them again.
class ItemDraggablePoolManager : public IInitializeable {
public:
    static ItemDraggablePoolManager& Instance();
    /// Destroys the pooled items.
    static void DestroyInstance();

    void Initialize() override;
    /// Inactive and not yet set up; empty when the id has no template. It has no record of its own yet.
    Ref<ItemDraggable> GetItem(int id);
    /// Takes the item from its holder, lets go of what it holds, resets it and parks it. Its record stays readable
    /// until it is handed out again.
    void ReturnItem(Ref<ItemDraggable> item);
    bool IsPooled(Ref<ItemDraggable> item) const { return pooled.contains(item); }
    void RefreshItemSoundList();

private:
    Ref<Object> PoolObject();
    Ref<ItemDraggable> TakePooled(int id);
    void ResetItem(Ref<ItemDraggable> item);

    Ref<Object> itemPoolTransform;
    std::unordered_map<int, std::deque<Ref<ItemDraggable>>> itemPool;
    std::set<Ref<ItemDraggable>> pooled;
    std::set<Ref<ItemDraggable>> itemsInScene;
};
