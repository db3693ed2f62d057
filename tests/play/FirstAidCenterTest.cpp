// The first-aid centre, played through touches.
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/first_aid/FirstAidCenterBandage.h"
#include "areas/pets/first_aid/FirstAidCenterBandagePatch.h"
#include "areas/pets/first_aid/FirstAidCenterCTFilm.h"
#include "areas/pets/first_aid/FirstAidCenterCTMachinePrinter.h"
#include "areas/pets/first_aid/FirstAidCenterFishBonesFrame.h"
#include "areas/pets/first_aid/FirstAidCenterFishFood.h"
#include "areas/pets/first_aid/FirstAidCenterForfex.h"
#include "areas/pets/first_aid/FirstAidCenterInjector.h"
#include "areas/pets/first_aid/FirstAidCenterMedicineChest.h"
#include "areas/pets/first_aid/FirstAidCenterOrganModelSlot.h"
#include "areas/pets/first_aid/FirstAidCenterSwimmingPoolArea.h"
#include "areas/pets/first_aid/PetsHospitalAmbulanceDoor.h"
#include "areas/pets/first_aid/PetsHospitalCabinetArea.h"
#include "areas/pets/first_aid/PetsHospitalSwingSlot.h"
#include "common/drag/QZDrag2D.h"
#include "content/characters/Animal.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Plays the first-aid centre through simulated touches and checks what the scene shows, what is
// heard and what outlives a relaunch. The helpers pick items by name, kind or holder, and can hold
// an item so that one chosen part of it meets a target. All tests but the last start with
// EnterCentre, drive the scene with taps, drags and holds, let time run, then read states and
// holders. Items are looked up again after Relaunch before their restored state is checked. The
// last test builds a small location of its own from text.
class FirstAidCenterTest : public LocationTest {
protected:
    // PetResort has to be defined before Enter names it. Its definition adds nothing to the base
    // location, so the centre is entered with a bare second location beside it. The two seconds
    // give the scene time to settle before a test touches it.
    void EnterCentre() {
        Define("PetResort", "from: location");
        Enter("FirstAidCenter", {"PetResort"});
        Run(2);
    }

    static Ref<FirstAidCenterCTMachinePrinter> Scanner() {
        return Find<FirstAidCenterCTMachinePrinter>("Scanner/Printer");
    }
    // Goes through the items called "Pet" and compares the type held by each one's visual, since
    // all kinds share that name. The first match wins, and null comes back when no pet of the kind
    // is there.
    static Ref<ItemPet> PetOfKind(ItemPetType kind) {
        for (const auto& item : Items("Pet"))
            if (const auto pet = item.Cast<ItemPet>(); pet->GetPetVisual()->GetPetType() == kind) return pet;
        return nullptr;
    }
    // A blank still in the tray is also a CTFilm, so films held by exactly "Scanner/Printer" are
    // left out, as are those that are not active. A film in the slot "Scanner/Printer/Out" has
    // another holder path and counts as printed. The list is built anew on each call, so it can be
    // used again after a relaunch.
    static std::vector<Ref<FirstAidCenterCTFilm>> PrintedFilms() {
        std::vector<Ref<FirstAidCenterCTFilm>> films;
        for (const auto& item : Items("CTFilm"))
            if (item->CurrentState() == ObjectState::Active && HolderOf(item) != "Scanner/Printer")
                films.push_back(item.Cast<FirstAidCenterCTFilm>());
        return films;
    }
    /// The middle of the area of that name on the item.
    static Vec2 MiddleOf(Ref<ItemDraggable> item, std::string_view area) {
        // Uses the bounds of the area's collider, because the origin of a part need not lie in the
        // middle of the area that reacts.
        return PartOf(item, area)->GetInChildren<ActionArea>()->AreaCollider()->Bounds().Center();
    }
    // Reads whatever lies in the output slot now, so the answer changes once that film is dragged
    // away and another is printed. Keep the reference, as the first scan does, to follow one film.
    static Ref<FirstAidCenterCTFilm> NewestFilm() { return On("Scanner/Printer/Out").Cast<FirstAidCenterCTFilm>(); }

