#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "core/sorting/ISortingProxy.h"
#include "engine/objects/Component.h"

class SortedRendererController;

/// Decoration that stands in a holding area and is sorted among what the area holds.
class ObjectSortable : public Component, public IInitializeable, public ISortingProxy {
public:
    static void Describe(Type<ObjectSortable>& type);

    void Initialize() override;
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

protected:
    Ref<SortedRendererController> sortedRendererController;
};
