/*
 * Checks tweens, sequences and clip players by running engine time and reading where one object
 * stands. Callbacks made by the fixture append words to a shared string, so a single comparison
 * covers both which events fired and their order. Expected positions follow from the default
 * easing, which has covered 0.75 of the way at half time, while clip keys are joined by straight
 * lines. The clip tests point the fixture's object at the animated child, so that the same helper
 * reads it.
 */
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    // The word is captured by value because the callback outlives this call and its argument.
    Callback<> Say(const std::string& word) {
        return {this, [this, word] { said += word + " "; }};
    }
    float X() const { return object->Position().x; }

    Ref<Object> object = Object::Create("Thing");
    std::string said;
};

// The ends must be exact, so that a finished tween stands on its target. Some values can be
// checked by hand: OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InOutCubic 4 * 0.25^3 = 0.0625. OutBack
// and OutElastic pass 1 on their way, so eased values must not be clamped.
TEST(EaseTest, KnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
    }
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f), 1.0877f, 1e-4);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f), 1.015625f, 1e-4);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 1e-5);
}

TEST_F(TweenTest, ItReadsItsStartAfterTheDelayAndYoyosBack) {
    const Tween tween = Tweens::Move(object, Axis::X, 10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    tween.OnStart(Say("start")).OnLoop(Say("loop")).OnComplete(Say("complete")).OnKill(Say("kill"));
    Run(0.25f);
    // Still within the delay, so the tween has to start from 2 and not from 0. Half a second into
    // the move it is then at 2 + 8 * 0.75 = 8.
    object->SetPosition(Vec2(2, 0));
    EXPECT_EQ(said, "");
    Run(0.75f);
    EXPECT_NEAR(X(), 8, 1e-3);
    Run(1.5f);
    EXPECT_EQ(X(), 2);
    // The loop callback also comes at the end of the last loop, before completion.
    EXPECT_EQ(said, "start loop loop complete kill ");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequencePlaysInOrderLoopsAndCompletesAtOnce) {
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::Move(object, Axis::X, 4, 1).OnComplete(Say("moved")))
                               .Join(Tweens::Scale(object, 2, 0.5f))
                               .AppendCallback(Say("between"))
                               .AppendInterval(1)
                               .Append(Tweens::MoveBy(object, {1, 0, 0}, 0))
                               .SetLoops(2)
                               .OnComplete(Say("done"));
    // One pass lasts 1 + 1 + 0 seconds, as the joined scaling runs beside the move, and there are
    // two passes.
    EXPECT_EQ(sequence.Duration(), 4);
    Run(2.5f);
    EXPECT_EQ(said, "moved between ");
    // The second pass is half a second into the move and starts from 0 again, the value read in
    // the first pass: 4 * 0.75 = 3. Starting from the 5 where the first pass ended would give
    // 4.25.
    EXPECT_NEAR(X(), 3, 1e-3);
    // The sequence belongs to the fixture but is found through the object that its parts move.
    // Completing it still fires the callbacks that are skipped over, and the last step leaves 4 +
    // 1 = 5.
    Tweens::Kill(object, true);
    EXPECT_EQ(said, "moved between moved between done ");
    EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceWhichHasThenReachedItsPose) {
    const Tween sequence = Tweens::Sequence(this);
    sequence.Append(Tweens::Move(object, Axis::X, 4, 1).OnComplete({this, [&] { Tweens::KillAll(); }}))
        .Join(Tweens::Rotate(object, {0, 0, 90}, 1))
        .AppendCallback(Say("never"));
    // The move's callback kills the sequence in the middle of this call. The joined turn must have
    // reached its end by then, while the later callback must not come.
    sequence.Complete();
    EXPECT_NEAR(object->Euler().z, 90, 1e-3);
    EXPECT_EQ(said, "");
}

TEST_F(TweenTest, ItEndsWithItsTargetAndCanBePausedAndRestarted) {
    const Tween tween = Tweens::Move(object, Axis::X, 1, 0.5f).SetAutoKill(false).Pause().OnComplete(Say("there"));
    Run(1);
    EXPECT_EQ(X(), 0);
    tween.Play();
    Run(1);
    // Restarting works only because automatic killing is off; otherwise the finished tween would
    // be gone.
    tween.Restart();
    EXPECT_EQ(X(), 0);
    object->Destroy();
    Run(1);
    // Destroying the target ends the second run without completing it, so the word is there once.
    EXPECT_EQ(said, "there ");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, TurnsGoTheWayTheyAreTold) {
    // From 10 to 330, the shortest way is 40 back, so halfway is -10, or 350. The long way is 320
    // on, halfway 170, and the additive turn adds 330, halfway 175.
    for (const auto& [turn, halfway] :
         {std::pair(Turn::Shortest, 350.f), {Turn::Beyond360, 170.f}, {Turn::Additive, 175.f}}) {
        object->SetEuler({0, 0, 10});
        const Tween tween = Tweens::Rotate(object, {0, 0, 330}, 1, turn).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(object->Euler().z, halfway, 0.01);
        tween.Kill();
    }
}

