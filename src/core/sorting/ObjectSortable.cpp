/*
 * Passes depth requests on to a renderer controller, which does the actual sorting. Without a
 * controller, Initialize logs an error, setting a depth does nothing, and both getters answer 0.
 */
#include "core/sorting/ObjectSortable.h"

#include "core/sorting/SortedRendererController.h"
#include "engine/Prelude.h"

void ObjectSortable::Describe(Type<ObjectSortable>& type) {
    type.Base<Component>().Derived("sortedRendererController", &ObjectSortable::sortedRendererController);
}

void ObjectSortable::Initialize() {
    if (sortedRendererController)
        sortedRendererController->Initialize();
    else
        Log::Error("ObjectSortable: no sortedRendererController assigned on {}", Self()->Name());
}

void ObjectSortable::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    if (sortedRendererController)
        sortedRendererController->SetSortingLayerAndRelativeSortingOrder(sortingLayerValue, sortingOrder);
}

int ObjectSortable::GetSortingLayerValue() const {
    return sortedRendererController ? sortedRendererController->GetBottomSortingLayerValue() : 0;
}

// This is the bottom renderer's order, not necessarily the one that was set: with relative orders
// 2 and 5, no shift and no sorting group, setting 700 reads back as 702.
int ObjectSortable::GetOrderInLayer() const {
    return sortedRendererController ? sortedRendererController->GetBottomOrderInLayer() : 0;
}
