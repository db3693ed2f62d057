// Several fingers at random in every location, with the world checked after every save.
// ODDMERE_TODDLER_SECONDS and ODDMERE_TODDLER_SEED give a longer round, or another one.
#include "app/Driver.h"
#include "app/Look.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/AnimalSaveData.h"
#include "core/areas/ActionArea.h"
#include "core/items/ItemDraggable.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/SaveDatabase.h"
#include "engine/data/Json.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "engine/ui/UIControls.h"
#include "support/EngineTest.h"
#include "support/Locations.h"

#include <random>

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value_or(fallback) : fallback;
}

/// What a save file holds, counted by walking its trees.
struct Census {
    explicit Census(const SaveDatabase& world) {
        for (const auto& [location, tree] : world.HierarchyData) Walk(world, location, *tree);
        for (const auto& [game, records] : world.OrphanItems)
            for (const auto& record : records) {
                ++items[record->UniqueId];
                places[record->UniqueId] += " orphan";
            }
    }

    void Walk(const SaveDatabase& world, int location, const HierarchyData& node) {
        const auto record = world.FindRecord(location, node.dataId);
        // The dock's tree also mirrors those who live elsewhere, with what they hold; it has no record of them.
        const bool isMirror =
            location == DockLocationId && !record && node.dataId.size() > 1 && !SaveDataHelper::IsStaticID(node.dataId);
        if (isMirror) return;
        if (const auto* animal = dynamic_cast<AnimalSaveData*>(record.get())) {
            ++characters[animal->animalType];
        } else if (const auto* item = dynamic_cast<ItemSaveData*>(record.get())) {
            ++items[node.dataId];
            places[node.dataId] += fmt::format(" kind {} in {}", item->ItemId, location);
        }
        for (const HierarchyData::Child& child : node.Children()) {
            // The dock also shows those who live elsewhere, with what they hold. They are counted at home.
            const bool isVisitor = location == DockLocationId && !world.FindRecord(location, child.node->dataId) &&
                                   !SaveDataHelper::IsStaticID(child.node->dataId);
            if (!isVisitor) Walk(world, location, *child.node);
        }
    }

    std::map<std::string, int> items;
    std::map<std::string, std::string> places;
    std::map<AnimalType, int> characters;
};

class ToddlerTest : public testing::TestWithParam<std::string> {
protected:
    void Play(const std::string& location, int seconds, int seed) {
        chance.seed(seed);
        options.location = location;
        options.dataDirectory = folder.Path();
        options.seed = seed;
        Restart();
        const Census defaults(*SaveDataManager::DefaultData());

        int framesAway = 0;
        for (int frame = 0; frame < seconds * Time::FramesPerSecond && !HasFailure(); ++frame) {
            SCOPED_TRACE(fmt::format("seed {}, frame {}, in {}", seed, frame, Scenes::Active()->Name()));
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
            if (frame % FramesBetweenChecks == 0) CheckSave(defaults);
        }
        driver->Quit();
        CheckSave(defaults);
        EXPECT_FALSE(checkedText.empty());
    }

private:
    static constexpr int LongestFramesAway = 20 * Time::FramesPerSecond;
    static constexpr int FramesBetweenChecks = 10;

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

    Finger NewStroke() {
        const int kind = Below(20);
        const Vec2 from = kind < 13   ? OnSome<ItemDraggable>()
                          : kind < 17 ? OnSome<QZRaycastReceiver>()
                          : kind < 18 ? OnSome<UIControl>()
                                      : Anywhere();
        if (kind < 9) return {from, OnSome<ActionArea>(), 0, 5 + Below(30), Below(40)};
        if (kind < 12 || kind >= 18) return {from, Anywhere(), 0, 2 + Below(20), 0};
        return {from, from, 0, 1, Below(8)};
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
        driver.emplace(options, [this] { errors.Attach(); });
    }

    void CheckSave(const Census& defaults) {
        const std::string text = folder.Read("shared/savedata.json");
        if (text.empty() || std::exchange(checkedText, text) == text) return;
        Census saved(Json::Read<SaveDatabase>(text));
        for (const auto& [id, count] : saved.items) EXPECT_EQ(count, 1) << id << " is doubled:" << saved.places[id];
        for (const auto& [id, place] : defaults.places)
            EXPECT_TRUE(saved.items.contains(id)) << id << " is lost:" << place;
        for (const auto& [type, count] : defaults.characters) EXPECT_EQ(saved.characters[type], 1) << EnumName(type);
    }

    TemporaryFolder folder;
    ErrorWatch errors;
    GameOptions options;
    std::optional<Driver> driver;
    std::mt19937 chance;
    std::array<Finger, 4> fingers;
    std::string checkedText;
};

/// The folders under areas/ that have a scene.
TEST_P(ToddlerTest, NothingBreaksAndNothingIsLost) {
    Play(GetParam(), FromEnvironment("ODDMERE_TODDLER_SECONDS", 120), FromEnvironment("ODDMERE_TODDLER_SEED", 1));
}

INSTANTIATE_TEST_SUITE_P(In, ToddlerTest, testing::ValuesIn(PackagedLocations()),
                         [](const auto& location) { return std::string(location.param); });

} // namespace
