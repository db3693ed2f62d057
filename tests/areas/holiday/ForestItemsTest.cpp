#include "areas/holiday/forest/ItemHolidayForestPot.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// A pot on the ground, with a tomato and something that is no food beside it.
constexpr const char* Clearing = R"(
from: location
span: 60
start:
  - {item: Forest/Pot, at: [0, -10]}
  - {food: Tomato, at: [-6, -10.6]}
  - {item: Mountain/SnowBall, at: [-9, -10.6]}
  - {animal: Cow, at: [-14, -10]}
)";

class ForestItemsTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        EnterInline(Clearing, "Forest");
    }
    static Ref<ItemHolidayForestPot> Pot() { return Item<ItemHolidayForestPot>("Pot"); }
    static Color Water() { return Pot()->Self()->FindChild("Water")->Get<VectorSprite>()->Tint(); }
};

TEST_F(ForestItemsTest, APotTakesTheColourOfFoodOnlyOnceAndNotOfOtherThingsAndStopsItsBubblesForGood) {
    Drag(Item("SnowBall"), PartOf(Pot(), "Inside"));
    ASSERT_EQ(HolderOf(Item("SnowBall")), "Pot/Inside");
    const Color clear = Water();
    Pot()->Toggle(true);
    EXPECT_EQ(Water(), clear);
    EXPECT_EQ(Pot()->PendingBubbles(), 2);

    Drag(Item("ItemFood"), PartOf(Pot(), "Inside"));
    const Color tomato = Water();
    EXPECT_NE(tomato, clear);
    Pot()->TryToCook();
    EXPECT_EQ(Water(), tomato);

    // Bubbles that were waiting are cancelled with the cooking, and none come back.
    Pot()->StopCook();
    EXPECT_EQ(Pot()->PendingBubbles(), 0);
    Run(3);
    EXPECT_EQ(Pot()->PendingBubbles(), 0);

    // Reset forgets the foods mixed in, so the same food colours fresh water again.
    Pot()->ResetChecked();
    Pot()->Toggle(true);
    EXPECT_EQ(Water(), tomato);
}

} // namespace
