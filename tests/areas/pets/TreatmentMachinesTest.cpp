/*
 * Plays the first-aid room's machines, lamps and furniture through touches in small scenes written
 * inline. Two fixtures build the scenes, one for whatever is pulled by a head, hook or lamp arm,
 * the other for what is lain on, sat on or weighed. A test enters its scene, moves a finger in
 * small steps, lets time run and then compares places, angles, sounds and states. The waits are
 * chosen close to the durations of the movements, so a changed speed shows up here as a failure.
 */
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/first_aid/FirstAidCenterAstralLampLightToggle.h"
#include "areas/pets/first_aid/FirstAidCenterAstralLampMovingController.h"
#include "areas/pets/first_aid/FirstAidCenterAstralLampRotatingController.h"
#include "areas/pets/first_aid/FirstAidCenterBreathingMachine.h"
#include "areas/pets/first_aid/FirstAidCenterLiftBed.h"
#include "areas/pets/first_aid/FirstAidCenterLiftChairSlot.h"
#include "areas/pets/first_aid/FirstAidCenterRopeHead.h"
#include "areas/pets/first_aid/FirstAidCenterScreen.h"
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottle.h"
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottleHead.h"
#include "areas/pets/first_aid/FirstAidCenterWeightingMachineSlot.h"
#include "areas/pets/first_aid/FirstAidCenterWheelChair.h"
#include "content/characters/Animal.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/drawing/SortingGroup.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// Holds the scene with the machines, the drip stand and both lamps, and the helpers that take a
// machine's head and pull it about.
class TreatmentMachinesTest : public LocationTest {
protected:
    // The tests rely on the numbers in this scene. Rig stands at the origin, so the points tried
    // on its head can be read directly against Top, Outline and maxDistance. Board stands apart
    // from the rest at x -30, and a test has to look there before it can drag to it. The last
    // second lets everything settle before the first touch.
    void EnterRoom() {
        EnterInline(R"(
from: location
span: 80
props:
  DripStand: {from: FirstAidCenter/drip-stand, plane: DragPlane, at: [-20, -6.8]}
  Lamp: {from: FirstAidCenter/swivel-lamp, plane: DragPlane, at: [4, 12.3]}
  ArmLamp: {from: FirstAidCenter/arm-lamp, plane: DragPlane, at: [16, 12.3], speed: 45}
  Rig:
    children:
      Root: {}
      Top: {at: [0, 6]}
      Outline: {children: {A: {at: [2, 2]}, B: {at: [2, 5]}, C: {at: [4, 5]}}}
      Head:
        BoxCollider: {size: [1, 1]}
        QZRaycastReceiver: {}
        ObjectTappable: {}
        FirstAidCenterRopeHead:
          {root: Root, topLimitPoint: Top, checkPoints: [Outline/A, Outline/B, Outline/C], maxDistance: 8,
           draggableTarget: Target}
      Target: {from: FirstAidCenter/draggable-target, plane: DragPlane}
  # Two treatment spots on a board: one that takes a needle and one that does not.
  Board:
    at: [-30, 0]
    children:
      Slot: {at: [0, 0], BoxCollider: {size: [2, 2]}, ActionAreaForTreatment: {isSlot: true}}
      Spot: {at: [0, -4], BoxCollider: {size: [2, 2]}, ActionAreaForTreatment: {}}
start:
  - {item: FirstAidCenter/BreathingMachine, at: [-6, -8]}
  - {item: FirstAidCenter/SoundMachine, at: [6, -8]}
  - {item: PetStore/Pet, petType: Dog02, at: [0, -9]}
)",
                    "FirstAidCenter");
        Run(1);
    }

    static Ref<FirstAidCenterBreathingMachine> Machine(std::string_view name) {
        return Item<FirstAidCenterBreathingMachine>(name);
    }
    static Ref<Object> ChildOf(std::string_view item, std::string_view path) {
        return Item(item)->Self()->FindChild(path);
    }
    static Ref<Object> HeadOf(std::string_view machine) { return ChildOf(machine, "Head"); }
    /// Takes the head of a machine and pulls it to the point, in small steps, holding it there.
    void Pull(Ref<Object> head, Vec2 to, float holdSeconds = 0.5f) {
        const Vec2 from = head->Position();
        Down(from);
        for (int step = 1; step <= 20; ++step) Move(glm::mix(from, to, float(step) / 20));
        Run(holdSeconds);
    }
};

