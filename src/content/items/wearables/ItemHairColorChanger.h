#pragma once

#include "content/characters/AnimalLooks.h"
#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A hair spray, which dyes the hair that it hovers over.
class ItemHairColorChanger : public ItemDraggable {
public:
    static void Describe(Type<ItemHairColorChanger>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    AnimalHairColorType GetColor() const { return color; }

protected:
    AnimalHairColorType color = AnimalHairColorType::Red;

private:
    void TintLabel();

    /// A white picture on the can that shows the colour.
    Ref<VectorSprite> label;
};
