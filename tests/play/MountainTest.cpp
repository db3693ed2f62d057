// The mountain as a child plays it: hockey on the rink, the ski run, the ice block and the snowman.

#include "areas/holiday/mountain/HolidayMountainFrozenCube.h"
#include "areas/holiday/mountain/HolidayMountainSkateArea.h"
#include "areas/holiday/mountain/HolidayMountainSkiReadyArea.h"
#include "areas/holiday/mountain/ItemHolidayMountainRectangleSki.h"
#include "areas/holiday/mountain/ItemHolidayMountainSnowManScarf.h"
#include "content/characters/Animal.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class MountainTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Enter("Mountain");
    }

    static Ref<HolidayMountainSkiReadyArea> Start() { return Find<HolidayMountainSkiReadyArea>("StartDeck/Start"); }
    /// The stick's blade is carried to `from` and swept to `to` in `frames` steps, then let go.
    void Sweep(Ref<ItemDraggable> stick, Vec2 from, Vec2 to, int frames) {
        const Vec2 grip = TouchPoint(stick->Self()) - PlaceOf(stick);
        Carry(stick, from);
        for (int frame = 1; frame <= frames; ++frame) Move(from + (to - from) * (float(frame) / frames) + grip);
        Up();
        Run(1.5f);
    }

    static float CameraX() { return Manager()->GetCameraController()->GetCameraTarget()->Position().x; }
    /// The middle of what the screen shows.
    static float ViewX() { return Camera::Main()->ViewportToWorld(Vec2(0.5f)).x; }
};

TEST_F(MountainTest, AStickSweptOverAPuckOnTheRinkSendsItGlidingAndItStaysOnTheIce) {
    const auto puck = Item("IceHockey");
    const auto stick = Item("IceHockeyStick", 1);
    ASSERT_EQ(HolderOf(puck), "Rink/Ice");
    const Vec2 before = PlaceOf(puck);
    const auto rinkArea = Find<HolidayMountainSkateArea>("Rink/Ice");
    EXPECT_TRUE(rinkArea->IsTargetPositionInsideArea(Vec3(before + Vec2(1, 0), 0)));
    EXPECT_FALSE(rinkArea->IsTargetPositionInsideArea(Vec3(before + Vec2(30, 0), 0)));

    // A stroke from the left, through the puck.
    Sweep(stick, before + Vec2(-3, 0.1f), before + Vec2(1.5f, 0.1f), 12);
    EXPECT_GT(PlaceOf(puck).x, before.x + 0.3f);
    EXPECT_TRUE(WasHeard("Mountains_HockeyRink_Hockey"));
    EXPECT_EQ(HolderOf(puck), "Rink/Ice");

    // Swept hard towards the boards, it stops on the ice.
    const Vec2 rink = Find("Rink")->Position();
    Sweep(stick, PlaceOf(puck) + Vec2(-2, 0.1f), PlaceOf(puck) + Vec2(6, 0.1f), 5);
    EXPECT_LT(PlaceOf(puck).x, rink.x + 11.7f);

    // Off the rink, a puck stays where it is.
    Drag(puck, Vec2(-22, -10.8f));
    const Vec2 off = PlaceOf(puck);
    Sweep(stick, off + Vec2(-2, 0.1f), off + Vec2(2, 0.1f), 8);
    EXPECT_VEC_NEAR(PlaceOf(puck), off, 0.05f);
}

TEST_F(MountainTest, AnEmptySkiWaitsOnTheStartAndARiderSendsItDownToTheFinishWithTheCamera) {
    const auto ski = Item<ItemHolidayMountainRectangleSki>("RectangleSki", 1);
    Drag(ski, Find("StartDeck/Start"));
    ASSERT_EQ(HolderOf(ski), "StartDeck/Start");
    Run(3);
    EXPECT_EQ(HolderOf(ski), "StartDeck/Start");

    const auto rider = Item("HumanChild03");
    const float top = CameraX();
    Drag(rider, PartOf(ski, "Seat"));
    ASSERT_EQ(HolderOf(rider), "RectangleSki/Seat");
    EXPECT_TRUE(ski->IsAnimalInside());
    EXPECT_EQ(ski->Size(), ItemDraggableSize::ItemHuge);
    EXPECT_EQ(Start()->RunsUnderWay(), 1);
    EXPECT_TRUE(WasHeard("Mountains_Ski_Run"));
    // The view follows the run as far as the mountain goes, and shows nothing beyond its end.
    const float end = Manager()->GetCameraController()->CurrentFloorLevel()->FloorBounds().max.x;
    for (float time = 0; time < Start()->RunTime() + 1; time += 0.25f) {
        Run(0.25f);
        EXPECT_LE(Camera::Main()->ViewportToWorld(Vec2(1, 0.5f)).x, end + 0.01f) << "after " << time << " s";
    }
    EXPECT_EQ(HolderOf(ski), "Finish/Landing");
    EXPECT_EQ(HolderOf(rider), "RectangleSki/Seat");
    EXPECT_EQ(Start()->RunsUnderWay(), 0);
    EXPECT_GE(CameraX(), top);

    // A hand does not take a loaded ski, and a rack refuses it.
    Drag(ski, PartOf(Item("Bear"), "RightHandArea"));
    EXPECT_NE(HolderOf(ski), "RightArm/RightHandArea");
    EXPECT_FALSE(Find<ActionArea>("SkiRack/Upper")->CanItemTriggerArea(ski, false));

    Drag(rider, Vec2(34, -10.6f));
    EXPECT_FALSE(ski->IsAnimalInside());
    EXPECT_EQ(ski->Size(), ItemDraggableSize::ItemBig);
    const Vec2 left = PlaceOf(ski);
    Relaunch();
    EXPECT_VEC_NEAR(PlaceOf(Item("RectangleSki", 1)), left, 0.1f);
}

