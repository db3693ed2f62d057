/*
 * Follows pets through sleeping, waking, blinking, eating, leaving droppings, dressing and saving,
 * in rooms that each test describes itself. The helpers find a pet by its kind and reach its parts
 * below Visual, whose pictures show most of its state. Droppings are borrowed from a shared pool,
 * so several checks ask whether one is pooled, borrowed or lying in the room. Meals and faces are
 * timed: a test looks just before and just after a change is due, or saves in the middle of it.
 */
#include "areas/mall/pet_model/ActionAreaPetMouth.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/ItemPetNecklace.h"
#include "areas/mall/pet_model/ItemPetPoop.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/saving/records/ItemSaveData.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/ItemTest.h"

namespace {

class PetTest : public ItemTest {
protected:
    // Pets share one item name, so the kind shown by the visual tells them apart.
    static Ref<ItemPet> Pet(ItemPetType type) {
        for (const auto& item : Items("Pet"))
            if (const auto pet = item.Cast<ItemPet>(); pet->GetPetVisual()->GetPetType() == type) return pet;
        Fail("there is no {}", EnumName(type));
    }
    /// The first that is still there to be taken.
    static Ref<ItemDraggable> Untouched(std::string_view name) {
        // Eaten food keeps its name but is no longer Active. Skipping it makes a second
        // Feed("Apple") take the second apple.
        for (const auto& item : Items(name))
            if (item->CurrentState() == ObjectState::Active) return item;
        Fail("there is no {} left", name);
    }
    static Ref<Object> PartOf(Ref<ItemPet> pet, std::string_view part) {
        // Parts are named from below Visual: "Head/Mouth" is looked up as "Visual/Head/Mouth".
        const Ref<Object> found = pet->Self()->FindChild("Visual/" + std::string(part));
        if (!found) Fail("{} has no {}", pet->Self()->Name(), part);
        return found;
    }
    static Picture PictureOf(Ref<ItemPet> pet, std::string_view part) {
        return PartOf(pet, part)->Get<VectorSprite>()->GetPicture();
    }
    // With false, finds the droppings that are out of the pool. That includes the hidden ones that
    // a pet holds ready, so it is not the number lying in the room.
    static std::vector<Ref<ItemPetPoop>> Droppings(bool pooled) {
        std::vector<Ref<ItemPetPoop>> found;
        for (const auto& poop : Object::FindAll<ItemPetPoop>(Inactive::Include))
            if (ItemDraggablePoolManager::Instance().IsPooled(poop) == pooled) found.push_back(poop);
        return found;
    }
    // Those out of the pool and visible, which are the ones really dropped.
    static std::vector<Ref<ItemPetPoop>> DroppedPoops() {
        std::vector<Ref<ItemPetPoop>> found;
        for (const auto& poop : Droppings(false))
            if (poop->Self()->IsActiveInScene()) found.push_back(poop);
        return found;
    }
    // The settling time decides how far the meal has got on return: after 0.1 or 0.2 seconds the
    // food is still shrinking.
    void Feed(std::string_view food, Ref<ItemPet> pet, float settleSeconds = 0.2f) {
        Drag(Untouched(food), PartOf(pet, "Head/Mouth"), settleSeconds);
    }
};

TEST_F(PetTest, EachKindHasTheVoiceThatItsNameSoundsLike) {
    struct Case {
        ItemPetType type;
        std::string_view voice, brushed;
        float pitch;
    };
    // The three dogs share a bark and differ in pitch alone. Some kinds borrow from another: a
    // brushed bird purrs like a cat, a hamster squeaks as a gerbil, and the unicorn and the dragon
    // slurp like the snake.
    for (const Case& kind : {
             Case{ItemPetType::Dog02, "Pet_Dog_Bark", "Pet_Dog_Bark", 2},
             Case{ItemPetType::Dog01, "Pet_Dog_Bark", "Pet_Dog_Bark", 0.65f},
             Case{ItemPetType::Dog03, "Pet_Dog_Bark", "Pet_Dog_Bark", 1},
             Case{ItemPetType::Cat04, "Pet_Cat_Meow", "Pet_Cat_Meow", 1},
             Case{ItemPetType::Bird02, "Pet_Bird_Chirp", "Pet_Cat_Pur", 1},
             Case{ItemPetType::Wibbet, "Pet_Wibbet_Slurp", "Pet_Wibbet_Brush", 1},
             Case{ItemPetType::Chicken01, "Pet_Chicken_Chirp", "Pet_Chicken_Brush", 1},
             Case{ItemPetType::Hamster05, "Pet_Gerbil_Squeak", "Pet_Gerbil_Squeak", 1},
             Case{ItemPetType::Spider, "Pet_Insect_3", "Pet_Insect_3", 1},
             Case{ItemPetType::Shrimp, "Pet_Arthropod_1", "Pet_Arthropod_1", 1},
             Case{ItemPetType::Manatee, "Pet_Sealife_1", "Pet_Sealife_1", 1},
             Case{ItemPetType::Snake, "Pet_Lizard_Slurp", "Pet_Lizard_Slurp", 1},
             Case{ItemPetType::Unicorn, "Pet_Lizard_Slurp", "Pet_Lizard_Slurp", 1},
             Case{ItemPetType::Dragon, "Pet_Lizard_Slurp", "Pet_Lizard_Slurp", 1},
             Case{ItemPetType::Frog, "Pet_Frog", "Pet_Frog", 1},
             Case{ItemPetType::Pig, "Pet_Pig", "Pet_Pig", 1},
         }) {
        SCOPED_TRACE(EnumName(kind.type));
        EXPECT_EQ(ItemPet::SoundNameOf(kind.type), kind.voice);
        EXPECT_EQ(ItemPet::BrushSoundNameOf(kind.type), kind.brushed);
        // Compared exactly, so the pitch has to be the same float, such as 0.65f.
        EXPECT_EQ(ItemPet::SoundPitchOf(kind.type), kind.pitch);
    }
}

TEST_F(PetTest, APetSleepsInItsBasketAndWakesHappyAndCallingWhenPickedUp) {
    EnterRoom(R"({item: PetStore/Pet, petType: Cat03, HaveMud: true, at: [0, -9]},
                 {item: PetStore/Pet, petType: Dog05, wrap: TakeAwayBox, at: [8, -9]})",
              "Basket: {from: prop, picture: house-kitchen#table, at: [12, -9], children: "
              "{Bed: {from: slot, at: [0, 3.5], width: 4, animalPose: Sleep}}}");
    const Ref<ItemPet> cat = Pet(ItemPetType::Cat03);
    const auto visual = cat->GetPetVisual();
    // The mud has a picture for each pose: Cat03-mud awake and Cat03-sleep-mud asleep.
    EXPECT_EQ(PictureOf(cat, "Mud"), Picture::Find("pets#Cat03-mud"));