    /// Takes the item and holds it so that its part `point` is over `target`, for so long.
    void HoldOver(Ref<ItemDraggable> item, Ref<Object> point, Vec2 target, float seconds) {
        // The finger is still down when this returns: the caller goes on with Carry or ends the
        // hold with Up. Even with 0 seconds the item spends the 5 x 12 = 60 moves of the aiming on
        // its way to the target and over it, which is enough to start a fill or a cut.
        Vec2 finger = TouchPoint(item->Self());
        Down(finger);
        Move(finger + Vec2(0, 1));
        LookAt(target);
        // Aims by correction, as the item need not follow the finger exactly. Each round measures
        // how far the point still is from the target and shifts the finger by that much. With the
        // target at x 10 and the point at 7 the finger moves by 3; if the point then stands at
        // 9.9, the next round adds 0.1. The twelve frames let the item catch up before it is
        // measured again.
        for (int round = 0; round < 5; ++round) {
            const Vec2 left = target - Vec2(point->Position());
            finger += left;
            for (int frame = 0; frame < 12; ++frame) Move(finger);
        }
        // A finger never holds quite still.
        for (int frame = 0; frame < int(seconds * 60); ++frame) Move(finger + Vec2(frame % 2 ? 0.01f : -0.01f, 0));
    }
};

TEST_F(FirstAidCenterTest, ACharacterAndAPetAreScannedTheirFilmsPrintAndAnEmptyTrayFlashesItsNotice) {
    EnterCentre();
    const auto scanner = Scanner();
    // The crab starts on the floor by the scanner, whose stand is empty and its screen off.
    const auto crab = PetOfKind(ItemPetType::Crab);
    // "SceneRoot" as holder means that the crab lies loose in the scene and no slot has it.
    ASSERT_EQ(HolderOf(crab), "SceneRoot");
    ASSERT_FALSE(scanner->IsScreenOn());
    // With nobody on the stand, the button does nothing.
    Tap(Find("Scanner/Printer/Button"));
    EXPECT_FALSE(scanner->IsPrinting());

    const auto cat = Item<Animal>("ChildCat");
    Drag(cat, Find("Scanner/Stand"));
    ASSERT_EQ(HolderOf(cat), "Scanner/Stand");
    EXPECT_TRUE(scanner->IsScreenOn());
    EXPECT_TRUE(WasHeard("FirstAidCenter_CTMachine_Running_Loop"));
    Tap(Find("Scanner/Printer/Button"));
    EXPECT_TRUE(scanner->IsPrinting());
    EXPECT_TRUE(WasHeard("FirstAidCenter_CTMachine_On"));
    // Gives the print time to come out, since NewestFilm finds it only in the output slot.
    Run(2);
    const auto first = NewestFilm();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetFilmType(), FilmType::Animal);

    Drag(cat, Vec2(-58, -10));
    EXPECT_FALSE(scanner->IsScreenOn());
    EXPECT_TRUE(WasHeard("FirstAidCenter_CTMachine_Off"));
    // Empties the output slot, so that the next film found there can only be the crab's.
    Drag(first, Vec2(-44, -10));

    Drag(crab, Find("Scanner/Stand"));
    ASSERT_EQ(HolderOf(crab), "Scanner/Stand");
    Tap(Find("Scanner/Printer/Button"));
    Run(2);
    ASSERT_TRUE(NewestFilm());
    EXPECT_EQ(NewestFilm()->GetFilmType(), FilmType::Crab);
    // The kind belongs to the film from its printing on: a later patient on the stand must not
    // change a film already taken away.
    EXPECT_EQ(first->GetFilmType(), FilmType::Animal);

    // Three blanks were left: the fourth touch finds the tray empty.
    for (int print = 0; print < 3; ++print) {
        // The finished film leaves the slot before each new print; the spots are x -42, -41 and
        // -40. The crab is still on the stand, so these three are of its kind too.
        Drag(NewestFilm(), Vec2(-42 + print, -10.5f));
        Tap(Find("Scanner/Printer/Button"));
        Run(2);
    }
    Drag(NewestFilm(), Vec2(-38, -10.5f));
    Tap(Find("Scanner/Printer/Button"));
    EXPECT_TRUE(Find("Scanner/Printer")->FindChild("RedNotice")->IsActiveSelf());
    EXPECT_FALSE(scanner->IsPrinting());
    // The notice goes out by itself; nothing is touched in between.
    Run(1.2f);
    EXPECT_FALSE(Find("Scanner/Printer")->FindChild("RedNotice")->IsActiveSelf());

    // Sorted, because items may be found in another order after a relaunch. Only how many films
    // there are of each kind is compared.
    const auto films = [] {
        std::vector<FilmType> types;
        for (const auto& film : PrintedFilms()) types.push_back(film->GetFilmType());
        std::ranges::sort(types);
        return types;
    };
    // The five printed, and nothing else: every film in the centre comes out of the scanner.
    const auto before = films();
    EXPECT_EQ(before.size(), 5u);
    Relaunch();
    EXPECT_EQ(films(), before);
}

