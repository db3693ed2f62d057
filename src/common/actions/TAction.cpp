/*
 * Takes actions through Init, StartAction, repeated CustomUpdate calls by the owner and ActionEnd,
 * with Reset before another run. Groups pass Init and Reset on to their members, and learn that a
 * member has ended by asking IsActionEnd on each update, not through its event.
 */
#include "common/actions/TAction.h"

void TAction::Describe(Type<TAction>& type) {
    type.Base<Component>()
        .Action("StartAction", &TAction::StartAction)
        .Action("InterruptAction", &TAction::InterruptAction)
        .Raises("actionStartEvent", &TAction::actionStartEvent)
        .Raises("actionEndEvent", &TAction::actionEndEvent);
}

void TAction::Init() {
    initialized = true;
    InitImplementation();
    isActionEnd = isActionRunning = false;
}

void TAction::StartAction() {
    // This is just a warning; the action starts all the same.
    if (!initialized) Log::Warning("Are you sure you started the action before to initialize it on purpose ?");
    StartActionImplementation();
    isActionRunning = true;
    actionStartEvent.Raise();
}

void TAction::ActionEnd() {
    ActionEndImplementation();
    // Both flags are set before the event, so listeners already see the action as ended.
    isActionEnd = true;
    isActionRunning = false;
    actionEndEvent.Raise();
}

void TAction::InterruptAction() {
    InterruptActionImplementation();
    // An interrupted action counts as ended and raises actionEndEvent like any other.
    ActionEnd();
}

void TAction::Reset() {
    ResetImplementation();
    // StartAction does not clear this flag; without a Reset, a composite would pass over the
    // restarted action.
    isActionEnd = false;
}

void ActionGroup::Describe(Type<ActionGroup>& type) {
    type.Base<TAction>().Optional("actions", &ActionGroup::actions);
}

void ActionGroup::AddAction(Ref<TAction> action) {
    action->Init();
    actions.push_back(action);
}

void ActionGroup::ForEachAction(void (TAction::*step)()) const {
    // Walks a copy, so a step may add or remove actions without upsetting the loop.
    for (const Ref<TAction>& action : std::vector(actions)) (*action.*step)();
}

void SequenceAction::Describe(Type<SequenceAction>& type) {
    type.Base<ActionGroup>();
}

void SequenceAction::InitImplementation() {
    ActionGroup::InitImplementation();
    currentExcuteIndex = -1;
}

void SequenceAction::ResetImplementation() {
    ActionGroup::ResetImplementation();
    currentExcuteIndex = -1;
}

void SequenceAction::StartActionImplementation() {
    currentExcuteIndex = 0;
    if (!actions.empty()) actions.front()->StartAction();
}

void SequenceAction::CustomUpdate() {
    // Covers the time before the start, when the index is -1, and after the last action, so
    // ActionEnd is not repeated.
    if (!HasIndex(actions, currentExcuteIndex)) return;
    const Ref<TAction> current = actions[currentExcuteIndex];
    current->CustomUpdate();
    if (!current->IsActionEnd()) return;
    if (HasIndex(actions, ++currentExcuteIndex))
        actions[currentExcuteIndex]->StartAction();
    else
        ActionEnd();
}

void CompositeAction::Describe(Type<CompositeAction>& type) {
    type.Base<ActionGroup>();
}

void CompositeAction::CustomUpdate() {
    bool advancedAny = false;
    for (const Ref<TAction>& action : std::vector(actions)) {
        if (action->IsActionEnd()) continue;
        action->CustomUpdate();
        advancedAny = true;
    }
    // If the members end on updates 3 and 5, update 5 still advanced one, so the group ends on 6.
    // An empty group ends on its first update.
    if (!advancedAny && !IsActionEnd()) ActionEnd();
}
