/*
 * Puts one character, Human03, through what a player can do with her: dressing and feeding her,
 * carrying her, seating her, putting her to bed and letting her nap. The results are read off her
 * areas, limb angles, face and pictures. All tests share the location built by the fixture, and
 * many relaunch it to see what was saved. Girl(), Looks() and Part() search anew at each call, so
 * they stay usable after a relaunch, while items held in locals are fetched again.
 */
#include "content/characters/Animal.h"

#include "common/drag/QZDrag2D.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

class AnimalTest : public LocationTest {
protected:
    AnimalTest() {
        EnterInline(R"(
from: location
span: 44
props:
  Chair: {from: prop, at: [-10, -7], children: {Seat: {from: seat, at: [0, 2]}}}
  Bed: {from: prop, at: [12, -7], children: {Mattress: {from: mattress, at: [0, 3]}}}
start:
  - {animal: Human03, at: [0, -9]}
  - {food: Apple, at: [-5, -10]}
  - {hat: 2, at: [5, -10]}
  - {glasses: 1, at: [8, -10]}
  - {clothes: Costume86, at: [-14, -10]}
)");
    }

    static Ref<Animal> Girl() { return Item<Animal>("Human03"); }
    static Ref<AnimalVisual> Looks() { return Girl()->GetAnimalVisual(); }
    static Ref<Object> Part(std::string_view path) { return Girl()->Self()->FindChild(path); }
    // Degrees about z: a leg hanging straight down reads 270, and an arm stretched to the left
    // about 180.
    static float AngleOf(std::string_view path) { return Part(path)->LocalEuler().z; }
};

TEST_F(AnimalTest, WhatSheIsGivenGoesWhereItBelongsAndIsThereNextTime) {
    Drag(Item("ItemCloth"), Girl()->ClothesArea()->Self());
    // The apple goes to the right hand because the left one is needed: once Costume86 is on, an
    // ItemCloth is found in the left hand.
    Drag(Item("Apple"), Girl()->RightHandArea()->Self());
    Drag(Item("ItemHat"), Girl()->HatArea()->Self());
    Drag(Item("ItemGlasses"), Girl()->GlassesArea()->Self());
    Looks()->SetHairColor(AnimalHairColorType::Green, true);
    Girl()->LetItemMud();

    // Everything is checked only after the relaunch, so each value has to come through the saved
    // state.
    Relaunch();
    EXPECT_EQ(Looks()->GetAnimalCostumeType(), AnimalCostumeType::Costume86);
    EXPECT_EQ(Item("ItemCloth")->Holder(), Girl()->LeftHandArea());
    EXPECT_EQ(Item("Apple")->Holder(), Girl()->RightHandArea());
    EXPECT_EQ(Item("ItemHat")->Holder(), Girl()->HatArea());
    EXPECT_EQ(Item("ItemGlasses")->Holder(), Girl()->GlassesArea());
    EXPECT_EQ(Looks()->GetHairColor(), AnimalHairColorType::Green);
    EXPECT_TRUE(Looks()->HaveMud());

    const auto apple = Item("Apple");
    Drag(apple, Part("Rig/Head/Mouth"), 0.8f);
    EXPECT_LT(apple->Self()->LocalScale().x, 0.7f) << "it is being eaten";
}

