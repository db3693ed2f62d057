/*
 * Ties a component to the World, which runs its hooks, and to the Scheduler, which runs its
 * routines and delayed calls with the component as their owner.
 */
#include "engine/objects/Component.h"

#include "engine/objects/World.h"
#include "engine/timing/Scheduler.h"

void Component::Describe(Type<Component>& type) {
    type.Optional("enabled", &Component::enabled).Action("SetEnabled", &Component::SetEnabled);
}

Ref<Component> detail::ComponentOf(Life life) {
    // Null where the target is something other than a component.
    return dynamic_cast<Component*>(life.Target());
}

std::string Component::Whereabouts() const {
    // A component not yet attached has neither object nor type to name.
    return object ? fmt::format("{} ({})", object->Path(), typeInfo->Name()) : Tracked::Whereabouts();
}

void Component::SetEnabled(bool on) {
    enabled = on;
    // Before creation only the flag is kept.
    if (wasCreated) World::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(this);
}

Pending Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInScene()) return {};
    // Set before the start, because the first step runs inside it and may already call
    // StopAllRoutines, which does nothing while the flag is off.
    hasRoutines = true;
    return Scheduler::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Scheduler::StopRoutines(this);
}

Pending Component::CallLater(std::string_view name, float seconds, Callback<> call) {
    return Scheduler::Call(Seconds{seconds}, {this, std::move(call)}, name);
}

Pending Component::CallRepeating(std::string_view name, float firstSeconds, float repeatSeconds, Callback<> call) {
    return Scheduler::Call(Seconds{firstSeconds}, {this, std::move(call)}, name, repeatSeconds);
}

bool Component::HasCall(std::string_view name) const {
    return Scheduler::HasCall(this, name);
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::CancelCalls(this, name);
}

void Component::CancelAllCalls() {
    // No name at all means the calls of every name.
    Scheduler::CancelCalls(this, std::nullopt);
}
