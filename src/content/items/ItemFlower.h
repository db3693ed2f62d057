#pragma once

#include "core/items/ItemDraggable.h"
#include "core/items/kinds/FlowerTypeEnum.h"

class VectorSprite;

/// A cut flower. Its origin is the end of the stem, from which it leans to the left.
class ItemFlower : public ItemDraggable {
public:
    static void Describe(Type<ItemFlower>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    FlowerTypeEnum FlowerType() const { return flowerType; }
    void SetFlowerType(FlowerTypeEnum type);
    void UpdateVisual();

protected:
    virtual void UpdateColliders(Vec2 svgSize);

private:
    FlowerTypeEnum flowerType = FlowerTypeEnum::Flower01;
    Ref<VectorSprite> visual;
};
