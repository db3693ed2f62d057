/*
 * Checks three garden props, a washing pool, a burrow with a moving cover and a block that lights
 * up, by dragging and tapping and then reading renderers, item states and sounds. Each test enters
 * the garden first and depends on its start list: a muddy dog, a book, and a candy already inside
 * the closed burrow. Delays are bracketed by two Run calls, one ending shortly before the change
 * and one shortly after it.
 */
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/cafe_props/PetsEggHider.h"
#include "engine/drawing/Renderer.h"
#include "support/LocationTest.h"

namespace {

class CafePropsTest : public LocationTest {
protected:
    void EnterGarden() {
        EnterInline(R"(
from: location
span: 60
props:
  Pool: {from: EnchantedCafe/magic-pool, at: [-10, -10]}
  Burrow: {from: EnchantedCafe/burrow-tree, at: [12, -5.5]}
  Block: {from: EnchantedCafe/road-block, colour: red, at: [0, -10.6]}
start:
  - {item: PetStore/Pet, petType: Dog01, HaveMud: true, at: [-22, -9]}
  - {book: Books02, at: [-18, -9]}
  - {food: Candy, on: Burrow/Burrow}
)",
                    "EnchantedCafe");
        Run(0.5f);
    }
    static bool PoolSparkles() { return Find<Renderer>("Pool/Magic")->IsEnabled(); }
    static PetsEggHider::State Cover() { return Find<PetsEggHider>("Burrow")->CurrentState(); }
};

TEST_F(CafePropsTest, TheMagicPoolSparklesWhileItHoldsAnythingAndWashesAMuddyPet) {
    EnterGarden();
    const auto dog = Item<ItemPet>("Pet");
    ASSERT_TRUE(dog->GetPetVisual()->HaveMud());
    ASSERT_FALSE(PoolSparkles());
    Drag(Item("ItemBook"), Find("Pool/Water"));
    EXPECT_TRUE(PoolSparkles());
    EXPECT_TRUE(WasHeard("EnchantedCafe_Egg_Pool"));
    Drag(dog, Find("Pool/Water"));
    ASSERT_EQ(HolderOf(dog), "Pool/Water");
    EXPECT_FALSE(dog->GetPetVisual()->HaveMud());

    // The book is still in the water when the dog leaves, so the sparkle must depend on the pool
    // being empty and not on any one item going out.
    Drag(dog, Vec2(-22, -9));
    EXPECT_TRUE(PoolSparkles());
    Drag(Item("ItemBook"), Vec2(-18, -9));
    EXPECT_FALSE(PoolSparkles());
}

TEST_F(CafePropsTest, TheBurrowOpensInASecondWithItsPlaceReadyAndHidesItOnceShut) {
    EnterGarden();
    const Ref<ItemDraggable> candy = Item("Candy");
    EXPECT_EQ(candy->CurrentState(), ObjectState::InActiveAndHiding);

    Tap(Find("Burrow/Cover"));
    EXPECT_EQ(Cover(), PetsEggHider::State::Moving);
    // The candy can be taken as soon as the cover starts to move, not when it is fully open.
    EXPECT_EQ(candy->CurrentState(), ObjectState::Active);
    // Taps while the cover moves are ignored.
    Tap(Find("Burrow/Cover"));
    // The cover needs about a second: 0.85 s is too early, and 0.2 s more makes 1.05 s. The
    // ignored tap must not restart or reverse that time.
    Run(0.85f);
    EXPECT_EQ(Cover(), PetsEggHider::State::Moving);
    Run(0.2f);
    EXPECT_EQ(Cover(), PetsEggHider::State::Open);
    EXPECT_TRUE(WasHeard("EnchantedCafe_Burrow_Open"));

    Tap(Find("Burrow/Cover"));
    Run(0.85f);
    // Closing is the mirror image: the candy stays active until the cover has shut and is hidden
    // only then.
    EXPECT_EQ(candy->CurrentState(), ObjectState::Active);
    Run(0.2f);
    EXPECT_EQ(Cover(), PetsEggHider::State::Closed);
    EXPECT_EQ(candy->CurrentState(), ObjectState::InActiveAndHiding);
    EXPECT_TRUE(WasHeard("EnchantedCafe_Burrow_Close"));
}

TEST_F(CafePropsTest, AFloorBlockRungAgainWhileLitStaysLitThreeSecondsFromTheSecondBell) {
    EnterGarden();
    const auto light = Find<Renderer>("Block/Light");
    EXPECT_EQ(light->Alpha(), 0);
    Tap(Find("Block/Stone"));
    Run(0.55f);
    EXPECT_NEAR(light->Alpha(), 1, 0.01f);
    Run(2);
    Tap(Find("Block/Stone"));
    EXPECT_TRUE(WasHeard("EnchantedCafe_Road_Bell"));
    // This is about 5.45 s after the first bell but only 2.9 s after the second, so the light
    // would be out by now if the first bell's time still counted. At 3.6 s it has gone dark.
    Run(2.9f);
    EXPECT_NEAR(light->Alpha(), 1, 0.01f);
    Run(0.7f);
    EXPECT_NEAR(light->Alpha(), 0, 0.01f);
}

} // namespace
