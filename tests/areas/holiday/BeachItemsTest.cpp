/*
 * Plays the beach things as a visitor would: each test enters the location built from the Shore
 * text, acts with taps, drags and carries, then reads back state, tint, place, holder or sound.
 * The fixture enters that location anew for each test. Passing moments are caught by giving a drag
 * a short settling time and then stepping frame by frame. Asking whether a sound was heard also
 * forgets it, so a second question is about new sounds.
 */
#include "areas/holiday/sea/BeachCoconutItem.h"
#include "areas/holiday/sea/BeachConchItem.h"
#include "areas/holiday/sea/BeachMegaphoneItem.h"
#include "areas/holiday/sea/BeachSandBucketItem.h"
#include "areas/holiday/sea/SwimmingPoolShakeCup.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// A stretch of sand with the sea beside it, and the beach's things on it.
constexpr const char* Shore = R"(
from: location
span: 60
props:
  Sea:
    from: prop
    at: [16, -5.6]
    children:
      SeaWaterArea: {from: water, width: 20, depth: 6.2, reach: 1}
  Pile:
    from: prop
    at: [-20, -6]
    children:
      Sand: {from: zone, rect: [-3, 0, 3, 2.8], acceptedItems: Beach/BeachBucket, on: {OnItemInPosition: subject.SetBucketState(true)}}
start:
  - {item: BeachMegaphone, at: [-12, -10], wrap: TakeAwayBox}
  - {item: BeachBucket, at: [-8, -10]}
  - {item: Beach_SwimRing, at: [10, -8]}
  - {item: Beach_Conch_01, at: [2, -10.6]}
  - {item: Beach_coco, at: [-16, -10.6], wrap: TakeAwayBox}
  - {animal: Cow, at: [-2, -10]}
  - {item: BeachBall, at: [-14, -8]}
)";

class BeachItemsTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Define("Beach", std::string(Shore) + "\n");
        Enter("Beach");
    }
};

// The box and the shell are two layers. The first tap takes off only the box and leaves the nut
// packed and empty; the second opens the shell, and that is also what fills it.
TEST_F(BeachItemsTest, AWrappedCoconutOpensOnlyOnTheSecondTapAndComesBackOpenAndFull) {
    const auto nut = Item<BeachCoconutItem>("Beach_coco");
    ASSERT_TRUE(nut->IsWrapped());
    Tap(nut->Self());
    EXPECT_FALSE(nut->IsWrapped());
    EXPECT_TRUE(nut->IsPacked());
    EXPECT_TRUE(nut->IsEmpty());
    Tap(nut->Self());
    EXPECT_FALSE(nut->IsPacked());
    EXPECT_FALSE(nut->IsEmpty());

    // The nut is looked up again after the relaunch, because what counts is the one restored from
    // the save. The saved text is checked for the opened state and for the name that the record is
    // stored under.
    Relaunch();
    const auto again = Item<BeachCoconutItem>("Beach_coco");
    EXPECT_FALSE(again->IsPacked());
    EXPECT_FALSE(again->IsEmpty());
    EXPECT_TRUE(ContainsText(SavedText(), "\"Packed\":false"));
    EXPECT_TRUE(ContainsText(SavedText(), "QZ.Oddmere.Holiday.ItemPackableSaveData"));
}

