#include "core/saving/SaveDatabase.h"

#include "content/characters/AnimalSaveData.h"
#include "core/saving/SaveDataManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/data/Json.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace {

constexpr int House = 10100, Park = 10600, Shop = 20100;

/// Files a location in which each name holds the next; a "/" starts again at the floor. "Cow" and "Cat" are characters.
void Save(SaveDatabase& database, int location, std::string_view names, int home = 0, std::string_view idPrefix = "") {
    const auto root = HierarchyData::Make(std::to_string(location));
    RecordList records;
    auto holder = root;
    for (const std::string& name : Split(names, ' ')) {
        if (name.empty() || name == "/") {
            holder = root;
            continue;
        }
        auto record = std::make_shared<ItemSaveData>();
        if (const auto type = ParseEnum<AnimalType>(name)) {
            const auto animal = std::make_shared<AnimalSaveData>();
            animal->animalType = *type;
            record = animal;
        }
        record->UniqueId = std::string(idPrefix) + name;
        record->DefaultLocationId = home ? home : location;
        records.push_back(record);
        const auto node = HierarchyData::Make(record->UniqueId);
        std::exchange(holder, node)->AddChild(node, 0);
    }
    database.SaveScene(root, records);
}

std::string Show(const HierarchyData& node, const RecordMap& records) {
    std::vector<std::string> parts;
    for (const auto& child : node.Children()) {
        const std::string held = Show(*child.node, records);
        parts.push_back(child.node->dataId + (records.contains(child.node->dataId) ? "" : "?") +
                        (held.empty() ? "" : "(" + held + ")"));
    }
    return Join(parts, " ");
}

std::string Show(const SaveDatabase& database, int location) {
    return Show(*database.GetSceneHierarchyData(location), database.ItemData.at(location));
}

std::string ShowDock(const SaveDatabase& database, int location) {
    const SaveDatabase::Contents dock = database.GetDockData(location);
    return Show(*dock.hierarchy, dock.items);
}

std::string Orphans(SaveDatabase& database, const std::string& game) {
    std::vector<std::string> ids;
    for (const auto& record : database.OrphanItems[game]) ids.push_back(record->UniqueId);
    return Join(ids, " ");
}

SaveDatabase StreetDefaults() {
    SaveDatabase defaults;
    Save(defaults, House, "Cow hat / basket ball");
    Save(defaults, Park, "kite");
    Save(defaults, DockLocationId, "Cat", House);
    return defaults;
}

class SaveDatabaseTest : public EngineTest {
protected:
    void SetUp() override { world.InsertDefaultGameData(StreetDefaults()); }
    SaveDatabase world;
};

TEST_F(SaveDatabaseTest, ACharacterIsInOnePlaceAndTheDockShowsTheOthers) {
    EXPECT_EQ(ShowDock(world, House), "Cat");
    EXPECT_EQ(ShowDock(world, Park), "Cow(hat) Cat");

    Save(world, DockLocationId, "Cow kite / Cat", House);
    EXPECT_EQ(Show(world, House), "Cow(kite) basket(ball)");
    EXPECT_FALSE(world.FindRecord(House, "hat"));

    Save(world, Park, "Cow kite", House);
    EXPECT_EQ(Show(world, House), "basket(ball)");
    EXPECT_EQ(world.ItemData.at(House).size(), 2u);
    EXPECT_EQ(ShowDock(world, House), "Cow(kite) Cat");
}

TEST(SaveDatabase, AThingPassedOnInTheDockStaysWithItsNewHolderWhoeverIsSettledFirst) {
    for (const char* dock : {"Pig hat / Cow", "Cow / Pig hat"}) {
        SaveDatabase defaults, world;
        Save(defaults, House, "Cow hat / Pig");
        world.InsertDefaultGameData(std::move(defaults));
        Save(world, DockLocationId, dock, House);
        EXPECT_EQ(Show(world, House), "Cow Pig(hat)") << dock;
    }
}

TEST(SaveDatabase, ACharacterTakenFromAnothersHandsInTheDockStandsAtHomeWhoeverIsSettledFirst) {
    for (const char* dock : {"Pig / Cow basket", "Cow basket / Pig"}) {
        SaveDatabase defaults, world;
        Save(defaults, House, "hat / Cow basket Pig");
        world.InsertDefaultGameData(std::move(defaults));
        Save(world, DockLocationId, dock, House);
        EXPECT_EQ(Show(world, House), "hat Cow(basket) Pig") << dock;
    }
}

