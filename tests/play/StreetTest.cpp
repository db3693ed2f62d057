/*
 * Plays the street by touch: the car and its seat, the doors, a meal, day and night, and the
 * litter bin. The tests enter Street1 or a small location written inline, drag and tap things
 * there, and then compare holders, positions and pictures, in several cases once more after a
 * relaunch to show that the save kept them. Seat and Drive work as a pair, since the car follows
 * the finger only while somebody sits in it. Both look up the car's place on each call, so they
 * work wherever it was last parked.
 */
#include "areas/street/street/ItemToyBall.h"
#include "common/drag/QZDrag2D.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "content/props/daynight/DayNightController.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"
#include "support/Locations.h"

namespace {

class StreetTest : public LocationTest {
protected:
    static Picture LookOf(Ref<ItemDraggable> item) { return item->GetInChildren<VectorSprite>()->GetPicture(); }

    // The drop point is 2 above wherever the car stands now. A short settleSeconds returns while
    // the characters are still on their way, which the saving test relies on.
    void Seat(std::string_view who, float settleSeconds = 1.5f) {
        Drag(Item(who), PlaceOf(Item("Car")) + Vec2(0, 2), settleSeconds);
    }
    /// Pulls at the car's door, and tells whether the car came along.
    bool Drive(Vec2 way) {
        LookAt(PlaceOf(Item("Car")));
        const Vec2 door = PlaceOf(Item("Car")) + Vec2(0, 1.5f);
        Down(door);
        // Read after the touch and before the first move, so the answer is whether the car
        // accepted the finger, not how far it went. If it did not, the loop is skipped and the
        // finger just lifts.
        const bool isTaken = Item("Car")->Drag()->IsDragging();
        for (int frame = 0; isTaken && frame < 60; ++frame) Move(door + way);
        Up();
        return isTaken;
    }
};

TEST_F(StreetTest, TheCarDrivesAlongTheRoadWithADriverAndIsFoundWhereItWasParked) {
    Enter("Street1");
    const Vec2 start = PlaceOf(Item("Car"));
    EXPECT_FALSE(Drive({6, 0}));

    Seat("Kestova");
    // The pull also goes 9 upwards, but the car has to keep to its road: only the 6 along x may
    // show in its position.
    ASSERT_TRUE(Drive({6, 9}));
    EXPECT_VEC_NEAR(PlaceOf(Item("Car")), start + Vec2(6, 0), 0.1f);

    // By way of the pool, and then of the save file.
    GoTo("Street1");
    const float wheel = Find("Car/BackWheel")->LocalEuler().z;
    ASSERT_TRUE(Drive({4, 0}));
    EXPECT_NE(Find("Car/BackWheel")->LocalEuler().z, wheel);
    Relaunch();
    // The two drives add up, 6 and then 4, which makes 10 from the start.
    EXPECT_VEC_NEAR(PlaceOf(Item("Car")), start + Vec2(10, 0), 0.2f);
    EXPECT_EQ(HolderOf(Item("Kestova")), "Car/Seat");

    // With the driver set down 10 to the left of the car, it has to refuse the pull again, as it
    // did at the start.
    Drag(Item("Kestova"), Vec2(PlaceOf(Item("Car")).x - 10, -8));
    EXPECT_FALSE(Drive({6, 0}));
    EXPECT_EQ(Item("Car")->Self()->LocalScale(), Vec3(1));
}

TEST_F(StreetTest, ANewDriverThrowsTheOldOneOutAndEverySaveLandsBothFirst) {
    Enter("Street1");
    Seat("Kestova");
    for (const auto& [in, out] : {std::pair{"ChildCat", "Kestova"}, {"Kestova", "ChildCat"}}) {
        // After only 0.05 s neither the new driver nor the old one has had time to settle, so the
        // save below catches both in motion.
        Seat(in, 0.05f);
        // The one thrown out must not set off the seat again while falling past it, or the two
        // would keep replacing each other.
        EXPECT_FALSE(Item("Car")->GetSaveableAreas()[0]->CanItemTriggerArea(Item(out), false));
        // No time runs between the save and the two checks after it, so saving itself has to land
        // both.
        ASSERT_TRUE(Manager()->SaveSceneData());
        EXPECT_EQ(HolderOf(Item(out)), "SceneRoot");
        EXPECT_EQ(HolderOf(Item(in)), "Car/Seat");
        Run(1);
    }
    // The loop ends with Kestova in the seat, so this throws Kestova out once more, and now the
    // relaunch has to find both landed.
    Seat("ChildCat", 0.05f);
    Relaunch();
    EXPECT_EQ(HolderOf(Item("ChildCat")), "Car/Seat");
    EXPECT_EQ(HolderOf(Item("Kestova")), "SceneRoot");
}

TEST_F(StreetTest, AThingThatIsPushedOutOfTheSeatIsDroppedAndAPramTakesOnlyChildren) {
    EnterInline(R"(
from: location
props:
  Buggy:
    from: prop
    picture: street1-items#Car
    at: [-8, -8]
    children:
      Seat:
        BoxCollider: {rect: [-3, 1, 3, 5]}
        StreetStreet1CarAttachArea: {attachPointAdult: ., attachPointChild: ., edgeCollider2d: Kerb}
      Kerb: {layer: IgnoreRaycast, EdgeCollider: {points: [[5, 0], [6, 0]]}}
  Pram: {from: prop, picture: street1-props#bench, at: [8, -6], children: {Seat: {from: pram-seat, at: [0, 2]}}}
start:
  - {item: Street1/BasketBall, on: Buggy}
  - {animal: Cow, at: [0, -11]}
  - {animal: ChildCat, at: [16, -11]}
)");
    for (const auto& [who, holder] : {std::pair{"Cow", "SceneRoot"}, {"ChildCat", "Pram/Seat"}}) {
        // The pram stands at (8, -6) and its seat 2 higher, so this lets go right on the seat.
        Drag(Item(who), Vec2(8, -4));
        EXPECT_EQ(HolderOf(Item(who)), holder);
        // Only the cow, which the pram refuses, is on the floor here. It goes to the buggy at (-8,
        // -8) and pushes out the ball that started there.
        if (Item(who)->Holder() == Manager()->FloorArea()) Drag(Item(who), Vec2(-8, -5));
    }
    EXPECT_EQ(HolderOf(Item("Cow")), "Buggy/Seat");
    EXPECT_EQ(HolderOf(Item("BasketBall")), "SceneRoot");
    EXPECT_EQ(Item("BasketBall")->CurrentState(), ObjectState::Active);
}

TEST_F(StreetTest, ACharacterCarriesACupThroughEveryDoorAndBack) {
    for (const std::string& inside : PackagedLocations()) {
        if (inside == "Street1" || !ParseEnum<StreetScenes>(inside)) continue;
        SCOPED_TRACE(inside);
        const auto goThroughDoorTo = [this](const std::string& location) {
            const auto doors = Object::FindAll<SceneDoorBase>();
            // Doors are told apart by the location they lead to, so the same lambda serves the way
            // in and the way back.
            const auto door = std::ranges::find(doors, LocationTypeHelper::FindLocationId(location),
                                                [](const auto& each) { return each->DoorTargetSceneID(); });
            ASSERT_NE(door, doors.end());
            // Kestova waits beside the door while it is opened, and is dragged into the doorway
            // only after that.
            Drag(Item("Kestova"), Vec2((*door)->Self()->Position()) + Vec2(6, -6));
            if (!(*door)->IsOpen()) Tap((*door)->Self()->FindChild("ShutLeaf"));
            Run(1);
            Drag(Item("Kestova"), Vec2((*door)->Self()->Position()) + Vec2(0, 1), 1);
            WaitForLoad();
            Run(1.5f);
            ASSERT_EQ(Scenes::Active()->Name(), location);
            EXPECT_EQ(HolderOf(Item("Kestova")), "SceneRoot");
            EXPECT_EQ(ItemsHeldBy(Item("Kestova")).size(), 1u);
        };
        Enter("Street1", {inside});
        Drag(Item("CoffeeCup"), Item<Animal>("Kestova")->RightHandArea()->Self());
        // A failed ASSERT inside the lambda leaves only the lambda, so the test has to be stopped
        // here.
        ASSERT_NO_FATAL_FAILURE(goThroughDoorTo(inside));
        ASSERT_NO_FATAL_FAILURE(goThroughDoorTo("Street1"));
        EXPECT_EQ(Item("CoffeeCup")->Parent(), Item("Kestova"));
    }
}

TEST_F(StreetTest, AMealThatACharacterTakesThroughADoorGoesHomeOnce) {
    for (const float chewed : {0.2f, 0.5f, 0.9f}) {
        SCOPED_TRACE(fmt::format("{} s into the meal", chewed));
        Enter("Street1", {"House1"});
        const auto doors = Object::FindAll<SceneDoorBase>();
        const auto door = std::ranges::find(doors, LocationTypeHelper::FindLocationId("House1"),
                                            [](const auto& each) { return each->DoorTargetSceneID(); });
        ASSERT_NE(door, doors.end());
        const Vec2 doorway = Vec2((*door)->Self()->Position());
        Drag(Item("Kestova"), doorway + Vec2(6, -6));
        if (!(*door)->IsOpen()) Tap((*door)->Self()->FindChild("ShutLeaf"));
        // The id is noted before the meal, because a name could not tell this cupcake from another
        // one.
        const std::string id = Item("Cupcake")->UniqueDataID();
        // The drag's settling time doubles as the time spent eating, so the walk to the door
        // starts that far into the meal.
        Drag(Item("Cupcake"), Vec2(PartOf(Item("Kestova"), "Mouth")->Position()), chewed);
        Drag(Item("Kestova"), doorway + Vec2(0, 1), 0.2f);
        WaitForLoad();
        ASSERT_EQ(Scenes::Active()->Name(), "House1");
        for (const auto& item : Items()) EXPECT_NE(item->UniqueDataID(), id);
        GoTo("Street1");
        Relaunch();
        ASSERT_EQ(Items("Cupcake").size(), 1u);
        EXPECT_EQ(Item("Cupcake")->UniqueDataID(), id);
        EXPECT_EQ(HolderOf(Item("Cupcake")), "CafeTable/Top");
        // A cupcake that came home at the size of an interrupted meal would fail here.
        EXPECT_NEAR(Item("Cupcake")->Self()->LocalScale().x, 1, 0.01);
    }
}

TEST_F(StreetTest, TheSunBringsTheNightWithItsLampsAndTheNightIsKept) {
    Enter("Street1");
    // The lamp is looked up on every call, so the lambda still works after the relaunch has
    // rebuilt the scene.
    const auto isLampLit = [] { return Find<VectorSprite>("HouseLamp/Night")->IsEnabled(); };
    // Not with Tap, which pans towards it: the sky goes along with the view.
    const auto tapInTheSky = [this](std::string_view name) {
        Down(Find(name)->Position());
        Up();
        Run(3);
    };
    EXPECT_FALSE(isLampLit());
    tapInTheSky("Sun");
    Relaunch();
    EXPECT_EQ(Manager()->GetDayNightController()->GetTimeState(), TimeState::Night);
    EXPECT_TRUE(isLampLit());

    tapInTheSky("Moon");
    EXPECT_FALSE(isLampLit());
}

TEST_F(StreetTest, BallsAndRingsKeepTheirLooksAndAConeItsScoop) {
    EnterInline(R"(
from: location
start:
  - {item: Supermarket/ToyBall, toyBallType: pig, at: [-8, -9], wrap: TakeAwayBox}
  - {item: PoliceStation/DiamondRing, diamondRingType: Diamond05, at: [-2, -9]}
  - {item: Park/ItemFoodIcecreamCone, at: [4, -9]}
  - {food: IceCreamBall, at: [9, -9]}
)");
    Tap(Item("ToyBall")->Self());
    EXPECT_FALSE(Item("ToyBall")->IsWrapped());
    // No settling time: the effect has to be playing as soon as the ring is let go.
    Drag(Item("DiamondRing"), Vec2(-2, -8), 0);
    EXPECT_TRUE(Find<EffectController>("DiamondRing/Effect")->IsPlaying());
    Drag(Item("IceCreamBall"), Find("Scoop"));

    Relaunch();
    EXPECT_EQ(LookOf(Item("ToyBall")), ToyBallManager::GetVisual(ToyBallType::pig).svg1);
    EXPECT_EQ(LookOf(Item("DiamondRing")), Picture::Find("rings#Diamond05"));
    EXPECT_EQ(Item("IceCreamBall")->Parent(), Item("IceCreamCone"));
}

TEST_F(StreetTest, TheLitterBinLiftsWhatIsDroppedLowOverItsRim) {
    Enter("Street1");
    const auto ball = Item("BasketBall");
    const Rect bin = Find<Collider>("Bin/Inside")->Bounds();
    const float rim = Find("Bin/Inside/TopPoint")->Position().y;
    // The ball is held 0.4 above the lower edge of the bin's inside and is let go only by the Up
    // below.
    Carry(ball, {bin.Center().x, bin.min.y + 0.4f});
    WasHeard("");
    Up();
    float highest = PlaceOf(ball).y;
    // Stepped frame by frame to catch the top of the arc, which a single longer run would miss.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        highest = std::max(highest, PlaceOf(ball).y);
    }
    EXPECT_GT(highest, rim);
    Run(1.5f);
    EXPECT_TRUE(WasHeard("Trashcan"));
    EXPECT_FALSE(ball->Self()->IsActiveInScene());
}

} // namespace
