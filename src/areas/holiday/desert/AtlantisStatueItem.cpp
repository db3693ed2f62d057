/*
 * Keeps a statue's shape as one number and derives its picture and input collider from it.
 * Initialize and ApplySaveData both end in SetStatueSVG, so the view follows the number after
 * setup and after loading. Drags are announced through a static event shared by all statues, so a
 * listener needs no reference to a particular one.
 */
#include "areas/holiday/desert/AtlantisStatueItem.h"

#include "engine/drawing/VectorSprite.h"

Event<ShapeTypeEnum, bool> AtlantisStatueItem::OnDragging;

void ShapeType::Describe(Type<ShapeType>& type) {
    type.Required("Type", &ShapeType::shape).Required("SVG", &ShapeType::svg);
}

void AtlantisStatueItem::Describe(Type<AtlantisStatueItem>& type) {
    using Statue = AtlantisStatueItem;
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.StatueSaveData")
        .Saved("StatueIndex", &Statue::currentStatue)
        .Optional("currentStatue", &Statue::currentStatue)
        .Required("statueSVG", &Statue::statueSVG)
        .Required("allStatue", &Statue::allStatue);
}

void AtlantisStatueItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    // Kept because the base call overwrites currentStatue with the saved number. Max is 4, so a
    // saved 4 or -1 is put back to this value.
    const int before = currentStatue;
    ItemDraggable::ApplySaveData(std::move(data));
    // A saved number that is no shape keeps the picture the statue has.
    if (currentStatue < 0 || currentStatue >= int(ShapeTypeEnum::Max)) currentStatue = before;
    SetStatueSVG(StatueType());
}

void AtlantisStatueItem::Initialize() {
    ItemDraggable::Initialize();
    SetStatueSVG(StatueType());
}

void AtlantisStatueItem::SetStatueSVG(ShapeTypeEnum) {
    for (const ShapeType& shape : allStatue)
        if (shape.shape == StatueType()) {
            statueSVG->SetPicture(shape.svg);
            // The pictures may differ in size, so the touchable box is fitted anew. A shape
            // missing from allStatue leaves both picture and box as they were.
            FitInputCollider(StandingBox(shape.svg.Size()));
            return;
        }
}

void AtlantisStatueItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (!IsWrapped()) OnDragging.Raise(StatueType(), true);
}

void AtlantisStatueItem::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    if (!IsWrapped()) OnDragging.Raise(StatueType(), false);
}
