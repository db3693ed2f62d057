#include "Playroom.h"
#include "app/Look.h"
#include "common/drag/QZDrag.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/saving/DataStorage.h"
#include "core/saving/SaveDataManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/SceneBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int Fingers = 10;

void GrabItems() {
    int finger = 0;
    for (const Ref<ItemDraggable>& item : Object::FindAll<ItemDraggable>()) {
        if (finger == Fingers) return;
        const auto pixel = item->Get<QZDrag>()->IsDragging() ? std::nullopt : TouchPixelOf(*item->Self());
        if (!pixel) continue;
        Input::FeedTouchDown(finger++, {pixel->x, Screen::Height() - pixel->y});
        Engine::Current().Step();
    }
}

void FrameLogic(benchmark::State& state) {
    Playroom room;
    room.Crowd(int(state.range(0)));
    GrabItems();
    std::vector<double> frames;
    for (auto _ : state) {
        // Each finger sweeps a wide ellipse, over the floor's crowd and the furniture.
        for (int finger = 0; finger < Fingers; ++finger) {
            const float angle = Time::Now() + 2 * Pi * float(finger) / Fingers;
            Input::FeedTouchMove(finger,
                                 Screen::Size() * (Vec2(0.5f, 0.35f) + 0.3f * Vec2(std::cos(angle), std::sin(angle))));
        }
        frames.push_back(MillisecondsOf([] { Engine::Current().Step(); }));
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["dragged"] = double(std::ranges::count_if(Object::FindAll<QZDrag>(), &QZDrag::IsDragging));
}
BENCHMARK(FrameLogic)->Arg(500)->Arg(5000)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// From the scene's objects to the file on the disk.
void SaveWorld(benchmark::State& state) {
    Playroom room;
    room.Crowd(int(state.range(0)));
    for (auto _ : state) LocalSceneManager::Instance()->SaveSceneData();
    state.counters["file_kb"] = double(std::filesystem::file_size(SaveDataManager::GetSavePath())) / 1024;
    if (const char* keep = std::getenv("ODDMERE_BENCH_KEEP_SAVE"))
        std::filesystem::copy_file(SaveDataManager::GetSavePath(), keep,
                                   std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(SaveWorld)->Arg(1000)->Arg(5000)->Iterations(15)->Unit(benchmark::kMillisecond);

/// From the file to the database.
void LoadWorld(benchmark::State& state) {
    Playroom room;
    room.Crowd(int(state.range(0)));
    LocalSceneManager::Instance()->SaveSceneData();
    for (auto _ : state) SaveDataManager::LoadData(true);
}
BENCHMARK(LoadWorld)->Arg(1000)->Arg(5000)->Iterations(15)->Unit(benchmark::kMillisecond);

/// The world of a child who has played every app of the family: each app adds its locations' starting things to
/// the shared file as it does on its first run. Those of this build, so that a new location is counted by itself.
void AddEveryLocation() {
    const std::shared_ptr<SaveDatabase> database = SaveDataManager::LoadData();
    for (const Games area : AppFamily::Areas()) {
        if (area == OddmereGameName::GameName()) continue;
        const std::string file = fmt::format("defaultsavedata{}.json", EnumName(area));
        const auto defaults = DataStorage::LoadObjectFromString<SaveDatabase>(Assets::ReadText(file).value_or(""));
        if (!defaults) Fail("{} cannot be read", file);
        database->InsertDefaultGameData(std::move(*defaults));
    }
}

int RecordCount() {
    int count = 0;
    for (const auto& [location, records] : SaveDataManager::LoadData()->ItemData) count += int(records.size());
    return count;
}

/// Every location's starting things, and so many more items in the house.
void FamilyWorld(Playroom& room, int extra) {
    AddEveryLocation();
    room.Crowd(int(Object::FindAll<ItemDraggable>().size()) + extra);
}

void SaveFamily(benchmark::State& state) {
    Playroom room;
    FamilyWorld(room, int(state.range(0)));
    for (auto _ : state) LocalSceneManager::Instance()->SaveSceneData();
    state.counters["records"] = RecordCount();
    state.counters["locations"] = double(std::ranges::count_if(
        SaveDataManager::LoadData()->HierarchyData, [](const auto& entry) { return entry.first != DockLocationId; }));
    state.counters["file_kb"] = double(std::filesystem::file_size(SaveDataManager::GetSavePath())) / 1024;
}
BENCHMARK(SaveFamily)->Arg(5000)->Arg(10000)->Iterations(15)->Unit(benchmark::kMillisecond);

void LoadFamily(benchmark::State& state) {
    Playroom room;
    FamilyWorld(room, int(state.range(0)));
    LocalSceneManager::Instance()->SaveSceneData();
    for (auto _ : state) SaveDataManager::LoadData(true);
    state.counters["records"] = RecordCount();
}
BENCHMARK(LoadFamily)->Arg(5000)->Arg(10000)->Iterations(15)->Unit(benchmark::kMillisecond);

/// Putting the house back from its save with so many more items on one floor, as entering it does: the items made,
/// set up and placed where the save has them. The scene around them stays.
void BuildFloor(benchmark::State& state) {
    Playroom room;
    const int before = Count(Object::FindAll<ItemDraggable>());
    room.Crowd(before + int(state.range(0)));
    const Ref<LocalSceneManager> manager = LocalSceneManager::Instance();
    manager->SaveSceneData();
    const Ref<SceneBuilder> builder = manager->GetInChildren<SceneBuilder>(Inactive::Include);
    std::vector<double> builds;
    for (auto _ : state) {
        state.PauseTiming();
        manager->CleanDynamicItems();
        const std::shared_ptr<SaveDatabase> database = SaveDataManager::LoadData(true);
        state.ResumeTiming();
        builds.push_back(MillisecondsOf([&] {
            builder->Initialize();
            builder->SetUpSceneFromDataBase(*database);
        }));
    }
    state.counters["median_ms"] = Percentile(builds, 0.5);
    state.counters["items"] = double(manager->FloorArea()->PossessedCount());
}
BENCHMARK(BuildFloor)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Saving, emptying and rebuilding a location that holds all those items.
void ReenterCrowdedLocation(benchmark::State& state) {
    Playroom room;
    room.Crowd(int(state.range(0)));
    for (auto _ : state) room.GoTo(BenchLocation);
}
BENCHMARK(ReenterCrowdedLocation)->Arg(1000)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
