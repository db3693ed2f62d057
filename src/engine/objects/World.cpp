/*
 * Takes components through their life: created, activated, given a first frame, run each frame,
 * deactivated and destroyed. Refresh compares a component's flags with the state of its object and
 * calls the hooks that are due, and End uses the same path for the last deactivation. The lists
 * hold references that turn null when a component dies, so entries are checked before use.
 * Destruction is only noted at first, and DestroyDoomed carries it out in one go.
 */
#include "engine/objects/World.h"

#include "engine/base/PerRun.h"
#include "engine/timing/Time.h"

World& World::Get() {
    return RunValue<World>();
}

void World::Refresh(Component& component) {
    if (!component.wasCreated) {
        if (!component.object->IsActiveInScene() || component.isEnding) return;
        // Set before the hook runs, so that a hook which leads back here does not create the
        // component twice.
        component.wasCreated = true;
        const TypeInfo::Hooks hooks = component.GetType().GetHooks();
        if (hooks.physicsStep) physicsSteps.emplace_back(&component);
        if (hooks.frame) frames.emplace_back(&component);
        if (hooks.lateFrame) lateFrames.emplace_back(&component);
        Guard(&component, [&] { component.OnCreated(); });
    }
    // Only an inactive object stops the routines; a component that is merely switched off keeps
    // them.
    if (!component.object->IsActiveInScene()) component.StopAllRoutines();

    const bool live = component.IsActiveAndEnabled() && !component.isEnding;
    // The flag changes before the hook is called, so a repeated Refresh does nothing, and
    // activation and deactivation alternate.
    if (std::exchange(component.isLive, live) == live) return;
    if (live && !component.hadFirstFrame) newcomers.push_back({&component, Time::Frame()});
    Guard(&component, [&] { live ? component.OnActivated() : component.OnDeactivated(); });
}

void World::RunFirstFrames() {
    // The list is swapped out, because the hooks may activate more components and so append to it.
    for (const Newcomer& newcomer : std::exchange(newcomers, {})) {
        Component* component = newcomer.component.Get();
        if (!component || !component->isLive || component->hadFirstFrame) continue;
        // Activated in frame 10, a component gets its first frame in a later one. If it is off by
        // then its entry is dropped, and the next activation adds a new one.
        if (newcomer.frame == Time::Frame()) {
            newcomers.push_back(newcomer);
            continue;
        }
        component->hadFirstFrame = true;
        Guard(component, [&] { component->OnFirstFrame(); });
    }
}

void World::Run(std::vector<Ref<Component>>& list, void (Component::*hook)()) {
    bool hasGaps = false;
    // Walked by index with the count taken up front: a hook may create components that append to
    // this list, which could move its storage. Those wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (!component)
            hasGaps = true;
        else if (component->isLive && component->hadFirstFrame)
            Guard(component, [&] { (component->*hook)(); });
    }
    if (hasGaps) std::erase(list, nullptr);
}

void World::RunPhysicsSteps() {
    Run(physicsSteps, &Component::OnPhysicsStep);
}
void World::RunFrames() {
    Run(frames, &Component::OnFrame);
}
void World::RunLateFrames() {
    Run(lateFrames, &Component::OnLateFrame);
}

void World::Notify(const std::function<void(Component&)>& notice) {
    auto components = Object::FindAll<Component>();
    std::sort(components.begin(), components.end());
    for (const Ref<Component>& component : components)
        if (component && component->wasCreated) Guard(component, [&] { notice(*component); });
}

bool World::End(Component& component) {
    // A second call returns false, so no component is told twice. With `isEnding` set, Refresh
    // sees a live component as no longer live and deactivates it before OnDestroyed.
    if (std::exchange(component.isEnding, true)) return false;
    Refresh(component);
    if (component.wasCreated) Guard(&component, [&] { component.OnDestroyed(); });
    return true;
}

void World::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // Hooks may doom more, or put new things into a doomed tree: go round until all have been told.
    std::vector<Ref<Component>> ended;
    for (bool more = true; more;) {
        const size_t objectCount = doomedObjects.size(), componentCount = doomedComponents.size();
        const size_t endedCount = ended.size();
        std::vector<Ref<Component>> batch = doomedComponents;
        // An object under a doomed parent is skipped, as the walk from the topmost doomed object
        // reaches it.
        for (const Ref<Object>& object : doomedObjects)
            if (object && !object->parent->IsDoomed())
                for (const auto& component : object->GetAllInChildren<Component>(Inactive::Include))
                    batch.push_back(component);
        for (const Ref<Component>& component : batch) {
            // An earlier hook may have moved its object to safety.
            const bool isSpared =
                !component || (!component->object->IsDoomed() &&
                               std::ranges::find(doomedComponents, component) == doomedComponents.end());
            if (!isSpared && End(*component)) ended.push_back(component);
        }
        // Ends only after a round that changed nothing: an object with two components takes one
        // round to end both and another to find no more.
        more = ended.size() != endedCount || doomedObjects.size() != objectCount ||
               doomedComponents.size() != componentCount;
    }

    // All dead components leave their objects before the first of them is freed, so no destructor
    // runs while the lists are being changed.
    std::vector<std::unique_ptr<Component>> deadComponents;
    for (const Ref<Component>& component : ended) {
        auto& siblings = component->object->components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        (*place)->Expire();
        deadComponents.push_back(std::move(*place));
        siblings.erase(place);
    }
    doomedComponents.clear();

    std::vector<std::unique_ptr<Object>> deadObjects;
    const auto doomed = std::exchange(doomedObjects, {});
    for (auto object = doomed.rbegin(); object != doomed.rend(); ++object)
        if (*object) deadObjects.push_back((*object)->Detach());
    // Locals go in reverse order of declaration, so without this the objects would be freed before
    // their components.
    deadComponents.clear();
}
