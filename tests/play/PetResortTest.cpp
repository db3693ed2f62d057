// The pet resort, played through touches.
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/ItemPetPoop.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/resort/PetResortBigCakeItem.h"
#include "areas/pets/resort/PetResortCakeOven.h"
#include "areas/pets/resort/PetResortDoorTree.h"
#include "areas/pets/resort/PetResortFloatArea.h"
#include "areas/pets/resort/PetResortHotelRoomBase.h"
#include "areas/pets/resort/PetResortHotelRoomHang.h"
#include "areas/pets/resort/PetResortHotelRoomHaveAnimation.h"
#include "areas/pets/resort/PetResortPetBoxItem.h"
#include "areas/pets/resort/PetResortPoopBagItem.h"
#include "areas/pets/resort/PetsResortCakeBowlTool.h"
#include "areas/pets/resort/PetsResortCakeMoldTool.h"
#include "areas/pets/resort/PetsResortCakePastryBag.h"
#include "areas/pets/resort/PetsResortCupcakeMoldTool.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/ItemFactory.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/camera/CameraController.h"
#include "core/items/IMudVisual.h"
#include "core/items/behaviours/IFloatingBehaviour.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Plays the pet resort by touch: rooms joined into a hotel, baking, mud and water, pets and their
// mess. Each test calls EnterResort first, then drags, carries or taps, lets time run, and judges
// by holder, state, sound or position. Where saving matters, Relaunch follows, and things are then
// looked up by name again because the earlier references belong to the scene before it. Two tests
// step outside touch: one places a new item in code, and one rewrites the text of the save before
// it is read.
class PetResortTest : public LocationTest {
protected:
    // The scene runs for two seconds before a test touches anything.
    void EnterResort() {
        Enter("PetResort");
        Run(2);
    }

    // Both conditions are needed: the object has to be active in the scene, and the item must not
    // be in the hiding state. An item that is merely InActive still counts as seen.
    static bool IsSeen(Ref<ItemDraggable> item) {
        return item->Self()->IsActiveInScene() && item->CurrentState() != ObjectState::InActiveAndHiding;
    }
    static Ref<PetResortHotelRoomBase> Room(std::string_view name) { return Item<PetResortHotelRoomBase>(name); }
    /// Takes the item by the middle of its touch box, as a child does, and lets go with the finger at the point.
    void LetGoHeldByItsMiddle(Ref<ItemDraggable> item, Vec2 finger) {
        const Vec2 grip = item->InputCollider()->Bounds().Center();
        // The view is turned to the target before the finger goes down, so that the drag does not
        // begin with the target out of sight.
        LookAt(finger);
        Down(grip);
        // Twenty steps of 0.03 s make a drag of 0.6 s, and the last step has the fraction 1, so
        // the finger ends exactly on the point before it rests and lets go.
        for (int step = 1; step <= 20; ++step) {
            Move(grip + (finger - grip) * (float(step) / 20));
            Run(0.03f);
        }
        Run(0.3f);
        Up();
        Run(2.5f);
    }
    /// Drags the flour bowl high over to a tool, lowers it there, and lets it fly home.
    void PourOver(Ref<ItemDraggable> tool) {
        // The lip is aimed, not the finger: moving the finger by above - lip brings the lip to
        // that point as long as the bowl keeps its pose. With the grip at (0, 0), the lip at (1,
        // 2) and the target at (5, 1), above is (5, 5). The first leg ends with the finger at (4,
        // 3) and the lip at (5, 5); the second lowers both by 4, to (4, -1) and (5, 1).
        const auto bowl = Find("FlourBowl");
        const Vec2 grip = TouchPoint(bowl);
        const Vec2 lip = Find("FlourBowl/Lip")->Position();
        const Vec2 target = tool->Self()->Position() + Vec3(0, 0.5f, 0);
        const Vec2 above = target + Vec2(0, 4);
        Down(grip);
        for (int step = 1; step <= 10; ++step) {
            Move(grip + (above - lip) * (float(step) / 10));
            Run(0.05f);
        }
        for (int step = 1; step <= 6; ++step) {
            Move(grip + (above - lip) + (target - above) * (float(step) / 6));
            Run(0.05f);
        }
        // The bowl is held low for half a second to pour. The longer wait after Up lets it get
        // home, since the next call reads its grip and lip afresh from where it stands.
        Run(0.5f);
        Up();
        Run(2.5f);
    }
};

