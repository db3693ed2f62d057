/*
 * Lists the drag settings and the custom pivot for the engine's type description, each entry as
 * optional. QZDrag fills some gaps itself: with no raycastReceivers it takes the receiver on its
 * own object, and with no raycastCamera it uses the main camera.
 */
#include "common/drag/QZDragSettings.h"

#include "common/input/QZRaycastReceiver.h"
#include "engine/drawing/Camera.h"

// The pivot is in the object's own axes, as the drag turns it by the object's rotation, and counts
// only when enabled.
void QZDragCustomPivot::Describe(Type<QZDragCustomPivot>& type) {
    type.Optional("enabled", &QZDragCustomPivot::enabled).Optional("pivot", &QZDragCustomPivot::pivot);
}

void QZDragSettings::Describe(Type<QZDragSettings>& type) {
    type.Optional("dragModeType", &QZDragSettings::dragModeType)
        .Optional("raycastReceivers", &QZDragSettings::raycastReceivers)
        .Optional("autoStartStop", &QZDragSettings::autoStartStop)
        .Optional("keepInitialTouchScreenOffset", &QZDragSettings::keepInitialTouchScreenOffset)
        .Optional("customPivot", &QZDragSettings::customPivot)
        .Optional("alignWithSurfaceNormals", &QZDragSettings::alignWithSurfaceNormals)
        .Optional("raycastCamera", &QZDragSettings::raycastCamera)
        .Optional("startDistanceThreshold", &QZDragSettings::startDistanceThreshold)
        .Optional("moveSpeed", &QZDragSettings::moveSpeed)
        .Optional("rotationSpeed", &QZDragSettings::rotationSpeed)
        .Optional("maxReleaseSpeed", &QZDragSettings::maxReleaseSpeed)
        .Optional("maxReleaseAngularSpeed", &QZDragSettings::maxReleaseAngularSpeed)
        .Optional("maxTouches", &QZDragSettings::maxTouches);
}
