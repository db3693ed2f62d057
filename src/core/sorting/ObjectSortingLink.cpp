/*
 * Chooses a source of depth once, on loading, and asks it anew at each query, so the answer
 * follows later sorting. A proxy goes before a renderer, and the offset is added to the order
 * only, never to the layer.
 */
#include "core/sorting/ObjectSortingLink.h"

#include "engine/Prelude.h"
#include "engine/drawing/Renderer.h"

void ObjectSortingLink::Describe(Type<ObjectSortingLink>& type) {
    type.Base<Component>()
        .Optional("sortingProxyObject", &ObjectSortingLink::sortingProxyObject)
        .Optional("linkedSortingRenderer", &ObjectSortingLink::linkedSortingRenderer)
        .Optional("sortingOrderOffset", &ObjectSortingLink::sortingOrderOffset);
}

void ObjectSortingLink::OnLoaded() {
    if (sortingProxyObject) {
        sortingProxy = sortingProxyObject->Get<IQZRaycastReceiverSortingProxy>();
        // A link that took itself as its proxy would call its own getters without end.
        if (sortingProxy == this) sortingProxy = nullptr;
        if (!sortingProxy) Log::Error("Linked object has to implement IQZRaycastReceiverSortingProxy.");
        // A named object rules out the searches below, even when it has no usable proxy.
        return;
    }
    if (!linkedSortingRenderer) linkedSortingRenderer = GetInChildren<Renderer>(Inactive::Include);
    // The search starts at the parent so that it can't find this link.
    if (!linkedSortingRenderer && Self()->Parent())
        sortingProxy = Self()->Parent()->GetInParents<IQZRaycastReceiverSortingProxy>();
}

int ObjectSortingLink::GetSortingLayerValue() const {
    if (sortingProxy) return sortingProxy->GetSortingLayerValue();
    return linkedSortingRenderer ? SortingLayerValue(linkedSortingRenderer->GetSortingLayer()) : 0;
}

int ObjectSortingLink::GetOrderInLayer() const {
    if (sortingProxy) return sortingProxy->GetOrderInLayer() + sortingOrderOffset;
    return linkedSortingRenderer ? linkedSortingRenderer->Order() + sortingOrderOffset : 0;
}
