#pragma once

#include "core/items/ItemDraggable.h"

class ActionArea;
class VectorSprite;

/// A shell with water inside, which pales when it lies in the sea.
class BeachConchItem : public ItemDraggable {
public:
    static void Describe(Type<BeachConchItem>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;

    void CheckHooverArea();
    void CheckWaterArea(Ref<ActionArea> area);

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    Ref<VectorSprite> seaSVG;
    Color underWater = Color::White();
    Color outWater{1, 1, 1, 0.4f};
};