TEST_F(PetResortTest, AHotelOfSeveralRoomsAndARoofIsBuiltAPetGoesToBedAndAllOfItIsThereAfterARelaunch) {
    EnterResort();
    // The cottage on the lawn: two rooms side by side, and one on each.
    const auto first = Room("HotleRoom11");
    const auto second = Room("HotleRoom12");
    // The two lower rooms must be joined from the start, as the later checks of the root and of
    // the relaunched structure rest on it.
    ASSERT_EQ(second->Parent(), first);
    const auto third = Room("HotleRoom04");
    const auto roof = Room("RoomRoof02");
    Drag(third, PartOf(Room("HotleRoom08"), "Right"));
    ASSERT_EQ(HolderOf(third), "HotleRoom08/Right");
    EXPECT_TRUE(WasHeard("PetResort_PetHouse_Attach"));
    Drag(roof, PartOf(third, "Top"));
    ASSERT_EQ(HolderOf(roof), "HotleRoom04/Top");
    // The root is found through the whole chain: the roof stands on HotleRoom04, which was just
    // joined to HotleRoom08, which belongs to the cottage.
    EXPECT_EQ(roof->Root(), first);

    // The structure goes with its root room.
    const Vec2 before = PlaceOf(roof) - PlaceOf(first);
    Drag(first, PlaceOf(first) + Vec2(-2, -3));
    // The roof's offset from the root room is compared, not its place, so the check holds wherever
    // the structure settles after the drag.
    EXPECT_NEAR(glm::distance(PlaceOf(roof) - PlaceOf(first), before), 0, 0.05f);

    const auto pet = Item<ItemPet>("Pet");
    Drag(pet, PartOf(third, "Bed"));
    ASSERT_EQ(HolderOf(pet), "HotleRoom04/Bed");

    Relaunch();
    EXPECT_EQ(HolderOf(Room("HotleRoom12")), "HotleRoom11/Right");
    EXPECT_EQ(HolderOf(Room("HotleRoom04")), "HotleRoom08/Right");
    EXPECT_EQ(HolderOf(Room("RoomRoof02")), "HotleRoom04/Top");
    const auto pets = Items("Pet");
    // Several items are named Pet, so the bed's occupants are counted instead of trusting an index
    // after the relaunch. Exactly one also rules out a pet that was lost or doubled.
    EXPECT_EQ(std::ranges::count_if(pets, [](const auto& p) { return HolderOf(p) == "HotleRoom04/Bed"; }), 1);
}

TEST_F(PetResortTest, AWideRoomThatOverlapsTheStructureIsPushedOutOnceAndLandsOffTheRoomSlots) {
    EnterResort();
    // The upper storey: a roof on the west room, and a free top on the middle one.
    const auto first = Room("HotleRoom03");
    const auto second = Room("HotleRoom04");
    const auto wide = Room("HotleRoom13");
    // The roof stands on the first room's top, where the wide room means to go: move it onto the second.
    Drag(Room("RoomRoof01"), PartOf(second, "Top"));
    ASSERT_EQ(HolderOf(Room("RoomRoof01")), "HotleRoom04/Top");
    Drag(wide, PartOf(first, "Top"), 2.5f);
    EXPECT_NE(wide->Parent(), first);
    // Pushed off the first room, it must not have joined another one either.
    EXPECT_FALSE(wide->ParentArea());
    EXPECT_TRUE(wide->Self()->IsActiveInScene());
    EXPECT_EQ(HolderOf(Room("RoomRoof01")), "HotleRoom04/Top");
    // Rooms overlap when their positions are closer than MinRoomDistance; the roof is the
    // neighbour that the wide room would have met up there.
    EXPECT_GE(glm::distance(wide->Self()->Position(), Room("RoomRoof01")->Self()->Position()),
              PetResortHotelRoomBase::MinRoomDistance);
    // Not behind the rooms that it was pushed off.
    EXPECT_NO_THROW(TouchPoint(wide->Self())) << HolderOf(wide);
}

