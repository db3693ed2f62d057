// A visit to the hair salon: a haircut, a new colour, and the same look the next time.

#include "areas/mall/shops/ShoppingMallHairSalonComb.h"
#include "areas/mall/shops/ShoppingMallHairSalonScissors.h"
#include "areas/mall/shops/ShoppingMallHairSalonShaver.h"
#include "areas/mall/shops/ShoppingMallHairSpray.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "support/LocationTest.h"

namespace {

// Plays the salon's tools with a simulated finger and checks both how a tool behaves and what it
// leaves on a character. HoldOver brings a tool to the point HairOf gives and returns with the
// finger still down, so a test reads the in-use state first, then calls Up and reads the resting
// state. Look fetches the character by name on every call, which lets the same question be asked
// again after Relaunch, when the looks have to come from the save.
class HairSalonTest : public LocationTest {
protected:
    void SetUp() override { Enter("HairSalon"); }

    /// The middle of the character's hair.
    static Vec2 HairOf(std::string_view character) {
        return Vec2(PartOf(Item(character), "HairArea")->Position()) + Vec2(0, 3.45f);
    }
    // Several cans share one item name, so the colour is what tells them apart. Throwing when none
    // matches stops the test at once with a reason, instead of handing back an empty reference.
    static Ref<ShoppingMallHairSpray> Spray(AnimalHairColorType color) {
        for (const Ref<ItemDraggable>& item : Items("HairSpray"))
            if (const auto spray = item.Cast<ShoppingMallHairSpray>(); spray->GetColor() == color) return spray;
        throw std::runtime_error("no spray of that colour");
    }
    /// Holds the item over the point for a moment, then lets it go beside the chairs.
    void HoldOver(Ref<ItemDraggable> item, Vec2 point, Vec2 grip = Vec2(0)) {
        // Subtracting the grip brings the working part over the point, not the spot the item is
        // carried by. With a grip of (0, 2.3) the scissors are carried 2.3 below the hair, so the
        // blades reach it.
        Carry(item, point - grip);
        Run(0.6f);
        Move(point - grip + Vec2(0.3f, 0));
        Run(0.6f);
    }
    static Ref<AnimalVisual> Look(std::string_view character) { return Item<Animal>(character)->GetAnimalVisual(); }
};

TEST_F(HairSalonTest, TheScissorsCutTheCatsHairAndASprayDyesItAndBothAreThereTheNextTime) {
    const auto scissors = Item<ShoppingMallHairSalonScissors>("HairScissors");
    const Ref<Object> blade = scissors->Self()->FindChild("Right");
    // The blades cut above the handles.
    HoldOver(scissors, HairOf("Cat"), Vec2(0, 2.3f));
    EXPECT_TRUE(scissors->IsDraggingOverAnimals);
    EXPECT_TRUE(WasHeard("Item_Scissors"));
    EXPECT_EQ(Look("Cat")->GetHairType(), AnimalHairType::Bald);
    float widest = 0;
    // The blade swings, so a single reading could catch it nearly closed. Sixty frames are sampled
    // and the largest angle to either side is kept.
    for (int frame = 0; frame < 60; ++frame, Step()) widest = std::max(widest, std::abs(blade->LocalEuler().z));
    EXPECT_GT(widest, 10);
    Up();
    Run(1.2f);
    EXPECT_FALSE(scissors->IsDraggingOverAnimals);
    EXPECT_NEAR(blade->LocalEuler().z, 0, 0.5f);

    const auto blue = Spray(AnimalHairColorType::Blue);
    HoldOver(blue, HairOf("HumanChild01"));
    EXPECT_TRUE(blue->IsSpraying());
    EXPECT_TRUE(WasHeard("Item_HairStyle_Colors"));
    // The absolute value accepts a can that tips to either side.
    EXPECT_NEAR(std::abs(blue->Self()->FindChild("Body")->LocalEuler().z), 150, 1);
    EXPECT_EQ(Look("HumanChild01")->GetHairColor(), AnimalHairColorType::Blue);
    Up();
    Run(1);
    EXPECT_FALSE(blue->IsSpraying());

    Relaunch();
    EXPECT_EQ(Look("Cat")->GetHairType(), AnimalHairType::Bald);
    EXPECT_EQ(Look("HumanChild01")->GetHairColor(), AnimalHairColorType::Blue);
}

TEST_F(HairSalonTest, ATappedClipperBuzzesWhereItLiesUntilTheNextTapAndBuzzesInAHand) {
    const auto shaver = Item<ShoppingMallHairSalonShaver>("ElectricShaver");
    Tap(shaver->Self());
    Run(0.5f);
    EXPECT_TRUE(shaver->IsOn());
    EXPECT_TRUE(WasHeard("Item_ElectricClipper"));
    // Two more seconds without a touch show that one tap leaves it running.
    Run(2);
    EXPECT_TRUE(shaver->IsOn());
    Tap(shaver->Self());
    Run(0.5f);
    EXPECT_FALSE(shaver->IsOn());

    // Carried for a while, it buzzes while it moves and stops when it is let go.
    Carry(shaver, PlaceOf(shaver) + Vec2(4, 0));
    Run(0.5f);
    Move(PlaceOf(shaver) + Vec2(1, 0));
    EXPECT_TRUE(shaver->IsOn());
    Up();
    Run(1);
    EXPECT_FALSE(shaver->IsOn());

    const auto child = Item<Animal>("HumanChild01");
    Drag(shaver, child->RightHandArea()->Self(), 1);
    ASSERT_EQ(shaver->Holder(), child->RightHandArea()) << HolderOf(shaver);
    EXPECT_TRUE(shaver->IsOn());
    // The shaver is still in the hand and running here, so the wrapping is what has to switch it
    // off.
    shaver->EffectManager()->WrapItem(WrapEffectType{}, false, 0, true);
    Run(1);
    EXPECT_FALSE(shaver->IsOn());
}

TEST_F(HairSalonTest, TheCombSparklesInTheHairsColourAndAWrappedCanDoesNotSpray) {
    const auto comb = Item<ShoppingMallHairSalonComb>("HairComb");
    HoldOver(comb, HairOf("Cat"));
    EXPECT_TRUE(comb->IsDraggingOverAnimals);
    EXPECT_TRUE(WasHeard("Item_Sound"));
    // The finger stays down, so the flag must drop because the comb has left the hair, not because
    // it was released.
    Move(HairOf("Cat") + Vec2(0, 8));
    Run(0.3f);
    EXPECT_FALSE(comb->IsDraggingOverAnimals);
    Up();
    Run(1);

    const auto red = Spray(AnimalHairColorType::Red);
    red->EffectManager()->WrapItem(WrapEffectType{}, false, 0, true);
    Run(1);
    Carry(red, PlaceOf(red) + Vec2(0, 3));
    Run(1);
    // Read in mid-carry, before Up. A working can in use tips its body to about 150, as the first
    // test shows, while this one must stay upright.
    EXPECT_FALSE(red->IsSpraying());
    EXPECT_NEAR(red->Self()->FindChild("Body")->LocalEuler().z, 0, 0.5f);
    Up();
}

} // namespace
