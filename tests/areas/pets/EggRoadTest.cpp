/*
 * Follows an egg along its whole road: offered by the tree, patterned at a station, hatched in the
 * nest, and sent home empty while its pet stays out. The longest test plays the full road from a
 * fixture file, and the others use small inline locations that isolate one part. Eggs, nest, tree
 * and guide are looked up in the running scene, so a location must be entered first. Hatch
 * progress runs from 0 to 1 and is carried over visits and restarts, which is why several tests
 * relaunch and compare.
 */
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/cafe/HatchableEgg.h"
#include "areas/pets/cafe/PetsCafeGlow.h"
#include "areas/pets/cafe/PetsHatchEggTree.h"
#include "areas/pets/cafe/PetsHatchNest.h"
#include "areas/pets/cafe/PetsHatchTreeArea.h"
#include "areas/pets/cafe/PetsTreeHourglass.h"
#include "areas/pets/egg_road/PetsEggGiudeHelper.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"
#include "support/Fixtures.h"
#include "support/LocationTest.h"

#include <fstream>

namespace {

class EggRoadTest : public LocationTest {
protected:
    void EnterCafe(const std::string& yaml = Fixture()) { EnterInline(yaml, "EnchantedCafe"); }
    // Reads the whole file into one string. As the default argument of EnterCafe it is read again
    // at each call made without a layout.
    static std::string Fixture() {
        std::ifstream file(FixtureFile("egg-road.yaml"));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static Ref<PetsHatchEggTree> Tree() { return Find<PetsHatchEggTree>("EggTree"); }
    static Ref<PetsHatchNest> Nest() { return Find<PetsHatchNest>("Nest"); }
    static Ref<PetsEggGiudeHelper> Guide() { return Find<PetsEggGiudeHelper>("EggGuide"); }
    // Can be null while the tree has no egg on offer, so it is tested before use where the next
    // egg may not be out yet.
    static Ref<HatchableEgg> ReadyEgg() { return Tree()->EggArea()->ReadyItem().As<HatchableEgg>(); }
    static std::vector<Ref<HatchableEgg>> Eggs() {
        std::vector<Ref<HatchableEgg>> eggs;
        for (const auto& item : Items("HatchableEgg")) eggs.push_back(item.Cast<HatchableEgg>());
        return eggs;
    }
    static bool IsSeen(Ref<ItemDraggable> item) { return item->CurrentState() != ObjectState::InActiveAndHiding; }
    // The path starts from the pet's own, so the head is found wherever the pet hangs in the
    // scene, in the nest or elsewhere.
    static Picture HeadOf(Ref<ItemPet> pet) {
        return Find<VectorSprite>(pet->Self()->Path() + "/Visual/Head")->GetPicture();
    }
    /// The pet that has come out of its egg, or none.
    static Ref<ItemPet> HatchedPet() {
        // Pets still in their shells are listed as items too, so those with an egg above them are
        // skipped.
        for (const auto& item : Items("Pet"))
            if (!item->GetInParents<HatchableEgg>()) return item.Cast<ItemPet>();
        return nullptr;
    }
};

TEST_F(EggRoadTest, AnEggFromTheTreeHatchesInTheNestInItsLookAndTheTreeOffersTheNext) {
    EnterCafe();
    Run(1.5f);
    // The empty egg is laid out last and never shown.
    const Ref<HatchableEgg> first = ReadyEgg();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->TryGetPet()->GetPetVisual()->GetPetType(), ItemPetType::Unicorn);
    EXPECT_EQ(first->CurrentState(), ObjectState::Active);
    EXPECT_EQ(Tree()->CurrentEggCount(), 1);
    const auto eggs = Eggs();
    // The egg without a pet is found by its content and not by its index, so the check holds
    // wherever it stands in the list.
    const auto empty = std::ranges::find_if(eggs, [](const auto& egg) { return !egg->HasPet(); });
    ASSERT_NE(empty, eggs.end());
    EXPECT_FALSE(IsSeen(*empty));
    EXPECT_EQ(Guide()->CurrentHintIndex(), 0);

    Drag(first, Find("Nest/Seat"), 0.5f);
    ASSERT_EQ(Nest()->Egg(), first);
    EXPECT_EQ(Guide()->CurrentHintIndex(), 1);
    // Taking the egg starts the tree's wait for the next one, and the hourglass runs during that
    // wait.
    EXPECT_FLOAT_EQ(Tree()->GetCurrentCoolDown(), 2.2f);
    EXPECT_TRUE(Find<PetsTreeHourglass>("EggTree/Hourglass")->IsAnimating());
    // During the wait there may be no ready egg, an inactive one, or still the first. What must
    // not happen is a different egg that can already be taken.
    EXPECT_FALSE(ReadyEgg() && ReadyEgg()->CurrentState() == ObjectState::Active && ReadyEgg() != first);