TEST_F(AnimalTest, HerHandIsDrawnAgainOverWhatSheHoldsAndOnlyThen) {
    const auto grip = [](std::string_view arm) { return Part(arm)->FindChild("Grip")->Get<VectorSprite>(); };
    for (const std::string_view arm : {"Rig/LeftArm/LeftHandArea", "Rig/RightArm/RightHandArea"}) {
        // Guards the two lines below, which dereference the sprite.
        ASSERT_TRUE(grip(arm));
        EXPECT_EQ(grip(arm)->GetPicture(), Picture::Find("cast#Human03-grip"));
        EXPECT_FALSE(grip(arm)->IsShown()) << arm << " holds nothing";
    }

    Drag(Item("Apple"), Girl()->RightHandArea()->Self());
    EXPECT_TRUE(grip("Rig/RightArm/RightHandArea")->IsShown());
    EXPECT_FALSE(grip("Rig/LeftArm/LeftHandArea")->IsShown());
    Relaunch();
    EXPECT_TRUE(grip("Rig/RightArm/RightHandArea")->IsShown()) << "and so she does when she is back";

    const auto apple = Item("Apple");
    Drag(apple, Part("Rig/Head/Mouth"), 0.8f);
    EXPECT_NE(apple->Holder(), Girl()->RightHandArea());
    EXPECT_FALSE(grip("Rig/RightArm/RightHandArea")->IsShown()) << "the apple went to her mouth";
}

TEST_F(AnimalTest, LimbsTrailWhileCarriedReachForThingsAndHoldStillOnASeat) {
    Vec2 finger = TouchPoint(Girl()->Self());
    Down(finger);
    // Fifteen moves take her 4.5 to the right and 0.75 up. A leg angle below 270 points down and
    // to the left, so it lags behind the movement. Both checks come before Up(), while she is
    // still carried.
    for (int frame = 0; frame < 15; ++frame) Move(finger += Vec2(0.3f, 0.05f));
    EXPECT_LT(AngleOf("Rig/LeftLeg"), 255);
    EXPECT_EQ(Looks()->GetAnimalFaceType(), AnimalFaceType::Happy);
    Up();
    Run(2);
    EXPECT_NEAR(AngleOf("Rig/LeftLeg"), 270, 0.1f);

    // Carry() leaves the finger down, so the arm is measured while it still reaches for the apple,
    // 0.6 to the left of the hand and 0.3 above it.
    Carry(Item("Apple"), Vec2(Girl()->LeftHandArea()->Self()->Position()) + Vec2(-0.6f, 0.3f));
    EXPECT_NEAR(AngleOf("Rig/LeftArm"), 190, 5);
    Up();
    Run(1.5f);

    Drag(Girl(), Find("Chair/Seat"));
    // The seat is at (0, 2) in a chair at (-10, -7), which makes (-10, -5). Seated, the leg is
    // held at 262, 8 degrees off its hanging pose.
    EXPECT_VEC_NEAR(Vec2(Part("Rig/Torso")->Position()), Vec2(-10, -5));
    EXPECT_NEAR(AngleOf("Rig/LeftLeg"), 262, 0.1f);
}

TEST_F(AnimalTest, ALimbAtRestStaysUntilItsBodyMovesOrItIsTurned) {
    Run(1);
    const Quat rest = Part("Rig/LeftLeg")->LocalRotation();
    Run(1);
    // Compared exactly and not within a tolerance, so a resting limb that creeps by even a tiny
    // amount fails.
    EXPECT_EQ(Part("Rig/LeftLeg")->LocalRotation(), rest);

    for (int frame = 0; frame < 10; ++frame) {
        // The body is moved directly, with no finger on it: the legs have to answer to the
        // movement itself, not to a drag.
        Girl()->Self()->SetPosition(Vec2(Girl()->Self()->Position()) + Vec2(0.3f, 0));
        Step();
    }
    EXPECT_LT(AngleOf("Rig/LeftLeg"), 255) << "it trails behind the body";
    Run(2);
    EXPECT_NEAR(AngleOf("Rig/LeftLeg"), 270, 0.1f);

    // Here the body stays still and only the limb is turned, so a limb at rest must also notice a
    // change to its own rotation.
    Part("Rig/LeftLeg")->SetLocalEuler({0, 0, 200});
    Run(2);
    EXPECT_NEAR(AngleOf("Rig/LeftLeg"), 270, 0.1f) << "it swings back into its pose";
}

