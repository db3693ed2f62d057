/*
 * Plays out drags of eggs, pets and a book in an inline garden and checks how the colour flowers,
 * their shared glow and the recycling flower answer. EnterGarden has to come first in a test,
 * because the static finders search the running scene. Simulated time passes between the drags,
 * and many checks sit just before or just after a delay runs out, so the seconds given to Run and
 * Drag are part of what is tested and can't be rounded freely.
 */
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/cafe/HatchableEgg.h"
#include "areas/pets/cafe/PetsCafeGlow.h"
#include "areas/pets/flowers/PetsEggFlowerSlot.h"
#include "areas/pets/flowers/PetsHatchColorPool.h"
#include "areas/pets/flowers/PetsHatchColorPoolArea.h"
#include "common/drag/QZDrag2D.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class CafeFlowersTest : public LocationTest {
protected:
    // The order of the start list fixes the indices: Egg(0) holds a Unicorn and has no look of its
    // own, while Egg(1) holds a Dragon and is blue with dots. A second Dragon stands free at (4,
    // -10).
    void EnterGarden() {
        EnterInline(R"(
from: location
span: 70
props:
  Flowers: {from: EnchantedCafe/colour-flower-bed, at: [-12, -5.8]}
  Recycle: {from: EnchantedCafe/recycle-flower, at: [16, -5.6], flyTo: [-20, 10]}
start:
  - {item: EnchantedCafe/HatchableEgg, at: [-30, -9], holds: {item: PetStore/Pet, petType: Unicorn}}
  - {item: EnchantedCafe/HatchableEgg, at: [-26, -9], VisualSettings: {Color1: Blue, Pattern: Dot},
     holds: {item: PetStore/Pet, petType: Dragon}}
  - {item: PetStore/Pet, petType: Dragon, at: [4, -10]}
  - {item: PetStore/Pet, petType: Cat01, at: [8, -10]}
  - {book: Books02, at: [0, -10]}
)",
                    "EnchantedCafe");
        Run(0.5f);
    }

    static Ref<PetsHatchColorPoolArea> Flower(std::string_view colour) {
        return Find<PetsHatchColorPoolArea>(fmt::format("Flowers/{}/Head/Cup", colour));
    }
    static Ref<HatchableEgg> Egg(int index) { return Item<HatchableEgg>("HatchableEgg", index); }
    // Egg(1) holds a Dragon too, so pets with an egg above them are passed over and Pet(Dragon)
    // gives the free one. The result is null when no free pet of that kind is left.
    static Ref<ItemPet> Pet(ItemPetType kind) {
        for (const auto& item : Items("Pet"))
            if (const auto pet = item.Cast<ItemPet>();
                !pet->GetInParents<HatchableEgg>() && pet->GetPetVisual()->GetPetType() == kind)
                return pet;
        return nullptr;
    }
    static Ref<PetsEggFlowerSlot> RecycleFlower() { return Find<PetsEggFlowerSlot>("Recycle/Head/Mouth"); }
    static Vec2 CupOf(Ref<ActionArea> area) { return area->AreaCollider()->Bounds().Center(); }
    static bool IsSeen(Ref<ItemDraggable> item) {
        return item->Self()->IsActiveInScene() && item->CurrentState() != ObjectState::InActiveAndHiding;
    }
};

TEST_F(CafeFlowersTest, AFlowerOpensUnderAHoveringEggAndClosesTwoSecondsAfterItLeft) {
    EnterGarden();
    Carry(Egg(0), CupOf(Flower("Red")));
    EXPECT_TRUE(Flower("Red")->IsOpen());
    Run(0.5f);
    // On, away from the flower, without letting go.
    for (int frame = 0; frame < 15; ++frame) Move(Vec2(-30, -5));
    // 1.6 s falls short of the two-second delay, and the next 0.5 s takes the wait past it. The
    // finger stays down throughout, so leaving the flower must start the delay without a release.
    Run(1.6f);
    EXPECT_TRUE(Flower("Red")->IsOpen());
    Run(0.5f);
    EXPECT_FALSE(Flower("Red")->IsOpen());
    Up();
}

TEST_F(CafeFlowersTest, AnEggTakesTheFlowersColourAndKeepsItsPatternWhileAnythingElseIsThrownOut) {
    EnterGarden();
    Drag(Egg(1), Flower("Orange")->Self());
    EXPECT_EQ(HolderOf(Egg(1)), "Head/Cup");
    EXPECT_EQ(Egg(1)->VisualSettings().Color1, PetColor::Orange);
    EXPECT_EQ(Egg(1)->VisualSettings().Pattern, PetPattern::Dot);

    // The last argument is the time to run after the drop. Two seconds let the flower finish with
    // the book before its holder is read.
    Drag(Item("ItemBook"), Flower("Green")->Self(), 2);
    EXPECT_EQ(HolderOf(Item("ItemBook")), "SceneRoot");
    EXPECT_TRUE(Flower("Green")->IsEmpty());
    EXPECT_EQ(Item("ItemBook")->CurrentState(), ObjectState::Active);
}

TEST_F(CafeFlowersTest, TheBedsGlowComesBackOnlyWhenAllItsFlowersAreEmpty) {
    EnterGarden();
    const auto glow = Find<PetsCafeGlow>("Flowers/Glow");
    const Ref<HatchableEgg> first = Egg(0), second = Egg(1);
    Drag(first, Flower("Red")->Self());
    Drag(second, Flower("Pink")->Self());
    EXPECT_FALSE(glow->IsGlowEnabled());
    Drag(first, Vec2(-30, -9));
    EXPECT_FALSE(glow->IsGlowEnabled());
    Drag(second, Vec2(-26, -9));
    EXPECT_TRUE(glow->IsGlowEnabled());
}

