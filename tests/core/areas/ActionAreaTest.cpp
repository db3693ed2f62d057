/*
 * Tests how items and characters are taken, held, passed on and saved by the areas of a location.
 * A test typically drops something with Drag, lets time pass, and asks HolderOf for the parent and
 * name of the area that has it; an empty answer means that nothing holds it at that moment. Wall
 * builds special areas that the showroom lacks. Many tests end with Relaunch or a save, because an
 * item must be stored exactly once even while it is in flight. SaveUnderWay repeats that check for
 * several journeys and several moments of each.
 */
#include "ShowroomTest.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/wearables/ItemWearable.h"
#include "core/areas/ActionAreaRandomFiller.h"
#include "core/areas/ActionAreaSwap.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "core/saving/HierarchyHelper.h"
#include "core/saving/SaveDatabase.h"
#include "engine/data/Json.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"

namespace {

class Areas : public ShowroomTest {
protected:
    /// A prop with the given areas as its children, high on the wall.
    Ref<Object> Wall(const std::string& children) {
        // Children's positions count from (30, 6): an area at [5, 0] is found at (35, 6) in the
        // world.
        const Ref<Object> prop =
            Make("{from: prop, picture: house-rooms#shelf, at: [30, 6], children: " + children + "}");
        // A prop made while the location is running has to be initialized by hand before its areas
        // are used.
        prop->Get<SaveableObject>()->Initialize();
        return prop;
    }
};

constexpr auto Plate = "{from: plate, picture: house-items#Plate02, itemId: 10105}";

TEST_F(Areas, FiltersFollowFromTheListsGiven) {
    struct Case {
        std::string filter;
        std::vector<std::string> takes;
    };
    // Accepted items and accepted sizes add up, so a book list with the size Animal takes both
    // book and cow. A list of food types rules out other items even if their type is accepted, and
    // an exclusion beats an acceptance. An area without a filter takes everything tried here.
    const Case cases[] = {
        {"", {"Apple", "Tomato", "ItemBook", "Cow"}},
        {"acceptedItemSizes: Animal", {"Cow"}},
        {"acceptedItemTypes: ItemConsumable", {"Apple", "Tomato"}},
        {"acceptedFoodItemTypes: [Tomato]", {"Tomato"}},
        {"acceptedFoodItemTypes: [Tomato], acceptedItemTypes: [ItemBook]", {"Tomato"}},
        {"acceptedItems: Shared/ItemBook", {"ItemBook"}},
        {"acceptedItems: Shared/ItemBook, acceptedItemSizes: Animal", {"ItemBook", "Cow"}},
        {"excludeItems: Shared/ItemFood", {"ItemBook", "Cow"}},
        {"acceptedItems: Shared/ItemBook, excludeItems: Shared/ItemBook", {}},
    };
    for (const auto& [filter, takes] : cases) {
        const auto area = Wall("{A: {from: zone, " + filter + "}}")->GetInChildren<ActionArea>();
        for (const char* name : {"Apple", "Tomato", "ItemBook", "Cow"})
            EXPECT_EQ(area->CanItemTriggerArea(Item(name), false), Contains(takes, name)) << filter << ": " << name;
    }
}

TEST_F(Areas, ThingsFallOntoTheSurfaceBelowAndAreThereAfterARestart) {
    Drag(Item("Apple"), Vec2(0, 8));
    EXPECT_EQ(HolderOf(Item("Apple")), "Shelf/Top");
    EXPECT_NEAR(PlaceOf(Item("Apple")).y, 3, 0.01);
    const auto board = Find<Renderer>("Shelf");
    EXPECT_EQ(Item("Apple")->GetSortingLayerValue(), SortingLayerValue(board->GetSortingLayer()));
    // The apple shares the shelf's sorting layer, so it needs a higher order to be seen in front
    // of the board.
    EXPECT_GT(Item("Apple")->GetOrderInLayer(), board->Order());

    const Vec2 place = PlaceOf(Item("Apple"));
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Apple")), "Shelf/Top");
    EXPECT_VEC_NEAR(PlaceOf(Item("Apple")), place, 0.01f);
}

TEST_F(Areas, ALongThingLiesDownOnEveryFloorUntilAShelfHoldsItUpright) {
    const auto staff =
        Put("{from: item, picture: house-items#umbrella-1, itemId: 10107, rotationConfig: {Ground: 90}}", {30, -9});
    Run(1);
    EXPECT_NEAR(staff->Self()->LocalEuler().z, 90, 0.5f) << "it stands on the floor";
    // The rotation of 90 is given for the ground alone. The shelf must set the staff upright
    // again, and going back to the floor must lay it down once more, so the angle cannot be
    // something set once. The texts after the checks describe the failure.
    Drag(staff, Find("Shelf"));
    ASSERT_EQ(HolderOf(staff), "Shelf/Top");
    EXPECT_NEAR(staff->Self()->LocalEuler().z, 0, 0.5f) << "it lies on the shelf";
    Drag(staff, Vec2(30, -9));
    EXPECT_NEAR(staff->Self()->LocalEuler().z, 90, 0.5f) << "it stands on the floor again";
    // What is not long stands on the floor as it stands anywhere.
    Drag(Item("Apple"), Vec2(24, -9));
    EXPECT_NEAR(Item("Apple")->Self()->LocalEuler().z, 0, 0.5f);
}

TEST_F(Areas, LowerAndLaterThingsAreDrawnInFront) {
    const auto area = Wall("{A: {from: zone, rect: [-5, 0, 5, 1], sortOffset: 5}}")->GetInChildren<ActionArea>();
    const std::pair<const char*, float> placements[] = {{"Tomato", 0.2f}, {"Apple", 0.5f}, {"Pasta", 0.2f}};
    for (const auto& [name, y] : placements) {
        // The old holder has to give the item up first, since ForceTriggerAction is called
        // directly and not by way of a drag.
        Item(name)->Holder()->InterruptAction(Item(name));
        area->ForceTriggerAction(Item(name), Vec2(30, 6 + y));
    }
    // The apple lies highest and so comes last, at the sortOffset of 5. Tomato and pasta lie
    // equally low, and the pasta was put down later, so it is in front. Each place further forward
    // adds 70: 5, 75, 145.
    EXPECT_EQ(Item("Apple")->GetOrderInLayer(), 5);
    EXPECT_EQ(Item("Tomato")->GetOrderInLayer(), 75);
    EXPECT_EQ(Item("Pasta")->GetOrderInLayer(), 145);
}

TEST_F(Areas, StacksStopAtTheLimitOfWhatTheyStandOn) {
    const auto area = Wall("{A: {from: surface, maxStackingDepth: 1}}")->GetInChildren<ActionArea>();
    const auto plate = Put(Plate, {30, -7});
    Drag(plate, area->Self());
    // The plate already uses up the depth of 1, so the apple dropped on it goes to the surface
    // beside it.
    Drag(Item("Apple"), PartOf(plate, "Top"));
    EXPECT_EQ(Item("Apple")->Holder(), area);

    Drag(plate, Vec2(36, -11));
    Drag(Item("Apple"), PartOf(plate, "Top"));
    EXPECT_EQ(Item("Apple")->Parent(), plate);
    // The limit also holds the other way round: a plate that was loaded elsewhere would bring a
    // stack of two and is refused.
    EXPECT_FALSE(area->CanItemTriggerArea(plate, false));
}

TEST_F(Areas, CharactersSitAndSleepAndOnlyChildrenFitTheHighChair) {
    const auto cow = Item<Animal>("Cow");
    Drag(cow, Find("Sofa/LeftSeat"));
    EXPECT_EQ(cow->GetAnimalLimpManager()->CurrentPose(), AnimalPose::Sit);
    // The seat is at -3.9, and subtracting HeightBottom brings the cow's lower end there instead
    // of its origin.
    EXPECT_VEC_NEAR(PlaceOf(cow), Vec2(9.6f, -3.9f - cow->HeightBottom()), 0.01f);

    // Too big for the high chair, it lies in the bed beside it, which its arm is over.
    Drag(cow, Find("HighChair/Seat"));
    EXPECT_EQ(HolderOf(cow), "Bed/Mattress");
    Drag(cow, Find("Bed/Mattress"));
    EXPECT_EQ(cow->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);
    Drag(Item("ChildCat"), Find("HighChair/Seat"));

    Relaunch();
    EXPECT_EQ(HolderOf(Item("Cow")), "Bed/Mattress");
    EXPECT_EQ(HolderOf(Item("ChildCat")), "HighChair/Seat");
}

TEST_F(Areas, ASecondHatPushesTheFirstOffWhichCanBeCaught) {
    const auto cow = Item<Animal>("Cow");
    const auto first = Item("ItemHat", 0), second = Item("ItemHat", 1);
    const Vec2 head = Vec2(PartOf(cow, "HatArea")->Position()) + Vec2(0, 1);
    Drag(first, head);
    // The longer wait gives the first hat time to fly off and land in the scene.
    Drag(second, head, 2.5f);
    EXPECT_EQ(HolderOf(second), "Head/HatArea");
    EXPECT_EQ(HolderOf(first), "SceneRoot");

    Drag(first, head, 0.1f);
    // A tenth of a second after the swap the second hat is in the air and has no holder. This must
    // be true before the finger goes down, or the test would pick up a hat at rest.
    ASSERT_EQ(HolderOf(second), "");
    Down(TouchPoint(second->Self()));
    Run(1);
    // While the finger holds the hat its interrupted flight must not land it anywhere. Letting go
    // gives it a holder again.
    EXPECT_EQ(HolderOf(second), "");
    Up();
    EXPECT_NE(HolderOf(second), "");
}

TEST_F(Areas, ASwapSlotPrefersItsFreeNeighbourAndKeepsWhatHasNowhereToGo) {
    const auto wall = Wall("{A: {from: swap-slot, swappingAreas: {swapArea: B, useJump: true}},"
                           " B: {from: slot, at: [5, 0], ActionAreaSwap: {}}}");
    // The book comes first and takes slot A. The flower then wants the same slot, and the book
    // jumps to the free neighbour B.
    for (const char* name : {"ItemBook", "ItemFlower"}) Drag(Item(name), wall->FindChild("A"), 2);
    const auto neighbour = wall->FindChild("B")->Get<ActionAreaSwap>();
    EXPECT_TRUE(neighbour->Holds(Item("ItemBook")));
    EXPECT_VEC_NEAR(PlaceOf(Item("ItemBook")), Vec2(35, 6), 0.01f);

    // B has an ActionAreaSwap without any target, so a redirected item has nowhere to go and must
    // stay held instead of being dropped.
    neighbour->RedirectCurrentItem(Item("ItemBook"));
    EXPECT_TRUE(neighbour->Holds(Item("ItemBook")));
}

TEST_F(Areas, AnAreaThatTakesAnItemTakesItFromWhereverItWas) {
    const auto wall = Wall("{A: {from: swap-slot, swappingAreas: {swapArea: B}}, B: {from: slot, at: [5, 0]},"
                           " C: {from: slot, at: [-5, 0]}}");
    const auto a = wall->FindChild("A")->Get<ActionAreaAttach>();
    const auto b = wall->FindChild("B")->Get<ActionAreaAttach>();
    const auto c = wall->FindChild("C")->Get<ActionAreaAttach>();
    const auto book = Item("ItemBook");
    const std::string id = book->UniqueDataID();

    // Taken straight from the area that holds it, as a net takes what it sweeps past.
    Drag(book, a->Self(), 2);
    ASSERT_TRUE(a->Holds(book));
    ASSERT_TRUE(c->TriggerAction(book, true));
    // The former holder has to forget the book, otherwise two areas would claim it and a save
    // could store it twice.
    EXPECT_FALSE(a->Holds(book));
    EXPECT_TRUE(book->Holder() == c);

    // Taken while it flies from a slot to its neighbour: a save lands the flight nowhere.
    Drag(book, a->Self(), 2);
    // Zero seconds leave the book in the air between A and B when C takes it.
    Drag(Item("ItemFlower"), a->Self(), 0);
    ASSERT_TRUE(a->Holds(Item("ItemFlower")));
    ASSERT_TRUE(c->TriggerAction(book, true));
    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_TRUE(c->Holds(book));
    EXPECT_FALSE(b->Holds(book));
    EXPECT_EQ(TimesSaved(id), 1);
    // The flight to B would have ended by now. Waiting for it shows that it was really called off
    // and does not pull the book out of C later.
    Run(2);
    EXPECT_TRUE(book->Holder() == c);
    EXPECT_FALSE(b->Holds(book));
}

TEST_F(Areas, AnItemThatASavedTreeHoldsTwiceIsMadeOnce) {
    const std::string book = Item("ItemBook")->UniqueDataID(), cow = Item("Cow")->UniqueDataID();
    const size_t itemCount = Items().size();
    ASSERT_TRUE(Manager()->SaveSceneData());
    Relaunch([&] {
        // The save file is changed before the game starts again: in the tree that contains the
        // cow, the book is added a second time under it.
        auto world = Json::Read<SaveDatabase>(SavedText());
        for (const auto& [location, tree] : world.HierarchyData)
            if (const auto holder = HierarchyHelper::GetHierarchyFromId(tree, cow))
                holder->AddChild(HierarchyData::Make(book), 0);
        folder.Write(SaveFile, Json::WriteValue(world));
    });
    // One of the two entries is dropped on loading. The book keeps its id, and the next save
    // stores it once, so the damage does not last.
    EXPECT_EQ(Items().size(), itemCount);
    ASSERT_EQ(Items("ItemBook").size(), 1u);
    EXPECT_EQ(Item("ItemBook")->UniqueDataID(), book);
    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_EQ(TimesSaved(book), 1);
}

TEST_F(Areas, ACostumeChangesPlacesWithTheOneWornAndHangsByItsNeck) {
    const auto cow = Item<Animal>("Cow");
    const auto costume = Item<ItemWearable>("ItemCloth");
    const AnimalCostumeType worn = cow->GetAnimalVisual()->GetAnimalCostumeType();
    Drag(costume, PartOf(cow, "ClothesArea"));
    EXPECT_EQ(cow->GetAnimalVisual()->GetAnimalCostumeType(), AnimalCostumeType::Costume9);
    // The item itself stays the same object and takes on the costume that the cow wore before. It
    // ends in the cow's hand and can be dragged on from there.
    EXPECT_EQ(costume->CostumeType(), worn);
    EXPECT_EQ(HolderOf(costume), "LeftArm/LeftHandArea");

    Drag(costume, Find("Pegs/Hanger"));
    // The costume hangs by its neck: its position plus the hanger offset gives the peg at (-15,
    // 7.4).
    EXPECT_VEC_NEAR(PlaceOf(costume) + Vec2(costume->HangerAttachOffset()), Vec2(-15, 7.4f), 0.01f);
    Drag(Item("ItemGlasses"), PartOf(cow, "GlassesArea"));
    EXPECT_EQ(HolderOf(Item("ItemGlasses")), "Head/GlassesArea");
}

TEST_F(Areas, AMouthEatsWhatIsOnAPlateAndDrinksACupAndHandsThemOn) {
    const auto cow = Item<Animal>("Cow");
    const auto apple = Item("Apple");
    const auto plate = Put(Plate, {30, -7});
    Drag(apple, PartOf(plate, "Top"));
    Drag(plate, PartOf(cow, "Mouth"), 3);
    EXPECT_EQ(apple->CurrentState(), ObjectState::InActiveAndHiding);
    // The mouth takes the food and passes the plate to the left hand. The plate is still there
    // when the cup has been drunk, so the cup goes to the right hand.
    EXPECT_EQ(HolderOf(plate), "LeftArm/LeftHandArea");

    const auto cup = Put("{from: drinkable, picture: drinks#cup, itemId: 10106}", {30, -7}).Cast<ItemDrinkable>();
    Drag(cup, PartOf(cow, "Mouth"), 3);
    EXPECT_TRUE(cup->IsEmpty());
    EXPECT_EQ(HolderOf(cup), "RightArm/RightHandArea");
}

TEST_F(Areas, APlateOnItsWayFromTheMouthLandsAtEverySave) {
    const auto plate = Put(Plate, {30, -7});
    for (const char* food : {"Apple", "Tomato"}) {
        Drag(plate, Vec2(36, -11));
        Drag(Item(food), PartOf(plate, "Top"));
        // Zero seconds mean that the save comes right after the drop. It has to finish the meal at
        // once: food gone, plate in the hand.
        Drag(plate, PartOf(Item("Cow"), "Mouth"), 0);
        ASSERT_TRUE(Manager()->SaveSceneData());
        EXPECT_EQ(HolderOf(plate), "LeftArm/LeftHandArea");
        EXPECT_TRUE(Items(food).empty());
        // The second round starts with the plate in the hand, which checks that the first one left
        // nothing unfinished.
        Run(1);
    }
}

TEST_F(Areas, TwoFoodsMakeADishThatCooksWhileTheGrillIsOn) {
    const auto pasta = Item("Pasta"), tomato = Item("Tomato");
    Drag(tomato, PartOf(pasta, "Combination"));
    EXPECT_EQ(tomato->Parent(), pasta);
    // The tomato is kept as a child of the pasta and switched off, so the dish appears as one
    // item.
    EXPECT_FALSE(tomato->Self()->IsActiveSelf());

    for (const char* cooker : {"Grill/Rack", "Cooker/Hob"}) {
        Drag(pasta, Vec2(Find(cooker)->Position()) + Vec2(0, 0.5f));
        EXPECT_EQ(HolderOf(pasta), cooker);
        // Lying on a cooker is not enough; the knob starts the cooking. In the second round the
        // pasta comes from a grill that is still on, and must stop cooking on the hob that is off.
        EXPECT_FALSE(pasta->IsCooking());
        Tap(Find(cooker)->FindChild("Knob"));
        EXPECT_TRUE(pasta->IsCooking());
        EXPECT_FALSE(Find<ActionArea>(cooker)->CanItemTriggerArea(Item("ItemBook"), false));
    }
    // The hob is left on, so it is leaving the hob that ends the cooking.
    Drag(pasta, Find("Table/Top"));
    EXPECT_FALSE(pasta->IsCooking());
}

TEST_F(Areas, WaterHoldsThingsByTheirDensity) {
    Drag(Item("ItemFlower"), Vec2(46, -5.5f), 3);
    EXPECT_EQ(HolderOf(Item("ItemFlower")), "Bath/Water");
    // It rides a little down in the water, and even at the crest of its wave it is not above it.
    EXPECT_NEAR(PlaceOf(Item("ItemFlower")).y, -4.75, 0.51);
    EXPECT_LT(PlaceOf(Item("ItemFlower")).y, -4);
    const float before = PlaceOf(Item("ItemFlower")).y;
    Run(0.5f);
    // The flower bobs with the waves, so its height differs after half a second. The coin is
    // heavy, sinks, and lies still.
    EXPECT_NE(PlaceOf(Item("ItemFlower")).y, before);

    const auto coin = Put("{from: money, picture: house-items#Coin, itemId: 10136}", {30, -7});
    Drag(coin, Vec2(50, -5.4f), 3);
    EXPECT_NEAR(PlaceOf(coin).y, -5.4, 0.7);
    const Vec2 sunk = PlaceOf(coin);
    Run(0.5f);
    EXPECT_VEC_NEAR(PlaceOf(coin), sunk);
}

TEST_F(Areas, ASpoutFillsACupHeldUnderItAndDoesNotKeepIt) {
    const auto cup =
        Put("{from: drinkable, picture: drinks#cup, itemId: 10106, isEmpty: true}", {30, -7}).Cast<ItemDrinkable>();
    Drag(cup, Wall("{Spout: {from: spout, liquidColor: sky}}"));
    EXPECT_FALSE(cup->IsEmpty());
    // The cup was let go at the spout, but the spout only fills it and lets it fall into the
    // scene.
    EXPECT_EQ(HolderOf(cup), "SceneRoot");
}

TEST_F(Areas, AShutDoorKeepsThingsInAndOut) {
    Drag(Item("Apple"), Find("Fridge/Inside"));
    // The shut fridge refuses the apple. Once the door is open the same drop is accepted.
    EXPECT_EQ(HolderOf(Item("Apple")), "SceneRoot");
    Tap(Find("Fridge/Door/ShutLeaf"));
    Run(0.5f);
    Drag(Item("Apple"), Find("Fridge/Inside"));
    Tap(Find("Fridge/Door/OpenLeaf"));
    // Shutting the door makes the apple inactive but keeps it in the fridge, also across a
    // restart.
    EXPECT_EQ(Item("Apple")->CurrentState(), ObjectState::InActive);
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Apple")), "Fridge/Inside");
}

TEST_F(Areas, StairsTakeACharacterAndTheCameraUp) {
    const auto arrow = Find<Renderer>("Stairs/Arrow");
    Carry(Item("Cow"), Vec2(-58, -2));
    // The arrow shows while the cow is held over the stairs and goes away after the drop.
    EXPECT_TRUE(arrow->IsEnabled());
    Up();
    Run(3);
    EXPECT_FALSE(arrow->IsEnabled());
    EXPECT_EQ(HolderOf(Item("Cow")), "SceneRoot/Upstairs");
    EXPECT_TRUE(Find<Collider>("Stairs/Landing")->Bounds().Contains(PlaceOf(Item("Cow"))));
    EXPECT_EQ(Item("Cow")->CurrentState(), ObjectState::Active);
    // The camera has to follow to the floor whose area now holds the cow, or the player would be
    // left looking at the floor below.
    EXPECT_EQ(Manager()->GetCameraController()->CurrentFloorLevel()->FloorActionAreaAttach(), Item("Cow")->Holder());
}

TEST_F(Areas, LinksPassItemsOnAndCyclesEndInARefusal) {
    const auto wall = Wall("{Link: {from: link, rect: [-2, 0, 2, 2], linkedAreaCategories: ["
                           "  {itemCategory: Animal, linkedArea: Any}, {itemCategory: ItemSmall, linkedArea: Books},"
                           "  {itemCategory: ItemSmall, linkedArea: Any}]},"
                           " Books: {from: slot-for, at: [5, 0], acceptedItems: Shared/ItemBook},"
                           " Any: {from: slot, at: [8, 0], fallbackArea: Link},"
                           " Loop: {from: chute, rect: [-8, 0, -4, 2], to: [-6, 1]}}");
    const auto link = wall->FindChild("Link");
    // The order matters. The apple is refused by Books and goes to Any; the book fits Books. For
    // the tomato Books is wrong and Any is taken, and Any's fallback leads back to Link. That
    // circle must end in a refusal, which leaves the tomato in the scene.
    for (const char* name : {"Apple", "ItemBook", "Tomato"}) Drag(Item(name), link);
    EXPECT_EQ(HolderOf(Item("Apple")), "Object/Any");
    EXPECT_EQ(HolderOf(Item("ItemBook")), "Object/Books");
    EXPECT_EQ(HolderOf(Item("Tomato")), "SceneRoot");
    // The chute's target [-6, 1] lies inside its own rect, so it would feed itself without end.
    Drag(Item("Pasta"), wall->FindChild("Loop"));
    EXPECT_EQ(HolderOf(Item("Pasta")), "SceneRoot");
}

using Stock = LocationTest;

TEST_F(Stock, TopsAreasUpAndKeepsWhatTheyRefuse) {
    const std::string stall = R"(
from: location
props:
  Stall:
    from: table
    top: 3
    width: 9
    at: [0, -9]
    children:
      Top: {acceptedItemTypes: ItemConsumable}
      Left: {at: [-3, 3]}
      Right: {at: [3, 3]}
      Stock: {from: stock, areasToFill: {area: Top, amount: 2, targetPositions: [Left, Right]}}
start:
  - {food: Apple, on: Stall/Stock, count: 3}
  - {book: Books02, on: Stall/Stock, count: 4}
)";
    EnterInline(stall);
    // Top accepts consumables alone, so the two apples asked for are laid out and the books stay
    // in the stock. Of 3 + 4 things 5 remain there. They are counted but not made as items, so the
    // third apple is missing from Items.
    EXPECT_EQ(Items("Apple").size(), 2u);
    EXPECT_EQ(Find<ActionAreaRandomFiller>("Stall")->PossessedCount(), 5);