TEST_F(TreatmentMachinesTest, SegmentsCrossOnlyWhereBothReallyPass) {
    struct Case {
        Vec2 p1, p2, q1, q2;
        bool crosses;
    };
    // Mere contact is no crossing: in the third case the second segment begins at (1, 1), the
    // middle of the first. In the fourth the lines would meet at (2, 2), but the first segment
    // ends at (1, 1).
    const std::vector<Case> cases{
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},  // an X
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false}, // parallel
        {{0, 0}, {2, 2}, {1, 1}, {3, 0}, false}, // through the other's first point
        {{0, 0}, {1, 1}, {2, 0}, {2, 3}, false}, // the lines meet beyond the first segment
        {{0, 3}, {3, 3}, {2, 0}, {2, 5}, true},  // across a wall
    };
    for (int i = 0; i < Count(cases); ++i)
        EXPECT_EQ(FirstAidCenterRopeHead::IsIntersecting(cases[i].p1, cases[i].p2, cases[i].q1, cases[i].q2),
                  cases[i].crosses)
            << "case " << i;
}

TEST_F(TreatmentMachinesTest, AHeadsTargetStaysWithinItsReachUnderItsCeilingAndOutsideItsOutline) {
    EnterRoom();
    const auto head = Find<FirstAidCenterRopeHead>("Rig/Head");
    // Returns where the target is after the attempt. A refused point leaves it at the last
    // accepted one, so the expectations below build on each other and their order matters.
    const auto tryTo = [&](Vec2 point) {
        head->TryToUpdateTargetPosition(Vec3(point, 0));
        return Vec2(head->TargetPosition());
    };
    EXPECT_EQ(tryTo({1, 1}), Vec2(1, 1));
    EXPECT_EQ(tryTo({9, 0}), Vec2(1, 1)) << "beyond its reach";
    // This point is 7 from the root, within the reach of 8, so the ceiling at y 6 is what refuses
    // it.
    EXPECT_EQ(tryTo({0, 7}), Vec2(1, 1)) << "above its ceiling";
    EXPECT_EQ(tryTo({1.6f, 2}), Vec2(1, 1)) << "0.4 from a check point";
    EXPECT_EQ(tryTo({1.4f, 2}), Vec2(1.4f, 2)) << "0.6 from it";
    // The way from (1.4, 2) to (3, 3.5) meets the wall between A and B at about (2, 2.56). The
    // point itself breaks no other rule: it is 4.6 from the root, below the ceiling and 1.8 from
    // the nearest check point.
    EXPECT_EQ(tryTo({3, 3.5f}), Vec2(1.4f, 2)) << "through the outline";
    EXPECT_EQ(tryTo({-1, 3}), Vec2(-1, 3)) << "back inside";
}