TEST_F(MountainTest, ATouchAnywhereWhileTheCameraFollowsTheRunStopsItThereAndReachesNothingElse) {
    const auto ski = Item<ItemHolidayMountainRectangleSki>("RectangleSki", 1);
    Drag(ski, Find("StartDeck/Start"));
    const auto rider = Item("HumanChild03");
    Drag(rider, PartOf(ski, "Seat"), 0.5f);
    ASSERT_EQ(Start()->RunsUnderWay(), 1);
    const Ref<Object> block = Find("StartDeck/Start/CameraMover/Block");
    ASSERT_TRUE(block->IsActiveSelf());

    // The finger lands on the snow in the middle of the screen, where a drag would pan.
    const Vec2 middle = Camera::Main()->ViewportToWorld(Vec2(0.5f));
    Down(middle);
    const float stopped = ViewX();
    Move(middle + Vec2(3, 0));
    Up();
    EXPECT_FALSE(block->IsActiveSelf());
    Run(Start()->RunTime());
    EXPECT_NEAR(ViewX(), stopped, 0.01f);
    // Nor does the next tap move it.
    Down(middle);
    Up();
    Run(1);
    EXPECT_NEAR(ViewX(), stopped, 0.01f);
    // The run itself goes on to the finish.
    EXPECT_EQ(HolderOf(ski), "Finish/Landing");
}

TEST_F(MountainTest, ACharacterOnTheSnowmobileRidesItDownTheRun) {
    const auto snowmobile = Item<ItemHolidayMountainRectangleSki>("Snowmobile");
    ASSERT_EQ(HolderOf(snowmobile), "Garage/Bay");
    const auto rider = Item("ChildCat");
    // In its bay it takes no driver.
    Drag(rider, PartOf(snowmobile, "Seat"));
    EXPECT_NE(HolderOf(rider), "Snowmobile/Seat");
    Drag(snowmobile, Vec2(30, -10.4f));
    Drag(rider, PartOf(snowmobile, "Seat"));
    ASSERT_EQ(HolderOf(rider), "Snowmobile/Seat");

    Carry(snowmobile, Find("StartDeck/Start")->Position() + Vec3(0, 1, 0));
    EXPECT_TRUE(WasHeard("Mountains_Snowmobile_Start"));
    Up();
    Run(1);
    ASSERT_EQ(HolderOf(snowmobile), "StartDeck/Start");
    EXPECT_EQ(Start()->RunsUnderWay(), 1);
    Run(Start()->RunTime() + 1);
    EXPECT_EQ(HolderOf(snowmobile), "Finish/Landing");
    EXPECT_EQ(HolderOf(rider), "Snowmobile/Seat");
}

TEST_F(MountainTest, WhatIsPutInTheIceFreezesUntilATapBreaksItAndComesBackFrozen) {
    const auto cube = Find<HolidayMountainFrozenCube>("FrozenCube/Ice");
    const auto fish = On("FrozenCube/Ice");
    ASSERT_TRUE(fish);
    EXPECT_EQ(cube->CurrentState(), ObjectState::InActive);
    // The frozen thing cannot be pulled out, and nothing else goes in.
    EXPECT_ANY_THROW(Drag(fish, Vec2(2, -10.8f)));
    Up();
    EXPECT_EQ(HolderOf(fish), "FrozenCube/Ice");
    EXPECT_FALSE(cube->CanItemTriggerArea(Item("Sledge"), false));

    Tap(Find("FrozenCube/Ice/Glaze"));
    EXPECT_TRUE(WasHeard("Mountains_Icebreak"));
    EXPECT_TRUE(cube->IsBreaking());
    Run(1.5f);
    EXPECT_FALSE(cube->IsBreaking());
    Drag(fish, Vec2(11, -11));
    EXPECT_EQ(HolderOf(fish), "SceneRoot");

    // A ski is wider than the ice and shrinks into it.
    const auto ski = Item("RectangleSki", 1);
    Drag(ski, Find("FrozenCube/Ice"));
    ASSERT_EQ(HolderOf(ski), "FrozenCube/Ice");
    EXPECT_NEAR(ski->Self()->WorldScale().x, 4.4f / 5.9f, 0.1f);
    // Only the ski shrinks: the ice in front of it, and the box that a tap breaks it by, keep their size.
    const Ref<Object> glaze = Find("FrozenCube/Ice/Glaze");
    EXPECT_FLOAT_EQ(glaze->WorldScale().x, Find("FrozenCube")->WorldScale().x);
    EXPECT_NEAR(glaze->Get<Collider>()->Bounds().Size().x, 4.6f * Find("FrozenCube")->WorldScale().x, 0.01f);
    Relaunch();
    ASSERT_TRUE(On("FrozenCube/Ice"));
    EXPECT_EQ(On("FrozenCube/Ice")->Self()->Name(), "RectangleSki");
    EXPECT_EQ(Find<ActionArea>("FrozenCube/Ice")->CurrentState(), ObjectState::InActive);
}

