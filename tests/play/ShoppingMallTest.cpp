// A day at the shopping mall: balloons, soda, presents and photos, and all of it still there the next time.

#include "areas/mall/shops/CameraPicture.h"
#include "areas/mall/shops/ItemPackable.h"
#include "areas/mall/shops/ItemPlucheToy.h"
#include "areas/mall/shops/MallFloor4BalloonItem.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/assets/Palette.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/LocationTest.h"

namespace {

// Plays through the mall's shops and checks that what is done there survives a restart. The
// lookups pick an item by what it is, such as a balloon's colour and size or a microphone still in
// its pack, and are called again after Relaunch. Most steps are touches; where the gesture itself
// is not in question, a test asks an ActionArea directly whether it takes a thing, or hands the
// thing to it. One test rewrites the text of the save before loading it again. DrawnOver serves
// the tests about who is drawn in front of whom.
class ShoppingMallTest : public LocationTest {
protected:
    void SetUp() override { Enter("ShoppingMall"); }

    // The size counts as well as the colour and is Big unless told otherwise, so a balloon that
    // has turned special is found only when Special is asked for. No match throws, which ends the
    // test.
    static Ref<MallFloor4BalloonItem> BalloonOf(BalloonTypeEnum colour, BalloonLevelEnum size = BalloonLevelEnum::Big) {
        for (const Ref<ItemDraggable>& item : Items("Balloon")) {
            const auto balloon = item.Cast<MallFloor4BalloonItem>();
            if (balloon->CurrentBalloonType() == colour && balloon->CurrentBalloonLevel() == size) return balloon;
        }
        throw std::runtime_error("no such balloon");
    }
    static Ref<ItemDrinkable> Cup(int index = 0) { return Item<ItemDrinkable>("SodaCup", index); }
    static Ref<ItemPackable> Microphone(int index = 0) { return Item<ItemPackable>("Microphone", index); }
    // Gives the first microphone still in its pack, or an empty Ref when all are open, so callers
    // assert the result before they use it.
    static Ref<ItemPackable> PackedMicrophone() {
        for (const Ref<ItemDraggable>& item : Items("Microphone"))
            if (item.Cast<ItemPackable>()->IsPacked()) return item.Cast<ItemPackable>();
        return {};
    }
    /// Carries the balloon by the end of its string.
    void DragByString(Ref<MallFloor4BalloonItem> balloon, Vec2 to, float settleSeconds = 1.5f) {
        // Drag moves the balloon's own place, so the distance from the grip to that place is added
        // to the target. With the balloon at (2, 9), its grip at (2, 5) and the target (6, 1), it
        // is dragged to (6, 5) and the grip ends on the target.
        const Vec2 grip = balloon->GetAttachPoint(AnimalHandSide::Right)->Position();
        Drag(balloon, to + (PlaceOf(balloon) - grip), settleSeconds);
    }
    /// The names of the pictures of `prop` drawn over any of `own`, the pictures of one who rides or sits in it.
    std::vector<std::string> DrawnOver(const std::string& prop, const std::vector<Ref<Renderer>>& own) {
        std::vector<Ref<Renderer>> all;
        for (const Ref<Renderer>& renderer : Find(prop)->GetAllInChildren<Renderer>())
            if (renderer->IsShown() && !renderer->GetInParents<Animal>()) all.push_back(renderer);
        // The loop above leaves out whatever belongs to an animal, the rider's pictures among
        // them, so the wanted ones are put back here. Other parts of the same rider stay out and
        // are not reported.
        std::ranges::copy(own, std::back_inserter(all));
        SortForDrawing(all);
        std::vector<std::string> over;
        // After sorting, what comes later is drawn on top. The search starts from the lowest of
        // the own pictures, so a part of the prop between two of them counts as well: the order
        // Back, body, Pole, arm, Front gives Pole and Front.
        const auto first = std::ranges::find_if(all, [&](const Ref<Renderer>& r) { return Contains(own, r); });
        for (auto it = first; it != all.end(); ++it)
            if (!Contains(own, *it)) over.push_back((*it)->Self()->Name());
        return over;
    }
};

TEST_F(ShoppingMallTest, ABigBalloonSwingsInAHandGoesOnlyWhereBalloonsGoAndTurnsSpecialInTheMagicHat) {
    const auto red = BalloonOf(BalloonTypeEnum::Red);
    ASSERT_EQ(HolderOf(red), "BalloonTable/Rail");
    EXPECT_EQ(red->Self()->FindChild("Body")->Get<RigidBody>()->GetBodyType(), BodyType::Dynamic);

    // The floor does not take a big balloon: it goes back to the table.
    DragByString(red, PlaceOf(red) + Vec2(4, -6));
    EXPECT_EQ(HolderOf(red), "BalloonTable/Rail");

    const auto bear = Item<Animal>("Bear");
    DragByString(red, bear->RightHandArea()->Self()->Position());
    ASSERT_EQ(red->Holder(), bear->RightHandArea());
    EXPECT_TRUE(red->Self()->FindChild("Body/String")->IsActiveInScene());

    // Taken out of the hat before the magic is done, it stays as it was.
    const Ref<Object> hat = Find("MagicHat/Inside");
    Carry(red, Vec2(hat->Position()) + (PlaceOf(red) - Vec2(red->GetAttachPoint(AnimalHandSide::Right)->Position())));
    Up();
    // Steps one frame at a time and stops as soon as the hat holds the balloon. A Drag would go on
    // for its settling time of 1.5 seconds, and by then the magic could be done.
    for (int frame = 0; frame < 30 && HolderOf(red) != "MagicHat/Inside"; ++frame) Step();
    ASSERT_EQ(HolderOf(red), "MagicHat/Inside");
    // Takes the balloon out of the hat without a touch and lets it go again, then gives the magic
    // a second in which it must not happen.
    Find<ActionArea>("MagicHat/Inside")->InterruptAction(red);
    red->TryToAttach();
    Run(1);
    EXPECT_EQ(red->CurrentBalloonLevel(), BalloonLevelEnum::Big);

    // This time the usual settling time is left to run, and the balloon must have turned by the
    // end of it.
    DragByString(red, Vec2(hat->Position()) + Vec2(0, 1));
    ASSERT_EQ(HolderOf(red), "MagicHat/Inside");
    EXPECT_TRUE(WasHeard("Mall_MagicHat"));
    EXPECT_EQ(red->CurrentBalloonLevel(), BalloonLevelEnum::Special);
    // A special balloon has no string, which is why it is dragged by itself from here on.
    EXPECT_FALSE(red->Self()->FindChild("Body/String")->IsActiveInScene());

    // A special balloon behaves like any thing, and stays special.
    Drag(red, Vec2(hat->Position()) + Vec2(-3, -6));
    EXPECT_EQ(HolderOf(red), "SceneRoot/Upstairs");
    EXPECT_EQ(red->CurrentBalloonLevel(), BalloonLevelEnum::Special);

    // A small balloon comes out of the hat as small as it went in.
    const auto small = BalloonOf(BalloonTypeEnum::Blue, BalloonLevelEnum::Small);
    Drag(small, hat);
    ASSERT_EQ(HolderOf(small), "MagicHat/Inside");
    Run(1);
    EXPECT_EQ(small->CurrentBalloonLevel(), BalloonLevelEnum::Small);

    Relaunch();
    // Special has to be named here, because the lookup would otherwise search for a big red
    // balloon.
    EXPECT_EQ(HolderOf(BalloonOf(BalloonTypeEnum::Red, BalloonLevelEnum::Special)), "SceneRoot/Upstairs");
    EXPECT_EQ(HolderOf(BalloonOf(BalloonTypeEnum::Blue, BalloonLevelEnum::Small)), "MagicHat/Inside");
}

TEST_F(ShoppingMallTest, ABalloonIsTiedToTheTableAndAWrappedOneIsSmallAndGoesAnywhere) {
    const auto small = BalloonOf(BalloonTypeEnum::Orange, BalloonLevelEnum::Small);
    const Ref<Object> table = Find("BalloonTable/Rail");
    Drag(small, table);
    // The rail takes big balloons only; a small one let go on it ends up elsewhere.
    EXPECT_NE(HolderOf(small), "BalloonTable/Rail");

    // A big one let go anywhere but in a hand, here on the floor by the wagon, goes back to the table.
    const auto green = BalloonOf(BalloonTypeEnum::Green);
    Drag(green, Vec2(table->Position()) + Vec2(-4.5f, -5.75f));
    EXPECT_EQ(HolderOf(green), "BalloonTable/Rail");
    EXPECT_TRUE(WasHeard("Mall_Balloon_Tie"));

    // The balloon is wrapped while it hangs on the rail, and must come off without being touched,
    // since it now counts as small.
    green->EffectManager()->WrapItem(WrapEffectType::ShoppingMallGiftBlue, true, 0, true);
    Run(1);
    EXPECT_NE(HolderOf(green), "BalloonTable/Rail");
    EXPECT_FALSE(green->Self()->FindChild("Body/String")->IsActiveInScene());
    // The upstairs floor, which sent the big balloon back above, keeps it now that it is wrapped.
    Drag(green, Vec2(table->Position()) + Vec2(8, -6));
    EXPECT_EQ(HolderOf(green), "SceneRoot/Upstairs");

    Tap(green->Self());
    Run(1);
    ASSERT_FALSE(green->IsWrapped());
    EXPECT_TRUE(green->Self()->FindChild("Body/String")->IsActiveInScene());
    // Unwrapping has to bring back the grip along with the string: the point a hand holds is again
    // 4 units below the balloon.
    EXPECT_VEC_NEAR(green->GetAttachPoint(AnimalHandSide::Left)->LocalPosition(), Vec3(0, -4, 0), 0.01f);
}

TEST_F(ShoppingMallTest, ACupFillsWithSodaInTheMachineUnlessItIsTakenOutAtOnce) {
    // One cup waits in the machine from the start, full already; it comes out full.
    const Ref<Object> slot = Find("SodaMachine/Cup");
    const auto waiting = On("SodaMachine/Cup").Cast<ItemDrinkable>();
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->IsEmpty());
    // The full cup is moved out of the way, as the slot has to be empty for the cups tried next.
    Drag(waiting, PlaceOf(waiting) + Vec2(6, -5));
    EXPECT_FALSE(waiting->IsEmpty());
    ASSERT_FALSE(On("SodaMachine/Cup"));
    std::vector<Ref<ItemDrinkable>> cups;
    // Cups are told apart by their unique ids, so that the one from the machine is not picked
    // again. The loop ends only when two others are found, which needs at least three cups in the
    // mall.
    for (int i = 0; cups.size() < 2; ++i)
        if (Cup(i)->UniqueDataID() != waiting->UniqueDataID()) cups.push_back(Cup(i));