    // About 4 s after the drop the first egg is nearly done but not yet hatched, while the 2.2 s
    // wait of the tree is over, so the second egg is out.
    Run(3.5f);
    EXPECT_GT(first->HatchProgress(), 0.9f);
    const Ref<HatchableEgg> second = ReadyEgg();
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(second->CurrentState(), ObjectState::Active);

    Run(2);
    const Ref<ItemPet> pet = HatchedPet();
    ASSERT_TRUE(pet);
    // The look passes from shell to pet, and the picture name below is built from the same kind,
    // colour and pattern.
    EXPECT_EQ(pet->VisualSettings(), (PetVisualSettings{PetColor::Blue, PetColor::None, PetPattern::Star}));
    EXPECT_EQ(HeadOf(pet), Picture::Find("hatched-pets#Unicorn-head-Blue-Star"));
    EXPECT_TRUE(IsSeen(pet));
    EXPECT_EQ(HolderOf(pet), "Nest/Landing");
    EXPECT_FALSE(IsSeen(first));
    EXPECT_EQ(Nest()->CurrentEggCount(), 1);
    EXPECT_FALSE(Nest()->Egg());
    // The nest was the last of the guide's two stations: it ends there.
    EXPECT_FALSE(Guide()->IsGuiding());
    EXPECT_EQ(Guide()->CurrentHintIndex(), 1);

