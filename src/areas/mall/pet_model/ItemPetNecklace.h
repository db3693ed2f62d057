#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A collar or a chain for a pet's neck, one of the catalogue's necklaces by its index.
class ItemPetNecklace : public ItemDraggable {
public:
    static void Describe(Type<ItemPetNecklace>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;

    int NecklaceType() const { return necklaceType; }
    void UpdateVisual();
    /// On a neck, only the pendant answers a touch, so that the pet itself can still be picked up.
    void UpdateCollider(bool onPetNeck);
    float GetNecklaceAttachOffset() const { return 0; }

private:
    Ref<VectorSprite> necklaceSVG;
    int necklaceType = 0;
};
