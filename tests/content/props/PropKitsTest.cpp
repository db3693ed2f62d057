/*
 * Puts single props into a small location written as text and checks how they answer taps, pauses
 * and movement. Show enters a location that holds the prop under test and an inactive Flag; the
 * tests then tap the prop, let game time pass with Run, and read the prop's state. The Flag serves
 * as a witness: several props are set up to switch it on, and IsFlagUp tells whether that has
 * happened. Tests that need no location around their object build it with Make instead.
 */
#include "content/props/PropSound.h"
#include "content/props/animation/OddmereVehicle.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "content/props/animation/UITransformAnimator.h"
#include "content/props/helpers/TweenGroupHelper.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/ParticleSystem.h"
#include "support/LocationTest.h"

namespace {

class PropKitsTest : public LocationTest {
protected:
    /// A location with one prop, and a Flag that is off.
    Ref<Object> Show(std::string_view prop, std::string_view start = "") {
        // Doubled braces come out of fmt as single ones. The start list is filled in before the
        // prop, so the arguments follow the order of the text and not that of Show's parameters.
        EnterInline(fmt::format(
            "{{from: location, span: 40, start: [{}], props: {{Flag: {{active: false}}, Prop: {}}}}}", start, prop));
        return Find("Prop");
    }

    static bool IsHeard(std::string_view sound) { return PropSound::ScenePlayer()->IsSoundPlaying(sound); }
    // Find passes over an inactive object, so finding the Flag means that something has switched
    // it on.
    static bool IsFlagUp() { return bool(Object::Find("Flag")); }
};

TEST_F(PropKitsTest, ASecondTapEndsTheLoopThatTheFirstBegan) {
    for (const char* prop : {
             "{from: tap-runner, picture: street1-props#bird-1, soundName: Tap}",
             "{from: running-water, picture: street1-props#hydrant}",
             "{from: toggle, picture: street1-props#hydrant, onSound: Tap}",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one prop over two lines.
             "{from: toggle-active, picture: street1-props#hydrant, gameobjectList: Flag, isLoopSound: true, "
             "activeSoundName: Tap, inactiveSoundName: General_Switch}",
             "{from: [touch-box, prop-sounds], picture: street1-props#hydrant, on: {OnTouch: ToggolePlayByName(Tap)}}",
         }) {
        SCOPED_TRACE(prop);
        const auto object = Show(prop);
        // The third tap shows that the loop can begin again after it was stopped, which two taps
        // would leave open.
        for (const bool isOn : {true, false, true}) {
            Tap(object);
            Run(3);
            EXPECT_EQ(IsHeard("Tap"), isOn);
        }
    }
}

TEST_F(PropKitsTest, ALidIgnoresTapsWhileItMoves) {
    const auto lid = Show("{from: tap-toggle, picture: street1-props#bird-1}")->Get<StreetSVGAnimator>();
    // The second tap of each pair comes while the lid still moves and must be lost. If it counted,
    // a pair would undo itself and the lid would not rest on frame 2 and then on frame 0.
    for (const int frame : {2, 0}) {
        Tap(lid->Self());
        Tap(lid->Self());
        Run(1);
        EXPECT_EQ(lid->CurrentIndex(), frame);
    }
}

TEST_F(PropKitsTest, AnIdlerGoesBackToItsIdleClip) {
    const auto clips = Show("{from: tap-idler, picture: street1-props#bush}")->Get<ClipPlayer>();
    Tap(clips->Self());
    EXPECT_TRUE(clips->IsPlaying("tap"));
    Run(1);
    EXPECT_TRUE(clips->IsPlaying("idle"));
}

TEST_F(PropKitsTest, ADoorShutsItsThingsInAtOnceAndHidesThemWhenItHasClosed) {
    Show("{from: prop, children: {Shelf: {from: slot, at: [9, 0]}, Door: {from: door-mechanism, isOpen: true, "
         "picture: street1-houses#door-house1-1, disabledAreasWhenClosed: Shelf, isHideItemsWhenClosed: true}}}",
         "{food: Apple, on: Prop}");
    Run(1);
    Tap(Find("Door"));
    EXPECT_EQ(Item("Apple")->CurrentState(), ObjectState::InActive);
    // This tap falls in the middle of the closing and changes nothing: a second later the door has
    // closed and the apple is hidden as well. The tap after that finds a door at rest, and the
    // apple is active again at once.
    Tap(Find("Door"));
    Run(1);
    EXPECT_EQ(Item("Apple")->CurrentState(), ObjectState::InActiveAndHiding);
    Tap(Find("Door"));
    EXPECT_EQ(Item("Apple")->CurrentState(), ObjectState::Active);
}

TEST_F(PropKitsTest, ACounterStartsOverAfterAPause) {
    const auto egg = Show("{from: tap-counter, picture: street1-props#bush, needTapCount: 3, timeLimit: 1, "
                          "on: {TapPlay: Flag.SetActive(true)}}");
    // The pause of 2 seconds exceeds the timeLimit of 1, so the first two taps are forgotten. Taps
    // three and four count as one and two, and the fifth is the third in a row that raises the
    // Flag.
    for (const float pause : {0.5f, 2.f, 0.5f, 0.5f}) {
        Tap(egg);
        Run(pause);
    }
    EXPECT_FALSE(IsFlagUp());
    Tap(egg);
    EXPECT_TRUE(IsFlagUp());
}

TEST_F(PropKitsTest, ADelayedToggleWaitsFromTheLastTap) {
    const auto button =
        Show("{from: toggle-delayed, picture: street1-props#bush, gameobjectList: Flag, delayActiveTime: 1}");
    // The taps come at 0 and 0.7 seconds and the loop ends at 1.4. Counted from the first tap the
    // Flag would be up since 1.0; counted from the last it is due at 1.7, which the next 0.5
    // seconds pass.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(button);
        Run(0.7f);
    }
    EXPECT_FALSE(IsFlagUp());
    Run(0.5f);
    EXPECT_TRUE(IsFlagUp());
}