TEST_F(FirstAidCenterTest, EachPatientGetsTheFilmOfItsKind) {
    EnterCentre();
    // Asks for the kind directly, with no stand and no printing. A cat who is a character gets
    // Animal while a cat who is a pet gets Pet, and WildAnimal shares Bird with the bird. The
    // lungs are no patient, so they have no film at all.
    const std::pair<Ref<ItemDraggable>, std::optional<FilmType>> patients[] = {
        {Item("ChildCat"), FilmType::Animal},           {PetOfKind(ItemPetType::Crab), FilmType::Crab},
        {PetOfKind(ItemPetType::Cat03), FilmType::Pet}, {PetOfKind(ItemPetType::Bird02), FilmType::Bird},
        {Item("WildAnimal"), FilmType::Bird},           {Item("Lungs"), std::nullopt},
    };
    for (const auto& [patient, film] : patients)
        EXPECT_EQ(FirstAidCenterCTMachinePrinter::FilmTypeOf(patient), film) << patient->Self()->Path();
}

TEST_F(FirstAidCenterTest, TheSyringeFillsAtABottleInjectsAPetAndKeepsAHalfFillAcrossARelaunch) {
    EnterCentre();
    const auto syringe = Item<FirstAidCenterInjector>("Injector");
    const auto bottle = Item("BlueBottle");
    const Vec2 neck = MiddleOf(bottle, "Neck");
    // The tip has to be over the neck, not the middle of the syringe. Three seconds are more than
    // a full dose needs, and the ratio stops at exactly 1.
    HoldOver(syringe, syringe->TipPoint(), neck, 3);
    EXPECT_FLOAT_EQ(syringe->GetFillRatio(), 1);
    EXPECT_NE(syringe->CurrentColor(), Color::White());
    const auto cat = PetOfKind(ItemPetType::Cat03);
    // The finger is still down from the hold, so the full syringe is carried straight on to the
    // pet and let go there.
    Carry(syringe, PartOf(cat, "TreatPoint")->Position());
    Up();
    // The injection is looked at twice: half a second after the release it is still running, and
    // one second later it is over, with the syringe empty and white again.
    Run(0.5f);
    EXPECT_EQ(HolderOf(syringe), "Pet/TreatPoint");
    EXPECT_TRUE(syringe->IsInjecting());
    EXPECT_TRUE(WasHeard("FirstAidCenter_Injector_Inject"));
    Run(1);
    EXPECT_FALSE(syringe->IsInjecting());
    EXPECT_FLOAT_EQ(syringe->GetFillRatio(), 0);
    EXPECT_EQ(syringe->CurrentColor(), Color::White());

    // Half a dose, put down on the table, is there again with its colour after a relaunch.
    const auto pink = Item("PinkBottle");
    HoldOver(syringe, syringe->TipPoint(), MiddleOf(pink, "Neck"), 0);
    Carry(syringe, Find("TreatTable")->Position() + Vec3(-1.4f, 3.4f, 0));
    Up();
    Run(1.5f);
    // How much went in depends on the time spent over the neck while aiming, so the ratio is read
    // and not assumed. The two limits only make sure that it is a part of a dose, neither empty
    // nor full.
    const float ratio = syringe->GetFillRatio();
    ASSERT_GT(ratio, 0.2f);
    ASSERT_LT(ratio, 0.9f);
    const Color colour = syringe->CurrentColor();
    Relaunch();
    const auto again = Item<FirstAidCenterInjector>("Injector");
    EXPECT_NEAR(again->GetFillRatio(), ratio, 0.01f);
    EXPECT_EQ(again->CurrentColor(), colour);
    // The liquid's width follows the ratio, so a syringe at 0.5 shows its liquid at scale 0.5.
    // This proves that the picture was restored along with the number.
    EXPECT_NEAR(Find("Injector/Liquid")->LocalScale().x, ratio, 0.01f);
    EXPECT_EQ(HolderOf(Item("Injector")), "TreatTable/Top");
}

