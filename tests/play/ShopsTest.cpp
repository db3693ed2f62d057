// A child's visits to the restaurant and the supermarket.

#include "content/characters/Animal.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/effects/EffectController.h"
#include "content/items/instruments/ItemInstrument.h"
#include "content/props/OddmereCashRegister.h"
#include "core/items/food/ItemBlot.h"
#include "engine/audio/Audio.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

using ShopTest = LocationTest;

// GoogleTest builds a new fixture object for every TEST_F, so each test enters the restaurant by
// itself through SetUp and none counts on the test before it.
class Restaurant : public ShopTest {
protected:
    void SetUp() override { Enter("Restaurant"); }

    // Searches anew on each call, so a count taken after a scrub or a relaunch reflects the scene
    // as it is then.
    static std::vector<Ref<ItemBlot>> Blots() { return Object::FindAll<ItemBlot>(); }
};

TEST_F(Restaurant, APizzaIsMadeBakedAndEatenAndItsIngredientsComeBack) {
    // Several items can share a food's name, so the one lying on the counter is picked by its
    // holder. When there is none, the empty Ref fails the check at the caller before anything is
    // dragged.
    const auto onCounter = [](std::string_view food) {
        for (const auto& item : Items(food))
            if (HolderOf(item) == "Counter/Top") return item;
        return Ref<ItemDraggable>();
    };
    const auto tomato = onCounter("Tomato");
    const auto cheese = onCounter("Cheese");
    ASSERT_TRUE(tomato && cheese);
    // The cheese becomes a child of the tomato, so from here on the tomato's reference stands for
    // the whole pizza as it is baked and fed.
    Drag(cheese, PartOf(tomato, "Combination"));
    EXPECT_EQ(cheese->Parent(), tomato);
    EXPECT_TRUE(WasHeard("CreateFood"));
    EXPECT_EQ(Blots().size(), 1u);

    TapAndWait("Oven/Door");
    // Put down at a bare spot to contrast with the pizza: after the relaunch the croissant is
    // still loose in the scene, while the eaten ingredients are back on the counter.
    Drag(Item("CheeseCroissant"), Vec2(29, -10));
    Drag(tomato, Find("Oven/Rack"));
    TapAndWait("Oven/Rack/Knob");
    EXPECT_TRUE(tomato->IsCooking());

    Feed(tomato, "Pig");
    EXPECT_TRUE(WasHeard("Eating"));
    EXPECT_EQ(tomato->CurrentState(), ObjectState::InActiveAndHiding);

    Relaunch();
    EXPECT_TRUE(onCounter("Tomato") && onCounter("Cheese"));
    EXPECT_EQ(HolderOf(Item("CheeseCroissant")), "SceneRoot");
    EXPECT_TRUE(Blots().empty());
}

TEST_F(Restaurant, ThePotBoilsUnderItsLidAndADishStaysMade) {
    const auto pot = Item("CookingPan2");
    Drag(Item("Pasta"), PartOf(pot, "Top"));
    const auto pasta = ItemsHeldBy(pot).at(0);
    TapAndWait("LeftHob/Knob");
    EXPECT_TRUE(WasHeard("CookingFirePotBoil"));
    EXPECT_TRUE(pasta->IsCooking());

    Drag(Item("Tomato"), PartOf(pasta, "Combination"));
    // An assertion that stops the test, because front() on an empty vector below would be
    // undefined.
    ASSERT_EQ(Blots().size(), 1u);
    // A scrub: the sponge wipes while it moves.
    const auto sponge = Item("WashingSponge");
    const Vec2 blot = PlaceOf(Blots().front());
    // The finger holds the sponge at its touch point, not at its origin. Adding this offset to
    // each finger position puts the sponge itself over the blot.
    const Vec2 grip = TouchPoint(sponge->Self()) - PlaceOf(sponge);
    Carry(sponge, blot);
    // The target switches sides every ten frames: frames 0 to 9 lie 0.4 to the right of the blot,
    // 10 to 19 lie 0.4 to the left, making six rounds in 120 frames.
    for (int frame = 0; frame < 120; ++frame) Move(blot + grip + Vec2(frame % 20 < 10 ? 0.4f : -0.4f, 0));
    Up();
    Run(4);
    EXPECT_TRUE(Blots().empty()) << "the sponge at the sink wipes the counter";

    Drag(Item("CookingPan1Top"), PartOf(pot, "Rim"));
    Relaunch();
    // Four are the pot, the pasta, the tomato combined with it and the lid. The dish outlasts the
    // relaunch, but the cooking does not.
    EXPECT_EQ(StackOf(Item("CookingPan2")).size(), 4u);
    EXPECT_FALSE(Item("CookingPan2")->IsCooking());
}

