#pragma once

#include "common/input/QZTouch.h"

class Camera;

/// Where a finger met a receiver.
struct QZRaycastHit {
    Ref<QZTouch> touch;
    /// z is 0 for a 2D hit.
    Vec3 worldPosition{0};
    Ref<Camera> camera;
    Ref<QZRaycastReceiver> raycastReceiver;
};
