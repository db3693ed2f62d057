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
    // The result is dropped here, so the call counts only for its effect on the record of sounds:
    // the splash has to come from the drag that follows.
    WasHeard("");
    Drag(Item("HumanChild04"), Find("Bath/Water"), 2.5f);
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "Bath/Water");
    EXPECT_TRUE(WasHeard("Spa_Bath_Splash"));

    // The sheep goes to the floor first, which leaves the mattress free for Human09. Its new place
    // is checked after the relaunch too.
    Drag(Item("Sheep"), Vec2(-3, -10), 2);
    Drag(Item("Human09"), Find("MassageBed/Mattress"), 3);
    EXPECT_EQ(HolderOf(Item("Human09")), "MassageBed/Mattress");
    EXPECT_EQ(Item<Animal>("Human09")->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);

    Relaunch();
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "Bath/Water");
    EXPECT_EQ(HolderOf(Item("Human09")), "MassageBed/Mattress");
    EXPECT_EQ(HolderOf(Item("Sheep")), "SceneRoot");
}

TEST_F(SpaTest, TheMaskStickHeldToAFacePutsAMaskOnAndTheSpongeWipesItOff) {
    // One lies on the massage table, the other stands.
    for (const std::string name : {"Sheep", "HumanChild04"}) {
        SCOPED_TRACE(name);
        const Ref<Animal> guest = Item<Animal>(name);
        const auto holdToTheFace = [&](std::string_view thing) {
            // Read anew for every hold, because the face may have moved since the last one.
            const Vec2 face = PartOf(guest, "Mouth")->Position();
            Carry(Item(thing), face);
            // The finger alternates between the mouth itself on even frames and 0.02 to its right
            // on odd ones, so it keeps moving for 20 frames without leaving the face.
            for (int frame = 0; frame < 20; ++frame) Move(face + Vec2(0.02f * float(frame % 2), 0));
            Up();
            Run(1.5f);
        };
        // The mask has to start at exactly 0, or the alpha above 0.5 further down would not show
        // that the stick put it on.
        ASSERT_EQ(guest->GetAnimalVisual()->FaceMaskColor().a, 0);
        holdToTheFace("FacialMaskStick");
        EXPECT_GT(guest->GetAnimalVisual()->FaceMaskColor().a, 0.5f);

        WasHeard("");
        holdToTheFace("SpaSponge");
        EXPECT_EQ(guest->GetAnimalVisual()->FaceMaskColor().a, 0);
        EXPECT_TRUE(WasHeard("General_Squish"));
    }
}

TEST_F(SpaTest, ACandleIsLitWithATapAndTheMaskStickGoesBackInItsBowl) {
    const auto candle = Item("SpaCandle");
    Tap(candle->Self());
    EXPECT_TRUE(WasHeard("General_Light_On"));
    EXPECT_TRUE(candle->Self()->FindChild("Flame")->IsActiveInScene());

    const auto stick = Item("FacialMaskStick");
    // Out on the floor first, so that the bowl has to take the stick back for the later check to
    // pass.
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
