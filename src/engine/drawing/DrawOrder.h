#pragma once

#include "engine/drawing/Renderer.h"

/// Sorts from back to front: by sorting layer, then order, then the greater z, then the older object, with each
/// sorting group standing in for all that is in it.
void SortForDrawing(std::vector<Ref<Renderer>>& renderers);

/// Of `others`, those drawn after every one of `own`: what lies over them wherever the two overlap.
std::vector<Ref<Renderer>> DrawnOver(const std::vector<Ref<Renderer>>& own, const std::vector<Ref<Renderer>>& others);
