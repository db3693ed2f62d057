/*
 * Computes layer and order from one position and sets them together; `proxy` must not be null.
 */
#include "core/sorting/ObjectSorter.h"

#include "core/sorting/SortedRendererCalculator.h"

void ObjectSorter::SortInArea(Ref<ISortingProxy> proxy, Vec2 position) {
    const auto depth = SortedRendererCalculator::GetSortingCoordinatesInLocation(position);
    proxy->SetSortingLayerValueAndOrder(depth.sortingLayerValue, depth.sortingOrder);
}