    // The slot's animalPose of Sleep is what puts the cat to sleep when it is laid there.
    Drag(cat, Find("Basket/Bed"));
    EXPECT_TRUE(visual->IsSleeping());
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Sleeping);
    EXPECT_FLOAT_EQ(visual->HeadTransform()->LocalPosition().y, PetVisual::sleepHeadPos);
    EXPECT_EQ(PictureOf(cat, "Mud"), Picture::Find("pets#Cat03-sleep-mud"));
    EXPECT_TRUE(PartOf(cat, "Head/Sleep")->Get<EffectController>()->IsPlaying());
    // Asleep, it does not blink.
    Run(5);
    // A blink shows this same face, so what would give one away is a return to Normal when it
    // ends. Five seconds are longer than the time in which an awake pet blinks once.
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Sleeping);

    Carry(cat, Vec2(0, -6));
    // Checked before the cat is let go: being picked up wakes it, not landing. Its happy face then
    // passes within 1.2 seconds.
    EXPECT_FALSE(visual->IsSleeping());
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Happy);
    EXPECT_TRUE(IsSounding("Pet_Cat_Meow"));
    EXPECT_FLOAT_EQ(visual->HeadTransform()->LocalPosition().y, PetVisual::awakeHeadPos);
    Up();
    Run(1.2f);
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Normal);

    // A wrapped pet is a parcel: it neither sleeps nor calls.
    const Ref<ItemPet> dog = Pet(ItemPetType::Dog05);
    // The cat has left, so the bed is free and only the wrapping can keep the dog awake.
    Drag(dog, Find("Basket/Bed"));
    EXPECT_FALSE(dog->GetPetVisual()->IsSleeping());
    Carry(dog, Vec2(4, -6));
    EXPECT_FALSE(IsSounding("Pet_Dog_Bark"));
}

