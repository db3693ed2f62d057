// A newer app of the family writes the shared file in ways that this one cannot read. Each such change costs at most
// the record that holds it, which comes back unchanged in the next file, and the rest of the world is as it was.
#include "core/saving/SaveDataManager.h"
#include "engine/data/Json.h"
#include "engine/services/Files.h"
#include "support/Fixtures.h"
#include "support/LocationTest.h"

#include <filesystem>

namespace {

// Feeds the app save files that were altered as JSON trees and checks what it writes back. An
// entry of Changes edits a parsed file and returns the exact JSON texts that must survive.
// LoadAndSave passes a file through the app, Rest takes out what may rightly differ, and
// Difference names the first place where two files part. Located and RecordIn return references
// into the parsed tree, so an edit through them changes the file itself and needs that tree to be
// alive. House is the key of the location whose records and nodes are edited.
constexpr int House = 10100;

/// The member of a map, or the entry of a list, that passes the test.
template <class D> D* FindIn(D& container, const std::function<bool(const Data&)>& test) {
    // The pointer leads into the container, so it holds only until the container is changed in a
    // way that moves its entries. With a const container, D is deduced as const and so is the
    // result.
    for (D& entry : container)
        if (test(entry)) return &entry;
    return nullptr;
}

// Parts such as ItemData and HierarchyData are lists of Key and Value pairs, one for a location,
// so this is a search and not a lookup by name. A Key that is not a number reads as -1 and matches
// no location asked for here.
Data& Located(Data& file, const char* part, int location) {
    Data* entry = FindIn(*file.Find(part), [&](const Data& pair) { return pair["Key"].IntOr(-1) == location; });
    if (!entry) Fail("the file has no {} of {}", part, location);
    return *entry->Find("Value");
}

bool HoldsNothing(const Data& node) {
    return node["children"].Size() == 0;
}

/// Whether a node of the tree is on the floor or on a piece of the house, and holds nothing.
bool StandsAlone(const Data& holder, std::string_view id) {
    // The walk goes down through static ids alone. An object in the hands of a character is
    // therefore never reached and counts as not standing alone, just like one that is found but
    // has children.
    for (const Data& child : holder["children"]) {
        const Data& node = child["Key"];
        if (node["dataId"].TextOr() == id) return HoldsNothing(node);
        if (SaveDataHelper::IsStaticID(node["dataId"].TextOr()) && StandsAlone(node, id)) return true;
    }
    return false;
}

/// The first record of the house that passes the test, and of an object that stands alone.
Data& RecordIn(Data& file, const std::function<bool(const Data&)>& test) {
    const Data& tree = Located(file, "HierarchyData", House);
    // The record must neither hold nor be held, because losing a holder moves what it held to the
    // floor, and the rest of the world would then differ for a reason other than the change.
    // Static ids pass without a look at the tree.
    Data* record = FindIn(Located(file, "ItemData", House), [&](const Data& member) {
        return (SaveDataHelper::IsStaticID(member.Key()) || StandsAlone(tree, member.Key())) && test(member);
    });
    if (!record) Fail("the house has no such record");
    return *record;
}

// The lambda copies the views and not their characters, so the texts passed in must outlive it, as
// literals do. The value is compared with written JSON: a number is given as 7, but a text needs
// its own quotes.
std::function<bool(const Data&)> OfType(std::string_view type, std::string_view field = {},
                                        std::string_view value = {}) {
    return [=](const Data& record) {
        return record["$type"].TextOr() == fmt::format("QZ.Oddmere.Core.{}", type) &&
               (field.empty() || Json::Write(record[field]) == value);
    };
}

/// Sets a member, in its place when the map has it, and after `after` otherwise.
void Put(Data& map, std::string_view name, Data value, std::string_view after = {}) {
    if (map.Has(name) || after.empty()) {
        map.Set(name, std::move(value));
        return;
    }
    // A map keeps its order and the texts are compared with it, so the new member has to land
    // right behind `after`. Putting x after a in {a, b, c} sets b and c aside, leaves {a}, and
    // rebuilds {a, x, b, c}. If `after` is not there, nothing is set aside and the new member goes
    // last.
    std::vector<Data> later;
    bool isAfter = false;
    for (const Data& member : map) {
        // Tested before the flag is updated, so that `after` itself stays where it is and only its
        // followers are collected.
        if (isAfter) later.push_back(member);
        isAfter |= member.Key() == after;
    }
    // Removal waits for a loop over the copies, since taking members out of the map while walking
    // it would upset the walk.
    for (const Data& member : later) map.Remove(member.Key());
    map.Append(std::string(name), std::move(value));
    for (Data& member : later) map.Append(member.Key(), member);
}

/// What a change must find again in the next file, byte for byte.
std::string Member(const Data& member) {
    // The key goes through the writer as well, which gives it quotes and escapes, so the result
    // looks like "dataVersionNo":3 and can be searched for in a compact file.
    return fmt::format("{}:{}", Json::Write(Data(member.Key())), Json::Write(member));
}

/// A record of a class that this app does not have, with a node on the floor of the house.
Data NewRecord(Data& file, std::string_view id, std::string_view type, int itemId) {
    Data record = Data::Map({{"ItemId", itemId},
                             {"Position", Data::Map({{"position", Data::Map({{"x", 1.5}, {"y", -2.0}, {"z", 0.0}})}})},
                             {"UniqueId", id},
                             {"LocationId", House},
                             {"DefaultLocationId", House},
                             {"$type", type}});
    Data& records = Located(file, "ItemData", House);
    records.Append(std::string(id), record);
    Data node = Data::Map({{"dataId", id}, {"children", Data::List()}});
    // The node needs its place in the tree as well as its record in ItemData; the two are tied by
    // the id alone. It goes directly under the root, with no children.
    Located(file, "HierarchyData", House).Find("children")->Add(Data::Map({{"Key", node}, {"Value", 0}}));
    // Returns a copy of the member in the map and not the local record, because Member needs the
    // key that it got there. Later edits of the file do not reach this copy.
    return *records.Find(id);
}

// One change is made to several files in turn, so `make` must find its place afresh in the file it
// is given and keep nothing between calls.
struct Change {
    const char* what;
    /// Changes the file, and gives the texts that the next file must hold.
    std::function<std::vector<std::string>(Data& file)> make;
};

// The text returned is the whole record, taken after the edit, so its untouched fields and their
// order have to come back too, not just the field that was set.
std::vector<std::string> SetIn(Data& record, std::string_view field, Data value) {
    Put(record, field, std::move(value));
    return {Member(record)};
}

const Change Changes[] = {
    {"an unknown food type",
     [](Data& file) { return SetIn(RecordIn(file, OfType("ConsumeableSaveData")), "foodType", "Durian"); }},
    {"an unknown costume",
     [](Data& file) { return SetIn(RecordIn(file, OfType("WearableSaveData")), "costumeType", "Costume999"); }},
    {"an unknown costume on a character",
     [](Data& file) { return SetIn(RecordIn(file, OfType("AnimalSaveData")), "costumeType", "Costume999"); }},
    {"a hat named where its number should be",
     [](Data& file) { return SetIn(RecordIn(file, OfType("AnimalHatSaveData")), "hatType", "Crown"); }},
    {"an unknown hair colour in a spray",
     [](Data& file) { return SetIn(RecordIn(file, OfType("HairSpraySaveData")), "sprayColor", "Rainbow"); }},
    {"an unknown season",
     [](Data& file) { return SetIn(RecordIn(file, OfType("ItemSaveData")), "ItemSeason", "Midsummer"); }},
    {"an unknown wrapping",
     [](Data& file) {
         Data& record = RecordIn(file, OfType("ItemSaveData"));
         Put(*record.Find("EffectSaveData"), "WrapType", "Foil");
         // The edit lies inside EffectSaveData, but the text is that of the record around it,
         // which must come back whole.
         return std::vector{Member(record)};
     }},
    {"an unknown drink effect",
     [](Data& file) { return SetIn(RecordIn(file, OfType("DrinkableSaveData")), "DrinkEffectType", "Sparkle"); }},
    {"an unknown class",
     [](Data& file) {
         return SetIn(RecordIn(file, OfType("BookSaveData")), "$type", "QZ.Oddmere.Street.AudioBookSaveData");
     }},
    {"a new record of an unknown class",
     [](Data& file) {
         return std::vector{Member(NewRecord(file, "10000ROCKET01", "QZ.Oddmere.Street.RocketSaveData", 10199))};
     }},
    {"an unknown character",
     [](Data& file) {
         const Data& record = NewRecord(file, "10000DRAGON01", "QZ.Oddmere.Core.AnimalSaveData", 105);
         Put(*file.Find("AnimalData"), "Dragon",
             Data::Map({{"UniqueDataID", "10000DRAGON01"}, {"CurrentSceneID", House}}));
         // The class is a known one and only the animalType is not. NewRecord gave a copy, so the
         // record is looked up again by its key to be edited in the file.
         Data& dragon = Located(file, "ItemData", House);
         Put(*dragon.Find(record.Key()), "animalType", "Dragon");
         return std::vector{Member(*dragon.Find(record.Key())), Member(file["AnimalData"]["Dragon"])};
     }},
    {"an unknown game",
     [](Data& file) {
         file.Find("SavedGames")->Add("Oceans");
         return std::vector{Member(file["SavedGames"])};
     }},
    {"a number for a text",
     [](Data& file) { return SetIn(RecordIn(file, OfType("BookSaveData")), "UniqueId", 12345); }},
    {"a text for a whole number",
     [](Data& file) { return SetIn(RecordIn(file, OfType("ConsumeableSaveData")), "foodSVGIndex", "2"); }},
    {"a floor beyond counting",
     [](Data& file) { return SetIn(RecordIn(file, OfType("CameraSaveData")), "FloorIndex", 1e20); }},
    {"a position beyond the world",
     [](Data& file) {
         Data& record = RecordIn(file, OfType("ItemSaveData"));
         Put(*record.Find("Position")->Find("position"), "x", 1e300);
         return std::vector{Member(record)};
     }},
    {"a picture number beyond a whole number",
     [](Data& file) {
         // 2147483648 is 2 to the power of 31, one more than a 32-bit int can hold, while the
         // 64-bit type carries it into the file intact.
         return SetIn(RecordIn(file, OfType("ConsumeableSaveData")), "foodSVGIndex", std::int64_t(2147483648));
     }},
    {"an unknown member of a record",
     [](Data& file) {
         Data& record = RecordIn(file, OfType("ConsumeableSaveData"));
         Put(record, "spiciness", Data::List({3, "mild"}), "foodSVGIndex");
         return std::vector{Member(record)};
     }},
    {"an unknown member of the file",
     [](Data& file) {
         Put(file, "Weather", Data::Map({{"rain", true}}), "DayNightData");
         // Both neighbours are in one text, which pins the place of the new member as well as its
         // value. The doubled braces are how fmt writes single ones.
         return std::vector{
             fmt::format(R"("DayNightData":{},"Weather":{{"rain":true}})", Json::Write(file["DayNightData"]))};
     }},
    {"the night of an unknown game",
     [](Data& file) {
         file.Find("DayNightData")->Set("Oceans", "Night");
         return std::vector{Member(file["DayNightData"]["Oceans"])};
     }},
    {"the version of an unknown game",
     [](Data& file) {
         file.Find("signature")->Find("gameDataVersionDictionary")->Set("Oceans", 3);
         return std::vector{Member(file["signature"]["gameDataVersionDictionary"]["Oceans"])};
     }},
    {"an orphan of an unknown class",
     [](Data& file) {
         Data orphan = Data::Map({{"ItemId", 10199},
                                  {"UniqueId", "10000KITE0001"},
                                  {"DefaultLocationId", House},
                                  {"$type", "QZ.Oddmere.Street.KiteSaveData"}});
         file.Find("OrphanItems")->Set("Street", Data::List({orphan}));
         return std::vector{Member(file["OrphanItems"]["Street"])};
     }},
    {"an unknown member of a position",
     [](Data& file) {
         Data& record = RecordIn(file, OfType("ItemSaveData"));
         Put(*record.Find("Position"), "scale", Data::List({1, 2, 1}), "position");
         return std::vector{Member(record)};
     }},
    {"an unknown member of a position's vector",
     [](Data& file) {
         Data& record = RecordIn(file, OfType("ItemSaveData"));
         Put(*record.Find("Position")->Find("position"), "fromASibling", 7, "x");
         return std::vector{Member(record)};
     }},
    {"an unknown member of a wrapping",
     [](Data& file) {
         Data& record = RecordIn(file, OfType("ItemSaveData"));
         Put(*record.Find("EffectSaveData"), "RibbonColour", "gold");
         return std::vector{Member(record)};
     }},
    {"an unknown season of the world",
     [](Data& file) {
         file.Set("CurrentSeason", "Monsoon");
         return std::vector<std::string>{R"("CurrentSeason":"Monsoon")"};
     }},
    {"unknown members of nodes of the location being played",
     [](Data& file) {
         Data& root = Located(file, "HierarchyData", House);
         Put(root, "lit", true, "dataId");
         // The root, a node and the pair around a node each get a member of their own. The prop is
         // a static one without children, directly under the root.
         Data* prop = FindIn(*root.Find("children"), [](const Data& child) {
             return SaveDataHelper::IsStaticID(child["Key"]["dataId"].TextOr()) && HoldsNothing(child["Key"]);
         });
         if (!prop) Fail("the house has no bare prop");
         Put(*prop->Find("Key"), "glow", 7);
         Put(*prop, "fromASibling", "yes");
         return std::vector<std::string>{R"("lit":true)", R"("glow":7)", R"("fromASibling":"yes")"};
     }},
    {"a newer layout",
     [](Data& file) {
         file.Find("signature")->Set("dataVersionNo", 3);
         return std::vector{Member(file["signature"]["dataVersionNo"])};
     }},
    {"a newer version of this app",
     [](Data& file) {
         file.Find("signature")->Find("gameDataVersionDictionary")->Set("Street", 9);
         return std::vector{Member(file["signature"]["gameDataVersionDictionary"]["Street"])};
     }},
    {"a newer version of a sibling",
     [](Data& file) {
         file.Find("signature")->Find("gameDataVersionDictionary")->Set("Mall", 9);
         // With no text to look for, the text checks do nothing here, but the number is still
         // compared: the expected file has Mall at 9 too, so Difference reports any other value.
         return std::vector<std::string>{};
     }},
};

class SiblingFile : public LocationTest {
protected:
    void SetUp() override { Enter("House1", {"Street1", "Restaurant", "Supermarket"}); }

