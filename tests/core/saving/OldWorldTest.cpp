// A world that an older build saved, kept as that build wrote it (tests/fixtures/old-world/savedata.json), and where
// each of its things was once that build had put its locations back (places.txt). A change to a scene or a kit that
// would move or lose any of them fails here, naming the place, until a step in WorldUpgrade says where the old
// record goes.

#include "core/saving/DataStorage.h"
#include "core/saving/SaveDatabase.h"
#include "core/saving/WorldUpgrade.h"
#include "core/saving/records/HierarchyData.h"
#include "core/saving/records/ItemSaveData.h"
#include "engine/data/Json.h"
#include "engine/device/Device.h"
#include "engine/objects/Scenes.h"
#include "shell/game/family/AppFamily.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"
#include "support/WorldPlaces.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using WorldPlaces::Place;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(offset, text.size())), '\n'));
}

struct OldWorld {
    std::string worldFile = FixtureFile("old-world/savedata.json");
    std::string placesFile = FixtureFile("old-world/places.txt");
    std::string world = ReadFile(worldFile);
    std::vector<Place> places = WorldPlaces::Parse(ReadFile(placesFile));

    std::vector<std::string> Locations() const {
        std::vector<std::string> locations;
        for (const Place& place : places) AddUnique(locations, place.location);
        return locations;
    }
};

/// Where a location's scene is among the packaged files.
fs::path SceneFile(const std::string& location) {
    const fs::path assets = fs::canonical(Assets::ProgramFolder() + "/assets");
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.path().filename() == "scene.yaml" && entry.path().parent_path().filename() == location)
            return entry.path();
    return {};
}