    Relaunch();
    ASSERT_TRUE(HatchedPet());
    EXPECT_EQ(HeadOf(HatchedPet()), Picture::Find("hatched-pets#Unicorn-head-Blue-Star"));
    EXPECT_EQ(Nest()->CurrentEggCount(), 1);
    // The hatched egg went home to the tree, empty, and stays out of sight.
    Run(1.5f);
    // The equality works both ways: an egg with a pet must be seen and an empty one must not.
    for (const auto& egg : Eggs()) EXPECT_EQ(IsSeen(egg), egg->HasPet());
    EXPECT_EQ(ReadyEgg()->TryGetPet()->GetPetVisual()->GetPetType(), ItemPetType::Dragon);
}

TEST_F(EggRoadTest, HatchingGoesOnInRealTimeWhileTheChildIsAwayAndAfterARestart) {
    Define("PetResort", "from: location");
    // Equal shortest and longest times take chance out of the hatching, so each second in the nest
    // adds exactly 1/60.
    Define("EnchantedCafe", R"(
from: location
props:
  Nest: {from: egg-nest, at: [0, -7], minHatchTime: 60, maxHatchTime: 60}
start:
  - {item: EnchantedCafe/HatchableEgg, on: Nest, HatchProgress: 0.5, holds: {item: PetStore/Pet, petType: Cat01}}
  - {item: EnchantedCafe/HatchableEgg, at: [10, -9], holds: {item: PetStore/Pet, petType: Dog01}}
)");
    Enter("EnchantedCafe", {"PetResort"});
    // A lookup at each call, because the location is left and entered again during the test and
    // the nest has to be found anew.
    const auto inNest = [] { return Nest()->Egg(); };
    ASSERT_TRUE(inNest());
    Run(6);
    // 6 s of 60 s is 0.1, which takes the saved 0.5 to 0.6.
    EXPECT_NEAR(inNest()->HatchProgress(), 0.6f, 0.01f);

    // Taken out, it keeps its progress, and goes on from there when it is put back.
    const Ref<HatchableEgg> egg = inNest();
    // Six seconds on the floor would add another 0.1 if progress went on outside the nest.
    Drag(egg, Vec2(-8, -9), 6);
    EXPECT_FALSE(inNest());
    EXPECT_NEAR(egg->HatchProgress(), 0.6f, 0.01f);
    Drag(egg, Find("Nest/Seat"), 6);
    EXPECT_NEAR(egg->HatchProgress(), 0.7f, 0.02f);

    GoTo("PetResort");
    Run(10);
    GoTo("EnchantedCafe");
    // Ten seconds in the other location count in full: 0.7 + 10/60 is about 0.87.
    EXPECT_NEAR(inNest()->HatchProgress(), 0.7f + 10 / 60.f, 0.02f);

    // A new run's clock starts again, below the saved stamp; that time counts as none.
    const float before = inNest()->HatchProgress();
    Relaunch();
    Step(2);
    // The small margin below allows for rounding. The one above is worth 0.6 s of hatching, far
    // more than the two frames just stepped, so time wrongly added for the break would show.
    EXPECT_GE(inNest()->HatchProgress(), before - 0.001f);
    EXPECT_LT(inNest()->HatchProgress(), before + 0.01f);
}

TEST_F(EggRoadTest, AFullEggShakesAndHatchesOnceAndAnEggWithoutAPetStaysHidden) {
    EnterCafe(R"(
from: location
props:
  Nest: {from: egg-nest, at: [0, -7]}
start:
  - {item: EnchantedCafe/HatchableEgg, on: Nest, HatchProgress: 1, holds: {item: PetStore/Pet, petType: Frog}}
  - {item: EnchantedCafe/HatchableEgg, at: [10, -9]}
)");
    // Relies on the list order: the egg without a pet comes last in the start list.
    const Ref<HatchableEgg> empty = Items("HatchableEgg").back().Cast<HatchableEgg>();
    EXPECT_FALSE(empty->HasPet());
    // Even a direct request to become active is turned down for an egg without a pet.
    empty->ToggleObject(ObjectState::Active, true);
    EXPECT_EQ(empty->CurrentState(), ObjectState::InActiveAndHiding);
    // Hatching it only opens its empty inside.
    empty->ChangeToPet();
    EXPECT_EQ(empty->CurrentState(), ObjectState::InActiveAndHiding);

    // The egg is full from the start, so a few frames are enough for the nest to schedule the
    // change. The call stays pending while the egg shakes, and a count of 1 after it shows that it
    // ran once.
    Step(3);
    EXPECT_TRUE(Nest()->HasCall(PetsHatchNest::ChangeToPetCall));
    Run(1.5f);
    ASSERT_TRUE(HatchedPet());
    EXPECT_FALSE(Nest()->HasCall(PetsHatchNest::ChangeToPetCall));
    EXPECT_EQ(Nest()->CurrentEggCount(), 1);
}

TEST_F(EggRoadTest, CarryingEggsLightsTheNestOnceAndAWrappedEggNever) {
    EnterCafe(R"(
from: location
props:
  Nest: {from: egg-nest, at: [0, -7]}
start:
  - {item: EnchantedCafe/HatchableEgg, at: [-10, -9], holds: {item: PetStore/Pet, petType: Frog}}
  - {item: EnchantedCafe/HatchableEgg, at: [10, -9], holds: {item: PetStore/Pet, petType: Pig}}
  - {item: EnchantedCafe/HatchableEgg, at: [16, -9], wrap: TakeAwayBox, holds: {item: PetStore/Pet, petType: Crab}}
)");
    int picked = 0, released = 0;
    // The two events tell of the first egg picked up and the last one put down, not of each egg,
    // so two eggs carried together raise each counter by one.
    HatchableEgg::OnEggDrag().Add({this, [&] { ++picked; }});
    HatchableEgg::OnNoEggDragged().Add({this, [&] { ++released; }});
    const auto light = Find<VectorSprite>("Nest/Glow/Light");
    const auto eggs = Eggs();

    Carry(eggs[0], Vec2(-10, -5), 0);
    Carry(eggs[1], Vec2(10, -5), 1);
    Run(1.5f);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_GT(light->Alpha(), 0.f);
    // The second finger still holds its egg, so the release must wait for that one too.
    Up(0);
    EXPECT_EQ(released, 0);
    Up(1);
    EXPECT_EQ(released, 1);
    Run(1.5f);
    EXPECT_EQ(light->Alpha(), 0.f);

    // The wrapped egg can be carried like the others, but neither event may fire, so both counters
    // stay where they were.
    Carry(eggs[2], Vec2(16, -5));
    Up();
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(released, 1);
}

TEST_F(EggRoadTest, TheShellShowsItsLookAndItsCracks) {
    EnterCafe(R"(
from: location
start:
  - {item: EnchantedCafe/HatchableEgg, at: [0, -9], HatchProgress: 0.4, VisualSettings: {Color1: Green},
     holds: {item: PetStore/Pet, petType: Snake}}
)");
    const auto egg = Item<HatchableEgg>("HatchableEgg");
    const auto cracks = Find<StreetSVGAnimator>("HatchableEgg/Visual/Cracks");
    const auto shell = Find<VectorSprite>("HatchableEgg/Visual");
    EXPECT_FLOAT_EQ(egg->HatchProgress(), 0.4f);
    // Full progress shows frame 6, and 0.4 of that is 2.4, shown as frame 2.
    EXPECT_EQ(cracks->CurrentIndex(), 2);
    EXPECT_EQ(shell->GetPicture(), Picture::Find("pet-eggs#egg-Green-None"));

    egg->SetPattern(PetPattern::Dot);
    EXPECT_EQ(shell->GetPicture(), Picture::Find("pet-eggs#egg-Green-Dot"));
    // Values outside 0 to 1 are clamped when set: 1.3 is stored as 1 with the last frame, and -0.5
    // as 0 with the first.
    for (const auto& [given, stored, frame] : {std::tuple{1.3f, 1.f, 6}, {-0.5f, 0.f, 0}}) {
        egg->SetHatchProgress(given);
        EXPECT_EQ(egg->HatchProgress(), stored);
        EXPECT_EQ(cracks->CurrentIndex(), frame);
    }
    // The pet inside wears the shell's look, and keeps a copy of its own.
    egg->ToggleObject(ObjectState::InActive, true);
    const Ref<ItemPet> pet = egg->TryGetPet();
    EXPECT_EQ(pet->VisualSettings(), egg->VisualSettings());
    // Equal values at different addresses: the pet owns its settings, so a later change to one
    // does not reach the other.
    EXPECT_NE(&pet->VisualSettings(), &egg->VisualSettings());
    EXPECT_EQ(pet->CurrentState(), ObjectState::InActiveAndHiding);

    Relaunch();
    // The start list gives no pattern, so Dot can only come from the save.
    EXPECT_EQ(Find<VectorSprite>("HatchableEgg/Visual")->GetPicture(), Picture::Find("pet-eggs#egg-Green-Dot"));
}

TEST_F(EggRoadTest, TheHourglassRunsItsSandForASecondAtLeast) {
    EnterCafe();
    const auto hourglass = Find<PetsTreeHourglass>("EggTree/Hourglass");
    int finished = 0;
    // A wait of 0.1 s is stretched to 1 s. At 0.6 s the sand is therefore still running, and by
    // 2.1 s it has ended and the callback has been called once.
    hourglass->StartAnimation(0.1f, {this, [&] { ++finished; }});
    EXPECT_FLOAT_EQ(hourglass->SandDuration(), 1);
    Run(0.6f);
    EXPECT_TRUE(hourglass->IsAnimating());
    Run(1.5f);
    EXPECT_FALSE(hourglass->IsAnimating());
    EXPECT_EQ(finished, 1);
}

TEST_F(EggRoadTest, ASprayPatternsTheEggHalfWayAndABusyStationKeepsItsPattern) {
    EnterCafe(R"(
from: location
props:
  PatternStation: {from: EnchantedCafe/pattern-station, at: [0, -5.6]}
  EggGuide: {from: EnchantedCafe/egg-guide, at: [-10, 4], stations: [PatternStation]}
start:
  - {item: EnchantedCafe/HatchableEgg, on: PatternStation/Stand, VisualSettings: {Color1: Red},
     holds: {item: PetStore/Pet, petType: Dragon}}
)");
    const auto egg = Item<HatchableEgg>("HatchableEgg");
    const auto shell = Find<VectorSprite>("HatchableEgg/Visual");
    Tap(Find("PatternStation/Stars"));
    // The pattern lands between 0.4 s and 0.6 s after the tap, so it is still None here and
    // already Star after the next 0.2 s.
    Run(0.4f);
    EXPECT_EQ(egg->VisualSettings().Pattern, PetPattern::None);
    // The stripes wait their turn, and are not sprayed after.
    Tap(Find("PatternStation/Stripes"));
    Run(0.2f);
    EXPECT_EQ(shell->GetPicture(), Picture::Find("pet-eggs#egg-Red-Star"));
    EXPECT_TRUE(Guide()->IsGuiding());
    // The guide goes on after the egg has its pattern and ends with the whole spray, here by 1.1
    // s.
    Run(0.5f);
    EXPECT_FALSE(Guide()->IsGuiding());
    Run(1);
    EXPECT_EQ(egg->VisualSettings().Pattern, PetPattern::Star);
    EXPECT_EQ(egg->VisualSettings().Color1, PetColor::Red);
}

} // namespace
