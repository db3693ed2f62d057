/*
 * Keeps the scenes of a run and changes which are loaded. Load, LoadAsync and Unload only queue a
 * request and hand back a handle to it; RunQueuedLoads later takes requests from the front and
 * carries them out through LoadNow or UnloadNow. LoadNow builds the new tree before it touches the
 * present scenes, empties and removes those if the mode is Single, and last lets the new roots
 * enter. The queue, the scenes, the events and the defined blueprints sit together in one Stage
 * per run.
 */
#include "engine/objects/Scenes.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/PerRun.h"
#include "engine/data/Settings.h"
#include "engine/data/Yaml.h"
#include "engine/objects/World.h"
#include "engine/timing/Time.h"

#include <deque>
#include <map>

struct SceneLoad::State : Tracked {
    // The result is stored before Expire, since expiry is what makes IsDone true, and whoever
    // waited for it may ask HasFailed at once.
    void Finish(bool succeeded) {
        hasFailed = !succeeded;
        Expire();
    }

    std::string name;
    std::optional<LoadMode> mode; ///< none for an unload
    std::int64_t earliestFrame = 0;
    bool isAllowed = true;
    bool hasFailed = false;
};

namespace {

struct Stage {
    // A nameless scene is there from the start, so new objects have somewhere to go. `kept` and
    // `backstage` stay out of `loaded`, so Find does not see them and a Single load does not
    // remove them.
    Stage() { active = loaded.emplace_back(std::make_unique<Scene>("")).get(); }

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene kept{"Kept"};
    Scene backstage{"Backstage", false};
    Ref<Scene> active;
    std::deque<std::shared_ptr<SceneLoad::State>> queue;
    std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> defined;
    Event<Ref<Scene>, LoadMode> onLoaded;
    Event<const std::string&> onUnloaded;
};

PerRun<Stage> stage;

SceneLoad Enqueue(std::string_view name, std::optional<LoadMode> mode, int frames) {
    auto state = std::make_shared<SceneLoad::State>();
    state->name = name;
    state->mode = mode;
    state->earliestFrame = Time::Frame() + frames;
    stage->queue.push_back(state);
    return SceneLoad(state);
}

/// Destroy hooks may make new objects, which must go too.
void EmptyOut(const std::vector<Ref<Scene>>& scenes) {
    // Destroy only marks a root; DestroyDoomed carries it out. A plain scene takes two rounds, one
    // that destroys and one that finds no roots. The limit ends the loop if hooks make new objects
    // every time.
    constexpr int MostRounds = 8;
    for (int round = 0; round < MostRounds; ++round) {
        bool wasEmpty = true;
        for (const Ref<Scene>& scene : scenes)
            for (const Ref<Object>& root : scene->Roots()) root->Destroy(), wasEmpty = false;
        if (wasEmpty) return;
        World::Get().DestroyDoomed();
    }
}

/// Another scene must be loaded beside these.
void Remove(const std::vector<Ref<Scene>>& scenes) {
    EmptyOut(scenes);
    for (const Ref<Scene>& scene : scenes) {
        // Copied, because the erase below frees the scene, while the event and the library still
        // need its name.
        const std::string name = scene->Name();
        std::erase_if(stage->loaded, [&](const auto& loaded) { return scene == loaded.get(); });
        // The reference is null by now if the active scene was just erased; the scene loaded last
        // then takes over.
        if (!stage->active) stage->active = stage->loaded.back().get();
        if (!name.empty()) stage->onUnloaded.Raise(name);
        TemplateLibrary::LetGoOfScene(name);
    }
    ReturnFreedMemory();
}

bool UnloadNow(const std::string& name) {
    const Ref<Scene> scene = Scenes::Find(name);
    if (!scene || stage->loaded.size() == 1) {
        Log::Warning("Scenes: '{}' cannot be unloaded", name);
        return false;
    }
    Remove({scene});
    return true;
}

} // namespace

Scene::Scene(std::string name, bool isActive) : name(std::move(name)), top(new Object) {
    top->sceneOfTop = this;
    top->activeSelf = top->activeInScene = isActive;
}

int Scene::BuildIndex() const {
    return IndexOf(Scenes::BuildList(), name);
}

bool SceneLoad::IsDone() const {
    return !state || !state->GetLife().IsAlive();
}
bool SceneLoad::HasFailed() const {
    return state && state->hasFailed;
}
float SceneLoad::Progress() const {
    // A LoadAsync made in frame 10 reads 0 in that frame and 0.9 from frame 11 until it has
    // finished.
    return IsDone() ? 1 : Time::Frame() >= state->earliestFrame ? 0.9f : 0;
}
void SceneLoad::Allow(bool allowed) const {
    if (state) state->isAllowed = allowed;
}
SceneLoad::operator Wait() const {
    return {Wait::Kind::Expiry, 0, state ? state->GetLife() : Life{}};
}

