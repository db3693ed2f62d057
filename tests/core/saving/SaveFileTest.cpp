/*
 * Checks the world's save file against a real folder: its exact layout, the records kept between
 * saves, how it is read, and what happens when it is damaged, cut off by a failing write or
 * changed by a sibling app. A test starts in a running location, moves things, saves through the
 * manager, then looks at the bytes on disk or relaunches to see what comes back. Three files work
 * together: the world, a note beside it that tells of a save under way, and a last good copy to
 * fall back on. Edits meant for the next start are made inside the relaunch, after the quitting
 * app's own save and before the new one reads.
 */
#include "core/areas/ActionAreaAttach.h"
#include "core/saving/DataStorage.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/SaveDataParseManager.h"
#include "core/saving/records/ItemRecords.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "shell/game/family/AppFamily.h"
#include "support/LocationTest.h"
#include "support/StraightReading.h"

#include <filesystem>
#include <map>
#include <sys/wait.h>

namespace {

// The scene starts with one apple at x 0, so a world made afresh can be told from one read back by
// where the apple stands.
class SaveFile : public LocationTest {
protected:
    void SetUp() override { EnterInline("{from: location, start: [{food: Apple, at: [0, -9]}]}"); }

    /// The texts of the files that were set aside.
    std::vector<std::string> KeptFiles() const {
        // The order of a directory listing is unspecified, so callers look for one text among the
        // results, or compare the whole list when it can hold one entry at most. A text is given
        // as its raw bytes, so an empty file that was set aside counts as an empty string.
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/shared"))
            if (const std::string name = entry.path().filename();
                name.starts_with("savedata.kept-") && name.ends_with(".json"))
                texts.push_back(folder.Read("shared/" + name));
        return texts;
    }

    // Looks the apple up anew at each call, since a relaunch or a reload replaces the object that
    // an earlier call found.
    float AppleX() const { return Item("Apple")->Self()->Position().x; }

    static constexpr const char* LastGoodFile = "shared/savedata.lastgood.json";
};

// Keeps the order in which the members stand in the text, so that comparing the joined keys checks
// their order as well as their presence.
std::vector<std::string> KeysOf(const Data& map) {
    std::vector<std::string> keys;
    for (const Data& member : map) keys.push_back(member.Key());
    return keys;
}

TEST_F(SaveFile, HasTheFamilysLayout) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_EQ(folder.Read(ModifierFile), "Street_End");
    // The file must be compact: a single space or line break, even within a stored text, fails
    // this.
    EXPECT_EQ(SavedText().find_first_of(" \n"), std::string::npos);

    const Data file = Json::Parse(SavedText());
    EXPECT_EQ(Join(KeysOf(file), " "),
              "signature ItemData HierarchyData AnimalData OrphanItems SavedGames DayNightData CurrentSeason "
              "CurrentSeasonVersion ShowAtlantisAndDesert ShowAtlantisAndDesertVersion");
    EXPECT_EQ(Json::Write(file["signature"]["gameDataVersionDictionary"]), R"({"Street":8})");
    EXPECT_EQ(file["signature"]["dataVersionNo"].AsInt(), 2);
    // A location's number is a plain integer as the key of its records, but the root of its tree
    // gives the same number as text in dataId.
    EXPECT_EQ(file["ItemData"][0]["Key"].AsInt(), 10200);
    EXPECT_EQ(file["HierarchyData"][0]["Value"]["dataId"].AsText(), "10200");

    const std::string id = Item("Apple")->UniqueDataID();
    const Data& apple = file["ItemData"][0]["Value"][id];
    EXPECT_EQ(Join(KeysOf(apple), " "), "foodType foodSVGIndex ItemId Position LocalPosition EffectSaveData ItemSeason "
                                        "UniqueId LocationId DefaultLocationId $type");
    EXPECT_EQ(apple["$type"].AsText(), "QZ.Oddmere.Core.ConsumeableSaveData");
    // The apple stands in the tree as a leaf: a key with its id and an empty list of children, and
    // the value 0. The doubled braces are how fmt writes a single one.
    EXPECT_TRUE(ContainsText(SavedText(), fmt::format(R"({{"Key":{{"dataId":"{}","children":[]}},"Value":0}})", id)));
}

