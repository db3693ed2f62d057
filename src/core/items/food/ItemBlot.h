#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// The stain that making a dish leaves. It lands like an item, cannot be picked up, is rubbed away with the sponge
/// or the broom, and is never saved.
class ItemBlot : public ItemDraggable {
public:
    static void Describe(Type<ItemBlot>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren) override;
    void Reset() override;
    void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                     bool useTween = true) override;
    void OnItemHoveringInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    bool IsKeptWhenStranded() const override { return false; }

    void SetupBlot();
    /// It starts out transparent.
    void SetColor(Color color);
    float SvgHeight() const;
    void Cleaning(float amount);
    /// Back to the free blots.
    void ReturnItem();

protected:
    /// Blots belong to their own pool, not to a scene.
    void ReportToScene() override {}

private:
    Routine GradualChangeAlpha();

    Ref<VectorSprite> svgRender;
    Pending fadeIn;
    Pending returnInvoke;
    bool isCleaned = false;
};
