#pragma once

#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "engine/objects/Component.h"

class Renderer;

/// Gives a touch target the depth of something else: of `sortingProxyObject` or of `linkedSortingRenderer`. With
/// neither, it takes the first renderer on or under its object, else the nearest proxy above.
class ObjectSortingLink : public Component, public IQZRaycastReceiverSortingProxy {
public:
    static void Describe(Type<ObjectSortingLink>& type);

    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

    void OnLoaded() override;

private:
    Ref<Object> sortingProxyObject;
    Ref<IQZRaycastReceiverSortingProxy> sortingProxy;
    Ref<Renderer> linkedSortingRenderer;
    int sortingOrderOffset = 0;
};
