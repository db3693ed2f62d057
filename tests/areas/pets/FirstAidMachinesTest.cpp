/*
 * Exercises the treatment room: heads on ropes pulled from two machines to a pet, a drip bottle
 * moved between hooks, and a lamp switched by touch. The pure geometry of the rope heads is tested
 * first and their limits next, on a bare Rig with round coordinates, so a failure there explains
 * failures in the machine tests. Those drive real touches with Down, Move and Up, then let time
 * run so that returning heads and snapping bottles arrive before positions are read.
 */
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/first_aid/FirstAidCenterAstralLampLightToggle.h"
#include "areas/pets/first_aid/FirstAidCenterBreathingMachine.h"
#include "areas/pets/first_aid/FirstAidCenterRopeHead.h"
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottle.h"
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottleHead.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/drawing/SortingGroup.h"
#include "support/LocationTest.h"

namespace {

class FirstAidMachinesTest : public LocationTest {
protected:
    // The Rig stands at the origin, so its local numbers are also scene numbers: Root at (0, 0),
    // the ceiling at height 6, a reach of 8, and an outline through (2, 2), (2, 5) and (4, 5).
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
        // The last of the 20 steps has a factor of 1 and lands exactly on the target. The finger
        // is still down on return, so the caller has to end the pull with Up.
        const Vec2 from = head->Position();
        Down(from);
        for (int step = 1; step <= 20; ++step) Move(glm::mix(from, to, float(step) / 20));
        Run(holdSeconds);
    }
};