TEST_F(MountainTest, TheSnowmanStartsWholeComesApartAndIsBuiltAgainFromHeadScarfHandsAndACarrotNose) {
    const auto body = Item("SnowManBody");
    const auto head = Item("SnowManHead");
    const auto scarf = Item<ItemHolidayMountainSnowManScarf>("SnowManScarf");
    ASSERT_EQ(HolderOf(head), "SnowManBody/Head");
    EXPECT_TRUE(scarf->IsWeared());
    EXPECT_EQ(HolderOf(Item("SnowManLeftHand")), "SnowManBody/LeftHand");
    EXPECT_EQ(HolderOf(Item("SnowManRightHand")), "SnowManBody/RightHand");
    const auto nose = On("SnowManHead/Nose");
    ASSERT_TRUE(nose);

    // Taken apart, the head keeps its nose and the scarf hangs loose.
    Drag(head, Vec2(10.6f, -10.6f));
    ASSERT_EQ(HolderOf(head), "SceneRoot");
    EXPECT_EQ(HolderOf(nose), "SnowManHead/Nose");
    Drag(scarf, Vec2(16, -11));
    EXPECT_FALSE(scarf->IsWeared());

    Drag(head, PartOf(body, "Head"));
    ASSERT_EQ(HolderOf(head), "SnowManBody/Head");
    EXPECT_TRUE(WasHeard("Mountains_Snowman_Sparkle"));
    Drag(scarf, PartOf(body, "Scarf"));
    ASSERT_EQ(HolderOf(scarf), "SnowManBody/Scarf");
    EXPECT_TRUE(scarf->IsWeared());

    // Only a carrot makes a nose.
    Drag(nose, Vec2(12, -11));
    ASSERT_EQ(HolderOf(nose), "SceneRoot");
    EXPECT_FALSE(Find<ActionArea>("SnowManHead/Nose")->CanItemTriggerArea(Item("SnowBall"), false));
    Drag(nose, PartOf(head, "Nose"));
    EXPECT_EQ(HolderOf(nose), "SnowManHead/Nose");

    Relaunch();
    EXPECT_EQ(HolderOf(Item("SnowManHead")), "SnowManBody/Head");
    EXPECT_TRUE(On("SnowManHead/Nose"));
    EXPECT_TRUE(Item<ItemHolidayMountainSnowManScarf>("SnowManScarf")->IsWeared());
}

TEST_F(MountainTest, ByNightTheSledsAndTheScarfAreShadedInWhicheverPictureTheyShowNow) {
    const auto nightOf = [](Ref<ItemDraggable> item) {
        return item->Self()->FindChild("Visual/Night")->Get<VectorSprite>()->GetPicture();
    };
    Run(0.1f);
    EXPECT_EQ(nightOf(Item("RectangleSki")), Picture::Get("mountain-items#RectangleSki-0"));
    EXPECT_EQ(nightOf(Item("RectangleSki", 1)), Picture::Get("mountain-items#RectangleSki-1"));
    const auto scarf = Item<ItemHolidayMountainSnowManScarf>("SnowManScarf");
    EXPECT_EQ(nightOf(scarf), Picture::Get("mountain-items#SnowManScarf-worn"));
    Drag(scarf, Vec2(16, -11));
    ASSERT_FALSE(scarf->IsWeared());
    EXPECT_EQ(nightOf(scarf), Picture::Get("mountain-items#SnowManScarf"));
}

TEST_F(MountainTest, ACharacterLetGoJustOutsideTheLodgeStandsClearOfTheArmchairInside) {
    const auto cat = Item("ChildCat");
    const float armchair = DrawnBounds(*Find("Armchair"), nullptr, [](const Renderer& part) {
                               return !part.GetInParents<Animal>();
                           })->max.x;
    // Right by the outer post and a step further out, at the armchair's depth and behind it.
    for (const float x : {-21.6f, -20.4f})
        for (const float y : {-7.3f, -6.4f}) {
            Drag(cat, Vec2(x, y), 2);
            EXPECT_GT(DrawnBounds(*cat->Self())->min.x, armchair) << x << ", " << y << ": the armchair covers her";
            EXPECT_GT(PlaceOf(cat).x, x - 0.1f) << x << ", " << y << ": she is taken into the lodge";
        }
}

} // namespace