TEST_F(PropKitsTest, ARandomToggleDoesOneOfItsThingsOrNothing) {
    // With no children there is nothing to choose from, and the tap must simply do no harm. With a
    // single child the random choice is certain, so the result can be checked.
    Tap(Show("{from: toggle-random, picture: street1-props#bush}"));
    Tap(Show("{from: toggle-random, picture: street1-props#bush, "
             "children: {Only: {from: random-choice, on: {OnChosen: Flag.SetActive(true)}}}}"));
    EXPECT_TRUE(IsFlagUp());
}

TEST_F(PropKitsTest, AFoundBoxHandsOutThreeThings) {
    Show("{from: prop, children: {Box: {from: found-box, targetActionArea: Shelf}, Shelf: {from: zone, rect: [4, 0, 9, "
         "2]}}}",
         "{food: Apple, on: Prop, count: 5}");
    const auto shelf = Find<ActionAreaAttach>("Shelf");
    ASSERT_EQ(shelf->PossessedCount(), 3);
    EXPECT_EQ(shelf->FirstItem()->CurrentState(), ObjectState::Active);
}

TEST_F(PropKitsTest, AReusedParticleTemplateIsMadeOnce) {
    for (const auto& [reuse, made] : {std::pair{true, 1}, {false, 2}}) {
        const auto group =
            Make(fmt::format("{{from: particle-group, particleTemplates: fx-knock, reuseParticle: {}}}", reuse));
        // Three toggles mean on, off and on again. A reused system serves both starts, while
        // without reuse each start makes its own, which gives two. Either way one system is left
        // emitting.
        for (int i = 0; i < 3; ++i) group->Send("TogglePlay");
        const auto systems = group->GetAllInChildren<ParticleSystem>();
        ASSERT_EQ(Count(systems), made);
        EXPECT_EQ(std::ranges::count_if(systems, [](auto system) { return system->IsEmitting(); }), 1);
    }
}

TEST_F(PropKitsTest, TyresRollAsFarAsTheVehicleGoes) {
    const auto car = Make("{from: vehicle, wheel: street1-items#Car-wheel, wheelX: 3, wheelY: 1}");
    const auto wheel = car->FindChild("BackWheel");
    const float radius = wheel->Get<Renderer>()->LocalBounds().Width() / 2;
    Step(3);
    // A quarter of the wheel's circumference is radius * 2 * Pi / 4, so this distance turns it by
    // 90 degrees. Going left turns it counter-clockwise, which is a positive angle.
    car->SetPosition(Vec2(-radius * Pi / 2, 0));
    Step(5);
    EXPECT_NEAR(wheel->LocalEuler().z, 90, 0.1f);
}

TEST_F(PropKitsTest, ATweenGroupStopsWhereItBeganEvenBeforeItHasPlayed) {
    const auto mill = Make("{from: tween-group, at: [3, 4], initTargetTransform: ., "
                           "TweenAnimation: {rotateBy: 90, loops: -1}}");
    const auto group = mill->Get<TweenGroupHelper>();
    for (int round = 0; round < 3; ++round) {
        // In the first round this comes before any Play and must not move the mill to some unset
        // pose. In later rounds it has to undo the 45 degrees that half a second of turning has
        // added.
        group->Stop();
        Run(0.2f);
        EXPECT_VEC_NEAR(mill->Position(), Vec3(3, 4, 0));
        // DeltaAngle measures the shortest way round, so an angle just below 360 also counts as
        // close to zero.
        EXPECT_NEAR(DeltaAngle(mill->LocalEuler().z, 0), 0, 0.01f);
        group->Play();
        Run(0.5f);
        EXPECT_NEAR(mill->LocalEuler().z, 45, 3);
    }
}

TEST_F(PropKitsTest, AButtonConfirmedInMidWobbleEndsUpright) {
    const auto button = Make("{UITransformAnimator: {}}")->Get<UITransformAnimator>();
    button->RotateButton();
    Run(1.2f);
    EXPECT_TRUE(button->IsPressedOnce());
    button->RotateButtonConfirm();
    EXPECT_FALSE(button->IsPressedOnce());
    Run(1.1f);
    EXPECT_NEAR(DeltaAngle(button->Self()->LocalEuler().z, 0), 0, 0.01f);
}

} // namespace
