/*
 * Keeps a balloon's picture, string, swinging body and colliders in step with its size and with
 * whether it is wrapped. SetBalloon applies a look as a whole; balloonLevel keeps the true size
 * even while a wrap makes the balloon look small. When the balloon leaves an area, that area and
 * the place are remembered. TryToAttach then looks for a new holder while lettingGo narrows what
 * CanAttachArea accepts, and falls back on the remembered area if there is none.
 */
#include "areas/mall/shops/MallFloor4BalloonItem.h"

#include "areas/mall/shops/Floor4BalloonTableArea.h"
#include "areas/mall/shops/Floor4MagicHatArea.h"
#include "areas/mall/shops/ItemBalloonManager.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/water/ActionAreaDiving.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

void MallFloor4BalloonItem::Describe(Type<MallFloor4BalloonItem>& type) {
    // Type and level are each bound twice, as saved values under capitalised names and as optional
    // settings under lower-case ones.
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Mall.BalloonSaveData")
        .Saved("BalloonType", &MallFloor4BalloonItem::balloonType)
        .Saved("BalloonLevel", &MallFloor4BalloonItem::balloonLevel)
        .Optional("balloonType", &MallFloor4BalloonItem::balloonType)
        .Optional("balloonLevel", &MallFloor4BalloonItem::balloonLevel)
        .Required("attachHandPoint", &MallFloor4BalloonItem::attachHandPoint)
        .Required("balloonSVG", &MallFloor4BalloonItem::balloonSVG)
        .Required("balloonStringObj", &MallFloor4BalloonItem::balloonStringObj)
        .Required("smallCollider", &MallFloor4BalloonItem::smallCollider)
        .Required("bigCollider", &MallFloor4BalloonItem::bigCollider);
}

void MallFloor4BalloonItem::Initialize() {
    ItemDraggable::Initialize();
    ownCollider = Get<BoxCollider>();
    ballRigidbody = balloonSVG->Get<RigidBody>();
    ballHingeJoint = balloonSVG->Get<HingeJoint>();
    if (ballRigidbody) ballRigidbody->SetBodyType(BodyType::Static);
    SetBalloon(balloonLevel);
}

// The level given here is only shown, not stored, so a wrapped big balloon can be drawn small and
// still be big when it is unwrapped.
void MallFloor4BalloonItem::SetBalloon(BalloonLevelEnum level) {
    ShowPicture(level);
    const bool big = level == BalloonLevelEnum::Big && !IsWrapped();
    // Without this the body would keep the offset and tilt that swinging or Lean had left.
    if (!big) {
        balloonSVG->Self()->SetLocalPosition(Vec3(0));
        balloonSVG->Self()->SetLocalEuler(Vec3(0));
    }
    SetLineState(big);
    attachHandPoint->SetLocalPosition(big ? Vec3(0, -StringLength, 0) : Vec3(0));
    // A thing that is put away has neither.
    const bool touchable = bigCollider->IsEnabled() || smallCollider->IsEnabled();
    // ToggleObject turns both off for every state but Active. They stay off here, so a change of
    // size cannot make a balloon that is put away touchable.
    bigCollider->SetEnabled(touchable && big);
    smallCollider->SetEnabled(touchable && !big);
    // A wrapped balloon keeps the input collider it has; OnWrapEffectToggled comes back here after
    // unwrapping and picks the right one.
    if (!IsWrapped()) inputCollider = big ? Ref<Collider>(bigCollider) : Ref<Collider>(smallCollider);
}

void MallFloor4BalloonItem::SetLineState(bool active) {
    balloonStringObj->SetActive(active);
    // Body and joint are looked up in Initialize and may be missing; then only the string is
    // switched.
    if (ballRigidbody) {
        ballRigidbody->SetBodyType(active ? BodyType::Dynamic : BodyType::Static);
        ballRigidbody->SetEnabled(active);
    }
    if (ballHingeJoint) ballHingeJoint->SetEnabled(active);
}

// The box stands on the balloon's origin: a picture 2 wide and 3 high gives a centre of (0, 1.5),
// so it spans 0 to 3 in y. While wrapped, the size goes to the effect manager and the balloon's
// own collider is left as it is.
void MallFloor4BalloonItem::UpdateColliders(float width, float height) {
    const Rect box = Rect::Around({0, height * 0.5f}, {width, height});
    if (IsWrapped())
        ExistingEffectManager()->SetUnwrappedBox(box);
    else if (ownCollider)
        ownCollider->SetRect(box);
}

void MallFloor4BalloonItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    const bool big = IsBig() && !IsWrapped();
    bigCollider->SetEnabled(state == ObjectState::Active && big);
    smallCollider->SetEnabled(state == ObjectState::Active && !big);
}

