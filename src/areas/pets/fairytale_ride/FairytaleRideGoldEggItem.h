#pragma once

#include "core/items/ItemDraggable.h"

class EffectController;
class VectorSprite;

/// A golden egg of the goose, each of its own tint, with a sparkle whenever it shows.
class FairytaleRideGoldEggItem : public ItemDraggable {
public:
    static void Describe(Type<FairytaleRideGoldEggItem>& type);

    void Initialize() override;
    void OnActivated() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    Color EggColor() const { return eggColor; }

private:
    Ref<VectorSprite> eggRenderer;
    Color eggColor = Color::White();
    Ref<EffectController> effect;
};
