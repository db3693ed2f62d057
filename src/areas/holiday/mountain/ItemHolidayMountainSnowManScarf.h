#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// The snowman's scarf: wrapped round the neck while it is on the body, loose when taken off.
class ItemHolidayMountainSnowManScarf : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayMountainSnowManScarf>& type);

    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void SwitchState(bool isWeared);
    bool IsWeared() const { return m_IsWeared; }

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    Ref<VectorSprite> render;
    Picture svgNormal;
    Picture svgWeared;
    bool m_IsWeared = false;
};
