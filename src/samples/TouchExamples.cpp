/*
 * Two components for touch input. The first owns five gesture objects, connects a handler to each
 * one's event and then hands their addresses to the shared recogniser; twist and pinch change the
 * target object, while the others log what they found. The second answers sorting queries by
 * reading its renderer at the time of the call, so it keeps no copy that could go stale.
 */
#include "common/gestures/QZFingerRotate.h"
#include "common/gestures/QZGestureRecognizer.h"
#include "common/gestures/QZHold.h"
#include "common/gestures/QZPinch.h"
#include "common/gestures/QZSwipe.h"
#include "common/gestures/QZTwist.h"
#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "engine/drawing/Renderer.h"

namespace {

/// Twist and pinch an object; circles, swipes and holds go to the log.
class QZGesturesExample : public Component {
public:
    static void Describe(Type<QZGesturesExample>& type) {
        type.Base<Component>().Required("transformToModify", &QZGesturesExample::transformToModify);
    }

    void OnFirstFrame() override {
        // Each event carries a change, not a total, so turns of 5 and then 10 leave the object
        // turned by 15.
        twist.OnTwist.Add(this, [this](QZTwistResult turn) { transformToModify->Rotate({0, turn.deltaAngle, 0}); });
        pinch.OnPinch.Add(this, [this](QZPinchResult spread) {
            // The delta is added to the current scale: from 1, deltas of 0.2 and -0.1 end at 1.1.
            transformToModify->SetLocalScale(transformToModify->LocalScale() + spread.deltaScale);
        });
        rotate.OnRotate.Add(
            this, [](QZFingerRotateResult circle) { Log::Info("Rotate {}", EnumName(circle.rotateDirection)); });
        swipe.OnSwipe.Add(this,
                          [](const QZSwipeResult& stroke) { Log::Info("Swipe {}", EnumName(stroke.swipeDirection)); });
        hold.OnHold.Add(this, [](float seconds) { Log::Info("Hold {:.1f}", seconds); });
        // The list names its element type because the five addresses have different types, from
        // which none could be deduced.
        for (QZGesture* gesture : std::initializer_list<QZGesture*>{&twist, &pinch, &rotate, &swipe, &hold})
            QZGestureRecognizer::AddGesture(gesture);
    }

private:
    Ref<Object> transformToModify;
    QZTwist twist{0};
    QZPinch pinch{0};
    QZFingerRotate rotate{10, 0, 0};
    QZSwipe swipe{1, 0.5f};
    QZHold hold{1, 0.5f, 1};
};

/// Tells the touch layer how far to the front its sprite is.
class QZSortingProxyExample : public Component, public IQZRaycastReceiverSortingProxy {
public:
    static void Describe(Type<QZSortingProxyExample>& type) {
        type.Base<Component>().Required("spriteRenderer", &QZSortingProxyExample::spriteRenderer);
    }

    int GetSortingLayerValue() const override { return SortingLayerValue(spriteRenderer->GetSortingLayer()); }
    int GetOrderInLayer() const override { return spriteRenderer->Order(); }

private:
    Ref<Renderer> spriteRenderer;
};

} // namespace
