#pragma once

#include "content/characters/AnimalLooks.h"
#include "core/items/ItemDraggable.h"

/// A hair spray, which dyes the hair that it hovers over.
class ItemHairColorChanger : public ItemDraggable {
public:
    static void Describe(Type<ItemHairColorChanger>& type);

    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    AnimalHairColorType GetColor() const { return color; }

protected:
    AnimalHairColorType color = AnimalHairColorType::Red;
};