    // Counts the files set aside under the kept prefix. The test compares the count before and
    // after, so what matters is that it does not grow.
    int KeptFiles() const {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/shared"))
            kept += entry.path().filename().string().starts_with("savedata.kept-");
        return kept;
    }

    /// The next file that this app writes, once it has started from `text`.
    std::string LoadAndSave(const std::string& text) {
        Relaunch([&] { folder.Write(SaveFile, text); });
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns a string.
        EXPECT_TRUE(Manager()->SaveSceneData());
        return SavedText();
    }
};

/// The file without what is stamped at every save and without the texts given.
Data Rest(std::string text, const std::vector<std::string>& changed) {
    // An unread record comes back as it stood in the file loaded, while its counterpart in the
    // expected file has been through one more save. Putting the same marker in place of both
    // leaves them out of the comparison. Each text is a whole member, so the result still parses.
    for (const std::string& part : changed) text = ReplaceAll(std::move(text), part, R"("changed":0)");
    Data file = Json::Parse(text);
    file.Find("signature")->Remove("timeStamp");
    // The dock stands where the view is, with what its characters hold, whose records their homes share.
    std::set<std::string> inDock;
    for (const Data& member : Located(file, "ItemData", DockLocationId)) inDock.insert(member.Key());
    // The ids had to be gathered first, because a home that shares a record with the dock may come
    // before it in the list.
    for (Data& location : *file.Find("ItemData"))
        for (Data& record : *location.Find("Value"))
            if (inDock.contains(record.Key())) record.Remove("Position"), record.Remove("LocalPosition");
    return file;
}

/// Where two values first differ, or nothing.
std::string Difference(const Data& a, const Data& b, const std::string& path = "") {
    if (a == b) return "";
    if (a.IsMap() && b.IsMap()) {
        for (const Data& member : a)
            if (std::string found = Difference(member, b[member.Key()], path + "/" + member.Key()); !found.empty())
                return found;
        // Reached when no member of a differs from b, so this looks for one that b alone has. A
        // path reads like /ItemData[3]/Value/10000ROCKET01/ItemId.
        for (const Data& member : b)
            if (!a.Has(member.Key())) return path + "/" + member.Key() + " is new";
    }
    // Lists of unequal length are not matched up entry by entry; they fall through to the report
    // of the whole list, cut to 300 characters a side.
    if (a.IsList() && b.IsList() && a.Size() == b.Size())
        for (int i = 0; i < a.Size(); ++i)
            if (std::string found = Difference(a[i], b[i], fmt::format("{}[{}]", path, i)); !found.empty())
                return found;
    return fmt::format("{}: {} against {}", path, Json::Write(a).substr(0, 300), Json::Write(b).substr(0, 300));
}

// For each change, the altered `played` goes through the app once and then again. The results are
// held against `once` and `twice` with the same change made to them, so that what a plain load and
// save alters by itself is not blamed on the change.
TEST_F(SiblingFile, AChangeThatThisAppCannotReadCostsAtMostItsRecord) {
    Drag(Item("TeaGlass"), Vec2(-40, -7));
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string played = LoadAndSave(SavedText());
    int records = 0;
    const Data world = Json::Parse(played);
    for (const Data& location : world["ItemData"]) records += location["Value"].Size();
    // Guards against a nearly empty world, in which the comparisons below would pass without
    // showing much.
    EXPECT_GT(records, 250);
    // What the unchanged world is after one load and two: the dock counts each visit of its characters.
    const std::string once = LoadAndSave(played);
    const std::string twice = LoadAndSave(once);
    const int kept = KeptFiles();

    for (const Change& change : Changes) {
        SCOPED_TRACE(change.what);
        // Parses the text anew on each call, so changes do not add up from one round to the next.
        const auto changedFrom = [&](const std::string& text) {
            Data file = Json::Parse(text);
            const std::vector<std::string> changed = change.make(file);
            return std::pair{Json::Write(file), changed};
        };
        const auto [text, changed] = changedFrom(played);
        // A text that is missing from the input already would make the checks on the output
        // meaningless, so this one stops the test.
        for (const std::string& part : changed) ASSERT_TRUE(ContainsText(text, part)) << part;

        const std::string next = LoadAndSave(text);
        for (const std::string& part : changed) EXPECT_TRUE(ContainsText(next, part)) << part;
        const auto [expected, expectedChange] = changedFrom(once);
        EXPECT_EQ(Difference(Rest(next, changed), Rest(expected, expectedChange)), "");
        // And the file after that, which this app wrote itself.
        const std::string after = LoadAndSave(next);
        for (const std::string& part : changed) EXPECT_TRUE(ContainsText(after, part)) << part;
        const auto [expectedAfter, expectedAfterChange] = changedFrom(twice);
        EXPECT_EQ(Difference(Rest(after, changed), Rest(expectedAfter, expectedAfterChange)), "");
        EXPECT_EQ(KeptFiles(), kept);
    }
}

// Compares two ways to print a database: WriteValue straight from the object, and Write from the
// tree that Encode builds. They must agree in both layouts, also where the database carries parts
// that it could not read.
TEST_F(SiblingFile, IsPrintedAsItsTreeOfValuesWouldBeByteForByte) {
    Drag(Item("TeaGlass"), Vec2(-40, -7));
    ASSERT_TRUE(Manager()->SaveSceneData());
    // Each change on its own, and all of them in one file, which this app then saves again.
    Data all = Json::Parse(SavedText());
    std::vector<std::string> texts;
    for (const Change& change : Changes) {
        Data file = Json::Parse(SavedText());
        change.make(file);
        // Here the changes do add up, in table order. Several of them pick the same first food
        // record, so its foodSVGIndex becomes "2" and then 2147483648, and the last one stays.
        change.make(all);
        texts.push_back(Json::Write(file));
    }
    texts.push_back(LoadAndSave(Json::Write(all)));
    texts.push_back(Files::Read(FixtureFile("outside-input/save/character-under-anothers-id.json")).value());
    for (const std::string& text : texts) {
        auto database = Json::Read<SaveDatabase>(text);
        database.Validate();
        for (const Json::Layout layout : {Json::Layout::Compact, Json::Layout::Indented})
            ASSERT_EQ(Json::WriteValue(database, layout), Json::Write(Encode(database), layout)) << text.substr(0, 300);
    }
}

// Makes the record of a character with something in its hands unreadable, then checks the running
// scene and the next file: the character is absent, its record is kept, and what it held has moved
// to the root.
TEST_F(SiblingFile, WhatACharacterThatCannotBeReadHeldLandsOnTheFloor) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    Data file = Json::Parse(SavedText());
    const Data& tree = Located(file, "HierarchyData", House);
    const Data& records = Located(file, "ItemData", House);
    // Takes the first object directly under the root that has children and whose record is that of
    // an animal.
    const Data* holder = FindIn(*tree.Find("children"), [&](const Data& child) {
        return !HoldsNothing(child["Key"]) &&
               records[child["Key"]["dataId"].TextOr()]["$type"].TextOr() == "QZ.Oddmere.Core.AnimalSaveData";
    });
    ASSERT_TRUE(holder);
    const std::string id = (*holder)["Key"]["dataId"].AsText();
    std::vector<std::string> held;
    // The ids are copied out as texts now, since they are needed after the relaunch to check the
    // scene and the file.
    for (const Data& child : (*holder)["Key"]["children"]) held.push_back(child["Key"]["dataId"].AsText());
    Data& record = *Located(file, "ItemData", House).Find(id);
    ASSERT_EQ(record["$type"].TextOr(), "QZ.Oddmere.Core.AnimalSaveData");
    Put(record, "costumeType", "Costume999");
    const std::string kept = Member(record);

