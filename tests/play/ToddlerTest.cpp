// Several fingers at random in every location, with the world checked after every save.
// ODDMERE_TODDLER_HOURS (of game time) and ODDMERE_TODDLER_SEEDS (a list, each played in a world of its own) give a
// longer round, or other ones.
#include "app/Driver.h"
#include "app/Look.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/AnimalSaveData.h"
#include "content/characters/dock/AnimalDockArea.h"
#include "content/characters/dock/AnimalDockButton.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/areas/ActionArea.h"
#include "core/areas/travel/ActionAreaDoorPortal.h"
#include "core/items/ItemDraggable.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/SaveDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "engine/services/Files.h"
#include "engine/ui/UIControls.h"
#include "support/EngineTest.h"
#include "support/Locations.h"

#include <random>
#include <set>

namespace {

/// A short round for every run of the tests: long enough for a few restarts, saves and trips through doors.
constexpr double UsualSeconds = 30;

double SecondsToPlay() {
    const char* hours = std::getenv("ODDMERE_TODDLER_HOURS");
    if (!hours) return UsualSeconds;
    const auto given = ParseNumber(hours);
    if (!given || *given <= 0) Fail("ODDMERE_TODDLER_HOURS is no number of hours: '{}'", hours);
    return *given * 3600;
}

std::vector<int> SeedsToPlay() {
    const char* seeds = std::getenv("ODDMERE_TODDLER_SEEDS");
    if (!seeds) return {1};
    std::vector<int> numbers;
    for (const std::string& piece : Split(seeds, ',')) {
        const auto seed = ParseInt(piece);
        if (!seed) Fail("ODDMERE_TODDLER_SEEDS is no list of numbers: '{}'", seeds);
        numbers.push_back(*seed);
    }
    return numbers;
}

/// What a save file holds, counted by walking its trees.
struct Census {
    explicit Census(const SaveDatabase& world) {
        for (const auto& [location, tree] : world.HierarchyData) Walk(world, location, *tree);
        for (const auto& [game, records] : world.OrphanItems)
            for (const auto& record : records) Count(record->UniqueId, " orphan");
        for (const auto& [type, where] : world.AnimalData) registered[type] = where.CurrentSceneID;
    }

    void Walk(const SaveDatabase& world, int location, const HierarchyData& node) {
        const auto record = world.FindRecord(location, node.dataId);
        if (const auto* animal = dynamic_cast<AnimalSaveData*>(record.get())) {
            ++characters[animal->animalType];
            homes[animal->animalType] = location;
            Count(node.dataId, fmt::format(" {} in {}", EnumName(animal->animalType), location));
        } else if (const auto* item = dynamic_cast<ItemSaveData*>(record.get())) {
            ++items[node.dataId];
            Count(node.dataId, fmt::format(" kind {} in {}", item->ItemId, location));
        } else if (node.dataId.size() > 1) {
            // A fixed part of a location is unique within it; the same part may stand in two locations.
            Count(fmt::format("{}:{}", location, node.dataId), " fixed");
        }
        for (const HierarchyData::Child& child : node.Children()) {
            // The dock also shows those who live elsewhere, with what they hold. They are counted at home.
            const bool isVisitor = location == DockLocationId && !world.FindRecord(location, child.node->dataId) &&
                                   !SaveDataHelper::IsStaticID(child.node->dataId);
            if (!isVisitor) Walk(world, location, *child.node);
        }
    }

    void Count(const std::string& id, std::string_view place) {
        ++ids[id];
        places[id] += place;
    }

    /// Every id in the world, with how often it appears and where.
    std::map<std::string, int> ids;
    std::map<std::string, std::string> places;
    /// The items only.
    std::map<std::string, int> items;
    std::map<AnimalType, int> characters;
    /// Where each character was found, and where the world says that it is.
    std::map<AnimalType, int> homes, registered;
};

/// One round: a world of its own, played by one seed.
class Toddler {
public:
    void Play(const std::string& location, double seconds, int seed) {
        SCOPED_TRACE(fmt::format("seed {} in {}", seed, location));
        chance.seed(seed);
        options.location = location;
        options.dataDirectory = folder.Path();
        options.seed = seed;
        // Each save is checked the moment that its bytes are in place, before anything else can change them.
        const WriteInterceptor onEverySave([this](WriteStep step, const std::filesystem::path& file) {
            if (step == WriteStep::SyncFolder && file.filename() == SaveDataManager::SaveDataName) CheckSave();
            return true;
        });
        Restart();

        int framesAway = 0;
        const auto frames = std::int64_t(seconds * Time::FramesPerSecond);
        for (std::int64_t frame = 0; frame < frames && !testing::Test::HasFailure(); ++frame) {
            SCOPED_TRACE(fmt::format("frame {}, in {}", frame, Scenes::Active()->Name()));
            for (int finger = 0; finger < Count(fingers); ++finger) Move(finger);
            driver->Wait(Time::StepSeconds);
            if (AboutEvery(25)) driver->PressEscape();
            if (AboutEvery(8)) {
                driver->SetFocus(false);
                driver->SetFocus(true);
            }
            framesAway = Scenes::Active()->Name() == location ? 0 : framesAway + 1;
            if (driver->HasQuit() || framesAway > LongestFramesAway || AboutEvery(90)) {
                Restart();
                framesAway = 0;
            }
        }
        driver.reset();
        EXPECT_GT(saves, 0);
    }

private:
    static constexpr int LongestFramesAway = 20 * Time::FramesPerSecond;

