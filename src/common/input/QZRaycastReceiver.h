#pragma once

#include "common/input/QZRaycastHit.h"
#include "engine/Prelude.h"

/// Gets the touches that meet the collider of its object.
class QZRaycastReceiver : public Component {
public:
    static void Describe(Type<QZRaycastReceiver>& type);

    // These raise the event with no cast, enabled or not: the way to hand a finger over to another object.
    void OnReceiverTouch(const QZRaycastHit& hit) { OnTouch.Raise(hit); }
    void OnReceiverTouching(const QZRaycastHit& hit) { OnTouching.Raise(hit); }
    void OnReceiverRelease(const QZRaycastHit& hit) { OnRelease.Raise(hit); }
    void OnReceiverTouchAndRelease(const QZRaycastHit& hit) { OnTouchAndRelease.Raise(hit); }

    void OnCreated() override;

    /// A finger landed here.
    Event<const QZRaycastHit&> OnTouch;
    /// A finger is over this, wherever it landed.
    Event<const QZRaycastHit&> OnTouching;
    /// A finger lifted here, wherever it landed.
    Event<const QZRaycastHit&> OnRelease;
    /// The finger that landed here lifted here.
    Event<const QZRaycastHit&> OnTouchAndRelease;
};
