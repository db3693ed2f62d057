#pragma once

#include "areas/mall/playground/MallPlayGroundSmallDinosaurItem.h"

/// A toy dinosaur that flies from one point of its stage to another.
class MallPlayGroundSmallFlyerDinosaurItem : public MallPlayGroundSmallDinosaurItem {
public:
    static void Describe(Type<MallPlayGroundSmallFlyerDinosaurItem>& type);

protected:
    void GetNewPosition(Vec2& target) override;
    void IdleOnStage() override { WalkOnStage(); }
};