// A save copies the text of each record that is as it was at the last one, which must give what printing the whole
// world afresh gives, whatever changed in the scene or in the records of other locations.
TEST_F(SaveFile, EachSaveWritesWhatAFreshPrintGives) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    // Two other locations, whose records no save of this scene makes anew: copies of this one's.
    const std::shared_ptr<SaveDatabase> database = SaveDataManager::LoadData();
    // The two numbers after the current location's stand for locations that are not open, so their
    // records come from the database and not from objects in the scene.
    const int here = LocationTypeHelper::GetCurrentLocationId();
    const std::vector<int> others{here + 1, here + 2};
    for (const int other : others) {
        // Read anew in each round, so the two locations get records of their own; with shared
        // ones, an edit to the first would change the second too.
        auto copy = Json::Read<SaveDatabase>(SavedText());
        database->ItemData[other] = copy.ItemData.at(here);
        database->HierarchyData[other] = copy.HierarchyData.at(here);
    }
    RecordMap& there = database->ItemData.at(others[0]);
    RecordMap& elsewhere = database->ItemData.at(others[1]);
    // A plain pointer, which does not keep the record alive. The rows that use it therefore come
    // before those that replace or remove records.
    auto* const held = dynamic_cast<ItemSaveData*>(there.at(Item("Apple")->UniqueDataID()).get());
    ASSERT_NE(held, nullptr);
    held->LocalPosition = std::make_shared<LocalPositionData>();
    // Copies of the id and of the shared pointer, not references into the map: the row that moves
    // the record erases its entry first and still needs both afterwards.
    const auto [movedId, moved] = *elsewhere.begin();

    // Compares the file with the same database printed in one go. An ASSERT leaves just this
    // lambda, so after a failed save the test goes on with the next change.
    const auto saveIsFresh = [&](std::string_view change) {
        ASSERT_TRUE(Manager()->SaveSceneData()) << change;
        EXPECT_EQ(SavedText(), Json::WriteValue(*database)) << change;
    };
    saveIsFresh("the first save");
    const std::string first = SavedText();
    saveIsFresh("no change");
    EXPECT_EQ(SavedText(), first);

    // The rows run in order on the same database, and each builds on those before it. The text
    // edit adds a quotation mark, which has to be escaped, so that a copied text and a printed one
    // must agree there too. The reference row puts one record in two places.
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a position in the scene", [&] { Item("Apple")->Self()->SetPosition(Vec2(AppleX() + 1, -9)); }},
        {"a position elsewhere", [&] { held->Position.position.x += 0.25f; }},
        {"a text within a record", [&] { held->LocalPosition->parentId += "\"x"; }},
        {"a list", [&] { database->GetSceneHierarchyData(others[0])->children->pop_back(); }},
        {"a reference", [&] { elsewhere["shared"] = there.begin()->second; }},
        {"a record moved to another location",
         [&] {
             // Both locations were copied from the same one and so use the same ids. The moved
             // record therefore takes the place of the one stored there under that id, rather than
             // standing beside it.
             elsewhere.erase(movedId);
             moved->LocationId = others[0];
             there[movedId] = moved;
         }},
        {"a record removed", [&] { there.erase(there.begin()->first); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        saveIsFresh(change);
    }
}

// A save fills in again the records that an object gave before, once nothing else holds them: one that is still held
// keeps what it said, and one filled in again says only what a new one would.
TEST_F(SaveFile, ARecordThatIsStillHeldIsNeverFilledInAgain) {
    const int here = LocationTypeHelper::GetCurrentLocationId();
    const std::string id = Item("Apple")->UniqueDataID();
    // Keeps each record with the x it had when saved. With the apple starting at 0 and moving by 1
    // before each save, rounds 0, 2 and 4 hold records at 1, 3 and 5.
    std::vector<std::pair<std::shared_ptr<SaveData>, float>> held;
    // Of those let go of, the local position alone is held.
    std::vector<std::pair<std::shared_ptr<LocalPositionData>, Vec3>> heldPoses;
    for (int save = 0; save < 6; ++save) {
        Item("Apple")->Self()->SetPosition(Vec2(AppleX() + 1, -9));
        ASSERT_TRUE(Manager()->SaveSceneData());
        std::shared_ptr<SaveData> record = SaveDataManager::LoadData()->FindRecord(here, id);
        auto& apple = RecordAs<ConsumeableSaveData>(record);
        EXPECT_EQ(apple.Position.position.x, AppleX()) << save;
        // The end of the last round put an unknown member into its record, so a record used again
        // without being emptied first would show it here.
        EXPECT_TRUE(apple.unknownMembers.IsEmpty()) << save;
        ASSERT_TRUE(apple.LocalPosition) << save;
        // Every other one is let go of, to be filled in again.
        if (save % 2 == 0)
            held.emplace_back(std::move(record), AppleX());
        else
            heldPoses.emplace_back(apple.LocalPosition, apple.LocalPosition->localPosition);
        // Done after the checks, on held and released records alike. The reference is still good
        // after the move above, which hands on the pointer and leaves the record where it is.
        for (const Data& member : Json::Parse(R"({"fromANewerApp": 1})")) apple.unknownMembers.Keep("", member);
    }
    for (const auto& [record, x] : held) EXPECT_EQ(RecordAs<ItemSaveData>(record).Position.position.x, x);
    for (const auto& [pose, at] : heldPoses) EXPECT_EQ(pose->localPosition, at);
}

