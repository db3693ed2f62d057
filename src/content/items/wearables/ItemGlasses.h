#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A pair of glasses of the catalogue.
class ItemGlasses : public ItemDraggable {
public:
    static void Describe(Type<ItemGlasses>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    int GlassType() const { return glassType; }
    /// Shows at the next UpdateVisual.
    void SetGlassType(int index) { glassType = index; }
    void UpdateVisual();
    std::string MissingLook() const override;
    /// How far the lenses are above the origin, in the world.
    float GetGlassCenterPoint() const;

private:
    Ref<VectorSprite> glassSVG;
    int glassType = 0;
};