TEST(SaveDatabase, TheDockShowsACharacterHeldByAnotherOnlyInItsHands) {
    for (const char* house : {"Pig basket Cow", "Cow basket Pig"}) {
        SaveDatabase defaults, world;
        Save(defaults, House, house);
        world.InsertDefaultGameData(std::move(defaults));
        EXPECT_EQ(ShowDock(world, Park),
                  house == std::string("Pig basket Cow") ? "Pig(basket(Cow))" : "Cow(basket(Pig))");
    }
}

TEST_F(SaveDatabaseTest, ALocationSavedAgainHoldsTheNewRecordsInTheOrderOfTheSave) {
    // Much as it was, changed in its middle, at its ends, shorter, and with all of it moved.
    const char* saves[] = {"pot pan / cup",       "pot pan / cup", "pot jug / cup",
                           "pan pot / cup spoon", "cup",           "spoon / pot"};
    int home = House;
    for (const char* save : saves) {
        const std::string names = save;
        home = home == House ? Park : House;
        Save(world, Park, names, home);
        std::vector<std::string> filed;
        for (const auto& [id, record] : world.ItemData.at(Park)) {
            filed.push_back(id);
            EXPECT_EQ(record->UniqueId, id);
            EXPECT_EQ(record->DefaultLocationId, home) << id;
        }
        EXPECT_EQ(Join(filed, " "), ReplaceAll(names, "/ ", "")) << names;
    }
}

TEST_F(SaveDatabaseTest, AFileThatRegistersACharacterUnderAnothersIdLosesNeither) {
    world.AnimalData.at(AnimalType::Cat).UniqueDataID = "Cow";
    world.Validate();
    Save(world, DockLocationId, "Cat", House);
    EXPECT_EQ(Show(world, DockLocationId), "Cat");
    EXPECT_EQ(Show(world, House), "Cow(hat) basket(ball)");
    EXPECT_EQ(world.AnimalData.at(AnimalType::Cat).UniqueDataID, "Cat");
}

TEST_F(SaveDatabaseTest, WhoeverIsHandedToAnotherInTheDockGoesWhereThatOneLives) {
    // Cat lives in the dock, Cow visits it from the house.
    Save(world, DockLocationId, "Cow Cat", House);
    EXPECT_EQ(Show(world, House), "Cow(Cat) basket(ball)");
    EXPECT_EQ(world.AnimalData.at(AnimalType::Cat).CurrentSceneID, House);
    EXPECT_FALSE(world.FindRecord(DockLocationId, "Cat"));

    // Now both visit from the house, and Cat takes Cow.
    Save(world, DockLocationId, "Cat Cow", House);
    EXPECT_EQ(Show(world, House), "basket(ball) Cat(Cow)");

    SaveDatabase other;
    other.InsertDefaultGameData(StreetDefaults());
    Save(other, DockLocationId, "Cat Cow", House);
    EXPECT_EQ(Show(other, House), "basket(ball)");
    EXPECT_EQ(Show(other, DockLocationId), "Cat(Cow)");
    EXPECT_EQ(other.AnimalData.at(AnimalType::Cow).CurrentSceneID, DockLocationId);
}

TEST_F(SaveDatabaseTest, ANewGameCallsItsCharactersHomeAndSharesTheDock) {
    SaveDatabase mall;
    Save(mall, Shop, "Cow", Shop, "m");
    Save(mall, DockLocationId, "Cat / Pig", Shop, "m");
    world.InsertDefaultGameData(std::move(mall));

    EXPECT_EQ(Show(world, Shop), "Cow");
    EXPECT_EQ(Show(world, House), "basket(ball)");
    EXPECT_EQ(Orphans(world, "Street"), "hat");
    EXPECT_EQ(ShowDock(world, Shop), "Cat mPig");
}

TEST_F(SaveDatabaseTest, RemovingAGameSendsItsVisitorsHome) {
    Save(world, House, "basket ball");
    Save(world, Shop, "Cow hat", House);
    Save(world, Park, "cart kite");
    world.FindRecord(Park, "cart")->DefaultLocationId = Shop;

    world.RemoveDataOfGame("Mall");
    EXPECT_EQ(Show(world, Park), "kite");
    EXPECT_FALSE(Contains(world.SavedGames, "Mall"));
    EXPECT_FALSE(world.GetSceneHierarchyData(Shop));

    world.CompleteFrom(StreetDefaults());
    EXPECT_EQ(Orphans(world, "Street"), "hat Cow");
}

