/*
 * Plays whole rooms through the scene manager: a room is given as text, its items are dragged,
 * saved, sent through doors and loaded again, and the test then asks who holds what. Census reads
 * the live items and SavedIds the written document, so a fault shows on either side. The tests of
 * saving compare a state taken before a relaunch with the one found after it. An expected error is
 * announced before the step that raises it.
 */
#include "content/characters/Animal.h"
#include "content/characters/dock/AnimalDock.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/saving/SaveDataManager.h"
#include "core/scenes/touch/ObjectTappable.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "shell/game/loading/OddmereLoader.h"
#include "support/LocationTest.h"

namespace {

const std::string Room = R"(
from: location
props:
  Table: {from: table, picture: street1-props#bench, at: [7, -7], top: 2, width: 6}
start:
  - {food: Apple, on: Table, x: -1}
  - {item: Street1/BasketBall, at: [-8, -10], wrap: TakeAwayBox}
  - {animal: Cow, at: [-2, -8], holds: {food: Banana}}
)";

class Location : public LocationTest {
protected:
    /// "id holder" of every item.
    static std::set<std::string> Census() {
        std::set<std::string> lines;
        // Being a set, it merges two items with the same id and holder into one line, so such a
        // doubling shows only in Items().size() or SavedIds.
        for (const auto& item : Items()) lines.insert(item->UniqueDataID() + " " + HolderOf(item));
        return lines;
    }

