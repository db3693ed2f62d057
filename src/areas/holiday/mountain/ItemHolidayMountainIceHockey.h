#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class HolidayMountainSkateArea;
class VectorSprite;

/// A hockey puck: a stick that sweeps over it pushes it across the rink it lies on.
class ItemHolidayMountainIceHockey : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayMountainIceHockey>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    /// Pushed by `strength` when it lies on a rink.
    void OnStickInCheckArea(Vec2 strength);
    bool IsPointInOwnArea(Vec3 position) const;
    void UpdateVisual();
    Ref<HolidayMountainSkateArea> SkateArea() const { return skateArea; }

protected:
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;

private:
    Ref<VectorSprite> svgRender;
    std::vector<Picture> svgList;
    int svgIndex = 0;
    Picture currentGraphic;
    Ref<HolidayMountainSkateArea> skateArea;
};