TEST_F(FirstAidMachinesTest, SegmentsCrossOnlyWhereBothReallyPass) {
    struct Case {
        Vec2 p1, p2, q1, q2;
        bool crosses;
    };
    // Touching does not count as crossing: in the third case (1, 1) lies on the first segment and
    // the answer is still false. In the fourth the lines would meet at (2, 2), past the end at (1,
    // 1).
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

TEST_F(FirstAidMachinesTest, AHeadsTargetStaysWithinItsReachUnderItsCeilingAndOutsideItsOutline) {
    EnterRoom();
    const auto head = Find<FirstAidCenterRopeHead>("Rig/Head");
    // A refused point leaves the target where it was, so each refusal is seen as the last accepted
    // position and the order of the calls matters.
    const auto tryTo = [&](Vec2 point) {
        head->TryToUpdateTargetPosition(Vec3(point, 0));
        return Vec2(head->TargetPosition());
    };
    EXPECT_EQ(tryTo({1, 1}), Vec2(1, 1));
    EXPECT_EQ(tryTo({9, 0}), Vec2(1, 1)) << "beyond its reach";
    // (0, 7) is within the reach of 8, so only the ceiling at 6 can refuse it.
    EXPECT_EQ(tryTo({0, 7}), Vec2(1, 1)) << "above its ceiling";
    EXPECT_EQ(tryTo({1.6f, 2}), Vec2(1, 1)) << "0.4 from a check point";
    EXPECT_EQ(tryTo({1.4f, 2}), Vec2(1.4f, 2)) << "0.6 from it";
    // The way from (1.4, 2) meets x = 2 at a height of about 2.56, between the first two check
    // points. The point itself is about 1.8 from each of the three, so nearness is not what
    // refuses it.
    EXPECT_EQ(tryTo({3, 3.5f}), Vec2(1.4f, 2)) << "through the outline";
    EXPECT_EQ(tryTo({-1, 3}), Vec2(-1, 3)) << "back inside";
}

TEST_F(FirstAidMachinesTest, TheMaskPutsAPetToSleepWhileTheScreenRunsAndGoesHomeWithAClick) {
    EnterRoom();
    const auto machine = Machine("BreathingMachine");
    const auto pet = Item<ItemPet>("Pet");
    // The pet is woken first and checked to be awake, so that its sleep later can only come from
    // the mask.
    pet->ToggleSleep(false, false);
    Run(1.5f);
    ASSERT_FALSE(pet->GetPetVisual()->IsSleeping());
    const Ref<Object> head = HeadOf("BreathingMachine");
    // Kept in the machine's own coordinates, to compare with once the head hangs under the machine
    // again.
    const Vec3 rest = head->LocalPosition();
    const auto rope = ChildOf("BreathingMachine", "Rope")->Get<LineRenderer>();

    Pull(head, PartOf(pet, "Mouth")->Position());
    EXPECT_TRUE(machine->IsScreenOn());
    EXPECT_TRUE(WasHeard("FirstAidCenter_BreathingMachine_On"));
    EXPECT_TRUE(pet->GetPetVisual()->IsSleeping());
    EXPECT_TRUE(SortingGroup::On(head)) << "held above the scene";
    ASSERT_EQ(rope->PositionCount(), 2);
    EXPECT_LT(glm::distance(rope->Position(1), Vec2(head->Position())), 1.f) << "the rope reaches the mask";

    Up();
    EXPECT_FALSE(machine->IsScreenOn());
    EXPECT_TRUE(WasHeard("FirstAidCenter_BreathingMachine_Off"));
    // Letting go switches the screen off at once, but the head still has to travel. Its old
    // parent, its place and the click are checked after 1.5 s.
    EXPECT_TRUE(machine->IsHeadReturning());
    Run(1.5f);
    EXPECT_EQ(head->Parent(), Item("BreathingMachine")->Self());
    EXPECT_FALSE(SortingGroup::On(head));
    EXPECT_NEAR(glm::distance(head->LocalPosition(), rest), 0, 0.01f);
    EXPECT_TRUE(WasHeard("FirstAidCenter_Machine_Click"));
}

TEST_F(FirstAidMachinesTest, TheListeningHeadMakesAPetSpeakOnceAndSmile) {
    EnterRoom();
    const auto pet = Item<ItemPet>("Pet");
    pet->ToggleSleep(false, false);
    Run(1.5f);
    // WasHeard covers only the sounds since the call before, as the two checks below show, so this
    // call drops whatever entering and waking the pet have made.
    WasHeard("");
    Pull(HeadOf("SoundMachine"), PartOf(pet, "Mouth")->Position(), 0.3f);
    EXPECT_EQ(pet->GetPetVisual()->GetPetFaceType(), ItemPetFaceType::Happy);
    EXPECT_TRUE(WasHeard(ItemPet::SoundNameOf(ItemPetType::Dog02)));
    Run(0.5f);
    EXPECT_FALSE(WasHeard(ItemPet::SoundNameOf(ItemPetType::Dog02))) << "not again while it smiles";
    Up();
    Run(1.5f);
}

TEST_F(FirstAidMachinesTest, TheBottleSnapsToTheNearestHookTheLaterOneOnATieAndKeepsItsHookButNoneBeyondTheList) {
    EnterRoom();
    const auto stand = Find<FirstAidCenterTransfuseBottle>("DripStand");
    const Ref<Object> bottle = Find("DripStand/Bottle");
    const auto hook = [](std::string_view name) {
        return Vec2(Find("DripStand/Hooks/" + std::string(name))->Position());
    };
    ASSERT_EQ(stand->PositionIndex(), 0);

    const Vec2 grip = TouchPoint(bottle);
    // Hooks count from the left, so Middle is 1 and Right is 2. Halfway between them is a tie,
    // which the higher index wins.
    const Vec2 between = (hook("Middle") + hook("Right")) / 2.f;
    Down(grip);
    // The finger grips the bottle off its origin, so the path is shifted by the distance from the
    // left hook to the goal instead of aiming at the goal itself.
    for (int step = 1; step <= 20; ++step) Move(glm::mix(grip, grip + between - hook("Left"), float(step) / 20));
    Run(0.5f);
    // Where the finger left it, it may not lie exactly between the two: put it there.
    bottle->SetPosition(between);
    Up();
    EXPECT_EQ(stand->PositionIndex(), 2);
    Run(1);
    EXPECT_NEAR(glm::distance(Vec2(bottle->Position()), hook("Right")), 0, 0.01f);
    EXPECT_TRUE(WasHeard("DropItem"));

    Relaunch();
    Run(1);
    EXPECT_EQ(Find<FirstAidCenterTransfuseBottle>("DripStand")->PositionIndex(), 2);
    EXPECT_NEAR(glm::distance(Vec2(Find("DripStand/Bottle")->Position()), hook("Right")), 0, 0.01f);
    EXPECT_FALSE(WasHeard("DropItem")) << "put back without a sound";

    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string good = SavedText();
    // If the text were missing, the replacement below would change nothing and the test would no
    // longer try an index outside the list.
    ASSERT_TRUE(ContainsText(good, R"("positionIndex":2)"));
    // The edited save is put in place during the restart. Index 7 has no hook, so the stand falls
    // back to the first one.
    Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, R"("positionIndex":2)", R"("positionIndex":7)")); });
    Run(1);
    EXPECT_EQ(Find<FirstAidCenterTransfuseBottle>("DripStand")->PositionIndex(), 0);
    EXPECT_NEAR(glm::distance(Vec2(Find("DripStand/Bottle")->Position()), hook("Left")), 0, 0.01f);
}

TEST_F(FirstAidMachinesTest, AQuickTapSwitchesALampAndALongTouchDoesNot) {
    EnterRoom();
    const auto toggle = Find<FirstAidCenterAstralLampLightToggle>("Lamp");
    ASSERT_FALSE(toggle->IsOn());
    const Vec2 at = TouchPoint(Find("Lamp/Swivel/Touch"));
    Down(at);
    // The limit for a tap lies between 0.1 s and 0.3 s. The long touch comes first, so the lamp
    // must still be off when the short one switches it on.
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

} // namespace
