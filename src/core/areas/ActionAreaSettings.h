#pragma once

#include "engine/assets/Template.h"
#include "engine/data/Type.h"
#include "engine/drawing/SortingLayer.h"

class IQZRaycastReceiverSortingProxy;
class Renderer;

/// A kind of item in an area's filter. In data: the name of its template, or its item id.
class ItemKind {
public:
    static ItemKind FromData(const Data& data);

    int ItemId() const;
    bool operator==(int itemId) const { return ItemId() == itemId; }

private:
    Template source;
    /// Read from the template at the first need, since an item may name its own kind.
    mutable std::optional<int> id;
};

struct AreaDepth {
    int layerValue = 0;
    int order = 0;
};

/// A fixed place in depth.
struct ActionAreaAbsoluteSortingSettings {
    static void Describe(Type<ActionAreaAbsoluteSortingSettings>& type);

    SortingLayer sortingLayerName = SortingLayer::Background;
    int sortingOrder = 0;
};

/// A place in depth that follows a picture.
struct ActionAreaSortingRendererSettings {
    static void Describe(Type<ActionAreaSortingRendererSettings>& type);

    std::optional<AreaDepth> Depth() const;

    Ref<Renderer> sortingRenderer;
    int sortingOrderOffset = 0;
};

/// A place in depth that follows whatever reports one, such as an item or another area.
struct ActionAreaExternalSortingProxySettings {
    static void Describe(Type<ActionAreaExternalSortingProxySettings>& type);

    Ref<IQZRaycastReceiverSortingProxy> Proxy() const;
    /// Drops an object that reports no depth, with an error.
    void Validate();
    std::optional<AreaDepth> Depth() const;

    Ref<Object> externalSortingProxyObject;
    int sortingOrderOffset = 0;
};

/// Puts an area's items whole order levels behind their reference.
struct ActionAreaSortingShiftingSettings {
    static void Describe(Type<ActionAreaSortingShiftingSettings>& type);

    bool isSortingShiftingEnabled = true;
    int sortingOrderLevelsToShift = 0;
};