TEST_F(TreatmentMachinesTest, TheMaskPutsAPetToSleepWhileTheScreenRunsAndGoesHomeWithAClick) {
    EnterRoom();
    const auto machine = Machine("BreathingMachine");
    const auto pet = Item<ItemPet>("Pet");
    pet->ToggleSleep(false, false);
    Run(1.5f);
    // The pet has to be awake here, or finding it asleep later would say nothing about the mask.
    ASSERT_FALSE(pet->GetPetVisual()->IsSleeping());
    const Ref<Object> head = HeadOf("BreathingMachine");
    // Taken before the pull, in the machine's own space. It serves twice: turned into a world
    // point to time the way home, and compared directly once the head hangs on the machine again.
    const Vec3 rest = head->LocalPosition();
    const auto rope = ChildOf("BreathingMachine", "Rope")->Get<LineRenderer>();

    Pull(head, PartOf(pet, "Mouth")->Position());
    EXPECT_TRUE(machine->IsScreenOn());
    EXPECT_TRUE(WasHeard("FirstAidCenter_BreathingMachine_On"));
    EXPECT_TRUE(pet->GetPetVisual()->IsSleeping());
    EXPECT_TRUE(SortingGroup::On(head)) << "held above the scene";
    // A second finger neither takes the head nor lets it go.
    Down(head->Position(), 1);
    Up(1);
    EXPECT_TRUE(head->Get<FirstAidCenterRopeHead>()->IsHeld());
    EXPECT_TRUE(machine->IsScreenOn());
    ASSERT_GE(rope->PositionCount(), 2);
    // The tube joins the mask where the mask's picture shows its tip.
    const Ref<Object> ropeEnd = head->FindChild("RopeEnd");
    ASSERT_TRUE(ropeEnd);
    EXPECT_LT(glm::distance(rope->Position(rope->PositionCount() - 1), Vec2(ropeEnd->Position())), 0.1f)
        << "the rope reaches the mask";
    EXPECT_LT(glm::distance(Vec2(ropeEnd->Position()), Vec2(head->Position())), 1.5f) << "at the mask's own tip";

    // The way home is measured in the world, from where the head is to its place on the machine.
    const Vec2 home = Item("BreathingMachine")->Self()->LocalToWorld(Vec2(rest));
    // The way home takes the square root of distance / 30 in seconds: 7.5 units take 0.5 seconds,
    // 30 units take 1. It is worked out while the head is still held, since letting go starts the
    // return. The checks then lie 0.05 seconds on either side of that moment.
    const float seconds = std::sqrt(glm::distance(Vec2(head->Position()), home) / 30);
    Up();
    EXPECT_FALSE(machine->IsScreenOn());
    EXPECT_TRUE(WasHeard("FirstAidCenter_BreathingMachine_Off"));
    Run(seconds - 0.05f);
    EXPECT_TRUE(machine->IsHeadReturning());
    Run(0.1f);
    EXPECT_FALSE(machine->IsHeadReturning());
    Run(0.5f);
    // Home means more than the right place: the head is a child of the machine again and has lost
    // the sorting group that held it above the scene.
    EXPECT_EQ(head->Parent(), Item("BreathingMachine")->Self());
    EXPECT_FALSE(SortingGroup::On(head));
    EXPECT_NEAR(glm::distance(head->LocalPosition(), rest), 0, 0.01f);
    EXPECT_TRUE(WasHeard("FirstAidCenter_Machine_Click"));
}

TEST_F(TreatmentMachinesTest, AWrappedMachinesHeadStaysPut) {
    EnterRoom();
    const auto machine = Machine("BreathingMachine");
    // The wrapping gets half a second, and the assertion below makes sure that it really happened
    // before the head is tried.
    machine->EffectManager()->WrapItem(WrapEffectType::TakeAwayBox, false, 0, true);
    Run(0.5f);
    ASSERT_TRUE(machine->IsWrapped());
    const Ref<Object> head = HeadOf("BreathingMachine");
    const Vec3 rest = head->LocalPosition();
    Down(head->Position());
    // The finger's path is laid from where the head is now. As the head does not follow, the tenth
    // step ends 3 units to its left, a clear pull that would have moved a free head.
    for (int step = 1; step <= 10; ++step) Move(Vec2(head->Position()) + Vec2(-0.3f * float(step), 0));
    Run(0.3f);
    EXPECT_FALSE(machine->IsScreenOn());
    // Compared exactly and not within a tolerance: the head must not have moved at all.
    EXPECT_EQ(head->LocalPosition(), rest);
    Up();
}

TEST_F(TreatmentMachinesTest, TheListeningHeadMakesAPetSpeakOnceAndSmile) {
    EnterRoom();
    const auto pet = Item<ItemPet>("Pet");
    pet->ToggleSleep(false, false);
    Run(1.5f);
    WasHeard("");
    Pull(HeadOf("SoundMachine"), PartOf(pet, "Mouth")->Position(), 0.3f);
    EXPECT_EQ(pet->GetPetVisual()->GetPetFaceType(), ItemPetFaceType::Happy);
    EXPECT_TRUE(WasHeard(ItemPet::SoundNameOf(ItemPetType::Dog02)));
    Run(0.5f);
    // The same sound was found just above. This can hold because asking for a sound also takes it
    // off the record, so what counts here is whether it was played a second time.
    EXPECT_FALSE(WasHeard(ItemPet::SoundNameOf(ItemPetType::Dog02))) << "not again while it smiles";
    Up();
    Run(1.5f);
}