    // Only 0.1 seconds to settle and 0.2 more below: enough for the machine to start its sound,
    // but not to fill the cup.
    Drag(cups[0], slot, 0.1f);
    ASSERT_EQ(HolderOf(cups[0]), "SodaMachine/Cup");
    Run(0.2f);
    EXPECT_TRUE(WasHeard("Item_SodaMachine"));
    Carry(cups[0], PlaceOf(cups[0]) + Vec2(6, -5));
    // The cup is held away from the machine for a second, to show that the filling does not go on
    // without it.
    Run(1);
    Up();
    Run(1);
    EXPECT_TRUE(cups[0]->IsEmpty());

    Drag(cups[1], slot);
    EXPECT_FALSE(cups[1]->IsEmpty());
    EXPECT_EQ(cups[1]->LiquidColor(), PaletteColor("red"));

    // A cup that is found in the machine is full at once.
    Relaunch();
    const auto found = On("SodaMachine/Cup").Cast<ItemDrinkable>();
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->IsEmpty());
    // A cup restored in the machine is full from the start and is not filled again, so no filling
    // sound may be heard.
    EXPECT_FALSE(WasHeard("FillDrinkable"));
}

TEST_F(ShoppingMallTest, APackedThingOpensOnATapAfterItsWrappingAndIsFoundOpenTheNextTime) {
    // The karaoke stage's microphone stands ready in its stand; one still in its pack waits on the music counter.
    EXPECT_FALSE(On("MicDisplay/Holder").Cast<ItemPackable>()->IsPacked());
    const auto microphone = PackedMicrophone();
    ASSERT_TRUE(microphone);
    EXPECT_EQ(On("MusicCounter/Top").Cast<ItemPackable>(), microphone);
    // The microphone now has two covers, the gift wrapping over its own pack. The first tap may
    // take off only the wrapping; the second opens the pack.
    microphone->EffectManager()->WrapItem(WrapEffectType::ShoppingMallGiftGreen, true, 0, true);
    Tap(microphone->Self());
    Run(1);
    EXPECT_FALSE(microphone->IsWrapped());
    EXPECT_TRUE(microphone->IsPacked());
    Tap(microphone->Self());
    Run(1);
    EXPECT_FALSE(microphone->IsPacked());
    EXPECT_TRUE(WasHeard("Mall_Unpack"));

    const std::string id = microphone->UniqueDataID();
    Relaunch();
    int open = 0;
    // Adds 1 for a microphone out of its pack and 0 for one still in it.
    for (const Ref<ItemDraggable>& item : Items("Microphone")) open += !item.Cast<ItemPackable>()->IsPacked();
    EXPECT_EQ(open, 3); // the one opened here and the two on their stands
}

