/*
 * Picks a random point within the stage's corners as the next flight target, then hands it to the
 * base class by reference.
 */
#include "areas/mall/playground/MallPlayGroundSmallFlyerDinosaurItem.h"

void MallPlayGroundSmallFlyerDinosaurItem::Describe(Type<MallPlayGroundSmallFlyerDinosaurItem>& type) {
    type.Base<MallPlayGroundSmallDinosaurItem>();
}

void MallPlayGroundSmallFlyerDinosaurItem::GetNewPosition(Vec2& target) {
    target = {Random::Range(leftTopVector.x, rightBottomVector.x), Random::Range(leftBottomVector.y, leftTopVector.y)};
    MallPlayGroundSmallDinosaurItem::GetNewPosition(target);
}