TEST_F(SaveFile, EveryRecordClassReadsBackWhole) {
    SaveDatabase written;
    for (const TypeInfo* type : TypeOf<SaveData>().Family()) {
        // Creates one record of each class in the family, filed under its class name, so a class
        // added later is covered without a change here. The map's pointer takes ownership of what
        // Create returns.
        EXPECT_TRUE(type->StoredName().starts_with("QZ.Oddmere.")) << type->Name();
        written.ItemData[10100][type->Name()].reset(static_cast<SaveData*>(type->Create(TypeOf<SaveData>())));
    }
    // The same record under two locations, which the reader must join again: the pointers are
    // compared below, not the contents, so two equal copies would fail.
    written.ItemData[0]["shared"] = written.ItemData[10100]["ConsumeableSaveData"];

    const std::string text = Json::WriteValue(written);
    const auto read = Json::Read<SaveDatabase>(text);
    EXPECT_EQ(Json::WriteValue(read), text);
    EXPECT_EQ(read.FindRecord(0, "shared"), read.FindRecord(10100, "ConsumeableSaveData"));
    // Compares the class of the object itself with the name it was filed under. A reader that fell
    // back to a base class would be caught here.
    for (const auto& [name, record] : read.ItemData.at(10100)) EXPECT_EQ(ClassName(typeid(*record)), name);
}

// Declared ahead because the next test but one needs it, while its definition stands beside the
// test of damaged files.
std::string ChainOfReferences(int length);

/// The database that the text gives straight, where it does, and through its tree: the same, or the tree's failure.
void ExpectTheTreesDatabase(const std::string& text, bool mustBeStraight) {
    ExpectTheStraightReadingIsTheTrees<SaveDatabase>(text, mustBeStraight);
}

TEST_F(SaveFile, ReadsStraightFromTheTextIntoWhatItsTreeGives) {
    // Every record that the family starts with, every record class, shared, and a location as it is saved.
    std::vector<std::string> texts;
    // A default file that is missing ends the test at value(), so no area is passed over unseen.
    for (const Games area : AppFamily::Areas())
        texts.push_back(Assets::ReadText(SaveDataManager::DefaultDataFileName(EnumName(area))).value());
    SaveDatabase every;
    for (const TypeInfo* type : TypeOf<SaveData>().Family())
        every.ItemData[10100][type->Name()].reset(static_cast<SaveData*>(type->Create(TypeOf<SaveData>())));
    every.ItemData[0]["shared"] = every.ItemData[10100]["ConsumeableSaveData"];
    // Indented on purpose, so that the straight reading also meets spaces and line breaks, which a
    // saved file does not have.
    texts.push_back(Json::WriteValue(every, Json::Layout::Indented));
    ASSERT_TRUE(Manager()->SaveSceneData());
    texts.push_back(SavedText());
    // These are texts that the game itself writes or ships, so falling back to the tree is not
    // accepted for them. The altered ones further down may fall back, but must then agree with the
    // tree.
    for (const std::string& text : texts) ExpectTheTreesDatabase(text, true);

    // The apple's record as other programs may write it.
    const std::string id = Item("Apple")->UniqueDataID();
    // Parses the saved text afresh for each change, so a row holds its own alteration and none of
    // the earlier ones. The apple is looked for in the first location of the file.
    const auto withApple = [&](const std::function<void(Data&)>& change) {
        Data file = Json::Parse(SavedText());
        change(*file.Find("ItemData")->begin()->Find("Value")->Find(id));
        return Json::Write(file);
    };
    // Walks from the end to the beginning, which brings $type from the last place to the first.
    // The reader then learns the class before the fields instead of after them.
    const auto reversed = [](Data& record) {
        Data turned = Data::Map();
        for (auto member = record.end(); member != record.begin();) {
            --member;
            turned.Append(member->Key(), *member);
        }
        record = turned;
    };
    // Does for the root of the first location's tree what withApple does for a record.
    const auto withRoot = [&](const std::function<void(Data&)>& change) {
        Data file = Json::Parse(SavedText());
        change(*file.Find("HierarchyData")->begin()->Find("Value"));
        return Json::Write(file);
    };
    for (const std::string& text : {
             // Append puts a further member after those that are there, so adding dataId or ItemId
             // makes the text name it twice, while Set changes the one that stands there. Where
             // both ways of reading fail on such a text, that counts as agreement too.
             withRoot([](Data& node) { node.Append("$type", "QZ.Oddmere.Core.HierarchyData"); }),
             withRoot([](Data& node) { node.Append("$type", "QZ.Oddmere.Core.ItemSaveData"); }),
             withRoot([](Data& node) { node.Append("$ref", "0"); }),
             withRoot([](Data& node) { node.Append("dataId", "twice"); }),
             withApple(reversed),
             withApple([](Data& record) { record.Append("ItemId", 7); }),
             withApple([](Data& record) {
                 // A member that the record's class does not know, and one that is a list of mixed
                 // kinds.
                 record.Append("Sparkle", Data::List({1, "two"}));
             }),
             withApple([](Data& record) { record.Set("$type", "QZ.Oddmere.Core.FutureSaveData"); }),
             withApple([](Data& record) { record.Set("$type", "QZ.Oddmere.Core.BookSaveData"); }),
             withApple([](Data& record) { record.Set("$type", "QZ.Oddmere.Core.FlowerSaveData"); }),
             withApple([](Data& record) { record.Set("ItemId", "three hundred"); }),
             withApple([](Data& record) {
                 // A list where the layout has a position with named parts.
                 record.Set("Position", Data::List({1, 2}));
             }),
             withApple([](Data& record) {
                 // Replaces the whole record by a reference, so that nothing of the apple's own
                 // fields is left.
                 record = Data::Map({{"$ref", "0"}});
             }),
             ChainOfReferences(50),
         })
        ExpectTheTreesDatabase(text, false);
}

