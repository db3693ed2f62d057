#pragma once

#include "areas/mall/playground/MallPlayGroundSmallDinosaurItem.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A toy dinosaur that paces from one end of its stage to the other, and turns back before it bumps into another one
/// pacing on the same stage.
class MallPlayGroundSmallWalkerDinosaurItem : public MallPlayGroundSmallDinosaurItem {
public:
    static void Describe(Type<MallPlayGroundSmallWalkerDinosaurItem>& type);

    void Initialize() override;

protected:
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void GetNewPosition(Vec2& target) override;
    void IdleOnStage() override { WalkOnStage(); }
    void OnFrame() override;

private:
    void Stand();
    float HalfWidth() const;

    float heading = 0;
    bool turnBack = false;

    Ref<StreetSVGAnimator> idleAnimator;
    Ref<VectorSprite> bodyRenderer;
    Picture bodyStandAsset;
};