void MallFloor4BalloonItem::ShowPicture(BalloonLevelEnum level) {
    // The picture depends on balloonType too, so a new type has to be set before this runs.
    const Picture picture = ItemBalloonManager::Instance().GetBalloonItemSVGAsset(balloonType, level);
    balloonSVG->SetPicture(picture);
    const Vec2 size = picture.Size();
    UpdateColliders(size.x, size.y);
}

void MallFloor4BalloonItem::ChangeBalloon(BalloonLevelEnum level) {
    ShowPicture(level);
}

void MallFloor4BalloonItem::ChangeBalloonLevel(BalloonLevelEnum level, bool needChangeBalloon) {
    balloonLevel = level;
    // Without needChangeBalloon the old picture, string and grip stay until the next SetBalloon,
    // though IsBig already answers for the new level.
    if (needChangeBalloon) return SetBalloon(level);
    const Vec2 size = balloonSVG->GetPicture().Size();
    UpdateColliders(size.x, size.y);
}

// With 30 degrees and a string of 4 the body moves to (-2, -0.54), which is still 4 away from the
// string's end at (0, -4).
void MallFloor4BalloonItem::Lean(float degrees) {
    if (!IsBig() || IsWrapped()) return;
    const float radians = degrees * RadiansPerDegree;
    // The body turns about the end of its string, which stays where it is.
    balloonSVG->Self()->SetLocalPosition(
        Vec3(-StringLength * std::sin(radians), -StringLength + StringLength * std::cos(radians), 0));
    balloonSVG->Self()->SetLocalEuler(Vec3(0, 0, degrees));
}

Ref<Object> MallFloor4BalloonItem::GetAttachPoint(AnimalHandSide handSide) const {
    // The first entry that matches the side and has a point wins, so the order of the list
    // matters.
    for (const AnimalAttachPoint& point : animalAttachPoints)
        if (HasFlag(point.handside, handSide) && point.attachPoint) return point.attachPoint;
    return attachHandPoint;
}

void MallFloor4BalloonItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    ChangeBalloon(IsWrapped() ? BalloonLevelEnum::Small : balloonLevel);
}

void MallFloor4BalloonItem::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    SetBalloon(wrapped ? BalloonLevelEnum::Small : balloonLevel);
}

bool MallFloor4BalloonItem::CanAttachArea(Ref<ActionArea> area) const {
    if (!IsBig()) return ItemDraggable::CanAttachArea(area);
    // A wrapped big balloon is accepted for every area, without asking the base class.
    if (IsWrapped()) return true;
    const bool allowed = area && (area.Is<ActionAreaAnimalHandSlot>() || area.Is<Floor4MagicHatArea>() ||
                                  area.Is<ActionAreaDiving>() || area.Is<Floor4BalloonTableArea>());
    // Only height counts, and only while letting go: with the string's end at y 10, a hand at y 5
    // is in reach and one at y 3 is not. A hand above the end passes.
    if (allowed && lettingGo && area.Is<ActionAreaAnimalHandSlot>() &&
        attachHandPoint->Position().y - area->Self()->Position().y > HandReach)
        return false;
    return allowed && ItemDraggable::CanAttachArea(area);
}

void MallFloor4BalloonItem::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    pickedUpFrom = area;
    pickedUpAt = Self()->Position();
}

void MallFloor4BalloonItem::TryToAttach(const AreaTypes& ignoredAreaTypes, std::optional<Vec2> desiredPosition,
                                        bool useTween) {
    lettingGo = true;
    ItemDraggable::TryToAttach(ignoredAreaTypes, desiredPosition, useTween);
    // Lowered before the way back, so that the reach limit cannot refuse the hand the balloon came
    // from.
    lettingGo = false;
    if (Holder() || !pickedUpFrom) return;
    // The old area is asked first and forced only if it refuses, since the balloon would otherwise
    // be left without a holder.
    if (!pickedUpFrom->TriggerAction(this, useTween, pickedUpAt)) pickedUpFrom->ForceTriggerAction(this, pickedUpAt);
}

void MallFloor4BalloonItem::Reset() {
    ItemDraggable::Reset();
    balloonSVG->Self()->SetLocalPosition(Vec3(0));
    balloonSVG->Self()->SetLocalEuler(Vec3(0));
    // Forgotten so that a balloon that has been reset is not sent back to an area from before.
    pickedUpFrom = nullptr;
}

void MallFloor4BalloonItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    // The base class overwrites both fields from the save, so they are copied first. A saved
    // number that names no type or level is then replaced by the value from before.
    const BalloonTypeEnum typeBefore = balloonType;
    const BalloonLevelEnum levelBefore = balloonLevel;
    ItemDraggable::ApplySaveData(std::move(data));
    if (!IsNamedValue(balloonType)) balloonType = typeBefore;
    if (!IsNamedValue(balloonLevel)) balloonLevel = levelBefore;
    SetBalloon(balloonLevel);
}
