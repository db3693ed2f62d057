/*
 * Feeds touches into a two-storey location and checks where the view comes to rest. Swipes go
 * straight to the input, carried items go through the fixture's finger helpers; then time runs on
 * and the controller's position or the camera's world rectangle is read. The floor in view is told
 * by the height: 0 below, 24.6 above. The last test enters a room of its own to tell a pan from a
 * tap.
 */
#include "core/camera/CameraController.h"

#include "content/props/daynight/DayNightController.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Must equal the height of the storey in the location text below, which is a raw string and cannot
// use this constant.
constexpr float Upstairs = 24.6f;

class CameraControllerTest : public LocationTest {
protected:
    void SetUp() override {
        EnterInline(R"(
from: location
span: 100
storeys: 2
props:
  Upstairs:
    from: storey
    at: [0, 24.6]
    span: 100
    props:
      # stairs down along the bottom of the upper floor, out of the other tests' way
      StairsDown: {from: stairs, at: [10, -11], direction: -1, steps: [-3, -1.3, 3, 3], exit: [0, -24], land: [-2, -25, 2, -24]}
start: [{food: Apple, at: [3, -9]}, {animal: Cow, at: [-4, -9]}]
)");
    }

    // Looked up again on each call, so Place reads the present controller after a Relaunch too.
    static Ref<CameraController> Controller() { return Manager()->GetCameraController(); }
    static Vec2 Place() { return Controller()->Self()->Position(); }

    /// In pixels, in ten moves.
    void Swipe(Vec2 by) {
        const Vec2 from(640, 450);
        Input::FeedTouchDown(0, from);
        for (int i = 1; i <= 10; ++i) {
            Step();
            Input::FeedTouchMove(0, from + by * (i / 10.f));
        }
        Step();
        Up();
        Run(2);
    }
};

TEST_F(CameraControllerTest, PansWithTheFingerRollsOutAndStopsAtTheWalls) {
    const float unitsPerPixel = 1 / Controller()->MainCamera()->PixelsPerUnit();
    Swipe({-100, 20});
    // The finger travels 100 pixels but the view ends 200 along: the other half is the roll after
    // it lifts. The 20 pixels of height leave y at 0.
    EXPECT_VEC_NEAR(Place(), Vec2(200 * unitsPerPixel, 0), 0.01f);
    Swipe({-600, 0});
    // The span of 100 is centred on 0, so the wall is at 50 and the view's right side stops there.
    EXPECT_NEAR(Controller()->MainCamera()->WorldRect().max.x, 50, 0.01);

    Controller()->LockCameraMovement();
    Swipe({600, 0});
    EXPECT_NEAR(Controller()->MainCamera()->WorldRect().max.x, 50, 0.01);
}

TEST_F(CameraControllerTest, AVerticalSwipeChangesFloorOrSnapsBackAndTheFloorIsSaved) {
    // Each row starts where the one before left the view: 200 finds no floor below, -100 is too
    // short and snaps back, the first -200 goes up and the second finds nothing higher.
    for (const auto& [pixels, height] : {std::pair{200.f, 0.f}, {-100, 0}, {-200, Upstairs}, {-200, Upstairs}}) {
        Swipe({0, pixels});
        EXPECT_VEC_NEAR(Place(), Vec2(0, height), 0.01f) << pixels;
    }
    Swipe({100, 0});
    const Vec2 left = Place();
    Relaunch();
    EXPECT_VEC_NEAR(Place(), left, 0.01f);
}

TEST_F(CameraControllerTest, ADraggedItemPullsAtTheSidesAndOnlyACharacterChangesFloor) {
    Carry(Item("Apple"), {0, 10});
    // Food held at the top edge leaves the view on its floor; the cow below, held for 2.5 seconds,
    // takes it up.
    Run(2);
    EXPECT_VEC_NEAR(Place(), Vec2(0), 0.01f);
    Move({20, 0});
    Run(2);
    EXPECT_NEAR(Controller()->GetCameraCurrentPercent(), 1, 0.01);
    Up();

    Carry(Item("Cow"), {-4, 8});
    Run(2.5f);
    Up();
    Run(2);
    EXPECT_NEAR(Place().y, Upstairs, 0.01);
    EXPECT_EQ(HolderOf(Item("Cow")), "SceneRoot/Upstairs");
}

TEST_F(CameraControllerTest, ACharacterHeldOverStairsDownAtTheBottomEdgeWaitsForThemToTakeItDown) {
    Carry(Item("Cow"), {-4, 8});
    Run(2.5f);
    Up();
    Run(2);
    ASSERT_EQ(HolderOf(Item("Cow")), "SceneRoot/Upstairs");

    // beside the stairs the bottom edge still takes the view down after a while
    Carry(Item("Cow"), {-20, 14});
    Run(2.5f);
    EXPECT_NEAR(Place().y, 0, 0.01);
    Up();
    Run(2);
    Swipe({0, -200});
    ASSERT_NEAR(Place().y, Upstairs, 0.01);

    // over them it waits, however long the finger stays, and the stairs take it down when let go
    Carry(Item("Cow"), {10, 14});
    // The same height and the same time as at x = -20, so only the stairs make the difference.
    Run(2.5f);
    EXPECT_NEAR(Place().y, Upstairs, 0.01);
    Up();
    Run(3);
    EXPECT_NEAR(Place().y, 0, 0.01);
    EXPECT_EQ(HolderOf(Item("Cow")), "SceneRoot");
    EXPECT_TRUE(Find<Collider>("StairsDown/Landing")->Bounds().Contains(PlaceOf(Item("Cow"))));
}

class PanOrTapTest : public LocationTest {};

TEST_F(PanOrTapTest, APanThatStartsOnASwitchLeavesItAndATapTurnsIt) {
    EnterInline(R"(
from: location
span: 100
props:
  DayNight: {from: day-night-indoors}
  Window: {from: day-night-switch, at: [-6, 2], rect: [-2, -2, 2, 2]}
)");
    const auto timeOfDay = [] { return Manager()->GetDayNightController()->GetTimeState(); };

    // The view follows the finger, so the finger is still on the window when it lifts.
    const Vec2 from = Manager()->GetCameraController()->MainCamera()->WorldToScreen({-6, 2});
    Input::FeedTouchDown(0, from);
    for (int i = 1; i <= 10; ++i) {
        Input::FeedTouchMove(0, from + Vec2(-30.f * float(i), 0));
        Run(0.05f);
    }
    Run(0.5f);
    Up();
    Run(3);
    // Proves that the view did pan; without this the unchanged time of day would say little.
    EXPECT_GT(Manager()->GetCameraController()->Self()->Position().x, 1);
    EXPECT_EQ(timeOfDay(), TimeState::Day);

    Tap(Find("Window"));
    Run(3);
    EXPECT_EQ(timeOfDay(), TimeState::Night);
}

} // namespace
