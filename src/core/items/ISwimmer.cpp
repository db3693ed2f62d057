#include "core/items/ISwimmer.h"

void WaterlineCut::Apply(Object& root, std::optional<float> waterline, const Ref<Renderer>& skip) {
    for (const auto& renderer : cut)
        if (renderer) renderer->SetWorldClip(std::nullopt);
    cut.clear();
    if (!waterline) return;
    // What it holds or wears is cut with it, and whole again once it is let go of.
    constexpr float Far = 1e5f;
    const Rect above{{-Far, *waterline}, {Far, Far}};
    for (const auto& renderer : root.GetAllInChildren<Renderer>()) {
        if (renderer == skip) continue;
        renderer->SetWorldClip(above);
        cut.push_back(renderer);
    }
}