TEST_F(PetTest, AFaceBlinksAndAHatchedKindWearsItsColours) {
    EnterRoom(R"({item: PetStore/Pet, petType: Unicorn, at: [0, -9]},
                 {item: PetStore/Pet, petType: Cat01, VisualSettings: {Color1: Blue}, at: [8, -9]})");
    const Ref<ItemPet> unicorn = Pet(ItemPetType::Unicorn);
    // Pictures of hatched kinds are named by kind, part, colour and pattern, with None for what is
    // not set. Purple with Strip gives Unicorn-head-Purple-Strip.
    EXPECT_EQ(PictureOf(unicorn, "Head"), Picture::Find("hatched-pets#Unicorn-head-None-None"));
    EXPECT_EQ(PictureOf(unicorn, "Body"), Picture::Find("hatched-pets#Unicorn-body-None-None"));
    // The unicorn does have a Tail part, or PartOf would fail, but no picture is on it.
    EXPECT_EQ(PictureOf(unicorn, "Tail"), Picture());
    unicorn->SetVisualSettings({PetColor::Purple, PetColor::None, PetPattern::Strip});
    EXPECT_EQ(PictureOf(unicorn, "Head"), Picture::Find("hatched-pets#Unicorn-head-Purple-Strip"));
    // A kind that never hatches keeps its own pictures.
    EXPECT_EQ(PictureOf(Pet(ItemPetType::Cat01), "Head"), Picture::Find("pets#Cat01-head"));

    const auto visual = unicorn->GetPetVisual();
    // The face is asked for one second: at 0.9 it still holds, at 1.1 it is over.
    visual->SetFace(ItemPetFaceType::Happy, 1);
    Run(0.9f);
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Happy);
    Run(0.2f);
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Normal);
    // Over 4.2 seconds the eyes are shut for 0.2 seconds in all, which is one blink. At 60 frames
    // a second that is 12 frames, and 10 to 14 would pass.
    int framesShut = 0;
    for (int frame = 0; frame < 4.2f * Time::FramesPerSecond; ++frame) {
        Step();
        framesShut += visual->GetPetFaceType() == ItemPetFaceType::Sleeping;
    }
    EXPECT_NEAR(framesShut, 0.2f * Time::FramesPerSecond, 2);

    visual->PlayEatAnimation();
    Run(0.05f);
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Happy);
    // The pet falls asleep in the middle of its eating animation. When the happy face of the meal
    // runs out, it must not put Normal over the sleeping face.
    unicorn->ToggleSleep(true, false);
    Run(1);
    EXPECT_EQ(visual->GetPetFaceType(), ItemPetFaceType::Sleeping);
}

