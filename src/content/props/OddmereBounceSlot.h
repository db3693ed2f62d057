#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class EdgeCollider;

/// A trampoline: throws whatever is put on it to a random spot of its landing edges.
class OddmereBounceSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<OddmereBounceSlot>& type);

    void Initialize() override;

    Event<> OnBounce;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    virtual void TriggerBounce(Ref<ItemDraggable> item);

private:
    void Throw(Ref<ItemDraggable> item);
    void SetTweenParent(Ref<ItemDraggable> item);
    Tween Arc(Vec3 from, Vec3 to, float height, float seconds) const;
    void OnMoveFinish(Ref<ItemDraggable> item);

    float bounceHeight = 10;
    float bounceDuration = 1;
    /// The length and height of a second arc, as a share of the first.
    float secondBounceFactor = 0;
    bool rotateWhenBoucing = false;
    std::vector<Ref<EdgeCollider>> landingAreas;
    Curve jumpCurve;
    /// What flies, so that the item turns about its middle.
    Ref<Object> tweenTransform;
};
