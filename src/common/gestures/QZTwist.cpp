/*
 * Waits until the line between two fingers has turned far enough, then reports each further turn
 * as a step and as a total.
 */
#include "common/gestures/QZTwist.h"

#include "common/math/Vector3Helper.h"

float QZTwist::Angle() const {
    return Vector3Helper::GetAngleInPlane(Vec3(Span(), 0), {0, 1, 0}, {0, 0, -1});
}

void QZTwist::Pair() {
    firstRotation = Angle();
    if (minRotation == 0) Begin();
}

void QZTwist::Begin() {
    initialRotation = previousRotation = Angle();
    state = QZGestureState::Began;
    OnTwistStart.Raise({});
}

void QZTwist::Follow() {
    const float angle = Angle();
    if (IsIdle() && std::abs(DeltaAngle(angle, firstRotation)) > minRotation) Begin();
    if (IsIdle()) return;
    // In the call that begins the twist both values are 0, because Begin has just stored this same
    // angle.
    result = {DeltaAngle(angle, previousRotation), DeltaAngle(angle, initialRotation)};
    previousRotation = angle;
    state = QZGestureState::RecognizedAndStillRecognizing;
    OnTwist.Raise(result);
}
