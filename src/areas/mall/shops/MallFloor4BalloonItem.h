#pragma once

#include "core/items/ItemDraggable.h"
#include "core/saving/records/areas/MallRecords.h"

class BoxCollider;
class HingeJoint;
class PolygonCollider;
class RigidBody;
class VectorSprite;

/// A balloon of the mall. A big one floats on a string that swings under physics while it is carried; it is held by
/// the string's end and may only go into a hand, onto the balloon table, into the magic hat or into water or sky.
/// A small one, a special one and any wrapped one behave like any other thing.
class MallFloor4BalloonItem : public ItemDraggable {
public:
    static void Describe(Type<MallFloor4BalloonItem>& type);

    void Initialize() override;
    void Reset() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    bool CanAttachArea(Ref<ActionArea> area) const override;
    /// A big balloon that no area takes goes back where it was picked up.
    void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                     bool useTween = true) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;

    BalloonLevelEnum CurrentBalloonLevel() const { return balloonLevel; }
    BalloonTypeEnum CurrentBalloonType() const { return balloonType; }
    bool IsBig() const { return balloonLevel == BalloonLevelEnum::Big; }

    /// Shows that size, with its string, touch box and grip.
    void SetBalloon(BalloonLevelEnum level);
    /// The string shows and swings, or hides and holds still.
    void SetLineState(bool active);
    void UpdateColliders(float width, float height);
    /// Only the picture and the touch box's size.
    void ChangeBalloon(BalloonLevelEnum level);
    void ChangeBalloonLevel(BalloonLevelEnum level, bool needChangeBalloon);
    /// Tilts a big balloon's body on its string by that many degrees, turning about the string's end, from where
    /// it swings back freely. Balloons tied to one knot are leant apart, or their bodies would sit exactly on top
    /// of each other with nothing to push them aside.
    void Lean(float degrees);
    /// Where a hand of that side holds it.
    Ref<Object> GetAttachPoint(AnimalHandSide handSide) const;
    void SetRaycastTransform(Ref<Object> transform) { raycastTransform = transform; }

    /// The grip of a big balloon lies this far under the knot.
    static constexpr float StringLength = 4;
    /// Let go, a big balloon goes to a hand no further than this under the end of its string, never to one on the
    /// floor beneath.
    static constexpr float HandReach = 6;

protected:
    void HandleOnDragStartSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;

private:
    /// Shows the picture and fits the touch box to it.
    void ShowPicture(BalloonLevelEnum level);

    BalloonTypeEnum balloonType = BalloonTypeEnum::Red;
    BalloonLevelEnum balloonLevel = BalloonLevelEnum::Big;
    Ref<Object> attachHandPoint;
    Ref<VectorSprite> balloonSVG;
    Ref<Object> balloonStringObj;
    Ref<BoxCollider> smallCollider;
    Ref<PolygonCollider> bigCollider;

    Ref<BoxCollider> ownCollider;
    Ref<RigidBody> ballRigidbody;
    Ref<HingeJoint> ballHingeJoint;

    Ref<ActionArea> pickedUpFrom;
    Vec2 pickedUpAt{0};
    /// While it is let go: only then does a hand have to be within reach of its string.
    bool lettingGo = false;
};
