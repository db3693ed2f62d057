/*
 * Reads layer and order from the sprite at each query, so a change to the sprite counts from the
 * next query on.
 */
#include "content/props/animation/SVGSortingProxy.h"

#include "engine/drawing/VectorSprite.h"

void SVGSortingProxy::Describe(Type<SVGSortingProxy>& type) {
    type.Base<Component>().Required("svgRenderer", &SVGSortingProxy::svgRenderer);
}

int SVGSortingProxy::GetSortingLayerValue() const {
    return SortingLayerValue(svgRenderer->GetSortingLayer());
}

int SVGSortingProxy::GetOrderInLayer() const {
    return svgRenderer->Order();
}