    /// One stroke: down at `from`, over to `to`, a rest, and up.
    struct Finger {
        Vec2 from{0}, to{0};
        int frame = -1, travel = 1, rest = 0;
    };

    int Below(int limit) { return int(chance() % unsigned(limit)); }
    bool AboutEvery(int seconds) { return Below(seconds * Time::FramesPerSecond) == 0; }
    Vec2 Anywhere() {
        const int x = Below(int(Screen::Width()));
        return Vec2(x, Below(int(Screen::Height())));
    }

    template <class T> Vec2 OnSome() {
        auto things = Object::FindAll<T>();
        std::ranges::shuffle(things, chance);
        for (const Ref<T>& thing : things)
            if (const auto pixel = TouchPixelOf(*thing->Self())) return {pixel->x, Screen::Height() - pixel->y};
        return Anywhere();
    }

    Vec2 SomewhereToDrop() {
        const int kind = Below(8);
        return kind == 0 ? OnSome<ActionAreaDoorPortal>() : kind == 1 ? OnSome<AnimalDockArea>() : OnSome<ActionArea>();
    }

    Finger Tap(Vec2 at) { return {at, at, 0, 1, Below(8)}; }

    Finger NewStroke() {
        const int kind = Below(40);
        // Doors, the dock and the buttons are few but lead far, so they get taps of their own.
        if (kind < 3) return Tap(OnSome<SceneDoorReceiverHelper>());
        if (kind < 5) return Tap(OnSome<AnimalDockButton>());
        if (kind < 6) return Tap(OnSome<UIControl>());
        const int where = Below(10);
        const Vec2 from = where < 7 ? OnSome<ItemDraggable>() : where < 9 ? OnSome<QZRaycastReceiver>() : Anywhere();
        if (kind < 22) return {from, SomewhereToDrop(), 0, 5 + Below(30), Below(40)};
        // A fling: a fast stroke that lets go while moving.
        if (kind < 28) return {from, Anywhere(), 0, 2 + Below(8), 0};
        if (kind < 32) return {from, Anywhere(), 0, 10 + Below(30), Below(10)};
        return Tap(from);
    }

    void Move(int id) {
        Finger& finger = fingers[id];
        if (finger.frame < 0) {
            // The first finger is busy; the others join in now and then, which leaves it time to pan.
            if (Below(id == 0 ? 10 : 150) != 0) return;
            finger = NewStroke();
            return Input::FeedTouchDown(id, finger.from);
        }
        Input::FeedTouchMove(id, Lerp(finger.from, finger.to, float(++finger.frame) / float(finger.travel)));
        if (finger.frame < finger.travel + finger.rest) return;
        Input::FeedTouchUp(id);
        finger = {};
    }

    void Restart() {
        driver.reset();
        fingers = {};
        ++options.seed;
        driver.emplace(options, [this] {
            errors.Attach();
            // The app that the location belongs to, which the run knows once it has begun.
            games.insert(SaveDataManager::CurrentGameName());
        });
    }

    void CheckSave() {
        ++saves;
        const std::string text = folder.Read(fmt::format("shared/{}", SaveDataManager::SaveDataName));
        if (std::exchange(checkedText, text) == text) return;
        const auto world = Json::Read<SaveDatabase>(text);
        const Census saved(world);
        for (const auto& [id, count] : saved.ids) EXPECT_EQ(count, 1) << id << " is doubled:" << saved.places.at(id);
        // A door may have led into another app's locations, which brought that app's world in too.
        games.insert(world.SavedGames.begin(), world.SavedGames.end());
        for (const std::string& game : games) CheckAgainst(saved, DefaultsOf(game));
    }

    const Census& DefaultsOf(const std::string& game) {
        auto place = defaults.find(game);
        if (place == defaults.end()) {
            // What all four share has no default data of its own.
            const auto text = Assets::ReadText(SaveDataManager::DefaultDataFileName(game));
            place = defaults.emplace(game, Census(text ? Json::Read<SaveDatabase>(*text) : SaveDatabase())).first;
        }
        return place->second;
    }

    static void CheckAgainst(const Census& saved, const Census& defaults) {
        for (const auto& [id, count] : defaults.items)
            EXPECT_TRUE(saved.ids.contains(id)) << id << " is lost:" << defaults.places.at(id);
        for (const auto& [type, count] : defaults.characters) {
            EXPECT_EQ(saved.characters.contains(type) ? saved.characters.at(type) : 0, 1) << EnumName(type);
            if (saved.homes.contains(type) && saved.registered.contains(type)) {
                EXPECT_EQ(saved.homes.at(type), saved.registered.at(type)) << EnumName(type) << " is elsewhere";
            }
        }
    }

    TemporaryFolder folder;
    ErrorWatch errors;
    GameOptions options;
    std::set<std::string> games;
    std::map<std::string, Census> defaults;
    std::optional<Driver> driver;
    std::mt19937 chance;
    std::array<Finger, 4> fingers;
    std::string checkedText;
    int saves = 0;
};

class ToddlerTest : public testing::TestWithParam<std::string> {};

/// The folders under areas/ that have a scene.
TEST_P(ToddlerTest, NothingBreaksAndNothingIsLost) {
    const double seconds = SecondsToPlay();
    for (const int seed : SeedsToPlay()) {
        if (HasFailure()) break;
        Toddler().Play(GetParam(), seconds, seed);
    }
}

INSTANTIATE_TEST_SUITE_P(In, ToddlerTest, testing::ValuesIn(PackagedLocations()),
                         [](const auto& location) { return std::string(location.param); });

} // namespace
