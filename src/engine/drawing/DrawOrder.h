#pragma once

#include "engine/drawing/Renderer.h"

/// Sorts from back to front: by sorting layer, then order, then the greater z, then the older object, with each
/// sorting group standing in for all that is in it.
void SortForDrawing(std::vector<Ref<Renderer>>& renderers);
