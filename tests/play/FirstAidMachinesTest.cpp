// The first-aid centre's ward, played through touches: its machines, lamps and beds.
#include "areas/pets/first_aid/FirstAidCenterAstralLampLightToggle.h"
#include "areas/pets/first_aid/FirstAidCenterBreathingMachine.h"
#include "areas/pets/first_aid/FirstAidCenterLiftBed.h"
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottle.h"
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottleHead.h"
#include "areas/pets/first_aid/FirstAidCenterWheelChair.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/drawing/LineRenderer.h"
#include "support/LocationTest.h"

namespace {

// Plays the first-aid ward through simulated touches and checks what can be seen and heard of it.
// A test enters through EnterWard, then taps, drags or pulls, lets time run, and reads the state
// back from the objects. Pull leaves the finger down, so a test can look at a thing while it is
// held and again after Up. Where a test relaunches, it looks the objects up anew by name and
// compares them with plain values kept from before.
class FirstAidMachinesTest : public LocationTest {
protected:
    void EnterWard(Vec2 lookAt) {
        Enter("FirstAidCenter");
        Run(2);
        LookAt(lookAt);
        Run(0.5f);
    }
    static Ref<Object> ChildOf(std::string_view item, std::string_view path) {
        return Item(item)->Self()->FindChild(path);
    }
    static AnimalFaceType FaceOf(std::string_view character) {
        return Item<Animal>(character)->GetAnimalVisual()->GetAnimalFaceType();
    }
    // An angle that has turned past nought reads from 360 downward: 320.5 is the same direction as
    // -39.5. Readings cannot be ranked by size across that point.
    static float Pointer() { return Find("Scale/Pointer")->LocalEuler().z; }
    /// Takes the thing where a finger reaches it and pulls it to the point in small steps, holding it there.
    void Pull(Ref<Object> part, Vec2 to, float holdSeconds = 0.5f) {
        // The start is fixed before the finger goes down. Twenty moves each cover a twentieth of
        // the way, the last landing on the target since 20 / 20 is 1. No Up follows: the caller
        // must lift the finger.
        const Vec2 from = TouchPoint(part);
        Down(from);
        for (int step = 1; step <= 20; ++step) Move(glm::mix(from, to, float(step) / 20));
        Run(holdSeconds);
    }
};

TEST_F(FirstAidMachinesTest, ThePulledHeadsMakeAPatientSmileAndSleepAndGoBackToTheirMachines) {
    EnterWard({60, 0});
    const Ref<Object> mouth = PartOf(Item("Hippo"), "Mouth");
    ASSERT_EQ(FaceOf("Hippo"), AnimalFaceType::Normal);

    const Ref<Object> listening = ChildOf("SoundMachine", "Head");
    const Vec3 rest = listening->LocalPosition();
    Pull(listening, mouth->Position());
    EXPECT_TRUE(Item<FirstAidCenterBreathingMachine>("SoundMachine")->IsScreenOn());
    EXPECT_EQ(FaceOf("Hippo"), AnimalFaceType::Happy);
    Up();
    Run(2);
    EXPECT_EQ(FaceOf("Hippo"), AnimalFaceType::Normal);
    EXPECT_NEAR(glm::distance(listening->LocalPosition(), rest), 0, 0.01f);
    EXPECT_FALSE(Item<FirstAidCenterBreathingMachine>("SoundMachine")->IsScreenOn());

    // The hose hangs slack beside its machine and is pulled straight to a patient across the room.
    const auto hose = ChildOf("BreathingMachine", "Rope")->Get<LineRenderer>();
    // Measures how far the hose's middle point hangs below the middle of a straight line between
    // its ends. With ends at heights 4 and 2 and the middle point at 2.2 it gives 3 - 2.2 = 0.8; a
    // straight hose gives 0. Positions are read afresh at each call, so it serves before and
    // during the pull.
    const auto droop = [&] {
        const int last = hose->PositionCount() - 1;
        return glm::mix(hose->Position(0), hose->Position(last), 0.5f).y - hose->Position(last / 2).y;
    };
    EXPECT_GT(droop(), 0.5f);
    Pull(ChildOf("BreathingMachine", "Head"), mouth->Position());
    EXPECT_EQ(FaceOf("Hippo"), AnimalFaceType::Sleeping);
    EXPECT_NEAR(droop(), 0, 0.01f);
    Up();
    Run(2);
    EXPECT_EQ(FaceOf("Hippo"), AnimalFaceType::Normal) << "awake half a second after the mask has gone";
}

TEST_F(FirstAidMachinesTest, TheArmLampSwingsAfterTheFingerAndATapSwitchesTheLampOverTheBed) {
    EnterWard({54, 0});
    const Ref<Object> arm = Find("ArmLamp/Arm");
    const float before = arm->LocalEuler().z;
    const Ref<Object> touch = Find("ArmLamp/Arm/Elbow/Touch");
    Pull(touch, Vec2(Find("ArmLamp/Mount")->Position()) + Vec2(-6, -8), 1);
    Up();
    // The shorter way round counts, so a swing from 350 to 5 is 15 and not 345, and either
    // direction will do.
    const float swung = std::abs(DeltaAngle(before, arm->LocalEuler().z));
    EXPECT_GT(swung, 10) << "a child sees it move";
    EXPECT_TRUE(WasHeard("FirstAidCenter_AstralLamp_Arm_01"));

    LookAt({40, 0});
    const auto lamp = Find<FirstAidCenterAstralLampLightToggle>("SwivelLamp");
    ASSERT_TRUE(lamp->IsOn()) << "the lamp over the bed shines when the ward is first seen";
    Tap(Find("SwivelLamp/Swivel/Touch"));
    EXPECT_FALSE(lamp->IsOn());
    Tap(Find("SwivelLamp/Swivel/Touch"));
    EXPECT_TRUE(lamp->IsOn());
    EXPECT_TRUE(WasHeard("General_Light_On"));
}

TEST_F(FirstAidMachinesTest, TheBedIsRaisedAPatientIsWeighedAnotherWheeledOutAndAllIsThereAfterARelaunch) {
    EnterWard({42, 0});
    const auto bed = Find<FirstAidCenterLiftBed>("LiftBed/Bed");
    const Ref<ItemDraggable> hamster = On("LiftBed/Bed");
    ASSERT_TRUE(hamster);
    // Kept as a plain string to show after the relaunch that the same patient lies there, which
    // finding just anybody on the bed would not.
    const std::string hamsterId = hamster->UniqueDataID();
    Tap(Find("LiftBed/Bed/BodyTouch"));
    Run(0.6f);
    EXPECT_TRUE(bed->IsUp());
    EXPECT_TRUE(WasHeard("FirstAidCenter_Bed_Transform_Up"));
    Tap(Find("LiftBed/Bed/HeadTouch"));
    Run(1);
    EXPECT_NEAR(bed->TiltAngle(), 8, 0.01f);
    EXPECT_TRUE(Find("LiftBed/Monitor")->FindChild("PetPic")->IsActiveSelf());

    LookAt({70, 0});
    // A dog waits on the scale; lifted off, the pointer swings back to nought.
    const auto dog = On("Scale/Plate");
    ASSERT_TRUE(dog);
    EXPECT_LT(Pointer(), 70);
    // The dog has to leave first: that frees the plate for the next patient and shows the
    // pointer's empty reading, 70.
    Drag(dog, Vec2(76, -10.6f));
    ASSERT_NEAR(Pointer(), 70, 0.1f);
    Drag(Item("Hippo"), Find("Scale/Plate"));
    ASSERT_EQ(HolderOf(Item("Hippo")), "Scale/Plate");
    EXPECT_NEAR(Pointer(), 320.5f, 0.1f);

    const auto chair = Item<FirstAidCenterWheelChair>("WheelChair");
    ASSERT_TRUE(chair->IsAnimalInside());
    LookAt({80, 0});
    Drag(chair, Vec2(72, -10));
    ASSERT_EQ(HolderOf(Item("HumanChild01")), "WheelChair/Seat");
    ASSERT_EQ(HolderOf(chair), "SceneRoot");

    Relaunch();
    Run(2);
    ASSERT_TRUE(On("LiftBed/Bed"));
    EXPECT_EQ(On("LiftBed/Bed")->UniqueDataID(), hamsterId);
    EXPECT_FALSE(Find<FirstAidCenterLiftBed>("LiftBed/Bed")->IsUp()) << "the bed is lowered again";
    EXPECT_EQ(HolderOf(Item("Hippo")), "Scale/Plate");
    EXPECT_NEAR(Pointer(), 320.5f, 0.1f);
    EXPECT_EQ(HolderOf(Item("HumanChild01")), "WheelChair/Seat");
    EXPECT_NEAR(PlaceOf(Item("WheelChair")).x, 72, 0.5f);
    EXPECT_TRUE(Item<FirstAidCenterWheelChair>("WheelChair")->IsAnimalInside());
}

TEST_F(FirstAidMachinesTest, ACharacterPushesTheEmptyWheelChairButNotOneWithSomebodyInIt) {
    EnterWard({80, 0});
    const auto chair = Item<FirstAidCenterWheelChair>("WheelChair");
    const auto nurse = Item<Animal>("Hippo");
    Drag(nurse, Vec2(76, -10.6f));
    ASSERT_EQ(HolderOf(nurse), "SceneRoot");
    Drag(chair, nurse->RightHandArea()->Self());
    EXPECT_NE(HolderOf(chair), "RightArm/RightHandArea") << "not with the patient in it";

    // The child is taken out and the same drag repeated, so the two outcomes differ by the
    // occupied seat.
    Drag(Item("HumanChild01"), Vec2(88, -10.6f));
    ASSERT_FALSE(chair->IsAnimalInside());
    Drag(chair, nurse->RightHandArea()->Self());
    ASSERT_EQ(HolderOf(chair), "RightArm/RightHandArea");
    // Pushed along, its seat stays shut.
    Drag(Item("HumanChild01"), PartOf(chair, "Seat"));
    EXPECT_NE(HolderOf(Item("HumanChild01")), "WheelChair/Seat");
    Drag(nurse, Vec2(70, -10.6f));
    EXPECT_EQ(HolderOf(chair), "RightArm/RightHandArea");
    // The nurse has gone from x 76 to 70; a chair left standing near the old place would not be
    // below 74.
    EXPECT_LT(PlaceOf(chair).x, 74);

    Relaunch();
    EXPECT_EQ(HolderOf(Item("WheelChair")), "RightArm/RightHandArea");
}

TEST_F(FirstAidMachinesTest, TheNeedleDripsIntoAPatientOnTheBedAndTheBottleStaysOnTheHookItIsTakenTo) {
    EnterWard({38, 0});
    const auto needle = Find<FirstAidCenterTransfuseBottleHead>("DripStand/Needle");
    const Ref<ItemDraggable> hamster = On("LiftBed/Bed");
    ASSERT_TRUE(hamster);
    Pull(needle->Self(), PartOf(hamster, "TreatPoint")->Position(), 0.3f);
    Up();
    Run(1.5f);
    // Read well after the finger has gone, so it shows the needle staying in the patient by
    // itself.
    EXPECT_TRUE(needle->IsDripping());
    EXPECT_TRUE(WasHeard("FirstAidCenter_Drip_Start"));
    Drag(hamster, Vec2(46, -10));
    EXPECT_FALSE(needle->IsDripping()) << "the patient was picked up";

    const Ref<Object> bottle = Find("DripStand/Bottle");
    const Vec2 hook = Find("DripStand/Hooks/Right")->Position();
    // The finger must end as far from the hook as it began from the bottle's own origin, or the
    // bottle would miss by that distance. With the bottle at (10, 5), touched at (10.3, 4.6), and
    // the hook at (12, 5), the finger stops at (12.3, 4.6).
    Pull(bottle, TouchPoint(bottle) + hook - Vec2(bottle->Position()), 0.3f);
    Up();
    Run(1);
    EXPECT_EQ(Find<FirstAidCenterTransfuseBottle>("DripStand")->PositionIndex(), 2);
    EXPECT_TRUE(WasHeard("DropItem"));

    Relaunch();
    Run(2);
    EXPECT_EQ(Find<FirstAidCenterTransfuseBottle>("DripStand")->PositionIndex(), 2);
    EXPECT_NEAR(glm::distance(Vec2(Find("DripStand/Bottle")->Position()), hook), 0, 0.01f);
}

} // namespace
