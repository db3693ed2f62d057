// A visit to the toy store: cubes that spell a friend's name, the stacking toy, and all of it there the next time.

#include "areas/mall/shops/StackingTubeStick.h"
#include "areas/mall/shops/ToyStoreLetterCube.h"
#include "areas/mall/shops/ToyStoreTubeAttachPoint.h"
#include "areas/mall/shops/ToyStoreTubeItem.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/wearables/ItemHat.h"
#include "core/areas/character/ActionAreaHat.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

#include <set>

namespace {

class ToyStoreTest : public LocationTest {
protected:
    void SetUp() override { Enter("ToyStore"); }

    static Ref<ToyStoreLetterCube> Cube(LetterID letter) {
        for (const Ref<ItemDraggable>& item : Items("LetterBox"))
            if (const auto cube = item.Cast<ToyStoreLetterCube>(); cube->Letter() == letter) return cube;
        throw std::runtime_error("no cube of that letter");
    }
    /// Puts the cubes on each other, the first at the bottom, on the open floor.
    void Stack(std::string_view word) {
        Ref<ToyStoreLetterCube> below;
        for (const char letter : word) {
            const auto cube = Cube(*ParseEnum<LetterID>(std::string(1, letter)));
            if (below)
                Drag(cube, PartOf(below, "Top"));
            else
                Drag(cube, Vec2(-34, -11.4));
            below = cube;
        }
    }
    /// Whether the cube casts its shade on what it stands on: only the bottom cube of a stack does.
    static bool Shaded(LetterID letter) {
        return Cube(letter)->Self()->FindChild("Shadow")->Get<VectorSprite>()->IsEnabled();
    }
    static Ref<ToyStoreLetterCube> CubeWithId(const std::string& id) {
        for (const Ref<ItemDraggable>& item : Items("LetterBox"))
            if (item->UniqueDataID() == id) return item.Cast<ToyStoreLetterCube>();
        throw std::runtime_error("no cube of that id");
    }
    static int Smiling() {
        int happy = 0;
        for (const Ref<ItemDraggable>& item : Items())
            if (const auto animal = item.As<Animal>())
                happy += animal->GetAnimalVisual()->GetAnimalFaceType() == AnimalFaceType::Happy;
        return happy;
    }
    static int Characters() {
        int count = 0;
        for (const Ref<ItemDraggable>& item : Items()) count += item.Is<Animal>();
        return count;
    }
};

TEST_F(ToyStoreTest, TheWordListTakesNamesBothWaysAndNothingElse) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"FRIEND", true}, {"DNEIRF", true}, {"FRIENDS", true}, {"SDNEIRF", true}, {"ANNA", true},     {"MOT", true},
        {"FRIEN", false}, {"F", false},     {"", false},       {"friend", false}, {"FRIENDSS", false}};
    for (const auto& [word, listed] : cases) EXPECT_EQ(ToyStoreLetterCube::IsName(word), listed) << word;
}

TEST_F(ToyStoreTest, CubesThatSpellAFriendMakeEveryoneSmileAndTheStackIsFoundAgain) {
    ASSERT_EQ(Items("LetterBox").size(), 26u);
    ASSERT_GE(Characters(), 2);
    // The box keeps stacks of three and the wagon stacks of two, D to H and I to L on top; a stack reads from its
    // bottom cube up. The cubes of the name are gathered from them, and with the D still on the floor they fall one
    // short of it.
    EXPECT_NO_THROW(TouchPoint(Cube(LetterID::F)->Self()));
    EXPECT_EQ(Cube(LetterID::F)->ReadStack(), "UVF");
    EXPECT_EQ(Cube(LetterID::J)->ReadStack(), "NJ");
    Drag(Cube(LetterID::D), Vec2(-20, -11.6), 0.5f);
    Drag(Cube(LetterID::F), Vec2(-34, -11.4), 0.5f);
    Drag(Cube(LetterID::R), PartOf(Cube(LetterID::F), "Top"), 0.5f);
    EXPECT_EQ(Cube(LetterID::F)->ReadStack(), "FR");
    Drag(Cube(LetterID::I), PartOf(Cube(LetterID::R), "Top"), 0.5f);
    Drag(Cube(LetterID::E), PartOf(Cube(LetterID::I), "Top"), 0.5f);
    EXPECT_EQ(Cube(LetterID::E)->ReadStack(), "FRIE");
    Drag(Cube(LetterID::J), PartOf(Cube(LetterID::Q), "Top"), 0.5f);
    Drag(Cube(LetterID::N), PartOf(Cube(LetterID::E), "Top"), 0.5f);
    EXPECT_EQ(Cube(LetterID::N)->ReadStack(), "FRIEN");
    EXPECT_FALSE(WasHeard("Fame"));
    EXPECT_EQ(Smiling(), 0);

    Drag(Cube(LetterID::D), PartOf(Cube(LetterID::N), "Top"), 0.5f);
    EXPECT_TRUE(WasHeard("Fame"));
    EXPECT_EQ(Smiling(), Characters());
    EXPECT_EQ(Cube(LetterID::F)->ReadStack(), "FRIEND");
    EXPECT_TRUE(Shaded(LetterID::F));
    for (const LetterID letter : {LetterID::R, LetterID::I, LetterID::E, LetterID::N, LetterID::D})
        EXPECT_FALSE(Shaded(letter)) << EnumName(letter);
    // The smiles last two seconds.
    Run(2.5f);
    EXPECT_EQ(Smiling(), 0);

    // One more letter makes the longer word; taking it off again leaves the shorter, which is a word too.
    Drag(Cube(LetterID::T), PartOf(Cube(LetterID::M), "Top"), 0.5f);
    Drag(Cube(LetterID::S), PartOf(Cube(LetterID::D), "Top"), 0.5f);
    EXPECT_EQ(Smiling(), Characters());
    Run(2.5f);
    Drag(Cube(LetterID::S), Vec2(-20, -11.6), 0.5f);
    EXPECT_EQ(Cube(LetterID::F)->ReadStack(), "FRIEND");
    EXPECT_EQ(Smiling(), Characters());
    EXPECT_EQ(Cube(LetterID::S)->ReadStack(), "S");
    EXPECT_TRUE(Shaded(LetterID::S));

    Relaunch();
    EXPECT_EQ(Cube(LetterID::R)->ReadStack(), "FRIEND");
    // A word that is put back together from the file is celebrated again.
    EXPECT_TRUE(WasHeard("Fame"));
    EXPECT_EQ(HolderOf(Cube(LetterID::D)), "LetterBox/Top");
    EXPECT_TRUE(Shaded(LetterID::F));
    EXPECT_FALSE(Shaded(LetterID::D));
}

