/*
 * Stores a renderer's base order without its shift, which is added on reading and taken off on
 * writing. With two levels the shift is 140: setting 145 stores 5 and reads back 145.
 */
#include "core/sorting/SortedRendererData.h"

#include "core/sorting/SortedRendererStaticValues.h"
#include "engine/drawing/Renderer.h"

void SortedRendererData::Describe(Type<SortedRendererData>& type) {
    type.Base<Component>()
        .Optional("baseSortingOrder", &SortedRendererData::baseSortingOrder)
        .Optional("isSortingShiftingEnabled", &SortedRendererData::isSortingShiftingEnabled)
        .Optional("sortingOrderLevelsToShift", &SortedRendererData::sortingOrderLevelsToShift);
}

void SortedRendererData::OnLoaded() {
    // Only a missing value is filled in; a described 0 counts as set.
    if (!baseSortingOrder) baseSortingOrder = Get<Renderer>()->Order();
}

int SortedRendererData::Shift() const {
    using SortedRendererStaticValues::SortingOrderDistancePerLevel;
    return isSortingShiftingEnabled ? sortingOrderLevelsToShift * SortingOrderDistancePerLevel : 0;
}
