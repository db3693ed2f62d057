/*
 * Puts dragged items on one sorting layer, ordered by when their drags began, under a common
 * parent object. Registration binds an item's drag events to the two handlers, which maintain
 * itemDraggablesInUse, and an item's index in that list decides its sorting order. Initialize has
 * to run before GetInstance can hand out this component.
 */
#include "core/items/ItemDraggableFrontPlan.h"

#include "core/items/ItemDraggable.h"
#include "core/sorting/SortedRendererStaticValues.h"

using namespace SortedRendererStaticValues;

namespace {

constexpr int LevelsBetweenDraggedItems = 2;

int GetNonOverlappingOrderLevel(int relativeOrderLevel) {
    // Indices 0, 1 and 2 give levels 0, 2 and 4, so neighbours have a free level between them;
    // indices past the upper bound share that bound.
    return Clamp(relativeOrderLevel * LevelsBetweenDraggedItems, 0, SortingOrderLevelCount);
}

} // namespace

void ItemDraggableFrontPlan::Describe(Type<ItemDraggableFrontPlan>& type) {
    type.Base<Component>().Derived("frontPlanTransform", &ItemDraggableFrontPlan::frontPlanTransform);
}

Ref<ItemDraggableFrontPlan> ItemDraggableFrontPlan::GetInstance() {
    return ExistingSingleton<ItemDraggableFrontPlan>();
}

void ItemDraggableFrontPlan::Initialize() {
    ExistingSingleton<ItemDraggableFrontPlan>() = this;
}

void ItemDraggableFrontPlan::RegisterItemDraggable(Ref<ItemDraggable> item) {
    item->OnItemDragStart.Bind(this, &ItemDraggableFrontPlan::HandleOnItemDragStart);
    item->OnItemDragEnd.Bind(this, &ItemDraggableFrontPlan::HandleOnItemDragEnd);
}

void ItemDraggableFrontPlan::DeregisterItemDraggable(Ref<ItemDraggable> item) {
    item->OnItemDragStart.RemoveAll(this);
    item->OnItemDragEnd.RemoveAll(this);
    // An item deregistered in mid-drag no longer reports its end here, so its entry is removed
    // directly.
    HandleOnItemDragEnd(item);
}

void ItemDraggableFrontPlan::ReleaseAllDraggedItemDraggables() {
    // Walks a copy, because a release can reach HandleOnItemDragEnd, which erases from the list
    // itself.
    for (const auto& item : std::vector(itemDraggablesInUse)) {
        if (item) item->ReleaseImmidiately();
        RemoveFirst(itemDraggablesInUse, item);
    }
}

void ItemDraggableFrontPlan::HandleOnItemDragStart(Ref<ItemDraggable> item) {
    RemoveFirst(itemDraggablesInUse, item);
    // The count before push_back is the index the item is about to get.
    SetProperSortingAndLayer(item, Count(itemDraggablesInUse));
    AttachToFrontPlan(item);
    itemDraggablesInUse.push_back(item);
}

void ItemDraggableFrontPlan::HandleOnItemDragEnd(Ref<ItemDraggable> item) {
    std::erase_if(itemDraggablesInUse, [&](const auto& entry) { return !entry || entry == item; });
    // Closes the gap: when the first of three drags ends, the others move from levels 2 and 4 to 0
    // and 2.
    RefreshSortingOrder();
}

void ItemDraggableFrontPlan::RefreshSortingOrder() {
    for (int i = 0; i < Count(itemDraggablesInUse); ++i) SetProperSortingAndLayer(itemDraggablesInUse[i], i);
}

void ItemDraggableFrontPlan::SetProperSortingAndLayer(Ref<ItemDraggable> item, int relativeOrderLevel) {
    item->SetSortingLayerValueAndOrder(SortingLayerValue(SortingLayerFrontPlan),
                                       GetNonOverlappingOrderLevel(relativeOrderLevel) * SortingOrderDistancePerLevel);
}

void ItemDraggableFrontPlan::AttachToFrontPlan(Ref<ItemDraggable> item) {
    item->Self()->SetParent(frontPlanTransform ? frontPlanTransform : Self());
}
