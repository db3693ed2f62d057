/*
 * Plays finger strokes against the gesture recognizers and checks which events they raise and what
 * they measure. A test makes a gesture as a local, hands its address to AddGesture and listens to
 * it, so the gesture has to outlive the strokes. The fixture sets the screen's dpi so that
 * distances in the tests read as centimetres.
 */
#include "common/TouchTest.h"
#include "common/gestures/QZFingerRotate.h"
#include "common/gestures/QZGestureRecognizer.h"
#include "common/gestures/QZHold.h"
#include "common/gestures/QZPinch.h"
#include "common/gestures/QZSwipe.h"
#include "common/gestures/QZTap.h"
#include "common/gestures/QZTwist.h"
#include "engine/device/Device.h"

namespace {

class GestureTest : public TouchTest {
protected:
    /// A world unit is a centimetre.
    GestureTest() { Device::Profile().dpi = camera->PixelsPerUnit() * QZGestureRecognizer::inchesToCentimeters; }
};

TEST_F(GestureTest, TapsMustBeQuickAndHoldsStill) {
    QZTap tap(2, 0.5f, 1);
    QZHold hold(1, 0.5f, 1);
    QZGestureRecognizer::AddGesture(&tap);
    QZGestureRecognizer::AddGesture(&hold);
    Listen(tap.OnTap, "double tap");
    Listen(hold.OnHold, "hold");
    Listen(hold.OnHoldEnd, "hold end");
    const auto press = [&](float seconds, Vec2 tremble = Vec2(0)) {
        Down(0, {0, 0});
        Move(0, tremble);
        Run(seconds);
        Up(0);
    };
    press(0.1f);
    press(0.1f);
    EXPECT_EQ(TakeHeard(), Texts{"double tap"});
    press(0.1f);
    // This press is too long for the second tap of a double tap, but its 0.6 seconds outlast the
    // hold's 0.5.
    press(0.6f);
    EXPECT_EQ(TakeHeard(), (Texts{"hold", "hold end"}));
    press(0.6f, {0.2f, 0});
    EXPECT_EQ(TakeHeard(), Texts{});
}

TEST_F(GestureTest, AStraightStrokeIsASwipeInOneOfEightDirections) {
    using To = SwipeDirection;
    QZSwipe swipe(2, 0);
    QZGestureRecognizer::AddGesture(&swipe);
    std::vector<QZSwipeResult> swipes;
    swipe.OnSwipe.Add(this, [&](const QZSwipeResult& result) { swipes.push_back(result); });

    // Directions snap to steps of 45 degrees: (3, -1) points 18 degrees below right, less than
    // half a step, and still counts as right.
    const std::pair<Vec2, SwipeDirection> strokes[] = {
        {{3, 0}, To::Right}, {{3, -1}, To::Right},     {{3, 3}, To::UpRight},
        {{1, 3}, To::Up},    {{-3, 3}, To::UpLeft},    {{-3, 0}, To::Left},
        {{0, -3}, To::Down}, {{-3, -3}, To::DownLeft}, {{3, -3}, To::DownRight}};
    for (const auto& [stroke, direction] : strokes) {
        swipes.clear();
        Down(0, {0, 0});
        Move(0, stroke);
        Move(0, stroke * 2.f);
        Up(0);
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_EQ(swipes[0].swipeDirection, direction);
        // The finger covers one stroke per frame at 60 frames a second, so (3, 0) gives 180
        // centimetres a second.
        EXPECT_NEAR(swipes[0].velocity, glm::length(stroke) * 60, 0.1f);
    }

    Down(0, {0, 0});
    // The path bends here, so this is no swipe; the one still counted is from the last round of
    // the loop.
    Move(0, {0.5f, 1});
    Move(0, {3, 0});
    Up(0);
    EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(GestureTest, TwoFingersPinchAndTwistAndANewPartnerStartsOver) {
    QZPinch pinch(0.5f);
    QZTwist twist(10);
    QZGestureRecognizer::AddGesture(&pinch);
    QZGestureRecognizer::AddGesture(&twist);
    Listen(pinch.OnPinchStart, "pinch");
    Listen(twist.OnTwistStart, "twist");
    float scale = 0, angle = 0;
    pinch.OnPinchEnd.Add(this, [&](QZPinchResult result) { scale = result.accumulatedScale; });
    twist.OnTwistEnd.Add(this, [&](QZTwistResult result) { angle = result.accumulatedAngle; });

    Down(0, {0, 0});
    Down(1, {2, 0});
    Move(1, {3, 0});
    Move(1, {3, 3});
    Move(1, {0, 6});
    Up(1);
    EXPECT_EQ(TakeHeard(), (Texts{"pinch", "twist"}));
    // Both count from where the gesture began, not from the landing: the pinch from distance 3 to
    // 6, the twist from 45 degrees to 90. Counterclockwise is negative.
    EXPECT_NEAR(scale, 2, 0.01f);
    EXPECT_NEAR(angle, -45, 0.1f);

    Down(2, {2, 0});
    // The distance stays 2, so there is no pinch. Measured on from the old partner at distance 6,
    // there would be one.
    Move(2, {0, 2});
    EXPECT_EQ(TakeHeard(), Texts{"twist"});
}

TEST_F(GestureTest, ACircleEitherWayIsARotationAndARestingFingerIsNone) {
    QZFingerRotate rotate(0.5f, 45, 10);
    QZGestureRecognizer::AddGesture(&rotate);
    Listen(rotate.OnRotateStart, "start");
    float angle = 0;
    rotate.OnRotateEnd.Add(this, [&](QZFingerRotateResult result) { angle = result.accumulatedAngle; });
    for (const float side : {1.f, -1.f}) {
        Down(0, {0, 0});
        Move(0, {0, 2});
        Run(0.2f);
        EXPECT_EQ(TakeHeard(), Texts{});
        Move(0, {2 * side, 2});
        Move(0, {2 * side, 0});
        Up(0);
        EXPECT_EQ(TakeHeard(), Texts{"start"});
        // The heading goes from up to sideways to down, two turns of 90 degrees; clockwise counts
        // as positive.
        EXPECT_NEAR(angle, 180 * side, 0.1f);
    }
}

} // namespace
