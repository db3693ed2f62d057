#pragma once

#include "engine/drawing/Placement.h"
#include "engine/drawing/SortingLayer.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Painter;
class Picture;

/// Folds the values that decide a drawing into one number, so that two states can be told apart.
class DrawnState {
public:
    DrawnState& Add(const void* pointer) { return AddBits(reinterpret_cast<std::uintptr_t>(pointer)); }
    DrawnState& Add(bool value) { return AddBits(value); }
    DrawnState& Add(int value) { return AddBits(std::uint32_t(value)); }
    DrawnState& Add(float value) { return AddBits(std::bit_cast<std::uint32_t>(value)); }
    DrawnState& Add(Vec2 value) { return Add(value.x).Add(value.y); }
    DrawnState& Add(Color value) { return Add(value.r).Add(value.g).Add(value.b).Add(value.a); }
    DrawnState& Add(const Mat4& matrix);
    std::uint64_t Value() const { return value; }

private:
    DrawnState& AddBits(std::uint64_t bits);

    std::uint64_t value = 14695981039346656037ull;
};

/// Something that cameras show. It is drawn while its object is active, it is enabled, and it is visible.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// Every renderer that is active and enabled on an object of that layer, in no particular order.
    static const std::vector<Ref<Renderer>>& Active(Layer layer);

    SortingLayer GetSortingLayer() const { return layer; }
    void SetSortingLayer(SortingLayer newLayer) { layer = newLayer; }
    int Order() const { return order; }
    void SetOrder(int newOrder) { order = newOrder; }
    void SetSorting(SortingLayer newLayer, int newOrder);

    /// The switch of the drawn mesh, which is separate from the component's own enabled flag.
    bool IsVisible() const { return visible; }
    void SetVisible(bool isVisible) { visible = isVisible; }
    bool IsShown() const { return visible && IsActiveAndEnabled(); }

    /// Multiplies the colours of what is drawn.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = alpha; }
    Tween FadeTo(float alpha, float seconds);
    Tween TintTo(Color target, float seconds);

    /// In the object's own space.
    virtual Rect LocalBounds() const = 0;
    /// The upright box round what is drawn. Kept until the object moves or its own box changes, as every camera asks
    /// for it every frame.
    virtual Rect WorldBounds() const;
    /// From the object's own space into the world, as a camera sees it.
    Placement WorldPlacement() const { return Placement::Of(Self()->WorldMatrix()); }
    /// Only what lies inside this upright box of the world is drawn, as of a swimmer above the waterline. None draws
    /// all of it.
    const std::optional<Rect>& WorldClip() const { return worldClip; }
    void SetWorldClip(const std::optional<Rect>& clip) { worldClip = clip; }

    /// The same number at two moments at which it draws the same: nothing while it is hidden, else what it shows,
    /// where, in which tint and at which depth. Tells whether anything that it shows has changed.
    std::uint64_t Appearance() const;

    /// `view` turns world units into pixels.
    virtual void Draw(Painter& painter, const Placement& view) = 0;
    /// Whether drawing it through `view` covers all of `pixels` with no gap and nothing showing through.
    virtual bool Hides(const Rect& /*pixels*/, const Placement& /*view*/) const { return false; }
    /// Orders the rasters that drawing will need, for a camera of that density which sees `view`, the upright box
    /// in world units.
    virtual void Warm(Painter& /*painter*/, float /*pixelsPerUnit*/, const Rect& /*view*/) const {}
    /// Adds the pictures that warming it orders, so that they can be measured together before.
    virtual void AddPictures(std::vector<Picture>& /*pictures*/) const {}

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    void OnMoved() override;
    /// Adds what this kind of renderer shows besides its placement, tint and depth: its picture, points or particles.
    virtual void AddAppearance(DrawnState& /*state*/) const {}

private:
    void File();
    void Unfile();

    SortingLayer layer = SortingLayer::Background;
    int order = 0;
    bool visible = true;
    Color tint = Color::White();
    std::optional<Rect> worldClip;
    /// Its place in the list of active renderers of its object's layer, while it is in one.
    std::optional<std::pair<Layer, std::size_t>> filed;
    /// The box in its own space that the world box was worked out from, since the object last moved.
    struct Placed {
        Rect local, world;
    };
    mutable std::optional<Placed> placed;
};

/// The upright box round what the shown renderers on `under` and below it draw, in the space of `space` (the world
/// when null), with the world clips applied; none when nothing is drawn. `counts` may leave renderers out.
std::optional<Rect> DrawnBounds(const Object& under, const Object* space = nullptr,
                                const std::function<bool(const Renderer&)>& counts = {});