TEST_F(ShoppingMallTest, ThePhotoBoothPrintsAPhotoThatKeepsItsBytesAndBadBytesShowABlankPhoto) {
    Tap(Find("PhotoBooth/Button"));
    Run(3);
    const auto photo = On("PhotoBooth/Tray").Cast<CameraPicture>();
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->ShowsPicture());
    const std::vector<std::uint8_t> bytes = photo->Picture();
    // Makes sure that there is a real picture to compare; two empty ones would also be equal after
    // the restart.
    ASSERT_GT(bytes.size(), 100u);

    Relaunch();
    const auto again = On("PhotoBooth/Tray").Cast<CameraPicture>();
    EXPECT_EQ(again->Picture(), bytes);
    EXPECT_TRUE(again->ShowsPicture());

    // These bytes begin with the letters of a PNG but hold no image. They must not be shown, yet
    // they have to be kept and saved just as they are.
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    again->SetSpriteFromBytes(junk);
    EXPECT_FALSE(again->ShowsPicture());
    Relaunch();
    EXPECT_EQ(On("PhotoBooth/Tray").Cast<CameraPicture>()->Picture(), junk);
    EXPECT_FALSE(On("PhotoBooth/Tray").Cast<CameraPicture>()->ShowsPicture());
}

TEST_F(ShoppingMallTest,
       ATapOnTheRoundWindowDarkensTheWindowsAndDoorGlassLightsTheShopsAndPutsTheMoonOverThePlayroomDoor) {
    // The night pictures stay in the scene by day and are only faded out, so their alpha is read
    // rather than whether they are active.
    const auto alpha = [](std::string_view path) { return Find<VectorSprite>(path)->Alpha(); };
    const auto shows = [](std::string_view name) {
        return Find("Upstairs/PlayGroundDoor")->FindChild(name)->IsActiveInScene();
    };
    // The halls keep their colours by night: the night shows in the windows, the door glass, the bulbs and the
    // shop windows.
    const std::vector<std::string_view> night = {"NightWindow",
                                                 "Upstairs/NightWindow",
                                                 "Hall1/Bulbs",
                                                 "Upstairs/Hall4/Bulbs",
                                                 "ArcadeFront/Night/Lit",
                                                 "Upstairs/BalloonsFront/Night/Lit",
                                                 "ArcadeDoor/LeftLeaf/Night",
                                                 "ArcadeDoor/RightLeaf/Night",
                                                 "PetsDoor/LeftLeaf/Night",
                                                 "PetsDoor/RightLeaf/Night",
                                                 "ToysDoor/Leaf/Night",
                                                 "Upstairs/SalonDoor/Leaf/Night",
                                                 "Upstairs/ClothesDoor/Leaf/Night"};
    // Compared with exactly 0 here and exactly 1 after the tap, so a fade that is still under way
    // fails. The 2.5 seconds below leave time for it to end.
    for (const auto path : night) EXPECT_EQ(alpha(path), 0) << path;
    EXPECT_TRUE(shows("DoorSun"));
    EXPECT_FALSE(shows("DoorMoon"));

    Tap(Find("Window"));
    Run(2.5f);
    for (const auto path : night) EXPECT_EQ(alpha(path), 1) << path;
    EXPECT_FALSE(shows("DoorSun"));
    EXPECT_TRUE(shows("DoorMoon"));

    // A door's night look swings open with it, and shuts with it.
    const auto leaf = [](std::string_view path) { return Find<VectorSprite>(path)->GetPicture(); };
    // Both pictures are kept while the door is shut, as the leaf and its night look must change
    // together and come back to these same two.
    const Picture shut = leaf("Upstairs/SalonDoor/Leaf");
    const Picture shutGlass = leaf("Upstairs/SalonDoor/Leaf/Night");
    Tap(Find("Upstairs/SalonDoor/ShutLeaf"));
    Run(1.5f);
    EXPECT_NE(leaf("Upstairs/SalonDoor/Leaf"), shut);
    EXPECT_NE(leaf("Upstairs/SalonDoor/Leaf/Night"), shutGlass);
    // An open door is shut by its other touch part: ShutLeaf is tapped to open it, OpenLeaf to
    // shut it.
    Tap(Find("Upstairs/SalonDoor/OpenLeaf"));
    Run(1.5f);
    EXPECT_EQ(leaf("Upstairs/SalonDoor/Leaf"), shut);
    EXPECT_EQ(leaf("Upstairs/SalonDoor/Leaf/Night"), shutGlass);
}

} // namespace