TEST_F(TreatmentMachinesTest, TheBottleSnapsToTheNearestHookTheLaterOneOnATieAndKeepsItsHookButNoneBeyondTheList) {
    EnterRoom();
    const auto stand = Find<FirstAidCenterTransfuseBottle>("DripStand");
    const Ref<Object> bottle = Find("DripStand/Bottle");
    // Looks the hook up anew on each call, so it also works after a relaunch, when the references
    // taken above belong to the scene before.
    const auto hook = [](std::string_view name) {
        return Vec2(Find("DripStand/Hooks/" + std::string(name))->Position());
    };
    ASSERT_EQ(stand->PositionIndex(), 1) << "it starts on the middle hook";

    const Vec2 grip = TouchPoint(bottle);
    // Halfway between two hooks the distances are equal, which makes the choice between them a
    // matter of their order.
    const Vec2 between = (hook("Middle") + hook("Right")) / 2.f;
    Down(grip);
    // The finger moves by the offset from the middle hook to the halfway point, starting at the
    // grip and not at the bottle's own position, so that the bottle is carried along by the same
    // amount. This needs the bottle to start on the middle hook, as asserted above.
    for (int step = 1; step <= 20; ++step) Move(glm::mix(grip, grip + between - hook("Middle"), float(step) / 20));
    Run(0.5f);
    // Where the finger left it, it may not lie exactly between the two: put it there.
    bottle->SetPosition(between);
    Up();
    // Index 1 and index 2 are equally near, and the later one wins. The index is settled as soon
    // as the finger lifts, while the bottle gets a second to travel there.
    EXPECT_EQ(stand->PositionIndex(), 2);
    Run(1);
    EXPECT_NEAR(glm::distance(Vec2(bottle->Position()), hook("Right")), 0, 0.01f);
    EXPECT_TRUE(WasHeard("DropItem"));

    Relaunch();
    Run(1);
    // The stand is looked up again because the relaunch has built a new scene. The index has to
    // come from the save, as a fresh stand would start on 1.
    EXPECT_EQ(Find<FirstAidCenterTransfuseBottle>("DripStand")->PositionIndex(), 2);
    EXPECT_NEAR(glm::distance(Vec2(Find("DripStand/Bottle")->Position()), hook("Right")), 0, 0.01f);
    EXPECT_FALSE(WasHeard("DropItem")) << "put back without a sound";

    ASSERT_TRUE(Manager()->SaveSceneData());
    // Kept as the sound text from which both damaged saves are made, so the second round does not
    // carry the damage of the first.
    const std::string good = SavedText();
    ASSERT_TRUE(ContainsText(good, R"("positionIndex":2)"));
    // A hook beyond the list, or the record of another class, leaves the bottle on the hook it starts on.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {R"("positionIndex":2)", R"("positionIndex":7)"}, {"Pets.TransfuseBottleData", "Pets.CTFilmSaveData"}}) {
        SCOPED_TRACE(to);
        // Makes sure that the text to replace is there. Otherwise the save would be written back
        // unchanged, and the case would not test what it names.
        ASSERT_TRUE(ContainsText(good, from));
        Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, from, to)); });
        Run(1);
        EXPECT_EQ(Find<FirstAidCenterTransfuseBottle>("DripStand")->PositionIndex(), 1);
        EXPECT_NEAR(glm::distance(Vec2(Find("DripStand/Bottle")->Position()), hook("Middle")), 0, 0.01f);
    }
}

TEST_F(TreatmentMachinesTest, AQuickTapSwitchesALampAndALongTouchDoesNot) {
    EnterRoom();
    const auto toggle = Find<FirstAidCenterAstralLampLightToggle>("Lamp");
    ASSERT_FALSE(toggle->IsOn());
    const Vec2 at = TouchPoint(Find("Lamp/Swivel/Touch"));
    // The switch reacts when the finger lifts and goes by how long it was down: 0.3 seconds is too
    // long for a tap, 0.1 is short enough.
    Down(at);
    Run(0.3f);
    Up();
    EXPECT_FALSE(toggle->IsOn());
    Down(at);
    Run(0.1f);
    Up();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(WasHeard("General_Light_On"));
    Tap(Find("Lamp/Swivel/Touch"));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(WasHeard("General_Light_Off"));
}

