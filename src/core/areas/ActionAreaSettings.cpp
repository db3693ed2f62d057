/*
 * Reads an area's filter and depth settings from data and turns the depth references into a layer
 * and an order. Depths are worked out at each call, so they follow the renderer or proxy as it
 * changes. An item kind, in contrast, keeps its id once it is known.
 */
#include "core/areas/ActionAreaSettings.h"

#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "core/items/ItemBase.h"
#include "engine/base/Log.h"
#include "engine/drawing/Renderer.h"

ItemKind ItemKind::FromData(const Data& data) {
    ItemKind kind;
    // A number is the id itself and leaves the template empty; anything else names a template.
    if (data.IsNumber())
        kind.id = data.AsInt();
    else
        kind.source = Template::FromData(data);
    return kind;
}

int ItemKind::ItemId() const {
    // A kind given by number has its id already, so the empty template is never asked.
    if (!id) id = source.Peek<ItemBase>()->ItemId();
    return *id;
}

void ActionAreaAbsoluteSortingSettings::Describe(Type<ActionAreaAbsoluteSortingSettings>& type) {
    type.Optional("sortingLayerName", &ActionAreaAbsoluteSortingSettings::sortingLayerName)
        .Optional("sortingOrder", &ActionAreaAbsoluteSortingSettings::sortingOrder);
}

void ActionAreaSortingRendererSettings::Describe(Type<ActionAreaSortingRendererSettings>& type) {
    type.Optional("sortingRenderer", &ActionAreaSortingRendererSettings::sortingRenderer)
        .Optional("sortingOrderOffset", &ActionAreaSortingRendererSettings::sortingOrderOffset);
}

std::optional<AreaDepth> ActionAreaSortingRendererSettings::Depth() const {
    // No value means that there is no reference, which a depth of layer 0 and order 0 could not
    // express.
    if (!sortingRenderer) return std::nullopt;
    // The offset shifts the order within the renderer's own layer: order 40 with an offset of -2
    // gives 38.
    return AreaDepth{SortingLayerValue(sortingRenderer->GetSortingLayer()),
                     sortingRenderer->Order() + sortingOrderOffset};
}

void ActionAreaExternalSortingProxySettings::Describe(Type<ActionAreaExternalSortingProxySettings>& type) {
    type.Optional("externalSortingProxyObject", &ActionAreaExternalSortingProxySettings::externalSortingProxyObject)
        .Optional("sortingOrderOffset", &ActionAreaExternalSortingProxySettings::sortingOrderOffset);
}

Ref<IQZRaycastReceiverSortingProxy> ActionAreaExternalSortingProxySettings::Proxy() const {
    // Looked up on the object at each call, and null both when no object is set and when the
    // object has no such proxy.
    return externalSortingProxyObject ? externalSortingProxyObject->Get<IQZRaycastReceiverSortingProxy>() : nullptr;
}

void ActionAreaExternalSortingProxySettings::Validate() {
    // An unset object is valid and passes without an error. Only an object without a proxy is
    // dropped, after which Depth reports nothing.
    if (!externalSortingProxyObject || Proxy()) return;
    Log::Error("External sorting proxy has to implement IQZRaycastReceiverSortingProxy.");
    externalSortingProxyObject = nullptr;
}

std::optional<AreaDepth> ActionAreaExternalSortingProxySettings::Depth() const {
    const auto proxy = Proxy();
    if (!proxy) return std::nullopt;
    return AreaDepth{proxy->GetSortingLayerValue(), proxy->GetOrderInLayer() + sortingOrderOffset};
}

void ActionAreaSortingShiftingSettings::Describe(Type<ActionAreaSortingShiftingSettings>& type) {
    type.Optional("isSortingShiftingEnabled", &ActionAreaSortingShiftingSettings::isSortingShiftingEnabled)
        .Optional("sortingOrderLevelsToShift", &ActionAreaSortingShiftingSettings::sortingOrderLevelsToShift);
}
