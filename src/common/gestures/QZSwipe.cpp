/*
 * Gathers the points of one finger's path and tests after each whether the stroke so far is quick,
 * straight and long enough. OnSwipe is raised as soon as it is, even while the finger is still
 * down; lifting it adds a last point and a last test.
 */
#include "common/gestures/QZSwipe.h"

#include "common/gestures/QZGestureRecognizer.h"

namespace {

SwipeDirection DirectionOf(Vec2 stroke) {
    using enum SwipeDirection;
    constexpr float Sector = 45;
    // atan2 counts anticlockwise from the right; this turns it round, so straight up, 90, becomes
    // 270.
    const float clockwise = 360 - Repeat(std::atan2(stroke.y, stroke.x) * DegreesPerRadian, 360);
    float middle = 360;
    // The middles run from 315 for UpRight down to 45 for DownRight, each reaching 22.5 degrees
    // either way. A stroke at 280 falls to Up, whose middle is 270; what no sector takes, near 0
    // or 360, is Right.
    for (const SwipeDirection direction : {UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight}) {
        middle -= Sector;
        if (QZSwipe::IsAngleInRange(clockwise, middle, Sector / 2)) return direction;
    }
    return Right;
}

} // namespace

bool QZSwipe::IsAngleInRange(float angle, float reference, float delta) {
    return reference - delta <= angle && angle <= reference + delta;
}

void QZSwipe::TouchDown(Ref<QZTouch> touch) {
    if (!IsIdle()) return;
    trackedTouches.push_back(touch);
    touchPoints.push_back(touch->touchPosition);
    startTime = Time::Now();
    state = QZGestureState::Began;
}

void QZSwipe::Touching(Ref<QZTouch> touch) {
    if (!IsTracked(touch)) return;
    touchPoints.push_back(touch->touchPosition);
    if (const auto swipe = Completed()) {
        // The swipe is already a copy, so the points can be cleared first, and a handler finds the
        // gesture idle.
        Reset();
        OnSwipe.Raise(*swipe);
    }
}

void QZSwipe::TouchUp(Ref<QZTouch> touch) {
    Touching(touch);
    if (IsTracked(touch)) Reset();
}

void QZSwipe::Reset() {
    QZGesture::Reset();
    touchPoints.clear();
}

std::optional<QZSwipeResult> QZSwipe::Completed() const {
    const float seconds = Time::Now() - startTime;
    if (maxTime > 0 && seconds > maxTime) return std::nullopt;
    const float straight = glm::distance(StartPoint(), EndPoint());
    float path = 0;
    for (size_t i = 1; i < touchPoints.size(); ++i) path += glm::distance(touchPoints[i - 1], touchPoints[i]);
    // A line of 100 pixels allows a path of up to 110; a finger that wanders more is not swiping.
    if (path > straight * trueSwipeRatio || QZGestureRecognizer::ScreenPixelsToCM(straight) < minDistance)
        return std::nullopt;
    const float velocity = seconds > 0 ? QZGestureRecognizer::ScreenPixelsToCM(path) / seconds : 0;
    return QZSwipeResult{DirectionOf(EndPoint() - StartPoint()), velocity, StartPoint(), EndPoint()};
}
