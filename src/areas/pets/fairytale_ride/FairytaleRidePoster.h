/*
 * Joins a touch receiver to a blink animation, both required from the data.
 */
#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// A poster of a princess who blinks when she is touched.
class FairytaleRidePoster : public SaveableObjectStatic {
public:
    // With a single state, ChangeSVGState can only turn the drawing on.
    NESTED_ENUM(AnimationStateEnum, BlinkEye);

    static void Describe(Type<FairytaleRidePoster>& type);

    void Initialize() override;
    void OnDestroyed() override;

    void ChangeSVGState(AnimationStateEnum state);

private:
    void OnTouch(const QZRaycastHit& hit);

    Ref<QZRaycastReceiver> touchEvent;
    Ref<StreetSVGAnimator> blinkEyeAnimation;
};
