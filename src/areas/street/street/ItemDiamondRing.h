#pragma once

#include "content/items/ItemMoney.h"
#include "engine/drawing/Picture.h"

class EffectController;
class VectorSprite;

NAMED_ENUM(DiamondRingType, Diamond01 = 1, Diamond02, Diamond03, Diamond04, Diamond05, Diamond06);

struct DiamondRingItemData {
    DiamondRingType type{};
    Picture svg;
};

/// The catalogue of rings: each design is the picture `rings#Design`.
namespace DiamondRingManager {

/// Without a picture for a design that has none.
DiamondRingItemData GetDiamondRingItemData(DiamondRingType type);

} // namespace DiamondRingManager

/// A ring that sparkles when it is picked up.
class ItemDiamondRing : public ItemGeneralMoney {
public:
    static void Describe(Type<ItemDiamondRing>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    void UpdateVisual();

    DiamondRingType diamondRingType = DiamondRingType::Diamond01;
    Ref<VectorSprite> visual;
    Ref<EffectController> effect;
};
