#pragma once

#include "engine/Prelude.h"

/// Marks a component whose actions a clip's events may call.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
};

/// Passes the events of the clips on its object on to listeners elsewhere.
class AnimationEventRecevier : public Component {
public:
    static void Describe(Type<AnimationEventRecevier>& type);

    void AddListener(Ref<IAnimationEventListener> listener) { AddUnique(listeners, listener); }
    void RemoveListener(Ref<IAnimationEventListener> listener) { RemoveFirst(listeners, listener); }
    /// Calls the action of that name on each listener that has one.
    void OnAnimationEvent(const std::string& eventName);

private:
    std::vector<Ref<IAnimationEventListener>> listeners;
};
