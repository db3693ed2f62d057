#pragma once

#include "engine/objects/Component.h"

/// The engine's side of components: it calls their hooks in order and carries out destruction.
class World {
public:
    static World& Get();

    /// Runs the hooks that bring a component in line with its object's activity and its own switch.
    void Refresh(Component& component);

    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunFrames();
    void RunLateFrames();
    /// Tells every component on an active object.
    void Notify(const std::function<void(Component&)>& notice);

    void DestroyLater(Ref<Object> object) { doomedObjects.push_back(object); }
    void DestroyLater(Ref<Component> component) { doomedComponents.push_back(component); }
    void DestroyDoomed();

private:
    struct Newcomer {
        Ref<Component> component;
        std::int64_t frame;
    };

    void Run(std::vector<Ref<Component>>& list, void (Component::*hook)());
    bool End(Component& component);

    std::vector<Newcomer> newcomers;
    std::vector<Ref<Component>> physicsSteps, frames, lateFrames;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