TEST_F(ToyStoreTest, AWordSpelledBackwardsCountsToo) {
    // The J comes off the N first, so that the N is carried alone.
    Drag(Cube(LetterID::J), PartOf(Cube(LetterID::H), "Top"), 0.5f);
    Stack("DNEIRF");
    EXPECT_TRUE(WasHeard("Fame"));
    EXPECT_EQ(Smiling(), Characters());
}

TEST_F(ToyStoreTest, RingsGoOntoTheOpenedStickAreDrawnWithItAndStayThere) {
    const auto stick = Item<StackingTubeStick>("StackingTubeStick");
    ASSERT_TRUE(stick->IsPacked());
    // Out onto the open floor by the door, where a ring let go over its box falls in front of it.
    Drag(stick, Vec2(-35.4, -9.4));
    ASSERT_EQ(HolderOf(stick), "SceneRoot");
    const std::vector<std::string> rings{"StackingTubeRed", "StackingTubeBlue", "StackingTubeGreen",
                                         "StackingTubeYellow"};
    // A boxed stick takes no ring.
    Drag(Item(rings[0]), PlaceOf(stick) + Vec2(0, 0.2));
    EXPECT_FALSE(HolderOf(Item(rings[0])).starts_with("Places/"));
    // Let go over the middle of the box, it comes to rest in front of it, or up on the counter when it is let go low
    // over the counter's front, where a finger still reaches it.
    Drag(Item(rings[0]), stick->InputCollider()->Bounds().Center());
    EXPECT_TRUE(PlaceOf(Item(rings[0])).y < PlaceOf(stick).y || HolderOf(Item(rings[0])) == "Counter/Top")
        << HolderOf(Item(rings[0]));
    EXPECT_NO_THROW(TouchPoint(Item(rings[0])->Self()));

    Tap(stick->Self());
    Run(1);
    ASSERT_FALSE(stick->IsPacked());
    EXPECT_TRUE(WasHeard("Mall_Unpack"));
    for (const std::string& ring : rings) Drag(Item(ring), PlaceOf(stick) + Vec2(0, 2.4));
    std::set<std::string> places;
    for (const std::string& ring : rings) {
        const auto tube = Item<ToyStoreTubeItem>(ring);
        EXPECT_TRUE(tube->Holder().Is<ToyStoreTubeAttachPoint>()) << ring << " is on " << HolderOf(tube);
        EXPECT_FALSE(tube->IsSortedAlone()) << ring;
        places.insert(HolderOf(tube));
    }
    EXPECT_EQ(places.size(), rings.size());
    // The first ring goes to the bottom, the last to the top.
    EXPECT_EQ(HolderOf(Item(rings[0])), "Places/Place1");
    EXPECT_EQ(HolderOf(Item(rings[3])), "Places/Place4");

    Relaunch();
    for (const std::string& ring : rings) {
        const auto tube = Item<ToyStoreTubeItem>(ring);
        EXPECT_TRUE(tube->Holder().Is<ToyStoreTubeAttachPoint>()) << ring;
        EXPECT_FALSE(tube->IsSortedAlone()) << ring;
    }
    // Off the stick a ring is drawn by itself again.
    const auto red = Item<ToyStoreTubeItem>(rings[3]);
    Drag(red, Vec2(-36, -11.6));
    EXPECT_TRUE(red->IsSortedAlone());
}

