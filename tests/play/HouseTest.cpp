// A child's day in the house: breakfast, dressing up, a bath, bed, and all of it still there the next time.

#include "app/Look.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/wearables/ItemWearable.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaWear.h"
#include "core/camera/CameraController.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/TweenBody.h"
#include "support/LocationTest.h"

namespace {

// Plays whole scenes of a day in House1 and checks characters, items and gadgets, and what the
// save keeps of them. The finger helpers drive the scene, and the results are read from holders,
// places, pictures, sounds and states. For persistence, a test either relaunches and looks things
// up again by name, or takes the saved text, edits it and has Relaunch write it back before
// loading. Tests that loop over cases enter or relaunch the house in every round, so references
// from an earlier round must not be carried over.
class HouseTest : public LocationTest {
protected:
    void SetUp() override { Enter("House1"); }

    static Ref<Animal> Character(std::string_view name) { return Item<Animal>(name); }
    /// Two presses on an overlay button, as a child confirms it.
    void Press(std::string_view button) {
        const auto pixel = TouchPixelOf(*Object::Find(button));
        // A failed assertion leaves only this helper, not the test that called it, which is why
        // the caller wraps Press in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pixel) << button;
        for (int press = 0; press < 2; ++press) {
            // The two calls count y from opposite edges of the screen, so it is flipped here: on a
            // screen 720 high, 100 becomes 620.
            Input::FeedTouchDown(0, {pixel->x, float(Screen::Height()) - pixel->y});
            // A frame passes with the finger down before it is lifted, so that each press is seen
            // as one of its own.
            Step();
            Up();
        }
    }
    static Picture LookOf(std::string_view item) {
        return Item(item)->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture();
    }
};

TEST_F(HouseTest, BreakfastIsCookedOnTheHobAndEatenInTheHighChair) {
    const auto egg = Item("Egg");
    ASSERT_TRUE(egg);
    TapAndWait("LeftHob/Knob");
    EXPECT_TRUE(egg->IsCooking());
    Run(4);

    Feed(egg, "ChildCow");
    EXPECT_TRUE(WasHeard("Eating"));
    EXPECT_EQ(egg->CurrentState(), ObjectState::InActiveAndHiding);

    Drag(Item("TeaGlass"), Vec2(-40, -7));
    // The place is read after the glass has landed, so the pot hangs 1.6 to the right of and 2.6
    // above where the glass really stands. It is held there for two seconds, as pouring takes
    // time.
    Carry(Item("TeaPot"), PlaceOf(Item("TeaGlass")) + Vec2(1.6f, 2.6f));
    Run(2);
    Up();
    EXPECT_TRUE(WasHeard("FillDrinkable"));
}

TEST_F(HouseTest, AMealLeftMidBiteByTheBackButtonOrTheMapIsEatenAndIsBackOnItsPlateNextTime) {
    for (const std::string button : {"BackButton", "SharedStreetButton"}) {
        SCOPED_TRACE(button);
        Enter("House1", {"Street1"});
        Run(2.5f);
        const auto food = Item("BreadWithFriedEgg");
        // The id and the holder are noted before the meal is moved, because they are what the
        // returned meal is compared with.
        const std::string id = food->UniqueDataID();
        const std::string home = HolderOf(food);
        Drag(food, PartOf(Item("ChildCow"), "Mouth"), 0.4f);
        // The short drag has to end in mid-bite. InActive is that state; a finished meal reads
        // InActiveAndHiding, as in the breakfast test, and would make this test check something
        // else.
        ASSERT_EQ(food->CurrentState(), ObjectState::InActive);
        ASSERT_NO_FATAL_FAILURE(Press(button));
        WaitForLoad();
        ASSERT_NE(Scenes::Active()->Name(), "House1");
        // The meal was eaten: the save keeps it only as one to go home.
        const std::string saved = SavedText();
        ASSERT_NE(saved.find("\"OrphanItems\""), std::string::npos);
        EXPECT_GT(saved.find(id, saved.find("\"OrphanItems\"")), saved.find("\"OrphanItems\""));
        // Searching from the front and from the back must stop at the same offset. A second record
        // of the meal, such as one left on its plate, would make them differ.
        EXPECT_EQ(saved.find(id), saved.rfind(id));

        GoTo("House1");
        ASSERT_EQ(Items("BreadWithFriedEgg").size(), 1u);
        EXPECT_EQ(Item("BreadWithFriedEgg")->UniqueDataID(), id);
        EXPECT_EQ(HolderOf(Item("BreadWithFriedEgg")), home);
        // Whatever the interrupted bite did to its size, the meal must come back whole.
        EXPECT_NEAR(Item("BreadWithFriedEgg")->Self()->LocalScale().x, 1, 0.01);
    }
}

TEST_F(HouseTest, ACharacterLetGoOnTheStairsComesOutUpstairsWhereTheCameraLooks) {
    // Taken once as plain coordinates and used again after each Enter, which relies on the stairs
    // standing in the same place every time.
    const Rect steps = Find<Collider>("Stairs/Steps")->Bounds();
    // In the middle of the steps, and at their left end with the view showing little more than that end.
    for (const bool atLeftEnd : {false, true}) {
        Enter("House1");
        const Ref<Animal> cow = Character("Cow");
        if (atLeftEnd) {
            const Vec2 end(steps.min.x + 1, steps.Center().y);
            const float halfView = Camera::Main()->WorldRect().Extents().x;
            Carry(cow, end);
            // Puts the steps' left end 0.7 of a half view right of the middle, at about 0.85 of
            // the screen's width. With a half view of 10 and the end at -20, the camera goes to
            // -27 and shows -37 to -17. The finger is still down, so the cow is let go with this
            // view.
            Manager()->GetCameraController()->SetCameraPosition({end.x - halfView * 0.7f, 0});
            Up();
            Run(4);
        } else {
            Drag(cow, Find("Stairs/Steps"), 4);
        }
        ASSERT_EQ(HolderOf(cow), "SceneRoot/Upstairs") << atLeftEnd;
        const Vec2 seen = Camera::Main()->WorldToViewport(PlaceOf(cow));
        // Viewport coordinates run from 0 to 1. The cow must be clear of the side edges by a tenth
        // of the width, while any height on the screen will do.
        EXPECT_TRUE(Rect({0.1f, 0}, {0.9f, 1}).Contains(seen)) << atLeftEnd << ": seen at " << seen.x << ", " << seen.y;
    }
}

TEST_F(HouseTest, WhatIsLetGoOverTheStairwellUpstairsLandsOnTheFloorBesideIt) {
    Drag(Character("Cow"), Find("Stairs/Steps"), 3);
    ASSERT_EQ(HolderOf(Character("Cow")), "SceneRoot/Upstairs");
    const Rect well = Find<Collider>("StairsDown/Well")->Bounds();
    Drag(Item("OldPhoneHead"), well.Center());
    EXPECT_EQ(HolderOf(Item("OldPhoneHead")), "SceneRoot/Upstairs");
    EXPECT_FALSE(well.Contains(PlaceOf(Item("OldPhoneHead"))));
    // The phone was let go in the middle of the well, so lying near the outlet shows that it was
    // moved there and did not stay where it fell.
    EXPECT_VEC_NEAR(PlaceOf(Item("OldPhoneHead")), Vec2(Find("StairsDown/Well/Outlet")->Position()), 0.3f);
}

TEST_F(HouseTest, ACostumeFromTheWardrobeIsWornUpstairsInBedAndTheNextTimeToo) {
    const Ref<Animal> cow = Character("Cow");
    Drag(cow, Find("Stairs/Steps"), 3);
    EXPECT_EQ(HolderOf(cow), "SceneRoot/Upstairs");

    const auto costume = On("Wardrobe/MiddleHanger");
    // Read from the garment itself before it is worn, so the test holds for whichever costume
    // hangs there.
    const AnimalCostumeType type = costume.Cast<ItemWearable>()->CostumeType();
    Drag(costume, cow->ClothesArea()->Self());
    EXPECT_EQ(cow->GetAnimalVisual()->GetAnimalCostumeType(), type);

    Drag(cow, Find("SmallBed/Mattress"), 6);
    EXPECT_EQ(cow->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);

    Relaunch();
    // The cow is fetched by name again, because the reference from before the relaunch belongs to
    // the game that has ended.
    EXPECT_EQ(HolderOf(Character("Cow")), "SmallBed/Mattress");
    EXPECT_EQ(Character("Cow")->GetAnimalVisual()->GetAnimalCostumeType(), type);
    EXPECT_EQ(Character("Cow")->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);
}

TEST_F(HouseTest, TheFishBlowBubblesTheTreeChimesAndTheMonsterComesOutOfTheCupboard) {
    LookAt(PlaceOf(Item("FishFood")));
    Tap(Find("OrangeFish"));
    EXPECT_TRUE(WasHeard("Goldfish"));

    Drag(Item("Ball3"), Find("XmasTree/MiddleBranch"));
    EXPECT_EQ(HolderOf(Item("Ball3")), "XmasTree/MiddleBranch");
    EXPECT_TRUE(WasHeard("ChristmasBall"));

    const Ref<Animal> monster = Character("Monster01");
    // If the monster were already out, the checks after the button would prove nothing.
    ASSERT_TRUE(monster->IsHidden());
    LookAt(PlaceOf(monster));
    Tap(Find("Cupboard/ReleaseButton"));
    Run(5);
    EXPECT_FALSE(monster->IsHidden());
    EXPECT_EQ(HolderOf(monster), "SceneRoot");
}

TEST_F(HouseTest, AFishThatFleesAFingerKeepsOneSwimAndBlowsItsBubblesEveryTime) {
    const Ref<Object> fish = Find("OrangeFish");
    const Rect tank = Find<BoxCollider>("Aquarium/Tank")->Bounds();
    const auto isBlowing = [] { return Find<VectorSprite>("OrangeFish/Blow")->IsEnabled(); };
    // The lambda holds its own keeper for the fish, and its address picks out the tweens that
    // belong to this fish, so other movements in the house are not counted.
    const auto tweens = [keeper = Keeper(fish)] { return Count(TweenBody::Playing(&keeper)); };
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        Tap(fish);
        ASSERT_TRUE(isBlowing());
        for (int frame = 0; frame < 5 * 60; ++frame) {
            Step();
            // Checked on every frame, because a flight started on top of an unfinished swim would
            // show up as a third tween, perhaps only briefly.
            ASSERT_LE(tweens(), 2) << "a swim and its bob, frame " << frame;
            const Rect body = Find<VectorSprite>("OrangeFish/Body")->WorldBounds();
            // The water is widened by 0.05 in all, 0.025 on each side, to forgive rounding. A tank
            // 10 wide is treated as 10.05.
            ASSERT_TRUE(Rect::Around(tank.Center(), tank.Size() + Vec2(0.05f)).Contains(body))
                << "all of it in the water";
        }
        // The bubbles must have ended before the next tap, or the check after that tap could pass
        // on the old ones.
        EXPECT_FALSE(isBlowing());
    }
    EXPECT_GE(tweens(), 1) << "never left without a movement";
}