    /// How often each item is in the document, as a record of this location or as an orphan.
    static std::map<std::string, int> SavedIds() {
        std::map<std::string, int> counts;
        const auto database = SaveDataManager::LoadData();
        // An id found both here and among the orphans below counts 2, and one found in neither is
        // missing, so a single comparison of maps shows both doubling and loss.
        for (const auto& [id, record] : database->ItemData.at(LocationIdOf(StreetScenes::House2)))
            if (SaveDataHelper::IsNormalID(id)) ++counts[id];
        for (const auto& orphan : database->OrphanItems["Street"]) ++counts[orphan->UniqueId];
        return counts;
    }
};

TEST_F(Location, StartsAsItsListSaysWithIdsThatNoOtherEntryDisturbs) {
    EnterInline(Room);
    EXPECT_EQ(HolderOf(Item("Apple")), "Table/Top");
    // The table stands at [7, -7] with its top 2 higher, and the apple lies 1 to the left: 7 - 1 =
    // 6 and -7 + 2 = -5.
    EXPECT_VEC_NEAR(Vec2(Item("Apple")->Self()->Position()), Vec2(6, -5));
    EXPECT_TRUE(Item("BasketBall")->IsWrapped());
    EXPECT_EQ(Item("Banana")->Parent(), Item("Cow"));

    const std::set<std::string> before = Census();
    // The orange goes in at the head of the list and moves every other entry down by one, so ids
    // counted by position would change here.
    EnterInline(ReplaceAll(Room, "start:\n", "start:\n  - {food: Orange, at: [0, -11]}\n"));
    EXPECT_EQ(Items().size(), 5u);
    EXPECT_TRUE(std::ranges::includes(Census(), before));
}

TEST_F(Location, AWrongStartEntryIsReportedAndLeftOut) {
    for (const char* error : {"'Teapot' is no kind of item", "has no field 'flavour'", "Nowhere"}) ExpectError(error);
    EnterInline("{from: location, start: [{item: Teapot}, {food: Orange, flavour: 1}, {food: Orange, on: Nowhere}, "
                "{food: Apple}]}");
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(Location, EverythingStaysWhereItWasLeft) {
    EnterInline(Room);
    Drag(Item("Apple"), {-12, -10});
    Drag(Item("BasketBall"), Find("Table"));
    const std::set<std::string> left = Census();
    ASSERT_EQ(HolderOf(Item("BasketBall")), "Table/Top");

    GoTo("House2");
    EXPECT_EQ(Census(), left);
    Relaunch();
    EXPECT_EQ(Census(), left);
    EXPECT_VEC_NEAR(Vec2(Item("Apple")->Self()->Position()), Vec2(-12, -10), 0.1f);
}

TEST_F(Location, ItemsFollowAMovedHolderAndOutliveARemovedOne) {
    EnterInline(Room);
    // The saved apple keeps its place relative to the table, not to the room: 10 - 1 = 9.
    Relaunch([&] { Define("House2", ReplaceAll(Room, "[7, -7]", "[10, -7]")); });
    EXPECT_NEAR(Item("Apple")->Self()->Position().x, 9, 0.01);

    ExpectError("Could not find static area");
    Relaunch([&] { Define("House2", "from: location"); });
    EXPECT_EQ(HolderOf(Item("Apple")), "SceneRoot");
}

TEST_F(Location, ASaveAtAnyMomentOfADragAFallOrAMealNeitherLosesNorDoubles) {
    EnterInline(Room);
    const std::map<std::string, int> all = SavedIds();
    bool wasEaten = false;
    for (const Vec2& target : {Vec2(-14, 6), Vec2(-2, -4)}) {
        // With -1 the finger is not lifted before the saves: Up is skipped and the apple is still
        // being carried.
        for (const int frames : {-1, 0, 5, 20, 60, 120, 300}) {
            SCOPED_TRACE(fmt::format("{} frames after letting go at {}", frames, target.x));
            Carry(Item("Apple"), target);
            if (frames >= 0) Up();
            Step(frames);
            for (int save = 0; save < 2; ++save) {
                ASSERT_TRUE(Manager()->SaveSceneData());
                EXPECT_EQ(SavedIds(), all);
                Step(7);
            }
            // An eaten item has no place in the room and is saved as an orphan. The relaunch below
            // must bring it back, and the next round needs that too, to find an apple to carry.
            wasEaten |= !SaveDataManager::LoadData()->OrphanItems["Street"].empty();
            Relaunch();
            EXPECT_EQ(Items().size(), all.size());
        }
    }
    // Without this the test could pass though no save ever fell into a meal.
    EXPECT_TRUE(wasEaten);
}

TEST_F(Location, WhatNothingHoldsIsSavedOnTheFloor) {
    EnterInline(Room);
    for (const char* name : {"Apple", "Cow"}) Item(name)->Holder()->InterruptAction(Item(name));
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Apple")), "SceneRoot");
    EXPECT_EQ(Item("Banana")->Parent(), Item("Cow"));
}

TEST_F(Location, AnOrphanGoesHomeEvenWhenItsObjectServesAnotherItemMeanwhile) {
    EnterInline(Room);
    const std::string id = Item("Apple")->UniqueDataID();
    Drag(Item("Apple"), {-12, -10});
    Manager()->NotifyOrphanItem(Item("Apple"));
    Manager()->SaveSceneData();

    // The pool may hand out the very object that was the apple, so it must come back under a new
    // id, or the two would be one item in the save.
    const Ref<ItemDraggable> reused = ItemDraggablePoolManager::Instance().GetItem(int(SharedType::ItemFood));
    reused->Self()->SetActive(true);
    reused->Initialize();
    Manager()->FloorArea()->ForceTriggerAction(reused, Vec2(12, -11));
    EXPECT_NE(reused->UniqueDataID(), id);

    Relaunch();
    EXPECT_EQ(Items().size(), 5u);
    // Home is the holder in the start list, not the floor at (-12, -10) where the apple was last
    // dragged.
    EXPECT_TRUE(Census().contains(id + " Table/Top"));
    EXPECT_TRUE(SaveDataManager::LoadData()->OrphanItems["Street"].empty());
}

TEST_F(Location, ACharacterTakesWhatItHoldsThroughADoor) {
    Define("House2", Room);
    Define("Park", "from: location");
    hasDockCast = true;
    Enter("House2", {"Park"});
    const int inDock = Manager()->GetAnimalDock()->GetSaveableAreas().at(0)->PossessedCount();
    EXPECT_GT(inDock, 20);

    ExpectError("nobody can be sent to location 10900");
    Manager()->NotifyAnimalTriggeredPortal({LocationIdOf(StreetScenes::School), "", Item("Apple")});
    Manager()->NotifyAnimalTriggeredPortal({LocationIdOf(StreetScenes::Park), "", Item("Cow")});
    Manager()->SaveSceneData();
    GoTo("Park");
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(Item("Banana")->Parent(), Item("Cow"));

    GoTo("House2");
    // The apple stayed, as its way to the school was refused, and so did the ball; the cow and its
    // banana are gone.
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(Manager()->GetAnimalDock()->GetSaveableAreas().at(0)->PossessedCount(), inDock + 1);
}

TEST_F(Location, WhatALocationAloneReadsIsLetGoOnceItIsLeftAndReadAgainOnTheWayBack) {
    Enter("Park", {"House2"});
    const auto ids = [] {
        std::set<std::string> present;
        for (const auto& item : Items()) present.insert(item->UniqueDataID());
        return present;
    };
    const std::set<std::string> before = ids();
    // Weak pointers, since a shared one would itself keep the blueprint alive and the checks for
    // expiry would fail.
    const std::weak_ptr<const Blueprint> scene = TemplateLibrary::FindScene("Park");
    const std::weak_ptr<const Blueprint> own = TemplateLibrary::Find("Park/Book");
    const std::weak_ptr<const Blueprint> shared = TemplateLibrary::Find("Shared/ItemFood");
    const Template inUse = Template::Get("Park/Chair");

    GoTo("House2");
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(own.expired());
    EXPECT_FALSE(shared.expired());
    EXPECT_EQ(Template::Get("Park/Chair"), inUse);

    GoTo("Park");
    EXPECT_EQ(ids(), before);
}

TEST_F(Location, TheBackButtonTakesTwoPressesInTime) {
    Define("House2", Room);
    Enter("House2", {"Street1"});
    Run(2.5f);
    const auto press = [this] {
        Input::FeedTouchDown(0, {60, 660});
        Step();
        Up();
    };
    press();
    // Long enough for the first press to lapse, so the next one counts as a first again and only
    // the third leaves.
    Run(4);
    press();
    EXPECT_FALSE(OddmereLoader::IsLoading());
    press();
    WaitForLoad();
    EXPECT_EQ(Scenes::Active()->Name(), "Street1");
}

TEST_F(Location, TapsAreToldFromHoldsAndSlides) {
    EnterInline(R"(
from: location
props:
  Bell: {from: [prop, tappable], picture: street1-props#bench, QZTapChecker: {}, CameraDragBlocker: {}, dragEventTriggerDistance: 20}
)");
    std::string heard;
    const auto note = [&](auto& event, char letter) { event.Add(this, [&heard, letter] { heard += letter; }); };
    const auto bell = Find<ObjectTappable>("Bell");
    note(bell->TouchDragAction, 'd');
    note(bell->TouchAndReleaseAction, 'r');
    note(Find<QZTapChecker>("Bell")->OnTap, 't');

    struct Case {
        float seconds, slide;
        const char* expected;
    };
    // The limits lie between neighbouring cases: a tap is still told at 0.1 s or a slide of 0.2,
    // but not at 0.5 of either; a release at 0.5 s but not at 1.2; a drag at a slide of 1.5 but
    // not at 0.5. After a slide of 12 nothing is heard.
    for (const Case& touch : {Case{0.1f, 0, "rt"},
                              {0.5f, 0, "r"},
                              {1.2f, 0, ""},
                              {0.1f, 0.5f, "r"},
                              {0.1f, 1.5f, "dr"},
                              {0.1f, 12, ""},
                              {0.1f, 0.2f, "rt"}}) {
        heard.clear();
        Down({0, 1});
        Move({touch.slide, 1});
        Run(touch.seconds);
        Up();
        std::ranges::sort(heard);
        EXPECT_EQ(heard, touch.expected) << touch.seconds << " s, " << touch.slide;
    }
}

} // namespace
