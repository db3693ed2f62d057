// Inputs from outside the game that once made one of its readers fail, each fed to that reader again.
#include "core/saving/records/SaveData.h"
#include "engine/data/Json.h"
#include "engine/services/Files.h"
#include "fuzz/Readers.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

#include <filesystem>
#include <set>

namespace {

// Feeds readers with stored inputs and with seeds, and requires that no feed throws and that none
// leaves an error behind. Each reader that has a folder under outside-input/ starts on a temporary
// folder of its own and takes every file there in turn; the count at the end fails the test if no
// file was found for any of them. The second test puts the save reader through its seeds and
// collects the types they name, to compare with the registered ones.
TEST(OutsideInput, WhatOnceBrokeAReaderIsTakenCalmly) {
    int fed = 0;
    for (const std::string& name : Readers::Names()) {
        const std::filesystem::path kept = FixtureFile("outside-input/" + name);
        if (!std::filesystem::exists(kept)) continue;
        TemporaryFolder work;
        const auto reader = Readers::Start(name, work.Path());
        for (const auto& entry : std::filesystem::directory_iterator(kept)) {
            SCOPED_TRACE(entry.path().filename().string());
            const std::string input = *Files::Read(entry.path());
            EXPECT_NO_THROW(reader->Feed(input));
            EXPECT_EQ(reader->TakeErrors(), std::vector<std::string>{});
            ++fed;
        }
    }
    EXPECT_GT(fed, 0);
}

// Adds the "$type" text of a map, then descends into every entry, so that records nested in other
// records are found too. The set keeps a type once however often it occurs.
void NoteTypes(const Data& data, std::set<std::string>& types) {
    if (const Data* type = data.IsMap() ? data.Find("$type") : nullptr) types.insert(type->TextOr());
    for (const Data& entry : data) NoteTypes(entry, types);
}

// A kind of record that the save file's fuzzer never starts from is one whose reader it never reaches.
TEST(OutsideInput, TheSaveFileIsFuzzedFromEveryKindOfRecordAndEachIsTakenCalmly) {
    TemporaryFolder work;
    const auto reader = Readers::Start("save", work.Path());
    std::set<std::string> kinds;
    for (const std::string& seed : reader->Seeds()) {
        NoteTypes(Json::Parse(seed), kinds);
        EXPECT_NO_THROW(reader->Feed(seed));
        EXPECT_EQ(reader->TakeErrors(), std::vector<std::string>{});
    }
    // SaveData itself and types that cannot be created are left out, as neither is asked of the
    // seeds.
    for (const TypeInfo* type : TypeOf<SaveData>().Family())
        if (type->CanCreate() && type != &TypeOf<SaveData>()) {
            EXPECT_TRUE(kinds.contains(type->StoredName())) << type->Name();
        }
    // Types with a record name are checked over the whole registry, not just SaveData's family.
    for (const TypeInfo* type : TypeInfo::All())
        if (!type->RecordName().empty()) {
            EXPECT_TRUE(kinds.contains(type->RecordName())) << type->Name();
        }
}

} // namespace
