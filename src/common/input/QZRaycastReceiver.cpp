/*
 * Describes the four touch events and checks at creation that a ray has something to meet.
 */
#include "common/input/QZRaycastReceiver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider3D.h"

void QZRaycastReceiver::Describe(Type<QZRaycastReceiver>& type) {
    type.Base<Component>()
        .Raises("OnTouch", &QZRaycastReceiver::OnTouch)
        .Raises("OnTouching", &QZRaycastReceiver::OnTouching)
        .Raises("OnRelease", &QZRaycastReceiver::OnRelease)
        .Raises("OnTouchAndRelease", &QZRaycastReceiver::OnTouchAndRelease);
}

void QZRaycastReceiver::OnCreated() {
    // Either a 2D or a 3D collider will do; lacking both is logged but stops nothing.
    if (!Get<Collider>() && !Get<Collider3D>()) Log::Error("Raycast receiver: {} needs a collider", Self()->Name());
}