TEST_F(SaveFile, TheFirstLayoutIsUpgraded) {
    // The first layout is known by its lack of a dataVersionNo, and it gives the class by a short
    // name with another spelling.
    const std::string old = R"({"OrphanItems": {"Street": [{"$type": "BookSavaData"}, {"$type": "BookSavaData"}]}})";
    const auto database = Json::Read<SaveDatabase>(SaveDataParseManager::TryParseSaveData(old));
    // Looks at the second entry, as an upgrade that changed just the first match would pass on
    // entry 0.
    EXPECT_EQ(database.OrphanItems.at("Street").at(1)->declared.storedName, "QZ.Oddmere.Core.BookSaveData");

    // A text that already has the present version must come back byte for byte, even with the old
    // class name in it.
    const std::string present = R"({"dataVersionNo": 2, "$type": "BookSavaData"})";
    EXPECT_EQ(SaveDataParseManager::TryParseSaveData(present), present);
}

TEST_F(SaveFile, AFailureOrAKillAtAnyStepLeavesTheOldOrTheNewFile) {
    ExpectError("Problem during saving");
    // Five steps, each once as a write that fails and once as a process that dies there, make ten
    // rounds.
    for (const WriteStep step :
         {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
        for (const bool kills : {false, true}) {
            // Brings the file up to the scene before the apple moves. The text before and the one
            // after then differ, and the comparison at the end of the round can tell which of them
            // is on disk.
            ASSERT_TRUE(Manager()->SaveSceneData());
            const std::string before = SavedText();
            Item("Apple")->Self()->SetPosition(Vec2(AppleX() + 1, -9));

            // Asked before a step is carried out: true lets it go on, false makes it fail. Other
            // files pass, so the note beside the world is written as usual and the fault hits the
            // world alone.
            const WriteInterceptor breaker([&](WriteStep at, const std::filesystem::path& file) {
                if (at != step || file.filename() != SaveDataManager::SaveDataName) return true;
                // Leaves at once, without destructors or exit handlers, which is as near to a kill
                // as a process can come by itself.
                if (kills) _exit(0);
                return false;
            });
            if (!kills) {
                const bool isSaved = Manager()->SaveSceneData();
                // A failed save may report failure or not, but it must not report success while
                // the old text is still there.
                EXPECT_TRUE(!isSaved || SavedText() != before) << "a failure was reported as success";
            } else if (const pid_t child = fork()) {
                // The child shares the folder but has its own copy of memory, so its death leaves
                // this process's scene as it was. Waiting for it makes sure that the file is read
                // after it has ended.
                waitpid(child, nullptr, 0);
            } else {
                Manager()->SaveSceneData();
                // Reached when the chosen step did not come up. The child must end here, or it
                // would run the remaining rounds a second time.
                _exit(1);
            }
            // The new text takes its place with the rename. A stop at any step up to and including
            // that one leaves the old file, while a stop at the folder's sync, which comes after
            // it, finds the new one.
            EXPECT_EQ(SavedText() == before, step != WriteStep::SyncFolder) << int(step);
            EXPECT_TRUE(DataStorage::LoadObjectFromString<SaveDatabase>(SavedText())) << int(step);
        }
    }
}

// A sibling that starts on the same fresh folder a moment later finds this world and takes it up, rather than making
// one of its own with the family's characters in it a second time.
TEST_F(SaveFile, AWorldMadeAfreshIsInTheFileBeforeAnythingIsSaved) {
    // No save is asked for in this test: what is read here was written while the location was
    // entered.
    const Data file = Json::Parse(SavedText());
    const Data* apple = nullptr;
    for (const Data& location : file["ItemData"])
        if (location["Key"].IntOr(-1) == LocationTypeHelper::GetCurrentLocationId())
            apple = location["Value"].Find(Item("Apple")->UniqueDataID());
    ASSERT_TRUE(apple) << SavedText().substr(0, 200);
    EXPECT_EQ(folder.Read(ModifierFile), "Street_End");
    // The last good copy comes with a save, so a world that has just been made has none yet.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/" + LastGoodFile));
}

TEST_F(SaveFile, TheNoteTellsSiblingsOfASaveUnderWayAndOnlyTheWorldIsSynced) {
    std::map<std::string, std::vector<WriteStep>> steps;
    std::string noteDuringSave;
    {
        // Notes the steps under each file's name. At the world's rename, with the old world still
        // in place, it reads the note as a sibling would see it at that moment. It passes every
        // step, so the save runs its normal course.
        const WriteInterceptor watcher([&](WriteStep step, const std::filesystem::path& file) {
            steps[file.filename()].push_back(step);
            if (file.filename() == SaveDataManager::SaveDataName && step == WriteStep::Rename)
                noteDuringSave = folder.Read(ModifierFile);
            return true;
        });
        ASSERT_TRUE(Manager()->SaveSceneData());
    }
    EXPECT_EQ(noteDuringSave, "Street_Start");
    EXPECT_EQ(folder.Read(ModifierFile), "Street_End");
    // The world is synced before its rename and the folder after it. The note goes through the
    // rename too, so that no reader sees half of it, but without a sync.
    const std::vector<WriteStep> lasting = {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync,
                                            WriteStep::Rename, WriteStep::SyncFolder};
    const std::vector<WriteStep> atomic = {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Rename};
    EXPECT_EQ(steps[std::string(SaveDataManager::SaveDataName)], lasting);
    // One save writes the note twice, first with Start and then with End.
    std::vector<WriteStep> twice = atomic;
    twice.insert(twice.end(), atomic.begin(), atomic.end());
    EXPECT_EQ(steps[std::string(SaveDataManager::SaveDataModifierName)], twice);
}

/// Each node refers to the one before it, which makes a deep tree of a flat text.
std::string ChainOfReferences(int length) {
    // A length of 3 gives node 0 with no children, node 1 with a child that refers to 0, and node
    // 2 with one that refers to 1. The brackets of the text stay equally shallow at any length,
    // yet following the references from the last node goes length nodes deep.
    std::string nodes = R"({"Key":{"$id":"0"},"Value":0})";
    for (int i = 1; i < length; ++i)
        nodes += fmt::format(R"(,{{"Key":{{"$id":"{}","children":[{{"Key":{{"$ref":"{}"}},"Value":0}}]}},"Value":0}})",
                             i, i - 1);
    return R"({"dataVersionNo":2,"HierarchyData":[{"Key":10200,"Value":{"children":[)" + nodes + "]}}]}";
}

TEST_F(SaveFile, ADamagedFileStartsAfreshAndIsKept) {
    // Takes the apple away from its starting place, so that a world read from any part of this
    // save would not have it at 0.
    Drag(Item("Apple"), {5, -9});
    Manager()->SaveSceneData();
    const std::string good = SavedText();
    // Ranges from no text at all, through broken text and nesting far too deep, to sound documents
    // of the wrong shape or version, a node that is its own child and a very long chain. The
    // garbage is given with its length, 10, because it holds a zero byte at which a plain C string
    // would end.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() / 2),
        std::string("\xff\xfe\0garbage", 10),
        "[1, 2]",
        std::string(100'000, '['),
        R"({"ItemData": 5})",
        ReplaceAll(good, R"("dataVersionNo":2)", R"("dataVersionNo":-1)"),
        R"({"HierarchyData":[{"Key":10200,"Value":{"$id":"1","children":[{"Key":{"$ref":"1"},"Value":0}]}}]})",
        ChainOfReferences(30'000),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 60));
        // With no last good copy beside it.
        Relaunch([&] {
            // Written between the quitting and the new start, as the quitting app saves once more
            // and would put a good file over it.
            folder.Write(LocationTest::SaveFile, text);
            std::filesystem::remove(folder.Path() + "/" + LastGoodFile);
        });
        EXPECT_NEAR(AppleX(), 0, 0.01);
        // After the fresh start the game must be able to save again, with the damaged text still
        // kept beside it. Copies from earlier rounds stay in the folder, hence the search among
        // them.
        EXPECT_TRUE(Manager()->SaveSceneData());
        EXPECT_TRUE(Contains(KeptFiles(), text));
    }
}

/// The file without the time of its writing.
Data WithoutStamp(const std::string& text) {
    // The time differs from save to save, so two files with the same world compare equal only
    // without it.
    Data file = Json::Parse(text);
    file.Find("signature")->Remove("timeStamp");
    return file;
}

// The last good copy is the last save that was written and read back whole, so that a fall-back costs at most the
// save that failed; a file that reads as a document but holds no world is damage too, and a save that has gone is a
// save lost.
TEST_F(SaveFile, ADamagedOrMissingFileGivesWayToTheLastSave) {
    Drag(Item("Apple"), {5, -9});
    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_EQ(folder.Read(LastGoodFile), SavedText());
    Drag(Item("Apple"), {7, -9});
    const float played = AppleX();
    // Makes sure that 7 can be told from the 5 saved above. The move to 7 is not saved here, so
    // finding it again shows that the save on quitting was the one taken up.
    ASSERT_GT(played, 6);

    const auto signature = [](const std::string& text) { return Json::Write(Json::Parse(text)["signature"]); };
    // As a failing disk damages a file: a byte that is no text, or the last byte lost; and texts that hold no world.
    const std::vector<std::pair<std::string, std::function<std::optional<std::string>(const std::string&)>>> rows{
        {"a byte that is no text",
         [](std::string good) {
             // The byte 0xff occurs nowhere in valid UTF-8, so it spoils the text wherever it
             // lands.
             good[good.size() / 2] = '\xff';
             return good;
         }},
        {"the last byte lost", [](const std::string& good) { return good.substr(0, good.size() - 1); }},
        {"an empty map", [](const std::string&) { return "{}"; }},
        {"no locations", [](const std::string&) { return R"({"ItemData":[]})"; }},
        {"a signature alone", [&](const std::string& good) { return R"({"signature":)" + signature(good) + "}"; }},
        {"no file", [](const std::string&) { return std::nullopt; }},
    };
    // A row gives the text to put in place of the good one, or nothing, which means that the file
    // is removed.
    for (const auto& [what, damage] : rows) {
        SCOPED_TRACE(what);
        std::string good;
        std::optional<std::string> damaged;
        Relaunch([&] {
            // The save on quitting is the last good copy.
            good = SavedText();
            // Read between the two runs, so it shows that the quitting save renewed both files.
            EXPECT_EQ(folder.Read(LastGoodFile), good);
            damaged = damage(good);
            if (damaged)
                folder.Write(LocationTest::SaveFile, *damaged);
            else
                std::filesystem::remove(folder.Path() + "/" + LocationTest::SaveFile);
        });
        EXPECT_NEAR(AppleX(), played, 0.01);
        // With no file there is nothing to set aside; otherwise the damaged text must be kept
        // although the world was recovered.
        EXPECT_TRUE(!damaged || Contains(KeptFiles(), *damaged));
        // Falling back reads the last good copy and must leave it untouched, or a second failure
        // before the next save would find nothing to fall back on.
        EXPECT_EQ(folder.Read(LastGoodFile), good);
        ASSERT_TRUE(Manager()->SaveSceneData());
        // A save after the recovery gives the same world as before the damage, apart from the
        // time, so nothing was lost on the way.
        EXPECT_EQ(WithoutStamp(SavedText()), WithoutStamp(good));
    }

    // Only when both are damaged does the world start afresh.
    Relaunch([&] {
        // An empty map is a sound document, so this also shows that the last good copy has to hold
        // a world to be taken up.
        folder.Write(LocationTest::SaveFile, "{}");
        folder.Write(LastGoodFile, "{}");
    });
    EXPECT_NEAR(AppleX(), 0, 0.01);
}

TEST_F(SaveFile, ADamagedFileIsNeverOverwrittenWithoutACopy) {
    // Refuses each write whose path contains "kept", and stays in force until the test ends.
    const WriteInterceptor noRoomForCopies(
        [](WriteStep, const std::filesystem::path& file) { return !ContainsText(file.string(), "kept"); });
    Relaunch([&] { folder.Write(LocationTest::SaveFile, "{broken"); });
    // With no copy made, the damaged file itself is the last trace of the player's world, and a
    // start must leave it in place.
    EXPECT_EQ(SavedText(), "{broken");
    Manager()->SaveSceneData();
    // Once a save has been asked for, the damaged text must be found under a kept name, exactly
    // once.
    EXPECT_EQ(KeptFiles(), std::vector<std::string>{"{broken"});
}

TEST_F(SaveFile, ABadNodeCostsNothingElseItsPlace) {
    struct Case {
        // An empty error means that the change must pass without one being expected.
        std::string from, to, error;
    };
    // Each row spoils one detail of a sound file: an area or floor that does not exist, a class
    // that does not fit its place, a picture number out of range, or a further location whose one
    // record is null.
    const Case cases[] = {
        {R"("children":[]},"Value":0}]}})", R"("children":[]},"Value":7}]}})", "has no area 7"},
        {R"("FloorIndex":0)", R"("FloorIndex":9)", "there is no floor 9"},
        {"Core.CameraSaveData", "Core.BookSaveData", ""},
        {"Core.ConsumeableSaveData", "Core.BookSaveData", "is no ConsumeableSaveData"},
        {R"("foodSVGIndex":0)", R"("foodSVGIndex":99)", ""},
        {R"("ItemData":[)", R"("ItemData":[{"Key":10100,"Value":{"a":null}},)", ""},
    };
    const std::string id = Item("Apple")->UniqueDataID();
    Manager()->SaveSceneData();
    const std::string good = SavedText();
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.to);
        // Without this, a change in the layout would make the replacement do nothing, and the row
        // would pass on a sound file.
        ASSERT_TRUE(ContainsText(good, bad.from));
        if (!bad.error.empty()) ExpectError(bad.error);
        Relaunch([&] { folder.Write(LocationTest::SaveFile, ReplaceAll(good, bad.from, bad.to)); });
        // One apple with its old id means that it was neither lost nor made a second time under a
        // new one.
        ASSERT_EQ(Items().size(), 1u);
        EXPECT_EQ(Item("Apple")->UniqueDataID(), id);
        // A bad node is no reason to treat the whole file as damaged, so nothing may be set aside.
        EXPECT_TRUE(KeptFiles().empty());
    }
}

TEST_F(SaveFile, ASiblingsNewerSaveSurvivesQuittingInTheBackground) {
    engine->SetFocus(false);
    // The added space leaves the document's meaning as it was but changes its bytes, so any write
    // by this app would show, even one with the same world.
    const std::string siblings = SavedText() + " ";
    folder.Write(LocationTest::SaveFile, siblings);
    // The note names another game than this one, which marks the file as a sibling's. Both files
    // are written after the focus is lost, so they are newer than anything this app saved.
    folder.Write(ModifierFile, "Mall_End");
    engine->Quit();
    EXPECT_EQ(SavedText(), siblings);
    EXPECT_EQ(folder.Read(ModifierFile), "Mall_End");
}

TEST_F(SaveFile, ComingBackAdoptsWhatASiblingWroteAndSavesAgainAfterwards) {
    // The sibling's note may say that its save has ended or that it is still under way, as after a
    // sibling that died in the middle; its world is taken up in both cases.
    for (const char* modifier : {"Mall_End", "Mall_Start"}) {
        Drag(Item("Apple"), {-4, -9});
        Manager()->SaveSceneData();
        // Stands in for the sibling's world: the apple at -4, while this app then goes on to 6.
        // Finding -4 after the return shows that the file won over what was in memory.
        const std::string siblings = SavedText();
        Drag(Item("Apple"), {6, -9});

        engine->SetFocus(false);
        folder.Write(LocationTest::SaveFile, siblings);
        folder.Write(ModifierFile, modifier);
        engine->SetFocus(true);
        Run(0.5f);
        WaitForLoad();
        EXPECT_NEAR(AppleX(), -4, 0.1) << modifier;

        Drag(Item("Apple"), {2, -9});
        // Changing the location must save again in spite of the sibling's note, so the apple is
        // found at 2 and not back at -4.
        GoTo("House2");
        EXPECT_NEAR(AppleX(), 2, 0.1) << modifier;
    }
}

} // namespace

