#pragma once

#include "content/characters/AnimalLooks.h"
#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A costume. It lies folded, and unfolds in the child's hand and on a hanger.
class ItemWearable : public ItemDraggable {
public:
    NESTED_ENUM(ClothState, Folded, Unfolded);

    static void Describe(Type<ItemWearable>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;

    AnimalCostumeType CostumeType() const { return costumeType; }
    void SetCostumeType(AnimalCostumeType type);
    /// Does nothing while it is wrapped.
    void SetClothState(ClothState state);
    /// Where a hanger holds it, in its own space.
    Vec3 HangerAttachOffset() const { return {0, hangerHeight, 0}; }

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    void UpdateVisual();

    AnimalCostumeType costumeType = AnimalCostumeType::None;
    Ref<VectorSprite> visual;
    ClothState currentClothState = ClothState::Folded;
    float hangerHeight = 0;
};
