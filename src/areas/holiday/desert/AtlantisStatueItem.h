#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

NAMED_ENUM(ShapeTypeEnum, Ractangle = 0, Triangle, Circle, Star, Max);

struct ShapeType {
    static void Describe(Type<ShapeType>& type);

    ShapeTypeEnum shape{};
    Picture svg;
};

/// A piece of a sunken statue, of one of four shapes.
class AtlantisStatueItem : public ItemDraggable {
public:
    static void Describe(Type<AtlantisStatueItem>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    ShapeTypeEnum StatueType() const { return ShapeTypeEnum(currentStatue); }
    /// Shows the picture of the present shape; the argument is not used.
    void SetStatueSVG(ShapeTypeEnum typeEnum);

    /// (shape, true at the start of a drag and false at its end).
    static Event<ShapeTypeEnum, bool> OnDragging;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    /// A ShapeTypeEnum, saved as its number.
    int currentStatue = 0;
    Ref<VectorSprite> statueSVG;
    std::vector<ShapeType> allStatue;
};