TEST_F(TreatmentMachinesTest, TheNeedleDripsInATreatmentSlotStopsWhenTheBottleMovesAndGoesHomeFromElsewhere) {
    EnterRoom();
    const auto needle = Find<FirstAidCenterTransfuseBottleHead>("DripStand/Needle");
    const Ref<Object> head = needle->Self();
    const Vec3 home = head->LocalPosition();
    ASSERT_FALSE(needle->IsDripping());

    LookAt(Find("Board")->Position());
    // Spot is a treatment area like Slot but without isSlot, so the needle may be dropped there
    // and still has to go home.
    Pull(head, Find("Board/Spot")->Position(), 0.3f);
    Up();
    Run(0.55f);
    EXPECT_NEAR(glm::distance(head->LocalPosition(), home), 0, 0.01f) << "no slot: back to the stand in 0.5 s";
    EXPECT_FALSE(needle->IsDripping());

    // Let go off centre on purpose, 0.4 to the right and 0.3 up. That is half a unit away but
    // inside the slot's box, which reaches 1 unit to each side. The needle must then move to the
    // exact centre by itself.
    Pull(head, Find("Board/Slot")->Position() + Vec3(0.4f, 0.3f, 0), 0.3f);
    Up();
    Run(1.5f);
    EXPECT_NEAR(glm::distance(Vec2(head->Position()), Vec2(Find("Board/Slot")->Position())), 0, 0.01f);
    EXPECT_TRUE(needle->IsDripping());

    const Vec2 grip = TouchPoint(Find("DripStand/Bottle"));
    Down(grip);
    // One unit to the right in five steps is enough to count as moving the bottle. The drip ends,
    // but the needle stays in the slot and is not sent home.
    for (int step = 1; step <= 5; ++step) Move(grip + Vec2(0.2f * float(step), 0));
    Up();
    EXPECT_FALSE(needle->IsDripping());
    EXPECT_NEAR(glm::distance(Vec2(head->Position()), Vec2(Find("Board/Slot")->Position())), 0, 0.01f) << "it stays";
}

TEST_F(TreatmentMachinesTest, TheSwivelLampTurnsSlowlyTowardAFingerBelowItAndIgnoresOneFarOff) {
    EnterRoom();
    const Ref<Object> swivel = Find("Lamp/Swivel");
    const Vec2 pivot = swivel->Position();
    const Vec2 grip = TouchPoint(Find("Lamp/Swivel/Touch"));
    // Euler angles are read here as 0 to 360. Values above 180 become negative, so that a small
    // turn to the left reads as -10 and not as 350.
    const auto angle = [&] {
        const float z = swivel->Euler().z;
        return z > 180 ? z - 360 : z;
    };
    // 30 degrees to the right of straight down, then 60: only the first is within its reach.
    const Vec2 within = pivot + 6.f * Vec2(std::sin(30 * RadiansPerDegree), -std::cos(30 * RadiansPerDegree));
    Down(grip);
    for (int step = 1; step <= 10; ++step) Move(glm::mix(grip, within, float(step) / 10));
    Run(0.1f);
    // Taken after a tenth of a second: the lamp must have set off, but not be near the 30 degrees
    // it reaches within the next 3 seconds.
    const float early = angle();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 20) << "it approaches, not jumps";
    EXPECT_TRUE(WasHeard("FirstAidCenter_AstralLamp_Arm_02"));
    Run(3);
    EXPECT_NEAR(angle(), 30, 1);
    const Vec2 beyond = pivot + 6.f * Vec2(std::sin(60 * RadiansPerDegree), -std::cos(60 * RadiansPerDegree));
    // On its way from 30 to 60 degrees the finger is still followed for a while. So the lamp may
    // end above 30, and the check below asks just that it stays under 40.
    for (int step = 1; step <= 10; ++step) Move(glm::mix(within, beyond, float(step) / 10));
    Run(2);
    EXPECT_LT(angle(), 40) << "a finger beyond 40 degrees is ignored";
    Up();
    EXPECT_FALSE(Find<FirstAidCenterAstralLampRotatingController>("Lamp")->IsSteered());
}