TEST_F(Restaurant, ACupIsFilledAtTheMachineDrunkAndFilledFromTheJug) {
    const auto cup = On("BerryTap").Cast<ItemDrinkable>();
    Drag(cup, Find("AppleTap"));
    EXPECT_EQ(HolderOf(cup), "JuiceMachine/AppleTap");
    EXPECT_FALSE(cup->IsEmpty());

    Feed(cup, "Human03");
    EXPECT_TRUE(WasHeard("Drinking"));
    EXPECT_TRUE(cup->IsEmpty());
    EXPECT_EQ(cup->Parent(), Item("Human03"));

    const auto jug = Item<ItemDrinkable>("CoffeePot");
    // Carried without letting go, since the tilt is measured while the finger still holds the jug
    // over the cup.
    Carry(jug, PlaceOf(cup) + Vec2(2, 3));
    Run(0.5f);
    EXPECT_NEAR(jug->Self()->Find("Visual")->LocalEuler().z, 70, 1);
    Up();
    Run(1.5f);
    EXPECT_FALSE(jug->IsEmpty());

    Relaunch();
    const auto held = ItemsHeldBy(Item("Human03")).at(0).Cast<ItemDrinkable>();
    EXPECT_FALSE(held->IsEmpty());
    // Matching colours show that the cup kept what the jug poured, not merely that it holds
    // something.
    EXPECT_EQ(held->LiquidColor(), Item<ItemDrinkable>("CoffeePot")->LiquidColor());
}

TEST_F(Restaurant, TheMonsterComesOutOfTheBarrelAndPlaysTheViolin) {
    // Looks the violin up on every call, so that the same check works on the objects present after
    // the relaunch.
    const auto notes = [] { return Item("Violin")->Self()->FindChild("Notes")->Get<EffectController>(); };
    Tap(Find("Barrel/ReleaseButton"));
    Run(5);
    EXPECT_FALSE(notes()->IsEmitting());
    Drag(Item("Violin"), PartOf(Item("Monster02"), "RightHandArea"));
    EXPECT_TRUE(WasHeard("BGM_Instrument_Violin"));
    EXPECT_TRUE(notes()->IsEmitting());

    Relaunch();
    EXPECT_FALSE(Item<Animal>("Monster02")->IsHidden());
    EXPECT_TRUE(Item<ItemInstrument>("Violin")->IsPlaying());
    EXPECT_TRUE(notes()->IsEmitting());

    Drag(Item("Violin"), Find("WindowTable"));
    EXPECT_EQ(HolderOf(Item("Violin")), "WindowTable/Top");
    EXPECT_FALSE(Item<ItemInstrument>("Violin")->IsPlaying());
    EXPECT_FALSE(notes()->IsEmitting());
}

class Supermarket : public ShopTest {
protected:
    void SetUp() override { Enter("Supermarket"); }
};

TEST_F(Supermarket, TheShoppingIsFetchedInACartScannedAndPaidFor) {
    const auto cart = Item("ShoppingCart");
    Drag(cart, Vec2(8, -11));
    const auto apple = On("Apples/TargetArea");
    // Both drop points are relative to the cart, one unit to either side of its place and four
    // above, so the apple and the soda land apart.
    Drag(apple, PlaceOf(cart) + Vec2(-1, 4));
    TapAndWait("Cooler/LeftDoor");
    Drag(Item("SodaBlue"), PlaceOf(cart) + Vec2(1, 4));
    Drag(cart, Vec2(-39, -11));
    // Counted after the cart has moved, which shows that the shopping travels with it.
    ASSERT_EQ(ItemsHeldBy(cart).size(), 2u);

    const auto till = Find<OddmereCashRegister>("Till");
    Drag(apple, Find("Till/Scanner"), 3);
    EXPECT_GT(till->CurrentPrice(), 0);
    EXPECT_EQ(HolderOf(apple), "Checkout/Top");

    const size_t notes = Items("Money").size();
    // Offering the apple first proves that the drawer does not clear the price for just anything
    // dropped there.
    Drag(apple, Find("Drawer/Coins"), 3);
    EXPECT_GT(till->CurrentPrice(), 0) << "only money pays";
    Drag(ItemsHeldBy(Item("Human07")).at(0), Find("Drawer/Coins"), 3);
    EXPECT_EQ(till->CurrentPrice(), 0);
    EXPECT_EQ(Items("Money").size(), notes - 1);

    Relaunch();
    EXPECT_NEAR(PlaceOf(Item("ShoppingCart")).x, -39, 0.1f);
    EXPECT_EQ(Item("SodaBlue")->Parent(), Item("ShoppingCart"));
    // The spent note is back after the relaunch, although the cart and the soda stay where the
    // shopper left them.
    EXPECT_EQ(Items("Money").size(), notes);
}

