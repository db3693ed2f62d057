/*
 * Checks that motions of one object queue up, that the queue survives stops, deactivation and bad
 * durations, and that the easing curves have their expected values. The tests start tweens, let
 * frames pass and read the object, while count tells how many motions finished.
 */
#include "common/tweens/QZTweenTransform.h"
#include "common/tweens/TweenCache.h"
#include "engine/ui/UIRect.h"
#include "support/EngineTest.h"

namespace {

using namespace QZTweenTransform;

class QZTweenTest : public EngineTest {
protected:
    QZTweenTest() { Step(); }

    Ref<Object> object = Object::Create("Panel");
    int finished = 0;
    Callback<> count{this, [this] { ++finished; }};
};

TEST_F(QZTweenTest, MotionsOfOneObjectRunInTurnUntilStopped) {
    for (const float x : {10.f, 20.f, 30.f}) QZMove(object, {x, 0, 0}, 1, DefaultEase, count);
    Run(1.5f);
    // The first second goes to reaching 10; half a second later the second motion is midway to 20.
    EXPECT_NEAR(object->Position().x, 15, 0.4f);
    StopAll(object);
    Run(3);
    EXPECT_NEAR(object->Position().x, 15, 0.4f);
    EXPECT_EQ(finished, 1);

    object->SetLocalEuler({0, 0, 350});
    QZRotate(object, {0, 0, 10});
    Step(29);
    // The angle runs through the numbers from 350 down to 10, with 180 in the middle, not the
    // short way over 0.
    EXPECT_NEAR(object->LocalEuler().z, 180, 0.1f);
}

TEST_F(QZTweenTest, NeitherDeactivationNorABadDurationBlocksTheQueue) {
    QZMove(object, {10, 0, 0}, 1, DefaultEase, count);
    Run(0.5f);
    object->SetActive(false);
    QZScale(object, Vec3(2), -1, DefaultEase, count);
    QZMove(object, {0, 7, 0}, 0, DefaultEase, count);
    object->SetActive(true);
    Step(2);
    EXPECT_VEC_NEAR(object->LocalScale(), Vec3(2));
    EXPECT_VEC_NEAR(object->Position(), Vec3(0, 7, 0));
    // The move cut short by the deactivation does not count as finished; the two with durations of
    // -1 and 0 do.
    EXPECT_EQ(finished, 2);
}

TEST_F(QZTweenTest, ARectangleIsResizedAndAShakeEndsWhereItBegan) {
    const auto rect = object->Add<UIRect>();
    QZScale(rect, {200, 100}, 0);
    QZShake(rect, QZTweenAxis::Horizontal, 0.5f, DefaultEase, 70);
    Vec2 reach(0);
    // 40 frames outlast the shake of 0.5 seconds, so the last check sees where it came to rest.
    for (int frame = 0; frame < 40; ++frame, Step()) reach = glm::max(reach, glm::abs(rect->AnchoredPosition()));
    EXPECT_EQ(rect->SizeDelta(), Vec2(200, 100));
    EXPECT_TRUE(reach.x > 10 && reach.x <= 70 && reach.y == 0);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0));
}

TEST_F(QZTweenTest, EachEaseIsItsOwnCurve) {
    using enum QZTweenEaseType;
    const auto at = [](QZTweenEaseType ease, float t) { return QZTweenEasing::GetEasingFactor(ease, t, 0, 1, 1); };
    for (const QZTweenEaseType ease : EnumValues<QZTweenEaseType>()) {
        EXPECT_NEAR(at(ease, 0), 0, 1e-6f) << EnumName(ease);
        // The usual formula for ExpoIn subtracts 0.001, so it ends just short of 1.
        EXPECT_NEAR(at(ease, 1), ease == ExpoIn ? 0.999f : 1, 1e-6f) << EnumName(ease);
    }
    // The values follow from the curves: CubicIn is 0.5^3 = 0.125, QuadOut 1 - 0.5^2 = 0.75,
    // SineOut the sine of 45 degrees.
    const std::pair<QZTweenEaseType, float> halfway[] = {
        {LinearEaseOut, 0.5f},   {BounceOut, 0.765625f}, {BackIn, -0.0877f},  {CircularIn, 0.134f},
        {CubicIn, 0.125f},       {ElasticOut, 1.0156f},  {ExpoOut, 0.96875f}, {QuadOut, 0.75f},
        {QuartIn, 0.0625f},      {QuintIn, 0.03125f},    {SineOut, 0.7071f},  {StrongOut, 0.96875f},
        {QZTweenEaseType(37), 0}};
    for (const auto& [ease, value] : halfway) EXPECT_NEAR(at(ease, 0.5f), value, 1e-4f) << EnumName(ease);
}

TEST_F(QZTweenTest, ACacheKillsByTargetOrAll) {
    TweenCache cache;
    const Tween move = Tweens::Move(object, Vec2(5, 0), 1), grow = Tweens::Scale(object, 2.f, 1);
    cache.AddWithTarget(object, move);
    cache.Add(grow);
    // The tween in grow works on the same object but was added without a target, so it lives on.
    // The true completes the move, which jumps to 5.
    cache.KillAndRemoveByTarget(object, true);
    EXPECT_EQ(object->Position().x, 5);
    EXPECT_TRUE(grow);
    cache.KillAll();
    EXPECT_FALSE(grow);
}

} // namespace
