/*
 * Puts a generated item into the target area and watches for the start of its drag, which frees
 * the area and brings the next one. currentItem is the item being watched; as long as it is set,
 * an empty area gets no second item.
 */
#include "core/items/kinds/ItemAutoGenerator.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"

void ItemAutoGenerator::Describe(Type<ItemAutoGenerator>& type) {
    type.Base<ItemGenerator>()
        .Derived("targetArea", &ItemAutoGenerator::targetArea)
        .Optional("generateOnInitialize", &ItemAutoGenerator::generateOnInitialize)
        .Action("TryGenerateItem", &ItemAutoGenerator::TryGenerateItem);
}

void ItemAutoGenerator::DoInitialize() {
    if (const auto scene = LocalSceneManager::Find(); scene && generateOnInitialize)
        scene->OnSceneInitialized.Bind(this, &ItemAutoGenerator::TryGenerateItem);
}

void ItemAutoGenerator::TryGenerateItem() {
    if (!targetArea) return;
    if (!targetArea->IsEmpty()) {
        currentItem = targetArea->FirstItem();
    } else if (!currentItem) {
        currentItem = DoGenerate();
        if (currentItem && targetArea->CanItemTriggerArea(currentItem, false))
            targetArea->TriggerAction(currentItem, true);
    }
    if (currentItem) currentItem->OnItemDragStart.Bind(this, &ItemAutoGenerator::HandleOnItemDragStart);
}

void ItemAutoGenerator::HandleOnItemDragStart(Ref<ItemDraggable> item) {
    // Later drags of the same item must not bring out yet another one.
    item->OnItemDragStart.RemoveAll(this);
    // An area that took the item again since, as after unwrapping, hears of the pick-up later than this.
    if (targetArea->Holds(item)) targetArea->InterruptAction(item);
    // Has to be cleared before the call below, which generates nothing while an item is still
    // remembered.
    currentItem = nullptr;
    TryGenerateItem();
}