TEST_F(SaveDatabaseTest, DefaultsThatComeBackDoubleNothing) {
    world.AddOrphinData(world.FindRecord(Park, "kite"));
    world.RemoveDataOfGame("Street");
    world.InsertDefaultGameData(StreetDefaults());
    EXPECT_EQ(Orphans(world, "Street"), "");

    Save(world, Park, "kite / basket / Cow", House);
    world.HierarchyData.erase(House);
    ASSERT_TRUE(world.LacksSomethingOf(StreetDefaults()));
    world.CompleteFrom(StreetDefaults());
    EXPECT_EQ(Show(world, House), "hat ball");
    EXPECT_EQ(Show(world, Park), "kite basket Cow");
}

TEST_F(SaveDatabaseTest, AnIdSavedTwiceIsKeptOnce) {
    ExpectError("already exist in the dictionary");
    ExpectError("Deleting hierarchy of duplicate child");
    Save(world, Park, "basket kite / kite");
    EXPECT_EQ(Show(world, Park), "basket kite");
}

TEST_F(SaveDatabaseTest, OnlyAnOlderVersionOfThisAppLosesItsDataAndACopyIsKept) {
    SaveDatabase defaults = StreetDefaults();
    SaveDataManager::UseDefaultData(SaveDataManager::SerializeDefaultData(defaults));
    Save(world, Park, "kite / stone");
    struct Case {
        int street, mall;
        const char* park;
        bool isCopied;
    };
    for (const auto& [street, mall, park, isCopied] : {Case{8, 8, "kite stone", false},
                                                       {8, 9, "kite stone", false},
                                                       {9, 8, "kite stone", false},
                                                       {7, 9, "kite", true}}) {
        SCOPED_TRACE(fmt::format("Street {}, Mall {}", street, mall));
        world.signature.gameDataVersionDictionary.reset();
        world.SetSignature(street);
        (*world.signature.gameDataVersionDictionary)[Games::Mall] = mall;
        const std::string text = Json::WriteValue(world);
        folder.Write("shared/savedata.json", text);
        const auto loaded = SaveDataManager::LoadData(true);
        EXPECT_EQ(Show(*loaded, Park), park);
        bool isKept = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/shared"))
            isKept |= entry.path().filename().string().starts_with("savedata.kept-") &&
                      folder.Read("shared/" + entry.path().filename().string()) == text;
        EXPECT_EQ(isKept, isCopied);
    }
}

/// The house as three copies of one file have it: as it was, then as this app and as a sibling app changed it.
struct Sides {
    SaveDatabase was, ours, theirs;

    Sides(std::string_view house, std::string_view ourHouse, std::string_view theirHouse) {
        was.InsertDefaultGameData(StreetDefaults());
        Save(was, House, house);
        ours = Json::Read<SaveDatabase>(Json::WriteValue(was));
        theirs = Json::Read<SaveDatabase>(Json::WriteValue(was));
        if (!ourHouse.empty()) Save(ours, House, ourHouse);
        if (!theirHouse.empty()) Save(theirs, House, theirHouse);
    }
    SaveDatabase::SiblingChanges Merge() { return ours.TakeChangesOfSibling(was, std::move(theirs)); }
};

// Each app moved one thing from one holder to another, where the other app's copy still has it in its old one: the
// parts that hold it are merged one by one, and what falls between them is put back where the app that moved it has
// it; what an app took away while the other left it alone stays gone.
TEST(SaveMerge, AThingThatMovedBetweenHoldersInOneAppIsNeverLost) {
    struct Case {
        const char *what, *ours, *theirs, *merged, *kept;
        /// Where this app's park differs.
        const char* ourPark = nullptr;
    };
    const Case cases[] = {
        {"this app put the cow in the basket, the other handed it the hat", "hat / basket Cow / ball",
         "Cow hat / basket / ball", "basket(Cow(hat)) ball", "hat"},
        {"this app handed the cow the basket, the other put the ball in it and it on the hat",
         "Cow basket / hat / ball", "Cow / hat basket ball", "Cow(basket(ball)) hat", "ball"},
        {"this app sent the cow to the park, the other handed it the hat", "hat / basket / ball",
         "Cow hat / basket / ball", "hat basket ball", "hat", "kite / Cow"},
        {"the other took the ball away, this app handed the cow the hat", "Cow hat / basket / ball",
         "Cow / hat / basket", "Cow(hat) basket", ""},
    };
    for (const auto& [what, ours, theirs, merged, kept, ourPark] : cases) {
        SCOPED_TRACE(what);
        Sides sides("Cow / hat / basket / ball", ours, theirs);
        if (ourPark) Save(sides.ours, Park, ourPark, House);
        const SaveDatabase::SiblingChanges changes = sides.Merge();
        EXPECT_EQ(Show(sides.ours, House), merged);
        EXPECT_EQ(Join(changes.kept, " "), kept);
    }
}