TEST_F(HouseTest, ARecordThatNamesNoDesignOrIsOfAnotherKindKeepsThePicture) {
    // Moving the fork gives its record a place to keep. Each case then shows that a bad design
    // costs only the picture, not the position.
    Drag(Item("Fork"), Vec2(-34, -10));
    const Vec2 moved = PlaceOf(Item("Fork"));
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string good = SavedText();
    struct Case {
        std::string from, to;
        std::string fork, plate;
    };
    // Designs count from 0, so plateType 2 gives Plate03. That valid case shows that the edited
    // file is really read. The values 7 and -3 name no design and leave the picture at 01, and so
    // does a fork record that carries another kind's type.
    const Case cases[] = {
        {R"("plateType":0)", R"("plateType":2)", "house-items#Fork01", "house-items#Plate03"},
        {R"("forkType":0)", R"("forkType":7)", "house-items#Fork01", "house-items#Plate01"},
        {R"("plateType":0)", R"("plateType":-3)", "house-items#Fork01", "house-items#Plate01"},
        {"Street.StreetHouse1ForkSaveData", "Street.ToothbrushSaveData", "house-items#Fork01", "house-items#Plate01"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.to);
        // Without this, a text that no longer holds the fragment would go through ReplaceAll
        // unchanged, and most cases would pass without testing anything.
        ASSERT_TRUE(ContainsText(good, bad.from));
        // Every case is made from the first good save, so one edit does not carry over into the
        // next.
        Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, bad.from, bad.to)); });
        EXPECT_EQ(LookOf("Fork"), Picture::Find(bad.fork));
        EXPECT_EQ(LookOf("Plate"), Picture::Find(bad.plate));
        EXPECT_VEC_NEAR(PlaceOf(Item("Fork")), moved, 0.01f);
    }
}

