#pragma once

#include "content/items/drinks/ItemDrinkable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

NAMED_ENUM(ShakeCategory, None = -1, Strawberry = 0, Orange = 1, Chocolate = 2);

/// A flavour's picture of a shake, for the pool's scene data.
struct ShakeSVG {
    static void Describe(Type<ShakeSVG>& type);

    ShakeCategory Category = ShakeCategory::None;
    Picture Asset;
};

/// A cup that holds a drink, or a milk shake of the drink's colour once the pool's blender has had it.
class SwimmingPoolShakeCup : public ItemDrinkable {
public:
    static void Describe(Type<SwimmingPoolShakeCup>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    bool Consume() override;
    bool Fill(Color color, bool playSound) override;

    void FillShake();
    void ToggleIsShake(bool isShake);
    bool IsShake() const { return isShake; }

private:
    Ref<VectorSprite> shakeSVG;
    bool isShake = false;
    bool isRestoring = false;
};