TEST_F(FirstAidCenterTest, ScissorsCutPatchesFromTheRollAPatchSticksOnAPetABottleDyesItAndItSticksOnACharacter) {
    EnterCentre();
    const auto roll = Item<FirstAidCenterBandage>("Bandage");
    ASSERT_EQ(roll->PatchCount(), 4);
    const auto scissors = Item<FirstAidCenterForfex>("Forfex");
    const Vec2 edge = MiddleOf(roll, "Edge");
    HoldOver(scissors, Find("Forfex/Tip"), edge, 0);
    Up();
    Run(1);
    // The scissors may snip more than once while they are over the edge, so the count is read
    // here. One to three patches must be left: at least one was cut, and one is still needed for
    // the pull below.
    const int left = roll->PatchCount();
    EXPECT_LT(left, 4);
    ASSERT_GT(left, 0);
    EXPECT_TRUE(WasHeard("Item_Scissors"));
    EXPECT_FALSE(scissors->IsSnipping());

    // A finger on the roll's end pulls out a patch and drags it away at once.
    const Vec2 end = TouchPoint(Find("Bandage/Visual/End"));
    Down(end);
    Move(end + Vec2(0, 0.5f));
    // The patches already cut bear the same name, so the new one is told apart by being the one
    // under the finger.
    const auto dragged = [] {
        for (const auto& item : Items("BandagePatch"))
            if (item->Drag()->IsDragging()) return item.Cast<FirstAidCenterBandagePatch>();
        return Ref<FirstAidCenterBandagePatch>{};
    }();
    ASSERT_TRUE(dragged) << "the finger drags the new patch";
    EXPECT_EQ(roll->PatchCount(), left - 1);
    const auto crab = PetOfKind(ItemPetType::Crab);
    const Vec2 spot = PartOf(crab, "TreatPoint")->Position();
    LookAt(spot);
    Vec2 finger = end;
    // The same correction as in HoldOver, written out because the finger is already down and must
    // not let go of the patch. It comes to rest with the patch's origin 0.55 below the treat
    // point: for a point at y 3, at y 2.45.
    for (int round = 0; round < 5; ++round) {
        finger += spot - Vec2(dragged->Self()->Position()) - Vec2(0, 0.55f);
        for (int frame = 0; frame < 15; ++frame) Move(finger);
    }
    Up();
    Run(1.5f);
    const auto patch = dragged;
    ASSERT_EQ(HolderOf(patch), "Pet/TreatPoint");

    // The brown bottle held over it dyes it: the puff at once, the picture a second later.
    Drag(patch, Vec2(-60, -10.5f));
    HoldOver(Item("BrownBottle"), Item("BrownBottle")->Self(), Vec2(patch->Self()->Position()) + Vec2(0, 0.5f), 0.3f);
    Up();
    EXPECT_EQ(patch->GetColor(), BandagePatchColor::Brown);
    EXPECT_TRUE(WasHeard("FirstAidCenter_BandagePatch_Dye"));
    Run(1.5f);
    const auto cat = Item<Animal>("ChildCat");
    Drag(patch, PartOf(cat, "TreatmentArea"));
    ASSERT_EQ(patch->ParentArea(), PartOf(cat, "TreatmentArea")->GetInChildren<ActionArea>());

    Relaunch();
    // Reached through the character's own treatment area, which shows that the patch came back on
    // her and not just somewhere in the room.
    const auto stuck = PartOf(Item("ChildCat"), "TreatmentArea")->GetInChildren<ActionAreaAttach>()->FirstItem();
    ASSERT_TRUE(stuck);
    EXPECT_EQ(stuck.Cast<FirstAidCenterBandagePatch>()->GetColor(), BandagePatchColor::Brown);
    // The roll keeps its count as well: with 3 left after the cutting and one pulled out, it comes
    // back with 2.
    EXPECT_EQ(Item<FirstAidCenterBandage>("Bandage")->PatchCount(), left - 1);
}