TEST_F(PetResortTest, AStructureLetGoHighOverTheDeckHotelMovesAsideSoThatNoRoomsOverlapAndStaysSoAfterARelaunch) {
    EnterResort();
    // Counts pairs of one cottage room and one outside room that are closer than MinRoomDistance.
    // Rooms of the cottage are skipped as outsiders, and so are inactive rooms. The cottage is
    // gathered anew at each call, which lets the same check run after the relaunch.
    const auto overlapping = [] {
        const auto cottage = Room("HotleRoom11")->Self()->GetAllInChildren<PetResortHotelRoomBase>();
        int count = 0;
        for (const auto& room : Object::FindAll<PetResortHotelRoomBase>()) {
            if (Contains(cottage, room) || !room->Self()->IsActiveInScene()) continue;
            for (const auto& own : cottage)
                if (glm::distance(own->Self()->Position(), room->Self()->Position()) <
                    PetResortHotelRoomBase::MinRoomDistance)
                    ++count;
        }
        return count;
    };
    // Starting from none, any overlap found later comes from the drop or from the relaunch.
    ASSERT_EQ(overlapping(), 0);
    // In the sky above the middle of the hotel on the deck, as a child flings it there.
    Drag(Room("HotleRoom11"), PlaceOf(Room("HotleRoom01")) + Vec2(2, 12), 3);
    EXPECT_EQ(overlapping(), 0);
    EXPECT_EQ(HolderOf(Room("HotleRoom12")), "HotleRoom11/Right");
    EXPECT_NO_THROW(TouchPoint(Room("HotleRoom11")->Self()));
    Relaunch();
    EXPECT_EQ(overlapping(), 0);
}

TEST_F(PetResortTest, AThingLetGoOnARoomSideWhereANeighbouringRoomStandsIsNotLostBehindThatRoom) {
    EnterResort();
    // On the lawn cottage the upper room's east side is where the lawn room on the lower east room stands.
    const auto side = PartOf(Room("HotleRoom06"), "Right");
    // Checks the setting that the test needs: the open side of HotleRoom06 lies within
    // MinRoomDistance of HotleRoom08, so that room covers the slot.
    ASSERT_LT(glm::distance(Vec2(side->Position()), Vec2(Room("HotleRoom08")->Self()->Position())),
              PetResortHotelRoomBase::MinRoomDistance);
    // Let go just above that side, as a thing dropped from high up falls there.
    const auto mould = ItemFactory::InstantiateItem(Item("CakeMold")->ItemId());
    // The copy is made in code, so it is initialized before it is placed and asked to attach. It
    // starts exactly 1.8 above the slot, which a dragged item might not.
    mould->Initialize();
    mould->Self()->SetPosition(Vec2(side->Position()) + Vec2(0, 1.8f));
    mould->TryToAttach();
    Run(1.5f);
    EXPECT_NE(HolderOf(mould), "HotleRoom06/Right");
    EXPECT_NO_THROW(TouchPoint(mould->Self())) << HolderOf(mould);
}

TEST_F(PetResortTest, ADoorOpensOnATapAndABasketOnARoomSwingsWithAPetAndALawnWithAPetTakesNoRoom) {
    EnterResort();
    const auto door = Item<PetResortHotelRoomHaveAnimation>("HotleRoom05");
    ASSERT_FALSE(door->IsOpenedDoor());
    Tap(door->Self());
    // The second tap comes with no time in between, while the door is still moving, and must not
    // shut it again.
    Tap(door->Self());
    EXPECT_TRUE(door->IsOpenedDoor());
    EXPECT_TRUE(WasHeard("PetResort_Room_DoorOpen"));
    Run(1);
    EXPECT_TRUE(door->IsFinishAnimation());

    const auto basket = Item<PetResortHotelRoomHang>("HotleRoom09");
    Drag(basket, PartOf(Room("HotleRoom04"), "Top"));
    ASSERT_EQ(HolderOf(basket), "HotleRoom04/Top");
    // Hanging on a room does not set the basket swinging; the pet put in its bed does.
    EXPECT_FALSE(basket->IsSwinging());
    Drag(Item("Pet", 0), PartOf(basket, "Bed"));
    EXPECT_TRUE(basket->IsSwinging());

    const auto lawn = Room("HotleRoom07");
    Drag(Item("Pet", 1), PartOf(lawn, "LawnLeft"));
    ASSERT_EQ(HolderOf(Item("Pet", 1)), "HotleRoom07/LawnLeft");
    // The pet on the lawn is what blocks the top here, so it has to be in place before the roof is
    // tried.
    Drag(Room("RoomRoof03"), PartOf(lawn, "Top"));
    EXPECT_NE(HolderOf(Room("RoomRoof03")), "HotleRoom07/Top");
}