namespace {

/// The file as a sibling app leaves it: `change` edits what it read.
std::string AsASiblingWrites(const std::string& text, const std::function<void(Data&)>& change) {
    // Edits the document's tree and not a SaveDatabase, so that parts the edit does not touch go
    // back as they were read.
    Data file = Json::Parse(text);
    change(file);
    return Json::Write(file);
}

// Finds a location in a part that is stored as a list of Key and Value pairs. The reference points
// into the given document, so it must not outlive it.
Data& LocationIn(Data& file, const char* part, int location) {
    for (Data& entry : *file.Find(part))
        if (entry["Key"].IntOr(-1) == location) return *entry.Find("Value");
    Fail("no {} of {}", part, location);
}

// The street's hat moved and saved, then the mall's stale copy saved: what either changed stays, to the thing.
TEST_F(SaveFile, ASaveTakesInWhatASiblingChangedSinceThisAppReadTheFile) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    // The sibling's location has a number that the file does not hold yet, so whatever is found
    // under it later can have come only from the sibling.
    const int here = LocationTypeHelper::GetCurrentLocationId(), theirs = 20100;
    const std::string apple = Item("Apple")->UniqueDataID();
    folder.Write(LocationTest::SaveFile, AsASiblingWrites(SavedText(), [&](Data& file) {
                     // A location of its own, a thing that it put beside the apple here, the night of its game and an
                     // orphan.
                     Data records = LocationIn(file, "ItemData", here);
                     Data tree = LocationIn(file, "HierarchyData", here);
                     // The root of a tree carries its own location's number, so the tree taken
                     // from here is given the new one.
                     tree.Set("dataId", std::to_string(theirs));
                     file.Find("ItemData")->Add(Data::Map({{"Key", theirs}, {"Value", records}}));
                     file.Find("HierarchyData")->Add(Data::Map({{"Key", theirs}, {"Value", tree}}));
                     Data pear = records[apple];
                     // The pear is the apple's record under another id, and that id has to agree
                     // in three places: in the record, as its key and in the tree's node.
                     pear.Set("UniqueId", "10000SIBLING1");
                     LocationIn(file, "ItemData", here).Append("10000SIBLING1", pear);
                     LocationIn(file, "HierarchyData", here)
                         .Find("children")
                         ->Add(Data::Map({{"Key", Data::Map({{"dataId", "10000SIBLING1"}, {"children", Data::List()}})},
                                          {"Value", 0}}));
                     file.Find("DayNightData")->Set("Mall", "Night");
                     file.Find("signature")->Set("game", "Mall");
                 }));
    // The note of a sibling's finished save. What this app holds in memory is older than the file
    // from here on.
    folder.Write(ModifierFile, "Mall_End");

