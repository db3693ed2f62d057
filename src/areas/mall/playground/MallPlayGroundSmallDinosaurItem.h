#pragma once

#include "core/items/ItemDraggable.h"

class StreetSVGAnimator;

NAMED_ENUM(DirectorTypeEnum, Right, Left);
NAMED_ENUM(ActionTypeEnum, Walk, Idle, Max);

/// A wind-up toy dinosaur: given a stage, it wanders on it by itself until it is picked up.
class MallPlayGroundSmallDinosaurItem : public ItemDraggable {
public:
    static void Describe(Type<MallPlayGroundSmallDinosaurItem>& type);

    void SetMoveArea(Vec2 rightTop, Vec2 rightBottom, Vec2 leftTop, Vec2 leftBottom);
    /// The stage is the box of a collider, such as the floor of a stage.
    void SetStage(Ref<Collider> stage);
    bool IsWandering() const { return startDoTween; }

protected:
    void OnDetachedFromArea(Ref<ActionArea> area) override;

    virtual void GetNewPosition(Vec2& target);
    virtual void WalkOnStage();
    virtual void IdleOnStage() {}
    void NextAction();
    void Face(Vec2 target);

    Ref<StreetSVGAnimator> walkAnimator;
    DirectorTypeEnum directorType = DirectorTypeEnum::Right;
    float moveSpeed = 0.3f;
    Vec2 rightTopVector{0};
    Vec2 rightBottomVector{0};
    Vec2 leftTopVector{0};
    Vec2 leftBottomVector{0};
    Vec2 originalPosition{0};
    ActionTypeEnum currentActionType = ActionTypeEnum::Walk;
    bool startDoTween = false;
    Vec3 specialDirectorScale{-1, 1, 1};
    Vec3 normalDirestorScale{1, 1, 1};
};
