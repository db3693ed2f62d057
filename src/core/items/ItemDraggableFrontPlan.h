#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"

class ItemDraggable;

/// Lifts whatever the child is dragging above the whole scene.
class ItemDraggableFrontPlan : public Component, public IInitializeable {
public:
    static void Describe(Type<ItemDraggableFrontPlan>& type);

    static Ref<ItemDraggableFrontPlan> GetInstance();

    void Initialize() override;
    void RegisterItemDraggable(Ref<ItemDraggable> item);
    void DeregisterItemDraggable(Ref<ItemDraggable> item);
    /// Ends every drag, each with its normal drop.
    void ReleaseAllDraggedItemDraggables();

    void SetProperSortingAndLayer(Ref<ItemDraggable> item, int relativeOrderLevel);
    void AttachToFrontPlan(Ref<ItemDraggable> item);

private:
    void HandleOnItemDragStart(Ref<ItemDraggable> item);
    void HandleOnItemDragEnd(Ref<ItemDraggable> item);
    void RefreshSortingOrder();

    Ref<Object> frontPlanTransform;
    /// In the order in which their drags began.
    std::vector<Ref<ItemDraggable>> itemDraggablesInUse;
};
