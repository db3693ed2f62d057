/*
 * Waits until the gap between two fingers has changed enough, then reports it relative to the gap
 * at that moment.
 */
#include "common/gestures/QZPinch.h"

#include "common/gestures/QZGestureRecognizer.h"

float QZPinch::Distance() const {
    // Fingers on one spot would otherwise give a divisor of zero.
    constexpr float LeastPixels = 0.0001f;
    return QZGestureRecognizer::ScreenPixelsToCM(std::max(glm::length(Span()), LeastPixels));
}

void QZPinch::Follow() {
    const float distance = Distance();
    if (!IsIdle()) {
        // Begun at 4 cm, a move from 5 to 6 gives a delta of 0.25 and a scale of 1.5.
        result = {(distance - previousDistance) / initialDistance, distance / initialDistance};
        previousDistance = distance;
        state = QZGestureState::RecognizedAndStillRecognizing;
        OnPinch.Raise(result);
    } else if (std::abs(distance - firstDistance) >= minScaleDistance) {
        initialDistance = previousDistance = distance;
        state = QZGestureState::Began;
        OnPinchStart.Raise({});
    }
}
