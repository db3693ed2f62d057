#include "engine/drawing/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/tweens/Tweens.h"

namespace {

PerRun<std::vector<Ref<Renderer>>> activeRenderers;

} // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>()
        .Optional("sortingLayer", &Renderer::layer)
        .Optional("order", &Renderer::order)
        .Optional("visible", &Renderer::visible)
        .Optional("tint", &Renderer::tint)
        .Action("SetVisible", &Renderer::SetVisible)
        .Action("SetOrder", &Renderer::SetOrder)
        .Action("SetTint", &Renderer::SetTint)
        .Action("SetAlpha", &Renderer::SetAlpha);
}

const std::vector<Ref<Renderer>>& Renderer::Active() {
    return *activeRenderers;
}

void Renderer::SetSorting(SortingLayer newLayer, int newOrder) {
    layer = newLayer;
    order = newOrder;
}

Tween Renderer::FadeTo(float alpha, float seconds) {
    return Tweens::ToFloat(
        this, [this] { return tint.a; }, [this](float value) { tint.a = value; }, alpha, seconds);
}

Tween Renderer::TintTo(Color target, float seconds) {
    return Tweens::ToColor(
        this, [this] { return tint; }, [this](Color value) { tint = value; }, target, seconds);
}

Rect Renderer::WorldBounds() const {
    return WorldPlacement().Enclose(LocalBounds());
}

void Renderer::OnActivated() {
    activeSlot = activeRenderers->size();
    activeRenderers->emplace_back(this);
}

void Renderer::OnDeactivated() {
    // The last one takes its place: cameras sort what they show anyway.
    std::vector<Ref<Renderer>>& active = *activeRenderers;
    if (Renderer* last = active.back().Get()) last->activeSlot = activeSlot;
    active[activeSlot] = active.back();
    active.pop_back();
}
