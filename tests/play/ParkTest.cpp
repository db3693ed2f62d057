// An afternoon in the park: feeding the ducks, a drink from the machine and a picnic with a pizza.

#include "areas/street/park/StreetParkPizzaBox.h"
#include "areas/street/park/StreetParkVendingMachineArea.h"
#include "content/characters/Animal.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/DrawOrder.h"
#include "support/LocationTest.h"

namespace {

// Plays the park by touch and judges it by who holds a thing, what state it is in, what was heard
// and what is still true after a relaunch. ParkTest enters the park before each test, while
// ParkBenchTest enters it inside the test because the way in is what it compares. The slide and
// the bench tests share InFrontOf to judge drawing order. After Relaunch things are looked up by
// name again instead of through the references taken before it.
class ParkTest : public LocationTest {
protected:
    void SetUp() override { Enter("Park"); }

    // Looks the machine up at every call, so it also serves after a relaunch.
    static Ref<StreetParkVendingMachineArea> Machine() {
        return Find<StreetParkVendingMachineArea>("VendingMachine/Stock");
    }
};

TEST_F(ParkTest, TheDucksDipForTheCrumbsAndTheBagGoesBackToItsPost) {
    const auto food = Item("DuckFood");
    const auto duck = Find("Pond/Duck")->Get<ClipPlayer>();
    EXPECT_FALSE(duck->IsPlaying("eat"));
    // Carry leaves the finger down, so the tilt, the eating and the sound are checked while the
    // bag is still held; only Up sends it home.
    Carry(food, Vec2(Find("Pond/Water")->Position()) + Vec2(2, 1));
    EXPECT_NEAR(food->Self()->LocalEuler().z, 110, 1) << "tipped to pour";
    EXPECT_TRUE(duck->IsPlaying("eat"));
    EXPECT_TRUE(WasHeard("Park_Duck"));
    Up();
    Run(2);
    EXPECT_EQ(HolderOf(food), "FoodPost/Top");
    EXPECT_NEAR(food->Self()->LocalEuler().z, 0, 1);
}

TEST_F(ParkTest, TheButtonDropsOneDrinkToTheTrayAndAFullMachineTakesNoMore) {
    const auto machine = Machine();
    ASSERT_EQ(machine->PossessedCount(), 5);
    const auto first = machine->FirstItem();
    EXPECT_NE(first->CurrentState(), ObjectState::Active) << "nothing is taken out through the glass";

    Tap(Find("VendingMachine/Button"));
    // No time passes between the two presses, so the second comes while the first drink is still
    // on its way: five drinks become four, not three.
    Tap(Find("VendingMachine/Button"));
    EXPECT_TRUE(WasHeard("VendingMachine"));
    Run(2);
    EXPECT_EQ(HolderOf(first), "VendingMachine/Tray");
    EXPECT_EQ(first->CurrentState(), ObjectState::Active);
    EXPECT_EQ(machine->PossessedCount(), 4) << "two quick presses drop one";

    // Refilled to its six places, it refuses a seventh.
    Drag(first, Find("VendingMachine/Stock"));
    // Four drinks were left; the one just put back makes five and this one six.
    Drag(Item("SodaBlue", 1), Find("VendingMachine/Stock"));
    ASSERT_EQ(machine->PossessedCount(), 6);
    Drag(Item("Cupcake"), Find("VendingMachine/Stock"));
    EXPECT_NE(HolderOf(Item("Cupcake")), "VendingMachine/Stock");

    Tap(Find("VendingMachine/Button"));
    Run(2);
    // Any of the six may have dropped, so the drink is taken from the tray and not assumed. One
    // out of six leaves the five expected after the relaunch.
    const auto bought = On("VendingMachine/Tray");
    ASSERT_TRUE(bought);
    Relaunch();
    EXPECT_EQ(Machine()->PossessedCount(), 5);
    EXPECT_EQ(Machine()->FirstItem()->CurrentState(), ObjectState::InActive);
    ASSERT_TRUE(On("VendingMachine/Tray"));
    EXPECT_EQ(On("VendingMachine/Tray")->CurrentState(), ObjectState::Active);
}

TEST_F(ParkTest, ThePizzaBoxOpensToATapAndInAHandAndShutsWhenPutDown) {
    const auto box = Item<StreetParkPizzaBox>("PizzaBox");
    EXPECT_FALSE(box->IsOpen());
    Tap(box->Self());
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(WasHeard("General_Lid_Open"));
    Tap(box->Self());
    EXPECT_TRUE(box->IsOpen()) << "a tap while the lid moves changes nothing";
    // The lid needs time to finish moving, or the next tap would be ignored like the one before.
    Run(1);
    Tap(box->Self());
    Run(1);
    EXPECT_FALSE(box->IsOpen());

    Drag(box, Item<Animal>("Human10")->LeftHandArea()->Self());
    ASSERT_EQ(box->Holder(), Item<Animal>("Human10")->LeftHandArea());
    EXPECT_TRUE(box->IsOpen());
    Relaunch();
    EXPECT_TRUE(Item<StreetParkPizzaBox>("PizzaBox")->IsOpen()) << "still in the hand";
    EXPECT_EQ(ItemsHeldBy(Item("PizzaBox")).at(0), Item("Pizza"));
    EXPECT_FALSE(Item("Pizza")->EffectManager()->CanWrap()) << "what lies in the box is not wrapped by itself";
    Drag(Item("PizzaBox"), Vec2(-4, -11));
    Run(1);
    EXPECT_FALSE(Item<StreetParkPizzaBox>("PizzaBox")->IsOpen());
    // Putting the box down has shut it, so it is opened again before the pizza is dragged out.
    Tap(Item("PizzaBox")->Self());
    Run(1);
    Drag(Item("Pizza"), Vec2(-8, -11));
    EXPECT_TRUE(Item("Pizza")->EffectManager()->CanWrap());
}

/// Whether every drawn part of the character comes after the prop's own picture.
bool InFrontOf(Ref<ItemDraggable> character, Ref<Object> prop) {
    const auto picture = prop->Get<Renderer>();
    for (const Ref<Renderer>& part : character->Self()->GetAllInChildren<Renderer>()) {
        // Each part is sorted alone against the prop's picture, and the picture has to come first,
        // which puts it behind. The part goes in first, so a sort that leaves the pair as it was
        // counts against the character. A character without drawn parts passes.
        std::vector<Ref<Renderer>> both{part, picture};
        SortForDrawing(both);
        if (both.front() != picture) return false;
    }
    return true;
}

TEST_F(ParkTest, ACharacterLetGoOverTheLadderGoesDownTheSlideAndStandsInFrontOfItsEnd) {
    const auto girl = Item("Human10");
    const Vec2 slide = Find("Slide")->Position();
    const Vec2 end = Find("Slide/Top/Outlet")->Position();
    // Feet just over the grass behind the ladder, halfway up its rungs, and on its top.
    for (const float height : {1.0f, 4.5f, 8.4f}) {
        Drag(girl, slide + Vec2(-4, height), 3);
        EXPECT_EQ(HolderOf(girl), "SceneRoot") << height;
        EXPECT_TRUE(IsNear(PlaceOf(girl), end, 0.3f))
            << height << ": at " << PlaceOf(girl).x << ", " << PlaceOf(girl).y;
        EXPECT_TRUE(InFrontOf(girl, Find("Slide"))) << height;
        // She is taken away from the slide's end, so that standing there again is the result of
        // the next drop and not of the last.
        Drag(girl, slide + Vec2(-14, -4), 2);
    }
}

// Derives from LocationTest and not from ParkTest, whose SetUp would already have entered the
// park.
class ParkBenchTest : public LocationTest {
protected:
    static bool SitsInFrontOfTheBench(Ref<ItemDraggable> sitter) { return InFrontOf(sitter, Find("Bench")); }
};

TEST_F(ParkBenchTest, TheSitterIsInFrontOfTheBenchHoweverTheParkIsEntered) {
    Enter("Park");
    EXPECT_TRUE(SitsInFrontOfTheBench(Item("Human09"))) << "started in the park";

    Enter("Street1", {"Park"});
    GoTo("Park");
    // The sitter must be on the seat first, or the drawing order would say nothing about sitting.
    ASSERT_EQ(HolderOf(Item("Human09")), "Bench/LeftSeat");
    EXPECT_TRUE(SitsInFrontOfTheBench(Item("Human09"))) << "the first time through the gate";
    Relaunch();
    EXPECT_TRUE(SitsInFrontOfTheBench(Item("Human09"))) << "after a relaunch";
}

} // namespace