TEST_F(FirstAidCenterTest, TheFinishedFishBonePuzzleGivesItsPrizeTheFishAreFedAndTheBonesGoBackWhereTheyStarted) {
    EnterCentre();
    const auto frame = Find<FirstAidCenterFishBonesFrame>("FishBones");
    const auto prize = Item("FishBonesFrame");
    // The prize is in the scene from the start, hidden. Finishing the puzzle brings it out.
    ASSERT_EQ(prize->CurrentState(), ObjectState::InActiveAndHiding);
    ASSERT_EQ(HolderOf(Item("FishBonesRib")), "FishBones/Ribs") << "the ribs start in the lightbox, as a hint";
    Drag(Item("FishBonesHead"), Find("FishBones/Head"));
    EXPECT_TRUE(WasHeard("Playground_Puzzle_Insert"));
    EXPECT_FALSE(frame->IsComplete());
    Drag(Item("FishBonesSpine"), Find("FishBones/Spine"), 0.1f);
    EXPECT_TRUE(frame->IsComplete());
    EXPECT_TRUE(WasHeard("Playground_Puzzle_Done"));
    // The puzzle is complete as soon as the last bone is in, but the prize needs this time to
    // appear and land.
    Run(1.5f);
    EXPECT_EQ(prize->CurrentState(), ObjectState::Active);
    EXPECT_EQ(HolderOf(prize), "SceneRoot");

    const auto food = Item<FirstAidCenterFishFood>("FishFood");
    // The hold is aimed 1.5 to the left of the feeding point and 1 above it, as it is the food's
    // origin that is brought there.
    HoldOver(food, food->Self(), Find("FishTank/FeedOrange")->Position() + Vec3(-1.5f, 1, 0), 0.5f);
    EXPECT_TRUE(food->IsPouring());
    EXPECT_TRUE(WasHeard("FishFood"));
    Up();
    Run(0.5f);
    EXPECT_FALSE(food->IsPouring());
    // Fed, they come up to the surface, and tapped they flee: all of each fish stays in the water, under the rim.
    const Rect water = Find<BoxCollider>("FishTank/Tank")->Bounds();
    Tap(Find("FishTank/PinkFish"));
    // Eight seconds at 60 frames each, checked frame by frame, because a fish that left the water
    // for a moment would be back by the end.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        for (const char* fish : {"FishTank/OrangeFish/Body", "FishTank/PinkFish/Body", "FishTank/PinkFish/Blow"}) {
            // The drawn bounds are compared, not the fish's position, so that no fin can stick
            // out. The water is widened by 0.05 in all, 0.025 on each side, to allow for rounding.
            const Rect body = Find<VectorSprite>(fish)->WorldBounds();
            ASSERT_TRUE(Rect::Around(water.Center(), water.Size() + Vec2(0.05f)).Contains(body))
                << fish << " at frame " << frame;
        }
    }

    const Vec2 prizeAt = PlaceOf(prize);
    Relaunch();
    EXPECT_EQ(HolderOf(Item("FishBonesFrame")), "SceneRoot");
    EXPECT_NEAR(glm::distance(PlaceOf(Item("FishBonesFrame")), prizeAt), 0, 0.05f);
    // The bones are back at their starting places, so the puzzle is open again, while the prize
    // already won stays where it lay.
    EXPECT_FALSE(Find<FirstAidCenterFishBonesFrame>("FishBones")->IsComplete());
    for (const auto& [bone, holder] :
         {std::pair{"FishBonesHead", "ToyShelf/Top"}, std::pair{"FishBonesRib", "FishBones/Ribs"},
          std::pair{"FishBonesSpine", "ToyShelf/Top"}})
        EXPECT_EQ(HolderOf(Item(bone)), holder) << bone;
}