TEST_F(PetTest, APetEatsAndTwoSecondsLaterLeavesADroppingThatATapPuffsAway) {
    EnterRoom(R"({item: PetStore/Pet, petType: Dog02, at: [0, -9]}, {food: Apple, at: [6, -9]},
                 {food: Apple, at: [8, -9]}, {food: Banana, at: [10, -9]})");
    const Ref<ItemPet> dog = Pet(ItemPetType::Dog02);
    const Ref<ItemDraggable> apple = Untouched("Apple");
    Feed("Apple", dog);
    // Food shrinks as it is eaten, so a scale below 1 means that the meal has begun.
    EXPECT_LT(apple->Self()->LocalScale().x, 1);
    Run(1);
    EXPECT_EQ(apple->CurrentState(), ObjectState::InActiveAndHiding);
    // About 1.2 seconds after feeding there is nothing yet. At about 2.4 seconds, past the two
    // that it takes, one dropping lies there.
    EXPECT_TRUE(DroppedPoops().empty());
    Run(1.2f);
    ASSERT_EQ(DroppedPoops().size(), 1u);
    const Ref<ItemPetPoop> poop = DroppedPoops().front();
    EXPECT_EQ(HolderOf(poop), "SceneRoot");
    EXPECT_EQ(poop->GetInChildren<VectorSprite>()->GetPicture(), Picture::Find("pets#Dog02-poop"));

    Tap(poop->Self());
    // The fade has ended by now, and the dropping is back in the pool instead of destroyed.
    Run(1.2f);
    EXPECT_TRUE(ItemDraggablePoolManager::Instance().IsPooled(poop));

    // A dropping that is put away by a save while it fades goes back to the pool once, not again when its fade
    // would have ended.
    Feed("Apple", dog);
    Run(3.2f);
    ASSERT_EQ(DroppedPoops().size(), 1u);
    Tap(DroppedPoops().front()->Self());
    // The save comes right after the tap, with the fade still running, and has to hide the
    // dropping at once.
    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_TRUE(DroppedPoops().empty());
    // Takes a dropping out of the pool, as a pet would. If the fade that was cut short still had
    // its ending to come, it would put this one away within the next 1.5 seconds.
    const auto reused = ItemDraggablePoolManager::Instance().GetItem(ItemPet::poopItemId);
    reused->Self()->SetActive(true);
    Run(1.5f);
    EXPECT_FALSE(ItemDraggablePoolManager::Instance().IsPooled(reused));
    EXPECT_EQ(SavedText().find("20502"), std::string::npos);

    // A sleeper eats nothing.
    dog->ToggleSleep(true, false);
    // Given a whole second, far longer than a meal needs to begin, the banana must still be Active
    // and not in the mouth.
    Feed("Banana", dog, 1);
    EXPECT_NE(HolderOf(Item("Banana")), "Head/Mouth");
    EXPECT_EQ(Item("Banana")->CurrentState(), ObjectState::Active);
}

// A save must not catch food half eaten. Each round saves 0.1 seconds into a meal and expects the
// end state as soon as the save returns, with no frame in between.
TEST_F(PetTest, EverySaveFinishesTheMealsUnderWay) {
    EnterRoom(R"({item: PetStore/Pet, petType: Hamster01, at: [0, -9]}, {food: Apple, at: [6, -9]},
                 {food: Cake, at: [8, -9]}, {item: Supermarket/Water, at: [-6, -9]})");
    const Ref<ItemPet> hamster = Pet(ItemPetType::Hamster01);
    for (const std::string_view food : {"Apple", "Cake"}) {
        SCOPED_TRACE(food);
        const Ref<ItemDraggable> meal = Untouched(food);
        Feed(food, hamster, 0.1f);
        // Makes sure that the meal is really under way; otherwise the check after the save would
        // prove little.
        ASSERT_LT(meal->Self()->LocalScale().x, 1);
        ASSERT_TRUE(Manager()->SaveSceneData());
        EXPECT_EQ(meal->CurrentState(), ObjectState::InActiveAndHiding);
    }
    // A drink empties its glass, which falls to the floor.
    Feed("Water", hamster, 0.1f);
    EXPECT_TRUE(IsSounding("Drinking"));
    ASSERT_TRUE(Manager()->SaveSceneData());
    const Ref<ItemDraggable> glass = Item("Water");
    EXPECT_EQ(HolderOf(glass), "SceneRoot");
    // The glass has to be at the height where the hamster stands, not left up at its mouth.
    EXPECT_NEAR(glass->Self()->Position().y, hamster->Self()->Position().y, 0.5f);
}

