#pragma once

#include "core/camera/ICameraBlocker.h"
#include "engine/objects/Component.h"

/// Keeps a touch on its object's collider from panning the camera.
class CameraDragBlocker : public Component, public ICameraBlocker {
public:
    static void Describe(Type<CameraDragBlocker>& type);
};
