// The enchanted cafe, played through touches.
#include "areas/mall/pet_model/ActionAreaPetMouth.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/cafe/HatchableEgg.h"
#include "areas/pets/cafe/PetsHatchEggTree.h"
#include "areas/pets/cafe/PetsHatchNest.h"
#include "areas/pets/cafe/PetsHatchTreeArea.h"
#include "areas/pets/cafe_props/PetsEggHider.h"
#include "areas/pets/egg_road/PetsEggGiudeHelper.h"
#include "areas/pets/flowers/PetsEggFlowerSlot.h"
#include "areas/pets/flowers/PetsHatchShowerFlower.h"
#include "areas/pets/ice_cream/CafeIcecreamBall.h"
#include "areas/pets/ice_cream/OddmereIcecreamContainer.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"
#include "engine/drawing/Renderer.h"
#include "engine/objects/Scenes.h"
#include "support/LocationTest.h"

namespace {

class CafeTest : public LocationTest {
protected:
    // Defines PetResort before entering, because the tests leave for it and come back to see what
    // the cafe keeps while nobody is there. The two seconds at the end let the scene start up
    // before the first touch.
    void EnterCafe() {
        Define("PetResort", "from: location");
        Enter("EnchantedCafe", {"PetResort"});
        Run(2);
    }

