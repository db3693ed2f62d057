#pragma once

#include "engine/drawing/SortingLayer.h"
#include "engine/objects/Component.h"

/// While enabled, has the renderers and groups of its object and below drawn together, at its own layer and order.
/// Theirs then only sort them among each other.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    /// The enabled group on the object itself.
    static Ref<SortingGroup> On(Ref<Object> object);

    SortingLayer GetSortingLayer() const { return layer; }
    void SetSortingLayer(SortingLayer newLayer) { layer = newLayer; }
    int Order() const { return order; }
    void SetOrder(int newOrder) { order = newOrder; }
    void SetSorting(SortingLayer newLayer, int newOrder);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    SortingLayer layer = SortingLayer::Background;
    int order = 0;
};
