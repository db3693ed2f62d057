#pragma once

#include "areas/mall/playground/MallPlayGroundSmallDinosaurItem.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A toy dinosaur that paces from one end of its stage to the other.
class MallPlayGroundSmallWalkerDinosaurItem : public MallPlayGroundSmallDinosaurItem {
public:
    static void Describe(Type<MallPlayGroundSmallWalkerDinosaurItem>& type);

    void Initialize() override;

protected:
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void GetNewPosition(Vec2& target) override;
    void IdleOnStage() override { WalkOnStage(); }

private:
    void Stand();

    Ref<StreetSVGAnimator> idleAnimator;
    Ref<VectorSprite> bodyRenderer;
    Picture bodyStandAsset;
};
