/*
 * Sends the toy to whichever end of its stage lies farther off, and gives its body the standing
 * picture at setup and after it leaves an area.
 */
#include "areas/mall/playground/MallPlayGroundSmallWalkerDinosaurItem.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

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
    // Both are optional; if either is unset, the body keeps the picture it has.
    if (bodyRenderer && bodyStandAsset) bodyRenderer->SetPicture(bodyStandAsset);
}

void MallPlayGroundSmallWalkerDinosaurItem::GetNewPosition(Vec2& target) {
    // The farther end of the stage, at the height it was put down.
    const Vec2 here = Self()->Position();
    // With bottom corners at (-4, 0) and (4, 0), a toy at (1, 0) is 3 from the right and 5 from
    // the left, so it heads for x = -4. A tie goes right.
    const bool right = glm::distance(here, rightBottomVector) >= glm::distance(here, leftBottomVector);
    target = {right ? rightBottomVector.x : leftBottomVector.x, originalPosition.y};
    MallPlayGroundSmallDinosaurItem::GetNewPosition(target);
}