// Builds one save that mixes three things: a packed record of the mall's kind, one of the
// holiday's kind, and two old records that belong to no item in the room. Loading it must neither
// lose nor add a thing.
TEST_F(ShoppingMallTest, AFileWithBothKindsOfPackedRecordAndTheOldMallRecordsLoads) {
    const Ref<ItemPackable> packed = PackedMicrophone();
    ASSERT_TRUE(packed);
    Tap(Microphone(0)->Self());
    Tap(packed->Self());
    Run(1);
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string opened = packed->UniqueDataID();
    std::string text = SavedText();
    // This is the start of the mall's entry in the save, up to the brace behind which its records
    // begin.
    const std::string mall = R"({"Key":20100,"Value":{)";
    ASSERT_TRUE(ContainsText(text, mall));
    // Each record ends in a comma because it is put in front of those already there.
    const std::string old =
        R"("S-OLDPHOTO":{"index":3,"UniqueId":"S-OLDPHOTO","DefaultLocationId":20100,"$type":"QZ.Oddmere.Mall.PhotoboothData"},)"
        R"("S-OLDLOO":{"isOpen":true,"UniqueId":"S-OLDLOO","DefaultLocationId":20100,"$type":"QZ.Oddmere.Mall.ToiletSaveData"},)";
    text = ReplaceAll(text, mall, mall + old);
    // The record of the second one becomes the holiday's record of the same name, which restores the item only.
    const size_t at = text.find(R"("UniqueId":")" + opened + '"');
    ASSERT_NE(at, std::string::npos);
    // The search for the type starts at the unique id, so it finds this microphone's record and
    // not an earlier one. It counts on the type standing behind the id, as it does in the records
    // above.
    const size_t type = text.find("QZ.Oddmere.Mall.ItemPackableSaveData", at);
    ASSERT_NE(type, std::string::npos);
    // Only the front part of the type name is swapped, so "QZ.Oddmere.Mall.ItemPackableSaveData"
    // becomes "QZ.Oddmere.Holiday.ItemPackableSaveData".
    text.replace(type, std::string_view("QZ.Oddmere.Mall").size(), "QZ.Oddmere.Holiday");
    // At least one record of the mall's kind has to be left, or the file would not hold both.
    ASSERT_TRUE(ContainsText(text, "QZ.Oddmere.Mall.ItemPackableSaveData"));

    const size_t things = Items().size();
    Relaunch([&] { folder.Write(SaveFile, text); });
    EXPECT_EQ(Items().size(), things);
    int open = 0;
    for (const Ref<ItemDraggable>& item : Items("Microphone")) open += !item.Cast<ItemPackable>()->IsPacked();
    EXPECT_EQ(open, 2); // the first one and the one on the stand; the other is as it was made
    // What was loaded from such a file must also be fit to be saved again.
    EXPECT_TRUE(Manager()->SaveSceneData());
}