// Unlike the coconut, one tap here does two things: it takes off the box and switches on.
TEST_F(BeachItemsTest, TheMegaphoneSwitchesOnInTheTapThatUnwrapsItAndNotWhileItsSoundPlays) {
    const auto megaphone = Item<BeachMegaphoneItem>("BeachMegaphone");
    const auto waves = megaphone->Self()->FindChild("Waves")->Get<EffectController>();
    Tap(megaphone->Self());
    EXPECT_FALSE(megaphone->IsWrapped());
    EXPECT_TRUE(megaphone->IsOn());
    EXPECT_TRUE(waves->IsEmitting());
    EXPECT_TRUE(WasHeard("Beach_Megaphone"));
    // This tap comes while the sound still plays, so it changes nothing. After two more seconds
    // the sound is over and the same tap switches off.
    Tap(megaphone->Self());
    EXPECT_TRUE(megaphone->IsOn());
    Run(2);
    Tap(megaphone->Self());
    EXPECT_FALSE(megaphone->IsOn());
    EXPECT_FALSE(waves->IsEmitting());

    // It faces out of a left hand only.
    const auto cow = Item<Animal>("Cow");
    // Turns the item's own x axis by its rotation and reads x: 1 when it is not turned, -1 after a
    // half turn about the upright axis. The 0.9 limits leave room for a slight tilt.
    const auto facing = [&] { return (megaphone->Self()->LocalRotation() * Vec3(1, 0, 0)).x; };
    Drag(megaphone, cow->LeftHandArea()->Self());
    EXPECT_LT(facing(), -0.9f);
    Drag(megaphone, cow->RightHandArea()->Self());
    EXPECT_GT(facing(), 0.9f);
}

// The drag alone fills the bucket: the Sand zone in Shore accepts just this item and calls
// SetBucketState(true) once it is in position.
TEST_F(BeachItemsTest, TheBucketTipsAsItIsFilledShowsItsSandAndComesUpright) {
    const auto bucket = Item<BeachSandBucketItem>("BeachBucket");
    const auto model = bucket->Self()->FindChild("Model");
    const auto sand = model->FindChild("Sand")->Get<VectorSprite>();
    EXPECT_FALSE(sand->IsEnabled());
    // No settling time, so that the loop can stop on the very frame in which the bucket fills. The
    // tilt below is timed from that frame.
    Drag(bucket, Find("Pile/Sand"), 0);
    for (int frame = 0; frame < 60 && !bucket->IsFull(); ++frame) Step();
    ASSERT_TRUE(bucket->IsFull());
    EXPECT_TRUE(sand->IsEnabled());
    EXPECT_TRUE(WasHeard("Beach_Bucket_Scoop"));
    Run(0.15f);
    // Mid-tip, 0.15 seconds after filling. The absolute value lets it tip to either side; at 0.45
    // seconds it has to be upright again.
    EXPECT_GT(std::abs(model->LocalEuler().z), 10);
    Run(0.3f);
    EXPECT_NEAR(model->LocalEuler().z, 0, 0.01f);

    // Emptying is called directly, and the sand has to be hidden before another frame runs.
    bucket->SetBucketState(false);
    EXPECT_FALSE(sand->IsEnabled());
    EXPECT_TRUE(WasHeard("Beach_Bucket_Castle"));
}

TEST_F(BeachItemsTest, ARingDipsWhenACharacterClimbsOnAndSnapsBackWhenItLeavesMidway) {
    const auto ring = Item("Beach_SwimRing");
    const float height = PlaceOf(ring).y;
    // Up to 120 frames are allowed for the cow to reach the seat; the dip is watched from there.
    Drag(Item("Cow"), PartOf(ring, "Seat"), 0);
    for (int frame = 0; frame < 120 && HolderOf(Item("Cow")) != "Beach_SwimRing/Seat"; ++frame) Step();
    bool dipped = false;
    // The dip is brief, so it is remembered once seen: one frame more than 0.2 below the resting
    // height is enough. By the end of the 90 frames the ring must be back up.
    for (int frame = 0; frame < 90; ++frame, Step()) dipped = dipped || PlaceOf(ring).y < height - 0.2f;
    EXPECT_TRUE(dipped);
    EXPECT_TRUE(WasHeard("SwimmingPool_SwimmingRing"));
    EXPECT_NEAR(PlaceOf(ring).y, height, 0.01f);

    // Taken off while the ring is still down, it is back up at once.
    Drag(Item("Cow"), PartOf(ring, "Seat"), 0.15f);
    // Carry keeps the finger down until Up, so the height is checked while the cow is still in the
    // air.
    Carry(Item("Cow"), Vec2(-2, -10));
    EXPECT_NEAR(PlaceOf(ring).y, height, 0.01f);
    Up();
    Run(1);
    // The ring joins no area: it stays where it is let go, even over the sand.
    Drag(ring, Vec2(-6, -7));
    EXPECT_VEC_NEAR(PlaceOf(ring), Vec2(-6, -7), 0.2f);
    EXPECT_EQ(HolderOf(ring), "");
}

