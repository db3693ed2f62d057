#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A hat of the catalogue. A soft one folds when it is put down.
class ItemHat : public ItemDraggable {
public:
    static void Describe(Type<ItemHat>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;

    int HatType() const { return hatType; }
    /// Shows at the next UpdateVisual.
    void SetHatType(int index) { hatType = index; }
    void UpdateVisual();
    std::string MissingLook() const override;

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    void Show(Picture picture);

    Ref<VectorSprite> hatSVG;
    int hatType = 0;
    Picture svg;
    Picture foldSvg;
};