TEST_F(CafeFlowersTest, AFlowerThatWasJustEmptiedDoesNotOpenForAnotherEggAtOnce) {
    EnterGarden();
    Drag(Egg(0), Flower("Red")->Self());
    // 2.5 s outlasts the closing delay, so petals left open by this first visit can't blur the
    // check at the end.
    Drag(Egg(0), Vec2(-30, -9), 2.5f);
    ASSERT_FALSE(Flower("Red")->IsOpen());
    Drag(Egg(0), Flower("Red")->Self(), 0);
    // Only 0.2 s lie between this egg's leaving and the next egg's arrival, so the flower is still
    // refusing visitors.
    Drag(Egg(0), Vec2(-30, -9), 0.2f);
    Carry(Egg(1), CupOf(Flower("Red")));
    EXPECT_FALSE(Flower("Red")->IsOpen());
    Up();
}

TEST_F(CafeFlowersTest, TheGuidePointsAtEachFlowerOfTheBedByChanceAndTheGlowGoesWithIt) {
    EnterGarden();
    const auto bed = Find<PetsHatchColorPool>("Flowers");
    std::set<int> chosen;
    for (int call = 0; call < 100; ++call) {
        // GetPosition is more than a getter: a call may choose another flower and moves the glow
        // there, so the index and the glow are read after it.
        const Vec3 at = bed->GetPosition();
        chosen.insert(bed->CurrentAreaIndex());
        EXPECT_VEC_NEAR(Find("Flowers/Glow")->Position(), at);
    }
    // With six equally likely flowers, 100 draws miss one of them less than once in ten million
    // runs.
    EXPECT_EQ(chosen.size(), 6);
}

TEST_F(CafeFlowersTest, TheRecycleFlowerSwallowsAHatchedPetAndSendsASparkleAwayAndThePetComesHomeNextTime) {
    EnterGarden();
    const Ref<ItemPet> dragon = Pet(ItemPetType::Dragon);
    Drag(dragon, RecycleFlower()->Self(), 0.3f);
    EXPECT_TRUE(RecycleFlower()->IsInteracting());
    EXPECT_TRUE(IsSeen(dragon));
    // The petals close over it, and it is swallowed 1.5 s later.
    Run(1.9f);
    EXPECT_FALSE(IsSeen(dragon));
    EXPECT_TRUE(RecycleFlower()->IsFlying());
    EXPECT_FALSE(RecycleFlower()->IsInteracting());
    Run(3);
    EXPECT_FALSE(RecycleFlower()->IsFlying());

    Relaunch();
    // The pet was swallowed before the restart, so recycling must not be saved as a lasting loss.
    // The assertion also guards the dereference below.
    ASSERT_TRUE(Pet(ItemPetType::Dragon));
    EXPECT_VEC_NEAR(Vec2(Pet(ItemPetType::Dragon)->Self()->Position()), Vec2(4, -10), 0.1f);
}

TEST_F(CafeFlowersTest, TheRecycleFlowerSpitsOutAPetThatDidNotHatchAndTakesNothingWhileBusy) {
    EnterGarden();
    const Ref<ItemPet> cat = Pet(ItemPetType::Cat01);
    Drag(cat, RecycleFlower()->Self(), 0.3f);
    // The flower does take eggs when idle, as the next test shows, so the refusal comes from the
    // cat still inside. Dropping and hovering are separate questions and both must say no.
    EXPECT_FALSE(RecycleFlower()->CanItemTriggerArea(Egg(0), false));
    EXPECT_FALSE(RecycleFlower()->CanItemTriggerHooverArea(Egg(0)));
    Run(3);
    EXPECT_TRUE(IsSeen(cat));
    EXPECT_EQ(HolderOf(cat), "SceneRoot");
    EXPECT_EQ(cat->CurrentState(), ObjectState::Active);
}

TEST_F(CafeFlowersTest, TwoRecyclesInQuickSuccessionSendOneSparkle) {
    EnterGarden();
    const Ref<HatchableEgg> first = Egg(0), second = Egg(1);
    Drag(first, RecycleFlower()->Self(), 0);
    const auto stepWhile = [this](const auto& condition) {
        // The limit of five simulated seconds lets a condition that never changes end in a failed
        // check instead of an endless loop.
        for (int frame = 0; condition() && frame < 5 * Time::FramesPerSecond; ++frame) Step();
    };
    stepWhile([] { return !RecycleFlower()->IsFlying(); });
    Drag(second, RecycleFlower()->Self(), 0);
    stepWhile([&] { return IsSeen(second); });
    ASSERT_FALSE(IsSeen(second));
    // Both went while the first sparkle flew, and no second one follows it.
    ASSERT_TRUE(RecycleFlower()->IsFlying());
    EXPECT_FALSE(IsSeen(first));
    stepWhile([] { return RecycleFlower()->IsFlying(); });
    // A swallowed pet sends its sparkle within 2.2 s of the drop in the Dragon's test, so three
    // quiet seconds are enough to rule out a late second one.
    Run(3);
    EXPECT_FALSE(RecycleFlower()->IsFlying());
}

} // namespace