// The alpha of the Water layer tells the state: 0.4 in the sea, 1 out of it.
TEST_F(BeachItemsTest, AConchPalesInTheSeaOnlyWhileItsWaterIsHiddenAndRegainsItsColourWhenTaken) {
    const auto conch = Item<BeachConchItem>("Beach_Conch_01");
    const auto water = conch->Self()->FindChild("Water")->Get<VectorSprite>();
    Drag(conch, Find("Sea/SeaWaterArea"));
    EXPECT_EQ(HolderOf(conch), "Sea/SeaWaterArea");
    EXPECT_NEAR(water->Tint().a, 0.4f, 0.01f);
    Carry(conch, Vec2(0, -9));
    // Full colour is back while the conch is still held, before it is let go.
    EXPECT_NEAR(water->Tint().a, 1, 0.01f);
    Up();
    Run(1);

    // The drag below is the same as the first; the layer being active is the one difference, and
    // it keeps the alpha at 1.
    water->Self()->SetActive(true);
    Drag(conch, Find("Sea/SeaWaterArea"));
    EXPECT_NEAR(water->Tint().a, 1, 0.01f);
}

TEST_F(BeachItemsTest, AShakeKeepsItsColourThroughItsRecordAndAFreshFillIsPlainAgain) {
    constexpr const char* cupYaml = R"(
from: drinkable
picture: ship-items#ShipGlassCup
liquidColor: pink
SwimmingPoolShakeCup: {shakeSVG: Visual/Shake}
children: {Visual: {children: {Shake: {picture: ship-items#ShipGlassCup-liquid, order: 2}}}})";
    // Each call builds a separate cup from the same text and initializes it before it is filled or
    // given a record.
    const auto make = [&] {
        const auto cup = Make(cupYaml)->Get<SwimmingPoolShakeCup>();
        cup->Initialize();
        return cup;
    };
    const auto cup = make();
    cup->FillShake();
    const auto record = cup->GetSaveData();
    ASSERT_EQ(record->declared.storedName, "QZ.Oddmere.Holiday.ShakeCupSaveData");

    // The record goes by hand from the first cup to a second that never had a shake, so whatever
    // the second shows comes from the record.
    const auto again = make();
    again->ApplySaveData(record);
    EXPECT_TRUE(again->IsShake());
    const auto shake = again->Self()->FindChild("Visual/Shake")->Get<VectorSprite>();
    EXPECT_TRUE(shake->IsEnabled());
    EXPECT_EQ(shake->Tint(), again->LiquidColor());

    // The shake is drunk first; the plain white fill after it must leave neither the shake state
    // nor its layer behind.
    again->Consume();
    again->Fill(Color::White(), false);
    EXPECT_FALSE(again->IsShake());
    EXPECT_FALSE(shake->IsEnabled());
}

TEST_F(BeachItemsTest, ABallSoundsOnceWhenItLands) {
    // The answer is dropped on purpose: asking clears any sound the ball made before the drag.
    WasHeard("Beach_Volleyball");
    Drag(Item("BeachBall"), Vec2(-10, -9), 0.1f);
    int landings = 0;
    // Asked before each step, so a landing during the drag's 0.1 seconds counts too. A sound
    // repeated in a later frame would make the sum 2.
    for (int frame = 0; frame < 90; ++frame, Step()) landings += WasHeard("Beach_Volleyball") ? 1 : 0;
    EXPECT_EQ(landings, 1);
}

} // namespace