    Relaunch([&] { folder.Write(SaveFile, Json::Write(file)); });
    std::vector<std::string> found;
    for (const auto& item : Items()) {
        EXPECT_NE(item->UniqueDataID(), id);
        if (Contains(held, item->UniqueDataID())) {
            found.push_back(item->UniqueDataID());
            EXPECT_EQ(HolderOf(item), "SceneRoot");
        }
    }
    // The loop judges only the items it meets, so the count is what shows that none of the held
    // ones vanished.
    EXPECT_EQ(found.size(), held.size());

    ASSERT_TRUE(Manager()->SaveSceneData());
    EXPECT_TRUE(ContainsText(SavedText(), kept));
    Data saved = Json::Parse(SavedText());
    const Data& root = Located(saved, "HierarchyData", House);
    const Data* node =
        FindIn(*root.Find("children"), [&](const Data& child) { return child["Key"]["dataId"].TextOr() == id; });
    ASSERT_TRUE(node);
    // The node of the unread character stays in the tree beside its kept record, but empty. Were
    // its children still listed there, they would be in the file twice, as they now stand under
    // the root.
    EXPECT_TRUE(HoldsNothing((*node)["Key"]));
    for (const std::string& each : held)
        EXPECT_TRUE(
            FindIn(*root.Find("children"), [&](const Data& child) { return child["Key"]["dataId"].TextOr() == each; }));
}

} // namespace
