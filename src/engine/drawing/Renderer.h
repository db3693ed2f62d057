#pragma once

#include "engine/drawing/Placement.h"
#include "engine/drawing/SortingLayer.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

#include <optional>
#include <utility>
#include <vector>

class Painter;
class Picture;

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

private:
    void File();
    void Unfile();

    SortingLayer layer = SortingLayer::Background;
    int order = 0;
    bool visible = true;
    Color tint = Color::White();
    /// Its place in the list of active renderers of its object's layer, while it is in one.
    std::optional<std::pair<Layer, std::size_t>> filed;
    /// The box in its own space that the world box was worked out from, since the object last moved.
    struct Placed {
        Rect local, world;
    };
    mutable std::optional<Placed> placed;
};