TEST_F(HouseTest, AnOldFileWithTheRecordsOfASofaAWasherAndARadioStillLoads) {
    Drag(Item("Key"), Vec2(-8, -10));
    const Vec2 moved = PlaceOf(Item("Key"));
    ASSERT_TRUE(Manager()->SaveSceneData());
    std::string text = SavedText();
    // The opening of the house's record list. The old records go straight after its brace, and
    // each ends in a comma, so the ones already there follow on and the text stays valid.
    const std::string house = R"({"Key":10100,"Value":{)";
    ASSERT_TRUE(ContainsText(text, house));
    // The first layout, in which these records were written, named them so.
    const std::string gone =
        R"("S-OLDSOFA":{"isOpen":true,"UniqueId":"S-OLDSOFA","$type": "StreetHouse1Sofa+StreetHouse1SofaSaveData"},)"
        R"("S-OLDWASH":{"isOpen":true,"washedItemDic":{"Towel":0.5},"UniqueId":"S-OLDWASH",)"
        R"("$type": "StreetHouse1WashingMachine+StreetHouse1WashingMachineData"},)"
        R"("S-OLDRADIO":{"isOn":true,"UniqueId":"S-OLDRADIO","$type": "RadioSaveData"},)";
    // Besides adding the records, this sets the version back from 2 to 0, so the file is loaded as
    // one of the first layout.
    text = ReplaceAll(ReplaceAll(text, house, house + gone), R"("dataVersionNo":2)", R"("dataVersionNo":0)");
    const size_t things = Items().size();
    Relaunch([&] { folder.Write(SaveFile, text); });
    EXPECT_VEC_NEAR(PlaceOf(Item("Key")), moved, 0.01f);
    // The same count as before means that the old records neither added an item nor cost one.
    EXPECT_EQ(Items().size(), things);
    EXPECT_TRUE(Manager()->SaveSceneData());
}

