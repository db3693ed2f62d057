/*
 * Passes collider contacts on to the trigger's holder as enter and exit calls. Both overlap events
 * go through Forward, which differs between them only in the listener method it is given.
 */
#include "core/scenes/touch/OddmereTrigger.h"

#include "engine/physics/Collider.h"

void OddmereTrigger::Describe(Type<OddmereTrigger>& type) {
    type.Base<Component>().Action("ToggleCollider", &OddmereTrigger::ToggleCollider);
}

void OddmereTrigger::ToggleCollider(bool on) {
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(on);
    else
        Log::Error("OddmereTrigger: there is no Collider2D attached to {}", Self()->Name());
}

void OddmereTrigger::OnOverlapBegan(Ref<Collider> other) {
    Forward(other, &IOddmereTriggerListener::OnTriggerEnter);
}

void OddmereTrigger::OnOverlapEnded(Ref<Collider> other) {
    Forward(other, &IOddmereTriggerListener::OnTriggerExit);
}

void OddmereTrigger::Forward(Ref<Collider> other, void (IOddmereTriggerListener::*hook)(Ref<IOddmereTriggerHolder>)) {
    // A contact counts only if the other collider's object has an OddmereTrigger too and this
    // holder is a listener. What is passed on is the other trigger's holder, not its collider.
    const Ref<OddmereTrigger> trigger = other ? other->Get<OddmereTrigger>() : nullptr;
    const auto listener = myHolder.As<IOddmereTriggerListener>();
    if (trigger && listener) (*listener.*hook)(trigger->Holder());
}