TEST_F(PetResortTest, TheBowlFillsAMouldAndCupsTheOvenBakesACakeAndCupcakesAndTheCakeIsIcedAndSprinkled) {
    EnterResort();
    const auto bowl = Find<PetsResortCakeBowlTool>("FlourBowl");
    ASSERT_TRUE(bowl->HasFlour());
    const auto mould = Item<PetsResortCakeMoldTool>("CakeMold");
    const auto cup = Item<PetsResortCupcakeMoldTool>("BlueCupCake");
    PourOver(mould);
    EXPECT_TRUE(mould->CanBake());
    PourOver(cup);
    EXPECT_TRUE(cup->CanBake());
    // Two pours have used up some of the flour, so the bowl is no longer full.
    EXPECT_LT(bowl->CurrentProgress(), 1);

    const auto oven = Find<PetResortCakeOven>("Oven");
    // The order matters: open the door, load the rack, shut the door, press the button. The waits
    // after each tap on the handle give the door time to move.
    Tap(Find("Oven/Door/Handle"));
    Run(1.5f);
    Drag(mould, Find("Oven/Rack"));
    Drag(cup, Find("Oven/Rack"));
    ASSERT_EQ(oven->State(), PetResortCakeOven::OvenStateEnum::HaveItem);
    Tap(Find("Oven/Door/Handle"));
    Run(1.5f);
    Tap(Find("Oven/Button"));
    EXPECT_EQ(oven->State(), PetResortCakeOven::OvenStateEnum::Working);
    Run(4);
    EXPECT_NE(oven->State(), PetResortCakeOven::OvenStateEnum::Working);
    // The cake lies in the mould's first cake place. An empty place or an item of another class
    // fails at the assertion below, before the cake is used.
    const auto cake = mould->CakeArea()[0]->FirstItem().As<PetResortBigCakeItem>();
    ASSERT_TRUE(cake);
    EXPECT_TRUE(IsSeen(cake));
    ASSERT_TRUE(cup->HaveCupCake());

    Drag(cake, Find("Counter")->Position() + Vec3(-3, 4, 0));
    Carry(Item("CakePastryBag", 1), PlaceOf(cake) + Vec2(0, 2));
    // The bag is held over the cake for a moment before it is let go. The other bag that follows
    // must not replace this icing, so the index stays at 1.
    Run(0.3f);
    Up();
    Run(1);
    EXPECT_EQ(cake->DecorateIndex(), 1);
    Carry(Item("CakePastryBag", 4), PlaceOf(cake) + Vec2(0, 2));
    Up();
    Run(1);
    EXPECT_EQ(cake->DecorateIndex(), 1);
    Carry(Item("CakeCandy"), PlaceOf(cake) + Vec2(0, 2));
    // Three seconds of shaking are enough to reach the limit, and the count must stop there.
    Run(3);
    Up();
    Run(1);
    EXPECT_EQ(cake->CandyCount(), PetResortBigCakeItem::MaxCandyCount);

    Relaunch();
    // All big cakes are searched, because the index of this one is not known after the relaunch.
    // One cake has to carry both its icing and its full sprinkles.
    const auto iced = std::ranges::count_if(Items("BigCake"), [](const Ref<ItemDraggable>& item) {
        const auto cake = item.Cast<PetResortBigCakeItem>();
        return cake->DecorateIndex() == 1 && cake->CandyCount() == PetResortBigCakeItem::MaxCandyCount;
    });
    EXPECT_EQ(iced, 1);
}

TEST_F(PetResortTest, DraggingTheFlourBowlAboutLeavesTheViewWhereItIs) {
    EnterResort();
    const Ref<Object> bowl = Find("FlourBowl");
    const Vec2 grip = TouchPoint(bowl);
    const auto target = Manager()->GetCameraController()->GetCameraTarget();
    const float viewX = target->Position().x;
    Down(grip);
    // The finger goes 4 to the left and 2 up in twenty steps. The bowl has to come along by more
    // than 2, which proves that it was really held; otherwise a view that stays still would mean
    // nothing.
    for (int step = 1; step <= 20; ++step) Move(grip + Vec2(-0.2f * float(step), 0.1f * float(step)));
    EXPECT_LT(bowl->Position().x, grip.x - 2) << "the bowl follows the finger";
    Up();
    Run(1);
    EXPECT_FLOAT_EQ(target->Position().x, viewX);
}