TEST_F(ShoppingMallTest, AShutCaseHidesTheViolinAndTakesNothingAndAWrappedOneStaysShutToo) {
    const auto violin = On("Stage/Floor/ViolinBox/Inside");
    ASSERT_TRUE(violin);
    EXPECT_EQ(violin->CurrentState(), ObjectState::Active);
    // An instrument in its own case is turned to 270 degrees, which lays it on its side.
    EXPECT_NEAR(violin->Self()->LocalEuler().z, 270, 0.1f);

    const Ref<ItemDraggable> box = Item("ViolinBox");
    Tap(box->Self());
    Run(1);
    EXPECT_TRUE(WasHeard("Mall_Case_Close"));
    EXPECT_EQ(violin->CurrentState(), ObjectState::InActiveAndHiding);
    const Ref<ActionArea> inside = Find<ActionArea>("ViolinBox/Inside");
    // The area is asked directly, so the answer does not depend on where a dragged ukulele would
    // have landed.
    EXPECT_FALSE(inside->CanItemTriggerArea(Item("Ukelele"), false));

    Tap(box->Self());
    Run(1);
    EXPECT_EQ(violin->CurrentState(), ObjectState::Active);
    box->EffectManager()->WrapItem(WrapEffectType::ShoppingMallGiftBlue, true, 0, true);
    // Checked with no time run in between: wrapping an open case hides the violin at once.
    EXPECT_EQ(violin->CurrentState(), ObjectState::InActiveAndHiding);
    Tap(box->Self());
    Run(1);
    // One tap takes off the wrapping and the violin shows again, so the case has come back open,
    // as it was before it was wrapped.
    EXPECT_FALSE(box->IsWrapped());
    EXPECT_EQ(violin->CurrentState(), ObjectState::Active);
}

