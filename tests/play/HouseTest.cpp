// A child's day in the house: breakfast, dressing up, a bath, bed, and all of it still there the next time.

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/wearables/ItemWearable.h"
#include "core/areas/character/ActionAreaWear.h"
#include "core/items/ItemDraggable.h"
#include "support/LocationTest.h"

namespace {

class HouseTest : public LocationTest {
protected:
    void SetUp() override { Enter("House1"); }

    static Ref<Animal> Character(std::string_view name) { return Item<Animal>(name); }
};

TEST_F(HouseTest, BreakfastIsCookedOnTheHobAndEatenInTheHighChair) {
    const auto egg = Item("Egg");
    ASSERT_TRUE(egg);
    TapAndWait("LeftHob/Knob");
    EXPECT_TRUE(egg->IsCooking());
    Run(4);

    Feed(egg, "ChildCow");
    EXPECT_TRUE(WasHeard("Eating"));
    EXPECT_EQ(egg->CurrentState(), ObjectState::InActiveAndHiding);

    Drag(Item("TeaGlass"), Vec2(-40, -7));
    Carry(Item("TeaPot"), PlaceOf(Item("TeaGlass")) + Vec2(1.6f, 2.6f));
    Run(2);
    Up();
    EXPECT_TRUE(WasHeard("FillDrinkable"));
}

TEST_F(HouseTest, ACostumeFromTheWardrobeIsWornUpstairsInBedAndTheNextTimeToo) {
    const Ref<Animal> cow = Character("Cow");
    Drag(cow, Find("Stairs/Steps"), 3);
    EXPECT_EQ(HolderOf(cow), "SceneRoot/Upstairs");

    const auto costume = On("Wardrobe/MiddleHanger");
    const AnimalCostumeType type = costume.Cast<ItemWearable>()->CostumeType();
    Drag(costume, cow->ClothesArea()->Self());
    EXPECT_EQ(cow->GetAnimalVisual()->GetAnimalCostumeType(), type);

    Drag(cow, Find("SmallBed/Mattress"), 6);
    EXPECT_EQ(cow->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);

    Relaunch();
    EXPECT_EQ(HolderOf(Character("Cow")), "SmallBed/Mattress");
    EXPECT_EQ(Character("Cow")->GetAnimalVisual()->GetAnimalCostumeType(), type);
    EXPECT_EQ(Character("Cow")->GetAnimalVisual()->GetAnimalFaceType(), AnimalFaceType::Sleeping);
}

TEST_F(HouseTest, TheFishBlowBubblesTheTreeChimesAndTheMonsterComesOutOfTheCupboard) {
    LookAt(PlaceOf(Item("FishFood")));
    Tap(Find("OrangeFish"));
    EXPECT_TRUE(WasHeard("Goldfish"));

    Drag(Item("Ball3"), Find("XmasTree/MiddleBranch"));
    EXPECT_EQ(HolderOf(Item("Ball3")), "XmasTree/MiddleBranch");
    EXPECT_TRUE(WasHeard("ChristmasBall"));

    const Ref<Animal> monster = Character("Monster01");
    ASSERT_TRUE(monster->IsHidden());
    LookAt(PlaceOf(monster));
    Tap(Find("Cupboard/ReleaseButton"));
    Run(5);
    EXPECT_FALSE(monster->IsHidden());
    EXPECT_EQ(HolderOf(monster), "SceneRoot");
}

} // namespace