TEST_F(FirstAidCenterTest, AClosedDrawerHidesItsThingsAndALowerOneTakesNothingWhileTheOneAboveIsOpen) {
    EnterCentre();
    const auto top = Find<PetsHospitalCabinetArea>("Cabinet/Top");
    const auto middle = Find<PetsHospitalCabinetArea>("Cabinet/Middle");
    const auto lungs = Item("Lungs");
    EXPECT_EQ(lungs->CurrentState(), ObjectState::InActiveAndHiding);
    Tap(Find("Cabinet/Top/Front/Handle"));
    EXPECT_TRUE(top->IsOpen());
    EXPECT_EQ(lungs->CurrentState(), ObjectState::Active);
    EXPECT_TRUE(WasHeard("General_Cupboard_Open"));
    Tap(Find("Cabinet/Top/Front/Handle"));
    EXPECT_TRUE(top->IsOpen()) << "a touch during the slide does nothing";
    // Outlasts the slide; a touch on the handle counts again from here.
    Run(0.6f);
    EXPECT_FALSE(middle->CanItemTriggerArea(Item("PetToyThermometer"), true));
    Tap(Find("Cabinet/Top/Front/Handle"));
    Run(0.6f);
    EXPECT_FALSE(top->IsOpen());
    EXPECT_EQ(lungs->CurrentState(), ObjectState::InActiveAndHiding);
}

