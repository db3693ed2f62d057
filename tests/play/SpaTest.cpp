// An afternoon at the spa: a bath, a rest on the massage table, candles and a face mask, and all of it kept.

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "support/LocationTest.h"

namespace {

class SpaTest : public LocationTest {
protected:
    void SetUp() override { Enter("Spa"); }
};

TEST_F(SpaTest, ACharacterTakesABathAndAnotherARestAndTheyAreFoundThereAgain) {
    Drag(Item("Human09"), Vec2(-16, -10), 2);
    ASSERT_EQ(HolderOf(Item("Human09")), "SceneRoot");
    WasHeard("");
    Drag(Item("HumanChild04"), Find("Bath/Water"), 2.5f);
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "Bath/Water");
    EXPECT_TRUE(WasHeard("Spa_Bath_Splash"));

    Drag(Item("Sheep"), Vec2(-3, -10), 2);
    Drag(Item("Human09"), Find("MassageBed/Mattress"), 3);
    EXPECT_EQ(HolderOf(Item("Human09")), "MassageBed/Mattress");
    EXPECT_EQ(Item<Animal>("Human09")->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);

    Relaunch();
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "Bath/Water");
    EXPECT_EQ(HolderOf(Item("Human09")), "MassageBed/Mattress");
    EXPECT_EQ(HolderOf(Item("Sheep")), "SceneRoot");
}

TEST_F(SpaTest, ACandleIsLitWithATapAndTheMaskStickGoesBackInItsBowl) {
    const auto candle = Item("SpaCandle");
    Tap(candle->Self());
    EXPECT_TRUE(WasHeard("General_Light_On"));
    EXPECT_TRUE(candle->Self()->FindChild("Flame")->IsActiveInScene());

    const auto stick = Item("FacialMaskStick");
    Drag(stick, Vec2(-20, -9));
    EXPECT_EQ(HolderOf(stick), "SceneRoot");
    Drag(stick, PartOf(Item("FacialMaskBowl"), "Top"));
    EXPECT_EQ(stick->Parent(), Item("FacialMaskBowl"));

    Tap(Item("Aromatherapy")->Self());
    EXPECT_TRUE(WasHeard("Spa_Aroma"));
    Relaunch();
    EXPECT_EQ(Item("FacialMaskStick")->Parent(), Item("FacialMaskBowl"));
}

} // namespace