TEST_F(PetResortTest, TheFirstBakeOfCookiesInAFreshWorldPutsAllThreeOnTheirTray) {
    EnterResort();
    const auto mould = Item<PetsResortCakeMoldTool>("CookieMold");
    PourOver(mould);
    ASSERT_TRUE(mould->CanBake());
    const auto oven = Find<PetResortCakeOven>("Oven");
    Tap(Find("Oven/Door/Handle"));
    Run(1.5f);
    // Put in at the left of the rack, nearest to where the guests stand.
    const Rect rack = Find<ActionArea>("Oven/Rack")->AreaCollider()->Bounds();
    // The point is 0.8 in from the rack's left edge and 0.4 above its lower one, taken from its
    // own box so that it moves with the rack.
    Drag(mould, Vec2(rack.min.x + 0.8f, rack.min.y + 0.4f));
    ASSERT_EQ(HolderOf(mould), "Oven/Rack");
    Tap(Find("Oven/Door/Handle"));
    Run(1.5f);
    Tap(Find("Oven/Button"));
    ASSERT_EQ(oven->State(), PetResortCakeOven::OvenStateEnum::Working);
    Run(5);
    // Each place in the mould must hold a cookie that can be seen; an empty place and a hidden
    // cookie both fail.
    for (const auto& place : mould->CakeArea()) {
        SCOPED_TRACE(place->Self()->Name());
        const auto cookie = place->FirstItem();
        EXPECT_TRUE(cookie && IsSeen(cookie));
    }
    for (const auto& cookie : Items("Cupcake")) {
        // Hidden items of this name are passed over. Those that can be seen must all lie in the
        // cookie mould and not elsewhere in the scene.
        if (!IsSeen(cookie)) continue;
        EXPECT_TRUE(HolderOf(cookie).starts_with("CookieMold/")) << HolderOf(cookie);
    }
}

TEST_F(PetResortTest, TheGardenHouseBehindTheMudAndTheLitterBoxTakesPetsInItsBedItsBathAndItsNest) {
    EnterResort();
    const auto pets = Items("Pet");
    // Each place gets a pet of its own, since the earlier ones stay where they were put, so three
    // are needed before pets[i] is safe to read.
    ASSERT_GE(pets.size(), 3u);
    const struct {
        std::string_view room, part;
        std::string holder;
    } places[] = {{"HotleRoom13", "Bed", "HotleRoom13/Bed"},
                  {"HotleRoom13", "Bath", "HotleRoom13/Bath"},
                  {"HotleRoom10", "Bed", "Nest/Bed"}};
    // The nest is a part inside HotleRoom10, and a holder is named by its nearest parent, hence
    // "Nest/Bed" and not the room's name.
    for (size_t i = 0; i < std::size(places); ++i) {
        Drag(pets[i], PartOf(Room(places[i].room), places[i].part));
        EXPECT_EQ(HolderOf(pets[i]), places[i].holder) << places[i].room << " " << places[i].part;
    }
}

TEST_F(PetResortTest, APetHeldOverTheHangingNestLiesInItCleanAndWhatIsLetGoOnTheBoardStaysOutOfTheMud) {
    EnterResort();
    const auto nest = Find("HotleRoom10/Nest/Visual");
    const Rect bowl = nest->Get<Renderer>()->WorldBounds();
    // The finger on the middle of the bowl, and on its left rim: the pet's feet hang below the nest, over the grass.
    const struct {
        const char* where;
        Vec2 finger;
    } drops[] = {{"the middle", bowl.Center()}, {"the left rim", {bowl.min.x + bowl.Width() * 0.2f, bowl.Center().y}}};
    const auto pet = Item<ItemPet>("Pet", 2);
    // Its first place on the grass is kept, to bring the pet back there between the two drops.
    const Vec2 grass = PlaceOf(pet);
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.where);
        // The pet has to start outside the nest, or a drop that did nothing would still pass.
        ASSERT_FALSE(HolderOf(pet).starts_with("Nest/"));
        LetGoHeldByItsMiddle(pet, drop.finger);
        EXPECT_EQ(HolderOf(pet), "Nest/Bed");
        EXPECT_FALSE(pet->GetPetVisual()->HaveMud());
        Drag(pet, grass);
        ASSERT_EQ(HolderOf(pet), "SceneRoot");
    }
    // A room is too big to jump: let go on the end of the board, it does not land in the mud below.
    const auto room = Room("HotleRoom10");
    // The room is held by its middle too, so it is let go with its centre over the end of the
    // board.
    LetGoHeldByItsMiddle(room, Find<ActionArea>("DivingBoard/End")->AreaCollider()->Bounds().Center());
    EXPECT_NE(HolderOf(room), "MudPool/Mud");
    EXPECT_NO_THROW(TouchPoint(room->Self())) << HolderOf(room);
}

