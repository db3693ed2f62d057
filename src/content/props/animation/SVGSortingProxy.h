#pragma once

#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "engine/Prelude.h"

class VectorSprite;

/// Gives the touch target on its object the depth of a picture.
class SVGSortingProxy : public Component, public IQZRaycastReceiverSortingProxy {
public:
    static void Describe(Type<SVGSortingProxy>& type);

    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

private:
    Ref<VectorSprite> svgRenderer;
};
