/*
 * Keeps the active renderers in one list per layer and sums up what each shows as a hash. A
 * renderer files itself when activated and remembers its layer and slot, which lets it leave the
 * list without a search. A move drops its cached world box and refiles it if its layer has
 * changed.
 */
#include "engine/drawing/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/tweens/Tweens.h"

#include <array>
#include <limits>

namespace {

/// By layer, so that a camera looks only at those of the layers that it shows.
PerRun<std::array<std::vector<Ref<Renderer>>, std::numeric_limits<decltype(LayerMask::bits)>::digits>> activeRenderers;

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

const std::vector<Ref<Renderer>>& Renderer::Active(Layer layer) {
    return activeRenderers->at(std::size_t(layer));
}

void Renderer::SetSorting(SortingLayer newLayer, int newOrder) {
    layer = newLayer;
    order = newOrder;
}

// Writes the alpha alone, whereas TintTo writes the whole colour, alpha included.
Tween Renderer::FadeTo(float alpha, float seconds) {
    return Tweens::ToFloat(
        this, [this] { return tint.a; }, [this](float value) { tint.a = value; }, alpha, seconds);
}

Tween Renderer::TintTo(Color target, float seconds) {
    return Tweens::ToColor(
        this, [this] { return tint; }, [this](Color value) { tint = value; }, target, seconds);
}

DrawnState& DrawnState::Add(const Mat4& matrix) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) Add(matrix[column][row]);
    return *this;
}

DrawnState& DrawnState::AddBits(std::uint64_t bits) {
    // FNV-1a over the eight bytes.
    for (int byte = 0; byte < 8; ++byte, bits >>= 8) value = (value ^ (bits & 0xff)) * 1099511628211ull;
    return *this;
}

std::uint64_t Renderer::Appearance() const {
    // 0 stands for a renderer that shows nothing.
    if (!IsShown() || tint.a <= 0.f) return 0;
    DrawnState state;
    state.Add(Self()->WorldMatrix()).Add(tint).Add(int(layer)).Add(order);
    if (worldClip) state.Add(worldClip->min).Add(worldClip->max);
    // A subclass has to add here whatever else changes its look, or the hash stays the same.
    AddAppearance(state);
    return state.Value();
}

Rect Renderer::WorldBounds() const {
    const Rect local = LocalBounds();
    // The local box is compared because it can change without a move; moves are covered by
    // OnMoved.
    if (!placed || placed->local != local) placed = Placed{local, WorldPlacement().Enclose(local)};
    return placed->world;
}

void Renderer::OnActivated() {
    File();
}

void Renderer::OnDeactivated() {
    Unfile();
}

void Renderer::OnMoved() {
    placed.reset();
    if (!filed || filed->first == Self()->GetLayer()) return;
    Unfile();
    File();
}

void Renderer::File() {
    const Layer own = Self()->GetLayer();
    std::vector<Ref<Renderer>>& active = activeRenderers->at(std::size_t(own));
    // The size before the append is the slot that the renderer is about to get, so this comes
    // first.
    filed.emplace(own, active.size());
    active.emplace_back(this);
}

void Renderer::Unfile() {
    if (!filed) return;
    const auto [own, slot] = *std::exchange(filed, std::nullopt);
    // The last one takes its place: cameras sort what they show anyway.
    std::vector<Ref<Renderer>>& active = activeRenderers->at(std::size_t(own));
    // The last one must learn its new slot: taking out slot 1 of four moves slot 3 there. When
    // this is the last itself, its record is already cleared and must not be touched.
    if (Renderer* last = active.back().Get(); last && last != this) last->filed->second = slot;
    active[slot] = active.back();
    active.pop_back();
}

std::optional<Rect> DrawnBounds(const Object& under, const Object* space,
                                const std::function<bool(const Renderer&)>& counts) {
    std::optional<Placement> toSpace;
    if (space) {
        toSpace = Placement::Of(space->WorldMatrix()).Inverse();
        // A space flattened to a line or point has no inverse, so nothing can be measured in it.
        if (!toSpace) return std::nullopt;
    }
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : under.GetAllInChildren<Renderer>()) {
        if (!renderer->IsShown() || renderer->Alpha() <= 0.f || (counts && !counts(*renderer))) continue;
        const Rect local = renderer->LocalBounds();
        // An empty box would still stretch the result to its position.
        if (local.Size() == Vec2(0)) continue;
        // Enclosing the local box directly in the target space is tighter than enclosing a world
        // box, which has already grown if the object is turned.
        Rect box = toSpace ? (*toSpace * renderer->WorldPlacement()).Enclose(local) : renderer->WorldBounds();
        // The clip is in world units, so it applies only when the result is too.
        if (const auto& clip = renderer->WorldClip(); clip && !space) {
            // Without overlap the intersection below would have its min beyond its max.
            if (!clip->Overlaps(box)) continue;
            box = {glm::max(box.min, clip->min), glm::min(box.max, clip->max)};
        }
        drawn = drawn ? drawn->Including(box) : box;
    }
    return drawn;
}
