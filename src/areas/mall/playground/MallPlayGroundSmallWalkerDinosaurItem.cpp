#include "areas/mall/playground/MallPlayGroundSmallWalkerDinosaurItem.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

void MallPlayGroundSmallWalkerDinosaurItem::Describe(Type<MallPlayGroundSmallWalkerDinosaurItem>& type) {
    type.Base<MallPlayGroundSmallDinosaurItem>()
        .Optional("idleAnimator", &MallPlayGroundSmallWalkerDinosaurItem::idleAnimator)
        .Optional("bodyRenderer", &MallPlayGroundSmallWalkerDinosaurItem::bodyRenderer)
        .Optional("bodyStandAsset", &MallPlayGroundSmallWalkerDinosaurItem::bodyStandAsset);
}

void MallPlayGroundSmallWalkerDinosaurItem::Initialize() {
    MallPlayGroundSmallDinosaurItem::Initialize();
    Stand();
}

void MallPlayGroundSmallWalkerDinosaurItem::OnDetachedFromArea(Ref<ActionArea> area) {
    MallPlayGroundSmallDinosaurItem::OnDetachedFromArea(area);
    Stand();
}

void MallPlayGroundSmallWalkerDinosaurItem::Stand() {
    if (bodyRenderer && bodyStandAsset) bodyRenderer->SetPicture(bodyStandAsset);
}

void MallPlayGroundSmallWalkerDinosaurItem::GetNewPosition(Vec2& target) {
    // The farther end of the stage, at the height it was put down; after a near bump, the end behind it.
    const Vec2 here = Self()->Position();
    const bool right =
        turnBack ? heading < 0 : glm::distance(here, rightBottomVector) >= glm::distance(here, leftBottomVector);
    target = {right ? rightBottomVector.x : leftBottomVector.x, originalPosition.y};
    if (turnBack && std::abs(target.x - here.x) < 0.3f) {
        // Already at that end: it waits where it is for the other to move on.
        turnBack = false;
        heading = 0;
        target = here;
        return;
    }
    turnBack = false;
    heading = target.x - here.x;
    MallPlayGroundSmallDinosaurItem::GetNewPosition(target);
}

float MallPlayGroundSmallWalkerDinosaurItem::HalfWidth() const {
    return bodyRenderer ? bodyRenderer->WorldBounds().Width() / 2 : 1.5f;
}

void MallPlayGroundSmallWalkerDinosaurItem::OnFrame() {
    MallPlayGroundSmallDinosaurItem::OnFrame();
    const Ref<Object> holder = Self()->Parent();
    if (!IsWandering() || heading == 0 || !holder) return;
    const float x = Self()->Position().x;
    for (const auto& child : holder->Children()) {
        const auto other = child->Get<MallPlayGroundSmallWalkerDinosaurItem>();
        if (!other || other == this || !other->IsWandering()) continue;
        const float ahead = other->Self()->Position().x - x;
        // Only the one walking towards the other turns, so that the two part.
        if (ahead * heading <= 0 || std::abs(ahead) >= HalfWidth() + other->HalfWidth() + 0.2f) continue;
        turnBack = true;
        Tweens::Kill(Self());
        WalkOnStage();
        return;
    }
}
