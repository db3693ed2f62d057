#pragma once

#include "engine/base/Event.h"
#include "engine/objects/Object.h"
#include "engine/timing/Routine.h"

/// A loaded scene.
class Scene : public Tracked {
public:
    explicit Scene(std::string name, bool isActive = true);

    const std::string& Name() const { return name; }
    /// Its place in the setting `scenes`, or -1.
    int BuildIndex() const;
    std::vector<Ref<Object>> Roots() const { return top->Children(); }
    /// The hidden object that the roots hang under; for the engine.
    Object& Top() const { return *top; }

private:
    std::string name;
    std::unique_ptr<Object> top;
};

enum class LoadMode { Single, Additive };

/// A load or unload under way. A routine can `co_await` it.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// The new scene's creation hooks have run by then. Also true after a failure.
    bool IsDone() const;
    bool HasFailed() const;
    /// 0, then 0.9 while it waits for its turn or for Allow, then 1.
    float Progress() const;
    /// While false, the load stays at 0.9.
    void Allow(bool allowed) const;
    operator Wait() const;

private:
    std::shared_ptr<State> state;
};

/// A scene is the scene.yaml in the folder of its name. Loads and unloads happen at the end of a frame, in order.
namespace Scenes {

bool Exists(std::string_view name);
std::vector<std::string> AllNames();
/// The setting `scenes`: the start-up scenes in their order.
std::vector<std::string> BuildList();

/// At the end of this frame. An unknown or broken scene is logged, and the present ones stay.
SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad Load(int buildIndex, LoadMode mode = LoadMode::Single);
/// At the end of the next frame.
SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad Unload(std::string_view name);

/// Where new objects go. Before the first load it is a nameless one.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view name);

Event<Ref<Scene>, LoadMode>& OnLoaded();
Event<const std::string&>& OnUnloaded();

/// For tests and tools: a scene from a text, for this run. It hides a packaged one of that name. Read as if it stood
/// in `file`, it knows the templates beside that file by their short names, as a packaged scene does.
void Define(const std::string& name, std::string_view yaml, std::string_view file = {});
/// For start-up, tests and tools, outside any frame.
bool LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

// For the engine.
Ref<Scene> Kept();
/// Holds objects that are never active: templates to look at, and trees being built.
Ref<Scene> Backstage();
std::vector<Ref<Scene>> WithObjects();
void RunQueuedLoads();
void DestroyEverything();

} // namespace Scenes
