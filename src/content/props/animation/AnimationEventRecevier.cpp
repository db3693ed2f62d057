/*
 * Looks up each event by name among the listener's described actions and calls it without
 * arguments, passing over listeners that have none by that name.
 */
#include "content/props/animation/AnimationEventRecevier.h"

void AnimationEventRecevier::Describe(Type<AnimationEventRecevier>& type) {
    type.Base<Component>().Action("OnAnimationEvent", &AnimationEventRecevier::OnAnimationEvent);
}

void AnimationEventRecevier::OnAnimationEvent(const std::string& eventName) {
    // Walks a copy, so that an action may add or remove listeners.
    for (const auto& listener : std::vector(listeners)) {
        const auto component = listener.As<Component>();
        const TypeInfo::Action* action = component ? component->GetType().FindAction(eventName) : nullptr;
        ReadContext context;
        if (action) action->call(*component, {}, context);
    }
}
