#pragma once

#include "engine/base/Math.h"

struct SortedRendererCoordinates {
    int sortingLayerValue = 0;
    int sortingOrder = 0;
};

/// Turns a place into a depth: what stands lower on its floor is nearer. A `height` runs from 0 at the bottom of a
/// floor to 1 at its top.
namespace SortedRendererCalculator {

SortedRendererCoordinates GetSortingCoordinatesInLocation(Vec2 point);
int GetSortingLayerValue(float height);
int GetSortingOrder(float height);

} // namespace SortedRendererCalculator