    // Both sides have now changed the same location: the sibling added a thing and this app moved
    // another. Writing either version whole would lose the other's change.
    Drag(Item("Apple"), {4, -9});
    ASSERT_TRUE(Manager()->SaveSceneData());
    const auto saved = Json::Read<SaveDatabase>(SavedText());
    EXPECT_NEAR(RecordAs<ItemSaveData>(saved.FindRecord(here, apple)).Position.position.x, AppleX(), 0.01);
    EXPECT_TRUE(saved.FindRecord(here, "10000SIBLING1"));
    // The record alone is not enough: without its node in the tree, the pear would have no place
    // in the location.
    EXPECT_TRUE(HierarchyHelper::GetHierarchyFromId(saved.GetSceneHierarchyData(here), "10000SIBLING1"));
    EXPECT_TRUE(saved.FindRecord(theirs, apple));
    // Taken from the sibling's edit, as this app did not touch the mall's time of day.
    EXPECT_EQ(saved.DayNightData.at(Games::Mall), TimeState::Night);
    EXPECT_EQ(folder.Read(LastGoodFile), SavedText());

    // And what this app saves next starts from that.
    Drag(Item("Apple"), {-3, -9});
    ASSERT_TRUE(Manager()->SaveSceneData());
    const auto next = Json::Read<SaveDatabase>(SavedText());
    // The sibling wrote nothing more in between, so its additions last only if the first save also
    // took them into what this app saves from.
    EXPECT_TRUE(next.FindRecord(here, "10000SIBLING1"));
    EXPECT_TRUE(next.FindRecord(theirs, apple));
}

} // namespace