TEST_F(TreatmentMachinesTest, TheArmLampSwingsAndBendsTowardTheFingerAtTheSpeedTheSceneGivesIt) {
    EnterRoom();
    const Ref<Object> arm = Find("ArmLamp/Arm");
    const Ref<Object> elbow = Find("ArmLamp/Arm/Elbow");
    const Vec3 startArm = arm->LocalEuler();
    const Vec3 startElbow = elbow->LocalEuler();
    const Vec2 grip = TouchPoint(Find("ArmLamp/Arm/Elbow/Touch"));
    const Vec2 mount = Find("ArmLamp/Mount")->Position();
    // Far out to the left: the arm swings that way, and the elbow straightens to reach.
    const Vec2 far = mount + Vec2(-5, -9);
    Down(grip);
    for (int step = 1; step <= 10; ++step) Move(glm::mix(grip, far, float(step) / 10));
    Run(1.5f);
    // A swing to the left lowers the angle past 0, where it reads as just under 360. Taking off
    // 360 makes such values comparable: 340 becomes -20.
    EXPECT_LT(arm->LocalEuler().z > 180 ? arm->LocalEuler().z - 360 : arm->LocalEuler().z, startArm.z - 10);
    const float elbowNow = elbow->LocalEuler().z;
    // The elbow's angle rises as it straightens and goes from 360 to 0 at the end. From 300, say,
    // both 330 and 0 are right, so 0 has to be let through separately.
    EXPECT_TRUE(elbowNow == 0 || elbowNow > startElbow.z) << elbowNow;
    EXPECT_TRUE(WasHeard("FirstAidCenter_AstralLamp_Arm_01"));
    Up();
    EXPECT_FALSE(Find<FirstAidCenterAstralLampMovingController>("ArmLamp")->IsSteered());
}

// Holds the scene with the bed, the chair and the scale, and beside them a row of characters and
// items to put on them.
class FirstAidFurnitureTest : public LocationTest {
protected:
    // Some tests drag a guest back to its starting place by its coordinates, the pet to (22, -9)
    // and the cow to (14, -9). Whoever moves them here has to change those tests too.
    void EnterWard() {
        EnterInline(R"(
from: location
span: 80
props:
  Bed: {from: FirstAidCenter/lift-bed, at: [-20, -7.4]}
  Chair: {from: FirstAidCenter/lift-chair, at: [-4, -7]}
  Scale: {from: FirstAidCenter/weighing-scale, at: [6, -7]}
start:
  - {animal: Cow, at: [14, -9]}
  - {animal: ChildCat, at: [18, -9]}
  - {item: PetStore/Pet, petType: Dog02, at: [22, -9]}
  - {book: Books02, at: [25, -9]}
  - {item: FirstAidCenter/BreathingMachine, at: [28, -8]}
  - {item: FirstAidCenter/WheelChair, at: [33, -8]}
)",
                    "FirstAidCenter");
        Run(1);
    }
    static Ref<FirstAidCenterLiftBed> Bed() { return Find<FirstAidCenterLiftBed>("Bed/Bed"); }
    // The tilt is read from what carries the things on the bed, with its sign, so both ends add up
    // in a single number: 8 with one end raised, 16 with both.
    static float Tilt() {
        const float z = Find("Bed/Bed/Contents")->LocalEuler().z;
        return z > 180 ? z - 360 : z;
    }
    static float Pointer() { return Find("Scale/Pointer")->LocalEuler().z; }
};

