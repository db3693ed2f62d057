#pragma once

#include "engine/objects/Component.h"

/// Beside a renderer that is raised by whole levels, or whose base order is changed in play. Other renderers need
/// none: their controller remembers their order.
class SortedRendererData : public Component {
public:
    static void Describe(Type<SortedRendererData>& type);

    /// With the shift.
    int BaseSortingOrder() const { return baseSortingOrder.value_or(0) + Shift(); }
    void SetBaseSortingOrder(int order) { baseSortingOrder = order - Shift(); }

    void OnLoaded() override;

private:
    int Shift() const;

    std::optional<int> baseSortingOrder;
    bool isSortingShiftingEnabled = false;
    int sortingOrderLevelsToShift = 0;
};