/// Where a prop is made: its scene and the line of its name, or that it is no longer there.
std::string SourceOf(const std::string& location, const std::string& prop) {
    const fs::path scene = SceneFile(location);
    const std::string name = prop.substr(prop.rfind('/') + 1);
    const std::string text = ReadFile(scene);
    for (size_t at = text.find(name + ":"); at != text.npos; at = text.find(name + ":", at + 1))
        if (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\n'))
            return fmt::format("{} is made at {}:{}", prop, scene.native(), LineAt(text, at));
    return fmt::format("{} is no longer in {}", prop, scene.native());
}

std::string HolderOf(const Place& place) {
    if (place.owner == "-") return "held by nothing";
    if (place.owner == ".") return place.area == "." ? "on the floor" : fmt::format("in {}", place.area);
    if (place.owner.starts_with('/')) return fmt::format("in {}{}", place.owner, place.area);
    return fmt::format("in {} of {}", place.area, place.owner);
}

/// Whether `is`, found nearer on the floor than `expected` at the same x, stands just in front of an item whose kind a
/// step has resized: a floor puts what such an item now wholly covers there, as it does with anything let go behind it.
bool BroughtInFront(const Place& expected, const Place& is, const std::vector<Place>& now,
                    std::span<const WorldUpgrade::Step> steps) {
    constexpr float InFront = 0.05f;
    const auto onFloor = [](const Place& place) { return place.owner == "." && place.area == "."; };
    if (!onFloor(expected) || !onFloor(is) || std::abs(is.at.x - expected.at.x) > 0.01f || is.at.y >= expected.at.y)
        return false;
    const auto resized = [&](const Place& place) {
        return std::ranges::any_of(steps, [&](const WorldUpgrade::Step& step) {
            const auto* grown = std::get_if<WorldUpgrade::KindResized>(&step);
            return grown && grown->kind == place.kind;
        });
    };
    return std::ranges::any_of(now, [&](const Place& cover) {
        return cover.location == is.location && onFloor(cover) && resized(cover) &&
               std::abs(cover.at.y - InFront - is.at.y) < 0.01f;
    });
}

/// Whether what held it is a prop that the steps say stands somewhere else, so that it moved with it.
bool MovedWithItsProp(const Place& expected, const Place& is, std::span<const WorldUpgrade::Step> steps) {
    if (is.owner != expected.owner) return false;
    return std::ranges::any_of(steps, [&](const WorldUpgrade::Step& step) {
        const auto* moved = std::get_if<WorldUpgrade::PropMoved>(&step);
        return moved && moved->location == expected.location && expected.owner == moved->prop;
    });
}

/// Whether it is in a hand, and of a kind that the steps say a hand now holds by another point.
bool Regripped(const Place& expected, const Place& is, std::span<const WorldUpgrade::Step> steps) {
    if (is.owner != expected.owner || !is.area.ends_with("HandArea")) return false;
    return std::ranges::any_of(steps, [&](const WorldUpgrade::Step& step) {
        const auto* regripped = std::get_if<WorldUpgrade::KindRegripped>(&step);
        return regripped && regripped->kind == is.kind;
    });
}

/// Each thing of the old world that is not where it was, with the lines that tell of it. Empty when all are.
std::string Misplaced(const OldWorld& old, const std::vector<Place>& now,
                      std::span<const WorldUpgrade::Step> steps = WorldUpgrade::Steps()) {
    std::map<std::pair<std::string, std::string>, const Place*> found;
    for (const Place& place : now) found.emplace(std::pair(place.location, place.id), &place);

    std::string faults;
    for (Place expected : old.places) {
        if (expected.owner.starts_with('/'))
            expected.owner = WorldUpgrade::PathAfter(expected.location, expected.owner, steps);
        for (const WorldUpgrade::Step& step : steps)
            if (const auto* replaced = std::get_if<WorldUpgrade::KindReplaced>(&step);
                replaced && replaced->from == expected.itemId)
                expected.kind = replaced->to;

        const auto place = found.find({expected.location, expected.id});
        const size_t record = old.world.find(fmt::format("\"{}\":{{", expected.id));
        const std::string what =
            fmt::format("{}:{}: {} {} of {}, {} (its record is at {}:{})", old.placesFile, expected.line, expected.kind,
                        expected.id, expected.location, HolderOf(expected), old.worldFile, LineAt(old.world, record));
        const std::string source =
            expected.owner.starts_with('/') ? "; " + SourceOf(expected.location, expected.owner) : "";
        if (place == found.end()) {
            faults += fmt::format("{}, is gone{}\n", what, source);
        } else if (const Place& is = *place->second; is.owner != expected.owner || is.area != expected.area) {
            faults += fmt::format("{}, is now {}{}\n", what, HolderOf(is), source);
        } else if (is.kind != expected.kind) {
            faults += fmt::format("{}, is now a {}\n", what, is.kind);
        } else if (glm::distance(is.at, expected.at) > 0.01f && !BroughtInFront(expected, is, now, steps) &&
                   !MovedWithItsProp(expected, is, steps) && !Regripped(expected, is, steps)) {
            faults += fmt::format("{}, was at ({:.3f}, {:.3f}) and is now at ({:.3f}, {:.3f})\n", what, expected.at.x,
                                  expected.at.y, is.at.x, is.at.y);
        }
    }
    if (!faults.empty())
        faults += "A world saved before would lose or move these. Where the change is meant, add a step to the table "
                  "in src/core/saving/WorldUpgrade.cpp that says where each old record goes.\n";
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(OldWorld, EverythingIsWhereTheBuildThatSavedItLeftIt) {
    const OldWorld old;
    ASSERT_FALSE(old.places.empty());
    std::vector<std::string> errors;
    const std::vector<Place> now = WorldPlaces::Read(old.world, old.Locations(), errors);
    const std::string misplaced = Misplaced(old, now);
    EXPECT_TRUE(misplaced.empty()) << misplaced << Joined(errors);
}

/// The street's scene with its bench named otherwise, and the steps that say so.
struct RenamedBench {
    std::string scene = ReadFile(SceneFile("Street1"));
    std::vector<WorldUpgrade::Step> steps = {WorldUpgrade::PropRenamed{"Street1", "/Bench", "/ParkBench"}};

    RenamedBench() {
        for (const auto& [from, to] :
             {std::pair{"\n  Bench: {", "\n  ParkBench: {"}, {" on: Bench/", " on: ParkBench/"}})
            for (size_t at = scene.find(from); at != scene.npos; at = scene.find(from, at + 1))
                scene.replace(at, std::string_view(from).size(), to);
    }
};

TEST(OldWorld, ARenamedPropLosesWhatItHeldUntilAStepSaysWhereItsRecordWent) {
    const OldWorld old;
    const RenamedBench renamed;
    const std::vector<std::string> street{"Street1"};
    const auto define = [&] {
        // The scene is read with the kits of its app.
        Device::SetAppName(AppFamily::AppName(Games::Street));
        Scenes::Define("Street1", renamed.scene, SceneFile("Street1").native());
    };
    std::vector<std::string> errors;

    // Without the step the cat is off the bench, and the fault names its line.
    const std::string lost = Misplaced(old, WorldPlaces::Read(old.world, street, errors, define), renamed.steps);
    const auto cat = std::ranges::find_if(old.places, [](const Place& place) {
        return place.location == "Street1" && place.owner == "/Bench" && place.area == "/RightSeat";
    });
    ASSERT_NE(cat, old.places.end());
    EXPECT_NE(lost.find(fmt::format("{}:{}: Shared/Animal {} of Street1, in /ParkBench/RightSeat", old.placesFile,
                                    cat->line, cat->id)),
              lost.npos)
        << lost;
    EXPECT_NE(lost.find("is now on the floor"), lost.npos) << lost;

    // With it, the old world's bench is the new one, with all that was on it.
    std::string upgraded;
    {
        const TemporaryFolder scratch;
        RunOptions options;
        options.dataDirectory = scratch.Path();
        const Engine engine(options);
        const auto world = DataStorage::LoadObjectFromString<SaveDatabase>(old.world);
        ASSERT_TRUE(world);
        WorldUpgrade::Apply(*world, renamed.steps);
        upgraded = Json::WriteValue(*world);
    }
    errors.clear();
    const std::vector<Place> now = WorldPlaces::Read(upgraded, street, errors, define);
    OldWorld onlyStreet = old;
    std::erase_if(onlyStreet.places, [](const Place& place) { return place.location != "Street1"; });
    const std::string misplaced = Misplaced(onlyStreet, now, renamed.steps);
    EXPECT_TRUE(misplaced.empty()) << misplaced << Joined(errors);
}

class OldWorldSteps : public EngineTest {};

TEST_F(OldWorldSteps, AWorldHasEachStepOnce) {
    const OldWorld old;
    const auto world = DataStorage::LoadObjectFromString<SaveDatabase>(old.world);
    ASSERT_TRUE(world);
    EXPECT_FALSE(world->signature.worldUpgrades);

    // Two seats swapped: the cat goes to the other, once however often the world is read.
    const std::vector<WorldUpgrade::Step> steps = {WorldUpgrade::PropAreasMoved{"Street1", "/Bench", {1, 0, 2}},
                                                   WorldUpgrade::KindReplaced{10608, "Park/Chair"}};
    const auto areaOfCat = [&] {
        const std::string bench = WorldUpgrade::PropId("/Bench");
        for (const auto& [location, root] : world->HierarchyData) {
            std::vector<std::shared_ptr<HierarchyData>> nodes{root};
            for (size_t next = 0; next < nodes.size(); ++next)
                for (const HierarchyData::Child& child : nodes[next]->Children()) {
                    if (nodes[next]->dataId == bench && child.node->dataId == "10000M8PYJOEV") return child.areaIndex;
                    nodes.push_back(child.node);
                }
        }
        return -1;
    };
    const auto kindOfKite = [&] { return RecordAs<ItemSaveData>(world->FindRecord(10600, "10000JCUBK5SD")).ItemId; };
    const int seat = areaOfCat();
    ASSERT_GE(seat, 0);
    ASSERT_EQ(kindOfKite(), 10608);
    WorldUpgrade::Apply(*world, steps);
    EXPECT_EQ(areaOfCat(), 1 - seat);
    EXPECT_NE(kindOfKite(), 10608);
    EXPECT_EQ(world->signature.worldUpgrades, 2);

    const auto again = DataStorage::LoadObjectFromString<SaveDatabase>(Json::WriteValue(*world));
    ASSERT_TRUE(again);
    WorldUpgrade::Apply(*again, steps);
    EXPECT_EQ(Json::WriteValue(*again), Json::WriteValue(*world));
}

} // namespace