TEST_F(ToyStoreTest, ASavedLetterThatIsNoneOrARecordOfAnotherKindLeavesTheCubeAsItWasMade) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    std::string text = SavedText();
    const std::string b = Cube(LetterID::B)->UniqueDataID(), c = Cube(LetterID::C)->UniqueDataID();
    // A cube's own field comes first in its record, and its class's "$type" last.
    const auto edit = [&](const std::string& id, std::string_view from, std::string_view to, bool otherClass) {
        const size_t at = text.find(R"("UniqueId":")" + id + '"');
        const size_t field = text.rfind(R"("letterID":)", at);
        ASSERT_EQ(text.compare(field, from.size(), from), 0) << text.substr(field, 20);
        if (otherClass) {
            const size_t type = text.find("QZ.Oddmere.Core.LetterBoxSaveData", at);
            text.replace(type, std::string_view("QZ.Oddmere.Core.LetterBoxSaveData").size(),
                         "QZ.Oddmere.Core.StatueSaveData");
        }
        text.replace(field, from.size(), to);
    };
    edit(b, R"("letterID":1,)", R"("letterID":99,)", false);
    edit(c, R"("letterID":2,)", R"("letterID":25,)", true);

    Relaunch([&] { folder.Write(SaveFile, text); });
    EXPECT_EQ(Items("LetterBox").size(), 26u);
    const auto keptB = CubeWithId(b);
    const auto keptC = CubeWithId(c);
    // Nothing else in the file tells the letter, so both keep the one that they were made with.
    EXPECT_EQ(keptB->Letter(), LetterID::A);
    EXPECT_EQ(keptC->Letter(), LetterID::A);
    EXPECT_TRUE(keptB->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture());
    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_FALSE(ContainsText(SavedText(), R"("letterID":99)"));
}

TEST_F(ToyStoreTest, AFileWithTheOldStageAndTrainRecordsLoads) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    std::string text = SavedText();
    const std::string toys = R"({"Key":20300,"Value":{)";
    ASSERT_TRUE(ContainsText(text, toys));
    const std::string old =
        R"("S-OLDSTAGE":{"CurtainOpen":false,"SpeakerOn":true,"BackgroundIndex":2,"UniqueId":"S-OLDSTAGE","$type":"QZ.Oddmere.Mall.ToyStoreStageSaveData"},)"
        R"("S-OLDTRAIN":{"LocalPosition":{"x":1,"y":2,"z":0},"Driving":true,"UniqueId":"S-OLDTRAIN","$type":"QZ.Oddmere.Mall.ToyStoreTrainSaveData"},)";
    text = ReplaceAll(text, toys, toys + old);
    const size_t things = Items().size();
    Relaunch([&] { folder.Write(SaveFile, text); });
    EXPECT_EQ(Items().size(), things);
    EXPECT_TRUE(Manager()->SaveSceneData());
}

TEST_F(ToyStoreTest, TheCowSitsAtTheLittleTableDrinksFromTheToyTeaSetAndTriesOnAHatFromTheStand) {
    const auto cow = Item<Animal>("Cow");
    Drag(cow, Find("RightKidChair/Seat"), 2);
    EXPECT_EQ(HolderOf(cow), "RightKidChair/Seat");
    // The teapot waits on the little table beside a cup; the pot held over the cup pours.
    const auto pot = Item("ToyTeaPot");
    EXPECT_EQ(HolderOf(pot), "KidTable/Top");
    Ref<ItemDrinkable> cup;
    for (const Ref<ItemDraggable>& item : Items("ToyTeaCup"))
        if (HolderOf(item) == "KidTable/Top") cup = item.Cast<ItemDrinkable>();
    ASSERT_TRUE(cup);
    ASSERT_TRUE(cup->IsEmpty());
    Drag(pot, PartOf(cup, "Rim"), 1);
    EXPECT_FALSE(cup->IsEmpty());
    Feed(cup, "Cow");
    EXPECT_TRUE(WasHeard("Drinking"));
    EXPECT_TRUE(cup->IsEmpty());

    const auto hat = On("HatStand/Top").Cast<ItemHat>();
    ASSERT_TRUE(hat);
    const int kind = hat->HatType();
    Drag(hat, cow->HatArea()->Self());
    EXPECT_EQ(hat->Holder(), cow->HatArea()) << HolderOf(hat);
    // An empty peg takes a hat back.
    const auto crown = Item<Animal>("Kestova")->HatArea()->FirstItem();
    ASSERT_TRUE(crown);
    Drag(crown, Find("HatStand/LowRightPeg"));
    EXPECT_EQ(HolderOf(crown), "HatStand/LowRightPeg");

    Relaunch();
    const auto seated = Item<Animal>("Cow");
    EXPECT_EQ(HolderOf(seated), "RightKidChair/Seat");
    ASSERT_TRUE(seated->HatArea()->FirstItem());
    EXPECT_EQ(seated->HatArea()->FirstItem().Cast<ItemHat>()->HatType(), kind);
    EXPECT_TRUE(On("HatStand/LowRightPeg"));
}

} // namespace
