#pragma once

#include "core/areas/ActionAreaAttach.h"

class ClipPlayer;
class EffectController;
class VectorSprite;

/// The brew of the cauldron. What falls in dyes it: a magic ingredient with its own colour, anything else with a
/// colour of chance, and an open empty potion bottle is filled with it. A pet that jumps in makes it boil over:
/// everything in it is thrown out, and the brew wells up again five seconds later.
class FairytaleRideCauldronArea : public ActionAreaAttach {
public:
    static void Describe(Type<FairytaleRideCauldronArea>& type);

    void Initialize() override;
    void OnDestroyed() override;

    Color CurrentLiquidColor() const { return currentLiquidColor; }
    bool IsLiquidShown() const { return liquidShown; }
    void SetLiquidColor(Color color);
    void SetLiquidState(bool active);
    void PlaySound();
    void StopSound();
    static Color RandomColor();
    void SetActiveArea(bool active) { canActiveArea = active; }

    void PetIntoTheCauldron(Ref<ItemDraggable> item);
    void PetFallDownGround(Ref<ItemDraggable> item);
    void AppearWater();

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    friend class FairytaleRideCauldron;

    void OnSceneInitialized();
    void ActivateAfterRefill();

    std::vector<Ref<VectorSprite>> liquidSvg;
    Ref<Object> petFallPoint;
    Ref<EffectController> explodeEffect;
    Color defaultColor = Color::White();
    Ref<ClipPlayer> appearWaterAnimation;
    std::string appearWaterAnimationName = "CauldronAppearWater";
    int soundId = -1;
    Color currentLiquidColor = Color::White();
    Vec3 fallPosition{0};
    bool canActiveArea = true;
    bool liquidShown = true;
};