TEST_F(TweenTest, JumpsPathsAndPunchesLeaveTheLineAndEndExactly) {
    // The cases hold functions, so that each tween is made only once the object is back at the
    // origin and no two run together.
    const std::pair<std::function<Tween()>, Vec3> cases[] = {
        {[&] {
             return Tweens::Jump(object, {4, 0, 0}, 2, 1, 1);
         },
         {4, 0, 0}},
        {[&] {
             return Tweens::Path(object, {{2, 2, 0}, {4, 0, 0}}, 1);
         },
         {4, 0, 0}},
        {[&] {
             return Tweens::PunchPosition(object, {0, 2, 0}, 1);
         },
         {0, 0, 0}}};
    for (const auto& [start, end] : cases) {
        object->SetPosition(Vec3(0));
        float highest = 0;
        // Steps until the tween kills itself, which turns the handle false.
        for (const Tween tween = start(); tween; Step()) highest = std::max(highest, object->Position().y);
        EXPECT_NEAR(highest, 2, 0.1);
        EXPECT_EQ(object->Position(), end);
    }
}

TEST_F(TweenTest, ClipsMoveCallTheirEventsAndCrossFade) {
    const auto player = Make(R"(
ClipPlayer:
  play: Walk
  clips:
    Walk: {loop: true, tracks: [{of: Leg, x: [[0, 0], [1, 4]]}], events: [{time: 0.75, call: Leg.SetActive(false)}]}
    Rest: {tracks: [{of: Leg, x: [[0, 10], [2, 10]]}]}
children: {Leg: {}})")
                            ->Get<ClipPlayer>();
    object = player->Self()->Child(0);
    Run(0.5f);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_TRUE(object->IsActiveSelf());
    Run(0.5f);
    EXPECT_FALSE(object->IsActiveSelf());
    player->CrossFade("Rest", 1);
    Run(0.5f);
    // Walk has looped round to its middle, at 2, and the fade is half done: (2 + 10) / 2 = 6. The
    // leg is inactive by now, and is moved all the same.
    EXPECT_NEAR(X(), 6, 1e-2);
    Run(1.6f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TweenTest, OffsetTracksHopFromWhereTheThingStandsAndLandBackThereWhenPlayedAgainMidway) {
    const auto player = Make(R"(
ClipPlayer:
  clips:
    Hop: {tracks: [{of: Frog, dx: [[0, 0], [1, 2], [2, 0]], dy: [[0, 0], [1, 3], [2, 0]]}]}
children: {Frog: {at: [5, -4]}})")
                            ->Get<ClipPlayer>();
    object = player->Self()->Child(0);
    player->Play();
    Run(1);
    EXPECT_NEAR(X(), 7, 1e-2);
    EXPECT_NEAR(object->Position().y, -1, 1e-2);
    // As a second tap does, up in the air.
    player->Stop();
    // The offsets must still count from (5, -4). Taking the present (7, -1) as the new base would
    // land the frog there.
    player->Play();
    Run(2.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_NEAR(object->Position().y, -4, 1e-3);

    // A track for the position itself and one for an offset from it cannot share an axis.
    EXPECT_THROW(Make("{ClipPlayer: {clips: {Hop: {tracks: [{of: ., y: [[0, 1]], dy: [[0, 0], [1, 1]]}]}}}}"), Failure);
}

TEST_F(TweenTest, FactorTracksSquashWhatIsDrawnBigAndGiveItBackItsOwnSizeEvenFromNothing) {
    const auto player = Make(R"(
ClipPlayer:
  clips:
    Squash: {tracks: [{of: Lid, growY: [[0, 1], [0.5, 0], [1, 1]], grow: [[0, 1], [0.5, 1.5], [1, 1]]}]}
children: {Lid: {scale: [2, 3]}})")
                            ->Get<ClipPlayer>();
    object = player->Self()->Child(0);
    player->Play();
    Run(0.5f);
    // The factors multiply each other and the lid's own scale: 2 * 1.5 = 3 across, and 3 * 1.5 * 0
    // = 0 upwards.
    EXPECT_NEAR(object->LocalScale().x, 3, 1e-2);
    EXPECT_NEAR(object->LocalScale().y, 0, 1e-2);
    // Played again while squashed flat.
    player->Stop();
    // From a height of 0 the own size cannot be worked back by dividing, so it has to be
    // remembered from before the first run.
    player->Play();
    Run(1.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(object->LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(object->LocalScale().y, 3, 1e-3);

    EXPECT_THROW(Make("{ClipPlayer: {clips: {Squash: {tracks: [{of: ., scale: [[0, 1]], growX: [[0, 1]]}]}}}}"),
                 Failure);
}

} // namespace