TEST_F(HouseTest, TheGadgetsAnswerAFingerAndTheUmbrellaOpensInAHand) {
    struct Case {
        std::string thing;
        bool isTap;
        std::string sound, lit;
    };
    const Case cases[] = {
        {"Phone", true, "Phone", "Phone/Screen"},
        {"Robot", false, "Robot", ""},
        {"AlarmClock", false, "AlarmClock", ""},
        {"Candle", false, "General_Light_On", "Candle/Flame"},
        {"Salt", false, "Pepper", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.thing);
        const Ref<Object> thing = Item(each.thing)->Self();
        WasHeard("");
        if (each.isTap) {
            Tap(thing);
        } else {
            // Gadgets that are not tapped are held for half a second, because they answer while a
            // finger is on them.
            Down(TouchPoint(thing));
            Run(0.5f);
            Up();
        }
        Run(0.5f);
        EXPECT_TRUE(WasHeard(each.sound));
        if (!each.lit.empty()) {
            // Checked half a second after the finger is lifted, so the screen or the flame must
            // stay on by itself.
            EXPECT_TRUE(Find(each.lit)->IsActiveInScene());
        }
    }

    const auto umbrella = Item("Umbrella");
    // The picture is kept from before the umbrella is touched. It must differ in the hand and be
    // this same one again on the peg.
    const Picture shut = LookOf("Umbrella");
    Drag(umbrella, Character("Bear")->LeftHandArea()->Self());
    EXPECT_EQ(umbrella->Holder(), Character("Bear")->LeftHandArea());
    EXPECT_TRUE(WasHeard("Umbrella"));
    EXPECT_NE(LookOf("Umbrella"), shut) << "open";
    Drag(umbrella, Find("Pegs/LeftPeg"));
    EXPECT_EQ(LookOf("Umbrella"), shut);
}

