// The shape of the save file is written down beside the code, and a change to what the game writes fails here until
// the text is made again on purpose; one that would leave files of today unreadable needs an upgrade too.
#include "core/saving/SaveShape.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/services/Files.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot() {
    // Follows links, so where the program's assets folder is a link into the sources, its parent
    // is the root of the sources. A missing folder throws here.
    return fs::canonical(Assets::ProgramFolder() + "/assets").parent_path();
}

TEST(SaveShape, WhatTheGameWritesIsWrittenDown) {
    // The game's own classes, without those that tests make up.
    const TemporaryFolder folder;
    // A missing file reads as empty, so the next check covers both and names the command that
    // makes it.
    const std::string written = Files::Read(SourceRoot() / SaveShape::FileName).value_or("");
    ASSERT_FALSE(written.empty()) << SaveShape::FileName << " is missing; run " << SaveShape::Command;
    const std::string copy = folder.Write("shape.txt", written);
    // Works on a copy, so the run cannot change the file in the sources. It must succeed and also
    // leave the copy as it was: a text that had to be rewritten is a shape that differs.
    const auto [output, status] =
        RunCommand(fmt::format("'{}/oddmere-assets' shape '{}'", Assets::ProgramFolder(), copy));
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(Files::Read(copy).value_or(""), written) << output;
}

TEST(SaveShape, EveryValueOfTheSaveKeepsWhatANewerAppAddsToIt) {
    // Compares the joined names with an empty text, so a failure lists the classes concerned.
    EXPECT_EQ(Join(SaveShape::ClassesThatDropUnknownMembers(), ", "), "");
}

/// A change to the code, made to the text that it gives.
struct Edit {
    const char* what;
    // Pairs of a text to find and what takes its place, applied in order.
    std::vector<std::pair<std::string_view, std::string_view>> replaced;
    /// What the explanation must say, and whether it refuses the change.
    std::string_view says;
    // Also decides which hint the explanation must give: LayoutVersion when refused, otherwise the
    // command.
    bool isRefused;
};

// Spans two lines because the edit changes the first match, and isClicked alone could belong to
// another record.
constexpr std::string_view Ball = "    toyBallType ToyBallType\n    isClicked bool\n";
constexpr std::pair<std::string_view, std::string_view> BoolToInt{Ball,
                                                                  "    toyBallType ToyBallType\n    isClicked int\n"};

// A layout goes with one upgrade fewer than its number: 2 with 1 now, 3 with 2 after a proper
// change. The same change of type is thus refused alone, accepted with layout 3 and 2 upgrades,
// and refused with layout 3 and 1. Inserting Caramel as 2 moves CottonHead to 3 and is refused,
// whereas Cape at the end moves nothing.
const Edit Edits[] = {
    {"a saved field's type",
     {BoolToInt},
     "declared QZ.Oddmere.Street.ToyBallSaveData: the field 'isClicked' is int, no longer bool",
     true},
    {"a kind in the middle of a location's kinds",
     {{"    PopCorn 1\n    CottonHead 2\n", "    PopCorn 1\n    Caramel 2\n    CottonHead 3\n"}},
     "enumeration MallCinemaItems: 'CottonHead' is 3, no longer 2",
     true},
    {"a record renamed",
     {{"declared QZ.Oddmere.Street.ToyBallSaveData:", "declared QZ.Oddmere.Street.BallSaveData:"}},
     "declared QZ.Oddmere.Street.ToyBallSaveData is gone",
     true},
    {"a season renamed",
     {{"    Halloween 1\n", "    AllHallows 1\n"}},
     "enumeration OddmereSeason: 'Halloween' (1) is gone",
     true},
    {"a field that the record's class no longer saves",
     {{Ball, "    toyBallType ToyBallType\n"}},
     "declared QZ.Oddmere.Street.ToyBallSaveData: the field 'isClicked' is gone",
     false},
    {"a new field",
     {{Ball, "    toyBallType ToyBallType\n    isClicked bool\n    bounces int\n"}},
     "the field 'bounces' (int) is new",
     false},
    {"a kind at the end",
     {{"    Sword 15\n", "    Sword 15\n    Cape 16\n"}},
     "enumeration MallCinemaItems: 'Cape' (16) is new",
     false},
    {"a field's type with a new layout and its upgrade",
     {BoolToInt, {"layout 2\nupgrades 1\n", "layout 3\nupgrades 2\n"}},
     "the layout is 3 with 2 upgrades",
     false},
    {"a field's type with a new layout but no upgrade",
     {BoolToInt, {"layout 2\nupgrades 1\n", "layout 3\nupgrades 1\n"}},
     "the layout is 3 with 1 upgrades",
     true},
};

TEST(SaveShape, NamesEachChangeAndRefusesOneThatLeavesTodaysFilesUnreadable) {
    const std::string now = SaveShape::Describe();
    EXPECT_EQ(SaveShape::Explain(now, now), "");
    // Each edit starts from the present shape, so the rows do not build on one another.
    for (const Edit& edit : Edits) {
        SCOPED_TRACE(edit.what);
        std::string changed = now;
        for (const auto& [from, to] : edit.replaced) {
            const size_t found = changed.find(from);
            // An edit that finds nothing to replace would compare the shape with itself, so it
            // stops the test and shows the text that was sought.
            ASSERT_NE(found, changed.npos) << from;
            changed.replace(found, from.size(), to);
        }
        const std::string explained = SaveShape::Explain(now, changed);
        EXPECT_TRUE(ContainsText(explained, edit.says)) << explained;
        EXPECT_EQ(SaveShape::MayReplace(now, changed), !edit.isRefused) << explained;
        EXPECT_TRUE(ContainsText(explained, edit.isRefused ? "LayoutVersion" : SaveShape::Command)) << explained;
    }
}

} // namespace