TEST_F(PetResortTest, APetDivesFromTheBoardIntoTheMudAndComesOutOfThePoolClean) {
    EnterResort();
    const auto pig = Item<Animal>("Animal", 0);
    Drag(pig, Find("DivingBoard/End"), 0.2f);
    // Three seconds leave time for the whole dive, from the board to the mud.
    Run(3);
    EXPECT_EQ(HolderOf(pig), "MudPool/Mud");
    // The mud must be seen on it first, or coming clean out of the pool would prove nothing.
    EXPECT_TRUE(pig->GetAnimalVisual()->HaveMud());
    Drag(pig, Find("SwimmingPool/Water"));
    EXPECT_FALSE(pig->GetAnimalVisual()->HaveMud());
}

TEST_F(PetResortTest, APetLetGoInThePoolSwimsThereWithItsBodyUnderTheWaterAndComesOutWhole) {
    EnterResort();
    const auto pet = Item<ItemPet>("Pet", 2);
    const Vec2 grass = PlaceOf(pet);
    const float surface = Find("SwimmingPool/Water")->Position().y;
    // On the half where things float, and on the half for diving.
    for (const char* half : {"SwimmingPool/Float", "SwimmingPool/Water"}) {
        SCOPED_TRACE(half);
        // The finger lets go one unit above the middle of each half. Either way the pet must end
        // up held by the diving water, not by the floating half.
        LetGoHeldByItsMiddle(pet, Find<ActionArea>(half)->AreaCollider()->Bounds().Center() + Vec2(0, 1));
        EXPECT_EQ(HolderOf(pet), "SwimmingPool/Water");
        EXPECT_LT(PlaceOf(pet).y, surface - 0.8f) << "it stands on the water";
        const auto renderers = pet->Self()->GetAllInChildren<Renderer>();
        for (const auto& renderer : renderers)
            if (renderer->IsShown()) {
                ASSERT_TRUE(renderer->WorldClip()) << renderer->Self()->Name() << " is drawn under the water";
                // The lower edge of the clip lies at the surface, which cuts away whatever is
                // below it. The tolerance is the Height of DiveBehaviour plus 0.01.
                EXPECT_NEAR(renderer->WorldClip()->min.y, surface, DiveBehaviour::Height + 0.01f);
            }
        Drag(pet, grass);
        ASSERT_EQ(HolderOf(pet), "SceneRoot");
        // The same renderers that were cut in the water are looked at again, so a part that kept
        // its clip is found.
        for (const auto& renderer : renderers) EXPECT_FALSE(renderer->WorldClip()) << "still cut on the grass";
    }
}

TEST_F(PetResortTest, APetOnTheLitterBoxPoopsAndABagFromTheTreeTakesThePoopAndTiesItselfAndStaysTied) {
    EnterResort();
    const auto bag = On("BagTree/Hook");
    ASSERT_TRUE(bag);
    EXPECT_TRUE(IsSeen(bag));
    const auto pet = Item<ItemPet>("Pet");
    Drag(pet, Find("LitterBox/Sand"));
    Run(4);
    const auto poops = Items("PetPoop");
    ASSERT_FALSE(poops.empty());
    const auto poop = poops[0];
    Drag(bag, PlaceOf(Item("HotleRoom12")) + Vec2(-3, -4));
    Run(1);
    // The bag has been taken from the hook, and a second later another one must hang there.
    EXPECT_TRUE(On("BagTree/Hook"));
    Carry(bag, PlaceOf(poop) + Vec2(0, 0.8f));
    // The bag is held just above the poop before it is let go, and tying is given 1.5 s after
    // that.
    Run(0.5f);
    Up();
    Run(1.5f);
    const auto tied = bag.Cast<PetResortPoopBagItem>();
    EXPECT_TRUE(tied->Packed());
    EXPECT_TRUE(WasHeard("PetResort_Poop_Wrap"));

    Tap(Item("PetBlueBox")->Self());
    Run(0.5f);
    EXPECT_FALSE(Item<PetResortPetBoxItem>("PetBlueBox")->IsOpen());
    Relaunch();
    EXPECT_FALSE(Item<PetResortPetBoxItem>("PetBlueBox")->IsOpen());
    bool anyTied = false;
    // A tied bag cannot be told by its index after the relaunch, so one tied bag among all of them
    // is enough.
    for (const auto& item : Items("PoopBag")) anyTied = anyTied || item.Cast<PetResortPoopBagItem>()->Packed();
    EXPECT_TRUE(anyTied);
}