TEST_F(HouseTest, TeethAreBrushedAtTheMouthAndAGlassIsFilledAtTheTap) {
    const auto brush = Item("ToothBrush");
    const Ref<Object> mouth = PartOf(Character("Sheep"), "Mouth");
    const Ref<Object> bristles = brush->Self()->FindChild("Bristles");
    // Centring the view between brush and mouth lets one drag reach from one to the other.
    Manager()->GetCameraController()->SetCameraPosition((PlaceOf(brush) + Vec2(mouth->Position())) / 2.f);
    Vec2 finger = TouchPoint(brush->Self());
    Down(finger);
    Run(0.3f);
    // The brush turns in the hand, so the finger makes up for where its bristles are.
    WasHeard("");
    for (int round = 0; round < 4; ++round) {
        // Each round adds the gap that is left. If the bristles are 3 to the left of the mouth,
        // the finger moves 3 to the right; the brush may turn on the way, and the next round
        // corrects what remains. Four rounds of 15 frames make 60 frames.
        finger += Vec2(mouth->Position()) - Vec2(bristles->Position());
        for (int frame = 0; frame < 15; ++frame) Move(finger);
    }
    EXPECT_TRUE(WasHeard("ToothbrushBrush"));
    Up();
    Run(1);

    const auto paste = Item("ToothPaste");
    Down(TouchPoint(paste->Self()));
    Run(0.5f);
    EXPECT_NEAR(paste->Self()->FindChild("Visual")->LocalEuler().z, 45, 1) << "it tips while it is carried";
    Up();
    Run(0.5f);
    EXPECT_NEAR(paste->Self()->FindChild("Visual")->LocalEuler().z, 0, 1);

    const auto glass = Item<ItemDrinkable>("TeaGlass");
    // The glass must start empty, or the check after the sink would pass without any water.
    ASSERT_TRUE(glass->IsEmpty());
    Tap(Find("Counter/Sink/Faucet"));
    EXPECT_TRUE(WasHeard("Tap"));
    Drag(glass, Find("Counter/Sink/Basin"));
    EXPECT_FALSE(glass->IsEmpty());
    // The faucet is tapped again before the relaunch, so that the glass is full afterwards because
    // of its save and not because of running water.
    Tap(Find("Counter/Sink/Faucet"));
    Relaunch();
    EXPECT_FALSE(Item<ItemDrinkable>("TeaGlass")->IsEmpty());
}

TEST_F(HouseTest, TheFoodTinPoursOverTheTankAndThePedalBinSwallowsASpoon) {
    const auto tin = Item("FishFood");
    // The tin is given a second to settle before its resting place is noted.
    Run(1);
    const Vec2 home = PlaceOf(tin);
    const auto tilt = [&] { return tin->Self()->FindChild("Visual")->LocalEuler().z; };
    WasHeard("");
    Carry(tin, Find<Collider>("Aquarium/FeedOrange")->Bounds().Center());
    Run(0.5f);
    // Read with the finger still down: the tin tips only while it is held over the feeding area,
    // and stands upright again after Up.
    EXPECT_NEAR(tilt(), 120, 1);
    EXPECT_TRUE(WasHeard("FishFood"));
    Up();
    Run(1);
    EXPECT_NEAR(tilt(), 0, 1);
    // It was let go over the tank, so being back here means that it returned by itself.
    EXPECT_VEC_NEAR(PlaceOf(tin), home, 0.05f);

    const auto spoon = Item("Spoon");
    Drag(spoon, Find("Bin/Inside"), 2);
    EXPECT_TRUE(WasHeard("Trashcan"));
    // The spoon still exists as an object; it is only no longer active in the scene.
    EXPECT_FALSE(spoon->Self()->IsActiveInScene());
}

} // namespace
