/*
 * Works out how far scrolled content moves in each update: with the finger during a touch, then
 * coasting to a halt, and back to the edge if it was pulled too far. A touch runs through DoTouch,
 * repeated DoUpdate calls and DoUntouch, after which updates go on until the state is idle.
 * DoUpdate shifts just its own containerBounds; the caller has to apply the returned step to what
 * is on screen.
 */
#include "common/behaviours/Scroller.h"

namespace {

constexpr float EndZoneRollBackEase = 4;
constexpr float EndZoneSpeedPercentage = 0.25f;
constexpr int SpeedSampleLenght = 5;
constexpr float EquivalentToZero = 0.01f;

} // namespace

Scroller::Scroller(Rect viewportBounds, Rect containerBounds, float maxReleaseSpeed, float decelerationSpeed)
    : viewportBounds(viewportBounds), containerBounds(containerBounds), maxReleaseSpeed(maxReleaseSpeed),
      decelerationSpeed(decelerationSpeed) {}

void Scroller::DoTouch(Vec2 touchPosition) {
    // Samples of an earlier touch must not count towards this one's release speed.
    touchSpeedQueue.clear();
    scrollerState = ScrollerState::Scrolling;
    speed = Vec2(0);
    lastTouchPosition = touchPosition;
}

Vec2 Scroller::DoUpdate(Vec2 touchPosition, float deltaTime) {
    if (scrollerState == ScrollerState::Idle) return Vec2(0);
    const Vec2 delta =
        scrollerState == ScrollerState::Scrolling ? Follow(touchPosition, deltaTime) : Decelerate(deltaTime);
    containerBounds = {containerBounds.min + delta, containerBounds.max + delta};
    return delta;
}

void Scroller::DoUntouch() {
    scrollerState = ScrollerState::Decelerating;
    Vec2 average{0};
    for (const Vec2& sample : touchSpeedQueue) average += sample / float(touchSpeedQueue.size());
    // Caps the length at maxReleaseSpeed and keeps the direction. Without samples the average
    // stays zero and nothing coasts.
    speed = MoveTowards(Vec2(0), average, maxReleaseSpeed);
}

Vec2 Scroller::Follow(Vec2 touchPosition, float deltaTime) {
    const Vec2 moved = touchPosition - std::exchange(lastTouchPosition, touchPosition);
    // Out of bounds the content follows at a quarter of the finger's pace, so 20 becomes 5, and
    // the speed samples slow down with it.
    const Vec2 delta = IsOutOfBound() ? moved * EndZoneSpeedPercentage : moved;
    if (deltaTime > 0) touchSpeedQueue.push_back(delta / deltaTime);
    if (Count(touchSpeedQueue) > SpeedSampleLenght) touchSpeedQueue.pop_front();
    return delta;
}

Vec2 Scroller::Decelerate(float deltaTime) {
    speed = MoveTowards(speed, Vec2(0), decelerationSpeed * deltaTime);
    const Vec2 correction = Correction();
    for (const int axis : {0, 1})
        if (correction[axis] != 0)
            speed[axis] = Clamp(correction[axis] * EndZoneRollBackEase, -maxReleaseSpeed, maxReleaseSpeed);
    // Compares the squared speed, so anything slower than 0.1 comes to rest after this last step.
    if (glm::dot(speed, speed) < EquivalentToZero) scrollerState = ScrollerState::Idle;
    return speed * deltaTime;
}

Vec2 Scroller::Correction() const {
    const Vec2 low = viewportBounds.min - containerBounds.min, high = viewportBounds.max - containerBounds.max;
    Vec2 correction{0};
    for (const int axis : {0, 1}) {
        // Both differences share a sign only when the content can move closer. A viewport of 0 to
        // 100 and content of 20 to 220 give -20 and -120, so it goes back by 20. Content of -50 to
        // 150 gives 50 and -50 and needs nothing.
        if (low[axis] < 0 && high[axis] < 0) correction[axis] = std::max(low[axis], high[axis]);
        if (low[axis] > 0 && high[axis] > 0) correction[axis] = std::min(low[axis], high[axis]);
    }
    return correction;
}
