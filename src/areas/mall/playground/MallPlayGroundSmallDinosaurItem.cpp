/*
 * Keeps a toy dinosaur busy on a stage with a chain of random actions. SetStage turns a collider's
 * bounds into four corners, SetMoveArea stores them and starts the chain, and NextAction picks the
 * action; a finished walk calls NextAction again. OnDetachedFromArea breaks the chain by killing
 * the tweens on the object.
 */
#include "areas/mall/playground/MallPlayGroundSmallDinosaurItem.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemTweener.h"
#include "engine/physics/Collider.h"

void MallPlayGroundSmallDinosaurItem::Describe(Type<MallPlayGroundSmallDinosaurItem>& type) {
    type.Base<ItemDraggable>()
        .Optional("walkAnimator", &MallPlayGroundSmallDinosaurItem::walkAnimator)
        .Optional("directorType", &MallPlayGroundSmallDinosaurItem::directorType)
        .Optional("moveSpeed", &MallPlayGroundSmallDinosaurItem::moveSpeed)
        .Action("SetStage", &MallPlayGroundSmallDinosaurItem::SetStage);
}

void MallPlayGroundSmallDinosaurItem::SetStage(Ref<Collider> stage) {
    if (!stage) return;
    const Rect box = stage->Bounds();
    // Bounds from (0, 0) to (4, 2) give (4, 2), (4, 0), (0, 2) and (0, 0), in the order right top,
    // right bottom, left top, left bottom.
    SetMoveArea(box.max, {box.max.x, box.min.y}, {box.min.x, box.max.y}, box.min);
}

void MallPlayGroundSmallDinosaurItem::SetMoveArea(Vec2 rightTop, Vec2 rightBottom, Vec2 leftTop, Vec2 leftBottom) {
    rightTopVector = rightTop;
    rightBottomVector = rightBottom;
    leftTopVector = leftTop;
    leftBottomVector = leftBottom;
    originalPosition = Self()->Position();
    NextAction();
    startDoTween = true;
}

void MallPlayGroundSmallDinosaurItem::NextAction() {
    currentActionType = ActionTypeEnum(Random::Range(0, 2));
    if (currentActionType == ActionTypeEnum::Walk)
        WalkOnStage();
    else
        IdleOnStage();
}

void MallPlayGroundSmallDinosaurItem::WalkOnStage() {
    if (walkAnimator) walkAnimator->Restart();
    Vec2 target{1, 1};
    GetNewPosition(target);
    const Vec2 from = Self()->Position();
    // A larger moveSpeed shortens the walk: a move time of 2 at speed 2 gives 0.8 to 1.2 seconds.
    // The speed must not be zero.
    const float seconds = ItemTweener::GetMoveTime(from, target) * Random::Range(0.8f, 1.2f) / moveSpeed;
    Tweens::Move(Self(), target, seconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &MallPlayGroundSmallDinosaurItem::NextAction});
}

void MallPlayGroundSmallDinosaurItem::GetNewPosition(Vec2& target) {
    Face(target);
}

void MallPlayGroundSmallDinosaurItem::Face(Vec2 target) {
    // The turn is made on the first child, so the item's own scale is untouched; with no children
    // nothing turns.
    const auto children = Self()->Children();
    if (children.empty()) return;
    const float x = Self()->Position().x;
    // For directorType Right, an x of 3 and a target at 1 give 3 > 1, so specialDirectorScale is
    // used. When both x values are equal, normalDirestorScale applies.
    const bool turns = (directorType == DirectorTypeEnum::Right && x > target.x) ||
                       (directorType == DirectorTypeEnum::Left && x < target.x);
    children.front()->SetLocalScale(turns ? specialDirectorScale : normalDirestorScale);
}

void MallPlayGroundSmallDinosaurItem::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    if (walkAnimator) walkAnimator->Stop();
    // If no chain was started, other tweens on the object are left running.
    if (!startDoTween) return;
    startDoTween = false;
    Tweens::Kill(Self());
}
