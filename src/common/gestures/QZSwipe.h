#pragma once

#include "common/gestures/QZGesture.h"

NAMED_ENUM(SwipeDirection, Left = 1, Right = 2, Up = 4, Down = 8, UpLeft = 16, DownLeft = 32, UpRight = 64,
           DownRight = 128, Horizontal = 3, Vertical = 12, Cardinal = 15, DiagonalUp = 80, DiagonalDown = 160,
           DiagonalLeft = 48, DiagonalRight = 192, Diagonal = 240, RightSide = 194, LeftSide = 49, TopSide = 84,
           BottomSide = 168, All = 255);

struct QZSwipeResult {
    /// One of the eight single directions.
    SwipeDirection swipeDirection = SwipeDirection::Right;
    /// Centimetres a second.
    float velocity = 0;
    Vec2 startPoint{0}, endPoint{0};
};

/// A straight stroke of at least `minDistance` centimetres, within `maxTime` seconds unless that is 0.
class QZSwipe : public QZGesture {
public:
    /// How much longer than the straight line the path may be.
    static constexpr float trueSwipeRatio = 1.1f;

    QZSwipe(float minDistance, float maxTime) : minDistance(minDistance), maxTime(maxTime) {}

    static bool IsAngleInRange(float angle, float reference, float delta);
    Vec2 StartPoint() const { return touchPoints.empty() ? Vec2(0) : touchPoints.front(); }
    Vec2 EndPoint() const { return touchPoints.empty() ? Vec2(0) : touchPoints.back(); }

    void TouchDown(Ref<QZTouch> touch) override;
    void Touching(Ref<QZTouch> touch) override;
    void TouchUp(Ref<QZTouch> touch) override;
    void Reset() override;

    Event<const QZSwipeResult&> OnSwipe;

private:
    std::optional<QZSwipeResult> Completed() const;

    float minDistance;
    float maxTime;
    std::vector<Vec2> touchPoints;
    float startTime = 0;
};
