/*
 * Raises events by name. InvokeByName searches its own object and those below, inactive ones
 * included, and raises each exact match, so one call may set off several events or none.
 */
#include "common/actions/AnimationAction.h"

void AnimationAction::Describe(Type<AnimationAction>& type) {
    type.Base<Component>()
        .Optional("name", &AnimationAction::name)
        .Action("InvokeAnimationAction", &AnimationAction::InvokeAnimationAction)
        .Action("InvokeByName", &AnimationAction::InvokeByName)
        .Raises("actionEvent", &AnimationAction::actionEvent);
}

void AnimationAction::InvokeByName(const std::string& wanted) {
    for (const Ref<AnimationAction>& action : GetAllInChildren<AnimationAction>(Inactive::Include))
        if (action->name.value_or(action->Self()->Name()) == wanted) action->InvokeAnimationAction();
}