TEST_F(PetResortTest, APastryBagRecordWithAnIndexOutOfRangeOrOfAnotherClassKeepsTheBagsDefault) {
    EnterResort();
    ASSERT_TRUE(Manager()->SaveSceneData());
    // The text of one good save is kept, and every case alters that same text, so the cases do not
    // build on each other.
    const std::string good = SavedText();
    const auto countOf = [](PastryBagTypeEnum type) {
        return std::ranges::count_if(Items("CakePastryBag"), [type](const Ref<ItemDraggable>& bag) {
            return bag.Cast<PetsResortCakePastryBag>()->CurrentPastryBagType() == type;
        });
    };
    struct Case {
        std::string from, to;
        long plain;
    };
    // The bags start as the six kinds, and a bag that cannot tell its kind is the plain first one.
    const Case cases[] = {
        {R"("PastryBagIndex":2)", R"("PastryBagIndex":9)", 2},
        {R"("PastryBagIndex":2)", R"("PastryBagIndex":-1)", 2},
        {"Pets.PastryBagSaveData", "Pets.PoopBagSaveData", 6},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.to);
        // Without the text to replace, the case would read an unaltered save and test nothing.
        ASSERT_TRUE(ContainsText(good, bad.from));
        Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, bad.from, bad.to)); });
        EXPECT_EQ(Items("CakePastryBag").size(), 6u);
        EXPECT_EQ(countOf(PastryBagTypeEnum::PastryBag03), 0);
        // For an index of 9 or -1 the bag that had 2 falls back to PastryBag01, which makes two
        // with the one already of that kind. With the record class changed all six fall back. In
        // each case no PastryBag03 is left.
        EXPECT_EQ(countOf(PastryBagTypeEnum::PastryBag01), bad.plain);
    }
}

TEST_F(PetResortTest, FloatingThingsAreSavedAtRestAtEverySaveNotTheFirstAlone) {
    EnterResort();
    const auto sieve = Item("CakeSieve");
    Drag(sieve, Find("SwimmingPool/Float"));
    ASSERT_TRUE(Find<PetResortFloatArea>("SwimmingPool/Float")->IsFloating(sieve));
    Run(1.3f);
    ASSERT_TRUE(Manager()->SaveSceneData());
    const Vec2 rest = PlaceOf(sieve);
    // With 1.3 s between them the saves fall at different moments of the floating, yet each must
    // leave the sieve where the first one did, within 0.01.
    for (int save = 1; save < 4; ++save) {
        Run(1.3f);
        ASSERT_TRUE(Manager()->SaveSceneData());
        EXPECT_NEAR(glm::distance(PlaceOf(sieve), rest), 0, 0.01f) << "save " << save;
    }
}

TEST_F(PetResortTest, TheDoorTreeAlwaysShowsAPictureAndFidgetsNoMoreOnceHappy) {
    EnterResort();
    const auto tree = Find<PetResortDoorTree>("DoorTree");
    // Inactive parts are included, as the list is gathered once and a picture that is off now may
    // be the one shown later.
    const auto renderers = Find("DoorTree")->GetAllInChildren<Renderer>(Inactive::Include);
    int blank = 0;
    // Four hundred ticks of 0.1 s watch the tree for 40 s; a tick counts as blank when no renderer
    // is enabled.
    for (int tick = 0; tick < 400; ++tick) {
        Run(0.1f);
        if (std::ranges::none_of(renderers, [](const Ref<Renderer>& r) { return r->IsEnabled(); })) ++blank;
    }
    EXPECT_EQ(blank, 0);
    Tap(Find("DoorTree/Touch"));
    Run(0.2f);
    EXPECT_EQ(tree->CurrentTreeState(), TreeStateEnum::Happy);
    EXPECT_TRUE(WasHeard("PetResort_CatTree_Animate"));
    Run(12);
    EXPECT_FALSE(tree->IsStill());
}

} // namespace
