/*
 * Separates contacts by phase and by trigger or collision, so that a handler subscribes only to
 * those it needs.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Collider3D.h"

/// Offers the 3D contacts of its object as events.
class ColliderEventListener : public Component, public IContactListener3D {
public:
    static void Describe(Type<ColliderEventListener>& type);

    void OnContact(ContactPhase phase, const Contact3D& contact) override;

    // Handlers see the caller's own contact; copy what must outlive the event.
    Event<const Contact3D&> OnCollisionEnterEvent, OnCollisionStayEvent, OnCollisionExitEvent;
    Event<Ref<Collider3D>> OnTriggerEnterEvent, OnTriggerStayEvent, OnTriggerExitEvent;
};