namespace Scenes {

bool Exists(std::string_view name) {
    return stage->defined.contains(name) || TemplateLibrary::HasScene(name);
}
std::vector<std::string> AllNames() {
    return TemplateLibrary::SceneNames();
}
std::vector<std::string> BuildList() {
    return DecodeStrictly<std::vector<std::string>>(Settings::Get("scenes"));
}

SceneLoad Load(std::string_view name, LoadMode mode) {
    return Enqueue(name, mode, 0);
}
SceneLoad Load(int buildIndex, LoadMode mode) {
    const auto names = BuildList();
    // An index outside the list is queued under its digits: with three scenes, 7 asks for a scene
    // named "7".
    return Load(HasIndex(names, buildIndex) ? names[buildIndex] : std::to_string(buildIndex), mode);
}
SceneLoad LoadAsync(std::string_view name, LoadMode mode) {
    return Enqueue(name, mode, 1);
}
SceneLoad Unload(std::string_view name) {
    return Enqueue(name, std::nullopt, 0);
}

Ref<Scene> Active() {
    return stage->active;
}
void SetActive(Ref<Scene> scene) {
    stage->active = &*scene;
}

std::vector<Ref<Scene>> Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : stage->loaded) scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Find(std::string_view name) {
    // Loaded scenes may share a name; the one loaded first is found, and so it is also the first
    // to be unloaded.
    for (const auto& scene : stage->loaded)
        if (scene->Name() == name) return scene.get();
    return {};
}

Event<Ref<Scene>, LoadMode>& OnLoaded() {
    return stage->onLoaded;
}
Event<const std::string&>& OnUnloaded() {
    return stage->onUnloaded;
}

void Define(const std::string& name, std::string_view yaml, std::string_view file) {
    // The right side is evaluated first, so a text that throws while it is parsed leaves no empty
    // entry behind.
    stage->defined[name] = Blueprint::Compile(name, Yaml::Parse(yaml, file.empty() ? name : std::string(file)));
}

bool LoadNow(std::string_view name, LoadMode mode) {
    // Built backstage first, so that a broken scene leaves the present ones alone.
    std::vector<Ref<Object>> roots;
    const bool isBuilt = Guard(nullptr, [&] {
        const auto defined = stage->defined.find(name);
        roots = ObjectBuilder::BuildScene(defined != stage->defined.end() ? *defined->second
                                                                          : *TemplateLibrary::FindScene(name));
    });
    if (!isBuilt) return false;

    // Taken before the new scene joins the list, so that Remove spares it.
    const auto previous = Loaded();
    // Emptied while the old active scene still stands, so that an object which a destroy hook
    // makes without a parent lands there and goes in the next round, instead of ending up in the
    // new scene.
    if (mode == LoadMode::Single) EmptyOut(previous);
    const Ref<Scene> scene = stage->loaded.emplace_back(std::make_unique<Scene>(std::string(name))).get();
    if (mode == LoadMode::Single) {
        // Set before Remove, so that unload listeners already find the new scene active, though
        // its roots enter only afterwards.
        stage->active = scene;
        Remove(previous);
    }
    ObjectBuilder::Enter(roots, scene->Top());
    stage->onLoaded.Raise(scene, mode);
    return true;
}

Ref<Scene> Kept() {
    return &stage->kept;
}
Ref<Scene> Backstage() {
    return &stage->backstage;
}

std::vector<Ref<Scene>> WithObjects() {
    auto scenes = Loaded();
    scenes.push_back(Kept());
    return scenes;
}

void RunQueuedLoads() {
    // A load asked for by a scene as it loads waits for the next frame, so that every scene has one.
    for (size_t count = stage->queue.size(); count > 0; --count) {
        const auto next = stage->queue.front();
        // A request that must wait holds back those behind it, which keeps the order: after
        // LoadAsync of A and then Load of B in frame 10, both run in frame 11.
        if (!next->isAllowed || Time::Frame() < next->earliestFrame) return;
        stage->queue.pop_front();
        next->Finish(next->mode ? LoadNow(next->name, *next->mode) : UnloadNow(next->name));
    }
}

void DestroyEverything() {
    auto scenes = WithObjects();
    scenes.push_back(Backstage());
    EmptyOut(scenes);
}

} // namespace Scenes