    // Asked for more than it has places for, it fills those and says so.
    ExpectError("has too few target positions");
    EnterInline(ReplaceAll(stall, "amount: 2", "amount: 3"));
    EXPECT_EQ(Items("Apple").size(), 2u);
    EXPECT_EQ(Find<ActionAreaRandomFiller>("Stall")->PossessedCount(), 5);
}

struct Journey {
    // Names the test case, and "PushedOut" also adds a step to it.
    const char* name;
    const char* item;
    // A path with a slash is looked up in the scene; a bare name is a part of the cow.
    const char* area;
    /// Empty for an item that is used up.
    const char* endsIn;
};

class SaveUnderWay : public ShowroomTest, public testing::WithParamInterface<Journey> {};

TEST_P(SaveUnderWay, NeitherLosesNorDoublesTheItem) {
    const Journey journey = GetParam();
    // The save comes right at the drop, a little later, and well into the movement.
    for (const float seconds : {0.f, 0.3f, 0.8f}) {
        // Without its save file the game starts afresh, so one round does not inherit where the
        // last one left the item.
        Relaunch([&] { std::filesystem::remove(folder.Path() + "/" + SaveFile); });
        const size_t itemCount = Items().size();
        const auto item = Item(journey.item);
        const std::string id = item->UniqueDataID();
        const bool isOnTheCow = !ContainsText(journey.area, "/");
        const Ref<Object> area = isOnTheCow ? PartOf(Item("Cow"), journey.area) : Find(journey.area);
        Drag(item, area, seconds);
        // The flower takes the hook, which sends the book flying before the save.
        if (journey.name == std::string("PushedOut")) Drag(Item("ItemFlower"), area, seconds);
        ASSERT_TRUE(Manager()->SaveSceneData());
        // The save has to bring the item to the end of its journey at once, whatever moment it is
        // in.
        EXPECT_EQ(HolderOf(item), journey.endsIn) << seconds;
        // This holds for used-up items too: they have no holder but are still stored once, which
        // is how they come back after the restart.
        EXPECT_EQ(TimesSaved(id), 1) << seconds;

        // The journey runs on after the save, so a late landing that spoils the item would show in
        // the next launch.
        Run(2);
        Relaunch();
        EXPECT_EQ(Items().size(), itemCount) << seconds;
        EXPECT_EQ(Item(journey.item)->UniqueDataID(), id);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, SaveUnderWay,
                         testing::Values(Journey{"Eaten", "Apple", "Mouth", ""},
                                         Journey{"Binned", "ItemBook", "Bin/Inside", ""},
                                         Journey{"PushedOut", "ItemBook", "Pegs/Hook", "SceneRoot"},
                                         Journey{"Diving", "ItemBook", "Bath/Shower", "Bath/Water"},
                                         Journey{"OnTheStairs", "Cow", "Stairs/Steps", "SceneRoot/Upstairs"},
                                         Journey{"Bouncing", "Cow", "Trampoline/Mat", "SceneRoot"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Areas, WhatIsFlushedComesHomeWithAllThatItCarried) {
    const std::string tomato = Item("Tomato")->UniqueDataID();
    // The tomato is part of the dish when the pasta is flushed. After the restart both lie on the
    // table as separate items, and the tomato keeps its id, so it is the same one and not a
    // replacement.
    Drag(Item("Tomato"), PartOf(Item("Pasta"), "Combination"));
    Drag(Item("Pasta"), Find("Toilet/Bowl"));
    EXPECT_TRUE(Items("Pasta").empty());
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Pasta")), "Table/Top");
    EXPECT_EQ(HolderOf(Item("Tomato")), "Table/Top");
    EXPECT_EQ(Item("Tomato")->UniqueDataID(), tomato);
}

} // namespace