// The cow lives in the house and holds the hat. The house's app puts the hat in the basket, while another app, in
// the park, shows the cow in its dock with the hat still in its hands and saves that dock untouched: its copy is no
// change, and the hat stays in the basket, with the record that says so.
TEST(SaveMerge, ACharacterShownInTheDockNeverUndoesAMoveMadeAtItsHome) {
    Sides sides("Cow hat / basket / ball", "", "Cow / basket hat / ball");
    // The house's app dressed the cow too, and the park's dock gave it a slot of its own.
    RecordAs<AnimalSaveData>(sides.theirs.FindRecord(House, "Cow")).costumeType = AnimalCostumeType::Costume29;
    Save(sides.ours, DockLocationId, "Cow hat / Cat", House);
    RecordAs<AnimalSaveData>(sides.ours.FindRecord(House, "Cow")).lastDockPosition = 3;
    EXPECT_EQ(Show(sides.ours, House), "Cow(hat) basket ball");
    EXPECT_EQ(sides.ours.FindRecord(House, "hat")->LocationId, House);

    sides.Merge();
    EXPECT_EQ(Show(sides.ours, House), "Cow basket(hat) ball");
    EXPECT_EQ(sides.ours.FindRecord(House, "hat")->LocationId, House);
    EXPECT_EQ(RecordAs<AnimalSaveData>(sides.ours.FindRecord(House, "Cow")).costumeType, AnimalCostumeType::Costume29);
}

// Both apps took the hat out of the ball, one into the cow's hands and one into the basket: one place holds, and the
// hat's record is the copy of the app whose place that is.
TEST(SaveMerge, AThingPutInTwoPlacesKeepsTheRecordOfThePlaceThatHolds) {
    for (const bool isOursToTheCow : {true, false}) {
        SCOPED_TRACE(isOursToTheCow ? "this app gave the cow the hat" : "the other gave the cow the hat");
        Sides sides("Cow / basket / ball hat", isOursToTheCow ? "Cow hat / basket / ball" : "Cow / basket hat / ball",
                    isOursToTheCow ? "Cow / basket hat / ball" : "Cow hat / basket / ball");
        RecordAs<ItemSaveData>(sides.ours.FindRecord(House, "hat")).ItemId = 1;
        RecordAs<ItemSaveData>(sides.theirs.FindRecord(House, "hat")).ItemId = 2;
        sides.Merge();
        const std::string house = Show(sides.ours, House);
        ASSERT_TRUE(house == "Cow(hat) basket ball" || house == "Cow basket(hat) ball") << house;
        const bool isOursKept = (house == "Cow(hat) basket ball") == isOursToTheCow;
        EXPECT_EQ(RecordAs<ItemSaveData>(sides.ours.FindRecord(House, "hat")).ItemId, isOursKept ? 1 : 2);
    }
}

// Two apps started on a folder without a world, each with its own cow: the file that either writes has one cow, and
// what the other cow held stays where that one stood.
TEST(SaveMerge, TwoWorldsBegunAtOnceKeepEachCharacterOnceAndAllThatTheyHeld) {
    const auto street = [] {
        SaveDatabase world;
        world.InsertDefaultGameData(StreetDefaults());
        return world;
    };
    const auto mall = [] {
        SaveDatabase defaults, world;
        Save(defaults, Shop, "Cow pan / till", Shop, "m");
        world.InsertDefaultGameData(std::move(defaults));
        return world;
    };
    for (const bool isStreet : {true, false}) {
        SCOPED_TRACE(isStreet ? "the street saves" : "the mall saves");
        SaveDatabase ours = isStreet ? street() : mall();
        ours.TakeChangesOfSibling(SaveDatabase(), isStreet ? mall() : street());
        EXPECT_EQ(Show(ours, House), isStreet ? "Cow(hat) basket(ball)" : "hat basket(ball)");
        EXPECT_EQ(Show(ours, Shop), isStreet ? "mpan mtill" : "mCow(mpan) mtill");
        EXPECT_EQ(ours.AnimalData.at(AnimalType::Cow).UniqueDataID, isStreet ? "Cow" : "mCow");
    }
}

TEST(ItemTypeHelper, NamesIds) {
    const std::pair<int, const char*> cases[] = {{10102, "Street House1 Book"},
                                                 {10000, "Street Start "},
                                                 {40500, "Pets FairytaleRide CrystalBall"},
                                                 {40215, "Pets PetResort "},
                                                 {40216, "Pets PetResort CookieMold"},
                                                 {105, "Shared Animal "},
                                                 {70000, "70000  "}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(
            Join({ItemTypeHelper::GetGameName(id), ItemTypeHelper::GetSceneName(id), ItemTypeHelper::GetItemName(id)},
                 " "),
            name);
}

} // namespace