TEST_F(AnimalTest, InBedSheSleepsAndTakesNothingUntilSheIsPickedUp) {
    Drag(Girl(), Find("Bed/Mattress"), 6);
    // The second pass repeats the checks on what the relaunch restored. The relaunch that ends it
    // means she is later picked up from a restored bed too.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(Looks()->GetAnimalFaceType(), AnimalFaceType::Sleeping);
        // Head first at the left end of the mattress, nine long round (12, -4), and her back on its top.
        const auto drawn = DrawnBounds(*Girl()->Self(), nullptr, [](const Renderer& renderer) {
            // Particles are left out, because they would widen the box beyond her body.
            return !dynamic_cast<const ParticleSystem*>(&renderer);
        });
        ASSERT_TRUE(drawn);
        // The mattress ends at 12 - 4.5 = 7.5, and her head begins 0.25 further in, at 7.75. The
        // bed at -7 and the mattress 3 above it give the -4 below.
        EXPECT_NEAR(drawn->min.x, 12 - 4.5f + 0.25f, 0.05f);
        EXPECT_NEAR(drawn->min.y, -4, 0.4f) << "her hands rest beside her";
        EXPECT_FALSE(Girl()->LeftHandArea()->CanAttach());
        EXPECT_EQ(Girl()->GlassesArea()->CurrentState(), ObjectState::InActive);
        Relaunch();
        Run(1);
    }

    Drag(Girl(), Vec2(0, -9));
    // Upright may read as just above 0 or just below 360, so the wrapped difference is compared.
    EXPECT_NEAR(DeltaAngle(AngleOf("Rig"), 0), 0, 0.1f);
    EXPECT_TRUE(Girl()->LeftHandArea()->CanAttach());
    EXPECT_EQ(Girl()->GlassesArea()->CurrentState(), ObjectState::Active);
    EXPECT_TRUE(Girl()->Drag()->GetSettings().keepInitialTouchScreenOffset);
}

TEST_F(AnimalTest, SheGoesOnBlinkingAfterASmile) {
    int blinks = 0;
    // A blink shows as a change to the Sleeping face, and each such change adds one.
    Looks()->OnFaceTypeChanged.Add(this, [&](AnimalFaceType face) { blinks += face == AnimalFaceType::Sleeping; });
    Looks()->SetFace(AnimalFaceType::Happy, 5);
    // The smile is set for 5, and no blink may come up to 6.9. The next 7 must bring at least two,
    // which shows that the blinking was taken up again.
    Run(6.9f);
    EXPECT_EQ(blinks, 0);
    Run(7);
    EXPECT_GE(blinks, 2);
}

TEST_F(AnimalTest, BorrowedCostumesAreNeverSaved) {
    Looks()->SetCostumeType(AnimalCostumeType::Costume56, true);
    // A second borrowed costume over the first: the relaunch must bring back Costume23, so the
    // first one must not be taken for her own either.
    Looks()->SetCostumeType(AnimalCostumeType::Costume93, true);
    Relaunch();
    EXPECT_EQ(Part("Rig/BodyCloth")->Get<VectorSprite>()->GetPicture().Id(), "Costume23-body");
}

TEST_F(AnimalTest, AStandingNapEndsByItselfOrWithThePool) {
    Girl()->ToogleAnimalStandSleep(true, 1.5f);
    Run(1.7f);
    EXPECT_EQ(Looks()->GetAnimalFaceType(), AnimalFaceType::Happy);

    // Taken before Reset(), so that the last check reads this same visual and does not depend on
    // finding her by name afterwards.
    const auto looks = Looks();
    Girl()->ToogleAnimalStandSleep(true, 1.5f);
    Girl()->Reset();
    // This outlasts the nap of 1.5. The face must be Normal and not the Happy one of a nap that
    // ran its course, so Reset() has to call off the pending wake-up.
    Run(1.7f);
    EXPECT_EQ(looks->GetAnimalFaceType(), AnimalFaceType::Normal);
}

} // namespace
