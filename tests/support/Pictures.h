#pragma once

#include "content/characters/Animal.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Renderer.h"

#include <algorithm>
#include <iterator>
#include <vector>

/// What is drawn as a picture, not as a puff of particles.
inline bool IsPicture(const Renderer& renderer) {
    return !dynamic_cast<const ParticleSystem*>(&renderer);
}

/// The shown pictures of the furniture, but for those of whoever sits or lies on it, with all of the part's
/// renderers, in the order they are drawn.
inline std::vector<Ref<Renderer>> InDrawingOrder(Ref<Object> part, Ref<Object> furniture) {
    std::vector<Ref<Renderer>> all;
    for (const auto& renderer : furniture->GetAllInChildren<Renderer>())
        if (renderer->IsShown() && IsPicture(*renderer) && !renderer->GetInParents<Animal>()) all.push_back(renderer);
    std::ranges::copy(part->GetAllInChildren<Renderer>(), std::back_inserter(all));
    SortForDrawing(all);
    return all;
}