// Dresses a dragon, relaunches, then applies records by hand that lack more and more. The order
// matters: one record is changed step by step, so later checks build on the earlier ones.
TEST_F(PetTest, APetKeepsItsKindLookMudAndNecklaceAndARecordThatLacksThemGivesThePlainLook) {
    EnterRoom(R"({item: PetStore/Pet, petType: Dragon, VisualSettings: {Color1: Pink, Pattern: Dot}, HaveMud: true,
                  at: [0, -9]},
                 {item: PetStore/PetNecklace, necklaceType: 3, at: [6, -9]}, {glasses: 1, at: [9, -9]},
                 {hat: 2, wrap: TakeAwayBox, at: [12, -9]},
                 {animal: Kestova, at: [-8, -9],
                  holds: {item: PetStore/Pet, petType: Unicorn, VisualSettings: {Color1: Orange, Pattern: Star}}})");
    const Ref<ItemPet> dragon = Pet(ItemPetType::Dragon);
    const auto necklace = Item<ItemPetNecklace>("PetNecklace");
    Drag(necklace, PartOf(dragon, "Head/NecklaceArea"));
    EXPECT_EQ(HolderOf(necklace), "Head/NecklaceArea");
    // Worn, the necklace has a touch shape less than one unit high.
    EXPECT_LT(necklace->InputCollider()->Bounds().Size().y, 1);
    const Ref<ItemDraggable> glasses = Item("ItemGlasses");
    Drag(glasses, PartOf(dragon, "Head/GlassesArea"));
    EXPECT_EQ(HolderOf(glasses), "Head/GlassesArea");
    // Worn glasses can't be wrapped, and the other way round a wrapped hat is refused by the hat
    // area below.
    EXPECT_FALSE(glasses->EffectManager()->CanWrap());
    const Ref<ItemDraggable> hat = Item("ItemHat");
    Drag(hat, PartOf(dragon, "Head/HatArea"));
    EXPECT_NE(HolderOf(hat), "Head/HatArea");

    Relaunch();
    // Everything is looked up again, since the look, the mud and the worn things must now come
    // from the save.
    const Ref<ItemPet> again = Pet(ItemPetType::Dragon);
    EXPECT_EQ(again->GetPetVisual()->GetPetType(), ItemPetType::Dragon);
    EXPECT_EQ(PictureOf(again, "Body"), Picture::Find("hatched-pets#Dragon-body-Pink-Dot"));
    EXPECT_EQ(PictureOf(again, "Mud"), Picture::Find("pets#Dragon-mud"));
    EXPECT_EQ(HolderOf(Item("PetNecklace")), "Head/NecklaceArea");
    EXPECT_EQ(Item("PetNecklace")->GetInChildren<VectorSprite>()->GetPicture(),
              Picture::Find("pet-accessories#necklace-3"));
    EXPECT_EQ(HolderOf(Item("ItemGlasses")), "Head/GlassesArea");
    // Carried by a character in this app, as in any other.
    const Ref<ItemPet> carried = Pet(ItemPetType::Unicorn);
    EXPECT_EQ(carried->Parent(), Item("Kestova"));
    EXPECT_EQ(PictureOf(carried, "Head"), Picture::Find("hatched-pets#Unicorn-head-Orange-Star"));
    // Each of the two pets has taken poopPoolSize droppings out of the pool to hold ready.
    ASSERT_EQ(Droppings(false).size(), size_t(2 * ItemPet::poopPoolSize));

    // A record applied again hands the droppings of the one before back to the pool.
    const auto record = std::dynamic_pointer_cast<ItemSaveData>(again->GetSaveData());
    // The pet takes a new set each time a record is applied. Without handing back the old one, the
    // count would be three sets instead of two.
    again->ApplySaveData(record);
    EXPECT_EQ(Droppings(false).size(), size_t(2 * ItemPet::poopPoolSize));

    // One without a look keeps the rest; one of another class restores only where the pet is.
    record->declared.values.Set("VisualSettings", Data());
    again->ApplySaveData(record);
    EXPECT_EQ(again->VisualSettings(), PetVisualSettings{});
    EXPECT_EQ(PictureOf(again, "Body"), Picture::Find("hatched-pets#Dragon-body-None-None"));
    // A look is set first, so that the plain record has something to clear.
    again->SetVisualSettings({PetColor::Red, PetColor::None, PetPattern::Star});
    // A copy, so that emptying its declared part leaves `record` whole for the last step. With
    // that part gone, the look falls back to plain but the kind stays Dragon.
    auto plain = std::make_shared<ItemSaveData>(*record);
    plain->declared = {};
    again->ApplySaveData(plain);
    EXPECT_EQ(again->VisualSettings(), PetVisualSettings{});
    EXPECT_EQ(again->GetPetVisual()->GetPetType(), ItemPetType::Dragon);

    // A kind that has no pictures is reported, and the pet stays what it was.
    ExpectError("You didn't assign pet SVG of type: 99");
    record->declared.values.Set("petType", 99);
    // The refused kind leaves the dragon's pictures in place. The head is plain because this
    // record still has the empty look set above.
    again->ApplySaveData(record);
    EXPECT_EQ(again->GetPetVisual()->GetPetType(), ItemPetType::Dragon);
    EXPECT_EQ(PictureOf(again, "Head"), Picture::Find("hatched-pets#Dragon-head-None-None"));
}

} // namespace
