// A jump into the pool, a ride down the slide, a shake from the bar, and all of it found again.

#include "content/characters/Animal.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class SwimmingPoolTest : public LocationTest {
protected:
    void SetUp() override { Enter("SwimmingPool"); }
};

TEST_F(SwimmingPoolTest, ACharacterSplashesIntoThePoolAndAnotherComesDownTheSlide) {
    WasHeard("");
    Drag(Item("HumanChild05"), Find("Pool/Water"), 2);
    EXPECT_EQ(HolderOf(Item("HumanChild05")), "Pool/Water");
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));

    Drag(Item("Human08"), Find<Collider>("Slide/Top")->Bounds().Center(), 3);
    EXPECT_EQ(HolderOf(Item("Human08")), "Pool/Water");
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));

    Relaunch();
    EXPECT_FALSE(WasHeard("SwimmingPool_WaterSplash")) << "the pool is quiet while it is set up again";
    for (const char* swimmer : {"HumanChild05", "Human08", "ChildHippo"})
        EXPECT_EQ(HolderOf(Item(swimmer)), "Pool/Water") << swimmer;
}

TEST_F(SwimmingPoolTest, AnEmptyCupIsFilledUnderAShakeMachineAndStaysFull) {
    const auto cup = On("Orange/Tap").Cast<ItemDrinkable>();
    ASSERT_TRUE(cup->IsEmpty());
    Drag(cup, Vec2(-24, -10));
    Drag(cup, Find("Orange/Tap"));
    EXPECT_EQ(HolderOf(cup), "Orange/Tap");
    EXPECT_FALSE(cup->IsEmpty());
    TapAndWait("Orange/Tap/Button");
    EXPECT_TRUE(WasHeard("FillDrinkable"));

    Relaunch();
    EXPECT_FALSE(On("Orange/Tap").Cast<ItemDrinkable>()->IsEmpty());
}

} // namespace