TEST_F(Supermarket, ACrateRefillsAtOnceUntilItsStockIsGoneAndAShelfByTheNextVisit) {
    // Each of the four rounds must find a banana right after the last was eaten; the fifth look,
    // after the loop, must find none.
    for (int taken = 0; taken < 4; ++taken) {
        ASSERT_TRUE(On("Bananas/TargetArea")) << taken;
        Feed(On("Bananas/TargetArea"), "ChildRaccoon");
    }
    EXPECT_FALSE(On("Bananas/TargetArea"));
    Drag(On("Pantry/Bottom"), Vec2(10, -9));

    Relaunch();
    EXPECT_TRUE(On("Bananas/TargetArea"));
    EXPECT_EQ(Find<ActionAreaAttach>("Pantry/Bottom")->PossessedCount(), 4);
}

TEST_F(Supermarket, AFingerPullsThingsOutOfTheDispensers) {
    for (const auto& [dispenser, to] : {std::pair{"CandyMachine", Vec2(-16.5f, -8)}, {"Flowers", Vec2(-9, -7)}}) {
        // Counts items of every name, since what a dispenser gives out is added to the scene by
        // the pull.
        const size_t before = Items().size();
        Down(TouchPoint(Find(dispenser)));
        for (int frame = 0; frame < 30; ++frame) Move(to);
        Up();
        Run(1.5f);
        EXPECT_EQ(Items().size(), before + 1) << dispenser;
    }
    Relaunch();
    ASSERT_EQ(Items("Candy").size(), 1u);
    EXPECT_EQ(HolderOf(Item("Candy")), "SceneRoot");
}

TEST_F(Supermarket, APantryPlaceSwapsAndAGiftStaysUnwrapped) {
    Drag(Item("ToiletPaper"), Find("Pantry/Place3"));
    EXPECT_EQ(HolderOf(Item("Popcorn")), "SceneRoot");

    // The gift is found by its place, last among the things on the shelf, and looked up again
    // after each relaunch.
    const auto gift = [] { return Find<ActionAreaAttach>("LowerToys/Top")->PossessedItems().back(); };
    Relaunch();
    EXPECT_EQ(On("Pantry/Place3")->Self()->Name(), Item("ToiletPaper")->Self()->Name());
    ASSERT_TRUE(gift()->IsWrapped());
    Tap(gift()->Self());
    Run(1);
    Relaunch();
    EXPECT_FALSE(gift()->IsWrapped());
}

TEST_F(Supermarket, AToothbrushComesOutOfItsPackOffTheShelfOnlyAndStaysOut) {
    const auto isPacked = [] { return Find<VectorSprite>("ToothbrushBlue/Pack")->IsEnabled(); };
    const auto brush = Item("ToothbrushBlue");
    Tap(brush->Self());
    Run(0.5f);
    EXPECT_TRUE(isPacked()) << "not on the shelf";

    // Keeps the brush's own x and changes only its height, so it leaves the shelf before the
    // second tap, the one that must unwrap it.
    Drag(brush, Vec2(PlaceOf(brush).x, -9.5f));
    WasHeard("");
    Tap(brush->Self());
    Run(0.5f);
    EXPECT_FALSE(isPacked());
    EXPECT_TRUE(WasHeard("Wrapping"));

    Drag(brush, Find("WashShelves/Top"));
    Relaunch();
    EXPECT_EQ(HolderOf(Item("ToothbrushBlue")), "WashShelves/Top");
    EXPECT_FALSE(isPacked());
}

} // namespace
