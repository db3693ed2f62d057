/*
 * Offers its camera to the raycaster from its first frame until it is destroyed, with settings for
 * how its rays are cast.
 */
#include "common/input/QZRaycastCamera.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycaster.h"

void QZRaycastCamera::Describe(Type<QZRaycastCamera>& type) {
    type.Base<Component>()
        .Optional("rayDistance", &QZRaycastCamera::rayDistance)
        .Optional("mask", &QZRaycastCamera::mask)
        .Optional("blockedByUI", &QZRaycastCamera::blockedByUI)
        .Optional("raycastMode", &QZRaycastCamera::raycastMode);
}

void QZRaycastCamera::OnCreated() {
    // Made now, the input already polls in this camera's first frame.
    QZInput::Instance();
}

void QZRaycastCamera::OnFirstFrame() {
    QZRaycaster::AddRaycastCamera(this);
}

void QZRaycastCamera::OnDestroyed() {
    // When this was the last camera listed, the raycaster also stops listening to input.
    QZRaycaster::RemoveRaycastCamera(this);
}
