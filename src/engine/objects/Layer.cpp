/*
 * Builds a mask by adding each decoded layer to an empty one, so an empty list gives None.
 */
#include "engine/objects/Layer.h"

#include "engine/data/Codec.h"

LayerMask LayerMask::FromData(const Data& data) {
    if (data.TextOr() == "all") return All();
    LayerMask mask = None();
    for (const Layer layer : DecodeStrictly<std::vector<Layer>>(data)) mask = mask.With(layer);
    return mask;
}