TEST_F(FirstAidCenterTest, TheBayOpensWingByWingTheSwingDiesOutThePoolFloatsAndSinksAndTheOrganCasePops) {
    EnterCentre();
    const auto bay = Find<PetsHospitalAmbulanceDoor>("AmbulanceBay");
    const Ref<Object> first = Find("AmbulanceBay/RightWing");
    const Ref<Object> second = Find("AmbulanceBay/LeftWing");
    // The place of the shut wing is read from the scene, so the check below asks whether it has
    // moved at all, wherever it starts.
    const float secondShut = second->LocalPosition().x;
    Tap(Find("AmbulanceBay/ShutLeaf"));
    EXPECT_TRUE(bay->IsOpen());
    Run(0.2f);
    EXPECT_GT(first->LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(second->LocalPosition().x, secondShut) << "the second wing waits for the first";
    // By now both wings have finished, and they stand exactly at their open places.
    Run(1.5f);
    EXPECT_FLOAT_EQ(first->LocalPosition().x, 3.1f);
    EXPECT_FLOAT_EQ(second->LocalPosition().x, 2.8f);
    EXPECT_FLOAT_EQ(PetsHospitalAmbulanceDoor::SlideSeconds(2), 0.3f);

    const auto swing = Find<PetsHospitalSwingSlot>("Swing/Pivot/Slot");
    EXPECT_TRUE(swing->IsSwinging());
    // Someone sits on the swing from the start and keeps it going, so the seat has to be emptied
    // before it can die out.
    Drag(swing->FirstItem(), Vec2(21, -10.5f), 0.2f);
    Run(6);
    EXPECT_FALSE(swing->IsSwinging()) << "an empty swing dies out";
    EXPECT_LE(swing->TargetAngle(), 0);

    const auto pool = Find<FirstAidCenterSwimmingPoolArea>("TherapyPool/Water");
    const Vec2 water = pool->AreaCollider()->Bounds().Center();
    const auto bear = Item<Animal>("Bear");
    Drag(bear, water);
    ASSERT_EQ(HolderOf(bear), "TherapyPool/Water");
    EXPECT_NEAR(bear->Self()->Position().y, Find("TherapyPool/Water/Bottom")->Position().y, 0.05f);
    // In the water her hands take small things only. Once she is out of the pool, below, big ones
    // are accepted again, so the limit must be lifted on leaving.
    EXPECT_TRUE(bear->LeftHandArea()->IsItemSizeAccepted(ItemDraggableSize::ItemSmall));
    EXPECT_FALSE(bear->LeftHandArea()->IsItemSizeAccepted(ItemDraggableSize::ItemBig));
    const auto duck = Item("RubberDucky");
    EXPECT_GT(duck->Self()->Position().y, bear->Self()->Position().y);
    Drag(bear, Vec2(22, -10.5f));
    EXPECT_TRUE(bear->LeftHandArea()->IsItemSizeAccepted(ItemDraggableSize::ItemBig));

    const auto organs = Find<FirstAidCenterOrganModelSlot>("OrganModel/Case");
    ASSERT_EQ(HolderOf(Item("Heart")), "OrganModel/Case");
    EXPECT_FALSE(organs->IsOpened()) << "the heart that starts in the case does not pop the lid";
    // Takes the heart out first, to make room in the case for the lungs.
    Drag(Item("Heart"), Vec2(-44, -10.5f));
    Run(1.2f);
    // The lungs lie hidden in the top drawer and can be dragged only once it is open.
    Tap(Find("Cabinet/Top/Front/Handle"));
    Run(0.6f);
    Drag(Item("Lungs"), Find("OrganModel/Case"), 0.1f);
    EXPECT_TRUE(organs->IsOpened());
    EXPECT_TRUE(WasHeard("FirstAidCenter_OrganCase_Open"));
    // The lid shuts by itself after the pop, with the lungs staying inside.
    Run(1.2f);
    EXPECT_FALSE(organs->IsOpened());
    EXPECT_EQ(HolderOf(Item("Lungs")), "OrganModel/Case");
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Lungs")), "OrganModel/Case");
    EXPECT_FALSE(Find<FirstAidCenterOrganModelSlot>("OrganModel/Case")->IsOpened())
        << "a model restored in the case does not pop the lid";
}

TEST_F(FirstAidCenterTest, SavedIndicesOutOfRangeKeepTheDefaultLook) {
    // One index lies above its range and one below it, 99 for the film and -3 for the patch, so
    // both ends are tried. The cover is placed in the chest's Lid slot by the same text, to show
    // that a chest loaded with its lid on knows it.
    EnterInline(R"(
from: location
start:
  - {item: FirstAidCenter/CTFilm, filmType: 99, at: [-8, -9]}
  - {item: FirstAidCenter/BandagePatch, color: -3, at: [-2, -9]}
  - {item: FirstAidCenter/MedicineChest, at: [4, -9], holds: {item: FirstAidCenter/MedicineChestCover, on: Lid}}
)");
    EXPECT_EQ(Item<FirstAidCenterCTFilm>("CTFilm")->GetFilmType(), FilmType::Animal);
    EXPECT_EQ(Item<FirstAidCenterBandagePatch>("BandagePatch")->GetColor(), BandagePatchColor::White);
    EXPECT_TRUE(Item<FirstAidCenterMedicineChest>("MedicineChest")->HasLid());
}

} // namespace