TEST_F(ShoppingMallTest, EachCaseLaysTheInstrumentItIsMadeForInItsHollowAndNoOther) {
    // The ukulele comes lying in its open case on the trolley, and lies there again when it is put back.
    Ref<ItemDraggable> ukulele = On("Pallet/Middle/UkeleleBox/Inside");
    ASSERT_TRUE(ukulele);
    const Ref<Object> ukuleleCase = Find("Pallet/Middle/UkeleleBox/Inside");
    // The first round checks the pose the ukulele starts in, the second the pose it takes after
    // being put back by hand.
    for (int time = 0; time < 2; ++time) {
        ASSERT_EQ(On("Pallet/Middle/UkeleleBox/Inside"), ukulele);
        EXPECT_NEAR(ukulele->Self()->LocalEuler().z, 270, 0.1f);
        EXPECT_NEAR(ukulele->Self()->LocalPosition().x, -1.5f, 0.01f);
        // The camera is brought to the ukulele before the drag.
        LookAt(PlaceOf(ukulele));
        Drag(ukulele, PlaceOf(ukulele) + Vec2(-7, 0));
        ASSERT_FALSE(On("Pallet/Middle/UkeleleBox/Inside"));
        Drag(ukulele, ukuleleCase);
    }

    // The violin put in the ukulele's case keeps its own pose there.
    const Ref<ItemDraggable> violin = On("Stage/Floor/ViolinBox/Inside");
    LookAt(PlaceOf(ukulele));
    // The hollow has to be empty before the violin can be tried in it.
    Drag(ukulele, PlaceOf(ukulele) + Vec2(-7, 0));
    ASSERT_TRUE(Find<ActionArea>("UkeleleBox/Inside")->TriggerAction(violin, false));
    Run(1.5f);
    EXPECT_EQ(On("Pallet/Middle/UkeleleBox/Inside"), violin);
    // In its own case the violin lies at 270 degrees. Here any angle more than one degree away
    // from that will do, as only the ukulele's pose is ruled out.
    EXPECT_GT(std::abs(violin->Self()->LocalEuler().z - 270), 1.f);
}

TEST_F(ShoppingMallTest, ThePalletCarriesOneBigThingOrSeveralSmallOnesNeverBoth) {
    const Ref<ItemDraggable> pallet = Item("Pallet");
    // The pallet has two areas, Middle for one big thing and Load for small ones. Each has to
    // refuse while the other holds something, so the test fills them in turn and asks both.
    const Ref<ActionArea> slot = Find<ActionArea>("Upstairs/Pallet/Middle");
    const Ref<ActionArea> load = Find<ActionArea>("Upstairs/Pallet/Load");
    const Ref<ItemDraggable> box = Item("UkeleleBox");
    const std::vector<Ref<ItemDraggable>> microphones = {Microphone(0), Microphone(1)};
    // It comes with the ukulele case in its middle, so small things have no room on it until that is taken off.
    EXPECT_EQ(HolderOf(box), "Pallet/Middle");
    EXPECT_FALSE(load->CanItemTriggerArea(microphones[0], false));

    LookAt(PlaceOf(pallet));
    Drag(box, PlaceOf(pallet) + Vec2(-8, 0));
    for (const Ref<ItemDraggable>& microphone : microphones) {
        // Asked again for the second microphone, when the first already lies there: small things
        // do not shut each other out.
        EXPECT_TRUE(load->CanItemTriggerArea(microphone, false));
        ASSERT_TRUE(load->TriggerAction(microphone, false));
    }
    EXPECT_FALSE(slot->CanItemTriggerArea(box, false));

    LookAt(PlaceOf(pallet));
    // The case is refused before each microphone is taken off, so even a single one left blocks
    // the middle. With two of them, number 1 goes first, to 7 units right of the pallet, then
    // number 0 to 9.
    for (size_t i = 0; i < microphones.size(); ++i) {
        EXPECT_FALSE(slot->CanItemTriggerArea(box, false));
        // the one put down last lies on top
        Drag(microphones[microphones.size() - 1 - i], PlaceOf(pallet) + Vec2(7.f + float(i) * 2, -0.5f));
    }
    ASSERT_TRUE(slot->CanItemTriggerArea(box, false));
    ASSERT_TRUE(slot->TriggerAction(box, false));
    EXPECT_FALSE(load->CanItemTriggerArea(microphones[0], false));
}

TEST_F(ShoppingMallTest, TheBottleLetsWhoeverItIsHeldOverDrinkAndTheShopLightSwitchesWithASound) {
    EXPECT_FALSE(WasHeard("General_Light_On") || WasHeard("General_Light_Off"));
    const Ref<ItemDraggable> bottle = Item("DrinkBottle");
    // The bottle is carried and not let go, since drinking has to start while it is held over the
    // mouth.
    Carry(bottle, Vec2(PartOf(Item("Elephant"), "Mouth")->Position()));
    Run(0.5f);
    EXPECT_TRUE(WasHeard("Drinking"));
    Up();
    Run(1);

    const Ref<Object> on = Find("ToysSwitch/On");
    // The light is on when the mall is entered, so the first tap must put it out.
    Tap(Find("ToysSwitch/Touch"));
    Run(1);
    EXPECT_TRUE(WasHeard("General_Light_Off"));
    EXPECT_FALSE(on->IsActiveInScene());
    Tap(Find("ToysSwitch/Touch"));
    Run(1);
    EXPECT_TRUE(WasHeard("General_Light_On"));
    EXPECT_TRUE(on->IsActiveInScene());
}