TEST_F(FirstAidFurnitureTest, TheBedsEndsTiltWhatLiesOnItEightDegreesEachAndATouchWhileAnEndMovesIsIgnored) {
    EnterWard();
    LookAt(Bed()->Self()->Position());
    Tap(Find("Bed/Bed/HeadTouch"));
    EXPECT_TRUE(WasHeard("FirstAidCenter_Bed_Head_Transform_Up"));
    // This touch comes while the head end is still on its way. If it counted, it would turn the
    // end back and the tilt would not be 8.
    Tap(Find("Bed/Bed/HeadTouch"));
    Run(0.85f);
    EXPECT_NEAR(Tilt(), 8, 0.1f) << "the second touch came while the end was moving";
    Run(0.5f);
    Tap(Find("Bed/Bed/FootTouch"));
    // The foot end has its sounds the other way round.
    EXPECT_TRUE(WasHeard("FirstAidCenter_Bed_Head_Transform_Down"));
    Run(1);
    EXPECT_NEAR(Tilt(), 16, 0.1f);
    // A raised end is touched through another object, because the place to touch has moved with
    // it. The two take turns in being active.
    EXPECT_TRUE(Bed()->Self()->FindChild("FootTouchRaised")->IsActiveSelf());
    EXPECT_FALSE(Bed()->Self()->FindChild("FootTouch")->IsActiveSelf());
    Tap(Find("Bed/Bed/HeadTouch"));
    Run(1);
    EXPECT_NEAR(Tilt(), 8, 0.1f);
}

TEST_F(FirstAidFurnitureTest, TheBedRisesOnATouchIgnoresOneWhileMovingAndItsMonitorShowsWhoLiesOnIt) {
    EnterWard();
    const Ref<Object> bed = Bed()->Self();
    LookAt(bed->Position());
    Tap(Find("Bed/Bed/BodyTouch"));
    EXPECT_TRUE(Bed()->IsMoving());
    EXPECT_TRUE(WasHeard("FirstAidCenter_Bed_Transform_Up"));
    // The pedal works the bed just as its body does, so this touch would send it down again if it
    // were not ignored during the movement.
    Tap(Find("Bed/Pedal"));
    Run(0.6f);
    EXPECT_TRUE(Bed()->IsUp());
    EXPECT_NEAR(bed->Position().y, Find("Bed/UpPoint")->Position().y, 0.01f);

    const auto monitor = [](std::string_view part) { return Find("Bed/Monitor")->FindChild(part)->IsActiveSelf(); };
    Drag(Item("Pet"), bed->Position() + Vec3(0, 1.5f, 0));
    ASSERT_EQ(HolderOf(Item("Pet")), "Bed/Bed");
    EXPECT_TRUE(monitor("PetPic"));
    EXPECT_FALSE(monitor("AnimalPic"));
    EXPECT_TRUE(Find<FirstAidCenterScreen>("Bed/Monitor")->IsRunning());

    Drag(Item("Pet"), Vec2(22, -9));
    EXPECT_FALSE(monitor("PetPic"));
    EXPECT_FALSE(Find<FirstAidCenterScreen>("Bed/Monitor")->IsRunning());

    // The book is neither pet nor animal: the screen runs because something lies on the bed, but
    // no picture is shown.
    Drag(Item("ItemBook"), bed->Position() + Vec3(0, 1.5f, 0));
    ASSERT_EQ(HolderOf(Item("ItemBook")), "Bed/Bed");
    EXPECT_FALSE(monitor("PetPic"));
    EXPECT_FALSE(monitor("AnimalPic"));
    EXPECT_TRUE(Find<FirstAidCenterScreen>("Bed/Monitor")->IsRunning());
}

TEST_F(FirstAidFurnitureTest, TheBedsEndsBlinkAHintWhileNobodyTouchesThem) {
    EnterWard();
    const auto head = Find<VectorSprite>("Bed/Bed/Head");
    const auto blinks = [&](Ref<VectorSprite> end) {
        // The picture at the start counts as the plain one, and any other picture within 360
        // frames is a blink. The search ends at the first change.
        const Picture flat = end->GetPicture();
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Step(1);
            if (end->GetPicture() != flat) return true;
        }
        return false;
    };
    EXPECT_TRUE(blinks(head));
    EXPECT_TRUE(blinks(Find<VectorSprite>("Bed/Bed/Foot")));
    // A raised end blinks no more.
    Tap(Find("Bed/Bed/HeadTouch"));
    // The end gets a second to finish rising, so that the picture taken next is its lasting one.
    Run(1);
    const Picture raised = head->GetPicture();
    // Seven seconds, longer than the six within which a flat end has to blink, so a hint that went
    // on would be noticed.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        Step(1);
        ASSERT_EQ(head->GetPicture(), raised);
    }
}

