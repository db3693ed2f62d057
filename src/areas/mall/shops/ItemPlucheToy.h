#pragma once

#include "core/items/ItemDraggable.h"
#include "core/saving/records/areas/MallRecords.h"
#include "engine/drawing/Picture.h"

class ActionArea;
class VectorSprite;

struct PlucheSVG {
    PlucheToyType plucheType{};
    Picture svg;
};

/// The plush animals, each the picture `mall-toys#PlucheToy-Kind`.
namespace PlucheToyManager {

/// Without a picture for a kind that has none.
PlucheSVG GetVisual(PlucheToyType type);

} // namespace PlucheToyManager

/// A plush animal of one of ten kinds.
class ItemPlucheToy : public ItemDraggable {
public:
    static void Describe(Type<ItemPlucheToy>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;

    PlucheToyType Kind() const { return plucheType; }
    void UpdateVisual();

private:
    PlucheToyType plucheType{};
    Ref<VectorSprite> visual;
    /// Where it was put last.
    Ref<ActionArea> actionArea;
};