TEST_F(ShoppingMallTest, ACharacterTakesASodaCupIntoThePetStoreAndBack) {
    // Finds the door by the location it leads to, so the same steps serve both ways. The character
    // is first set down 6 units left of the door and 6 below it, the door is opened if it is shut,
    // and only then is the character dragged into it.
    const auto goThroughDoorTo = [this](const std::string& location) {
        const auto doors = Object::FindAll<SceneDoorBase>();
        const auto door = std::ranges::find(doors, LocationTypeHelper::FindLocationId(location),
                                            [](const auto& each) { return each->DoorTargetSceneID(); });
        ASSERT_NE(door, doors.end());
        Drag(Item("Elephant"), Vec2((*door)->Self()->Position()) + Vec2(-6, -6));
        if (!(*door)->IsOpen()) Tap((*door)->Self()->FindChild("ShutLeaf"));
        Run(1);
        Drag(Item("Elephant"), Vec2((*door)->Self()->Position()) + Vec2(0, 1), 1);
        WaitForLoad();
        Run(1.5f);
        ASSERT_EQ(Scenes::Active()->Name(), location);
        // The character must arrive with just the one thing in its hands, neither losing the cup
        // nor doubling it.
        EXPECT_EQ(ItemsHeldBy(Item("Elephant")).size(), 1u);
    };
    Enter("ShoppingMall", {"PetStore"});
    // The soda seller is handed a cup from her counter, and comes out from behind it with the cup.
    Ref<ItemDraggable> counterCup;
    for (const Ref<ItemDraggable>& each : Items("SodaCup"))
        if (HolderOf(each).starts_with("SodaCounter")) counterCup = each;
    ASSERT_TRUE(counterCup);
    Drag(counterCup, PartOf(Item("Elephant"), "LeftHandArea"));
    Drag(Item("Elephant"), Vec2(-36, -9.6));
    ASSERT_EQ(ItemsHeldBy(Item("Elephant")).size(), 1u);
    // The cup is remembered by its id, which still names it after two changes of location.
    const std::string cup = ItemsHeldBy(Item("Elephant")).front()->UniqueDataID();
    // An ASSERT inside the lambda leaves only the lambda, so its failure has to be caught here to
    // end the test.
    ASSERT_NO_FATAL_FAILURE(goThroughDoorTo("PetStore"));
    ASSERT_NO_FATAL_FAILURE(goThroughDoorTo("ShoppingMall"));
    EXPECT_EQ(ItemsHeldBy(Item("Elephant")).front()->UniqueDataID(), cup);
}

TEST_F(ShoppingMallTest, TheLiftTakesACharacterUpAndDownOutOfTheSameDoors) {
    const auto hippo = Item("ChildHippo");
    const auto centre = [](const std::string& path) { return Find<Collider>(path)->Bounds().Center(); };
    // Dropping the character on the steps starts the ride, and the 4 seconds let it finish before
    // the holder is read.
    Drag(hippo, centre("SceneRoot/Lift/Steps"), 4);
    ASSERT_EQ(HolderOf(hippo), "SceneRoot/Upstairs");
    // Landing belongs to the lift that was entered but marks where its ride ends, so the lower
    // lift's landing is checked for a character who is now upstairs.
    EXPECT_TRUE(Find<Collider>("SceneRoot/Lift/Landing")->Bounds().Contains(PlaceOf(hippo)));
    // it comes out of the lift upstairs, which stands right over the one below
    EXPECT_NEAR(PlaceOf(hippo).x, Find("Upstairs/Lift")->Position().x, 2.5f);

    Drag(hippo, centre("Upstairs/Lift/Steps"), 4);
    EXPECT_EQ(HolderOf(hippo), "SceneRoot");
    EXPECT_TRUE(Find<Collider>("Upstairs/Lift/Landing")->Bounds().Contains(PlaceOf(hippo)));
    EXPECT_NEAR(PlaceOf(hippo).x, Find("SceneRoot/Lift")->Position().x, 2.5f);
}

