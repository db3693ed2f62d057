/*
 * Passes each physics contact on to exactly one of six events, chosen by its phase and by whether
 * it is a trigger contact.
 */
#include "common/input/ColliderEventListener.h"

void ColliderEventListener::Describe(Type<ColliderEventListener>& type) {
    type.Base<Component>()
        .Raises("OnCollisionEnterEvent", &ColliderEventListener::OnCollisionEnterEvent)
        .Raises("OnCollisionStayEvent", &ColliderEventListener::OnCollisionStayEvent)
        .Raises("OnCollisionExitEvent", &ColliderEventListener::OnCollisionExitEvent)
        .Raises("OnTriggerEnterEvent", &ColliderEventListener::OnTriggerEnterEvent)
        .Raises("OnTriggerStayEvent", &ColliderEventListener::OnTriggerStayEvent)
        .Raises("OnTriggerExitEvent", &ColliderEventListener::OnTriggerExitEvent);
}

void ColliderEventListener::OnContact(ContactPhase phase, const Contact3D& contact) {
    const auto raise = [&](const auto& onTrigger, const auto& onCollision) {
        // Trigger handlers get only the other collider, while collision handlers get the whole
        // contact. The generic lambda is needed because the two kinds of event have different
        // argument types.
        contact.isTrigger ? onTrigger.Raise(contact.other) : onCollision.Raise(contact);
    };
    switch (phase) {
    case ContactPhase::Enter: return raise(OnTriggerEnterEvent, OnCollisionEnterEvent);
    case ContactPhase::Stay: return raise(OnTriggerStayEvent, OnCollisionStayEvent);
    case ContactPhase::Exit: return raise(OnTriggerExitEvent, OnCollisionExitEvent);
    }
}