namespace {

// Uses the plain fixture, as these tests enter one of the game's own locations instead of the
// inline scene with the apple.
class Rebuilt : public LocationTest {};

// What is let go on a table top where something in front would take every touch may be moved nearer, off the board,
// or along past its end until a finger meets it; the world opened again has it there, not back on the board. The
// search may stop it on the very end of the top's area, which the save gives back a hair outside it.
TEST_F(Rebuilt, AThingMovedToBeInReachOnATableTopComesBackWhereItWasLeft) {
    Enter("House1");
    // A copy of the bounds, so it stays good after the relaunches below, which build the table
    // anew.
    const Rect top = Find<ActionAreaAttach>("KitchenTable/Top")->AreaCollider()->Bounds();
    const Ref<ItemDraggable> glass = On("KitchenTable/Top");
    ASSERT_TRUE(glass);
    const std::string id = glass->UniqueDataID();
    const Vec2 board = PlaceOf(glass);
    // The first place is half a unit below the board and the second just inside the right end. The
    // last two lie a ten-thousandth beyond either end: were the top to end at 3, the third would
    // be at 3.0001.
    for (const Vec2& left : {board - Vec2(0, 0.5f), Vec2(top.max.x - 0.1f, board.y), Vec2(top.max.x + 1e-4f, board.y),
                             Vec2(top.min.x - 1e-4f, board.y)}) {
        SCOPED_TRACE(fmt::format("{}, {}", left.x, left.y));
        const std::vector<Ref<ItemDraggable>> before = Items();
        // Looked up by id in each round, since the relaunch replaces the objects and the id is
        // what lasts.
        const auto thing = std::ranges::find(before, id, &ItemDraggable::UniqueDataID);
        ASSERT_NE(thing, before.end());
        (*thing)->Self()->SetPosition(Vec3(left, (*thing)->Self()->Position().z));
        Relaunch();
        const std::vector<Ref<ItemDraggable>> after = Items();
        const auto again = std::ranges::find(after, id, &ItemDraggable::UniqueDataID);
        ASSERT_NE(again, after.end());
        // For the places beyond the ends this is what counts: a strict test of the bounds would
        // find the glass off the table and give it another holder.
        EXPECT_EQ(HolderOf(*again), "KitchenTable/Top");
        // The tolerance is a hundred times the overshoot, so a place brought back to the very end
        // passes, while a return to the board from half a unit away does not.
        EXPECT_TRUE(IsNear(PlaceOf(*again), left, 0.01f)) << PlaceOf(*again).x << ", " << PlaceOf(*again).y;
    }
}

} // namespace