TEST_F(FirstAidFurnitureTest, TheScaleSinksAndPointsByTheWeightOfWhatStandsOnIt) {
    EnterWard();
    const Ref<Object> plate = Find("Scale/Plate");
    const float rest = plate->Position().y;
    EXPECT_NEAR(Pointer(), 70, 0.1f);
    struct Case {
        std::string item;
        float angle, sink;
    };
    // A cow weighs 3, a kitten 2, a machine on wheels 4.
    const std::vector<Case> cases{{"Cow", 320.5f, 0.3f}, {"ChildCat", 0, 0.2f}, {"BreathingMachine", 289, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Vec2 home = PlaceOf(Item(c.item));
        Drag(Item(c.item), plate->Position() + Vec3(0, 1, 0));
        ASSERT_EQ(HolderOf(Item(c.item)), "Scale/Plate");
        EXPECT_NEAR(Pointer(), c.angle, 0.1f);
        EXPECT_NEAR(plate->Position().y, rest - c.sink, 0.01f);
        // Each guest leaves again, which checks the way back to rest and leaves the scale empty
        // for the next one.
        Drag(Item(c.item), home);
        EXPECT_NEAR(Pointer(), 70, 0.1f);
        EXPECT_NEAR(plate->Position().y, rest, 0.01f);
    }
}

TEST_F(FirstAidFurnitureTest, TheLiftChairGoesDownAndUpOnItsPedal) {
    EnterWard();
    const auto chair = Find<FirstAidCenterLiftChairSlot>("Chair/Seat");
    ASSERT_TRUE(chair->IsUpper());
    Tap(Find("Chair/Pedal"));
    EXPECT_TRUE(WasHeard("OfficeChair"));
    // The move takes time, so the height is compared after 0.6 seconds and against the scene's own
    // point, not a fixed number.
    Run(0.6f);
    EXPECT_FALSE(chair->IsUpper());
    EXPECT_NEAR(chair->Self()->Position().y, Find("Chair/DownPoint")->Position().y, 0.01f);
    Tap(Find("Chair/Pedal"));
    Run(0.6f);
    EXPECT_NEAR(chair->Self()->Position().y, Find("Chair/UpPoint")->Position().y, 0.01f);
}

TEST_F(FirstAidFurnitureTest, AWheelChairWithSomebodyInItIsTakenByNoHandAndIsNeverWrapped) {
    EnterWard();
    const auto chair = Item<FirstAidCenterWheelChair>("WheelChair");
    EXPECT_FALSE(chair->EffectManager()->CanWrap());
    const auto hand = Item("ChildCat")->Self()->GetInChildren<ActionAreaAnimalHandSlot>();
    ASSERT_TRUE(hand);
    // A hand that takes a chair of this size, as one that pushes it would.
    hand->SetAcceptedItemSizes(ItemDraggableSize::ItemSmall | ItemDraggableSize::ItemBig | ItemDraggableSize::ItemHuge);
    EXPECT_FALSE(chair->IsAnimalInside());
    EXPECT_TRUE(hand->CanItemTriggerArea(chair, false));
    Drag(Item("Cow"), chair->Self()->Position() + Vec3(0, 2.5f, 0));
    ASSERT_EQ(HolderOf(Item("Cow")), "WheelChair/Seat");
    EXPECT_TRUE(chair->IsAnimalInside());
    EXPECT_FALSE(hand->CanItemTriggerArea(chair, false));
    Drag(Item("Cow"), Vec2(14, -9));
    EXPECT_FALSE(chair->IsAnimalInside());

    // Pushed, it keeps its seat shut.
    const auto seat = Find<ActionArea>("WheelChair/Seat");
    ASSERT_TRUE(hand->TriggerAction(chair, false));
    // The seat is shut as long as the chair is in the hand, so nobody can be put into it while it
    // is pushed. Dragging the chair out of the hand opens it again.
    EXPECT_EQ(seat->CurrentState(), ObjectState::InActive);
    Drag(chair, Vec2(30, -9));
    EXPECT_EQ(seat->CurrentState(), ObjectState::Active);
}

} // namespace