TEST_F(ShoppingMallTest, WhatIsPutOnTheWrappingPaperBecomesAPresentThatATapOpens) {
    Ref<ItemDraggable> frog;
    for (const Ref<ItemDraggable>& each : Items("PlucheToy"))
        if (each.Cast<ItemPlucheToy>()->Kind() == PlucheToyType::Frog) frog = each;
    ASSERT_FALSE(frog->IsWrapped());
    Ref<ItemDraggable> paper;
    // A paper that already holds something is passed over, so what is found on it later is the
    // frog.
    for (const Ref<ItemDraggable>& each : Items("WrappingPaper"))
        if (ItemsHeldBy(each).empty()) paper = each;
    ASSERT_TRUE(paper);
    Drag(frog, PartOf(paper, "Top"));
    ASSERT_EQ(frog->Holder(), PartOf(paper, "Top")->Get<ActionArea>());
    EXPECT_TRUE(frog->IsWrapped());
    EXPECT_TRUE(WasHeard("Mall_Gift_Bow"));

    Relaunch();
    // The papers may come in another order after the restart, so the last one is looked at when
    // the first is empty.
    const auto present = ItemsHeldBy(Items("WrappingPaper").front()).empty()
                             ? ItemsHeldBy(Items("WrappingPaper").back())
                             : ItemsHeldBy(Items("WrappingPaper").front());
    ASSERT_EQ(present.size(), 1u);
    EXPECT_TRUE(present.front()->IsWrapped());
    Tap(present.front()->Self());
    Run(1);
    EXPECT_FALSE(present.front()->IsWrapped());
}

TEST_F(ShoppingMallTest, TheBalloonsOnTheRailFanOutAgainWhenTheWorldIsReloaded) {
    // Sorts the bodies by their place along the rail and takes the smallest gap between
    // neighbours: -1.2, -0.4, 0.3 and 1.1 give 0.7, which passes.
    const auto bodiesApart = [] {
        std::vector<float> xs;
        for (const Ref<ItemDraggable>& item : Items("Balloon"))
            if (HolderOf(item) == "BalloonTable/Rail") xs.push_back(item->Self()->FindChild("Body")->Position().x);
        std::ranges::sort(xs);
        float closest = 100;
        for (size_t i = 1; i < xs.size(); ++i) closest = std::min(closest, xs[i] - xs[i - 1]);
        // The count matters too: with fewer than two balloons there is no gap to measure, and the
        // starting value of 100 would pass by itself.
        return xs.size() == 4 && closest > 0.3f;
    };
    // The balloons get three seconds to swing apart, before the restart and again after it.
    Run(3);
    EXPECT_TRUE(bodiesApart());
    Relaunch();
    Run(3);
    EXPECT_TRUE(bodiesApart());
}

TEST_F(ShoppingMallTest, ARiderSitsOnTheHorseInFrontOfItAndWhoIsLetGoJustInFrontOfTheFountainGoesIn) {
    const auto hippo = Item("ChildHippo");
    Drag(hippo, Find("Upstairs/HorseRide/Horse/Seat"), 2);
    ASSERT_TRUE(HolderOf(hippo).ends_with("Horse/Seat")) << HolderOf(hippo);
    // All of the horse but the pole that the rider holds is drawn behind the rider's body.
    const auto body = hippo.Cast<Animal>()->GetAnimalLimpManager()->BodyTransform()->GetAllInChildren<Renderer>();
    ASSERT_FALSE(body.empty());
    // Nothing drawn over the body would pass as well; what fails is any part not named "Front".
    for (const std::string& over : DrawnOver("Upstairs/HorseRide", body))
        EXPECT_EQ(over, "Front") << "the rider's body is behind it";

    // Let go with its body over the basin, a character's feet hang just in front of it: it goes into the water.
    const Vec2 fountain = Find("SceneRoot/Fountain")->Position();
    // The two drops differ only in height: 1.1 below the fountain's place still counts as the
    // water, 2.6 below is the floor.
    Drag(hippo, fountain + Vec2(0.5f, -1.1f), 2);
    EXPECT_TRUE(HolderOf(hippo).ends_with("Fountain/Water")) << HolderOf(hippo);
    // Further out it stands on the floor.
    Drag(hippo, fountain + Vec2(0.5f, -2.6f), 2);
    EXPECT_EQ(HolderOf(hippo), "SceneRoot");
}

TEST_F(ShoppingMallTest, WhoSitsInTheFountainHasOnlyTheBasinsRimDrawnOverItNeverTheColumnOrTheJets) {
    const auto hippo = Item("ChildHippo");
    const Vec2 fountain = Find("SceneRoot/Fountain")->Position();
    Drag(hippo, fountain + Vec2(0.5f, 1.5f), 2);
    ASSERT_TRUE(HolderOf(hippo).ends_with("Fountain/Water")) << HolderOf(hippo);
    const auto limbs = hippo.Cast<Animal>()->GetAnimalLimpManager();
    // Head and body are checked one at a time, since each has its own place in the drawing order
    // and something could slip between them.
    for (const auto& [part, what] :
         {std::pair(limbs->HeadTransform(), "head"), std::pair(limbs->BodyTransform(), "body")}) {
        SCOPED_TRACE(what);
        const auto own = part->GetAllInChildren<Renderer>();
        ASSERT_FALSE(own.empty());
        for (const std::string& over : DrawnOver("SceneRoot/Fountain", own))
            EXPECT_EQ(over, "Front") << "drawn over the swimmer's " << what;
    }
}