    static Ref<PetsEggGiudeHelper> Guide() { return Find<PetsEggGiudeHelper>("EggGuide"); }
    static Ref<PetsHatchNest> Nest() { return Find<PetsHatchNest>("Nest"); }
    // Takes whatever the tree's egg area holds ready at this moment. As gives null for an item of
    // another type, so the caller checks the result before using it.
    static Ref<HatchableEgg> ReadyEgg() {
        return Find<PetsHatchEggTree>("EggTree")->EggArea()->ReadyItem().As<HatchableEgg>();
    }
    // Needs both conditions: an item can still be active in the scene while its state is hiding,
    // and such an item does not count as seen.
    static bool IsSeen(Ref<ItemDraggable> item) {
        return item->Self()->IsActiveInScene() && item->CurrentState() != ObjectState::InActiveAndHiding;
    }
    /// The pet of that kind and look that has come out of its egg.
    static Ref<ItemPet> Hatched(ItemPetType kind, const PetVisualSettings& look) {
        // A pet still inside its egg has the egg among its parents and is skipped, even when its
        // kind and look match. The look is compared as a whole, so both colours and the pattern
        // must agree.
        for (const auto& item : Items("Pet"))
            if (const auto pet = item.Cast<ItemPet>(); !pet->GetInParents<HatchableEgg>() &&
                                                       pet->GetPetVisual()->GetPetType() == kind &&
                                                       pet->VisualSettings() == look)
                return pet;
        // Null is a proper answer here: the guide test first expects a pet, and after the second
        // visit expects none.
        return nullptr;
    }
    // Asks whether the sound is playing right now, so a check has to follow its touch before the
    // sound runs out.
    static bool Sounded(const std::string& sound) { return PropSound::ScenePlayer()->IsSoundPlaying(sound); }
};

TEST_F(CafeTest, TheGuideLeadsAnEggFromTheTreeThroughAFlowerAndASprayerToTheNestAndThePetGoesBackByTheRecycleFlower) {
    EnterCafe();
    ASSERT_EQ(Guide()->CurrentHintIndex(), 0);
    const Ref<HatchableEgg> egg = ReadyEgg();
    ASSERT_TRUE(egg);
    // The kind is read while the pet is still in the egg. Together with the look it is what finds
    // the pet again once the nest is empty.
    const ItemPetType kind = egg->TryGetPet()->GetPetVisual()->GetPetType();

    Drag(egg, Find("ColourFlowers/Red/Head/Cup"), 1.5f);
    EXPECT_EQ(HolderOf(egg), "Head/Cup");
    EXPECT_EQ(egg->VisualSettings().Color1, PetColor::Red);
    // This single drag takes the hint from 0 to 2; index 1 is not looked at on the way.
    EXPECT_EQ(Guide()->CurrentHintIndex(), 2);

    Drag(egg, Find("PatternStation/Stand"), 0.5f);
    // A fatal check, since the tap on the stars can only colour an egg that stands at the station.
    ASSERT_EQ(HolderOf(egg), "PatternStation/Stand");
    Tap(Find("PatternStation/Stars"));
    Run(1.2f);
    EXPECT_EQ(egg->VisualSettings().Pattern, PetPattern::Star);
    EXPECT_EQ(Guide()->CurrentHintIndex(), 3);

    // Half of the warming happens while the child plays elsewhere.
    Drag(egg, Find("Nest/Seat"), 0.5f);
    ASSERT_EQ(Nest()->Egg(), egg);
    // The waits are derived from the nest's own duration, so they follow it if it is tuned: one
    // half passes away from the cafe, the other half here with two seconds to spare for the
    // hatching.
    const float duration = Nest()->GetHatchDuration();
    GoTo("PetResort");
    Run(duration / 2);
    GoTo("EnchantedCafe");
    ASSERT_TRUE(Nest()->Egg());
    // The egg is asked for again through the nest, as the location was left and entered anew. The
    // tolerance of 0.05 covers the moments spent around the drag and the two journeys.
    EXPECT_NEAR(Nest()->Egg()->HatchProgress(), 0.5f, 0.05f);
    Run(duration / 2 + 2);
    EXPECT_FALSE(Nest()->Egg());
    const PetVisualSettings look{PetColor::Red, PetColor::None, PetPattern::Star};
    const Ref<ItemPet> pet = Hatched(kind, look);
    ASSERT_TRUE(pet);
    EXPECT_EQ(HolderOf(pet), "Nest/Landing");

    Drag(Item("Cupcake"), PartOf(pet, "Mouth"), 2.5f);
    EXPECT_FALSE(IsSeen(Item("Cupcake")));
    Drag(Item("ItemHat"), PartOf(pet, "HatArea"), 1);
    ASSERT_EQ(HolderOf(Item("ItemHat")), "Head/HatArea");

    Drag(pet, Find("RecycleFlower/Head/Mouth"), 2.5f);
    // The flower swallows the pet, so it goes out of sight while the slot itself takes off.
    EXPECT_FALSE(IsSeen(pet));
    EXPECT_TRUE(Find<PetsEggFlowerSlot>("RecycleFlower/Head/Mouth")->IsFlying());

    // At the next visit its egg waits on the tree again, with the pet inside in its first look.
    GoTo("PetResort");
    GoTo("EnchantedCafe");
    EXPECT_FALSE(Hatched(kind, look));
    const auto eggs = Items("HatchableEgg");
    // Every egg must be held by a tree area. The lambda is generic, hence the template keyword
    // before Is, and ssize gives a signed number to match what count_if returns.
    EXPECT_EQ(
        std::ranges::count_if(eggs, [](const auto& each) { return each->Holder().template Is<PetsHatchTreeArea>(); }),
        std::ssize(eggs));
}

TEST_F(CafeTest, TheCafesPropsAnswerTheChild) {
    EnterCafe();

    // A ball out of the tub takes the pink syrup on its way to a cone, and the tub has less in it.
    const auto tub = Find<OddmereIcecreamContainer>("Counter/Tub");
    // Read before the ball is taken, because only the comparison with the later amount shows that
    // the tub went down.
    const float full = tub->GetCurrentProgress();
    Down(TouchPoint(tub->Self()));
    Move(Vec2(tub->Self()->Position()) + Vec2(0, 3));
    Up();
    Run(1);
    const auto balls = Items("CafeIcecreamBall");
    // A cone may already carry a ball, so the one just pulled out is recognised by not sitting in
    // a cone's scoop.
    const auto out =
        std::ranges::find_if(balls, [](const auto& each) { return HolderOf(each) != "CafeIcecreamCone/Scoop"; });
    ASSERT_NE(out, balls.end());
    const auto ball = out->template Cast<CafeIcecreamBall>();
    // Carry leaves the finger down, so the ball hangs at the drip until Up lets go of it there.
    Carry(ball, Vec2(Find("SyrupTree/Pink/Drip")->Position()));
    Up();
    Run(1);
    EXPECT_EQ(ball->Flavor(), SyrupFlavor::Pink);
    EXPECT_LT(tub->GetCurrentProgress(), full);
    Drag(ball, PartOf(Item("CafeIcecreamCone"), "Scoop"), 1);
    EXPECT_EQ(HolderOf(ball), "CafeIcecreamCone/Scoop");

    Tap(Find("BurrowTree/Cover"));
    Run(2);
    EXPECT_EQ(Find<PetsEggHider>("BurrowTree")->CurrentState(), PetsEggHider::State::Open);
    EXPECT_TRUE(IsSeen(Item("ItemBook")));

    Tap(Find("RedBlock/Stone"));
    Run(0.6f);
    EXPECT_NEAR(Find<Renderer>("RedBlock/Light")->Alpha(), 1, 0.01f);
    EXPECT_TRUE(Sounded("EnchantedCafe_Road_Bell"));
    // The second hat is dropped on this block without any tap, which shows that an item lights a
    // block as a touch does.
    Drag(Item("ItemHat", 1), Vec2(Find("YellowBlock")->Position()), 1);
    EXPECT_GT(Find<Renderer>("YellowBlock/Light")->Alpha(), 0.9f);

    Tap(Find("VioletBush/Touch"));
    EXPECT_TRUE(Sounded("AmusementPark_Bush"));

    Drag(Item("ItemFlower"), Find("MagicPool/Water"), 1);
    EXPECT_EQ(HolderOf(Item("ItemFlower")), "MagicPool/Water");
    EXPECT_TRUE(Find<Renderer>("MagicPool/Magic")->IsEnabled());

    Tap(Find("Shower/Head/Touch"));
    Run(1.5f);
    EXPECT_TRUE(Find<PetsHatchShowerFlower>("Shower/Head")->IsShowerOn());
    EXPECT_TRUE(Sounded("EnchantedCafe_Flower_Shower"));

    Tap(Find("SpringMushroom"));
    EXPECT_TRUE(Sounded("General_SpringRider"));
}

} // namespace
